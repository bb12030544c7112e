/*
 * Checks the lookup windows that TRehber opens for each kind, on a copy of a reference company
 * database that all test functions share. Each window is either opened through
 * TRehber::RehberCreate, with a ModalDriver acting inside the modal dialog, or built directly by
 * rehberFormu the same way TRehber fills it. The tests look at how the window is laid out, at the
 * SQL text and bound parameters that sorgu() builds from the filter edits and restrictions, and at
 * the rows btnBulClick loads into the grid. They also cover how a row is picked or cancelled and
 * where database errors go. A change one test makes to the database stays visible to the test
 * functions that run after it.
 */
#include "catalogue/baserehberform.h"
#include "catalogue/rehber.h"
#include "companydb/referencedb.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::findChildOrFail;

// Registers the kind enum with the meta-type system, so it can be a QTest data column that QFETCH
// reads back.
Q_DECLARE_METATYPE(TRehberListType)

namespace {

// Reads the literal as UTF-8, so the Turkish letters in captions, titles and filters keep their
// code points in the resulting QString.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// A lookup window for a kind, filled as TRehber fills it, on the given connection.
std::unique_ptr<TBaseRehberForm> rehberFormu(db::Connection &baglanti, TRehberListType tur,
                                             const RehberKisitlari &kisitlar = {})
{
    const RehberTanimi &tanim = rehberTanimi(tur);
    auto form = std::make_unique<TBaseRehberForm>(baglanti);
    // Restrictions go in before the fields, so they are already there when sorgu() or btnBulClick
    // later builds the statement.
    form->fKisit = kisitlar;
    form->setWindowTitle(tanim.baslik);
    form->TableName = tanim.kaynak;
    form->ReturnField = tanim.donenAlan;
    // Each field adds one label and edit pair to pnlLeft and one grid column, in the order given
    // in the definition. The fields' order fixes their indexes, and the filter parameter names are
    // built from those indexes.
    for (const RehberAlani &alan : tanim.alanlar)
        form->TextEditCreate(alan.alan, alan.baslik, alan.genislik);
    form->SortField = tanim.siralama;
    form->FocusControlName = tanim.odak;
    return form;
}

// Gathers one column's text over every grid row, in grid order, so a whole result can be compared
// with an ordered list of codes.
QStringList sutun(const Grid &grid, const QString &alan)
{
    QStringList degerler;
    for (int i = 0; i < grid.rowCount(); ++i)
        degerler << grid.rowSet().text(i, alan);
    return degerler;
}

} // namespace

class TestRehber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void everyKindBuildsItsWindowAndRuns_data();
    void everyKindBuildsItsWindowAndRuns();
    void turkishLettersReachTheParameterBetweenPercents();
    void typedTextIsDataNeverSql_data();
    void typedTextIsDataNeverSql();
    void restrictionsAreAppendedInOrder();
    void linkedAccountsRestrictionIsBound();
    void clashingRestrictionParametersAreRefused();
    void bekleyenSiparisFocusesTarih();
    void cancelReturnsEmpty();
    void pickWithoutRowsDoesNothing();
    void pickByButtonEnterAndDoubleClick_data();
    void pickByButtonEnterAndDoubleClick();
    void bulIsDefaultExceptInTheGrid();
    void excelExportOfTheResult();
    void databaseErrorReachesTheCaller();

private:
    // The temporary folder holds the database copy, and it lives as long as the test object, so
    // the file stays in place for every test function.
    QTemporaryDir m_klasor;
    // This one connection serves every test function, so changes to the data carry over from one
    // test to the next.
    std::unique_ptr<db::Connection> m_db;
};

void TestRehber::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    const QString yol = m_klasor.filePath(QStringLiteral("sirket.db"));
    // Each run starts from a fresh copy of the reference database, which gives the fixed counts
    // and codes that the tests expect, such as 30 rows in TB_CARISABIT.
    companydb::copyFreshReferenceDatabase(yol);
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = yol;
    m_db = db::Connection::create(options);
    m_db->open();
}

