// The main window frame: pages, toolbars, shortcuts, status bar, timers, the backdrop, closing,
// the mouse wheel and the layout store.

#include "app/cerceve/calismasayfasi.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/yerlesim.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/tempprogramdir.h"
#include "tests/support/widgetlookup.h"
#include "widgets/backdrop.h"
#include "widgets/grid.h"
#include "widgets/modalrunner.h"
#include "widgets/preloader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace testsupport;

namespace {

// A page of a subsystem as the frame sees it: it records the frame's calls.
class KayitSayfasi : public QWidget, public CalismaSayfasi
{
public:
    // Holds, in call order, the name of each CalismaSayfasi hook the frame has invoked on this
    // page, so a test can compare against an exact list and catch both missing and extra calls.
    QStringList cagrilar;
    void sayfaGosterildi() override { cagrilar << QStringLiteral("sayfaGosterildi"); }
    void ayarlarUygula(const AnaPencereAyarlari &) override { cagrilar << QStringLiteral("ayarlarUygula"); }
    void ekranAyarlariUygula() override { cagrilar << QStringLiteral("ekranAyarlariUygula"); }
    void firmaEkranUyarla() override { cagrilar << QStringLiteral("firmaEkranUyarla"); }
};

// Finds the tool button with the given object name anywhere under the frame. Callers dereference
// the result at once, so a missing button ends the test rather than being skipped.
QToolButton *dugme(const TfrmListeMain &frame, const QString &ad)
{
    return findChildOrFail<QToolButton>(&frame, ad);
}

// A plain modal window, opened through the modal runner as every window of the program is.
int modalAc(QWidget *parent)
{
    // The dialog is parented to the given window. Its object name "dlgDeneme" is the key that
    // ModalDriver::once handlers match on, and a window opened with a null parent is allowed.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgDeneme"));
    // Returns runModal's result so tests can compare it with QDialog::Accepted. An exception
    // thrown by a driver handler leaves through here, which backdropWithNestedModalWindows relies
    // on.
    return runModal(dialog);
}

} // namespace

// Each private slot is a Qt Test case, and a slot with a _data twin runs once per row. init and
// cleanup bracket every run, so no test sees another's frame, settings or services.
class TestFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesInOrderWithoutTabs();
    void subsystemPageTakesItsPlace();
    void buttonsAtStart_data();
    void buttonsAtStart();
    void buttonsShowTheirPages_data();
    void buttonsShowTheirPages();
    void pageWithoutButtonReleasesTheButtons();
    void shortcutsReachTheirActions_data();
    void shortcutsReachTheirActions();
    void customerActionsWaitForLogin();
    void commandButtonsCarryActions();
    void statusBarPanels();
    void customerLoadedFillsPanelsAndRefreshesWorkArea_data();
    void customerLoadedFillsPanelsAndRefreshesWorkArea();
    void activityCounterRunsWhileActive();
    void timersAndIntervals_data();
    void timersAndIntervals();
    void startingABannerTimerRunsItsHandlerAtOnce();
    void settingsRowAppliedToTheWindow_data();
    void settingsRowAppliedToTheWindow();
    void backdropBehindModalWindows_data();
    void backdropBehindModalWindows();
    void backdropWithNestedModalWindows();
    void backdropHooksGoWithTheWindow();
    void closingQuestions_data();
    void closingQuestions();
    void programCloseStopsTimers();
    void mouseWheelScrollsTheGridUnderThePointer();
    void layoutStoreRoundTrip();
    void reportGridsGetTheirColumns();
    void reportGridsKeepColumnsTheyHave();
    void waitWindow();
    void arrowsStayRightAligned();
    void windowPlaceKept();

private:
    // Destruction order matters for these four members. The context is built on this folder's
    // path, and the frame holds the context, so cleanup resets them in reverse order of creation.
    std::unique_ptr<TempProgramDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmListeMain> m_frame;
};

void TestFrame::init()
{
    // QSettings is pointed at a fresh temporary folder before the frame exists. Anything the frame
    // stores through user-scope INI settings then stays inside this test, and layoutStoreRoundTrip
    // checks that the store file lands there.
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
    m_folder = std::make_unique<TempProgramDir>();
    m_context = std::make_unique<AppContext>(m_folder->path());
    // The frame is built with a reference to the context. Constructing it registers it with the
    // context as anaPencere, which pagesInOrderWithoutTabs asserts.
    m_frame = std::make_unique<TfrmListeMain>(*m_context);
    m_frame->setBaslangicGosterimde(false);
}

void TestFrame::cleanup()
{
    // The frame goes first, while the context it refers to is still alive. The context goes before
    // the folder it was given, and the settings folder goes last, after anything that could still
    // write settings.
    m_frame.reset();
    m_context.reset();
    m_folder.reset();
    m_settingsDir.reset();
}

void TestFrame::pagesInOrderWithoutTabs()
{
    // The work area is a QStackedWidget, and pages are switched by index instead of through tabs.
    auto *pgc = findChildOrFail<QStackedWidget>(m_frame.get(), QStringLiteral("pgcWorkArea"));
    QVERIFY(pgc);
    const QStringList expected{
        QStringLiteral("tabArama"),       QStringLiteral("tabSepet"),       QStringLiteral("tabSiparis"),
        QStringLiteral("tabStok"),        QStringLiteral("tabKampanya"),    QStringLiteral("tabFinans"),
        QStringLiteral("tabTeccat"),      QStringLiteral("tabKatalog"),     QStringLiteral("tabPlasiyer"),
        QStringLiteral("tabSatisDestek"), QStringLiteral("TabOemFiyatlar"), QStringLiteral("tabOemWeb"),
        QStringLiteral("tabSanalPOS"),    QStringLiteral("TabIade")};
    QStringList pages;
    // The names are collected by index, so the comparison checks the order of the fourteen pages
    // and not only their names.
    for (int i = 0; i < pgc->count(); ++i)
        pages << pgc->widget(i)->objectName();
    QCOMPARE(pages, expected);
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    // The context exposes the frame through the AnaPencere interface.
    // customerLoadedFillsPanelsAndRefreshesWorkArea calls the frame this way.
    QCOMPARE(m_context->anaPencere(), static_cast<AnaPencere *>(m_frame.get()));

    // The frame itself draws no tab anywhere.
    m_frame->show();
    // The check runs only after show(), because isVisible() is false for every child of a hidden
    // window and the check would then prove nothing.
    for (QTabBar *bar : m_frame->findChildren<QTabBar *>())
        QVERIFY2(!bar->isVisible(), qPrintable(bar->objectName()));
}

void TestFrame::subsystemPageTakesItsPlace()
{
    // The page has no parent. The test never deletes it, so it relies on sayfaKoy placing it in
    // the frame's widget tree, which frees it when cleanup resets the frame.
    auto *page = new KayitSayfasi;
    m_frame->sayfaKoy(SayfaAdi("tabFinans"), page);
    auto *pgc = m_frame->findChild<QStackedWidget *>(QStringLiteral("pgcWorkArea"));
    // Replacing a page keeps the count at 14 and the slot at index 5. tabFinans is the sixth name
    // in the order checked by pagesInOrderWithoutTabs.
    QCOMPARE(pgc->count(), 14);
    QCOMPARE(pgc->indexOf(page), 5);
    // sayfaKoy gives the new page the slot's object name, so later lookups by name still find it.
    QCOMPARE(page->objectName(), QStringLiteral("tabFinans"));
    QCOMPARE(m_frame->sayfa(SayfaAdi("tabFinans")), page);

    dugme(*m_frame, QStringLiteral("btnFinans"))->click();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabFinans"));
    // Only sayfaGosterildi is recorded. Neither sayfaKoy nor the click calls ayarlarUygula or the
    // other hooks.
    QCOMPARE(page->cagrilar, QStringList{QStringLiteral("sayfaGosterildi")});

    // The start page replaced while it shows stays the showing page.
    auto *search = new KayitSayfasi;
    // The start page is shown first so that the replacement happens on the current page. The new
    // widget must then become the current one.
    m_frame->sayfaGoster(QStringLiteral("tabArama"));
    m_frame->sayfaKoy(SayfaAdi("tabArama"), search);
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    QCOMPARE(pgc->currentWidget(), search);

    // An unknown name changes nothing.
    auto *stray = new KayitSayfasi;
    // An unknown slot name is ignored and the page is not adopted. For that reason the test
    // deletes stray itself.
    m_frame->sayfaKoy(SayfaAdi("tabYok"), stray);
    QCOMPARE(pgc->count(), 14);
    delete stray;
}

