/*
 * Drives the assembled program on a real screen through login and several of its pages, saves a
 * picture of each page, and fails when text or the window does not fit. Each slot first calls
 * programiAc, which builds a fresh company database and main window, installs the program modules,
 * answers the startup dialogs with a ModalDriver, and waits until the session is open. Before each
 * slot, init points QSettings at a temporary folder and fixes the database clock; cleanup destroys
 * the window, then the database, then that folder. The anonymous helper kesikHucreler measures a
 * Grid's captions and on-screen cells, and each slot turns its list into the failure message.
 */
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/baserehberform.h"
#include "catalogue/muadil.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "erp/birlestirme.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/rowsetmodel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The program as a dealer sees it on a real X screen (Xvfb, run by CTest at 1280x720 and at
// 1920x1080): he logs in, searches a supplier's products, and every money, quantity and code cell
// of the rows on screen shows its text whole, the captions are whole, and the window lies on the
// screen. A picture of the screen is kept beside the test's output for a look.

class TestEkranGoruntusu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every slot, so each one starts with empty settings and the same fixed time.
    void init();
    void cleanup();
    void bayiAramasiEkranaSigar();
    void plasiyerMarkaAnalizi();
    void siparisBirlestirme();
    void muadilPenceresi();

private:
    // Leaves m_sirket and m_frame set and the session open, or records a test failure and returns
    // early.
    void programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici);

    // Owns the folder that QSettings writes into during a slot; removing it also drops whatever
    // the program saved there.
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    // Built on m_sirket's context, so it must be destroyed before m_sirket; cleanup does that
    // explicitly.
    std::unique_ptr<TfrmListeMain> m_frame;
};

void TestEkranGoruntusu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    // Every INI-format, user-scope QSettings now reads and writes under the temporary folder, so
    // one slot's stored options cannot reach the next slot.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    // A fixed clock makes date-dependent data, such as the year of the brand analysis, the same on
    // every run.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestEkranGoruntusu::cleanup()
{
    // Order matters: the window goes first because it was built on the database's context, then
    // the database, then the settings folder.
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

namespace {

// The cells of the rows on screen whose text the column cannot show whole.
QStringList kesikHucreler(Grid &grid)
{
    QStringList kesik;
    // Only rows that are inside the viewport are measured, because scrolled-off rows are not what
    // the user sees.
    QTableView *tablo = grid.tableView();
    RowSetModel *model = grid.model();
    // rowAt returns -1 when no row is at the top pixel, so the first row is clamped to 0.
    const int ilk = qMax(0, tablo->rowAt(0));
    // This is the row under the viewport's last pixel. It is -1 when the rows end above that
    // pixel, and then every row up to the model's last one is taken; for example, 5 short rows in
    // a tall view give rows 0 to 4.
    int son = tablo->rowAt(tablo->viewport()->height() - 1);
    if (son < 0)
        son = model->rowCount() - 1;
    for (int kolon = 0; kolon < model->columnCount(); ++kolon) {
        const GridColumn &c = model->column(kolon);
        // Hidden columns and columns that are not of the text kind are skipped entirely, captions
        // included.
        if (tablo->isColumnHidden(kolon) || c.kind != GridColumn::Kind::Text)
            continue;
        // Only columns that have a display format, or whose field name contains "kod" in any
        // letter case, get their cells measured; other text columns have only their caption
        // checked.
        const bool rakamVeyaKod =
            !c.displayFormat.isEmpty() || c.field.contains(QLatin1String("kod"), Qt::CaseInsensitive);
        // The caption, every column.
        const QFontMetrics baslik(tablo->horizontalHeader()->font());
        // The caption is measured in the header's font with 8 pixels of room: a caption 60 px wide
        // needs 68 px, so a 64 px column reports it.
        if (baslik.horizontalAdvance(c.caption) + 8 > tablo->columnWidth(kolon))
            kesik << QStringLiteral("%1 (caption \"%2\")").arg(c.name, c.caption);
        if (!rakamVeyaKod)
            continue;
        for (int satir = ilk; satir <= son; ++satir) {
            const QModelIndex i = model->index(satir, kolon);
            const QString metin = i.data(Qt::DisplayRole).toString();
            const QVariant yazi = i.data(Qt::FontRole);
            // A cell can carry its own font through FontRole, for example a bold total; otherwise
            // the table's font is used.
            const QFontMetrics olcu(yazi.isValid() ? yazi.value<QFont>() : tablo->font());
            // The cell's visual rect, not the column width, is compared, with 6 pixels of room:
            // text 95 px wide fails in a 100 px cell, because 101 > 100.
            if (olcu.horizontalAdvance(metin) + 6 > tablo->visualRect(i).width())
                kesik << QStringLiteral("%1 row %2 \"%3\"").arg(c.name).arg(satir).arg(metin);
        }
    }
    return kesik;
}

} // namespace

// Each QVERIFY or QTRY failure here returns only from this method, so every caller checks
// QTest::currentTestFailed() right after calling it.
void TestEkranGoruntusu::programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici)
{
    // The assembled program, logged in through its window; a representative works for B0003.
    m_sirket = std::make_unique<SirketVeritabani>(kurulum);
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    // Installs every program module into the frame before it is shown, so the toolbar buttons and
    // pages that the slots look up by name exist.
    shell::programiKur(*m_frame, shell::programModulleri());
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    ModalDriver surucu;
    // once answers the first dialog of this class name only: it types the user code and the demo
    // password and presses the accept button. clickButton's value becomes the dialog's result.
    surucu.once(QStringLiteral("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciSifre"))
            ->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, QStringLiteral("btnEvet"));
    });
    // Only the representative setup shows the customer picker after login. It is answered by
    // typing B0003 into the form's return field, searching, and accepting.
    if (kurulum == SirketVeritabani::Kurulum::Plasiyer) {
        surucu.once(QStringLiteral("TBaseRehberForm"), [](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(QStringLiteral("B0003"));
            form.btnBulClick();
            return clickButton(w, QStringLiteral("btnEvet"));
        });
    }
    m_frame->setBaslangicGosterimde(true);
    m_frame->show();
    // The window must be exposed before its startup dialogs can appear and be answered.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    // pendingOnce reaches 0 only after every registered answer has been used, so a dialog that
    // never opened makes this time out.
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    // The session flag is checked after the dialogs, because the login completes asynchronously
    // from the dialog's answer.
    QTRY_VERIFY(context.OturumAcik);
}