// One row per kind. The field names, captions and widths are parallel lists, so item i of each
// describes the same column.
void TestRehber::everyKindBuildsItsWindowAndRuns_data()
{
    QTest::addColumn<TRehberListType>("tur");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<QString>("donen");
    QTest::addColumn<QStringList>("alanlar");
    QTest::addColumn<QStringList>("basliklar");
    QTest::addColumn<QList<int>>("genislikler");

    // The stock lists are shared by rbStok and rbMuadil, which adds MUADIL_GRUP after them. The
    // basket lists are shared by both open-basket kinds, which differ only in title, width and
    // column widths.
    const QStringList stok = {s("stok_kodu"), s("stok_adi"), s("grup_kodu"), s("kod_1"), s("kod_2")};
    const QStringList stokB = {s("Stok Kodu"), s("Stok Adı"), s("Grup Kodu"), s("Kod 1"), s("Kod 2")};
    const QStringList sepet = {s("cari_kodu"),     s("cari_isim"), s("ilce"), s("il"),
                               s("PLASIYER_KODU"), s("KALEMADET"), s("TUTAR")};
    const QStringList sepetB = {s("Cari Kod"), s("Cari İsim"), s("ilçe"),  s("İl"),
                                s("Pls Kodu"), s("Adedi"),     s("Tutarı")};
    QTest::newRow("rbCari") << rbCari << s("Cari Rehber") << 950 << s("cari_kod")
                            << QStringList{s("cari_kod"), s("cari_isim"), s("tel1"),          s("il"),
                                           s("ilce"),     s("BAKIYE_R"),  s("PLASIYER_KODU"), s("Kosul_Kodu")}
                            << QStringList{s("Cari Kodu"), s("Cari İsim"), s("Telefon"),  s("İl"),
                                           s("İlçe"),      s("Bakiye"),    s("Pls Kodu"), s("Koşul Kodu")}
                            << QList<int>{80, 200, 80, 80, 80, 100, 40, 80};
    QTest::newRow("rbStok") << rbStok << s("Stok Rehber") << 800 << s("stok_kodu") << stok << stokB
                            << QList<int>{80, 200, 80, 80, 80};
    QTest::newRow("rbPlsAcikSepet") << rbPlsAcikSepet << s("Plasiyer Açık Sepet Rehberi") << 1100 << s("cari_kodu")
                                    << sepet << sepetB << QList<int>{100, 400, 100, 100, 40, 40, 60};
    QTest::newRow("rbTumAcikSepet") << rbTumAcikSepet << s("Tüm Plasiyer Açık Sepet Rehberi") << 950 << s("cari_kodu")
                                    << sepet << sepetB << QList<int>{80, 300, 100, 100, 40, 40, 60};
    QTest::newRow("rbMusteriAcikSepet") << rbMusteriAcikSepet << s("Tüm Açık Sepet Rehberi") << 1100 << s("cari_kodu")
                                        << QStringList{s("cari_kodu"),     s("cari_isim"),  s("ilce"),      s("il"),
                                                       s("PLASIYER_KODU"), s("KAYITTARIH"), s("KALEMADET"), s("TUTAR")}
                                        << QStringList{s("Cari Kod"), s("Cari İsim"),  s("ilçe"),  s("İl"),
                                                       s("Pls Kodu"), s("Son Ekleme"), s("Adedi"), s("Tutarı")}
                                        << QList<int>{80, 300, 100, 100, 40, 80, 40, 70};
    QTest::newRow("rbBekleyenSip") << rbBekleyenSip << s("Bekleyen Sipariş Rehberi") << 700 << s("sipno")
                                   << QStringList{s("sipno"), s("cari_kod"), s("cari_isim"), s("Tarih")}
                                   << QStringList{s("Sipariş No"), s("Cari Kodu"), s("Cari İsim"), s("Tarih")}
                                   << QList<int>{120, 100, 220, 100};
    QTest::newRow("rbMusteriSiparis") << rbMusteriSiparis << s("Müşteri Sipariş Rehberi") << 700 << s("FATIRS_NO")
                                      << QStringList{s("FATIRS_NO"), s("CARI_KOD"), s("CARI_ISIM"), s("TARIH")}
                                      << QStringList{s("Sipariş No"), s("Cari Kodu"), s("Cari İsim"), s("Tarih")}
                                      << QList<int>{120, 100, 220, 100};
    QTest::newRow("rbMuadil") << rbMuadil << s("Muadil Rehberi") << 800 << s("MUADIL_GRUP")
                              << (QStringList(stok) << s("MUADIL_GRUP")) << (QStringList(stokB) << s("Muadil Grup"))
                              << QList<int>{80, 200, 80, 80, 80, 80};
    QTest::newRow("rbTamamlayici") << rbTamamlayici << s("Tamamlayıcı Rehberi") << 500 << s("TAMAMLAYICI_ID")
                                   << QStringList{s("TAMAMLAYICI_ID"), s("ACIKLAMA")}
                                   << QStringList{s("Tamamlayıcı ID"), s("Tamamlayıcı Grubu")} << QList<int>{100, 300};
    QTest::newRow("rbMusteri") << rbMusteri << s("Cari Rehber") << 580 << s("cari_kod")
                               << QStringList{s("cari_kod"), s("cari_isim"), s("KOSUL_KODU")}
                               << QStringList{s("Cari Kodu"), s("Cari İsim"), s("Koşul Kodu")}
                               << QList<int>{80, 200, 80};
    QTest::newRow("rbMarka") << rbMarka << s("Marka Rehberi") << 700 << s("MARKA") << QStringList{s("MARKA")}
                             << QStringList{s("MARKA")} << QList<int>{300};
}

