/*
 * Checks the grid's spreadsheet export from the outside. A grid is configured with columns and a
 * row set, then saved either with saveGridToXlsx or through SaveToExcel's file dialog. A Python
 * child process reads the written file back and returns its cells as JSON. rows() gives three rows
 * with numbers, nulls, a date and markup characters, and configure() sets nine columns, including
 * a hidden one, an icon column and one with no field. Each test builds its own grid and temporary
 * folder, and excelNumberFormat's conversion of display formats is checked directly.
 */
#include "widgets/excelexport.h"
#include "widgets/grid.h"

#include "tests/support/modaldriver.h"

#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

// Decodes each literal explicitly as UTF-8, so captions and data with Turkish letters such as Ğ
// and İ compare equal to what the grid and the workbook hold.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads a written workbook with Python's own zip and XML readers, so that the file is checked by
// an independent reader: cell reference -> {t: type, v: value, fmt: number format}.
const char *const ReadWorkbook = R"PY(
import sys, zipfile, json, xml.etree.ElementTree as ET
M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
names = z.namelist()
shared = []
if 'xl/sharedStrings.xml' in names:
    root = ET.fromstring(z.read('xl/sharedStrings.xml'))
    shared = [''.join(t.text or '' for t in si.iter(M + 't')) for si in root.findall(M + 'si')]
styles = ET.fromstring(z.read('xl/styles.xml'))
formats = {n.get('numFmtId'): n.get('formatCode') for n in styles.iter(M + 'numFmt')}
xfs = [x.get('numFmtId') for x in styles.find(M + 'cellXfs').findall(M + 'xf')]
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
cells = {}
for c in sheet.iter(M + 'c'):
    t = c.get('t') or 'n'
    if t == 'inlineStr':
        v = ''.join(x.text or '' for x in c.iter(M + 't'))
    elif t == 's':
        v = shared[int(c.find(M + 'v').text)]
    else:
        v = c.find(M + 'v').text
    fid = xfs[int(c.get('s') or 0)]
    cells[c.get('r')] = {'t': t, 'v': v, 'fmt': formats.get(fid, fid)}
dim = sheet.find(M + 'dimension')
print(json.dumps({'cells': cells, 'dimension': dim.get('ref') if dim is not None else ''}))
)PY";

