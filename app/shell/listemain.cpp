#include "app/shell/listemain.h"

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/destek.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/giris/sifredegistir.h"
#include "app/shell/faretekerlegi.h"
#include "app/shell/gridkolonlari.h"
#include "app/shell/uygulama.h"
#include "app/shell/yerlesim.h"
#include "platform/sinir.h"
#include "widgets/backdrop.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"
#include "widgets/preloader.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <stdexcept>

TfrmListeMain::TfrmListeMain(AppContext &context, QWidget *parent) : QMainWindow(parent), m_context(context)
{
    // FormCreate: the widgets, the look and the layout store, the error handler and the activity
    // handlers; the settings, the user and the product record are the context's.
    setObjectName(QStringLiteral("TfrmListeMain"));
    setWindowTitle(QString()); // the company's title is set after login
    arayuzuKur();
    eylemleriKur();
    zamanlayicilariKur();
    m_pnlBanner->installEventFilter(this);
    m_imgFooter->installEventFilter(this);

    m_preloader = new TfrmPreloader(this);
    m_arkaplan = new TFormArkaplan(this);

    GorunumAyarla();
    GridKolonlariOlustur(*this);

    // Every handler's error comes here through the handler boundary; what the context has to tell
    // the user (a new customer, a lost connection) comes as its signals.
    m_oncekiHataIsleyici =
        sinir::kur([this](QObject *kaynak, const std::exception &hata) { UygulamaHatasi(kaynak, hata); });
    sinir::baglan(&m_context, &AppContext::musteriYuklendi, this, &TfrmListeMain::musteriYuklendi);
    sinir::baglan(&m_context, &AppContext::baglantiKoptu, this, &TfrmListeMain::BaglantiKoptu);
    sinir::baglan(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        ActivePrg();

    zamanlayiciIsle(zamanlayici::VersiyonKontrol, this, [this] { TimerVersiyonKontrolTimer(); });
    // The announcement band's widgets, which the announcements fill.
    m_context.hizmetler().sun<DuyuruBandi>(this);
    // The password window, not forced, from the toolbar.
    eylemIsle(eylem::PasswordChange, this, [this] { SifreDegistirAc(m_context, false, this); });
    m_fareTekerlegi = std::make_unique<shell::FareTekerlegi>();
    m_context.setAnaPencere(this);
    pencereYeriniYukle();
}

namespace {
const QString PencereGeometrisi = QStringLiteral("anaPencere/geometri");

std::unique_ptr<QSettings> pencereAyarlari()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"),
                                       QStringLiteral("pencere"));
}
} // namespace

void TfrmListeMain::pencereYeriniYukle()
{
    // Where the user left it; the first time as large as the screen allows up to 1440 x 900,
    // centred. Qt moves a stored place that lies off the screens of today back onto one.
    if (restoreGeometry(pencereAyarlari()->value(PencereGeometrisi).toByteArray()))
        return;
    QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran) {
        resize(1024, 700);
        return;
    }
    const QRect alan = ekran->availableGeometry();
    // Room for the title bar, which the window's own size does not count.
    constexpr int Baslik = 40;
    QRect yer(QPoint(0, 0), QSize(qMin(1440, alan.width()), qMin(900, alan.height() - Baslik)));
    yer.moveCenter(alan.center());
    yer.moveTop(qMax(alan.top() + Baslik, yer.top()));
    setGeometry(yer);
}

void TfrmListeMain::pencereYeriniSakla() const
{
    auto ayar = pencereAyarlari();
    ayar->setValue(PencereGeometrisi, saveGeometry());
    ayar->sync();
}

TfrmListeMain::~TfrmListeMain()
{
    if (m_modalKancalari)
        setModalHooks({}, {});
    sinir::kur(std::move(m_oncekiHataIsleyici));
    // The services the modules registered go with the program they were assembled for.
    m_context.hizmetler().temizle();
    if (m_context.anaPencere() == this)
        m_context.setAnaPencere(nullptr);
}

// --- Pages ---

void TfrmListeMain::sayfalaraUygula(const std::function<void(CalismaSayfasi &)> &cagri)
{
    for (int i = 0; i < m_pgcWorkArea->count(); ++i) {
        if (auto *sayfa = dynamic_cast<CalismaSayfasi *>(m_pgcWorkArea->widget(i)))
            cagri(*sayfa);
    }
}

