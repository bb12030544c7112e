// The main window's start-up sequence after login, on a fresh reference company database: the
// settings row, the customer, the screen settings, the rights, the version, the timers; and the
// frame's own statements.

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/destek.h"
#include "app/cerceve/hizmet/duyuru.h"
#include "app/cerceve/hizmet/siparis.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/giris/sifredegistir.h"
#include "app/shell/listemain.h"
#include "app/shell/sirketsorgulari.h"
#include "companydb/demologins.h"
#include "db/connection.h"
#include "platform/version.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/backdrop.h"
#include "widgets/grid.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace testsupport;
using Kurulum = SirketVeritabani::Kurulum;

namespace {

// Reads the demo login constants as Latin-1 and turns them into QStrings, so every login code and
// password from companydb::demo passes through here before it reaches a window or girisYap.
QString demo(const char *text)
{
    return QString::fromLatin1(text);
}

// The subsystems' services as the start-up sequence asks them, in order.
struct Kayit
{
    // One ordered log that every recording service and both pages append to by reference. Tests
    // compare it whole to check step order, or check membership or indexOf to see whether and when
    // a step ran.
    QStringList cagrilar;
};

class KayitMusteriSecimi : public MusteriSecimHizmeti
{
public:
    // Only records the two calls. The customer choice gives back whatever secilecek holds.
    explicit KayitMusteriSecimi(Kayit &kayit) : m_kayit(kayit) {}
    // Empty by default. An empty optional stands for a closed choice window, which ends the
    // sequence for a representative. A set code becomes the working customer: with TumKilitliBayi
    // the user's CariKodu becomes B0006.
    std::optional<QString> secilecek;
    std::optional<QString> giristeMusteriSec() override
    {
        m_kayit.cagrilar << QStringLiteral("giristeMusteriSec");
        return secilecek;
    }
    void vadeKontrol() override { m_kayit.cagrilar << QStringLiteral("vadeKontrol"); }

private:
    Kayit &m_kayit;
};

class KayitSanalPos : public SanalPosHizmeti
{
public:
    // Records the point in the sequence where the virtual POS is prepared. In the dealer's run
    // this comes right after vadeKontrol.
    explicit KayitSanalPos(Kayit &kayit) : m_kayit(kayit) {}
    void sanalPosHazirla() override { m_kayit.cagrilar << QStringLiteral("sanalPosHazirla"); }

private:
    Kayit &m_kayit;
};

class KayitDuyuru : public DuyuruHizmeti
{
public:
    explicit KayitDuyuru(Kayit &kayit) : m_kayit(kayit) {}
    // Both calls are only recorded. In the dealer's run girisBildirimiGoster is the very first
    // entry, and webOnbellekTemizle comes just before the pages' baslangicBitti hooks.
    void girisBildirimiGoster() override { m_kayit.cagrilar << QStringLiteral("girisBildirimiGoster"); }
    void webOnbellekTemizle() override { m_kayit.cagrilar << QStringLiteral("webOnbellekTemizle"); }

private:
    Kayit &m_kayit;
};

class KayitDestek : public GuncellemeHizmeti
{
public:
    explicit KayitDestek(Kayit &kayit) : m_kayit(kayit) {}
    // Records the call and always reports failure. A version mismatch therefore always goes on to
    // the failure text and closes the session, as versionMismatchEndsTheProgram expects.
    bool guncellemeSihirbazi() override
    {
        m_kayit.cagrilar << QStringLiteral("guncellemeSihirbazi");
        return false;
    }

private:
    Kayit &m_kayit;
};

class KayitSepet : public SepetHizmeti
{
public:
    // Only sevkiyatYerleriniYukle is recorded. BasketHasLines always returns false, so closing the
    // frame never finds a filled basket and asks only the exit question.
    explicit KayitSepet(Kayit &kayit) : m_kayit(kayit) {}
    void sevkiyatYerleriniYukle() override { m_kayit.cagrilar << QStringLiteral("sevkiyatYerleriniYukle"); }
    bool BasketHasLines() override { return false; }
    void sepetiYenile() override {}
    bool SiparisEkleAc(const QString &, const QString &) override { return false; }

private:
    Kayit &m_kayit;
};

class KayitSiparis : public SiparisHizmeti
{
public:
    explicit KayitSiparis(Kayit &kayit) : m_kayit(kayit) {}
    // The value acilistaBakiyeleriGetir reports. orderBalancesAtStart sets it to true together
    // with ISSIPARISBAKIYE = 1 and expects the frame to end on tabSiparis.
    bool bakiyeVar = false;
    bool acilistaBakiyeleriGetir() override
    {
        m_kayit.cagrilar << QStringLiteral("acilistaBakiyeleriGetir");
        return bakiyeVar;
    }

private:
    Kayit &m_kayit;
};

// A page with what the rights switch: a finance page with inner pages, the search grid's columns.
class SayfaKaydi : public QWidget, public CalismaSayfasi
{
public:
    // Each hook is logged as the page name plus a suffix, for example "tabFinans.ekranAyarlari".
    // This lets one list show how page hooks interleave with service calls.
    SayfaKaydi(Kayit &kayit, const QString &ad) : m_kayit(kayit), m_ad(ad) {}
    void ayarlarUygula(const AnaPencereAyarlari &) override { m_kayit.cagrilar << m_ad + QStringLiteral(".ayarlar"); }
    void ekranAyarlariUygula() override { m_kayit.cagrilar << m_ad + QStringLiteral(".ekranAyarlari"); }
    void girisSonrasiYukle() override { m_kayit.cagrilar << m_ad + QStringLiteral(".girisSonrasiYukle"); }
    void firmaEkranUyarla() override { m_kayit.cagrilar << m_ad + QStringLiteral(".firmaEkranUyarla"); }
    void baslangicBitti() override { m_kayit.cagrilar << m_ad + QStringLiteral(".baslangicBitti"); }

private:
    Kayit &m_kayit;
    // The prefix for every entry this page logs. It matches the SayfaAdi under which the page is
    // registered, so log entries and page names line up.
    QString m_ad;
};

// The frame as the program assembles it, with recording services and two pages.
struct Kurulus
{
    explicit Kurulus(SirketVeritabani &sirket)
        : frame(sirket.context()), musteriSecimi(kayit), sanalPos(kayit), duyuru(kayit), destek(kayit), sepet(kayit),
          siparis(kayit)
    {
        // Stops show() from starting the sequence, so most tests call GirisSonrasiBaslangic or
        // FormShow themselves. dealerLogsInThroughTheWindow switches it back on to test the
        // on-screen path.
        frame.setBaslangicGosterimde(false);
        Hizmetler &h = sirket.context().hizmetler();
        // The registered pointers point at members of this struct, so the fakes stay valid only
        // while this Kurulus lives.
        h.sun<MusteriSecimHizmeti>(&musteriSecimi);
        h.sun<SanalPosHizmeti>(&sanalPos);
        h.sun<DuyuruHizmeti>(&duyuru);
        h.sun<GuncellemeHizmeti>(&destek);
        h.sun<SepetHizmeti>(&sepet);
        h.sun<SiparisHizmeti>(&siparis);
        h.sun<KatalogHizmeti>(&katalog);

        arama = new SayfaKaydi(kayit, QStringLiteral("tabArama"));
        auto *aramaDuzeni = new QVBoxLayout(arama);
        grid = new Grid(arama);
        grid->setObjectName(QStringLiteral("grdArama"));
        // Two columns. The quantity column starts hidden, so the rights tests can tell a column
        // hidden by design apart from one hidden by the rights row.
        grid->setColumns(
            {gridColumn(QStringLiteral("grdAramaViewStokKodu"), QStringLiteral("STOK_KODU"),
                        QStringLiteral("Stok Kodu"), 120),
             gridColumn(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("BAKIYE"), QStringLiteral("BAKIYE"), 60)
                 .hidden()});
        aramaDuzeni->addWidget(grid);
        // The expected call lists put tabArama before tabFinans at every hook, which is the order
        // in which the two pages are registered here.
        frame.sayfaKoy(SayfaAdi("tabArama"), arama);

        finans = new SayfaKaydi(kayit, QStringLiteral("tabFinans"));
        auto *finansDuzeni = new QVBoxLayout(finans);
        sekmeler = new QTabWidget(finans);
        // Each inner page gets an object name so that sekmeGorunur, and the rights that switch
        // tabs, can find it by name. The rights tests turn off tabCariHareket for a dealer who may
        // not order.
        for (const char *ad : {"tabCariHareket", "tabBankaHesaplari", "tabEvrakListesi"}) {
            auto *ic = new QWidget;
            ic->setObjectName(QLatin1String(ad));
            sekmeler->addTab(ic, QLatin1String(ad));
        }
        finansDuzeni->addWidget(sekmeler);
        frame.sayfaKoy(SayfaAdi("tabFinans"), finans);
    }

