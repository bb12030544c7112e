// The main window's start-up sequence after its first show, the loading of the settings row, the
// rights, and the periodic version check.

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/destek.h"
#include "app/cerceve/hizmet/duyuru.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/cerceve/hizmet/siparis.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/kaynak.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/core/yetkiler.h"
#include "app/giris/girisekrani.h"
#include "app/giris/sifredegistir.h"
#include "app/shell/listemain.h"
#include "app/shell/sirketsorgulari.h"
#include "platform/version.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString GuncellemeBasarisizMesaji = QStringLiteral("Güncelleme başarısız..");
const QString YeniVersiyonMesaji = QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak..");

// The settings row asks for another version than this program's. A row without a version (NULL or
// blank) asks for none: it must not end every client.
bool surumIsteniyor(const QString &versiyon)
{
    return !versiyon.trimmed().isEmpty() && versiyon != VersiyonBilgisi();
}
} // namespace

void TfrmListeMain::FormShow()
{
    if (m_baslangicYapildi)
        return;
    m_baslangicYapildi = true;
    if (!m_girisYapildi && !GirisAdimlari())
        return;
    GirisSonrasiBaslangic();
}

bool TfrmListeMain::GirisAdimlari()
{
    // 1. The login window; without a login the program ends without the exit question.
    if (!GirisEkraniAc(m_context, this) || !m_context.OturumAcik) {
        programiKapat();
        return false;
    }
    // 2. A login with the initial password changes it before anything else.
    if (m_context.SifreDegismeli)
        SifreDegistirAc(m_context, true, this);
    return true;
}

bool TfrmListeMain::GirisSonrasiBaslangic()
{
    TProperties &p = m_context.properties();
    TProgramUser &user = m_context.user();
    db::Connection &dbSirket = m_context.dataModul().dbSirket();
    const Hizmetler &hizmetler = m_context.hizmetler();
    // Announcements, orders, the POS area and the updater are not part of every build yet: their
    // steps wait for their modules.
    DuyuruHizmeti *duyuru = hizmetler.bul<DuyuruHizmeti>();

    // 3. The login notification.
    if (duyuru)
        duyuru->girisBildirimiGoster();

    // 4. The settings row, applied to the window; the rights of the user's role.
    AyarlariYukle(dbSirket);

    // 5. The customer worked for.
    if (user.plasiyer()) {
        cariSecimiAc();
        const std::optional<QString> secilen = hizmetler.gerekli<MusteriSecimHizmeti>().giristeMusteriSec();
        if (!secilen) {
            programiKapat();
            return false;
        }
        MusteriYukle(m_context, *secilen, 1);
    } else if (p.CokluCari && AyniCariVarmi(dbSirket, user.AyniCari)) {
        cariSecimiAc();
    }

    // 6. Screen settings, the lists loaded once, the watch list.
    EkranAyarlariUygula(dbSirket);
    sayfalaraUygula([](CalismaSayfasi &sayfa) { sayfa.girisSonrasiYukle(); });
    zamanlayici(zamanlayici::TakipListesi)->start();

    // 7. and 8.
    setWindowTitle(p.Company);
    FirmaEkranUyarla();

    // 9.
    hizmetler.gerekli<MusteriSecimHizmeti>().vadeKontrol();
    if (SanalPosHizmeti *pos = hizmetler.bul<SanalPosHizmeti>())
        pos->sanalPosHazirla();
    if (duyuru)
        duyuru->webOnbellekTemizle();

    // 10. Dealers get their rights row; the account locks are told.
    if (!user.plasiyer()) {
        if (const std::optional<CariYetkileri> yetkiler =
                m_context.dataModul().YetkiYukle(user.CariKodu, user.TerninalNo))
            NesneGorunurlukleriUygula(yetkiler->nesneler());
        if (p.FaturaKilit && user.faturaKilitli())
            MesajGoster(p.FaturaMesaj, MesajDikkat);
    } else if (user.faturaKilitli()) {
        MesajGoster(FaturaKilitliMesaji, MesajDikkat);
    } else if (user.tumKilitli()) {
        MesajGoster(TumKilitliMesaji, MesajDikkat);
    }

    // 11. The back office's alert sound.
    if (user.merkezKullanicisi())
        m_context.UyariSesi = GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("wave"));

    // 12. Every client runs the version the settings row names; a row that names none enforces
    // none. A newer version the check before the login found is offered now, without ending the
    // program when it cannot be installed.
    GuncellemeHizmeti *guncelleme = hizmetler.bul<GuncellemeHizmeti>();
    if (surumIsteniyor(m_context.ayar().Versiyon)) {
        if (!(guncelleme && guncelleme->guncellemeSihirbazi()))
            MesajGoster(GuncellemeBasarisizMesaji, MesajDikkat);
        programiKapat();
        return false;
    }
    if (guncelleme && guncelleme->giristeYeniSurumBulundu() && guncelleme->guncellemeSihirbazi()) {
        programiKapat();
        return false;
    }

    // 13. The order balances at start.
    SiparisHizmeti *siparis = hizmetler.bul<SiparisHizmeti>();
    if (m_context.ayar().SiparisBakiyeGorunsun && siparis && siparis->acilistaBakiyeleriGetir())
        sayfayiGoster(sayfa::Siparis);

    // 14.
    sayfalaraUygula([](CalismaSayfasi &sayfa) { sayfa.baslangicBitti(); });

    // 15. and 16.
    ModalKancalariniKur();
    for (const ZamanlayiciAdi &ad : {zamanlayici::Reklam, zamanlayici::Reklam2, zamanlayici::VersiyonKontrol})
        zamanlayici(ad)->start();
    return true;
}

