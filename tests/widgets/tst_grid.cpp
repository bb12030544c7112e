/*
 * Exercises the Grid widget and its RowSetModel against db::RowSet data shaped like the product
 * search results and report grids, covering formatting, icons, styles, hints, footers, copying,
 * card view, sorting, wheel scrolling, row heights, text widths and painting. Most tests build a
 * Grid, give it columns first and a row set second, then read the model's roles or grab the
 * painted viewport and compare pixels. Records are row-set indexes and rows are view positions;
 * several tests sort so that the two differ and check that callbacks still receive records. main()
 * runs everything under CatchingApplication, so an exception escaping Qt's event delivery is kept
 * instead of ending the run.
 */
#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"
#include "widgets/gridfooter.h"
#include "widgets/textwidths.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

// The application of the program routes exceptions that escape an event handler to its error
// handler through an overridden notify(); this test application does the same and keeps them.
class CatchingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // Wraps every event delivery so that an exception thrown by any handler stops here. The
    // exception is stored for a test to inspect, and the event is reported as not handled.
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            // A later escape overwrites an earlier one, so a test that cares resets this member to
            // null before it starts.
            escaped = std::current_exception();
            return false;
        }
    }

    // Null until an exception escapes notify(). failingHintNeverReachesNotify clears it and then
    // expects it to stay null.
    std::exception_ptr escaped;
};

namespace {

// The balance colours used by balanceColours; tests compare painted pixels against these exact
// values, so the two must stay in step.
const QColor Green(121, 255, 121);
const QColor Red(255, 91, 91);

// Every literal goes through fromUtf8 because the Turkish captions and names hold non-ASCII
// letters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Rows as the search procedure gives them (a few of its columns).
db::RowSet productRows()
{
    // The cells are appended row-major, ten per record in the order of these headers, so each loop
    // pass below must append exactly ten cells in that same order. The field names are upper case
    // while several columns name them in lower case, which the grid is expected to match.
    db::RowSet rows({s("STOK_KODU"), s("STOK_ADI"), s("IMG"), s("stok_durum"), s("STOK_BAKIYE"), s("LISTE_FIAT"),
                     s("KAMPANYA"), s("RENK1"), s("RENK2"), s("TARIH")});
    // Four records chosen for the tests: a positive, zero, fractional and negative balance; a
    // positive, negative, NULL and zero price; a NULL date; and campaign and colour flags that
    // make the style rules overlap on record 1.
    const struct
    {
        const char *code;
        const char *name;
        int img;
        const char *state;
        double balance;
        QVariant price;
        int campaign, colour1, colour2;
        QVariant date;
    } data[] = {
        {"A100", "FREN BALATASI", 1, "1VAR", 12, 1234.5, 0, 0, 0, QDate(2024, 3, 5)},
        {"A200", "YAĞ FİLTRESİ", 0, "5YOK", 0, -1234.5, 1, 0, 1, QDate(2024, 1, 2)},
        {"A300", "HAVA FİLTRESİ", 1, "2KRT", 0.5, QVariant(), 1, 0, 0, QVariant()},
        {"B100", "DEBRİYAJ SETİ", 0, "3YOL", -2, 0.0, 0, 1, 0, QDate(2023, 12, 31)},
    };
    // Record 0 is A100, 1 is A200, 2 is A300 and 3 is B100; the tests refer to records by these
    // indexes.
    for (const auto &r : data) {
        rows.appendCell(s(r.code));
        rows.appendCell(s(r.name));
        // The picture code is appended as text, so the icon lookup of the picture column is keyed
        // by the string "1" and not by the number.
        rows.appendCell(QString::number(r.img));
        rows.appendCell(s(r.state));
        rows.appendCell(r.balance);
        rows.appendCell(r.price);
        rows.appendCell(r.campaign);
        rows.appendCell(r.colour1);
        rows.appendCell(r.colour2);
        rows.appendCell(r.date);
    }
    return rows;
}

// A solid 16x16 pixmap, so a pixel taken anywhere inside a painted icon has exactly this colour.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Mirrors a designer-made search grid: ten columns, with two of them (list price and VAT-inclusive
// cost) reading the same LISTE_FIAT field under different formats.
QList<GridColumn> productColumns()
{
    // The picture column has no caption and maps only the code "1" to an icon; code "0" gets no
    // picture.
    GridColumn picture =
        gridColumn(s("grdAramaViewResim"), s("IMG"), {}, 42).iconItems({{s("1"), colourIcon(Qt::blue)}});
    // The stock state maps two of the four codes to icons, which leaves "2KRT" and "3YOL" without
    // a picture in the tests.
    GridColumn state = gridColumn(s("grdAramaViewStokDurumu"), s("stok_durum"), s("Stok "), 50)
                           .iconItems({{s("1VAR"), colourIcon(Qt::green)}, {s("5YOK"), colourIcon(Qt::red)}});
    // The "muadil" column names a field that productRows does not have, and the last column has no
    // field at all and starts hidden; the tests rely on both.
    return {picture,
            gridColumn(s("grdAramaViewstokkodu"), s("stok_kodu"), s("STOK KODU"), 110),
            gridColumn(s("grdAramaViewStokAdi"), s("stok_adi"), s("ÜRÜN ADI"), 280),
            state,
            gridColumn(s("grdAramaViewBakiye"), s("stok_bakiye"), s("BAKIYE"), 50).format(s(",0.;-,0.")),
            gridColumn(s("grdAramaViewListeFiyati"), s("LISTE_FIAT"), s("LİSTE FİYATI"), 60)
                .format(s(",0.00;-,0.00"))
                .align(Qt::AlignRight | Qt::AlignVCenter),
            gridColumn(s("grdAramaViewKDVDahilMaliyet"), s("LISTE_FIAT"), s("KDV DAHİL"), 85)
                .format(s(",0.00 TL;-,0.00 TL"))
                .style(GridStyleName::Cost),
            gridColumn(s("grdAramaViewmuadil"), s("muadil"), s("MUADİL"), 100)
                .hintText(s("Muadillerin gelmesi için çif tıklayınız..")),
            gridColumn(s("grdAramaViewTarih"), s("TARIH"), s("TARİH"), 80),
            gridColumn(s("grdAramaViewStokDurumu3"), {}, s("4"), 50).hidden()};
}

// The balance rule of the product grids: above 0 green with black text, otherwise red with white.
std::optional<GridCellColours> balanceColours(const Grid &grid, int record)
{
    // The value is read from the row set by record, not by view row, so the rule stays right after
    // sorting. A NULL or missing balance would take the red branch unless real() returns something
    // above 0.
    const double balance = grid.rowSet().real(record, s("STOK_BAKIYE"));
    if (balance > 0)
        return GridCellColours{Green, Qt::black};
    return GridCellColours{Red, Qt::white};
}

// Resolves the column by its name, so a test keeps working when the column order in productColumns
// changes.
QModelIndex cell(const Grid &grid, int row, const QString &column)
{
    return grid.model()->index(row, grid.model()->columnIndex(column));
}

// The whole viewport is grabbed on each call, so this helper expects the grid to be shown and
// exposed first.
QColor pixelOf(Grid &grid, int row, const QString &column)
{
    QTableView *view = grid.tableView();
    const QRect rect = view->visualRect(cell(grid, row, column));
    // The grab is in device pixels; the rect is in logical pixels. The offsets assume a device
    // pixel ratio of 1, as on the offscreen test platform.
    const QImage image = view->viewport()->grab().toImage();
    // A point near the cell's right edge: clear of left-aligned text and of the grid line.
    return image.pixelColor(rect.right() - 3, rect.top() + 3);
}

// Delivers a tool tip request synchronously, so a hint callback has already run when sendEvent
// returns and counters can be checked right after.
void sendToolTip(QWidget *widget, const QPoint &pos)
{
    // The help event carries both the local and the global position; the tool tip is placed at the
    // global one.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The slots run in declaration order in one CatchingApplication. Each test builds its own Grid,
// but the clipboard and the tool tip are shared, so tests that use them set or hide them
// themselves.
class TestGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelPassesTheModelTester();
    void columnsAreAddressedByName();
    void cellsAreFormattedByTheDisplayFormat_data();
    void cellsAreFormattedByTheDisplayFormat();
    void iconColumnsShowThePictureOfTheCode();
    void textItemsShowTheirCaptionsOverTheCode();
    void laterStyleRuleReplacesEarlier();
    void selectionAndColumnStylesPaint();
    void balanceColoursZeroRedHalfGreen();
    void failingStyleAndColourCallbacksKeepTheDefaultLook();
    void hintsAreAskedOnlyOnRequest();
    void headerHintIsTheAlternateCaption();
    void failingHintReachesTheErrorHandler();
    void failingHintNeverReachesNotify();
    void footersSumMaximumAndCount();
    void columnsAddedAtRunTime();
    void copyOfTheFocusedCell();
    void copyKeyCopiesTheRawValue();
    void cardViewKeepsTheCurrentRow();
    void cardPicturesFromStoredImages();
    void columnWidthsSaveAndRestore();
    void checkBoxColumnWritesBack();
    void sortingKeepsRecordsForCallbacks();
    void enterIsReportedAndDoesNotMove();
    void wheelScrollsTheGridUnderThePointer();
    void newRowSetIsTakenWithoutCopy();
    void longTextsGrowTheirRowsOnScreenOnly();
    void extendedRowSetKeepsWhatIsShown_data();
    void extendedRowSetKeepsWhatIsShown();
    void textWidthsMatchTheLaidOutText_data();
    void textWidthsMatchTheLaidOutText();
    void reloadStartsWhereTheCallerFoundItsPlace_data();
    void reloadStartsWhereTheCallerFoundItsPlace();
    void plainTextCellsLookAsTheStyleDrawsThem_data();
    void plainTextCellsLookAsTheStyleDrawsThem();
};

// The tester is attached before any change, so every column insertion, row set swap, sort, style
// change and clear below is checked for correct model signals and consistent counts.
void TestGrid::modelPassesTheModelTester()
{
    RowSetModel model;
    // With QtTest reporting, any broken model rule fails this test function instead of aborting.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(productColumns());
    model.setRowSet(productRows());
    model.addColumn(gridColumn(s("grdEk"), s("RENK1"), s("Renk"), 40));
    // Two sorts in a row, on a numeric and then a text column, check that the layout change
    // signals stay sound when an order replaces another order.
    model.sort(model.columnIndex(s("grdAramaViewBakiye")), Qt::DescendingOrder);
    model.sort(model.columnIndex(s("grdAramaViewStokAdi")), Qt::AscendingOrder);
    model.setNamedStyle(GridStyleName::EvenRow, {Qt::white, Qt::black, {}});
    // An empty row set and then a full one check the transitions to and from zero rows.
    model.setRowSet(db::RowSet());
    model.setRowSet(productRows());
    model.clear();
}

// Checks the name-based column API: visibility, width, caption and value lookup, including names
// given in another letter case and names that do not exist.
void TestGrid::columnsAreAddressedByName()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());

    // Hiding goes through both the grid's own flag and the table view's hidden column, and both
    // must agree.
    QVERIFY(grid.isColumnVisible(s("grdAramaViewBakiye")));
    grid.setColumnVisible(s("grdAramaViewBakiye"), false);
    QVERIFY(!grid.isColumnVisible(s("grdAramaViewBakiye")));
    QVERIFY(grid.tableView()->isColumnHidden(grid.model()->columnIndex(s("grdAramaViewBakiye"))));
    // The last product column is created hidden, so showing it checks the opposite transition.
    QVERIFY(!grid.isColumnVisible(s("grdAramaViewStokDurumu3")));
    grid.setColumnVisible(s("grdAramaViewStokDurumu3"), true);
    QVERIFY(grid.isColumnVisible(s("grdAramaViewStokDurumu3")));
    // The given width, scaled to the grid's font (never below its caption).
    QCOMPARE(grid.column(s("grdAramaViewStokDurumu3"))->width, 50);
    // The width stored on the column stays the designer's 50; what the view gets is scaledWidth,
    // which depends on the font and the caption, so only a lower bound of 50 is fixed.
    QCOMPARE(grid.columnWidth(s("grdAramaViewStokDurumu3")),
             grid.scaledWidth(*grid.column(s("grdAramaViewStokDurumu3"))));
    QVERIFY(grid.columnWidth(s("grdAramaViewStokDurumu3")) >= 50);

    // A caption change must reach the model's header data, or the header would keep painting the
    // old text.
    grid.setColumnCaption(s("grdAramaViewBakiye"), s("MERKEZ"));
    QCOMPARE(grid.columnCaption(s("grdAramaViewBakiye")), s("MERKEZ"));
    QCOMPARE(grid.model()->headerData(grid.model()->columnIndex(s("grdAramaViewBakiye")), Qt::Horizontal).toString(),
             s("MERKEZ"));
    // Names are matched as the designers wrote them, whatever the case.
    QCOMPARE(grid.columnCaption(s("GRDARAMAVIEWSTOKKODU")), s("STOK KODU"));

    grid.setColumnWidth(s("grdAramaViewStokAdi"), 150);
    QCOMPARE(grid.columnWidth(s("grdAramaViewStokAdi")), 150);
    QCOMPARE(grid.tableView()->columnWidth(grid.model()->columnIndex(s("grdAramaViewStokAdi"))), 150);
    // A hidden column keeps its width for when it is shown again.
    grid.setColumnWidth(s("grdAramaViewBakiye"), 77);
    QCOMPARE(grid.columnWidth(s("grdAramaViewBakiye")), 77);
    grid.setColumnVisible(s("grdAramaViewBakiye"), true);
    QCOMPARE(grid.tableView()->columnWidth(grid.model()->columnIndex(s("grdAramaViewBakiye"))), 77);

    // Values of the focused row by column name; a column without a field has no value.
    grid.setCurrentRecord(1);
    QCOMPARE(grid.currentRecord(), 1);
    QCOMPARE(grid.value(s("grdAramaViewstokkodu")).toString(), s("A200"));
    QCOMPARE(grid.fieldValue(s("stok_adi")).toString(), s("YAĞ FİLTRESİ"));
    // The hidden column has an empty field name, so its value is an invalid QVariant and not an
    // empty string.
    QVERIFY(!grid.value(s("grdAramaViewStokDurumu3")).isValid());

    // Unknown names change nothing and read as defaults.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(s("has no column yok")));
    grid.setColumnVisible(s("yok"), false);
    QCOMPARE(grid.columnCaption(s("yok")), QString());
    QVERIFY(!grid.value(s("yok")).isValid());
}