    bool sekmeGorunur(const char *ad) const
    {
        // Looks up the inner page by object name, maps it to its tab index, and asks whether that
        // tab is shown. Hidden tabs keep their index.
        return sekmeler->isTabVisible(sekmeler->indexOf(sekmeler->findChild<QWidget *>(QLatin1String(ad))));
    }

    // Declared first, so it is constructed before every fake whose constructor stores a reference
    // to it.
    Kayit kayit;
    TfrmListeMain frame;
    KayitMusteriSecimi musteriSecimi;
    KayitSanalPos sanalPos;
    KayitDuyuru duyuru;
    KayitDestek destek;
    KayitSepet sepet;
    KayitSiparis siparis;
    testsupport::KayitKatalog katalog;
    SayfaKaydi *arama = nullptr;
    SayfaKaydi *finans = nullptr;
    Grid *grid = nullptr;
    QTabWidget *sekmeler = nullptr;
};

bool gorunur(const TfrmListeMain &frame, const char *ad)
{
    // isVisibleTo judges visibility relative to the frame, so the check works even when the frame
    // itself was never shown. A missing widget counts as not visible.
    auto *widget = frame.findChild<QWidget *>(QLatin1String(ad));
    return widget && widget->isVisibleTo(&frame);
}

bool aktif(const TfrmListeMain &frame, const char *ad)
{
    // The timer pointer is used without a null check, so only names the frame defines may be
    // passed.
    return frame.zamanlayici(ZamanlayiciAdi(ad))->isActive();
}

void doldur(QDialog &pencere, const QString &ad, const QString &metin)
{
    // Sets the text only when the lookup returns an edit. Otherwise the field is left as it was.
    if (auto *edit = findChildOrFail<QLineEdit>(&pencere, ad))
        edit->setText(metin);
}

// Answers the login window with a code and a password and presses "Giriş".
ModalDriver::Handler girisPenceresi(const QString &kod, const QString &sifre)
{
    // Captures code and password by value because the handler runs later, when the driver meets
    // the login window. The button click's result is returned as the handler's result.
    return [kod, sifre](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), kod);
        doldur(w, QStringLiteral("edtKullaniciSifre"), sifre);
        return clickButton(w, QStringLiteral("btnEvet"));
    };
}