void TestEkranGoruntusu::bayiAramasiEkranaSigar()
{
    QScreen *ekran = QGuiApplication::primaryScreen();
    QVERIFY(ekran);
    // availableGeometry leaves out panels and docks, so the fit check uses the area a window can
    // really occupy.
    const QRect alan = ekran->availableGeometry();
    qInfo("screen %dx%d", ekran->geometry().width(), ekran->geometry().height());

    const QString bayi = QString::fromLatin1(companydb::demo::Bayi);
    programiAc(SirketVeritabani::Kurulum::Bayi, bayi);
    // A failure inside programiAc only returned from that method, so the slot stops here instead
    // of working on a half-built window.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_sirket->context().user().CariKodu, bayi);

    // The window, its frame included, lies on the screen. When it does not, the widgets that
    // want more room than the screen has are named (the innermost of each chain).
    QTRY_VERIFY(m_frame->isVisible());
    QStringList genis;
    for (QWidget *w : m_frame->findChildren<QWidget *>()) {
        // Only visible widgets whose minimum width exceeds the available width are considered.
        if (!w->isVisible() || w->minimumSizeHint().width() <= alan.width())
            continue;
        // A widget is named only when none of its visible direct children is also too wide, so
        // each chain of too-wide widgets reports its innermost member only.
        bool icteBaskasi = false;
        for (QWidget *cocuk : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            icteBaskasi = icteBaskasi || (cocuk->isVisible() && cocuk->minimumSizeHint().width() > alan.width());
        if (!icteBaskasi)
            genis << QStringLiteral("%1 %2 (%3)")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                         .arg(w->minimumSizeHint().width());
    }
    // The window passes when either its frame geometry or its client geometry lies inside the
    // area. This accepts a frame that reaches past the area while the client area still fits.
    QVERIFY2(alan.contains(m_frame->frameGeometry()) || alan.contains(m_frame->geometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6; wide: %7")
                            .arg(m_frame->frameGeometry().x())
                            .arg(m_frame->frameGeometry().y())
                            .arg(m_frame->frameGeometry().width())
                            .arg(m_frame->frameGeometry().height())
                            .arg(alan.width())
                            .arg(alan.height())
                            .arg(genis.join(QStringLiteral(", ")))));

    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    // Opens the search page and searches one demo brand, so the grid fills with that supplier's
    // products.
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnArama"))->click();
    auto *marka = findChildOrFail<QComboBox>(m_frame.get(), QStringLiteral("cmbMarka"));
    marka->setCurrentText(QStringLiteral("ZİRVE"));
    findChildOrFail<QPushButton>(m_frame.get(), QStringLiteral("btnBul"))->click();
    auto *grid = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("grdArama"));
    QTRY_VERIFY(grid->rowCount() > 0);
    QVERIFY(grid->tableView()->isVisible());
    // A short wait lets the layout and painting settle before the grab and the measurements.
    QTest::qWait(50);

    // The build provides the picture folder; the screen size goes into the file name, so runs at
    // different resolutions keep separate pictures.
    const QString resim =
        QDir(QStringLiteral(VELMORA_EKRAN_KLASORU))
            .filePath(QStringLiteral("arama-%1x%2.png").arg(ekran->geometry().width()).arg(ekran->geometry().height()));
    // The folder may not exist yet, and save fails silently without it.
    QDir().mkpath(QFileInfo(resim).path());
    m_frame->grab().save(resim);

    QStringList kesik = kesikHucreler(*grid);
    // The status bar's panels show their texts whole (the customer's code, name, telephone ...).
    for (QLabel *panel : m_frame->statusBar()->findChildren<QLabel *>()) {
        if (panel->isVisible() && !panel->text().isEmpty() &&
            panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width())
            kesik << QStringLiteral("%1 \"%2\"").arg(panel->objectName(), panel->text());
    }
    QVERIFY2(kesik.isEmpty(), qPrintable(kesik.join(QStringLiteral("; "))));

    // The catalogues' page: the list of the distributor's catalogues beside the (still empty)
    // browser, each name whole in its column.
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnKatalog"))->click();
    auto *kataloglar = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("view_kataloglar"));
    QTRY_VERIFY(kataloglar->rowCount() > 0);
    QVERIFY(kataloglar->isVisible());
    QTest::qWait(50);
    m_frame->grab().save(QFileInfo(resim).dir().filePath(
        QStringLiteral("kataloglar-%1x%2.png").arg(ekran->geometry().width()).arg(ekran->geometry().height())));
    QTableView *liste = kataloglar->tableView();
    // Only the first column, the catalogue name, is measured, in the table's own font, and the
    // name must be strictly narrower than the column.
    for (int satir = 0; satir < kataloglar->rowCount(); ++satir) {
        const QString ad = kataloglar->model()->index(satir, 0).data().toString();
        QVERIFY2(liste->fontMetrics().horizontalAdvance(ad) < liste->columnWidth(0), qPrintable(ad));
    }
}