void TfrmListeMain::cariSecimiAc()
{
    QAction *ackCariSecim = eylem(eylem::CariSecim);
    ackCariSecim->setEnabled(true);
    ackCariSecim->setVisible(true);
}

void TfrmListeMain::AyarlariYukle(db::Connection &dbSirket)
{
    if (const std::optional<AnaPencereAyarlari> ayarlar =
            ::AyarlariYukle(dbSirket, m_context.properties(), m_context.ayar())) {
        AyarlariUygula(*ayarlar);
        m_context.hizmetler().gerekli<SepetHizmeti>().sevkiyatYerleriniYukle();
    }
    RolYetkileriUygula(RolYetkileriHesapla(m_context.user()));
    TemsilciBilgisiGoster(dbSirket);
}

void TfrmListeMain::RolYetkileriUygula(const RolYetkileri &yetkiler)
{
    NesneGorunurlukleriUygula(yetkiler.nesneler());
    if (yetkiler.siparisOnayUyarisi)
        zamanlayici(zamanlayici::SiparisOnay)->start();
    if (yetkiler.posUyarisi)
        zamanlayici(zamanlayici::Pos)->start();
}

void TfrmListeMain::NesneGorunurlukleriUygula(const QList<NesneGorunurlugu> &nesneler)
{
    for (const NesneGorunurlugu &nesne : nesneler)
        NesneGorunurlugunuUygula(nesne.nesneAdi, nesne.gorunur);
}

void TfrmListeMain::NesneGorunurlugunuUygula(const QString &ad, bool gorunur)
{
    // An action (or menu item) is shown and enabled together.
    if (auto *eylemi = findChild<QAction *>(ad)) {
        eylemi->setVisible(gorunur);
        eylemi->setEnabled(gorunur);
        return;
    }
    if (auto *widget = findChild<QWidget *>(ad)) {
        // An inner page of a page keeps its place and loses only its tab.
        if (auto *yigin = qobject_cast<QStackedWidget *>(widget->parentWidget())) {
            if (auto *sekmeler = qobject_cast<QTabWidget *>(yigin->parentWidget())) {
                sekmeler->setTabVisible(sekmeler->indexOf(widget), gorunur);
                return;
            }
        }
        widget->setVisible(gorunur);
        return;
    }
    // A grid column by its given name.
    for (Grid *grid : findChildren<Grid *>()) {
        if (grid->hasColumn(ad)) {
            grid->setColumnVisible(ad, gorunur);
            return;
        }
    }
}

void TfrmListeMain::TimerVersiyonKontrolTimer()
{
    QTimer *timer = zamanlayici(zamanlayici::VersiyonKontrol);
    timer->stop();
    if (!surumIsteniyor(VeritabaniVersiyonu(m_context.dataModul().dbSirket()))) {
        timer->start();
        return;
    }
    MesajGoster(YeniVersiyonMesaji, MesajDikkat);
    GuncellemeHizmeti *guncelleme = m_context.hizmetler().bul<GuncellemeHizmeti>();
    if (guncelleme && guncelleme->guncellemeSihirbazi()) {
        // Installed: the updated program takes over without a question.
        programiKapat();
        return;
    }
    // Through the ordinary question: a user who stays keeps working, without the check.
    close();
}