// Each row pairs a display format, a raw value and the expected display text. The expectations use
// a dot for thousands and a comma for decimals.
void TestGrid::cellsAreFormattedByTheDisplayFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    // In ",0.00;-,0.00" the part before the semicolon formats positive values and the part after
    // formats negative ones. 1234.5 gives "1.234,50" and -1234.5 gives "-1.234,50".
    QTest::newRow("money") << s(",0.00;-,0.00") << QVariant(1234.5) << s("1.234,50");
    QTest::newRow("money negative") << s(",0.00;-,0.00") << QVariant(-1234.5) << s("-1.234,50");
    QTest::newRow("quantity") << s(",0.;-,0.") << QVariant(12000) << s("12.000");
    // Rounding happens at display: 99.999 with two decimals becomes "100,00", followed by the
    // format's literal " TL".
    QTest::newRow("currency") << s(",0.00 TL;-,0.00 TL") << QVariant(99.999) << s("100,00 TL");
    // The '#' places are optional digits, so 1234.5 keeps only the one decimal it has: "1.234,5".
    // A zero under this format shows nothing, which footersSumMaximumAndCount relies on.
    QTest::newRow("footer format") << s("#,###.##") << QVariant(1234.5) << s("1.234,5");
    QTest::newRow("hint format") << s("###,##0.00") << QVariant(0.5) << s("0,50");
    // A number stored as text is parsed before formatting, so "15.5" becomes "15,50" and is not
    // shown unchanged.
    QTest::newRow("number as text") << s(",0.00;-,0.00") << QVariant(s("15.5")) << s("15,50");
    // NULL shows as an empty string under any format.
    QTest::newRow("null") << s(",0.00;-,0.00") << QVariant() << QString();
    QTest::newRow("plain text") << QString() << QVariant(s("A-100")) << s("A-100");
    // Without a format, a whole number has no thousands separators: 1234567 stays "1234567".
    QTest::newRow("whole number without format") << QString() << QVariant(qint64(1234567)) << s("1234567");
    // Dates without a format are shown as day.month.year.
    QTest::newRow("date") << QString() << QVariant(QDate(2024, 3, 5)) << s("05.03.2024");
    // The expected "05.03.2024" for 07:04 shows that "mm" in these formats means the month, not
    // the minutes, and that the time part is dropped.
    QTest::newRow("date only of a date-time")
        << s("dd.mm.yyyy") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 4))) << s("05.03.2024");
    // A date-time held as text is parsed and formatted as a date too.
    QTest::newRow("date-time as text") << s("dd.mm.yyyy") << QVariant(s("2024-03-05 07:04:00")) << s("05.03.2024");
}

// Each data row gets a one-column grid and one record, so index(0, 0) is always the cell under
// test.
void TestGrid::cellsAreFormattedByTheDisplayFormat()
{
    QFETCH(QString, format);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    db::RowSet rows({s("V")});
    rows.appendCell(value);
    Grid grid;
    grid.setColumns({gridColumn(s("c"), s("V"), s("V"), 80).format(format)});
    grid.setRowSet(std::move(rows));
    // The display role carries the formatted text while RawValueRole returns the stored value
    // unchanged, which is what copying and callbacks use.
    QCOMPARE(grid.model()->index(0, 0).data().toString(), expected);
    // The raw value stays as the row set holds it.
    QCOMPARE(grid.model()->index(0, 0).data(RowSetModel::RawValueRole), value);
}

// Checks that an icon column maps each code to the QIcon the column was given, shows no text, and
// paints that icon in the cell.
void TestGrid::iconColumnsShowThePictureOfTheCode()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());
    const GridColumn *state = grid.column(s("grdAramaViewStokDurumu"));
    QVERIFY(state);
    // Row 0 "1VAR", row 1 "5YOK", row 2 "2KRT" (no picture for this code).
    const QIcon inStock = cell(grid, 0, s("grdAramaViewStokDurumu")).data(Qt::DecorationRole).value<QIcon>();
    // cacheKey equality proves the model hands back the same icon object the column holds, not a
    // copy drawn anew.
    QCOMPARE(inStock.cacheKey(), state->icons.value(s("1VAR")).cacheKey());
    const QIcon none = cell(grid, 1, s("grdAramaViewStokDurumu")).data(Qt::DecorationRole).value<QIcon>();
    QCOMPARE(none.cacheKey(), state->icons.value(s("5YOK")).cacheKey());
    // A code without an entry in the icon map gives an invalid decoration, not an empty icon.
    QVERIFY(!cell(grid, 2, s("grdAramaViewStokDurumu")).data(Qt::DecorationRole).isValid());
    // An icon column shows no text; the picture column shows its picture for "1" only.
    QCOMPARE(cell(grid, 0, s("grdAramaViewStokDurumu")).data().toString(), QString());
    QVERIFY(cell(grid, 0, s("grdAramaViewResim")).data(Qt::DecorationRole).isValid());
    QVERIFY(!cell(grid, 1, s("grdAramaViewResim")).data(Qt::DecorationRole).isValid());

    // Painted: the picture is drawn where the column puts it.
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QRect rect = grid.tableView()->visualRect(cell(grid, 0, s("grdAramaViewStokDurumu")));
    const QImage image = grid.tableView()->viewport()->grab().toImage();
    // colourIcon fills the whole pixmap, so the cell centre is green only if the icon for "1VAR"
    // is drawn centred in its cell.
    QCOMPARE(image.pixelColor(rect.center()), QColor(Qt::green));
}

// Checks that a text item list replaces codes by captions for display only, while the value and
// the raw role keep the code.
void TestGrid::textItemsShowTheirCaptionsOverTheCode()
{
    Grid grid;
    grid.setColumns({gridColumn(s("durum"), s("stok_durum"), s("Durum"), 80)
                         .items({{s("1VAR"), s("Stok Var")}, {s("5YOK"), s("Stok Yok")}})});
    grid.setRowSet(productRows());
    // a code with a caption shows it; any other code shows as it is
    QCOMPARE(cell(grid, 0, s("durum")).data().toString(), s("Stok Var"));
    QCOMPARE(cell(grid, 1, s("durum")).data().toString(), s("Stok Yok"));
    // Record 2 holds "2KRT", which has no caption, so the code itself is shown.
    QCOMPARE(cell(grid, 2, s("durum")).data().toString(), s("2KRT"));
    // the value stays the code
    QCOMPARE(grid.value(0, s("durum")).toString(), s("1VAR"));
    QCOMPARE(cell(grid, 0, s("durum")).data(RowSetModel::RawValueRole).toString(), s("1VAR"));
}