// Runs the embedded script with the python3 found on PATH and parses its stdout as a JSON object
// with the keys cells and dimension. If there is no interpreter, the script exits non-zero, or it
// has not finished within 60 s, the function records a test failure and returns an empty object.
// The caller is not stopped, so callers either check isEmpty() or simply find no cells.
QJsonObject readWorkbook(const QString &path)
{
    const QString python = QStandardPaths::findExecutable(s("python3"));
    if (python.isEmpty()) {
        QTest::qFail("python3 is needed to read the workbook back", __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    // -c runs the script text itself, so sys.argv[1] inside the script is the path passed after
    // it.
    process.start(python, {s("-c"), QString::fromUtf8(ReadWorkbook), path});
    // A non-zero exit also covers the script's own assert on testzip(), so a damaged zip entry
    // fails here, and stderr then carries Python's traceback into the failure message.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(s("reading the workbook failed: ") + QString::fromUtf8(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The field names differ in case from some column fields (STOK_KODU against stok_kodu), and the
// tests still expect A100 in A2, so the export must match fields without regard to case.
db::RowSet rows()
{
    db::RowSet rs({s("STOK_KODU"), s("STOK_ADI"), s("LISTE_FIAT"), s("STOK_BAKIYE"), s("stok_durum"), s("KDVNET"),
                   s("TARIH"), s("GIZLI")});
    // Price and date are QVariant so that a row can hold a null: the second row has no date and
    // the third has no price. The tests expect both to come out as absent cells (G3, C4).
    const struct
    {
        const char *code, *name;
        QVariant price;
        double balance;
        const char *state;
        double net;
        QVariant date;
    } data[] = {
        {"A100", "FREN BALATASI", 1234.5, 12, "1VAR", 1481.4, QDate(2024, 3, 5)},
        {"A200", "YAĞ FİLTRESİ \"uzun\" & <özel>", -20.0, 0, "5YOK", -24, QVariant()},
        {"A300", "HAVA FİLTRESİ", QVariant(), 3.5, "2KRT", 0, QDate(2023, 12, 31)},
    };
    // Cells are appended in the same order as the eight field names, one loop pass per row, so
    // every row gets exactly eight cells and GIZLI is always the text gizli.
    for (const auto &r : data) {
        rs.appendCell(s(r.code));
        rs.appendCell(s(r.name));
        rs.appendCell(r.price);
        rs.appendCell(r.balance);
        rs.appendCell(s(r.state));
        rs.appendCell(r.net);
        rs.appendCell(r.date);
        rs.appendCell(s("gizli"));
    }
    return rs;
}

// grdGizli is hidden and sits second, so the visible columns move one letter left in the sheet.
// grdAlansiz has an empty field, so it gets a caption in H1 but no values. The price, balance, KDV
// and date columns carry display formats that the export must translate into sheet formats.
void configure(Grid &grid)
{
    // The 8×8 green pixmap gives the code 1VAR an icon; the export test still expects the code
    // text in column E, not a picture.
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::green);
    grid.setColumns({
        gridColumn(s("grdStokKodu"), s("stok_kodu"), s("STOK KODU"), 110),
        gridColumn(s("grdGizli"), s("GIZLI"), s("GİZLİ"), 50).hidden(),
        gridColumn(s("grdStokAdi"), s("stok_adi"), s("ÜRÜN ADI"), 280),
        gridColumn(s("grdListeFiyati"), s("LISTE_FIAT"), s("LİSTE FİYATI"), 60)
            .format(s(",0.00;-,0.00"))
            .align(Qt::AlignRight | Qt::AlignVCenter),
        gridColumn(s("grdBakiye"), s("STOK_BAKIYE"), s("BAKİYE"), 50).format(s(",0.;-,0.")),
        gridColumn(s("grdStokDurumu"), s("stok_durum"), s("Stok"), 50).iconItems({{s("1VAR"), QIcon(pixmap)}}),
        gridColumn(s("grdKdvNet"), s("KDVNET"), s("KDV DAHİL"), 85).format(s(",0.00 TL;-,0.00 TL")),
        gridColumn(s("grdTarih"), s("TARIH"), s("TARİH"), 80).format(s("dd.mm.yyyy")),
        gridColumn(s("grdAlansiz"), {}, s("BOŞ"), 40),
    });
}

} // namespace

class TestGridExcel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberFormatsForTheSheet_data();
    void numberFormatsForTheSheet();
    void writesVisibleColumnsAndEveryRow();
    void followsTheOrderShown();
    void largeGridIsWrittenWhole();
    void unwritablePathRaises();
    void saveDialogChoosesTheFile();
    void cancelledDialogWritesNothing();
};

// Pairs a grid display format with the sheet format the export must write. A leading comma means
// grouping, giving #,##0, and a minus before a section is quoted as literal text. Extra leading #
// collapse (###,##0.00 becomes #,##0.00, ##.0000 becomes #.0000), and a trailing dot with no
// decimals is dropped. Parentheses and single-quoted text become double-quoted literals, while
// #,###.## and 000 pass unchanged.
void TestGridExcel::numberFormatsForTheSheet_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("money") << s(",0.00;-,0.00") << s("#,##0.00;\"-\"#,##0.00");
    QTest::newRow("quantity") << s(",0.;-,0.") << s("#,##0;\"-\"#,##0");
    QTest::newRow("footer") << s("#,###.##") << s("#,###.##");
    QTest::newRow("hint") << s("###,##0.00") << s("#,##0.00");
    QTest::newRow("currency") << s(",0.00 TL;-,0.00 TL") << s("#,##0.00\" TL\";\"-\"#,##0.00\" TL\"");
    QTest::newRow("quoted") << s(",0.000\" kg\"") << s("#,##0.000\" kg\"");
    QTest::newRow("rate") << s("##.0000") << s("#.0000");
    QTest::newRow("padded") << s("000") << s("000");
    QTest::newRow("zero section") << s("0.00;(0.00);'yok'") << s("0.00;\"(\"0.00\")\";\"yok\"");
}

void TestGridExcel::numberFormatsForTheSheet()
{
    QFETCH(QString, display);
    QFETCH(QString, sheet);
    // value_or turns a rejected format (nullopt) into the text (none), so the failure shows a
    // readable value instead of an empty string.
    QCOMPARE(excelNumberFormat(display).value_or(s("(none)")), sheet);
}