void TestFrame::buttonsAtStart_data()
{
    // Each row gives a button, the toolbar that must contain it, and its caption, tooltip and
    // visibility at start. An empty caption or hint means that field is not checked.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("visible");
    // The literals contain Turkish letters, so they are read as UTF-8. The button name doubles as
    // the row name.
    auto row = [](const char *button, const char *toolbar, const char *caption, const char *hint, bool visible) {
        QTest::newRow(button) << QString::fromUtf8(button) << QString::fromUtf8(toolbar) << QString::fromUtf8(caption)
                              << QString::fromUtf8(hint) << visible;
    };
    row("btnSepet", "tbrMain", "Sepet", "", true);
    row("btnTaccat", "tbrMain", "Repxpert", "", false);
    row("btnFinans", "tbrMain", "Finans", "", true);
    row("btnStok", "tbrMain", "Stok", "", true);
    row("btnSiparis", "tbrMain", "Sipariş", "", true);
    row("btnArama", "tbrMain", "Arama", "", true);
    row("btnKatalog", "tbrMain", "Kataloglar", "", true);
    row("btnPlasiyer", "tbrMain", "Plasiyer", "", false);
    // This caption deliberately spans two lines, so the "\n" is part of the expected text.
    row("btnSatisDestek", "tbrMain", "Satış\nDestek", "", false);
    row("btnSanalPos", "tbrMain", "Sanal Pos", "", false);
    row("btnIstekSikayet", "tbrMain", "İstek Öneri", "", true);
    row("btnIade", "tbrMain", "İade", "", false);
    row("btnHelp", "RzToolbar1", "", "KVZ Yazılım", true);
    row("btnRemoteDesktop", "RzToolbar1", "", "Uzaktan Yardım", true);
    row("btnPasswordChange", "RzToolbar2", "", "Şifre değiştir", true);
    row("btnTakipDenetle", "RzToolbar2", "", "Takip Listesi Denetle", true);
    row("RzToolButton1", "RzToolbar3", "", "Kısayol Tuşları", true);
    row("btnCariRehber", "RzToolbar3", "Cari Rehber", "Cari Rehber", false);
    row("btnVade", "RzToolbar4", "Tüm Mesajları Göster", "Ortalama Vade Hesabı", true);
    row("btnMusteriBilgi", "RzToolbar4", "Müşteri Bilgileri", "Müşteri Bilgileri", false);
}

void TestFrame::buttonsAtStart()
{
    QFETCH(QString, button);
    QFETCH(QString, toolbar);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, visible);
    // The button is searched under its toolbar, not the whole frame, so a button moved to another
    // toolbar fails the test.
    auto *bar = findChildOrFail<QWidget>(m_frame.get(), toolbar);
    QVERIFY(bar);
    auto *btn = findChildOrFail<QToolButton>(bar, button);
    QVERIFY(btn);
    if (!caption.isEmpty())
        QCOMPARE(btn->text(), caption);
    if (!hint.isEmpty())
        QCOMPARE(btn->toolTip(), hint);
    // isVisibleTo(frame) is used because the frame is never shown here. Plain isVisible() would be
    // false for every button.
    QCOMPARE(btn->isVisibleTo(m_frame.get()), visible);
    QVERIFY(!btn->icon().isNull());
}

void TestFrame::buttonsShowTheirPages_data()
{
    // The button and page names do not follow one pattern: btnTaccat maps to tabTeccat,
    // btnSanalPos to tabSanalPOS and btnIade to TabIade. The mapping therefore has to be listed.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("btnSepet") << "btnSepet"
                              << "tabSepet";
    QTest::newRow("btnTaccat") << "btnTaccat"
                               << "tabTeccat";
    QTest::newRow("btnFinans") << "btnFinans"
                               << "tabFinans";
    QTest::newRow("btnStok") << "btnStok"
                             << "tabStok";
    QTest::newRow("btnSiparis") << "btnSiparis"
                                << "tabSiparis";
    QTest::newRow("btnKatalog") << "btnKatalog"
                                << "tabKatalog";
    QTest::newRow("btnPlasiyer") << "btnPlasiyer"
                                 << "tabPlasiyer";
    QTest::newRow("btnSatisDestek") << "btnSatisDestek"
                                    << "tabSatisDestek";
    QTest::newRow("btnSanalPos") << "btnSanalPos"
                                 << "tabSanalPOS";
    QTest::newRow("btnIade") << "btnIade"
                             << "TabIade";
}

void TestFrame::buttonsShowTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    // sayfaDegisti must fire exactly once per page change, with the page name as its first
    // argument.
    QSignalSpy shown(m_frame.get(), &TfrmListeMain::sayfaDegisti);
    QToolButton *btn = dugme(*m_frame, button);
    btn->click();
    QCOMPARE(m_frame->gosterilenSayfa(), page);
    // The page buttons behave as an exclusive checkable group. Pressing btnArama further down
    // releases the button pressed before it.
    QVERIFY(btn->isChecked());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), page);

    // "Arama" brings the start page back and the button pressed before is released.
    QToolButton *arama = dugme(*m_frame, QStringLiteral("btnArama"));
    arama->click();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    QVERIFY(arama->isChecked());
    QVERIFY(!btn->isChecked());

    // Showing the page from elsewhere presses its button too.
    m_frame->sayfaGoster(page);
    QVERIFY(btn->isChecked());
    QVERIFY(!arama->isChecked());
}

void TestFrame::pageWithoutButtonReleasesTheButtons()
{
    dugme(*m_frame, QStringLiteral("btnStok"))->click();
    // tabKampanya has no button. Showing it must leave every page button released, and four of
    // them are sampled.
    m_frame->sayfaGoster(QStringLiteral("tabKampanya"));
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabKampanya"));
    for (const char *name : {"btnSepet", "btnStok", "btnArama", "btnFinans"})
        QVERIFY2(!dugme(*m_frame, QLatin1String(name))->isChecked(), name);
    // An unknown page changes nothing.
    m_frame->sayfaGoster(QStringLiteral("tabYok"));
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabKampanya"));
}

void TestFrame::shortcutsReachTheirActions_data()
{
    // Each row pairs a key sequence with the object name of the action that eylem must return for
    // it.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("action");
    QTest::newRow("F3") << QKeySequence(Qt::Key_F3) << "actTemizle";
    QTest::newRow("F11") << QKeySequence(Qt::Key_F11) << "actFooter";
    QTest::newRow("F12") << QKeySequence(Qt::Key_F12) << "ackIskonto";
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << "ackSepet";
    QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << "ackHizliArama";
    QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << "ackResim";
    QTest::newRow("Ctrl+H") << QKeySequence(Qt::CTRL | Qt::Key_H) << "ackCalculator";
    QTest::newRow("Ctrl+M") << QKeySequence(Qt::CTRL | Qt::Key_M) << "ackSepetSecim";
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "ackTumSepetSecim";
    QTest::newRow("Ctrl+B") << QKeySequence(Qt::CTRL | Qt::Key_B) << "ackMusteriSepetSecim";
}