// Checks precedence: later style rules override earlier ones, and the content callback overrides
// all rules whenever it names a style.
void TestGrid::laterStyleRuleReplacesEarlier()
{
    Grid grid;
    grid.setColumns(productColumns());
    const GridStyle even{QColor(250, 250, 250), Qt::black, {}};
    const GridStyle odd{QColor(230, 240, 250), Qt::black, {}};
    grid.setNamedStyle(GridStyleName::EvenRow, even);
    grid.setNamedStyle(GridStyleName::OddRow, odd);
    grid.setNamedStyle(GridStyleName::Campaign, {QColor(255, 255, 0), {}, {}});
    grid.setNamedStyle(GridStyleName::Colour1, {QColor(255, 200, 145), {}, {}});
    grid.setNamedStyle(GridStyleName::Colour2, {QColor(200, 145, 255), {}, {}});
    auto positive = [](const QVariant &v) { return v.toDouble() > 0; };
    grid.addStyleRule(s("KAMPANYA"), positive, GridStyleName::Campaign);
    grid.addStyleRule(s("RENK1"), positive, GridStyleName::Colour1);
    grid.addStyleRule(s("RENK2"), positive, GridStyleName::Colour2);
    grid.setRowSet(productRows());

    // Reads the background role from the model and not from pixels, so the grid does not need to
    // be shown here.
    auto background = [&](int row) {
        return cell(grid, row, s("grdAramaViewstokkodu")).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // Record 0 has all three flags at 0, so it falls back to the even-row style.
    QCOMPARE(background(0), even.background);       // no rule matches
    QCOMPARE(background(1), QColor(200, 145, 255)); // KAMPANYA 1 and RENK2 1: the later rule wins
    QCOMPARE(background(2), QColor(255, 255, 0));   // KAMPANYA only
    QCOMPARE(background(3), QColor(255, 200, 145)); // RENK1 only
    // The model also exposes which named style won, so painting code can tell it apart from the
    // row styles.
    QCOMPARE(cell(grid, 1, s("grdAramaViewstokkodu")).data(RowSetModel::StyleNameRole).toString(),
             GridStyleName::Colour2);

    // The content callback is asked after the rules and wins when it names a style.
    grid.setContentStyle(
        [](int record, const GridColumn &) { return record == 2 ? GridStyleName::Colour1 : QString(); });
    // The content callback returns Colour1 for record 2, overriding the Campaign rule; for every
    // other record it returns an empty name, so record 1 keeps the Colour2 rule.
    QCOMPARE(background(2), QColor(255, 200, 145));
    QCOMPARE(background(1), QColor(200, 145, 255));
}

// Checks painted colours of selection, row and column styles, that custom cell colours survive
// selection, and the header font, grid line colour and header height.
void TestGrid::selectionAndColumnStylesPaint()
{
    Grid grid;
    grid.setColumns(productColumns());
    QFont bold = grid.font();
    bold.setBold(true);
    // Distinct even and odd backgrounds let the pixel checks tell row 0 from row 3 and both from
    // the selection colour.
    grid.setNamedStyle(GridStyleName::EvenRow, {QColor(250, 250, 250), Qt::black, {}});
    grid.setNamedStyle(GridStyleName::OddRow, {QColor(230, 240, 250), Qt::black, {}});
    grid.setNamedStyle(GridStyleName::Selection, {QColor(0, 0, 128), Qt::white, {}});
    grid.setNamedStyle(GridStyleName::Cost, {QColor(255, 220, 220), Qt::black, bold});
    grid.setNamedStyle(GridStyleName::Header, {{}, Qt::black, bold});
    // The callback captures the grid by reference and reads the balance through balanceColours; it
    // is set before the row set so the first paint already uses it.
    grid.setColumnColours(s("grdAramaViewBakiye"), [&grid](int record) { return balanceColours(grid, record); });
    grid.setRowSet(productRows());
    grid.resize(1100, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Moving to record 1 selects its row, which is painted with the Selection style.
    grid.setCurrentRecord(1);
    // pixelOf samples near the right edge, clear of the left-aligned code text, so the pixel is
    // pure background.
    QCOMPARE(pixelOf(grid, 1, s("grdAramaViewstokkodu")), QColor(0, 0, 128)); // selected row
    QCOMPARE(pixelOf(grid, 0, s("grdAramaViewstokkodu")), QColor(250, 250, 250));
    QCOMPARE(pixelOf(grid, 3, s("grdAramaViewstokkodu")), QColor(230, 240, 250));
    // The cost column keeps its own style on every unselected row.
    QCOMPARE(pixelOf(grid, 0, s("grdAramaViewKDVDahilMaliyet")), QColor(255, 220, 220));
    QCOMPARE(cell(grid, 0, s("grdAramaViewKDVDahilMaliyet")).data(Qt::FontRole).value<QFont>().bold(), true);
    // Custom colours stay on the selected row: a balance must stay readable.
    QCOMPARE(pixelOf(grid, 1, s("grdAramaViewBakiye")), Red);
    QCOMPARE(pixelOf(grid, 0, s("grdAramaViewBakiye")), Green);
    // The Header named style has a bold font and no background; the model reports that font for
    // header sections.
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(), true);

    // Only the setter and getter round trip are checked for the line colour; the header height is
    // checked on the header widget itself.
    grid.setGridLineColor(QColor(235, 235, 235));
    QCOMPARE(grid.gridLineColor(), QColor(235, 235, 235));
    grid.setHeaderHeight(35);
    QCOMPARE(grid.tableView()->horizontalHeader()->height(), 35);
}

// Checks the boundary of balanceColours: only values strictly above zero are green.
void TestGrid::balanceColoursZeroRedHalfGreen()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setColumnColours(s("grdAramaViewBakiye"), [&grid](int record) { return balanceColours(grid, record); });
    grid.setRowSet(productRows());
    auto colours = [&](int row) {
        const QModelIndex i = cell(grid, row, s("grdAramaViewBakiye"));
        return std::pair(i.data(Qt::BackgroundRole).value<QBrush>().color(),
                         i.data(Qt::ForegroundRole).value<QBrush>().color());
    };
    // Records 0 to 3 have balances 12, 0, 0.5 and -2, so only 0 and -2 take the red branch.
    QCOMPARE(colours(0), std::pair(Green, QColor(Qt::black))); // 12
    QCOMPARE(colours(1), std::pair(Red, QColor(Qt::white)));   // exactly 0
    QCOMPARE(colours(2), std::pair(Green, QColor(Qt::black))); // 0.5
    QCOMPARE(colours(3), std::pair(Red, QColor(Qt::white)));   // -2
}

// Checks that throwing rule predicates, column colour callbacks and content callbacks leave cells
// with their default style and do not break painting.
void TestGrid::failingStyleAndColourCallbacksKeepTheDefaultLook()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setNamedStyle(GridStyleName::EvenRow, {QColor(250, 250, 250), Qt::black, {}});
    grid.setNamedStyle(GridStyleName::Campaign, {QColor(255, 255, 0), {}, {}});
    // The predicate throws for every record, so record 0 must fall back to the even-row style
    // instead of Campaign or an error.
    grid.addStyleRule(
        s("KAMPANYA"), [](const QVariant &) -> bool { throw std::runtime_error("okunamadı"); },
        GridStyleName::Campaign);
    grid.setColumnColours(s("grdAramaViewBakiye"),
                          [](int) -> std::optional<GridCellColours> { throw std::runtime_error("okunamadı"); });
    grid.setRowSet(productRows());
    // Record 0 is row 0, an even row, so the expected background is the even style's colour.
    const QModelIndex balance = cell(grid, 0, s("grdAramaViewBakiye"));
    QCOMPARE(balance.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(250, 250, 250));
    // CustomColoursRole tells whether a column colour callback supplied this cell's colours; a
    // throwing callback counts as none.
    QCOMPARE(balance.data(RowSetModel::CustomColoursRole).toBool(), false);

    // The rules are cleared so that only the throwing content callback can affect the cell checked
    // next.
    grid.clearFooters();
    grid.model()->clearStyleRules();
    // With this callback throwing on every call, the stock name cell still shows the even-row
    // background.
    grid.setContentStyle([](int, const GridColumn &) -> QString { throw std::runtime_error("okunamadı"); });
    QCOMPARE(cell(grid, 0, s("grdAramaViewStokAdi")).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(250, 250, 250));
    // Painting with throwing callbacks does not fail either.
    grid.resize(800, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // grab() paints the whole widget, so every throwing callback runs during a real paint here.
    QVERIFY(!grid.grab().isNull());
}

// Checks that hint callbacks run only when a tool tip is requested, once per request with no
// caching, and that carriage returns become line breaks only in the shown tip.
void TestGrid::hintsAreAskedOnlyOnRequest()
{
    Grid grid;
    grid.setColumns(productColumns());
    // Both hint callbacks count into one counter, so the total shows exactly how many requests
    // reached any callback.
    int asked = 0;
    int lastRecord = -1;
    grid.setColumnHint(s("grdAramaViewStokDurumu"), [&](int record) {
        ++asked;
        lastRecord = record;
        // Only record 0 holds "1VAR"; every other record gets an empty hint.
        return grid.rowSet().text(record, s("stok_durum")) == s("1VAR") ? s("Stok Var") : QString();
    });
    // The hint separates lines with lone carriage returns, which the tool tip has to turn into
    // line breaks.
    grid.setColumnHint(s("grdAramaViewListeFiyati"), [&](int) {
        ++asked;
        return s("İskonto : %10+\r\rNet Fiyat : 90,00 TL");
    });
    grid.setRowSet(productRows());
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Painting, the model tester's look at every role and moving the focus ask no hint.
    QVERIFY(!grid.grab().isNull());
    {
        // The tester goes through every role of every cell when it is created; the inner block
        // ends it right away, so its reads are part of what must not ask hints.
        QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Changing the current record must not ask for hints either; the counter stays at 0 after all
    // of these.
    grid.setCurrentRecord(2);
    QCOMPARE(asked, 0);

    QTableView *view = grid.tableView();
    const QRect first = view->visualRect(cell(grid, 0, s("grdAramaViewStokDurumu")));
    // The first request asks record 0's state hint once and shows "Stok Var".
    sendToolTip(view->viewport(), first.center());
    QCOMPARE(asked, 1);
    QCOMPARE(lastRecord, 0);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), s("Stok Var"));
    // Asked again on every request: nothing is cached.
    sendToolTip(view->viewport(), first.center());
    // The same cell asked again runs the callback again, so a hint may change between requests.
    QCOMPARE(asked, 2);
    // A cell whose hint is empty shows none.
    sendToolTip(view->viewport(), view->visualRect(cell(grid, 1, s("grdAramaViewStokDurumu"))).center());
    // Record 1 gets an empty hint, and an empty hint hides any tip that is showing.
    QCOMPARE(asked, 3);
    QCOMPARE(lastRecord, 1);
    QTRY_VERIFY(!QToolTip::isVisible());
    // Lone carriage returns break lines in the tool tip; the hint itself keeps them.
    sendToolTip(view->viewport(), view->visualRect(cell(grid, 0, s("grdAramaViewListeFiyati"))).center());
    QCOMPARE(QToolTip::text(), s("İskonto : %10+\n\nNet Fiyat : 90,00 TL"));
    // Calling hint() directly runs the callback too, which makes this the fifth call: the tool tip
    // request before it was the fourth.
    QCOMPARE(grid.hint(0, s("grdAramaViewListeFiyati")), s("İskonto : %10+\r\rNet Fiyat : 90,00 TL"));
    // A column without a hint callback asks nothing.
    sendToolTip(view->viewport(), view->visualRect(cell(grid, 0, s("grdAramaViewStokAdi"))).center());
    // Still 5 after the request on the stock name cell, since that column has no hint callback.
    QCOMPARE(asked, 5);
    QToolTip::hideText();
}

