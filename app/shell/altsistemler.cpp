#include "app/shell/altsistemler.h"

#include "app/core/context.h"
#include "app/shell/listemain.h"

#include <QAction>

#ifdef VELMORA_WITH_CATALOGUE
#include "catalogue/aramasayfasi.h"
#endif
#ifdef VELMORA_WITH_FINANCE
#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"
#endif
#ifdef VELMORA_WITH_SUPPORT
#include "support/hata.h"
#endif
#if defined(VELMORA_WITH_CATALOGUE) && defined(VELMORA_WITH_FINANCE)
#include "app/core/anapencere.h"
#include "app/core/datalistemodul.h"
#include "widgets/modalrunner.h"
#endif
#ifdef VELMORA_WITH_BASKET
#include "basket/sanalpos.h"
#include "basket/sepetkurulumu.h"
#include "basket/sepetsayfasi.h"
#endif

namespace shell {

#if defined(VELMORA_WITH_CATALOGUE) && defined(VELMORA_WITH_FINANCE)
namespace {

// The windows of other subsystems that the search grid's menu opens: so far the open-order balances
// of finance. Lives as long as the page (its child); the rest keep their do-nothing defaults.
class AramaPencereleri final : public QObject, public KatalogPencereleri
{
public:
    AramaPencereleri(AppContext &context, QObject *parent) : QObject(parent), m_context(context) {}

    void stokSiparisBakiyeleri(const QString &stokKodu) override
    {
        TfrmMusteriSiparis pencere(m_context.dataModul().dbSirket(), ustPencere());
        pencere.fStokKodu = stokKodu;
        runModal(pencere);
    }
    void cariSiparisBakiyeleri() override
    {
        TfrmMusteriSiparisCari pencere(m_context.dataModul().dbSirket(), m_context.user(), ustPencere());
        runModal(pencere);
    }

private:
    QWidget *ustPencere() const { return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr; }

    AppContext &m_context;
};

} // namespace
#endif

void altsistemleriKur(TfrmListeMain &frame, AppContext &context)
{
    // Each subsystem adds its block here, guarded by its VELMORA_WITH_<FOLDER> definition:
    //
    //   #ifdef VELMORA_WITH_CATALOGUE
    //       auto *arama = new TAramaSayfasi(context);          // a QWidget, also a CalismaSayfasi
    //       frame.sayfaKoy(QStringLiteral("tabArama"), arama);
    //       frame.altsistemler().katalog.odunc(arama);           // the page offers KatalogHizmeti
    //       QObject::connect(frame.eylem(QStringLiteral("actTemizle")), &QAction::triggered, arama,
    //                        &TAramaSayfasi::actTemizleExecute);
    //   #endif
    //
    // Timers are handed to their owners with frame.zamanlayiciBagla("tmrReklam", handler).
    Q_UNUSED(frame);
    Q_UNUSED(context);

#ifdef VELMORA_WITH_CATALOGUE
    {
        auto *arama = new TAramaSayfasi(context);
        frame.sayfaKoy(QStringLiteral("tabArama"), arama);
        frame.altsistemler().katalog.odunc(arama);
        const auto bagla = [&frame, arama](const char *eylem, void (TAramaSayfasi::*isleyici)()) {
            QObject::connect(frame.eylem(QString::fromLatin1(eylem)), &QAction::triggered, arama, isleyici);
        };
        bagla("actTemizle", &TAramaSayfasi::actTemizleExecute);
        bagla("ackHizliArama", &TAramaSayfasi::ackHizliAramaExecute);
        bagla("ackIskonto", &TAramaSayfasi::ackIskontoExecute);
        bagla("ackResim", &TAramaSayfasi::ackResimExecute);
#ifdef VELMORA_WITH_FINANCE
        arama->setPencereler(new AramaPencereleri(context, arama));
#endif
    }
#endif
#ifdef VELMORA_WITH_FINANCE
    {
        // Choosing the customer: the command, the customer information window, the start-up choice
        // and the overdue-debt warning.
        auto secim = std::make_unique<TMusteriSecimi>(context);
        TMusteriSecimi *s = secim.get();
        QObject::connect(frame.eylem(QStringLiteral("ackCariSecim")), &QAction::triggered, &frame,
                         [s] { s->ackCariSecimExecute(); });
        QObject::connect(frame.eylem(QStringLiteral("actMusteriBilgileri")), &QAction::triggered, &frame,
                         [s] { s->MusteriBilgileriGoster(); });
        frame.altsistemler().musteriSecimi.sahiplen(std::move(secim));
    }
#endif
#ifdef VELMORA_WITH_SUPPORT
    // The log and the error window for the errors no window handled.
    frame.altsistemler().destek.sahiplen(std::make_unique<THataHizmeti>(context));
#endif
#ifdef VELMORA_WITH_BASKET
    // The basket and the POS page. This block stays after the catalogue's: it wraps whatever the
    // catalogue's slot holds so that SiparisEkleAc goes on to the basket.
    const SepetSayfalari sepet = SepetSayfalariniKur(context, frame);
    frame.sayfaKoy(QStringLiteral("tabSepet"), sepet.sepet);
    frame.sayfaKoy(QStringLiteral("tabSanalPOS"), sepet.pos);
    frame.altsistemler().sepet.odunc(sepet.sepet);
    KatalogHizmeti &arama = *frame.altsistemler().katalog;
    frame.altsistemler().katalog.sahiplen(std::make_unique<SepeteEklemeYonu>(arama, *sepet.sepet));
    const auto bagla = [&frame](const char *eylem, auto *hedef, void (TSepetSayfasi::*isleyici)()) {
        QObject::connect(frame.eylem(QLatin1String(eylem)), &QAction::triggered, hedef, isleyici);
    };
    bagla("ackSepetSecim", sepet.sepet, &TSepetSayfasi::ackSepetSecimExecute);
    bagla("ackTumSepetSecim", sepet.sepet, &TSepetSayfasi::ackTumSepetSecimExecute);
    bagla("ackMusteriSepetSecim", sepet.sepet, &TSepetSayfasi::ackMusteriSepetSecimExecute);
#ifdef VELMORA_WITH_CATALOGUE
    // The user's column layout, read by the search page, also switches the basket's columns.
    if (auto *aramaSayfasi = qobject_cast<TAramaSayfasi *>(frame.sayfa(QStringLiteral("tabArama")))) {
        QObject::connect(aramaSayfasi, &TAramaSayfasi::kolonDuzeniDegisti, sepet.sepet,
                         [s = sepet.sepet](const KolonDuzeni &duzen) {
                             for (const QString &anahtar : TSepetSayfasi::kolonDuzeniAnahtarlari())
                                 s->kolonDuzeniUygula(anahtar, duzen.deger(anahtar));
                         });
    }
#endif
#endif
}

} // namespace shell