void TestFrame::shortcutsReachTheirActions()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, action);
    QAction *target = m_frame->eylem(EylemAdi(qPrintable(action)));
    QVERIFY(target);
    QSignalSpy triggered(target, &QAction::triggered);
    m_frame->show();
    // Shortcuts are matched against the active window, so the keys are only sent once the frame
    // has become active.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keySequence(m_frame.get(), keys);
    QCOMPARE(triggered.count(), 1);
    // Ctrl+S is the one row whose effect is checked beyond the trigger count: it must also switch
    // to the basket page.
    if (action == QLatin1String("ackSepet"))
        QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabSepet"));
}

void TestFrame::customerActionsWaitForLogin()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QAction *cari = m_frame->eylem(EylemAdi("ackCariSecim"));
    QAction *bilgi = m_frame->eylem(EylemAdi("actMusteriBilgileri"));
    QVERIFY(cari && bilgi);
    // These buttons carry their actions as default actions. Enabling or showing an action
    // therefore decides whether the button can be used.
    QCOMPARE(dugme(*m_frame, QStringLiteral("btnCariRehber"))->defaultAction(), cari);
    QCOMPARE(dugme(*m_frame, QStringLiteral("btnMusteriBilgi"))->defaultAction(), bilgi);
    QSignalSpy cariSpy(cari, &QAction::triggered);
    QSignalSpy bilgiSpy(bilgi, &QAction::triggered);

    // Disabled and hidden until the login enables them.
    QVERIFY(!cari->isEnabled() && !cari->isVisible());
    QVERIFY(!bilgi->isEnabled());
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(cariSpy.count(), 0);
    QCOMPARE(bilgiSpy.count(), 0);

    // The test plays the part of the login here by enabling and showing both actions directly.
    cari->setEnabled(true);
    cari->setVisible(true);
    bilgi->setEnabled(true);
    bilgi->setVisible(true);
    // Once their actions are visible, the two buttons appear as well.
    QVERIFY(dugme(*m_frame, QStringLiteral("btnCariRehber"))->isVisible());
    QVERIFY(dugme(*m_frame, QStringLiteral("btnMusteriBilgi"))->isVisible());
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    QTest::keySequence(m_frame.get(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Of the three sequences, two reach ackCariSecim and one reaches actMusteriBilgileri. The
    // counts do not tell which key belongs to which action.
    QCOMPARE(cariSpy.count(), 2);
    QCOMPARE(bilgiSpy.count(), 1);
    // Clicking the button triggers its default action, which adds a third trigger.
    dugme(*m_frame, QStringLiteral("btnCariRehber"))->click();
    QCOMPARE(cariSpy.count(), 3);
}

void TestFrame::commandButtonsCarryActions()
{
    // The password window is the application core's and opens here not forced.
    ModalDriver driver;
    // The handler runs once, when the window named TfrmUserPasswordChange opens, and presses its
    // btnIptal button. The modal loop then ends instead of waiting for input that never comes.
    driver.once(QStringLiteral("TfrmUserPasswordChange"),
                [](QDialog &w) { return clickButton(w, QStringLiteral("btnIptal")); });
    for (const char *name : {"btnIstekSikayet", "btnHelp", "btnRemoteDesktop", "btnPasswordChange", "btnTakipDenetle",
                             "RzToolButton1", "btnVade"}) {
        // The action name is the button name with "Click" appended; for example, btnHelp maps to
        // btnHelpClick.
        QAction *action = m_frame->eylem(EylemAdi(qPrintable(QLatin1String(name) + QStringLiteral("Click"))));
        QVERIFY2(action, name);
        QCOMPARE(dugme(*m_frame, QLatin1String(name))->defaultAction(), action);
        QSignalSpy triggered(action, &QAction::triggered);
        const QString before = m_frame->gosterilenSayfa();
        dugme(*m_frame, QLatin1String(name))->click();
        QVERIFY2(triggered.count() == 1, name);
        // None of these command buttons changes the page shown.
        QCOMPARE(m_frame->gosterilenSayfa(), before);
    }
    // eylem returns null for a name that has no action.
    QVERIFY(!m_frame->eylem(EylemAdi("btnYokClick")));
}

void TestFrame::statusBarPanels()
{
    auto *bar = findChildOrFail<QStatusBar>(m_frame.get(), QStringLiteral("StBarMain"));
    QVERIFY(bar);
    QCOMPARE(m_frame->statusBar(), bar);
    // These are the design widths of panels 0 to 4. Panel 5 has no fixed width and takes the rest
    // of the bar.
    const int widths[] = {140, 380, 100, 80, 120};
    for (int i = 0; i < 5; ++i) {
        auto *panel = findChildOrFail<QLabel>(bar, QStringLiteral("StBarMainPanel%1").arg(i));
        QVERIFY(panel);
        // The given width scaled to the font, and a longer text widens the panel instead of being cut.
        const double olcek = qMax(1.0, panel->fontMetrics().averageCharWidth() / 5.5);
        QCOMPARE(panel->minimumWidth(), qRound(widths[i] * olcek));
        const QString metin = panel->text();
        // A text of 60 digits checks that the size hint grows to fit the text. The original
        // caption is put back so the caption checks further down see the start values.
        panel->setText(QString(60, QLatin1Char('8')));
        QVERIFY(panel->sizeHint().width() >= panel->fontMetrics().horizontalAdvance(panel->text()));
        panel->setText(metin);
    }
    auto *last = findChildOrFail<QLabel>(bar, QStringLiteral("StBarMainPanel5"));
    QVERIFY(last);
    // The window is shown at a fixed width so that the last panel gets real room. More than 200 px
    // must be left for it.
    m_frame->resize(1200, 700);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QVERIFY(last->width() > 200); // the rest of the bar
    // At start each panel shows only its label, with an empty value after it.
    QCOMPARE(m_frame->durumPaneli(0), QStringLiteral("Cari Kodu : "));
    QCOMPARE(m_frame->durumPaneli(1), QStringLiteral("Müşteri Ünvanı : "));
    QCOMPARE(m_frame->durumPaneli(2), QStringLiteral("Terminal No: "));
    QCOMPARE(m_frame->durumPaneli(3), QStringLiteral("K1 : "));
    QCOMPARE(m_frame->durumPaneli(4), QStringLiteral("Tel: "));
    QVERIFY(!m_frame->durumPaneli(5).isEmpty());
}

void TestFrame::customerLoadedFillsPanelsAndRefreshesWorkArea_data()
{
    // Each row gives the page showing, whether the catalogue service reports criteria, and the
    // calls the catalogue and basket recorders must receive.
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("criteria");
    QTest::addColumn<QStringList>("search");
    QTest::addColumn<QStringList>("basket");
    // With the basket page showing, only the basket is refreshed, even though criteria are set.
    QTest::newRow("basket showing") << "tabSepet" << true << QStringList() << QStringList{"sepetiYenile"};
    QTest::newRow("criteria filled") << "tabArama" << true << QStringList{"aramayiTekrarla"} << QStringList();
    QTest::newRow("no criteria") << "tabArama" << false << QStringList{"temizle"} << QStringList();
    // On a page other than the basket, filled criteria lead to a repeated search, just as on the
    // search page.
    QTest::newRow("other page, criteria") << "tabFinans" << true << QStringList{"aramayiTekrarla"} << QStringList();
}

void TestFrame::customerLoadedFillsPanelsAndRefreshesWorkArea()
{
    QFETCH(QString, page);
    QFETCH(bool, criteria);
    QFETCH(QStringList, search);
    QFETCH(QStringList, basket);

    KayitKatalog katalog;
    KayitSepet sepet;
    // dolu decides whether the catalogue recorder reports search criteria. The frame picks
    // aramayiTekrarla or temizle from it.
    katalog.dolu = criteria;
    // The recorders are offered to the frame through the context's service registry. Their
    // addresses must not outlive this function, which is why they are withdrawn at the end.
    m_context->hizmetler().sun<KatalogHizmeti>(&katalog);
    m_context->hizmetler().sun<SepetHizmeti>(&sepet);
    m_frame->sayfaGoster(page);

    TProgramUser &user = m_context->user();
    user.CariKodu = QStringLiteral("120.01.001");
    user.Cariisim = QStringLiteral("ÖZGÜR OTO YEDEK PARÇA");
    user.TerninalNo = 3;
    user.KosulKodu = QStringLiteral("K05");
    user.CariTel = QStringLiteral("0232 555 12 34");
    m_context->properties().EkBilgi = QStringLiteral(" (Merkez)");
    // The call goes through the AnaPencere interface that the context holds. The frame must
    // refresh the panels from the user fields set just above.
    m_context->anaPencere()->musteriYuklendi();

    QCOMPARE(m_frame->durumPaneli(0), QStringLiteral("Cari Kodu : 120.01.001"));
    QCOMPARE(m_frame->durumPaneli(1), QStringLiteral("Müşteri Ünvanı : ÖZGÜR OTO YEDEK PARÇA"));
    QCOMPARE(m_frame->durumPaneli(2), QStringLiteral("Terminal No: 3"));
    QCOMPARE(m_frame->durumPaneli(3), QStringLiteral("K1 : K05"));
    QCOMPARE(m_frame->durumPaneli(4), QStringLiteral("Tel: 0232 555 12 34"));
    auto *name = findChildOrFail<QLabel>(m_frame.get(), QStringLiteral("pnlMusteriAdi"));
    QVERIFY(name);
    // The name label joins Cariisim and EkBilgi directly. The leading space in EkBilgi gives the
    // gap.
    QCOMPARE(name->text(), QStringLiteral("ÖZGÜR OTO YEDEK PARÇA (Merkez)"));
    QCOMPARE(katalog.cagrilar, search);
    QCOMPARE(sepet.cagrilar, basket);

    // Null is offered so that the frame keeps no pointer to the local recorders, which are
    // destroyed when this function returns.
    m_context->hizmetler().sun<KatalogHizmeti>(nullptr);
    m_context->hizmetler().sun<SepetHizmeti>(nullptr);
}

void TestFrame::activityCounterRunsWhileActive()
{
    QTimer *ticker = m_frame->findChild<QTimer *>(QStringLiteral("tmrAktifSayac"));
    QVERIFY(ticker);
    // The ticker fires once a second, and each tick adds one second to the counter.
    QCOMPARE(ticker->interval(), 1000);
    auto *counter = findChildOrFail<QLabel>(m_frame.get(), QStringLiteral("tmrAktif"));
    QVERIFY(counter);

    // Deactivating clears UygulamaAktif and stops the ticker, and a fresh counter reads zero.
    m_frame->DeactivePrg();
    QVERIFY(!m_context->UygulamaAktif);
    QVERIFY(!ticker->isActive());
    QCOMPARE(m_frame->aktifSure(), QStringLiteral("00:00:00"));

    m_frame->ActivePrg();
    QVERIFY(m_context->UygulamaAktif);
    QVERIFY(ticker->isActive());
    // The tick handler is called directly instead of waiting. 125 ticks are 125 seconds, that is 2
    // minutes 5 seconds, which shows as "00:02:05" and counts as 2 whole minutes.
    for (int i = 0; i < 125; ++i)
        m_frame->tmrAktifTimer();
    QCOMPARE(counter->text(), QStringLiteral("00:02:05"));
    QCOMPARE(m_frame->aktifSureDakika(), 2);

    // Time out of the application does not count; the counter goes on where it stopped.
    m_frame->DeactivePrg();
    QVERIFY(!ticker->isActive());
    QVERIFY(!m_context->UygulamaAktif);
    m_frame->ActivePrg();
    for (int i = 0; i < 3600; ++i)
        m_frame->tmrAktifTimer();
    QCOMPARE(counter->text(), QStringLiteral("01:02:05"));
    QCOMPARE(m_frame->aktifSureDakika(), 62);

    // A real second on the clock.
    QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QStringLiteral("01:02:06"), 3000);
}