// Checks that a header section's tool tip is the column's hint text, and that columns without one
// report no tool tip role.
void TestGrid::headerHintIsTheAlternateCaption()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());
    grid.resize(1200, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView *header = grid.tableView()->horizontalHeader();
    const int muadil = grid.model()->columnIndex(s("grdAramaViewmuadil"));
    // The point lies 5 pixels inside the section's left edge, which stays inside the "muadil"
    // section whatever widths the columns end up with.
    sendToolTip(header->viewport(), QPoint(header->sectionViewportPosition(muadil) + 5, header->height() / 2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), s("Muadillerin gelmesi için çif tıklayınız.."));
    // Most columns have no alternate caption and show no hint.
    QVERIFY(!grid.model()
                 ->headerData(grid.model()->columnIndex(s("grdAramaViewStokAdi")), Qt::Horizontal, Qt::ToolTipRole)
                 .isValid());
    QToolTip::hideText();
}

// Checks that an exception from a hint callback is passed to the error handler with its message
// and shows no tool tip.
void TestGrid::failingHintReachesTheErrorHandler()
{
    // Collects what reaches the error handler while it is alive; mesajlar() returns the collected
    // messages.
    testsupport::SinirKaydi reported;
    Grid grid;
    grid.setColumns(productColumns());
    grid.setColumnHint(s("grdAramaViewStokDurumu"), [](int) -> QString { throw std::runtime_error("bağlantı koptu"); });
    grid.setRowSet(productRows());
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.tableView();
    sendToolTip(view->viewport(), view->visualRect(cell(grid, 0, s("grdAramaViewStokDurumu"))).center());
    // Exactly one message: the exception text of the single request.
    QCOMPARE(reported.mesajlar(), QStringList{s("bağlantı koptu")});
    QVERIFY(!QToolTip::isVisible());
}

// Checks that an exception from a hint callback is caught inside the grid and never unwinds
// through Qt's event delivery.
void TestGrid::failingHintNeverReachesNotify()
{
    // The cast holds because main() creates a CatchingApplication as the only application object.
    auto *app = static_cast<CatchingApplication *>(QCoreApplication::instance());
    // Cleared first, so an exception kept by an earlier test cannot fail or pass this one.
    app->escaped = nullptr;
    Grid grid;
    grid.setColumns(productColumns());
    grid.setColumnHint(s("grdAramaViewStokDurumu"), [](int) -> QString { throw std::runtime_error("sorgu hatası"); });
    grid.setRowSet(productRows());
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.tableView();
    sendToolTip(view->viewport(), view->visualRect(cell(grid, 0, s("grdAramaViewStokDurumu"))).center());
    // The error stops at the view's boundary: nothing unwinds through Qt's frames into notify().
    QVERIFY(!app->escaped);
    // The grid stays usable afterwards.
    grid.setCurrentRecord(3);
    QCOMPARE(grid.currentRecord(), 3);
}

// Checks footer sums, maximums and counts over NULLs, their text with and without a caption,
// recomputation on a new row set, and that the footer strip follows horizontal scrolling.
void TestGrid::footersSumMaximumAndCount()
{
    Grid grid;
    grid.setColumns(productColumns());
    // Footer items name the field, not the column; "liste_fiat" in lower case must still match the
    // LISTE_FIAT field and the list price column.
    grid.addFooter({s("liste_fiat"), GridFooterItem::Kind::Sum, s("#,###.##"), s("Toplam")});
    grid.addFooter({s("STOK_BAKIYE"), GridFooterItem::Kind::Max, s("#,###.##"), {}});
    grid.addFooter({s("TARIH"), GridFooterItem::Kind::Count, s("#,###.##"), s("Adet")});
    // A footer on a field no row set has must be accepted without error and show nothing.
    grid.addFooter({s("YOK_BOYLE"), GridFooterItem::Kind::Sum, s("#,###.##"), s("Toplam")});
    grid.setRowSet(productRows());

    // LISTE_FIAT: 1234.5, -1234.5, NULL, 0 -> the sum is 0, which "#,###.##" shows empty.
    QCOMPARE(grid.footerValue(s("grdAramaViewListeFiyati")).toDouble(), 0.0);
    // The caption is followed by ": " and then the formatted value; a zero under "#,###.##"
    // formats to nothing, which leaves "Toplam: ".
    QCOMPARE(grid.footerText(s("grdAramaViewListeFiyati")), s("Toplam: "));
    // The maximum of 12, 0, 0.5 and -2 is 12; no caption means the text is the value alone.
    QCOMPARE(grid.footerValue(s("grdAramaViewBakiye")).toDouble(), 12.0);
    QCOMPARE(grid.footerText(s("grdAramaViewBakiye")), s("12"));
    // Count counts the values present: one date is NULL.
    QCOMPARE(grid.footerValue(s("grdAramaViewTarih")).toLongLong(), 3);
    QCOMPARE(grid.footerText(s("grdAramaViewTarih")), s("Adet: 3"));
    // A column without a footer item has an empty footer text.
    QCOMPARE(grid.footerText(s("grdAramaViewStokAdi")), QString());

    // A new row set gives new footers.
    db::RowSet more({s("LISTE_FIAT"), s("STOK_BAKIYE"), s("TARIH")});
    // The new set has prices 1000.25, 2500 and 3.5 and balances of their negatives, each with a
    // date.
    for (double v : {1000.25, 2500.0, 3.5}) {
        more.appendCell(v);
        more.appendCell(-v);
        more.appendCell(QDate(2024, 1, 1));
    }
    grid.setRowSet(std::move(more));
    // 1000.25 + 2500 + 3.5 = 3503.75, shown as "3.503,75".
    QCOMPARE(grid.footerText(s("grdAramaViewListeFiyati")), s("Toplam: 3.503,75"));
    // The maximum of -1000.25, -2500 and -3.5 is -3.5, shown with a minus sign as "-3,5".
    QCOMPARE(grid.footerValue(s("grdAramaViewBakiye")).toDouble(), -3.5);
    QCOMPARE(grid.footerText(s("grdAramaViewBakiye")), s("-3,5"));
    QCOMPARE(grid.footerText(s("grdAramaViewTarih")), s("Adet: 3"));

    // The strip stands under the table and follows its columns.
    grid.resize(500, 300);
    // The grid is only 500 wide, narrower than the columns, so the horizontal scroll bar has room
    // to move.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.footer()->isVisible());
    // The footer is laid out below the table, not over its last rows.
    QVERIFY(grid.footer()->geometry().top() >= grid.tableView()->geometry().bottom());
    const QImage before = grid.footer()->grab().toImage();
    // The grab changes after scrolling, which shows the footer cells move with the table's
    // columns.
    grid.tableView()->horizontalScrollBar()->setValue(60);
    QVERIFY(grid.footer()->grab().toImage() != before);
}