void TestRehber::everyKindBuildsItsWindowAndRuns()
{
    QFETCH(TRehberListType, tur);
    QFETCH(QString, baslik);
    QFETCH(int, genislik);
    QFETCH(QString, donen);
    QFETCH(QStringList, alanlar);
    QFETCH(QStringList, basliklar);
    QFETCH(QList<int>, genislikler);

    // Through TRehber itself, as every caller opens it; the window is read while it is open.
    QString deger = s("önceki");
    QString ilkDeger;
    testsupport::ModalDriver driver;
    // The handler runs while the dialog is modal. The checks sit in a void lambda that is called
    // at once, because QCOMPARE returns without a value and so cannot sit directly in this
    // int-returning handler. If a check fails, the code still reaches the button click, which
    // closes the window.
    driver.once(s("TBaseRehberForm"), [&](QDialog &pencere) {
        auto &form = static_cast<TBaseRehberForm &>(pencere);
        [&] {
            QCOMPARE(form.windowTitle(), baslik);
            QCOMPARE(form.width(), genislik);
            QCOMPARE(form.ReturnField, donen);
            // fPos counts the fields that TextEditCreate added, so it must equal the number of
            // field names.
            QCOMPARE(form.fPos, int(alanlar.size()));
            QCOMPARE(form.alanlar(), alanlar);
            QWidget *pnlLeft = findChildOrFail<QWidget>(&form, s("pnlLeft"));
            QVERIFY(pnlLeft);
            for (int i = 0; i < alanlar.size(); ++i) {
                auto *etiket = findChildOrFail<QLabel>(pnlLeft, s("Label") + alanlar.at(i));
                auto *edit = findChildOrFail<QLineEdit>(pnlLeft, alanlar.at(i));
                QVERIFY(etiket && edit);
                QCOMPARE(etiket->text(), s("  ") + basliklar.at(i));
                QCOMPARE(etiket->size(), QSize(175, 22));
                // Each field takes a 44-pixel band, with the edit 18 pixels under its label. For
                // example, at i = 2 the label is at 128 and the edit at 146.
                QCOMPARE(etiket->y(), 40 + 44 * i);
                QCOMPARE(etiket->palette().color(QPalette::Window), QColor(128, 128, 128));
                QCOMPARE(etiket->palette().color(QPalette::WindowText), QColor(Qt::white));
                QCOMPARE(edit->size(), QSize(173, 25));
                QCOMPARE(edit->y(), 58 + 44 * i);
                QCOMPARE(form.grdRehber()->columnCaption(alanlar.at(i)), basliklar.at(i));
                QCOMPARE(form.grdRehber()->column(alanlar.at(i))->width, genislikler.at(i));
            }
            QCOMPARE(form.grdRehber()->columnNames(), alanlar);
            // Every filter empty: the whole source, restriction and sort included.
            form.btnBulClick();
            // If the search finds nothing, the failure message prints the SQL text that was run.
            QVERIFY2(form.grdRehber()->rowCount() > 0, qPrintable(form.sorgu().metin));
            for (const QString &alan : alanlar)
                QVERIFY(form.grdRehber()->rowSet().hasColumn(alan));
            // The grid's first row is what btnEvet returns straight after a search, so its
            // return-field value is the expected result.
            ilkDeger = form.grdRehber()->rowSet().text(0, donen);
        }();
        return testsupport::clickButton(pencere, s("btnEvet"));
    });
    TRehber::RehberCreate(*m_db, tur, false, deger);
    QVERIFY(!ilkDeger.isEmpty());
    QCOMPARE(deger, ilkDeger);
}