void TestFrame::timersAndIntervals_data()
{
    // The rows are the designed intervals in milliseconds; for example, 3600000 is one hour and
    // 405000 is 6 minutes 45 seconds. The timers only have to exist, not run, right after
    // construction.
    QTest::addColumn<QString>("timer");
    QTest::addColumn<int>("interval");
    QTest::newRow("tmrTakipListesi") << "tmrTakipListesi" << 3600000;
    QTest::newRow("tmrReklam") << "tmrReklam" << 405000;
    QTest::newRow("tmrReklam2") << "tmrReklam2" << 360000;
    QTest::newRow("tmrSiparisOnay") << "tmrSiparisOnay" << 60000;
    QTest::newRow("tmrYuruyenYazi") << "tmrYuruyenYazi" << 30000;
    QTest::newRow("tmrBannerLeft") << "tmrBannerLeft" << 18000;
    QTest::newRow("tmrBannerRight") << "tmrBannerRight" << 18000;
    QTest::newRow("tmrFooter") << "tmrFooter" << 18000;
    QTest::newRow("TimerPos") << "TimerPos" << 65000;
    QTest::newRow("TimerVersiyonKontrol") << "TimerVersiyonKontrol" << 600000;
}

void TestFrame::timersAndIntervals()
{
    QFETCH(QString, timer);
    QFETCH(int, interval);
    QTimer *t = m_frame->zamanlayici(ZamanlayiciAdi(qPrintable(timer)));
    QVERIFY(t);
    QCOMPARE(t->interval(), interval);
    QVERIFY(!t->isActive());

    int calls = 0;
    // The handler is bound with the frame as its context object. The interval is then set to 1 ms,
    // so QTRY_VERIFY sees a tick quickly while it spins the event loop.
    m_frame->zamanlayiciIsle(ZamanlayiciAdi(qPrintable(timer)), m_frame.get(), [&calls] { ++calls; });
    t->setInterval(1);
    t->start();
    QTRY_VERIFY(calls >= 1);
    // The timer is stopped before `calls` leaves scope, because the bound handler holds a
    // reference to that local.
    t->stop();
}

void TestFrame::startingABannerTimerRunsItsHandlerAtOnce()
{
    QTimer *footer = m_frame->zamanlayici(ZamanlayiciAdi("tmrFooter"));
    QStringList calls;
    // This binding is overwritten by the next one. The expected list at the end contains only
    // "footer", which proves the first handler is no longer called.
    m_frame->zamanlayiciIsle(ZamanlayiciAdi("tmrFooter"), m_frame.get(),
                             [&calls] { calls << QStringLiteral("first"); });
    // A second binding replaces the first, and the timer runs the handler once per tick.
    m_frame->zamanlayiciIsle(ZamanlayiciAdi("tmrFooter"), m_frame.get(),
                             [&calls] { calls << QStringLiteral("footer"); });

    // A duration of 0 seconds neither starts the timer nor runs its handler.
    m_frame->zamanlayiciBaslat(ZamanlayiciAdi("tmrFooter"), 0);
    QVERIFY(!footer->isActive());
    QVERIFY(calls.isEmpty());

    // Seven seconds become a 7000 ms interval. Starting the timer also runs the handler once right
    // away, before the first tick, which is why "footer" is already recorded.
    m_frame->zamanlayiciBaslat(ZamanlayiciAdi("tmrFooter"), 7);
    QVERIFY(footer->isActive());
    QCOMPARE(footer->interval(), 7000);
    QCOMPARE(calls, QStringList{QStringLiteral("footer")});

    // A timer without a handler is only started.
    m_frame->zamanlayiciBaslat(ZamanlayiciAdi("tmrBannerLeft"), 2);
    QVERIFY(m_frame->zamanlayici(ZamanlayiciAdi("tmrBannerLeft"))->isActive());
    QCOMPARE(calls.size(), 1);
}