// Checks a grid built entirely at run time: columns added one by one with centred headers, money
// formats and footers, then a column added after the rows arrived.
void TestGrid::columnsAddedAtRunTime()
{
    // As the bonus report grids are made: no columns at design time, all added at start.
    Grid grid;
    // The object name matches the column name prefix used below.
    grid.setObjectName(s("grdPrim"));
    const struct
    {
        const char *caption, *field;
        int width;
        bool money;
    } columns[] = {{"Tipi", "TIPI", 100, false},           {"Belge No", "BELGE_NO", 100, false},
                   {"Tarih", "TARIH", 100, false},         {"Cari Kod", "CARI_KOD", 100, false},
                   {"Cari İsim", "CARI_ISIM", 250, false}, {"Açıklama", "ACIKLAMA", 150, false},
                   {"Tutar", "TUTAR", 100, true},          {"Prim", "PRIM", 100, true}};
    // Each column is named by the prefix plus its field, so "grdPrimViewTUTAR" reads the TUTAR
    // field.
    for (const auto &c : columns) {
        GridColumn column =
            gridColumn(s("grdPrimView") + s(c.field), s(c.field), s(c.caption), c.width).centredHeader();
        // format() is called on the column's own copy, so it is assumed to change the column in
        // place and not only to return a changed copy.
        if (c.money)
            column.format(s(",0.00;-,0.00"));
        grid.addColumn(column);
    }
    // Footers can be added before any row set exists; they are computed when the rows arrive.
    grid.addFooter({s("TUTAR"), GridFooterItem::Kind::Sum, s("#,###.##"), s("Toplam")});
    grid.addFooter({s("PRIM"), GridFooterItem::Kind::Sum, s("#,###.##"), s("Toplam")});

    db::RowSet rows(
        {s("TIPI"), s("BELGE_NO"), s("TARIH"), s("CARI_KOD"), s("CARI_ISIM"), s("ACIKLAMA"), s("TUTAR"), s("PRIM")});
    // Three records: amounts 1000, 2000 and 3000 and bonuses 10.5, 21 and 31.5.
    for (int i = 0; i < 3; ++i) {
        rows.appendCell(s("Fatura"));
        rows.appendCell(s("F%1").arg(i));
        rows.appendCell(QDate(2024, 5, i + 1));
        // CARI_KOD holds "120.01" as text; nothing in this test reads it back, so its display is
        // left unchecked.
        rows.appendCell(s("120.01"));
        rows.appendCell(s("DENEME OTO"));
        rows.appendCell(QVariant());
        rows.appendCell(1000.0 * (i + 1));
        rows.appendCell(10.5 * (i + 1));
    }
    grid.setRowSet(std::move(rows));

    // All eight added columns are known by name; none was lost or merged.
    QCOMPARE(grid.columnNames().size(), 8);
    QCOMPARE(grid.column(s("grdPrimViewCARI_ISIM"))->width, 250);
    QCOMPARE(grid.columnWidth(s("grdPrimViewCARI_ISIM")), grid.scaledWidth(*grid.column(s("grdPrimViewCARI_ISIM"))));
    const int tutar = grid.model()->columnIndex(s("grdPrimViewTUTAR"));
    // The header alignment role carries both the centring and the word-wrap flag, so the test
    // masks out the alignment bits before comparing.
    const int headerFlags = grid.model()->headerData(tutar, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    QCOMPARE(Qt::Alignment(headerFlags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
             Qt::Alignment(Qt::AlignCenter));
    QVERIFY(headerFlags & Qt::TextWordWrap);
    // Record 1 holds 2000, shown as "2.000,00" under the money format.
    QCOMPARE(grid.model()->index(1, tutar).data().toString(), s("2.000,00"));
    // 1000 + 2000 + 3000 = 6000; "#,###.##" drops the empty decimals, giving "Toplam: 6.000".
    QCOMPARE(grid.footerText(s("grdPrimViewTUTAR")), s("Toplam: 6.000"));
    // 10.5 + 21 + 31.5 = 63, shown as "63" without decimals.
    QCOMPARE(grid.footerText(s("grdPrimViewPRIM")), s("Toplam: 63"));

    // A column added after the rows arrived reads them at once.
    grid.addColumn(gridColumn(s("grdPrimViewBelge"), s("belge_no"), s("Belge"), 60));
    // The new column reads "belge_no" from the current rows at once: record 2's BELGE_NO is "F2".
    QCOMPARE(grid.model()->index(2, grid.model()->columnIndex(s("grdPrimViewBelge"))).data().toString(), s("F2"));
}

// Checks copyFocusedCell: it copies the raw value of the focused cell to the clipboard, numbers in
// plain notation and not by the display format, and nothing on an empty grid.
void TestGrid::copyOfTheFocusedCell()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());
    grid.setCurrentRecord(0);
    grid.setFocusedColumn(s("grdAramaViewResim"));
    QCOMPARE(grid.focusedColumnName(), s("grdAramaViewResim"));
    // The picture column copies its value, not a picture.
    QCOMPARE(grid.copyFocusedCell(), s("1"));
    // The copy is placed on the system clipboard as well as returned.
    QCOMPARE(QGuiApplication::clipboard()->text(), s("1"));
    grid.setFocusedColumn(s("grdAramaViewstokkodu"));
    grid.setCurrentRecord(3);
    // The focused column is kept when the current record changes, so record 3's code "B100" is
    // copied.
    QCOMPARE(grid.copyFocusedCell(), s("B100"));
    QCOMPARE(QGuiApplication::clipboard()->text(), s("B100"));
    // Numbers are copied as numbers, in the user's notation, not by the display format.
    grid.setFocusedColumn(s("grdAramaViewListeFiyati"));
    grid.setCurrentRecord(0);
    // The display would be "1.234,50"; the copy is the plain number with a decimal comma and no
    // grouping.
    QCOMPARE(grid.copyFocusedCell(), s("1234,5"));
    // An empty grid copies nothing and leaves the clipboard alone.
    grid.clear();
    // After clear() there is no current record, so an empty string is returned.
    QCOMPARE(grid.copyFocusedCell(), QString());
    // The clipboard still holds the previous copy, proving an empty copy does not overwrite it.
    QCOMPARE(QGuiApplication::clipboard()->text(), s("1234,5"));
}

// Checks that the platform copy key sequence on the table copies the raw value of the focused
// cell.
void TestGrid::copyKeyCopiesTheRawValue()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentRecord(2);
    grid.setFocusedColumn(s("grdAramaViewResim"));
    // The clipboard is cleared so that the "1" seen afterwards can only come from this key press.
    QGuiApplication::clipboard()->clear();
    grid.tableView()->setFocus();
    // Record 2's picture code is "1", so the copy is the code and not the icon.
    QTest::keySequence(grid.tableView(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), s("1"));
}

// Checks that switching to the card view keeps the current record, that moving in the cards moves
// the grid, and that footers show in table mode only.
void TestGrid::cardViewKeepsTheCurrentRow()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setCardPictureColumn(s("grdAramaViewResim"));
    grid.setRowSet(productRows());
    grid.resize(800, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentRecord(2);

    // Created before the switch, so any signal the switch itself emits is recorded too; only the
    // last emission is checked.
    QSignalSpy changed(&grid, &Grid::currentRecordChanged);
    // The table is hidden and the card view shown; the current record must survive the swap.
    grid.setViewMode(Grid::ViewMode::Cards);
    QVERIFY(grid.cardView()->isVisible());
    QVERIFY(!grid.tableView()->isVisible());
    QCOMPARE(grid.currentRecord(), 2);
    QCOMPARE(grid.cardView()->currentIndex().row(), 2);
    // The current card has a non-empty rect, so the card view has actually laid out its items.
    QVERIFY(!grid.cardView()->visualRect(grid.cardView()->currentIndex()).isEmpty());
    QVERIFY(!grid.grab().isNull());
    // The card's picture comes from the picture column's icon for the code ("1" has one, "0" none).
    QVERIFY(!grid.cardView()->picture(0).isNull());
    // Record 0's picture code "1" has an icon; record 1's "0" has none.
    QVERIFY(grid.cardView()->picture(1).isNull());

    // Moving in the cards moves the grid's row; back in the table the row is kept.
    QTest::keyClick(grid.cardView(), Qt::Key_Right);
    // Right moves from card 2 to card 3, and the grid's current record follows.
    QCOMPARE(grid.currentRecord(), 3);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().first().toInt(), 3);
    grid.setViewMode(Grid::ViewMode::Table);
    QVERIFY(grid.tableView()->isVisible());
    // Back in the table the record stays 3, and value() reads record 3's code "B100".
    QCOMPARE(grid.currentRecord(), 3);
    QCOMPARE(grid.value(s("grdAramaViewstokkodu")).toString(), s("B100"));
    // Footers belong to the table.
    grid.addFooter({s("STOK_BAKIYE"), GridFooterItem::Kind::Sum, s("#,###.##"), {}});
    grid.setViewMode(Grid::ViewMode::Cards);
    // The footer strip is hidden in card mode even though an item was just added, and shown again
    // in table mode.
    QVERIFY(!grid.footer()->isVisible());
    grid.setViewMode(Grid::ViewMode::Table);
    QVERIFY(grid.footer()->isVisible());
}

// Checks picture columns that hold encoded image bytes: cards and table cells decode them, a NULL
// gives no picture, and copying the cell gives no text.
void TestGrid::cardPicturesFromStoredImages()
{
    // The catalogue view: the column holds the product's picture itself.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The image is written as PNG bytes into a QByteArray through a QBuffer, as such a field would
    // arrive from the database.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Record 0 has the picture bytes; record 1 has NULL.
    db::RowSet rows({s("STOK_KODU"), s("STOK_IMG")});
    rows.appendCell(s("A1"));
    rows.appendCell(png);
    rows.appendCell(s("A2"));
    rows.appendCell(QVariant());
    Grid grid;
    GridColumn picture = gridColumn(s("grdAramaViewResim"), s("STOK_IMG"), {}, 200);
    // The kind is set directly on the member, as gridColumn offers no builder step for it here.
    picture.kind = GridColumn::Kind::Picture;
    grid.setColumns({picture, gridColumn(s("grdAramaViewstokkodu"), s("stok_kodu"), s("STOK KODU"), 110)});
    grid.setCardPictureColumn(s("grdAramaViewResim"));
    grid.setRowSet(std::move(rows));
    // The decoded picture keeps the image's 40x20 size.
    QCOMPARE(grid.cardView()->picture(0).size(), QSize(40, 20));
    QVERIFY(grid.cardView()->picture(1).isNull());
    // The cards show only the code column as text, column 1; the picture column is not repeated
    // among the texts.
    QCOMPARE(grid.cardView()->shownColumns(), QList<int>{1});
    // The table draws it too, scaled into the cell.
    grid.setRowHeight(60);
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QRect rect = grid.tableView()->visualRect(grid.model()->index(0, 0));
    // The row height of 60 leaves room for the scaled picture to cover the cell centre, whose
    // pixel is the image's dark cyan.
    QCOMPARE(grid.tableView()->viewport()->grab().toImage().pixelColor(rect.center()), QColor(Qt::darkCyan));
    // Copying the picture cell copies no bytes.
    grid.setCurrentRecord(0);
    grid.setFocusedColumn(s("grdAramaViewResim"));
    // Copying the picture cell returns an empty string, not the PNG bytes.
    QCOMPARE(grid.copyFocusedCell(), QString());
    grid.setViewMode(Grid::ViewMode::Cards);
    QVERIFY(!grid.grab().isNull());
}

