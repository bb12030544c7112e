#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"
#include "widgets/gridfooter.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTabBar>
#include <QtTest>

// The grid's detail level: the lines of an order under its head, found by the link value, shown
// in a view of their own columns under the opened row, following scrolling and sorting.

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Order heads: the numbers as integers, one head without lines, one without a number.
db::RowSet heads()
{
    db::RowSet rows({s("siparis_no"), s("tarih"), s("genel_toplam")});
    const struct
    {
        QVariant no;
        QDate date;
        double total;
    } data[] = {{7, QDate(2025, 3, 10), 120.0},
                {3, QDate(2025, 3, 12), 80.5},
                {9, QDate(2025, 3, 1), 0.0},
                {QVariant(), QDate(2025, 3, 2), 5.0}};
    for (const auto &r : data) {
        rows.appendCell(r.no);
        rows.appendCell(r.date);
        rows.appendCell(r.total);
    }
    return rows;
}

// Lines of every head, mixed; the numbers come as reals (another procedure's column type).
db::RowSet lines()
{
    db::RowSet rows({s("siparis_no"), s("stok_kodu"), s("miktar"), s("nettutar")});
    const struct
    {
        double no;
        const char *code;
        double quantity, amount;
    } data[] = {{3.0, "B-1", 2, 20.0},
                {7.0, "A-1", 1, 50.0},
                {3.0, "B-2", 5, 60.5},
                {7.0, "A-2", 4, 70.0},
                {5.0, "X-1", 1, 1.0}};
    for (const auto &r : data) {
        rows.appendCell(r.no);
        rows.appendCell(s(r.code));
        rows.appendCell(r.quantity);
        rows.appendCell(r.amount);
    }
    return rows;
}

GridDetailLevel level()
{
    GridDetailLevel l;
    l.name = s("grdv_Detay");
    l.caption = s("Stok Bilgileri");
    l.masterField = s("siparis_no");
    l.detailField = s("SIPARIS_NO");
    l.columns = {gridColumn(s("grdv_DetayStokKodu"), s("stok_kodu"), s("Stok Kodu"), 90),
                 gridColumn(s("grdv_DetayMiktar"), s("miktar"), s("Miktar"), 60),
                 gridColumn(s("grdv_DetayNetTutar"), s("nettutar"), s("Net Tutar"), 80).format(s(",0.00;-,0.00"))};
    l.footers = {{s("nettutar"), GridFooterItem::Kind::Sum, s("#,###.##"), QString()}};
    return l;
}

QStringList codes(const Grid &detail)
{
    QStringList out;
    for (int row = 0; row < detail.rowCount(); ++row)
        out << detail.model()->value(detail.model()->recordOfRow(row), s("grdv_DetayStokKodu")).toString();
    return out;
}

} // namespace

class TestGridDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openRowShowsItsLinesByTheLinkValue_data();
    void openRowShowsItsLinesByTheLinkValue();
    void detailViewSitsUnderItsRow();
    void detailModelPassesTheModelTesterAndSortsItsOwnRows();
    void detailColumnsAreAddressedByName();
    void rowHeaderAndKeysOpenAndClose();
    void sortingTheHeadsKeepsTheOpenRowWithItsRecord();
    void newRowSetsCloseOrRefillTheViews();
    void cardViewClosesTheRows();

private:
    std::unique_ptr<Grid> m_grid;
};

void TestGridDetail::init()
{
    m_grid = std::make_unique<Grid>();
    m_grid->setObjectName(s("grdSiparis"));
    m_grid->setColumns({gridColumn(s("grdv_SiparisNo"), s("siparis_no"), s("Siparis No"), 80),
                        gridColumn(s("grdv_Tarih"), s("tarih"), s("Tarih"), 90),
                        gridColumn(s("grdv_GenelToplam"), s("genel_toplam"), s("Genel Toplam"), 90)});
    m_grid->setDetailLevel(level());
    m_grid->setRowSet(heads());
    m_grid->setDetailRowSet(lines());
    m_grid->resize(600, 400);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
}

void TestGridDetail::cleanup()
{
    m_grid.reset();
}

void TestGridDetail::openRowShowsItsLinesByTheLinkValue_data()
{
    QTest::addColumn<int>("head");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("footer");
    // the link matches 7 with 7.0, in the order of the detail rows
    QTest::newRow("head 7") << 0 << QStringList{s("A-1"), s("A-2")} << s("120");
    QTest::newRow("head 3") << 1 << QStringList{s("B-1"), s("B-2")} << s("80,5");
    QTest::newRow("head without lines") << 2 << QStringList{} << QString();
    QTest::newRow("head without a number") << 3 << QStringList{} << QString();
}