void TestRehber::turkishLettersReachTheParameterBetweenPercents()
{
    auto form = rehberFormu(*m_db, rbCari);
    // The ilce filter is set before cari_isim, yet the conditions below still follow the order of
    // the fields, not the order of typing.
    findChildOrFail<QLineEdit>(form.get(), s("ilce"))->setText(s("şaşmaz"));
    findChildOrFail<QLineEdit>(form.get(), s("cari_isim"))->setText(s("çağlar"));
    const RehberSorgusu sorgu = form->sorgu();
    // Only filled edits add a condition, and each parameter is named F plus the field's index.
    // Here cari_isim is index 1, giving F1, and ilce is index 4, giving F4.
    QCOMPARE(sorgu.metin, s("select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu from "
                            "VW_CARIBAKIYE where 1=1\n"
                            " and dbo.kv_EngChange(cari_isim,'') LIKE dbo.kv_EngChange(:F1,'')\n"
                            " and dbo.kv_EngChange(ilce,'') LIKE dbo.kv_EngChange(:F4,'')\n"
                            " ORDER BY cari_kod"));
    QCOMPARE(sorgu.parametreler.size(), 2);
    QCOMPARE(sorgu.parametreler.at(0).name, s("F1"));
    // The bound value wraps the typed text in percent signs for a match anywhere in the field. As
    // the expected values show, the typed ğ and ş come back as ð and þ.
    QCOMPARE(sorgu.parametreler.at(0).value.toString(), s("%çaðlar%"));
    QCOMPARE(sorgu.parametreler.at(1).name, s("F4"));
    QCOMPARE(sorgu.parametreler.at(1).value.toString(), s("%þaþmaz%"));
    QCOMPARE(sorgu.parametreler.at(1).type, db::Type::Text);

    // The folding function meets the converted letters with the stored ones.
    form->btnBulClick();
    // Only B0005 matches both filters once both sides go through the folding function.
    QCOMPARE(sutun(*form->grdRehber(), s("cari_kod")), QStringList{s("B0005")});
}

void TestRehber::typedTextIsDataNeverSql_data()
{
    // The row count of the result must lie between enAz and enCok, inclusive.
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<int>("enAz");
    QTest::addColumn<int>("enCok");
    QTest::newRow("quote") << s("x' OR '1'='1") << 0 << 0;
    QTest::newRow("comment") << s("'; DELETE FROM TB_CARISABIT; --") << 0 << 0;
    QTest::newRow("apostrophe in a name") << s("ARSLAN'IN") << 1 << 1;
    // A typed percent sign works as a wildcard, so every account can match. The upper bound is
    // deliberately loose.
    QTest::newRow("percent") << s("%") << 30 << 1000;
    QTest::newRow("percent between") << s("ÖZKAN%ANADOLU") << 1 << 1;
}

void TestRehber::typedTextIsDataNeverSql()
{
    QFETCH(QString, filtre);
    QFETCH(int, enAz);
    QFETCH(int, enCok);
    // A name with an apostrophe, as real firm names have.
    const auto yaz = m_db->execute(s("UPDATE TB_CARISABIT SET cari_isim = 'ARSLAN''IN OTO' WHERE cari_kod = 'B0029'"));
    Q_UNUSED(yaz);
    auto form = rehberFormu(*m_db, rbMusteri);
    findChildOrFail<QLineEdit>(form.get(), s("cari_isim"))->setText(filtre);
    form->btnBulClick();
    QVERIFY2(form->grdRehber()->rowCount() >= enAz && form->grdRehber()->rowCount() <= enCok,
             qPrintable(QString::number(form->grdRehber()->rowCount())));
    // The table still holds 30 rows after every row has run, so the typed text with the DELETE in
    // it never ran as a statement.
    db::Query sayac(*m_db, s("select count(*) AS ADET from TB_CARISABIT"));
    QCOMPARE(sayac.open().integer(0, s("ADET")), 30);
}

void TestRehber::restrictionsAreAppendedInOrder()
{
    const RehberKisitlari kisitlar = rehberKisitlari({s("AND PLASIYER_KODU='P01'"), s("AND il = 'ANKARA'")});
    auto form = rehberFormu(*m_db, rbCari, kisitlar);
    const QString metin = form->sorgu().metin;
    // Each restriction goes on its own line after the where 1=1 and before ORDER BY, in the order
    // it was given, and its text is used as written.
    QVERIFY2(metin.endsWith(s("where 1=1\nAND PLASIYER_KODU='P01'\nAND il = 'ANKARA'\n ORDER BY cari_kod")),
             qPrintable(metin));
    form->btnBulClick();
    // B0004 and B0005 are the accounts that have both plasiyer P01 and il ANKARA, returned in
    // cari_kod order.
    QCOMPARE(sutun(*form->grdRehber(), s("cari_kod")), (QStringList{s("B0004"), s("B0005")}));
}