void TfrmListeMain::sayfaKoy(const SayfaAdi &ad, QWidget *yeni)
{
    const int index = SayfaAdlari().indexOf(ad.metin);
    if (index < 0 || !yeni)
        return;
    QWidget *eski = m_pgcWorkArea->widget(index);
    const bool gosteriliyor = m_pgcWorkArea->currentIndex() == index;
    yeni->setObjectName(ad.metin);
    GridKolonlariOlustur(*yeni);
    PropertiesStore(m_context.properties().CompanyBr()).RestoreProperties(*yeni);
    m_pgcWorkArea->insertWidget(index, yeni);
    m_pgcWorkArea->removeWidget(eski);
    eski->deleteLater();
    if (gosteriliyor)
        m_pgcWorkArea->setCurrentIndex(index);
}

QWidget *TfrmListeMain::sayfa(const SayfaAdi &ad) const
{
    const int index = SayfaAdlari().indexOf(ad.metin);
    return index < 0 ? nullptr : m_pgcWorkArea->widget(index);
}

void TfrmListeMain::sayfaGoster(const QString &sayfaAdi)
{
    const int index = SayfaAdlari().indexOf(sayfaAdi);
    QWidget *hedef = index < 0 ? nullptr : m_pgcWorkArea->widget(index);
    if (!hedef)
        return;
    m_pgcWorkArea->setCurrentWidget(hedef);

    // The toolbar button of the page is pressed; a page without a button releases them all.
    QAbstractButton *dugme = nullptr;
    for (const SayfaDugmesi &eslesme : std::as_const(m_dugmeSayfalari)) {
        if (eslesme.sayfa == sayfaAdi)
            dugme = findChild<QToolButton *>(eslesme.dugme);
    }
    if (dugme) {
        dugme->setChecked(true);
    } else if (QAbstractButton *basili = m_sayfaDugmeleri->checkedButton()) {
        m_sayfaDugmeleri->setExclusive(false);
        basili->setChecked(false);
        m_sayfaDugmeleri->setExclusive(true);
    }

    if (auto *calisma = dynamic_cast<CalismaSayfasi *>(hedef))
        calisma->sayfaGosterildi();
    Q_EMIT sayfaDegisti(sayfaAdi);
}

void TfrmListeMain::sayfaDugmesiTiklandi(const QString &sayfaAdi)
{
    sayfaGoster(sayfaAdi);
}

QString TfrmListeMain::gosterilenSayfa() const
{
    QWidget *current = m_pgcWorkArea->currentWidget();
    return current ? current->objectName() : QString();
}

// --- Commands and timers ---

QAction *TfrmListeMain::eylem(const EylemAdi &ad) const
{
    return m_eylemler.value(ad.metin);
}

QTimer *TfrmListeMain::zamanlayici(const ZamanlayiciAdi &ad) const
{
    return findChild<QTimer *>(ad.metin, Qt::FindDirectChildrenOnly);
}

void TfrmListeMain::eylemIsle(const EylemAdi &ad, QObject *alici, std::function<void()> isleyici)
{
    QAction *hedef = eylem(ad);
    if (!hedef)
        throw std::logic_error("Ana pencerede böyle bir komut yok: " + ad.metin.toStdString());
    m_islenenEylemler.insert(ad.metin);
    sinir::baglan(hedef, &QAction::triggered, alici, std::move(isleyici));
}

void TfrmListeMain::zamanlayiciIsle(const ZamanlayiciAdi &ad, QObject *alici, std::function<void()> isleyici)
{
    QTimer *timer = zamanlayici(ad);
    if (!timer)
        throw std::logic_error("Ana pencerede böyle bir zamanlayıcı yok: " + ad.metin.toStdString());
    // The handler runs inside the boundary whether the timer fires or the frame runs it at once.
    std::function<void()> korunan = [alici, isleyici = std::move(isleyici)] { sinir::calistir(alici, isleyici); };
    const bool ilk = !m_zamanlayiciIsleyicileri.contains(ad.metin);
    m_zamanlayiciIsleyicileri.insert(ad.metin, korunan);
    if (ilk) {
        connect(timer, &QTimer::timeout, alici, [this, ad = ad.metin] {
            if (const auto bagli = m_zamanlayiciIsleyicileri.value(ad))
                bagli();
        });
    }
}

