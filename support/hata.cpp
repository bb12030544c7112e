/*
 * Handles errors. UygulamaHatasi turns an exception into either a reconnect or a log line plus the
 * error window. THataHizmeti does the same for an error the frame has already described. Both end
 * in HataGoster, which writes the log first and shows the window only if the log was written.
 */
#include "support/hata.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "platform/version.h"
#include "support/hataform.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QApplication>

void UygulamaHatasi(AppContext &context, QObject *gonderen, const std::exception &hata)
{
    // The wait window is closed first so that the reconnect or the error window is not hidden
    // behind it.
    if (AnaPencere *ana = context.anaPencere())
        ana->beklemeGizle();
    if (HataKontrol(hata)) {
        context.dataModul().BaglantiKontrol();
        return;
    }
    HataGoster(context, hataKaydiOlustur(context, gonderen, hata));
}

void HataGoster(AppContext &context, const HataKaydi &kayit)
{
    // When the log cannot be written, its own message is shown instead and the error window is
    // skipped.
    try {
        logSatiriEkle(logDosyasi(context.programDir()), kayit);
    } catch (const LogYazmaHatasi &hata) {
        SistemHatasiGoster(hata.mesaj());
        return;
    }
    QWidget *parent = context.anaPencere() ? context.anaPencere()->pencere() : nullptr;
    TfrmHata pencere(context, kayit, parent);
    QApplication::beep();
    runModal(pencere);
}

void THataHizmeti::hataGoster(const HataBilgisi &hata)
{
    // A connection-type error known by its text: a reconnect, never the window.
    if (HataKontrol(hata.mesaj)) {
        m_context.dataModul().BaglantiKontrol();
        return;
    }
    HataKaydi kayit;
    kayit.zaman = QDateTime::currentDateTime();
    kayit.baslik = hata.pencereBasligi;
    kayit.sinif = hata.hataSinifi;
    kayit.gonderen = hata.kaynakSinifi;
    kayit.versiyon = VersiyonBilgisi();
    // The message is masked with the context's secrets before it reaches the log or the window.
    kayit.mesaj = hataMetniniGizle(hata.mesaj, baglamSirlari(m_context));
    kayit.aktifPencere = hata.aktifPencere;
    HataGoster(m_context, kayit);
}