// Checks that column widths save into a map keyed by column name and restore from it, with unknown
// and malformed entries ignored.
void TestGrid::columnWidthsSaveAndRestore()
{
    QVariantMap saved;
    {
        Grid grid;
        grid.setColumns(productColumns());
        grid.setColumnWidth(s("grdAramaViewStokAdi"), 321);
        // The width is changed on the header section directly, as a user's drag would change it;
        // columnWidths() must read that as well.
        grid.tableView()->horizontalHeader()->resizeSection(grid.model()->columnIndex(s("grdAramaViewstokkodu")), 99);
        saved = grid.columnWidths();
    }
    QCOMPARE(saved.value(s("grdAramaViewStokAdi")).toInt(), 321);
    QCOMPARE(saved.value(s("grdAramaViewstokkodu")).toInt(), 99);
    // The hidden column is saved with its width of 50 even though its section is hidden.
    QCOMPARE(saved.value(s("grdAramaViewStokDurumu3")).toInt(), 50); // hidden columns keep theirs

    // The extra key names no column, and the other entry is text instead of a number; restore must
    // skip both.
    saved.insert(s("eskiKolon"), 80);                  // a column that no longer exists
    saved.insert(s("grdAramaViewBakiye"), s("bozuk")); // a broken entry
    Grid grid;
    grid.setColumns(productColumns());
    // Restoring goes into a fresh grid that never saw the saved widths.
    grid.restoreColumnWidths(saved);
    QCOMPARE(grid.columnWidth(s("grdAramaViewStokAdi")), 321);
    QCOMPARE(grid.columnWidth(s("grdAramaViewstokkodu")), 99);
    // The broken balance entry is skipped and the column keeps its default scaled width.
    QCOMPARE(grid.columnWidth(s("grdAramaViewBakiye")), grid.scaledWidth(*grid.column(s("grdAramaViewBakiye"))));
    // Restoring does not create a column for an unknown name.
    QVERIFY(!grid.hasColumn(s("eskiKolon")));
}