void veritabaninaYaz(SirketVeritabani &sirket, const QString &statement, const db::Params &params = {})
{
    // Each call opens its own connection. The tests call this before building Kurulus, so the
    // start-up sequence reads the changed tb_ayarlar row.
    auto baglanti = sirket.baglan();
    baglanti->execute(statement, params);
}

} // namespace

class TestFrameBaslangic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dealerLogsInThroughTheWindow();
    void cancelledLoginEndsWithoutQuestion();
    void initialPasswordIsChangedFirst();
    void representativeClosingTheChoiceEndsWithoutQuestion();
    void dealerReachesTheFrame();
    void dealerWithoutLinkedAccounts();
    void dealerRightsRowSwitchesWidgets();
    void lockedDealerSeesTheSettingsMessage();
    void representativeChoosesACustomer();
    void representativeWithoutAChoiceEndsWithoutQuestion();
    void backOfficeUserGetsAlertsAndSound();
    void orderBalancesAtStart();
    void versionMismatchEndsTheProgram();
    void periodicVersionCheck();
    void noVersionEnforcesNone();
    void connectionErrorReconnects();
    void frameStatements();

private:
    // A fresh directory per test keeps INI user settings written by one test from being read by
    // the next.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void TestFrameBaslangic::init()
{
    m_settingsDir = std::make_unique<QTemporaryDir>();
    // Only affects QSettings objects created afterwards, which is why it runs in init, before any
    // frame is built.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
}

void TestFrameBaslangic::cleanup()
{
    // Removing the directory also discards whatever settings the test saved.
    m_settingsDir.reset();
}

void TestFrameBaslangic::dealerLogsInThroughTheWindow()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    MessageRecorder recorder;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"),
                girisPenceresi(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));

    // The sequence runs once the window is on the screen, not within show().
    k.frame.setBaslangicGosterimde(true);
    k.frame.show();
    // The login handler is still pending right after show(), so show() returned without opening
    // the login window. QTRY_COMPARE then lets the event loop run until the handler has been used.
    QCOMPARE(driver.pendingOnce(), 1);
    QTRY_COMPARE(driver.pendingOnce(), 0);
    // Polls until the sequence has filled the first status panel with the logged-in dealer's code.
    QTRY_COMPARE(k.frame.durumPaneli(0), QStringLiteral("Cari Kodu : B0001"));
    QVERIFY(sirket.context().OturumAcik);
    QVERIFY(k.frame.isVisible());
    QCOMPARE(k.frame.windowTitle(), QStringLiteral("TEVRA OTO B2B Sipariş"));
    QVERIFY(aktif(k.frame, "TimerVersiyonKontrol"));
    QVERIFY(recorder.messages().isEmpty());

    // A second show does not run it again.
    k.frame.hide();
    // hide and show again. The 20 ms wait lets queued events run, so a second start-up would have
    // had time to open the login window a second time.
    k.frame.show();
    QTest::qWait(20);
    QCOMPARE(driver.opened(), QStringList{QStringLiteral("TfrmGirisEkrani")});

    // The password window from the toolbar is not forced: "İptal" closes it.
    driver.once(QStringLiteral("TfrmUserPasswordChange"),
                [](QDialog &w) { return clickButton(w, QStringLiteral("btnIptal")); });
    // Clicking returns only after the modal window is handled, so a pending count of zero shows
    // the window opened and the "İptal" button was accepted.
    k.frame.findChild<QToolButton *>(QStringLiteral("btnPasswordChange"))->click();
    QCOMPARE(driver.pendingOnce(), 0);
}