void TestGridDetail::openRowShowsItsLinesByTheLinkValue()
{
    QFETCH(int, head);
    QFETCH(QStringList, codes);
    QFETCH(QString, footer);
    QVERIFY(!m_grid->isExpanded(head));
    QVERIFY(!m_grid->detailGrid(head));
    m_grid->setExpanded(head, true);
    QVERIFY(m_grid->isExpanded(head));
    Grid *detail = m_grid->detailGrid(head);
    QVERIFY(detail);
    QCOMPARE(detail->objectName(), s("grdv_Detay"));
    QCOMPARE(::codes(*detail), codes);
    // the footer sums the head's own lines, not the whole detail row set
    QCOMPARE(detail->footerText(s("grdv_DetayNetTutar")), footer);
    // records are those of the whole detail row set
    std::vector<int> expected;
    for (int r = 0; r < m_grid->detailRowSet().rowCount(); ++r) {
        if (codes.contains(m_grid->detailRowSet().text(r, s("stok_kodu"))))
            expected.push_back(r);
    }
    QCOMPARE(m_grid->detailRecords(head), expected);
    auto *tab = detail->parentWidget()->findChild<QTabBar *>();
    QVERIFY(tab);
    QCOMPARE(tab->tabText(0), s("Stok Bilgileri"));
    QCOMPARE(m_grid->expandedRecords(), QList<int>{head});
}

void TestGridDetail::detailViewSitsUnderItsRow()
{
    GridTableView *table = m_grid->tableView();
    const int base = table->verticalHeader()->defaultSectionSize();
    m_grid->setExpanded(1, true);
    Grid *detail = m_grid->detailGrid(1);
    QWidget *panel = detail->parentWidget();
    QCOMPARE(panel->parentWidget(), table->viewport());
    // the open row is tall enough for its view, which lies over the row's lower part
    QVERIFY(table->rowHeight(1) > base * 3);
    QCOMPARE(table->rowHeight(0), base);
    QCOMPARE(table->rowHeight(2), base);
    QCOMPARE(panel->geometry().top(), table->rowViewportPosition(1) + base);
    QCOMPARE(panel->geometry().bottom(), table->rowViewportPosition(1) + table->rowHeight(1) - 1);
    QVERIFY(panel->isVisible());
    // the next row follows under the view
    QCOMPARE(table->rowViewportPosition(2), table->rowViewportPosition(1) + table->rowHeight(1));
    // scrolled out of sight, the view hides with its row
    m_grid->setRowHeight(base + 2);
    QCOMPARE(panel->geometry().top(), table->rowViewportPosition(1) + base + 2);
    QVERIFY(table->rowHeight(1) > (base + 2) * 3);

    m_grid->setExpanded(1, false);
    QVERIFY(!m_grid->detailGrid(1));
    QCOMPARE(table->rowHeight(1), base + 2);
}

void TestGridDetail::detailModelPassesTheModelTesterAndSortsItsOwnRows()
{
    m_grid->setExpanded(0, true);
    Grid *detail = m_grid->detailGrid(0);
    QAbstractItemModelTester tester(detail->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(detail->rowCount(), 2);
    detail->model()->sort(detail->model()->columnIndex(s("grdv_DetayMiktar")), Qt::DescendingOrder);
    QCOMPARE(codes(*detail), (QStringList{s("A-2"), s("A-1")}));
    // the row of a record, and a record of another head is not one of its rows
    QCOMPARE(detail->model()->rowOfRecord(3), 0);
    QCOMPARE(detail->model()->rowOfRecord(0), -1);
    detail->setCurrentRecord(1);
    QCOMPARE(detail->currentRecord(), 1);
    QCOMPARE(detail->value(s("grdv_DetayStokKodu")).toString(), s("A-1"));
    // a subset with records the row set does not have keeps the valid ones
    detail->setRowSet(std::make_shared<const db::RowSet>(lines()), {4, 17, -1, 2});
    QCOMPARE(detail->rowCount(), 2);
}

void TestGridDetail::detailColumnsAreAddressedByName()
{
    QVERIFY(m_grid->hasDetailColumn(s("grdv_DetayMiktar")));
    QVERIFY(!m_grid->hasDetailColumn(s("grdv_Tarih")));
    QVERIFY(!m_grid->hasColumn(s("grdv_DetayMiktar")));
    m_grid->setExpanded(0, true);
    m_grid->setDetailColumnVisible(s("grdv_DetayMiktar"), false);
    m_grid->setDetailColumnCaption(s("grdv_DetayStokKodu"), s("Ürün"));
    QList<int> asked;
    m_grid->setDetailColumnHint(s("grdv_DetayStokKodu"), [&asked](int record) {
        asked << record;
        return s("ipucu");
    });
    // the open view and the views opened later
    m_grid->setExpanded(1, true);
    for (const int head : {0, 1}) {
        Grid *detail = m_grid->detailGrid(head);
        QVERIFY(!detail->isColumnVisible(s("grdv_DetayMiktar")));
        QVERIFY(detail->isColumnVisible(s("grdv_DetayNetTutar")));
        QCOMPARE(detail->columnCaption(s("grdv_DetayStokKodu")), s("Ürün"));
    }
    QCOMPARE(m_grid->detailColumn(s("grdv_DetayStokKodu"))->caption, s("Ürün"));
    // a hint gets the record of the whole detail row set
    QCOMPARE(m_grid->detailGrid(1)->hint(2, s("grdv_DetayStokKodu")), s("ipucu"));
    QCOMPARE(asked, QList<int>{2});
}

void TestGridDetail::rowHeaderAndKeysOpenAndClose()
{
    QList<int> opened;
    connect(m_grid.get(), &Grid::detailOpened, this, [&opened](int record, Grid *) { opened << record; });
    QHeaderView *rows = m_grid->tableView()->verticalHeader();
    QVERIFY(rows->isVisible());
    // a click in the middle of the row's box (its edges resize)
    const auto kutu = [rows](int row) {
        return QPoint(9, rows->sectionViewportPosition(row) + rows->defaultSectionSize() / 2);
    };
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, kutu(1));
    QVERIFY(m_grid->isExpanded(1));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, kutu(1));
    QVERIFY(!m_grid->isExpanded(1));

    m_grid->setCurrentRecord(0);
    QTest::keyClick(m_grid->tableView(), Qt::Key_Plus);
    QVERIFY(m_grid->isExpanded(0));
    QTest::keyClick(m_grid->tableView(), Qt::Key_Minus);
    QVERIFY(!m_grid->isExpanded(0));
    QCOMPARE(opened, (QList<int>{1, 0}));

    // a grid without a detail level keeps "+" for the table
    Grid plain;
    plain.setColumns({gridColumn(s("a"), s("siparis_no"), s("A"), 40)});
    plain.setRowSet(heads());
    QVERIFY(!plain.tableView()->verticalHeader()->isVisible());
    plain.setExpanded(0, true);
    QVERIFY(!plain.isExpanded(0));
    QVERIFY(!plain.detailGrid(0));
}