void TestFrame::settingsRowAppliedToTheWindow_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("all on") << true;
    QTest::newRow("all off") << false;
}

void TestFrame::settingsRowAppliedToTheWindow()
{
    QFETCH(bool, on);
    auto *page = new KayitSayfasi;
    // A recording page is placed in a slot so the test can check that settings reach pages through
    // ayarlarUygula.
    m_frame->sayfaKoy(SayfaAdi("tabSanalPOS"), page);
    QStringList order;
    for (const char *name : {"tmrFooter", "tmrBannerLeft", "tmrBannerRight"}) {
        const QString timer = QLatin1String(name);
        // Each handler appends its own timer name, captured by value, so the list records the
        // order in which the settings start the banner timers.
        m_frame->zamanlayiciIsle(ZamanlayiciAdi(qPrintable(timer)), m_frame.get(), [&order, timer] { order << timer; });
    }
    // BannerSure is in seconds. A value of 12 must give a 12000 ms interval to each banner timer
    // when the settings turn them on.
    m_context->ayar().BannerSure = 12;

    AnaPencereAyarlari ayarlar;
    ayarlar.KatalogGoster = on;
    ayarlar.KatalogAdi = on ? QStringLiteral("TecCat") : QString();
    ayarlar.PrgBilgi = QStringLiteral("Destek: 0850 000 00 00");
    ayarlar.IadeAktif = on;
    ayarlar.MusteriIsim = on;
    ayarlar.YuruyenYazi = on;
    ayarlar.AltBanner = on;
    ayarlar.UstBanner = on;
    ayarlar.FiyatSekmesi = on;
    m_frame->show();
    // The settings are applied while the frame is shown but before any banner picture or news text
    // exists.
    m_frame->AyarlariUygula(ayarlar);
    // Nothing to show yet: the bands take no room, whatever the settings say.
    for (const char *bant : {"ledHaber", "pnlFooter", "pnlBanner"})
        QVERIFY2(!m_frame->findChild<QWidget *>(QLatin1String(bant))->isVisible(), bant);
    QPixmap resim(40, 20);
    resim.fill(Qt::darkBlue);
    m_frame->findChild<QLabel *>(QStringLiteral("imgFooter"))->setPixmap(resim);
    m_frame->findChild<QLabel *>(QStringLiteral("imgBannerLeft"))->setPixmap(resim);
    m_frame->findChild<QLabel *>(QStringLiteral("lblHaber"))->setText(QStringLiteral("Yeni kampanya"));
    // After the pictures and text are filled in, bantlariGuncelle recomputes the bands. pnlBanner
    // now follows the flag, because imgBannerLeft has a picture.
    m_frame->bantlariGuncelle();
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("pnlBanner"))->isVisible(), on);

    QToolButton *taccat = dugme(*m_frame, QStringLiteral("btnTaccat"));
    QCOMPARE(taccat->isVisible(), on);
    // The catalogue button's caption is taken from KatalogAdi, which is empty when the setting is
    // off.
    QCOMPARE(taccat->text(), ayarlar.KatalogAdi);
    // Panel 5 shows PrgBilgi whatever the flags are.
    QCOMPARE(m_frame->durumPaneli(5), QStringLiteral("Destek: 0850 000 00 00"));
    QCOMPARE(dugme(*m_frame, QStringLiteral("btnIade"))->isVisible(), on);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("pnlMusteriAdi"))->isVisible(), on);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("ledHaber"))->isVisible(), on);
    // The scrolling-text timer runs only when YuruyenYazi is on, and it keeps its fixed 30000 ms
    // interval, not BannerSure.
    QCOMPARE(m_frame->zamanlayici(ZamanlayiciAdi("tmrYuruyenYazi"))->isActive(), on);
    QCOMPARE(m_frame->zamanlayici(ZamanlayiciAdi("tmrYuruyenYazi"))->interval(), 30000);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("pnlFooter"))->isVisible(), on);
    for (const char *name : {"tmrFooter", "tmrBannerLeft", "tmrBannerRight"}) {
        QTimer *t = m_frame->zamanlayici(ZamanlayiciAdi(name));
        QCOMPARE(t->isActive(), on);
        if (on)
            QCOMPARE(t->interval(), 12000);
    }
    // The footer first, then the second banner picture and the first.
    QCOMPARE(order, on ? QStringList({"tmrFooter", "tmrBannerRight", "tmrBannerLeft"}) : QStringList());
    // The page receives exactly one ayarlarUygula call, and no other hook, per AyarlariUygula.
    QCOMPARE(page->cagrilar, QStringList{QStringLiteral("ayarlarUygula")});
}

void TestFrame::backdropBehindModalWindows_data()
{
    QTest::addColumn<bool>("karartma");
    QTest::newRow("EkrarKarartma set") << true;
    QTest::newRow("EkrarKarartma not set") << false;
}