void TestFrameBaslangic::cancelledLoginEndsWithoutQuestion()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    // The frame is shown first, so the later not-visible check proves the frame hid itself after
    // the cancelled login.
    k.frame.show();
    MessageRecorder recorder;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"),
                [](QDialog &w) { return clickButton(w, QStringLiteral("btnHayir")); });
    k.frame.FormShow();
    QVERIFY(!k.frame.isVisible());
    QVERIFY(!sirket.context().OturumAcik);
    QVERIFY(recorder.questions().isEmpty());
    QVERIFY(recorder.messages().isEmpty());
    // An empty log shows that no service or page hook ran after the cancelled login.
    QVERIFY(k.kayit.cagrilar.isEmpty());
}

void TestFrameBaslangic::initialPasswordIsChangedFirst()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    MessageRecorder recorder;
    ModalDriver driver;
    bool zorunlu = false;
    QStringList oncekiAdimlar;
    driver.once(QStringLiteral("TfrmGirisEkrani"),
                girisPenceresi(demo(companydb::demo::IlkParolaBayisi), demo(companydb::demo::IlkParola)));
    // Captured by reference, this handler notes whether the window was forced and takes a copy of
    // the call log at the moment it opens. That copy shows the password change comes before every
    // recorded step.
    driver.once(QStringLiteral("TfrmUserPasswordChange"), [&](QDialog &w) {
        zorunlu = static_cast<TfrmUserPasswordChange &>(w).Zorunlu();
        oncekiAdimlar = k.kayit.cagrilar;
        doldur(w, QStringLiteral("edtOldPassword"), demo(companydb::demo::IlkParola));
        doldur(w, QStringLiteral("edtNewPassword"), QStringLiteral("yeni4321"));
        doldur(w, QStringLiteral("edtConfirmPassword"), QStringLiteral("yeni4321"));
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    k.frame.FormShow();
    QVERIFY(zorunlu);
    QVERIFY(oncekiAdimlar.isEmpty()); // before the settings row and everything after it
    QVERIFY(recorder.texts().contains(QStringLiteral("Şifreniz başarıyla değiştirildi....")));
    // B0003 is the customer of the demo account that had to change its first password. It shows
    // the sequence continued after the change.
    QCOMPARE(k.frame.durumPaneli(0), QStringLiteral("Cari Kodu : B0003"));
    QVERIFY(k.kayit.cagrilar.contains(QStringLiteral("girisBildirimiGoster")));
}

void TestFrameBaslangic::representativeClosingTheChoiceEndsWithoutQuestion()
{
    SirketVeritabani sirket(Kurulum::Plasiyer);
    Kurulus k(sirket);
    k.frame.show();
    MessageRecorder recorder; // any question would fail the test
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"),
                girisPenceresi(demo(companydb::demo::Temsilci), demo(companydb::demo::Parola)));
    // secilecek stays empty, so the recorded choice returns nothing and the sequence must end the
    // session without asking anything.
    k.frame.FormShow();
    QVERIFY(k.kayit.cagrilar.contains(QStringLiteral("giristeMusteriSec")));
    QVERIFY(!sirket.context().OturumAcik);
    QVERIFY(!k.frame.isVisible());
    QVERIFY(recorder.questions().isEmpty());
}