// The file is named .xls, yet the reader opens it as an xlsx zip, so the content must be a
// workbook whatever the extension.
void TestGridExcel::writesVisibleColumnsAndEveryRow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Grid grid;
    configure(grid);
    grid.setRowSet(rows());
    const QString path = dir.filePath(s("liste.xls"));
    saveGridToXlsx(grid, path);

    const QJsonObject book = readWorkbook(path);
    QVERIFY(!book.isEmpty());
    const QJsonObject cells = book.value(s("cells")).toObject();
    // A missing key yields an undefined value, so these lookups give an empty string for an absent
    // cell; absence itself is checked with contains().
    auto text = [&](const char *ref) { return cells.value(s(ref)).toObject().value(s("v")).toString(); };
    auto type = [&](const char *ref) { return cells.value(s(ref)).toObject().value(s("t")).toString(); };
    auto fmt = [&](const char *ref) { return cells.value(s(ref)).toObject().value(s("fmt")).toString(); };

    // Captions of the visible columns in view order; the hidden one is left out.
    const QStringList captions{s("STOK KODU"), s("ÜRÜN ADI"),  s("LİSTE FİYATI"), s("BAKİYE"),
                               s("Stok"),      s("KDV DAHİL"), s("TARİH"),        s("BOŞ")};
    // The column letter is built as 'A' + i, which holds only up to 26 columns; the eight captions
    // reach H.
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(text(qPrintable(QString(QChar(u'A' + i)) + s("1"))), captions.at(i));
    QVERIFY(!cells.contains(s("I1")));
    // A1:H4 is eight visible columns by one caption row plus three data rows.
    QCOMPARE(book.value(s("dimension")).toString(), s("A1:H4"));

    // Texts as they stand, Turkish letters and markup characters included.
    QCOMPARE(text("A2"), s("A100"));
    QCOMPARE(text("B3"), s("YAĞ FİLTRESİ \"uzun\" & <özel>"));
    // Numbers stay numbers and carry the column's format, so the sheet shows "1.234,50" and computes.
    QCOMPARE(type("C2"), s("n"));
    QCOMPARE(text("C2").toDouble(), 1234.5);
    // The script follows the cell's style index through cellXfs to numFmt, so this checks the
    // style wiring as well as the format text.
    QCOMPARE(fmt("C2"), s("#,##0.00;\"-\"#,##0.00"));
    QCOMPARE(text("C3").toDouble(), -20.0);
    QVERIFY(!cells.contains(s("C4"))); // NULL stays empty
    QCOMPARE(text("D4").toDouble(), 3.5);
    // The stored value keeps its fraction (3.5) even though the format shows none; rounding is
    // left to the sheet's display.
    QCOMPARE(fmt("D4"), s("#,##0;\"-\"#,##0"));
    QCOMPARE(text("F2").toDouble(), 1481.4);
    QCOMPARE(fmt("F2"), s("#,##0.00\" TL\";\"-\"#,##0.00\" TL\""));
    // Icon columns give their codes.
    QCOMPARE(text("E2"), s("1VAR"));
    QCOMPARE(text("E3"), s("5YOK"));
    // Dates are dates (serial 45356 is 5 March 2024) in the day-month-year form.
    QCOMPARE(type("G2"), s("n"));
    QCOMPARE(text("G2").toDouble(), 45356.0);
    QCOMPARE(fmt("G2"), s("dd.mm.yyyy"));
    // G3 would come from the second row's null date, so no cell is written for it.
    QVERIFY(!cells.contains(s("G3")));
}

// Sorting by balance descending orders 12, 3.5, 0, that is A100, A300, A200. Hiding the name
// column after configure moves LİSTE FİYATI from C1 to B1. The export must therefore follow the
// view's row order and current visibility, not the row set's order.
void TestGridExcel::followsTheOrderShown()
{
    QTemporaryDir dir;
    Grid grid;
    configure(grid);
    grid.setRowSet(rows());
    grid.tableView()->sortByColumn(grid.model()->columnIndex(s("grdBakiye")), Qt::DescendingOrder);
    grid.setColumnVisible(s("grdStokAdi"), false);
    const QString path = dir.filePath(s("sirali.xlsx"));
    saveGridToXlsx(grid, path);
    const QJsonObject cells = readWorkbook(path).value(s("cells")).toObject();
    auto text = [&](const char *ref) { return cells.value(s(ref)).toObject().value(s("v")).toString(); };
    QCOMPARE(text("A2"), s("A100"));
    QCOMPARE(text("A3"), s("A300"));
    QCOMPARE(text("A4"), s("A200"));
    QCOMPARE(text("B1"), s("LİSTE FİYATI"));
}