void TestRehber::linkedAccountsRestrictionIsBound()
{
    auto form = rehberFormu(*m_db, rbMusteri, {RehberKisit::ayniCari(s("OZKAN"))});
    // The account group is tested through the bound :AYNICARI parameter, and rows with an empty
    // AYNICARI are excluded. In this data, OZKAN groups B0001 and B0002.
    QVERIFY(form->sorgu().metin.contains(s("\nAND AYNICARI <> '' AND AYNICARI =:AYNICARI\n")));
    form->btnBulClick();
    QCOMPARE(sutun(*form->grdRehber(), s("cari_kod")), (QStringList{s("B0001"), s("B0002")}));

    // A group key is a value: a quote in it cannot widen the list.
    auto kotu = rehberFormu(*m_db, rbMusteri, {RehberKisit::ayniCari(s("x' OR AYNICARI='OZKAN"))});
    kotu->btnBulClick();
    QCOMPARE(kotu->grdRehber()->rowCount(), 0);
    // An empty key matches nothing (empty keys are no group).
    auto bos = rehberFormu(*m_db, rbMusteri, {RehberKisit::ayniCari(QString())});
    bos->btnBulClick();
    QCOMPARE(bos->grdRehber()->rowCount(), 0);
}

void TestRehber::clashingRestrictionParametersAreRefused()
{
    // Two plasiyer restrictions ask for the same parameter name, so rehberSorgusu throws before it
    // produces any statement.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             rehberSorgusu(s("VW_CARI where 1=1"), {s("cari_kod")}, {},
                                           {RehberKisit::plasiyer(s("P01")), RehberKisit::plasiyer(s("P02"))}, {}));
    // This restriction uses F0, which is the name the filter on field index 0 (cari_kod) gets once
    // "B" is typed there.
    const RehberKisit filtreAdi{s("and cari_kod=:F0"), {{s("F0"), db::Type::Text, db::Direction::Input, s("B0001")}}};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             rehberSorgusu(s("VW_CARI where 1=1"), {s("cari_kod")}, {s("B")}, {filtreAdi}, {}));
}

void TestRehber::bekleyenSiparisFocusesTarih()
{
    QString odak;
    testsupport::ModalDriver driver;
    driver.once(s("TBaseRehberForm"), [&](QDialog &pencere) {
        // Pending events are processed first, so focus has settled on the widget set as
        // FocusControlName before it is read.
        QApplication::processEvents();
        if (QWidget *w = pencere.focusWidget())
            odak = w->objectName();
        return testsupport::clickButton(pencere, s("btnHayir"));
    });
    QString deger;
    TRehber::RehberCreate(*m_db, rbBekleyenSip, false, deger);
    QCOMPARE(odak, s("Tarih"));
}

void TestRehber::cancelReturnsEmpty()
{
    // The value starts non-empty and a search fills the grid, yet cancelling with btnHayir still
    // leaves the value empty.
    QString deger = s("B0001");
    testsupport::ModalDriver driver;
    driver.once(s("TBaseRehberForm"), [&](QDialog &pencere) {
        auto &form = static_cast<TBaseRehberForm &>(pencere);
        form.btnBulClick();
        return testsupport::clickButton(pencere, s("btnHayir"));
    });
    TRehber::RehberCreate(*m_db, rbMusteri, false, deger);
    QVERIFY(deger.isEmpty());
}

void TestRehber::pickWithoutRowsDoesNothing()
{
    auto form = rehberFormu(*m_db, rbMusteri);
    form->show();
    // Before any search and after a search without rows, "Tamam" leaves the window open.
    findChildOrFail<QPushButton>(form.get(), s("btnEvet"))->click();
    QVERIFY(form->isVisible());
    findChildOrFail<QLineEdit>(form.get(), s("cari_kod"))->setText(s("YOKBOYLE"));
    form->btnBulClick();
    QCOMPARE(form->grdRehber()->rowCount(), 0);
    findChildOrFail<QPushButton>(form.get(), s("btnEvet"))->click();
    // Enter in the empty grid is ignored as well. A result of 0 means the dialog was never
    // accepted.
    QTest::keyClick(form->grdRehber()->tableView(), Qt::Key_Return);
    QVERIFY(form->isVisible());
    QCOMPARE(form->result(), 0);
    QVERIFY(form->ReturnValue.isEmpty());
}