void TestFrameBaslangic::dealerReachesTheFrame()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    QVERIFY(sirket.isValid());
    Kurulus k(sirket);
    MessageRecorder recorder;
    // girisYap performs the login. GirisSonrasiBaslangic then runs only the start-up that follows
    // it, and returns true when the frame is ready.
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());

    // The customer in the status bar and the name bar (loaded by the login).
    const TProgramUser &user = sirket.context().user();
    QCOMPARE(k.frame.durumPaneli(0), QStringLiteral("Cari Kodu : B0001"));
    QCOMPARE(k.frame.durumPaneli(1), QStringLiteral("Müşteri Ünvanı : ") + user.Cariisim);
    QVERIFY(!user.Cariisim.isEmpty());
    // Panel 2 shows the terminal number. Built with the default terminal, the dealer is on
    // terminal 1, while dealerRightsRowSwitchesWidgets passes 2.
    QCOMPARE(k.frame.durumPaneli(2), QStringLiteral("Terminal No: 1"));
    QCOMPARE(k.frame.durumPaneli(3), QStringLiteral("K1 : ") + user.KosulKodu);
    QCOMPARE(k.frame.durumPaneli(4), QStringLiteral("Tel: ") + user.CariTel);
    QCOMPARE(k.frame.durumPaneli(5), QStringLiteral("TEVRA OTO - Destek hattı 0850 000 00 00"));
    QCOMPARE(k.frame.windowTitle(), QStringLiteral("TEVRA OTO B2B Sipariş"));
    QVERIFY(gorunur(k.frame, "pnlMusteriAdi"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("pnlMusteriAdi"))->text(), user.Cariisim);

    // Rates, the representative's card, the buttons of a dealer.
    QVERIFY(gorunur(k.frame, "pnlDoviz"));
    QVERIFY(gorunur(k.frame, "lblDovizKurlari"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblDovizKurlari"))->text(), QStringLiteral("Döviz Kurları"));
    // Rate code 2 yields 35.10 and code 1 yields 32.45 (see frameStatements). They are shown with
    // a comma and four decimals, for example 35.10 becomes "35,1000".
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblEuro"))->text(), QStringLiteral("Euro : 35,1000"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblDolar"))->text(), QStringLiteral("Dolar : 32,4500"));
    QVERIFY(gorunur(k.frame, "grpTemsilci"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblTemsilciAdi"))->text(), QStringLiteral("AHMET KORKMAZ"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->text(), QStringLiteral("0532 410 11 01"));
    QCOMPARE(k.frame.findChild<QLabel *>(QStringLiteral("lblTemsilciMail"))->text(),
             QStringLiteral("ahmet.korkmaz@tevraoto.example"));
    QVERIFY(gorunur(k.frame, "btnSanalPos"));
    QVERIFY(!gorunur(k.frame, "btnPlasiyer"));
    QVERIFY(!gorunur(k.frame, "btnSatisDestek"));
    QVERIFY(!gorunur(k.frame, "btnMusteriBilgi"));
    QVERIFY(!gorunur(k.frame, "btnTaccat"));
    QVERIFY(!gorunur(k.frame, "btnIade"));
    // The customer-information action is off for a dealer. representativeChoosesACustomer shows it
    // on for a representative.
    QVERIFY(!k.frame.eylem(EylemAdi("actMusteriBilgileri"))->isEnabled());
    // B0001 shares its linked-accounts code with B0002 and the option is on: he may switch.
    QVERIFY(k.frame.eylem(EylemAdi("ackCariSecim"))->isEnabled());
    // The account-guide button follows the same rule as ackCariSecim. dealerWithoutLinkedAccounts
    // shows both off.
    QVERIFY(gorunur(k.frame, "btnCariRehber"));

    // Timers: the watch list, the notifications, the version check, and (the demo company's settings
    // turn them on) the banners, the footer and the scrolling text run; the back office's do not.
    for (const char *ad : {"tmrTakipListesi", "tmrReklam", "tmrReklam2", "TimerVersiyonKontrol", "tmrBannerLeft",
                           "tmrBannerRight", "tmrFooter", "tmrYuruyenYazi"})
        QVERIFY2(aktif(k.frame, ad), ad);
    // QVERIFY2 reports the timer name on failure. The order-approval and POS timers run only for
    // the back-office user in backOfficeUserGetsAlertsAndSound.
    for (const char *ad : {"tmrSiparisOnay", "TimerPos"})
        QVERIFY2(!aktif(k.frame, ad), ad);
    // Only the back-office user gets an alert sound. For a dealer it stays empty.
    QVERIFY(sirket.context().UyariSesi.isEmpty());

    // The steps in their order, the pages' hooks among them.
    QCOMPARE(k.kayit.cagrilar,
             (QStringList{"girisBildirimiGoster", "tabArama.ayarlar", "tabFinans.ayarlar", "sevkiyatYerleriniYukle",
                          "tabArama.ekranAyarlari", "tabFinans.ekranAyarlari", "tabArama.girisSonrasiYukle",
                          "tabFinans.girisSonrasiYukle", "tabArama.firmaEkranUyarla", "tabFinans.firmaEkranUyarla",
                          "vadeKontrol", "sanalPosHazirla", "webOnbellekTemizle", "tabArama.baslangicBitti",
                          "tabFinans.baslangicBitti"}));
    // The expected list has no giristeMusteriSec, guncellemeSihirbazi or acilistaBakiyeleriGetir,
    // so a dealer with a matching version skips those steps. Each page hook runs for both pages
    // before the next step.
    QVERIFY(recorder.messages().isEmpty());

    // The reference company dims the screen behind modal windows (hooked by the sequence).
    k.frame.show();
    // The handler reads the backdrop while the dialog is open. The check after runModal shows the
    // backdrop is removed once the dialog ends.
    bool karartildi = false;
    ModalDriver driver;
    driver.once(QStringLiteral("dlgDeneme"), [&](QDialog &) {
        karartildi = k.frame.arkaplan()->isVisible();
        return int(QDialog::Accepted);
    });
    QDialog dialog(&k.frame);
    dialog.setObjectName(QStringLiteral("dlgDeneme"));
    runModal(dialog);
    QVERIFY(karartildi);
    QVERIFY(!k.frame.arkaplan()->isVisible());

    // Closing now asks; the reference company asks about a filled basket (none here).
    recorder.answer(false);
    // With the answer set to no, close() is refused. Only the single exit question is recorded,
    // because the recording basket is always empty.
    QVERIFY(!k.frame.close());
    QCOMPARE(recorder.questions(), QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
    recorder.answer(true);
    QVERIFY(k.frame.close());
    // Closing after a yes also closes the company database connection.
    QVERIFY(!sirket.context().dataModul().dbSirket().isOpen());
}

void TestFrameBaslangic::dealerWithoutLinkedAccounts()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    MessageRecorder recorder;
    // B0010 is written out literally. The assertions show it has no linked accounts, so both the
    // account switch and the account guide are off.
    QVERIFY(sirket.girisYap(QStringLiteral("B0010"), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    QVERIFY(!k.frame.eylem(EylemAdi("ackCariSecim"))->isEnabled());
    QVERIFY(!gorunur(k.frame, "btnCariRehber"));
}

void TestFrameBaslangic::dealerRightsRowSwitchesWidgets()
{
    // B0007 on terminal 2 may not search and sees no quantities; B0004 may not order and sees no
    // account movements.
    {
        // The second argument sets the terminal the database is prepared for. The restricted
        // dealer's password belongs to terminal 2.
        SirketVeritabani sirket(Kurulum::Bayi, 2);
        Kurulus k(sirket);
        MessageRecorder recorder;
        QVERIFY(sirket.girisYap(demo(companydb::demo::KisitliTerminalBayisi),
                                demo(companydb::demo::IkinciTerminalParolasi)));
        // The column is forced visible before the start-up, so a hidden column afterwards can only
        // come from the rights row, not from its design.
        k.grid->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), true);
        QVERIFY(k.frame.GirisSonrasiBaslangic());
        QVERIFY(!sirket.context().user().Aramayapsin);
        // A dealer gets a rights row loaded into the context. Representatives never do.
        QVERIFY(sirket.context().cariYetkileri.has_value());
        QVERIFY(!k.grid->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
        // Denying search and quantities leaves the account-movements tab alone.
        QVERIFY(k.sekmeGorunur("tabCariHareket"));
    }
    {
        SirketVeritabani sirket(Kurulum::Bayi);
        Kurulus k(sirket);
        MessageRecorder recorder;
        QVERIFY(sirket.girisYap(demo(companydb::demo::SiparisYetkisizBayi), demo(companydb::demo::Parola)));
        QVERIFY(k.frame.GirisSonrasiBaslangic());
        // Denying ordering hides the account-movements tab only. The bank-accounts tab stays
        // visible.
        QVERIFY(!sirket.context().user().SiparisGecebilme);
        QVERIFY(!k.sekmeGorunur("tabCariHareket"));
        QVERIFY(k.sekmeGorunur("tabBankaHesaplari"));
        // A quantity column hidden by design is shown when the row does not deny it.
        QVERIFY(k.grid->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    }
}

void TestFrameBaslangic::lockedDealerSeesTheSettingsMessage()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::FaturaKilitliBayi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    // Exactly one message is expected, shown with the MesajDikkat kind, and the start-up still
    // succeeds.
    QCOMPARE(recorder.messages(),
             (QList<MessageRecorder::Message>{
                 {QStringLiteral("Hesabınız fatura işlemlerine kapatılmıştır. Lütfen muhasebe ile görüşünüz."),
                  int(MesajDikkat)}}));
}

void TestFrameBaslangic::representativeChoosesACustomer()
{
    SirketVeritabani sirket(Kurulum::Plasiyer);
    Kurulus k(sirket);
    k.musteriSecimi.secilecek = demo(companydb::demo::TumKilitliBayi);
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Temsilci), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());

    // The chosen customer replaces the representative's own CariKodu, and the status bar shows it.
    QCOMPARE(sirket.context().user().CariKodu, QStringLiteral("B0006"));
    QCOMPARE(k.frame.durumPaneli(0), QStringLiteral("Cari Kodu : B0006"));
    QCOMPARE(k.frame.durumPaneli(2), QStringLiteral("Terminal No: 1"));
    QVERIFY(k.frame.eylem(EylemAdi("ackCariSecim"))->isEnabled());
    QVERIFY(k.frame.eylem(EylemAdi("actMusteriBilgileri"))->isEnabled());
    // A representative gets the customer-information and representative buttons, but not the
    // back-office sales-support button.
    QVERIFY(gorunur(k.frame, "btnMusteriBilgi"));
    QVERIFY(gorunur(k.frame, "btnPlasiyer"));
    QVERIFY(!gorunur(k.frame, "btnSatisDestek"));
    // Representatives never get a dealer's rights row; the customer's full lock is told.
    QVERIFY(!sirket.context().cariYetkileri.has_value());
    // Since a representative has no rights row, the customer's full lock comes to the user as a
    // text message instead.
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Müşteri Tüm işlemlere Kilitli")});
    // The customer is chosen before the pages apply screen settings, so the pages see the chosen
    // customer.
    QVERIFY(k.kayit.cagrilar.indexOf(QStringLiteral("giristeMusteriSec")) <
            k.kayit.cagrilar.indexOf(QStringLiteral("tabArama.ekranAyarlari")));
}