// Checks check box columns: their state comes from the field, only columns with a writer are
// checkable, and a click writes through the writer with the record's key.
void TestGrid::checkBoxColumnWritesBack()
{
    db::RowSet rows({s("INCKEYNO"), s("sp_onay"), s("stok_kodu")});
    // Three records with keys 100, 101 and 102; only record 1 has sp_onay 0, so it starts
    // unchecked.
    for (int i = 0; i < 3; ++i) {
        rows.appendCell(100 + i);
        rows.appendCell(i == 1 ? 0 : 1);
        rows.appendCell(s("S%1").arg(i));
    }
    Grid grid;
    GridColumn tick = gridColumn(s("grdv_spt_onay"), s("sp_onay"), s("Onay"), 40);
    tick.kind = GridColumn::Kind::CheckBox;
    // A second check box column on the same field but without a writer, so it must stay read only.
    GridColumn readOnly = gridColumn(s("grdv_ro"), s("sp_onay"), s("RO"), 40);
    readOnly.kind = GridColumn::Kind::CheckBox;
    grid.setColumns({tick, readOnly, gridColumn(s("grdv_Spt_StokKodu"), s("stok_kodu"), s("Stok Kodu"), 100)});
    QList<std::pair<int, int>> written;
    // The writer records the record's INCKEYNO and the new value; the key is read by record, so it
    // holds under sorting too.
    grid.setColumnWriter(s("grdv_spt_onay"), [&](int record, int value) {
        written.append({grid.rowSet().integer(record, s("INCKEYNO")), value});
    });
    grid.setRowSet(std::move(rows));
    // The tester checks the dataChanged the check box write must emit.
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QModelIndex second = grid.model()->index(1, 0);
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(second.flags() & Qt::ItemIsUserCheckable);
    // Without a writer the cell is not user-checkable, and setData on it is refused.
    QVERIFY(!(grid.model()->index(1, 1).flags() & Qt::ItemIsUserCheckable));
    QVERIFY(!grid.model()->setData(grid.model()->index(1, 1), Qt::Checked, Qt::CheckStateRole));

    // A click on the tick writes the new value back through the callback.
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.tableView();
    // The option mirrors what the view gives its delegate, so the style reports the same check
    // indicator rect the delegate uses.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(second);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    // The click checks record 1 and writes 1 for key 101, exactly once.
    QCOMPARE(written, (QList<std::pair<int, int>>{{101, 1}}));
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // After the write the grid's value for record 1 reads 1 as well.
    QCOMPARE(grid.value(1, s("grdv_spt_onay")).toInt(), 1);

    // A writer that fails leaves the tick as it was and reports the error.
    testsupport::SinirKaydi reported;
    grid.setColumnWriter(s("grdv_spt_onay"), [](int, int) { throw std::runtime_error("yazılamadı"); });
    // The writer throws, so setData returns false and the tick is not changed.
    QVERIFY(!grid.model()->setData(grid.model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(reported.mesajlar(), QStringList{s("yazılamadı")});
    // Record 0 was 1 and stays checked, as the failed write left it.
    QCOMPARE(grid.model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

// Checks that sorting moves view rows but keeps record numbers for callbacks and for the current
// record, that texts sort in Turkish order with NULLs first, and that turning sorting off restores
// the row set's order.
void TestGrid::sortingKeepsRecordsForCallbacks()
{
    Grid grid;
    grid.setColumns(productColumns());
    QList<int> asked;
    // The hint callback records which record it was given, so the test can see the row to record
    // mapping.
    grid.setColumnHint(s("grdAramaViewStokAdi"), [&](int record) {
        asked << record;
        return grid.rowSet().text(record, s("STOK_KODU"));
    });
    grid.setRowSet(productRows());
    grid.setCurrentRecord(1); // A200
    const int balance = grid.model()->columnIndex(s("grdAramaViewBakiye"));
    // Sorting through the view goes through the model's sort.
    grid.tableView()->sortByColumn(balance, Qt::DescendingOrder);
    // 12, 0.5, 0, -2: the rows follow the balance, the records stay the row set's.
    QCOMPARE(grid.model()->index(0, 1).data().toString(), s("A100"));
    QCOMPARE(grid.model()->index(1, 1).data().toString(), s("A300"));
    QCOMPARE(grid.model()->index(3, 1).data().toString(), s("B100"));
    // The current record stays 1 (A200) after the sort, though it is now on view row 2.
    QCOMPARE(grid.currentRecord(), 1);
    QCOMPARE(grid.value(s("grdAramaViewstokkodu")).toString(), s("A200"));
    // View row 1 holds record 2 (A300), so the hint callback is given 2; the asked list proves it.
    QCOMPARE(grid.model()->hint(1, grid.model()->columnIndex(s("grdAramaViewStokAdi"))), s("A300"));
    QCOMPARE(asked, QList<int>{2});
    // Turkish order for texts.
    grid.tableView()->sortByColumn(grid.model()->columnIndex(s("grdAramaViewStokAdi")), Qt::AscendingOrder);
    QStringList names;
    for (int r = 0; r < grid.rowCount(); ++r)
        names << grid.model()->index(r, 2).data().toString();
    // In Turkish order "Ç" and dotted "İ" have their own places; the expected order is DEBRİYAJ,
    // FREN, HAVA, YAĞ.
    QCOMPARE(names, (QStringList{s("DEBRİYAJ SETİ"), s("FREN BALATASI"), s("HAVA FİLTRESİ"), s("YAĞ FİLTRESİ")}));
    // NULLs first; a reload keeps the user's order.
    grid.tableView()->sortByColumn(grid.model()->columnIndex(s("grdAramaViewListeFiyati")), Qt::AscendingOrder);
    grid.setRowSet(productRows());
    // Ascending price with NULLs first gives A300 (NULL), A200 (-1234.5), B100 (0) and A100
    // (1234.5); the reload keeps that order.
    QCOMPARE(grid.model()->index(0, 1).data().toString(), s("A300"));
    QCOMPARE(grid.model()->index(1, 1).data().toString(), s("A200"));
    // A new row set starts on its first row; sorted, that row holds record 2.
    QCOMPARE(grid.currentRecord(), 2);

    // With sorting off, rows return to the row set's own order, so A100 is first again.
    grid.setSortable(false);
    QCOMPARE(grid.model()->index(0, 1).data().toString(), s("A100"));
}

// Checks that Return and Enter emit enterPressed with the current record without moving the focus,
// and that a double click reports its record and column name.
void TestGrid::enterIsReportedAndDoesNotMove()
{
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(productRows());
    grid.resize(1100, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The spy is created before any key is pressed, so its count is exact.
    QSignalSpy enter(&grid, &Grid::enterPressed);
    grid.setCurrentRecord(1);
    QTest::keyClick(grid.tableView(), Qt::Key_Return);
    QCOMPARE(enter.size(), 1);
    // The signal carries the current record, 1, and the current record stays 1.
    QCOMPARE(enter.at(0).at(0).toInt(), 1);
    QCOMPARE(grid.currentRecord(), 1);
    grid.clear();
    QTest::keyClick(grid.tableView(), Qt::Key_Enter);
    QCOMPARE(enter.size(), 2);
    // After clear() there is no current record, and the signal carries -1.
    QCOMPARE(enter.at(1).at(0).toInt(), -1);

    QSignalSpy doubleClicked(&grid, &Grid::cellDoubleClicked);
    grid.setRowSet(productRows());
    const QRect rect = grid.tableView()->visualRect(cell(grid, 3, s("grdAramaViewmuadil")));
    // The single click first makes the cell current; the double click then reports record 3 and
    // the column's name.
    QTest::mouseClick(grid.tableView()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(grid.tableView()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(doubleClicked.size(), 1);
    QCOMPARE(doubleClicked.at(0).at(0).toInt(), 3);
    QCOMPARE(doubleClicked.at(0).at(1).toString(), s("grdAramaViewmuadil"));
}

// Checks scrollGridAt and scrollGridUnderPointer: a wheel delta over a grid's viewport scrolls
// that grid even when another widget has focus, and elsewhere the functions report that they did
// nothing.
void TestGrid::wheelScrollsTheGridUnderThePointer()
{
    db::RowSet rows({s("N")});
    // 200 one-field rows are more than the 200-pixel grid can show, so the scroll bar has range.
    for (int i = 0; i < 200; ++i)
        rows.appendCell(i);
    QWidget window;
    auto *grid = new Grid(&window);
    auto *other = new QWidget(&window);
    grid->setGeometry(0, 0, 300, 200);
    other->setGeometry(0, 210, 300, 50);
    grid->setColumns({gridColumn(s("n"), s("N"), s("N"), 80)});
    grid->setRowSet(std::move(rows));
    window.resize(300, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The focus is moved away from the grid; scrolling must still go to the grid under the point.
    other->setFocus();

    QScrollBar *bar = grid->tableView()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // A negative delta scrolls down by one step, from 0 to 1.
    QVERIFY(scrollGridAt(grid->tableView()->viewport(), -120));
    QCOMPARE(bar->value(), 1);
    // A zero delta is handled as a scroll down too, giving 2.
    QVERIFY(scrollGridAt(grid->tableView()->viewport(), 0)); // 0 scrolls down as well
    QCOMPARE(bar->value(), 2);
    // A positive delta scrolls back up to 1.
    QVERIFY(scrollGridAt(grid->tableView()->viewport(), 120));
    QCOMPARE(bar->value(), 1);
    // Elsewhere the wheel keeps its ordinary handling.
    QVERIFY(!scrollGridAt(other, -120));
    // The header is part of the table but not its viewport, so it is not handled and the bar stays
    // at 1.
    QVERIFY(!scrollGridAt(grid->tableView()->horizontalHeader(), -120));
    QCOMPARE(bar->value(), 1);

    // The global point lies inside the viewport, so scrollGridUnderPointer finds the grid there.
    const QPoint inside = grid->tableView()->viewport()->mapToGlobal(QPoint(20, 20));
    QVERIFY(scrollGridUnderPointer(inside, -120));
    QCOMPARE(bar->value(), 2);
    QVERIFY(!scrollGridUnderPointer(other->mapToGlobal(QPoint(5, 5)), -120));
}

// Checks that a shared row set is used as given, that a new row set starts on record 0, and that
// clear() releases the grid's reference.
void TestGrid::newRowSetIsTakenWithoutCopy()
{
    // The shared_ptr holds a const RowSet, so the grid can only read it.
    auto rows = std::make_shared<const db::RowSet>(productRows());
    Grid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(rows);
    // The row set's address equals the shared object, so no copy was made.
    QCOMPARE(&grid.rowSet(), rows.get());
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.currentRecord(), 0); // a new row set starts on its first row
    grid.clear();
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.currentRecord(), -1);
    // Only the test's own pointer remains after clear(), so the grid kept no other reference.
    QCOMPARE(rows.use_count(), 1);
}

// Checks that rows following their content grow only for long texts, are measured only when on
// screen, shrink back when a column gets wide enough, and keep their heights with their texts
// after sorting.
void TestGrid::longTextsGrowTheirRowsOnScreenOnly()
{
    // Every tenth name is long; 100,000 rows, of which only those on screen are measured.
    const QString longName = s("ÖN FREN BALATASI TAKIMI SERAMİK KARIŞIMLI DİSK ÇAPI 280 MM SENSÖRLÜ");
    db::RowSet rows({s("STOK_KODU"), s("STOK_ADI"), s("LISTE_FIAT")});
    // Reserving the rows keeps the appends from reallocating while 100,000 records are built.
    rows.reserveRows(100000);
    for (int i = 0; i < 100000; ++i) {
        rows.appendCell(s("K%1").arg(i, 6, 10, QLatin1Char('0')));
        // Records 3, 13, 23 and so on up to 99993 get the long name.
        rows.appendCell(i % 10 == 3 ? longName : s("FİLTRE"));
        rows.appendCell(i * 1.5);
    }
    Grid grid;
    grid.setColumns({gridColumn(s("kod"), s("STOK_KODU"), s("STOK KODU"), 60),
                     gridColumn(s("ad"), s("STOK_ADI"), s("ÜRÜN ADI"), 120),
                     gridColumn(s("fiyat"), s("LISTE_FIAT"), s("FİYAT"), 60).format(s(",0.00;-,0.00"))});
    // Row heights follow content from before the rows arrive, so the first screen is measured as
    // soon as they do.
    grid.setRowsFollowContent(true);
    grid.resize(500, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRowSet(std::move(rows));

    QTableView *view = grid.tableView();
    QHeaderView *header = view->verticalHeader();
    // Rows that are not measured, or whose text fits on one line, keep this default height.
    const int base = header->defaultSectionSize();
    QCOMPARE(header->sectionSize(0), base);
    QVERIFY2(header->sectionSize(3) > base, qPrintable(QString::number(header->sectionSize(3))));
    QCOMPARE(header->sectionSize(4), base);
    // The long name is drawn whole: nothing of it is elided in the taller row.
    const QRect rect = view->visualRect(cell(grid, 3, s("ad")));
    // The margins mirror the focus frame margin plus one on each side, which Qt's item view
    // drawing leaves around the text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    QTextLayout layout(longName, view->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    int lines = 0;
    // The loop lays the long name out at the cell's text width and counts the wrapped lines.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
        line.setLineWidth(rect.width() - margins);
    layout.endLayout();
    QVERIFY(lines >= 2);
    // The row must be at least as tall as the lines it needs, so no line is cut off.
    QVERIFY(rect.height() >= lines * view->fontMetrics().height());
    // Rows far below the screen keep the default height until they are scrolled to.
    QCOMPARE(header->sectionSize(99993), base);
    view->scrollToBottom();
    QCoreApplication::processEvents();
    // After scrolling to the bottom and processing events, record 99993 is on screen and now
    // measured.
    QVERIFY(header->sectionSize(99993) > base);
    // A column wide enough for the name gives its rows the default height back.
    view->setColumnWidth(1, view->fontMetrics().horizontalAdvance(longName) + 40);
    // A column wider than the whole name lets it fit on one line, which gives the row the default
    // height back.
    QCOMPARE(header->sectionSize(99993), base);

    // A new order moves the taller heights with their texts.
    view->setColumnWidth(1, 120);
    // The column is narrowed again and the view scrolled back to the top, where record 3 is taller
    // again.
    view->scrollToTop();
    QCoreApplication::processEvents();
    QVERIFY(header->sectionSize(3) > base);
    // In descending code order different records are on screen; each visible row must be tall
    // exactly when its text is the long name.
    grid.model()->sort(0, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    // The loop stops before the last visible row, which may be cut off at the bottom edge.
    for (int row = view->rowAt(0); row >= 0 && row < view->rowAt(view->viewport()->height() - 1); ++row) {
        const bool isLong = grid.model()->index(row, 1).data().toString() == longName;
        QCOMPARE(header->sectionSize(row) > base, isLong);
    }
}

// Runs the extend test twice: once in the row set's own order and once sorted by price.
void TestGrid::extendedRowSetKeepsWhatIsShown_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("in the answer's order") << false;
    QTest::newRow("sorted by the user") << true;
}

// Checks extendRowSet: the grid takes a larger row set that starts with the records it has,
// without a model reset, keeping the current record, the scroll position and a sorted order, and
// recomputes footers.
void TestGrid::extendedRowSetKeepsWhatIsShown()
{
    // The first rows of a large answer are shown while the rest is read; the whole answer then
    // comes under them without a reset: the focused record, the scroll and the model stay sound.
    QFETCH(bool, sorted);
    // Builds the first n records of one sequence, so rows(1000) is a prefix of rows(5000), as
    // extendRowSet expects.
    auto rows = [](int n) {
        db::RowSet rs({s("STOK_KODU"), s("LISTE_FIAT")});
        for (int i = 0; i < n; ++i) {
            rs.appendCell(s("K%1").arg(i, 5, 10, QLatin1Char('0')));
            // Multiplying by 7919 and taking the remainder spreads the prices, so new records fall
            // between old ones when sorted.
            rs.appendCell(double((i * 7919) % 5000));
        }
        return std::make_shared<const db::RowSet>(std::move(rs));
    };
    Grid grid;
    // The tester watches every signal of the extension.
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setColumns({gridColumn(s("kod"), s("STOK_KODU"), s("STOK KODU"), 80),
                     gridColumn(s("fiyat"), s("LISTE_FIAT"), s("FİYAT"), 80).format(s(",0.00;-,0.00"))});
    grid.addFooter({s("LISTE_FIAT"), GridFooterItem::Kind::Sum, s("#,###.##"), s("Toplam")});
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRowSet(rows(1000));
    // Column 1 is the price column.
    if (sorted)
        grid.model()->sort(1, Qt::DescendingOrder);
    grid.setCurrentRecord(500);
    grid.tableView()->scrollTo(grid.model()->index(grid.model()->rowOfRecord(500), 0));
    // The top row is taken after scrolling to record 500, so an unchanged top row proves the
    // scroll was kept.
    const int top = grid.tableView()->rowAt(0);
    int resets = 0;
    // Connected only now, so the resets of setRowSet are not counted.
    connect(grid.model(), &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });

    const auto whole = rows(5000);
    grid.extendRowSet(whole);
    QCOMPARE(resets, 0);
    QCOMPARE(grid.rowCount(), 5000);
    QCOMPARE(&grid.rowSet(), whole.get());
    QCOMPARE(grid.currentRecord(), 500);
    double sum = 0;
    for (int r = 0; r < 5000; ++r)
        sum += whole->real(r, s("LISTE_FIAT"));
    // The footer sum covers all 5000 records of the new set, not just the first 1000.
    QCOMPARE(grid.footerValue(s("fiyat")).toDouble(), sum);
    if (!sorted) {
        QCOMPARE(grid.tableView()->rowAt(0), top);
        // Unsorted, the new records are appended in order, so the last row holds the last record.
        QCOMPARE(grid.model()->recordOfRow(4999), 4999);
        return;
    }
    // Sorted: every row in its place, the new ones among the old.
    double previous = std::numeric_limits<double>::max();
    // Sorted, prices must not increase anywhere from top to bottom, so the new records were placed
    // among the old ones.
    for (int row = 0; row < grid.rowCount(); ++row) {
        const double price = whole->real(grid.model()->recordOfRow(row), s("LISTE_FIAT"));
        QVERIFY(price <= previous);
        previous = price;
    }
}

// Each row gives a text, whether it is bold, and how many pixels the summed advances may exceed
// the laid-out width.
void TestGrid::textWidthsMatchTheLaidOutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("wider"); // how much wider than the laid-out text the sum may be
    QTest::newRow("money") << s("12.345.678,90 TL") << false << 3;
    QTest::newRow("negative money, bold") << s("-1.234,50 TL") << true << 3;
    QTest::newRow("code") << s("AB-1234/X.56") << false << 3;
    QTest::newRow("Turkish letters") << s("şİğ çöü ığüşöç") << false << 3;
    // Kerning makes the laid-out text narrower than the sum of single advances, so this row allows
    // up to 40 pixels more.
    QTest::newRow("kerning pairs: wider, never narrower") << s("AVAWAY To Ty LT") << false << 40;
    // The rows described as beyond the table allow no excess, and they are the only cases allowed
    // to give no glyph run.
    QTest::newRow("lira sign: beyond the table") << s("1.234,00 ₺") << false << 0;
    QTest::newRow("combining mark: beyond the table") << s("A\u0308BC") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

// Checks TextWidthCache against QFontMetrics: summed widths, kerned glyph runs, and that tables
// are found per font.
void TestGrid::textWidthsMatchTheLaidOutText()
{
    // A column sized by the summed advances must not elide what it was sized for, and should not
    // be visibly wider than the laid-out text.
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, wider);
    QFont font = QApplication::font();
    font.setBold(bold);
    TextWidthCache cache;
    // The exact width comes from a real text layout, the reference for both checks below.
    const int exact = QFontMetrics(font).horizontalAdvance(text);
    const int summed = cache.of(font).width(text);
    // One pixel below is allowed for rounding; anything more would elide the text in a column
    // sized by the sum.
    QVERIFY2(summed >= exact - 1 && summed <= exact + wider,
             qPrintable(s("summed %1, laid out %2").arg(summed).arg(exact)));
    // The glyphs drawn are kerned as the layout kerns them.
    QGlyphRun run;
    qreal drawn = 0;
    // When the cache gives a glyph run, its width must be within one pixel of the laid-out width;
    // when it gives none, the row must allow no excess.
    if (cache.of(font).glyphs(text, run, drawn))
        QVERIFY2(qAbs(drawn - QFontMetricsF(font).horizontalAdvance(text)) <= 1.0,
                 qPrintable(s("glyphs %1, laid out %2").arg(drawn).arg(exact)));
    else
        QVERIFY(wider == 0);
    // The same font finds the same table; another font has its own.
    QCOMPARE(&cache.of(font), &cache.of(QFont(font)));
    QFont larger = font;
    larger.setPointSize(font.pointSize() + 6);
    // A font six points larger has a table of its own, and it gives wider texts.
    QVERIFY(&cache.of(larger) != &cache.of(font));
    QVERIFY(cache.of(larger).width(s("1.234,00")) > cache.of(font).width(s("1.234,00")));
}

// Each row gives the record to start on and the record expected to be current after loading.
void TestGrid::reloadStartsWhereTheCallerFoundItsPlace_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::newRow("far below the first screen") << 700 << 700;
    QTest::newRow("on the first screen") << 3 << 3;
    QTest::newRow("no place given: the top row") << -1 << 0;
    // Record 5000 is not among the 1000 records, so the grid falls back to the top row.
    QTest::newRow("a record the set does not have") << 5000 << 0;
}

// Checks setRowSet with a starting record: the focus lands on that record and on screen, and the
// money column fits the texts on screen there.
void TestGrid::reloadStartsWhereTheCallerFoundItsPlace()
{
    // The focus lands on the record given, on screen, and the money column fits the rows shown
    // there: long amounts far down the set are not elided.
    QFETCH(int, current);
    QFETCH(int, expected);
    db::RowSet rows({s("STOK_KODU"), s("LISTE_FIAT")});
    for (int i = 0; i < 1000; ++i) {
        rows.appendCell(s("K%1").arg(i, 5, 10, QLatin1Char('0')));
        // Records 690 to 710 hold a nine-digit amount, so only the screen around record 700 needs
        // a wide column.
        rows.appendCell(i >= 690 && i <= 710 ? 123456789.25 : double(i));
    }
    Grid grid;
    grid.setColumns({gridColumn(s("kod"), s("STOK_KODU"), s("STOK KODU"), 80),
                     gridColumn(s("fiyat"), s("LISTE_FIAT"), s("FİYAT"), 30).format(s(",0.00 TL;-,0.00 TL"))});
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The second argument is the record to start on; -1 asks for none.
    grid.setRowSet(std::move(rows), current);

    QCOMPARE(grid.currentRecord(), expected);
    QTableView *view = grid.tableView();
    const QRect focused = view->visualRect(view->currentIndex());
    // The focused cell lies wholly inside the viewport, so the view scrolled to it.
    QVERIFY(view->viewport()->rect().contains(focused));
    // Every money cell on screen fits its column.
    const int column = grid.model()->columnIndex(s("fiyat"));
    // The same text margins as in the long text test are added to each text width.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // For start 700, the screen shows "123.456.789,25 TL", which must fit even though the column
    // was given only 30 pixels.
    for (int row = view->rowAt(0); row >= 0 && row <= view->rowAt(view->viewport()->height() - 1); ++row) {
        const QString text = grid.model()->index(row, column).data().toString();
        QVERIFY2(view->fontMetrics().horizontalAdvance(text) + margins <= view->columnWidth(column), qPrintable(text));
    }
}

namespace {

// The box around the dark pixels of an image's area (the ink of a black text on a light cell).
QRect inkBox(const QImage &image, const QRect &area)
{
    // Unites 1x1 rects of every pixel darker than mid grey; with no dark pixel the box stays
    // empty.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// Each row gives a text, an alignment, boldness and a window style sheet. The value "wrap" is not
// a sheet; it turns on rows that follow content instead.
void TestGrid::plainTextCellsLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("windowSheet"); // the style sheet of the window the grid is in
    // Left and right both carry vertical centring, as the grid's columns would.
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("name, left") << s("FREN BALATASI ŞİĞÖÇÜ") << left << false << QString();
    QTest::newRow("money, right") << s("1.234.567,89 TL") << right << false << QString();
    QTest::newRow("money, right, bold") << s("-12,50 TL") << right << true << QString();
    QTest::newRow("code, centred") << s("AB-1234/7") << int(Qt::AlignCenter) << false << QString();
    QTest::newRow("kerned capitals, right") << s("YAVAŞ AVTO") << right << false << QString();
    QTest::newRow("other script: the style's own way") << s("مرحبا 12") << left << false << QString();
    QTest::newRow("too long: elided by the style")
        << s("ÇOK UZUN BİR ÜRÜN ADI, HÜCREYE SIĞMAYAN BİR METİN") << left << false << QString();
    // The main window's kind of sheet: toolbars and editors, nothing of the items.
    QTest::newRow("window with a style sheet")
        << s("1.234,56 TL") << right << false
        << s("QFrame#tbrMain { background: red; } QLineEdit:focus { background-color: yellow; }");
    // A sheet styling the items themselves changes how the style draws them, padding included; the
    // grid must follow it.
    QTest::newRow("window sheet drawing the items")
        << s("1.234,56 TL") << right << false << s("QTableView::item { padding-right: 9px; color: black; }");
    // Rows that follow their content wrap their texts; one that fits stays one line.
    QTest::newRow("wrapping grid, text on one line") << s("FREN BALATASI") << left << false << s("wrap");
    QTest::newRow("wrapping grid, text over lines")
        << s("ÖN FREN BALATASI TAKIMI SERAMİK KARIŞIMLI DİSK ÇAPI 280 MM SENSÖRLÜ") << left << false << s("wrap");
}

// Checks that the grid's own text drawing puts the ink where the style's CE_ItemViewItem would, by
// drawing the same cell through the style into a second image.
void TestGrid::plainTextCellsLookAsTheStyleDrawsThem()
{
    // Text cells are drawn without a text layout; they must stand where the style puts them.
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, bold);
    QFETCH(QString, windowSheet);
    db::RowSet rows({s("AD")});
    rows.appendCell(s("ilk satır"));
    rows.appendCell(text);
    QWidget window;
    // In wrap mode no sheet is set; rows following content turn on the word wrap checked below.
    const bool wrap = windowSheet == s("wrap");
    if (!wrap)
        window.setStyleSheet(windowSheet);
    auto *layout = new QVBoxLayout(&window);
    auto *gridInWindow = new Grid(&window);
    layout->addWidget(gridInWindow);
    Grid &grid = *gridInWindow;
    GridColumn column = gridColumn(s("ad"), s("AD"), s("AD"), 200).align(Qt::Alignment(alignment));
    if (bold) {
        QFont font = QApplication::font();
        font.setBold(true);
        // The bold font goes in through a named style, the same way column styles reach the model.
        grid.model()->setNamedStyle(s("Kalin"), GridStyle{{}, {}, font});
        column = column.style(s("Kalin"));
    }
    grid.setColumns({column});
    grid.setRowsFollowContent(wrap);
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid.setRowSet(std::move(rows));
    QTableView *view = grid.tableView();
    // Set after the row set so the width is not replaced by the column's own; 220 fits the short
    // texts and not the long one.
    view->setColumnWidth(0, 220);
    QCoreApplication::processEvents();

    // The second row: not the focused one, so neither selected nor framed.
    const QModelIndex index = grid.model()->index(1, 0);
    const QRect rect = view->visualRect(index);
    // Converted to RGB32 so both images are compared the same way in inkBox.
    const QImage drawn = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The reference starts as the view's base colour, as an unselected cell would.
    QImage expected(drawn.size(), QImage::Format_RGB32);
    // The same device pixel ratio makes the style draw at the same scale as the grabbed viewport.
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(view->palette().color(QPalette::Base));
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.rect = rect;
    option.text = index.data().toString();
    option.features = QStyleOptionViewItem::HasDisplay;
    // Alignment, font and elide mode come from the model and the view, as the view itself would
    // give them to its delegate.
    option.displayAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QVariant font = index.data(Qt::FontRole);
    option.font = font.isValid() ? font.value<QFont>() : view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textElideMode = view->textElideMode();
    // Word wrap follows the view, so in wrap mode the reference wraps as the grid does.
    if (view->wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    // Neither selected nor focused, to match the cell in row 1.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    {
        QPainter painter(&expected);
        view->style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, view);
    }
    // The area is shrunk by the grid lines, so their pixels cannot count as ink.
    const QRect cellArea = rect.adjusted(1, 1, -2, -2);
    const QRect got = inkBox(drawn, cellArea);
    const QRect want = inkBox(expected, cellArea);
    // An empty reference box would make the comparison pass for nothing, so the style must draw
    // some ink.
    QVERIFY(!want.isEmpty());
    const auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
    // All four edges must lie within one pixel of the style's, which allows rounding but no shift,
    // cut or clipped text.
    QVERIFY2(near(got.left(), want.left()) && near(got.right(), want.right()) && near(got.top(), want.top()) &&
                 near(got.bottom(), want.bottom()),
             qPrintable(s("drawn %1,%2 %3x%4; the style's %5,%6 %7x%8")
                            .arg(got.x())
                            .arg(got.y())
                            .arg(got.width())
                            .arg(got.height())
                            .arg(want.x())
                            .arg(want.y())
                            .arg(want.width())
                            .arg(want.height())));
}

int main(int argc, char **argv)
{
    // A CatchingApplication as the one application object, so exceptions leaving event handlers
    // are kept and failingHintNeverReachesNotify can cast to it.
    CatchingApplication app(argc, argv);
    TestGrid test;
    // Sets the source path so that QFINDTESTDATA and failure locations resolve relative to this
    // source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_grid.moc"