void TfrmListeMain::zamanlayiciBaslat(const ZamanlayiciAdi &ad, int saniye)
{
    QTimer *timer = zamanlayici(ad);
    // A timer with no interval never fires; a zero period from the settings row leaves it off
    // rather than firing without pause.
    if (!timer || saniye <= 0)
        return;
    timer->setInterval(saniye * 1000);
    timer->start();
    if (const auto isleyici = m_zamanlayiciIsleyicileri.value(ad.metin))
        isleyici();
}

// --- Status bar, counter, wait window ---

QString TfrmListeMain::durumPaneli(int panel) const
{
    return panel >= 0 && panel < m_durumPanelleri.size() ? m_durumPanelleri.at(panel)->text() : QString();
}

void TfrmListeMain::setDurumPaneli(int panel, const QString &text)
{
    if (panel >= 0 && panel < m_durumPanelleri.size())
        m_durumPanelleri.at(panel)->setText(text);
}

QString TfrmListeMain::aktifSure() const
{
    return m_tmrAktif->text();
}

void TfrmListeMain::ActivePrg()
{
    m_context.UygulamaAktif = true;
    if (!m_aktifSayac->isActive())
        m_aktifSayac->start();
}

void TfrmListeMain::DeactivePrg()
{
    m_context.UygulamaAktif = false;
    m_aktifSayac->stop();
}

void TfrmListeMain::tmrAktifTimer()
{
    ++m_aktifSaniye;
    const int saat = m_aktifSaniye / 3600;
    const int dakika = m_aktifSaniye / 60 % 60;
    const int saniye = m_aktifSaniye % 60;
    m_tmrAktif->setText(QStringLiteral("%1:%2:%3")
                            .arg(saat, 2, 10, QLatin1Char('0'))
                            .arg(dakika, 2, 10, QLatin1Char('0'))
                            .arg(saniye, 2, 10, QLatin1Char('0')));
}

int TfrmListeMain::aktifSureDakika() const
{
    return m_aktifSaniye / 60;
}

void TfrmListeMain::beklemeGoster()
{
    m_preloader->goster();
}

void TfrmListeMain::beklemeGizle()
{
    m_preloader->gizle();
}

// --- Customer ---

void TfrmListeMain::musteriYuklendi()
{
    const TProgramUser &user = m_context.user();
    m_pnlMusteriAdi->setText(user.Cariisim + m_context.properties().EkBilgi);
    setDurumPaneli(0, QStringLiteral("Cari Kodu : ") + user.CariKodu);
    setDurumPaneli(1, QStringLiteral("Müşteri Ünvanı : ") + user.Cariisim);
    setDurumPaneli(2, QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo));
    setDurumPaneli(3, QStringLiteral("K1 : ") + user.KosulKodu);
    setDurumPaneli(4, QStringLiteral("Tel: ") + user.CariTel);

    // The work area follows the new customer: the basket when it is showing, else the search.
    const Hizmetler &hizmetler = m_context.hizmetler();
    if (gosteriliyor(sayfa::Sepet)) {
        hizmetler.gerekli<SepetHizmeti>().sepetiYenile();
        return;
    }
    KatalogHizmeti &katalog = hizmetler.gerekli<KatalogHizmeti>();
    if (katalog.kriterDolu())
        katalog.aramayiTekrarla();
    else
        katalog.temizle();
}

void TfrmListeMain::gerekliHizmetleriDenetle() const
{
    const Hizmetler &hizmetler = m_context.hizmetler();
    hizmetler.gerekli<KatalogHizmeti>();
    hizmetler.gerekli<SepetHizmeti>();
    hizmetler.gerekli<MusteriSecimHizmeti>();
    hizmetler.gerekli<HataHizmeti>();
}

// --- Modal windows ---

void TfrmListeMain::ModalBegin()
{
    if (m_context.properties().EkrarKarartma)
        m_arkaplan->modalBasladi();
}

void TfrmListeMain::ModalEnd()
{
    // Hidden with the last modal window even if the option changed while one was open.
    m_arkaplan->modalBitti();
}

void TfrmListeMain::ModalKancalariniKur()
{
    setModalHooks([this](QDialog &) { ModalBegin(); }, [this](QDialog &) { ModalEnd(); });
    m_modalKancalari = true;
}

// --- Closing ---

void TfrmListeMain::programiKapat()
{
    m_context.OturumAcik = false;
    close();
}