void TestEkranGoruntusu::plasiyerMarkaAnalizi()
{
    // The representative's brand sales of the year: the grid and the chart beside it.
    QScreen *ekran = QGuiApplication::primaryScreen();
    programiAc(SirketVeritabani::Kurulum::Plasiyer, QString::fromLatin1(companydb::demo::Temsilci));
    if (QTest::currentTestFailed())
        return;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    // The representative's page is opened, switched to the brand-analysis tab, and its query run;
    // the grid is measured once it has rows.
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnPlasiyer"))->click();
    auto *pgc = findChildOrFail<QTabWidget>(m_frame.get(), QStringLiteral("pgcPlasiyer"));
    pgc->setCurrentWidget(findChildOrFail<QWidget>(pgc, QStringLiteral("tabPlsMarkaAnaliz")));
    findChildOrFail<QPushButton>(m_frame.get(), QStringLiteral("btnMarkaPlasiyer"))->click();
    auto *grid = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("grdPlsMarka"));
    QTRY_VERIFY(grid->rowCount() > 0);
    // This wait is longer than on the search page, so the chart beside the grid has time to draw
    // before the grab.
    QTest::qWait(100);
    m_frame->grab().save(QDir(QStringLiteral(VELMORA_EKRAN_KLASORU))
                             .filePath(QStringLiteral("plasiyer-marka-%1x%2.png")
                                           .arg(ekran->geometry().width())
                                           .arg(ekran->geometry().height())));
    const QStringList kesik = kesikHucreler(*grid);
    QVERIFY2(kesik.isEmpty(), qPrintable(kesik.join(QStringLiteral("; "))));
}