void TestFrameBaslangic::representativeWithoutAChoiceEndsWithoutQuestion()
{
    SirketVeritabani sirket(Kurulum::Plasiyer);
    Kurulus k(sirket);
    k.frame.show();
    MessageRecorder recorder; // any question would fail the test
    QVERIFY(sirket.girisYap(demo(companydb::demo::Temsilci), demo(companydb::demo::Parola)));
    QVERIFY(sirket.context().OturumAcik);
    // The failure happens after a successful login: the session that girisYap opened is closed
    // again.
    QVERIFY(!k.frame.GirisSonrasiBaslangic());
    QVERIFY(!sirket.context().OturumAcik);
    QVERIFY(!k.frame.isVisible());
    QVERIFY(recorder.questions().isEmpty());
    // The sequence stops at the customer choice. vadeKontrol never runs and the watch-list timer
    // is never started.
    QVERIFY(!k.kayit.cagrilar.contains(QStringLiteral("vadeKontrol")));
    QVERIFY(!aktif(k.frame, "tmrTakipListesi"));
}

void TestFrameBaslangic::backOfficeUserGetsAlertsAndSound()
{
    SirketVeritabani sirket(Kurulum::Plasiyer);
    Kurulus k(sirket);
    // Even the back-office user is asked for a customer here. The Bayi demo code is returned as
    // the choice.
    k.musteriSecimi.secilecek = demo(companydb::demo::Bayi);
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::MerkezKullanicisi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    // KullaniciTipi 2 is the type this back-office account has after login. The sales-support
    // button and the two back-office timers go with it.
    QCOMPARE(sirket.context().user().KullaniciTipi, 2);
    QVERIFY(gorunur(k.frame, "btnSatisDestek"));
    QVERIFY(aktif(k.frame, "tmrSiparisOnay"));
    QVERIFY(aktif(k.frame, "TimerPos"));
    // The sound data is loaded at start-up. Its first bytes are the RIFF tag.
    QVERIFY(sirket.context().UyariSesi.startsWith("RIFF"));
}