bool TfrmListeMain::FormCloseQuery()
{
    if (!m_context.OturumAcik)
        return true;
    if (m_context.properties().IsSepetSorgu && m_context.hizmetler().gerekli<SepetHizmeti>().BasketHasLines()) {
        if (SorguGoster(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        sayfayiGoster(sayfa::Sepet);
        return false;
    }
    return SorguGoster(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    if (m_kapandi) {
        event->accept();
        return;
    }
    // An error on the way keeps the window open.
    bool kapat = false;
    sinir::calistir(this, [&] {
        if (!FormCloseQuery())
            return;
        ProgramClose();
        kapat = true;
    });
    if (kapat)
        event->accept();
    else
        event->ignore();
}

void TfrmListeMain::ProgramClose()
{
    m_kapandi = true;
    pencereYeriniSakla();
    for (const ZamanlayiciAdi &ad : {zamanlayici::TakipListesi, zamanlayici::Reklam, zamanlayici::Reklam2,
                                     zamanlayici::SiparisOnay, zamanlayici::YuruyenYazi, zamanlayici::BannerLeft,
                                     zamanlayici::BannerRight, zamanlayici::Footer, zamanlayici::Pos}) {
        if (QTimer *timer = zamanlayici(ad))
            timer->stop();
    }
    db::Connection &dbSirket = m_context.dataModul().dbSirket();
    if (dbSirket.isOpen())
        dbSirket.close();
    PropertiesStore(m_context.properties().CompanyBr()).StoreProperties(*this);
}

// --- Errors ---

void TfrmListeMain::UygulamaHatasi(QObject *kaynak, const std::exception &hata)
{
    beklemeGizle();
    // A lost connection is made again (or the program ends); it is no error to report.
    if (HataKontrol(hata)) {
        m_context.dataModul().BaglantiKontrol();
        return;
    }

    HataBilgisi bilgi;
    bilgi.kaynakSinifi = kaynak ? QString::fromLatin1(kaynak->metaObject()->className()) : QString();
    bilgi.hataSinifi = shell::hataSinifAdi(hata);
    bilgi.mesaj = QString::fromUtf8(hata.what());
    bilgi.pencereBasligi = windowTitle();
    if (QWidget *aktif = QApplication::activeWindow())
        bilgi.aktifPencere = aktif->objectName();
    if (HataHizmeti *hizmet = m_context.hizmetler().bul<HataHizmeti>()) {
        hizmet->hataGoster(bilgi);
        return;
    }
    // Only a frame assembled without the support module (a test) gets here: the error must still be
    // seen, as it is before the frame exists.
    if (m_oncekiHataIsleyici)
        m_oncekiHataIsleyici(kaynak, hata);
}

void TfrmListeMain::BaglantiKoptu()
{
    beklemeGizle();
    MesajGoster(BaglantiKoptuMesaji, MesajDikkat);
    programiKapat();
}

// --- Showing, resizing ---

void TfrmListeMain::oneGel()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    okKonumla();
    if (m_gosterildi || !m_baslangicGosterimde)
        return;
    m_gosterildi = true;
    // The start-up sequence opens modal windows; it runs once the window is on the screen.
    QTimer::singleShot(0, this, sinir::koru(this, [this] { FormShow(); }));
}

void TfrmListeMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    okKonumla();
}

bool TfrmListeMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == m_pnlBanner || watched == m_imgFooter))
        okKonumla();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmListeMain::okKonumla()
{
    // FormResize: the paging arrows stay at the right edge of the banners and of the footer.
    const int banner = m_pnlBanner->width();
    if (banner >= 250) {
        auto *next = m_pnlBanner->findChild<QToolButton *>(QStringLiteral("btnNext"));
        auto *prior = m_pnlBanner->findChild<QToolButton *>(QStringLiteral("btnPrior"));
        const int y = qMax(0, m_pnlBanner->height() - 34);
        next->move(banner - 40, y);
        prior->move(banner - 64, y);
    }
    const int footer = m_imgFooter->width();
    if (footer >= 900) {
        auto *next = m_imgFooter->findChild<QToolButton *>(QStringLiteral("btnFooterNext"));
        auto *prior = m_imgFooter->findChild<QToolButton *>(QStringLiteral("btnFooterPrior"));
        const int y = qMax(0, (m_imgFooter->height() - 30) / 2);
        prior->move(footer - 64, y);
        next->move(footer - 40, y);
    }
}