void TestGridDetail::sortingTheHeadsKeepsTheOpenRowWithItsRecord()
{
    GridTableView *table = m_grid->tableView();
    const int base = table->verticalHeader()->defaultSectionSize();
    m_grid->setExpanded(1, true); // head 3
    const int tall = table->rowHeight(1);
    m_grid->model()->sort(m_grid->model()->columnIndex(s("grdv_SiparisNo")), Qt::DescendingOrder);
    // 9, 7, 3, NULL: head 3 is now the third row
    const int row = m_grid->model()->rowOfRecord(1);
    QCOMPARE(row, 2);
    QCOMPARE(table->rowHeight(row), tall);
    for (int other : {0, 1, 3})
        QCOMPARE(table->rowHeight(other), base);
    QWidget *panel = m_grid->detailGrid(1)->parentWidget();
    QCOMPARE(panel->geometry().top(), table->rowViewportPosition(row) + base);
    QCOMPARE(codes(*m_grid->detailGrid(1)), (QStringList{s("B-1"), s("B-2")}));
}

void TestGridDetail::newRowSetsCloseOrRefillTheViews()
{
    testsupport::SinirKaydi errors;
    m_grid->setExpanded(0, true);
    // new lines: the open head shows its lines of the new set
    db::RowSet fewer({s("siparis_no"), s("stok_kodu"), s("miktar"), s("nettutar")});
    fewer.appendCell(7);
    fewer.appendCell(s("A-9"));
    fewer.appendCell(1.0);
    fewer.appendCell(9.0);
    m_grid->setDetailRowSet(std::move(fewer));
    QCOMPARE(codes(*m_grid->detailGrid(0)), QStringList{s("A-9")});
    // new heads close every row and give the rows their height back
    m_grid->setRowSet(heads());
    QVERIFY(m_grid->expandedRecords().isEmpty());
    QVERIFY(m_grid->findChildren<QTabBar *>().isEmpty());
    QCOMPARE(m_grid->tableView()->rowHeight(0), m_grid->tableView()->verticalHeader()->defaultSectionSize());
    QVERIFY(errors.mesajlar().isEmpty());
}

void TestGridDetail::cardViewClosesTheRows()
{
    m_grid->setExpanded(0, true);
    m_grid->setViewMode(Grid::ViewMode::Cards);
    QVERIFY(m_grid->expandedRecords().isEmpty());
    m_grid->setExpanded(0, true);
    QVERIFY(!m_grid->isExpanded(0));
    m_grid->setViewMode(Grid::ViewMode::Table);
    m_grid->setExpanded(0, true);
    QVERIFY(m_grid->isExpanded(0));
}

QTEST_MAIN(TestGridDetail)
#include "tst_grid_detail.moc"