void TestFrameBaslangic::orderBalancesAtStart()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    // Turns on the balance step for every login, because the row is changed before the frame is
    // built.
    veritabaninaYaz(sirket, QStringLiteral("update tb_ayarlar set ISSIPARISBAKIYE = 1"));
    Kurulus k(sirket);
    k.siparis.bakiyeVar = true;
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    QVERIFY(k.kayit.cagrilar.contains(QStringLiteral("acilistaBakiyeleriGetir")));
    // With balances reported, the frame ends on the order page instead of its usual first page.
    QCOMPARE(k.frame.gosterilenSayfa(), QStringLiteral("tabSiparis"));
}

void TestFrameBaslangic::versionMismatchEndsTheProgram()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    // Textual: the same numbers with a leading zero differ.
    const QString farkli = QStringLiteral("0") + VersiyonBilgisi();
    // A leading "0" keeps the numbers the same but changes the text, so a mismatch here shows the
    // versions are compared as strings. The value is bound to the named parameter V.
    veritabaninaYaz(sirket, QStringLiteral("update tb_ayarlar set VERSIYON = :V"),
                    {{QStringLiteral("V"), db::Type::Text, db::Direction::Input, farkli}});
    Kurulus k(sirket);
    k.frame.show();
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    QVERIFY(!k.frame.GirisSonrasiBaslangic());
    // After a mismatch the update wizard runs, and since the recording wizard reports failure, the
    // user sees one failure text and no question.
    QVERIFY(k.kayit.cagrilar.contains(QStringLiteral("guncellemeSihirbazi")));
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Güncelleme başarısız..")});
    QVERIFY(recorder.questions().isEmpty());
    QVERIFY(!sirket.context().OturumAcik);
    QVERIFY(!k.frame.isVisible());
    QVERIFY(!aktif(k.frame, "tmrReklam"));
    // The sequence stops before the last page hook and before the advert timer starts.
    QVERIFY(!k.kayit.cagrilar.contains(QStringLiteral("tabArama.baslangicBitti")));
}