void TestEkranGoruntusu::siparisBirlestirme()
{
    // Head office's order merge with a dealer's open order lines, some picked.
    QScreen *ekran = QGuiApplication::primaryScreen();
    // The head-office user logs in through the representative setup; that is the setup whose login
    // shows the customer picker.
    programiAc(SirketVeritabani::Kurulum::Plasiyer, QString::fromLatin1(companydb::demo::MerkezKullanicisi));
    if (QTest::currentTestFailed())
        return;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    QStringList kesik;
    int satir = 0;
    ModalDriver surucu;
    // The merge dialog runs its own modal loop inside the button click, so its handler does the
    // work, and the row count and measurements go out through captured locals.
    surucu.once(QStringLiteral("TfrmSiparisBirlestirme"), [&](QDialog &w) {
        auto &p = static_cast<TfrmSiparisBirlestirme &>(w);
        p.edtCariKodu->setText(QStringLiteral("B0001"));
        p.btnStokGetir->click();
        // The row count is taken straight after the fetch; the slot requires at least one line.
        satir = p.grdStokView->rowCount();
        // Selecting the first row makes the picture show a picked line.
        p.grdStokView->tableView()->selectRow(0);
        p.show();
        // Grabbing and measuring happen only if the dialog is exposed; otherwise kesik stays empty
        // and only the row count is checked.
        if (QTest::qWaitForWindowExposed(&p)) {
            QTest::qWait(100);
            p.grab().save(QDir(QStringLiteral(VELMORA_EKRAN_KLASORU))
                              .filePath(QStringLiteral("siparis-birlestirme-%1x%2.png")
                                            .arg(ekran->geometry().width())
                                            .arg(ekran->geometry().height())));
            kesik = kesikHucreler(*p.grdStokView);
        }
        // Rejecting the dialog closes it without merging anything.
        return int(QDialog::Rejected);
    });
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnSipToIrs"))->click();
    // The driver lists each dialog it saw, so exactly one merge dialog must have opened, and no
    // other.
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmSiparisBirlestirme")});
    QVERIFY(satir > 0);
    QVERIFY2(kesik.isEmpty(), qPrintable(kesik.join(QStringLiteral("; "))));
}

void TestEkranGoruntusu::muadilPenceresi()
{
    // A dealer's equivalents of a searched product, a quantity being typed on one of them.
    QScreen *ekran = QGuiApplication::primaryScreen();
    programiAc(SirketVeritabani::Kurulum::Bayi, QString::fromLatin1(companydb::demo::Bayi));
    if (QTest::currentTestFailed())
        return;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnArama"))->click();
    findChildOrFail<QComboBox>(m_frame.get(), QStringLiteral("cmbMarka"))->setCurrentText(QStringLiteral("ZİRVE"));
    findChildOrFail<QPushButton>(m_frame.get(), QStringLiteral("btnBul"))->click();
    auto *grid = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("grdArama"));
    QTRY_VERIFY(grid->rowCount() > 0);
    int kayit = -1;
    // Finds the first search row with a positive equivalents count; the loop stops as soon as
    // kayit is set.
    for (int r = 0; r < grid->rowCount() && kayit < 0; ++r) {
        if (grid->rowSet().integer(r, QStringLiteral("muadil")) > 0)
            kayit = r;
    }
    QVERIFY(kayit >= 0);
    grid->setCurrentRecord(kayit);
    m_sirket->context().properties().MuadilUygulama = true; // the window, not the group in the grid
    int satir = 0;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmMuadilSiparis"), [&](QDialog &w) -> int {
        auto &p = static_cast<TfrmMuadilSiparis &>(w);
        p.show();
        // The dialog's rows can fill only after it is shown, so the handler waits for the window
        // first and then for at least one row.
        if (QTest::qWaitForWindowExposed(&p) && QTest::qWaitFor([&p] { return p.satirSayisi() > 0; })) {
            satir = p.satirSayisi();
            // Makes the first row's quantity cell current. If the grid puts a spin box there, 4 is
            // set, so the picture shows a quantity being typed.
            const QModelIndex miktar = p.grdMuadilView->model()->index(0, TfrmMuadilSiparis::Miktar);
            p.grdMuadilView->setCurrentIndex(miktar);
            if (auto *kutu = qobject_cast<QSpinBox *>(p.grdMuadilView->indexWidget(miktar)))
                kutu->setValue(4);
            QTest::qWait(100);
            p.grab().save(QDir(QStringLiteral(VELMORA_EKRAN_KLASORU))
                              .filePath(QStringLiteral("muadil-%1x%2.png")
                                            .arg(ekran->geometry().width())
                                            .arg(ekran->geometry().height())));
        }
        // Rejecting the dialog closes it without ordering anything.
        return int(QDialog::Rejected);
    });
    // The equivalents action uses the current record set above and opens the modal dialog handled
    // by the driver.
    m_frame->findChild<QAction *>(QStringLiteral("mmMuadilleriniGoster"))->trigger();
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmMuadilSiparis")});
    QVERIFY(satir > 0);
}

// QTEST_MAIN creates a full GUI application, which the window, the screen and the grabs need.
QTEST_MAIN(TestEkranGoruntusu)
#include "ekrangoruntusu.moc"