// Every way of picking yields the same value: 0 is the Tamam button, 1 is Enter in the grid, and 2
// is a double click on a cell.
void TestRehber::pickByButtonEnterAndDoubleClick_data()
{
    QTest::addColumn<int>("yol");
    QTest::newRow("Tamam") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("double click") << 2;
}

void TestRehber::pickByButtonEnterAndDoubleClick()
{
    QFETCH(int, yol);
    QString deger;
    testsupport::ModalDriver driver;
    driver.once(s("TBaseRehberForm"), [&](QDialog &pencere) {
        auto &form = static_cast<TBaseRehberForm &>(pencere);
        findChildOrFail<QLineEdit>(&form, s("cari_isim"))->setText(s("özkan"));
        form.btnBulClick();
        // The özkan search finds B0001 and B0002, so selecting row 1 should return B0002 whichever
        // way the pick is made.
        form.grdRehber()->setCurrentRecord(1);
        GridTableView *view = form.grdRehber()->tableView();
        if (yol == 0) {
            findChildOrFail<QPushButton>(&form, s("btnEvet"))->click();
        } else if (yol == 1) {
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            const QRect hucre = view->visualRect(view->model()->index(1, 1));
            // A single click comes before the double click, as a real double click would, on
            // column 1 of row 1.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, hucre.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, hucre.center());
        }
        // The handler returns the result the form has after the pick, which the driver passes back
        // as the dialog's result.
        return form.result();
    });
    TRehber::RehberCreate(*m_db, rbMusteri, false, deger);
    QCOMPARE(deger, s("B0002"));
}

void TestRehber::bulIsDefaultExceptInTheGrid()
{
    auto form = rehberFormu(*m_db, rbMusteri);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *bul = findChildOrFail<QPushButton>(form.get(), s("btnBul"));
    auto *edit = findChildOrFail<QLineEdit>(form.get(), s("cari_kod"));
    QVERIFY(bul->isDefault());
    // Enter in a filter searches.
    edit->setFocus();
    edit->setText(s("B000"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter in the filter ran the search: the prefix B000 matches the nine codes B0001 to B0009.
    // The search then moved focus to the grid.
    QCOMPARE(form->grdRehber()->rowCount(), 9);
    QVERIFY(form->grdRehber()->tableView()->hasFocus());
    // While the grid has focus, btnBul stops being the default, so Enter there picks a row instead
    // of searching again. Focus back in a filter makes it the default again.
    QVERIFY(!bul->isDefault());
    edit->setFocus();
    QVERIFY(bul->isDefault());
}

void TestRehber::excelExportOfTheResult()
{
    QTemporaryDir klasor;
    auto form = rehberFormu(*m_db, rbMarka);
    form->btnBulClick();
    // The name is chosen without an extension, and the exporter writes it with .xls appended,
    // which is the file checked below.
    const QString dosya = klasor.filePath(s("markalar"));
    testsupport::ModalDriver driver;
    driver.once(s("SaveDialogExcel"), [&](QDialog &pencere) {
        auto *dialog = qobject_cast<QFileDialog *>(&pencere);
        dialog->selectFile(dosya);
        pencere.accept();
        return pencere.result();
    });
    QAction *excel = findChildOrFail<QAction>(form.get(), s("mmRehper"));
    QVERIFY(excel);
    QCOMPARE(excel->text(), s("Excel'e Aktar"));
    // Triggering the menu action opens the save dialog, and the driver above answers it.
    excel->trigger();
    QVERIFY(QFileInfo(dosya + s(".xls")).size() > 0);
}

void TestRehber::databaseErrorReachesTheCaller()
{
    // A field the source lacks: the error goes on to the application-wide handler, unhandled here.
    TBaseRehberForm form(*m_db);
    // The form is built by hand with a source that already carries where 1=1, and one field that
    // the view lacks.
    form.TableName = s("VW_MARKA where 1=1");
    form.TextEditCreate(s("OLMAYAN_ALAN"), s("Yok"), 80);
    // The database error from the failing query leaves btnBulClick uncaught.
    QVERIFY_THROWS_EXCEPTION(db::Error, form.btnBulClick());
    // After the failed query, fSQL is left unset.
    QVERIFY(!form.fSQL);
}

QTEST_MAIN(TestRehber)
#include "tst_rehber.moc"