void TestFrameBaslangic::periodicVersionCheck()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    k.frame.show();
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    // Called directly below instead of waiting for the timer, so each check runs right away.
    QTimer *timer = k.frame.zamanlayici(ZamanlayiciAdi("TimerVersiyonKontrol"));

    // The same version: the check goes on.
    k.frame.TimerVersiyonKontrolTimer();
    // The database still holds this build's version, so the timer keeps running and no message is
    // shown.
    QVERIFY(timer->isActive());
    QVERIFY(recorder.messages().isEmpty());

    // A new version in the database: the user is told, the wizard runs, and the window closes
    // through the ordinary question; a user who stays keeps working without the check.
    veritabaninaYaz(sirket, QStringLiteral("update tb_ayarlar set VERSIYON = '9.9.9.9'"));
    // The exit question is answered no, so the frame stays open. The check stops, and the wizard
    // has run exactly once.
    recorder.answer(false);
    k.frame.TimerVersiyonKontrolTimer();
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak..")});
    QCOMPARE(k.kayit.cagrilar.count(QStringLiteral("guncellemeSihirbazi")), 1);
    QCOMPARE(recorder.questions(), QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
    QVERIFY(k.frame.isVisible());
    QVERIFY(!timer->isActive());

    // A row that states no version enforces none: the check goes on, nobody is told anything.
    timer->start();
    // NULL, an empty string and a blank string each count as no version. The timer stays active
    // after each one and no further text or wizard call is added.
    for (const char *yok : {"NULL", "''", "'  '"}) {
        veritabaninaYaz(sirket, QStringLiteral("update tb_ayarlar set VERSIYON = ") + QLatin1String(yok));
        k.frame.TimerVersiyonKontrolTimer();
        QVERIFY2(timer->isActive(), yok);
    }
    QCOMPARE(k.kayit.cagrilar.count(QStringLiteral("guncellemeSihirbazi")), 1);
    QCOMPARE(recorder.texts().size(), 1);
    QVERIFY(k.frame.isVisible());
}

void TestFrameBaslangic::noVersionEnforcesNone()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    // With no version in the row from the start, the login passes without a wizard or text, and
    // the periodic check is still started.
    veritabaninaYaz(sirket, QStringLiteral("update tb_ayarlar set VERSIYON = NULL"));
    Kurulus k(sirket);
    k.frame.show();
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    QVERIFY(k.frame.GirisSonrasiBaslangic());
    QVERIFY(!k.kayit.cagrilar.contains(QStringLiteral("guncellemeSihirbazi")));
    QVERIFY(recorder.texts().isEmpty());
    QVERIFY(sirket.context().OturumAcik);
    QVERIFY(aktif(k.frame, "TimerVersiyonKontrol"));
}

void TestFrameBaslangic::connectionErrorReconnects()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    Kurulus k(sirket);
    MessageRecorder recorder;
    QVERIFY(sirket.girisYap(demo(companydb::demo::Bayi), demo(companydb::demo::Parola)));
    db::Connection &dbSirket = sirket.context().dataModul().dbSirket();
    // The connection is closed by hand before the error arrives, so an open connection afterwards
    // shows the handler reopened it.
    dbSirket.close();
    // The null first argument and this network error text are enough for the frame to reconnect
    // silently, without a message.
    k.frame.UygulamaHatasi(nullptr, std::runtime_error("[DBNETLIB][ConnectionWrite (send()).]General network error."));
    QVERIFY(dbSirket.isOpen());
    QVERIFY(recorder.messages().isEmpty());
}

void TestFrameBaslangic::frameStatements()
{
    SirketVeritabani sirket(Kurulum::Bayi);
    auto baglanti = sirket.baglan();
    // A known rate code returns its rate from the fresh database. An unknown code such as 99
    // returns 0.0.
    QCOMPARE(DovizKuruGetir(*baglanti, 2), 35.10);
    QCOMPARE(DovizKuruGetir(*baglanti, 1), 32.45);
    QCOMPARE(DovizKuruGetir(*baglanti, 99), 0.0);
    QVERIFY(AyniCariVarmi(*baglanti, QStringLiteral("OZKAN")));
    // An empty code matches no account, and so does a code that holds a quote and comment marks.
    QVERIFY(!AyniCariVarmi(*baglanti, QString()));
    QVERIFY(!AyniCariVarmi(*baglanti, QStringLiteral("YOK'; --")));
    // A known representative code returns a filled TemsilciBilgisi. An unknown code returns an
    // empty optional.
    const std::optional<TemsilciBilgisi> temsilci = TemsilciGetir(*baglanti, QStringLiteral("P02"));
    QVERIFY(temsilci);
    QCOMPARE(temsilci->adi, QStringLiteral("AYŞE DEMİRCİ"));
    QVERIFY(!TemsilciGetir(*baglanti, QStringLiteral("P99")));
    // The fresh database stores this build's version, which is why the other tests meet no
    // mismatch unless they change VERSIYON.
    QCOMPARE(VeritabaniVersiyonu(*baglanti), VersiyonBilgisi());
}

// QTEST_MAIN creates the application and runs each private slot in turn, with init before and
// cleanup after each test.
QTEST_MAIN(TestFrameBaslangic)
#include "tst_frame_baslangic.moc"