// Twenty thousand rows plus the caption row give A1:B20001. The last row, i = 19999, must hold
// K19999 and 19999 × 1.5 = 29998.5, so no row may be dropped at the end.
void TestGridExcel::largeGridIsWrittenWhole()
{
    db::RowSet rs({s("KOD"), s("TUTAR")});
    const int n = 20000;
    // Reserving only avoids regrowth while appending; cells still go in field order, KOD then
    // TUTAR, for each row.
    rs.reserveRows(n);
    for (int i = 0; i < n; ++i) {
        rs.appendCell(s("K%1").arg(i));
        rs.appendCell(i * 1.5);
    }
    Grid grid;
    grid.setColumns({gridColumn(s("kod"), s("KOD"), s("Kod"), 60),
                     gridColumn(s("tutar"), s("TUTAR"), s("Tutar"), 60).format(s(",0.00;-,0.00"))});
    grid.setRowSet(std::move(rs));
    QTemporaryDir dir;
    const QString path = dir.filePath(s("buyuk.xlsx"));
    saveGridToXlsx(grid, path);
    const QJsonObject book = readWorkbook(path);
    QCOMPARE(book.value(s("dimension")).toString(), s("A1:B20001"));
    const QJsonObject cells = book.value(s("cells")).toObject();
    QCOMPARE(cells.value(s("A20001")).toObject().value(s("v")).toString(), s("K19999"));
    QCOMPARE(cells.value(s("B20001")).toObject().value(s("v")).toString().toDouble(), 19999 * 1.5);
}

// The target folder does not exist, so saveGridToXlsx must throw std::runtime_error whose message
// contains the checked text. Returning normally reaches QFAIL, and an exception of another type is
// not caught here.
void TestGridExcel::unwritablePathRaises()
{
    Grid grid;
    configure(grid);
    grid.setRowSet(rows());
    try {
        saveGridToXlsx(grid, s("/yok/boyle/bir/klasor/liste.xls"));
        QFAIL("writing into a missing folder must raise");
    } catch (const std::runtime_error &e) {
        QVERIFY(QString::fromUtf8(e.what()).contains(s("Excel dosyası yazılamadı")));
    }
}

void TestGridExcel::saveDialogChoosesTheFile()
{
    QTemporaryDir dir;
    Grid grid;
    configure(grid);
    grid.setRowSet(rows());
    const QString chosen = dir.filePath(s("arama"));
    QStringList filters;
    // Starts true, so if the handler never runs, the later !native check fails.
    bool native = true;
    testsupport::ModalDriver driver;
    driver.once(s("SaveDialogExcel"), [&](QDialog &window) {
        auto *dialog = qobject_cast<QFileDialog *>(&window);
        // If the window is not a QFileDialog, the handler rejects it, so SaveToExcel returns false
        // and the QVERIFY below fails.
        if (!dialog)
            return int(QDialog::Rejected);
        filters = dialog->nameFilters();
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->selectFile(chosen);
        window.accept(); // QFileDialog::accept() checks the name as the OK button does
        // The handler hands back the dialog's result after accept(), which is Accepted only if the
        // dialog took the selected name.
        return dialog->result();
    });
    QVERIFY(SaveToExcel(grid));
    // The filter as the menus have always offered it; the dialog shows it with one space.
    QCOMPARE(filters, QStringList{s("Excel (*.xls)")});
    QVERIFY(!native);
    // The name gets the filter's extension; the content is a workbook.
    const QString written = chosen + s(".xls");
    QVERIFY(QFileInfo::exists(written));
    const QJsonObject cells = readWorkbook(written).value(s("cells")).toObject();
    QCOMPARE(cells.value(s("A2")).toObject().value(s("v")).toString(), s("A100"));
}

// Rejecting after a name was selected must make SaveToExcel return false and leave the temporary
// folder without any file.
void TestGridExcel::cancelledDialogWritesNothing()
{
    QTemporaryDir dir;
    Grid grid;
    configure(grid);
    grid.setRowSet(rows());
    testsupport::ModalDriver driver;
    driver.once(s("SaveDialogExcel"), [&](QDialog &window) {
        auto *dialog = static_cast<QFileDialog *>(&window);
        dialog->selectFile(dir.filePath(s("iptal.xls")));
        dialog->reject();
        return dialog->result();
    });
    QVERIFY(!SaveToExcel(grid));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// QTEST_MAIN creates the application object GUI tests need and runs the private slots; the moc
// include provides the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(TestGridExcel)
#include "tst_grid_excel.moc"