void TestFrame::backdropBehindModalWindows()
{
    QFETCH(bool, karartma);
    m_context->properties().EkrarKarartma = karartma;
    m_frame->show();
    // ModalKancalariniKur installs the frame's hooks into the modal runner. The backdrop is a
    // frameless black window at opacity 100/255, about 0.39, hidden until a modal window opens.
    m_frame->ModalKancalariniKur();
    TFormArkaplan *backdrop = m_frame->arkaplan();
    QCOMPARE(backdrop->objectName(), QStringLiteral("TFormArkaplan"));
    QVERIFY(qFuzzyCompare(backdrop->windowOpacity(), 100 / 255.0));
    QVERIFY(backdrop->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(backdrop->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!backdrop->isVisible());

    // The starting value is the opposite of the expected one, so the check further down fails if
    // the handler never ran.
    bool shownDuring = !karartma;
    ModalDriver driver;
    driver.once(QStringLiteral("dlgDeneme"), [&](QDialog &) {
        // Visibility is sampled inside the handler, while the modal window is still open. With
        // EkrarKarartma off, the backdrop must stay hidden.
        shownDuring = backdrop->isVisible();
        return int(QDialog::Accepted);
    });
    QCOMPARE(modalAc(m_frame.get()), int(QDialog::Accepted));
    QCOMPARE(shownDuring, karartma);
    // Once the window closes, the backdrop is hidden again.
    QVERIFY(!backdrop->isVisible());
}

void TestFrame::backdropWithNestedModalWindows()
{
    m_context->properties().EkrarKarartma = true;
    m_frame->show();
    m_frame->ModalKancalariniKur();
    TFormArkaplan *backdrop = m_frame->arkaplan();
    QList<int> depths;
    QList<bool> visible;
    ModalDriver driver;
    // The outer handler registers the inner one before it opens a second "dlgDeneme" parented to
    // the outer dialog. The nested window is then answered by the inner handler.
    driver.once(QStringLiteral("dlgDeneme"), [&](QDialog &outer) {
        depths << backdrop->acikModalSayisi();
        driver.once(QStringLiteral("dlgDeneme"), [&](QDialog &) {
            depths << backdrop->acikModalSayisi();
            return int(QDialog::Rejected);
        });
        modalAc(&outer);
        depths << backdrop->acikModalSayisi();
        visible << backdrop->isVisible();
        return int(QDialog::Accepted);
    });
    modalAc(m_frame.get());
    // The open count is 1 inside the outer window, 2 inside the nested one, and back to 1 after it
    // closes. The backdrop stays visible at that point and is hidden only when the count reaches
    // 0.
    QCOMPARE(depths, (QList<int>{1, 2, 1}));
    QCOMPARE(visible, QList<bool>{true});
    QVERIFY(!backdrop->isVisible());

    // A window that ends with an error takes the backdrop with it.
    driver.once(QStringLiteral("dlgDeneme"), [](QDialog &) -> int { throw std::runtime_error("kırık pencere"); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, modalAc(m_frame.get()));
    QCOMPARE(backdrop->acikModalSayisi(), 0);
    QVERIFY(!backdrop->isVisible());
}

void TestFrame::backdropHooksGoWithTheWindow()
{
    m_context->properties().EkrarKarartma = true;
    m_frame->ModalKancalariniKur();
    // Destroying the frame must remove its modal hooks. Otherwise the next modal window would
    // reach a deleted frame and backdrop.
    m_frame.reset();
    // The next window opens without a frame behind it (and without touching the dead one).
    ModalDriver driver;
    driver.once(QStringLiteral("dlgDeneme"), [](QDialog &) { return int(QDialog::Accepted); });
    // A window with no parent opens and returns normally once the frame is gone.
    QCOMPARE(modalAc(nullptr), int(QDialog::Accepted));
}

void TestFrame::closingQuestions_data()
{
    // Each row gives the session and basket-question flags, whether the basket has lines, the
    // answers queued for the message boxes, the questions expected, whether close succeeds, and
    // the page showing afterwards.
    QTest::addColumn<bool>("oturum");
    QTest::addColumn<bool>("sepetSorgu");
    QTest::addColumn<bool>("satirVar");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("page");

    const QString sepet = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
    const QString cikis = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
    // With no session, the window closes without asking anything.
    QTest::newRow("not logged in") << false << true << true << QList<bool>() << QStringList() << true << "tabArama";
    QTest::newRow("basket lines, Evet") << true << true << true << QList<bool>{true} << QStringList{sepet} << true
                                        << "tabArama";
    // Refusing to leave a basket with lines keeps the window open and switches to the basket page.
    QTest::newRow("basket lines, Hayır") << true << true << true << QList<bool>{false} << QStringList{sepet} << false
                                         << "tabSepet";
    // With an empty basket the basket question is skipped, and only the exit question is asked.
    QTest::newRow("empty basket") << true << true << false << QList<bool>{true} << QStringList{cikis} << true
                                  << "tabArama";
    // With the basket question turned off, only the exit question is asked, even when the basket
    // has lines.
    QTest::newRow("no basket question") << true << false << true << QList<bool>{true} << QStringList{cikis} << true
                                        << "tabArama";
    QTest::newRow("exit, Hayır") << true << false << false << QList<bool>{false} << QStringList{cikis} << false
                                 << "tabArama";
}

void TestFrame::closingQuestions()
{
    QFETCH(bool, oturum);
    QFETCH(bool, sepetSorgu);
    QFETCH(bool, satirVar);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closed);
    QFETCH(QString, page);

    KayitSepet sepet;
    sepet.satirVar = satirVar;
    m_context->hizmetler().sun<SepetHizmeti>(&sepet);
    m_context->OturumAcik = oturum;
    m_context->properties().IsSepetSorgu = sepetSorgu;
    // tmrReklam is started so the check at the end can tell an accepted close, which stops it,
    // from a refused one, which leaves it running.
    m_frame->zamanlayici(ZamanlayiciAdi("tmrReklam"))->start();
    m_frame->show();

    MessageRecorder recorder;
    // Answers are handed out in queue order to the message boxes the close raises. The recorder
    // also keeps each question's text for comparison.
    for (bool answer : answers)
        recorder.answer(answer);
    // QWidget::close returns whether the window really closed, that is, whether the close event
    // was accepted.
    QCOMPARE(m_frame->close(), closed);
    QCOMPARE(recorder.questions(), questions);
    QCOMPARE(m_frame->isVisible(), !closed);
    QCOMPARE(m_frame->gosterilenSayfa(), page);
    // A refused close leaves everything running.
    QCOMPARE(m_frame->zamanlayici(ZamanlayiciAdi("tmrReklam"))->isActive(), !closed);
    m_context->hizmetler().sun<SepetHizmeti>(nullptr);
}

void TestFrame::programCloseStopsTimers()
{
    // Every timer directly under the frame is started first, so the checks below show which timers
    // programiKapat stops.
    for (QTimer *t : m_frame->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        t->start();
    MessageRecorder recorder;
    // programiKapat asks no questions and ends the session. It stops all nine named timers but
    // leaves TimerVersiyonKontrol running.
    m_frame->programiKapat();
    QVERIFY(!m_context->OturumAcik);
    QVERIFY(recorder.questions().isEmpty());
    for (const char *name : {"tmrTakipListesi", "tmrReklam", "tmrReklam2", "tmrSiparisOnay", "tmrYuruyenYazi",
                             "tmrBannerLeft", "tmrBannerRight", "tmrFooter", "TimerPos"})
        QVERIFY2(!m_frame->zamanlayici(ZamanlayiciAdi(name))->isActive(), name);
    QVERIFY(m_frame->zamanlayici(ZamanlayiciAdi("TimerVersiyonKontrol"))->isActive());
}

void TestFrame::mouseWheelScrollsTheGridUnderThePointer()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("edtHizliArama"));
    auto *table = new QTableView(page);
    table->setObjectName(QStringLiteral("grdAramaView"));
    // Two hundred rows ensure the grid has room to scroll in a 700-pixel window. The check that
    // the maximum exceeds 10 guards this.
    auto *model = new QStandardItemModel(200, 3, table);
    for (int row = 0; row < 200; ++row)
        model->setItem(row, 0, new QStandardItem(QString::number(row)));
    table->setModel(model);
    layout->addWidget(edit);
    layout->addWidget(table, 1);
    m_frame->sayfaKoy(SayfaAdi("tabArama"), page);
    m_frame->resize(1024, 700);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // The focus is put in the search field to show that the wheel over the grid scrolls it without
    // taking the focus away.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    QScrollBar *bar = table->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    QCOMPARE(bar->value(), 0);
    // The lambda builds a wheel event at the target's centre, with a vertical angle delta and no
    // buttons, and sends it directly. It returns whether the event was accepted. 120 is one notch
    // of a common wheel.
    auto wheel = [&](QWidget *target, int delta) {
        const QPointF pos(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    // One row per turn of the wheel (not the three lines a view scrolls by itself), down for a
    // negative delta, up for a positive one, while the search field keeps the focus.
    QVERIFY(wheel(table->viewport(), -120));
    QCOMPARE(bar->value(), 1);
    wheel(table->viewport(), -120);
    wheel(table->viewport(), -120);
    // Two more notches down reach row 3, and one notch up, +120, returns to row 2.
    QCOMPARE(bar->value(), 3);
    wheel(table->viewport(), 120);
    QCOMPARE(bar->value(), 2);
    QVERIFY(edit->hasFocus());
    // Over another control the wheel keeps its ordinary handling and the grid stays.
    wheel(edit, -120);
    QCOMPARE(bar->value(), 2);
}

// The layout store is keyed by the company profile set here. The third part of the test shows that
// another profile gets a store of its own.
void TestFrame::layoutStoreRoundTrip()
{
    m_context->properties().setCompanyBr(QStringLiteral("Tevraoto"));
    // Each call builds a page with the same object names. The page built on the "next run" then
    // matches what was saved.
    auto makePage = [] {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        for (const char *name : {"chkKilit", "chkMesaj", "chkSes"}) {
            auto *box = new QCheckBox(QString::fromLatin1(name), page);
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
        }
        // The search grid keeps every column's width; the catalogue grid only its two named ones.
        auto *search = new Grid(page);
        search->setObjectName(QStringLiteral("grdArama"));
        search->setColumns(
            {gridColumn(QStringLiteral("grdAramaViewStokKodu"), QStringLiteral("STOK_KODU"),
                        QStringLiteral("Stok Kodu"), 120),
             gridColumn(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("BAKIYE"), QStringLiteral("BAKIYE"), 60)
                 .hidden()});
        layout->addWidget(search);
        auto *catalogue = new Grid(page);
        catalogue->setObjectName(QStringLiteral("grdKatalog"));
        catalogue->setColumns(
            {gridColumn(QStringLiteral("grdv_katalog_Baslik"), QStringLiteral("BASLIK"), QStringLiteral("Başlık"), 200),
             gridColumn(QStringLiteral("grdv_katalog_adres"), QStringLiteral("ADRES"), QStringLiteral("Adres"), 300),
             gridColumn(QStringLiteral("grdv_katalog_tarih"), QStringLiteral("TARIH"), QStringLiteral("Tarih"), 80)});
        layout->addWidget(catalogue);
        return page;
    };
    auto grid = [](QWidget *page, const char *name) { return page->findChild<Grid *>(QLatin1String(name)); };
    QWidget *page = makePage();
    m_frame->sayfaKoy(SayfaAdi("tabSatisDestek"), page);
    // Two of the three boxes are ticked; chkMesaj is left clear, and the restore must keep it
    // clear.
    page->findChild<QCheckBox *>(QStringLiteral("chkKilit"))->setChecked(true);
    page->findChild<QCheckBox *>(QStringLiteral("chkSes"))->setChecked(true);
    grid(page, "grdArama")->setColumnWidth(QStringLiteral("grdAramaViewStokKodu"), 177);
    grid(page, "grdArama")->setColumnWidth(QStringLiteral("grdAramaViewBakiye"), 44); // hidden: kept all the same
    grid(page, "grdKatalog")->setColumnWidth(QStringLiteral("grdv_katalog_adres"), 333);
    grid(page, "grdKatalog")->setColumnWidth(QStringLiteral("grdv_katalog_tarih"), 99);
    // The width is read before closing and never changed. After the restore it must still equal
    // this value.
    const int baslik = grid(page, "grdKatalog")->columnWidth(QStringLiteral("grdv_katalog_Baslik")); // as it came
    // Closing the program writes the ticks and column widths to the store.
    m_frame->programiKapat();

    // Named after the company profile, in the folder the test gave QSettings.
    const QString file = PropertiesStore(QStringLiteral("Tevraoto")).dosyaYolu();
    QVERIFY2(file.startsWith(m_settingsDir->path()), qPrintable(file));
    QVERIFY(file.contains(QStringLiteral("Tevraoto")));
    QVERIFY(QFile::exists(file));

    // The next run restores the ticks when the page is put in place.
    m_frame.reset();
    m_frame = std::make_unique<TfrmListeMain>(*m_context);
    m_frame->setBaslangicGosterimde(false);
    QWidget *next = makePage();
    m_frame->sayfaKoy(SayfaAdi("tabSatisDestek"), next);
    QVERIFY(next->findChild<QCheckBox *>(QStringLiteral("chkKilit"))->isChecked());
    QVERIFY(!next->findChild<QCheckBox *>(QStringLiteral("chkMesaj"))->isChecked());
    QVERIFY(next->findChild<QCheckBox *>(QStringLiteral("chkSes"))->isChecked());
    // Both search-grid widths come back, the hidden column's included. In the catalogue grid,
    // adres comes back but tarih falls back to its default width, which shows that its 99 was not
    // kept.
    QCOMPARE(grid(next, "grdArama")->columnWidth(QStringLiteral("grdAramaViewStokKodu")), 177);
    QCOMPARE(grid(next, "grdArama")->columnWidth(QStringLiteral("grdAramaViewBakiye")), 44);
    QCOMPARE(grid(next, "grdKatalog")->columnWidth(QStringLiteral("grdv_katalog_adres")), 333);
    // The default is the column's design width scaled to the grid's font, the same as a freshly
    // built column gets.
    const auto varsayilan = [](Grid *g, const char *ad) { return g->scaledWidth(*g->column(QLatin1String(ad))); };
    QCOMPARE(grid(next, "grdKatalog")->columnWidth(QStringLiteral("grdv_katalog_Baslik")), baslik);
    QCOMPARE(grid(next, "grdKatalog")->columnWidth(QStringLiteral("grdv_katalog_tarih")),
             varsayilan(grid(next, "grdKatalog"), "grdv_katalog_tarih")); // not kept

    // Another company profile has a store of its own.
    m_frame.reset();
    m_context->properties().setCompanyBr(QStringLiteral("Baska"));
    m_frame = std::make_unique<TfrmListeMain>(*m_context);
    QWidget *other = makePage();
    m_frame->sayfaKoy(SayfaAdi("tabSatisDestek"), other);
    QVERIFY(!other->findChild<QCheckBox *>(QStringLiteral("chkKilit"))->isChecked());
    QCOMPARE(grid(other, "grdArama")->columnWidth(QStringLiteral("grdAramaViewStokKodu")),
             varsayilan(grid(other, "grdArama"), "grdAramaViewStokKodu"));
}

// The grids start without columns. Placing the page in the tabPlasiyer slot must give each grid,
// recognised by its object name, its set of report columns.
void TestFrame::reportGridsGetTheirColumns()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *prim = new Grid(page);
    prim->setObjectName(QStringLiteral("grdPrim"));
    auto *irsaliye = new Grid(page);
    irsaliye->setObjectName(QStringLiteral("grdIrsaliye"));
    irsaliye->tableView()->setObjectName(QStringLiteral("grdIrsaliyeView"));
    auto *pos = new Grid(page);
    pos->setObjectName(QStringLiteral("grdPlsSanalPOS"));
    layout->addWidget(prim);
    layout->addWidget(irsaliye);
    layout->addWidget(pos);
    m_frame->sayfaKoy(SayfaAdi("tabPlasiyer"), page);

    // Column names are the grid's name, then "View", then the field name, in a fixed order.
    QCOMPARE(prim->columnNames(),
             (QStringList{"grdPrimViewTIPI", "grdPrimViewBELGE_NO", "grdPrimViewTARIH", "grdPrimViewCARI_KOD",
                          "grdPrimViewCARI_ISIM", "grdPrimViewACIKLAMA", "grdPrimViewTUTAR", "grdPrimViewPRIM"}));
    QCOMPARE(prim->columnCaption(QStringLiteral("grdPrimViewCARI_ISIM")), QStringLiteral("Cari İsim"));
    // The given widths, scaled to the grid's font.
    QCOMPARE(prim->column(QStringLiteral("grdPrimViewCARI_ISIM"))->width, 250);
    QCOMPARE(prim->column(QStringLiteral("grdPrimViewACIKLAMA"))->width, 150);
    QCOMPARE(prim->columnWidth(QStringLiteral("grdPrimViewCARI_ISIM")),
             prim->scaledWidth(*prim->column(QStringLiteral("grdPrimViewCARI_ISIM"))));
    const GridColumn *tutar = prim->column(QStringLiteral("grdPrimViewTUTAR"));
    QVERIFY(tutar);
    QCOMPARE(tutar->displayFormat, QStringLiteral(",0.00;-,0.00"));
    QCOMPARE(tutar->headerAlignment, Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(prim->column(QStringLiteral("grdPrimViewTIPI"))->headerAlignment, Qt::Alignment(Qt::AlignCenter));
    QVERIFY(prim->column(QStringLiteral("grdPrimViewTIPI"))->displayFormat.isEmpty());

    QCOMPARE(pos->columnNames().size(), 9);
    QCOMPARE(pos->columnCaption(QStringLiteral("grdPlsSanalPOSViewIS3D")), QStringLiteral("3D"));
    QCOMPARE(pos->column(QStringLiteral("grdPlsSanalPOSViewISLEMTARIHI"))->width, 140);
    QCOMPARE(irsaliye->columnCaption(QStringLiteral("grdIrsaliyeViewGENELTOPLAM")), QStringLiteral("Genel toplam"));
    QCOMPARE(irsaliye->columnCaption(QStringLiteral("grdIrsaliyeViewACIKLAMA")), QStringLiteral("Sevk No"));

    // The footers sum the money columns and count the delivery notes.
    db::RowSet rows(QStringList{"TIPI", "BELGE_NO", "TARIH", "CARI_KOD", "CARI_ISIM", "ACIKLAMA", "TUTAR", "PRIM"});
    for (const auto &[tutarDegeri, primDegeri] : {std::pair{1000.25, 10.0}, std::pair{234.25, 2.5}}) {
        for (const QVariant &cell :
             {QVariant(QStringLiteral("FT")), QVariant(QStringLiteral("A1")), QVariant(QDate(2024, 5, 1)),
              QVariant(QStringLiteral("B0001")), QVariant(QStringLiteral("ÖZKAN OTO")), QVariant(QString()),
              QVariant(tutarDegeri), QVariant(primDegeri)})
            rows.appendCell(cell);
    }
    prim->setRowSet(std::move(rows));
    // TUTAR sums to 1000.25 + 234.25 = 1234.5, and PRIM to 10 + 2.5 = 12.5. The footer text uses a
    // dot for thousands and a comma for decimals, with a "Toplam: " prefix.
    QCOMPARE(prim->footerValue(QStringLiteral("grdPrimViewTUTAR")).toDouble(), 1234.5);
    QCOMPARE(prim->footerText(QStringLiteral("grdPrimViewTUTAR")), QStringLiteral("Toplam: 1.234,5"));
    QCOMPARE(prim->footerText(QStringLiteral("grdPrimViewPRIM")), QStringLiteral("Toplam: 12,5"));
    // A text column gets no footer.
    QVERIFY(prim->footerText(QStringLiteral("grdPrimViewCARI_ISIM")).isEmpty());

    db::RowSet notes(QStringList{"TARIH", "FATIRS_NO", "ACIK4", "CARI_KODU", "CARI_ISIM", "ACIKLAMA", "FATKALEM_ADEDI",
                                 "GENELTOPLAM"});
    // Three delivery notes are added. The TARIH footer counts them, giving 3, and the GENELTOPLAM
    // footer sums 3 × 100 = 300.
    for (int i = 0; i < 3; ++i) {
        for (const QVariant &cell :
             {QVariant(QDate(2024, 5, i + 1)), QVariant(QStringLiteral("IRS%1").arg(i)),
              QVariant(QStringLiteral("KARGO")), QVariant(QStringLiteral("B0001")),
              QVariant(QStringLiteral("ÖZKAN OTO")), QVariant(QString::number(i)), QVariant(4), QVariant(100.0)})
            notes.appendCell(cell);
    }
    irsaliye->setRowSet(std::move(notes));
    QCOMPARE(irsaliye->footerValue(QStringLiteral("grdIrsaliyeViewTARIH")).toInt(), 3);
    QCOMPARE(irsaliye->footerValue(QStringLiteral("grdIrsaliyeViewGENELTOPLAM")).toDouble(), 300.0);
}

// A grid that already has columns keeps them. A grid whose name is not one of the report grids
// gets none.
void TestFrame::reportGridsKeepColumnsTheyHave()
{
    auto *page = new QWidget;
    auto *own = new Grid(page);
    own->setObjectName(QStringLiteral("grdPrim"));
    own->setColumns(
        {gridColumn(QStringLiteral("grdPrimViewOZEL"), QStringLiteral("OZEL"), QStringLiteral("Özel"), 70)});
    auto *other = new Grid(page);
    other->setObjectName(QStringLiteral("grdBaska"));
    m_frame->sayfaKoy(SayfaAdi("tabPlasiyer"), page);
    QCOMPARE(own->columnNames(), QStringList{QStringLiteral("grdPrimViewOZEL")});
    QVERIFY(other->columnNames().isEmpty());
}

void TestFrame::waitWindow()
{
    // The wait window is created up front and reached through preloader(). Showing and hiding only
    // change its visibility.
    TfrmPreloader *wait = m_frame->preloader();
    QCOMPARE(wait->objectName(), QStringLiteral("TfrmPreloader"));
    QCOMPARE(wait->size(), QSize(179, 42));
    QCOMPARE(wait->metin(), QStringLiteral("Lütfen Bekleyin..."));
    QVERIFY(wait->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(wait->windowFlags() & Qt::WindowStaysOnTopHint);
    m_frame->beklemeGoster();
    QVERIFY(wait->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The wait window is centred horizontally on the primary screen's available area, within one
    // pixel for rounding.
    QVERIFY(qAbs(wait->geometry().center().x() - screen.center().x()) <= 1);
    m_frame->beklemeGizle();
    QVERIFY(!wait->isVisible());
}

void TestFrame::arrowsStayRightAligned()
{
    m_context->properties().EkrarKarartma = false;
    AnaPencereAyarlari ayarlar;
    // Both bands are turned on, and the footer and right banner pictures are given content so the
    // bands can show.
    ayarlar.AltBanner = true;
    ayarlar.UstBanner = true;
    QPixmap resim(40, 20);
    resim.fill(Qt::darkBlue);
    m_frame->findChild<QLabel *>(QStringLiteral("imgFooter"))->setPixmap(resim);
    m_frame->findChild<QLabel *>(QStringLiteral("imgBannerRight"))->setPixmap(resim);
    m_frame->AyarlariUygula(ayarlar);
    m_frame->resize(1280, 760);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    auto *banner = m_frame->findChild<QWidget *>(QStringLiteral("pnlBanner"));
    auto *footer = m_frame->findChild<QWidget *>(QStringLiteral("imgFooter"));
    // QTRY waits for the layout pass that follows show() to give the footer its real width.
    QTRY_VERIFY(footer->width() >= 900);
    // The arrows keep fixed offsets from the right edge of their band: "next" at 40 pixels and
    // "prior" at 64, which puts them 24 pixels apart.
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnNext"))->x(), banner->width() - 40);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnPrior"))->x(), banner->width() - 64);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnFooterNext"))->x(), footer->width() - 40);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnFooterPrior"))->x(), footer->width() - 64);

    // After widening the window, the arrows follow the new right edge. QTRY waits for the
    // relayout.
    m_frame->resize(1400, 760);
    QTRY_COMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnFooterNext"))->x(), footer->width() - 40);
    QCOMPARE(m_frame->findChild<QWidget *>(QStringLiteral("btnNext"))->x(), banner->width() - 40);
}

void TestFrame::windowPlaceKept()
{
    // The first start fits the screen; the size the user gave it comes back at the next start.
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    // On first start the window fits the available screen unless its minimum size hint is larger.
    QVERIFY(m_frame->width() <= qMax(ekran.width(), m_frame->minimumSizeHint().width()));
    QVERIFY(m_frame->height() <= qMax(ekran.height(), m_frame->minimumSizeHint().height()));
    m_context->properties().EkrarKarartma = false;
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    m_frame->resize(760, 560);
    m_frame->move(ekran.topLeft() + QPoint(20, 30));
    // Waits until the window has been laid out with a real size before recording the size it was
    // given.
    QTRY_VERIFY(m_frame->width() > 0);
    const QSize verilen = m_frame->size();
    // ProgramClose stores the window's size so that the next frame built on the same context
    // starts with it.
    m_frame->ProgramClose();
    m_frame.reset();

    // The frame is on the stack and is destroyed at the end of the function, before cleanup resets
    // the context it refers to.
    TfrmListeMain yeni(*m_context);
    QCOMPARE(yeni.size(), verilen);
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order. The
// moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
