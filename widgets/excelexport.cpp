/*
 * Converts a grid's visible columns and shown rows into an .xlsx workbook through libxlsxwriter,
 * behind a save dialog. excelNumberFormat splits a grid display format into its ';' sections and
 * excelSection rebuilds each as a spreadsheet number format, so numeric cells keep their look and
 * stay numbers. Export owns the workbook, its one sheet and a cache of cell formats; every library
 * error it checks becomes a std::runtime_error. saveGridToXlsx writes the caption row, plans each
 * column's formats once, then writes the rows strictly top to bottom, as the constant-memory mode
 * needs.
 */
#include "widgets/excelexport.h"

#include "widgets/grid.h"
#include "widgets/gridformat.h"
#include "widgets/modalrunner.h"

#include <QFileDialog>
#include <QHeaderView>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

const QString SaveDialogName = QStringLiteral("SaveDialogExcel");
// The dialog's filter as the export menus have always offered it ("Excel  (*.xls)|*.xls").
const QString ExcelFilter = QStringLiteral("Excel  (*.xls)");

// Wraps a literal in double quotes for a number format, escaping inner quotes with a backslash; an
// empty literal gives an empty string, so no empty pair of quotes is added to the format.
QString quoted(const QString &literal)
{
    if (literal.isEmpty())
        return {};
    QString escaped = literal;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Reads one section of a display format: 0 and # before the point count the integer places (only 0
// is required), after it the decimal places; a comma anywhere turns on grouping; quoted text and
// every other character becomes prefix or suffix, depending on whether a digit place came before
// it.
std::optional<QString> excelSection(const QString &section)
{
    QString prefix, suffix;
    int minInt = 0, minDec = 0, maxDec = 0;
    bool thousands = false, afterPoint = false, seenDigit = false;
    QChar quote;
    for (const QChar c : section) {
        // Inside quotes every character is literal until the same quote character closes them; the
        // quote characters themselves are dropped.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenDigit ? suffix : prefix) += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            if (afterPoint) {
                // minDec becomes the position of the last 0 after the point: in .0#0 it is 3, so
                // all three decimals are required.
                ++maxDec;
                if (c == QLatin1Char('0'))
                    minDec = maxDec;
            } else if (c == QLatin1Char('0')) {
                ++minInt;
            }
        } else if (c == QLatin1Char('.')) {
            // A point counts as a digit place, so text after it goes to the suffix.
            afterPoint = true;
            seenDigit = true;
        } else if (c == QLatin1Char(',')) {
            thousands = true;
        } else if (c == QLatin1Char('E') || c == QLatin1Char('e')) {
            return std::nullopt; // scientific forms are left to the text export
        } else {
            (seenDigit ? suffix : prefix) += c;
        }
    }
    // A section with no digit place shows its text only: a section reading - gives the minus sign
    // in quotes.
    if (!seenDigit)
        return quoted(prefix + suffix);
    QString integer;
    if (thousands) {
        integer = QStringLiteral("#,###");
        // Grouped: the last minInt of the integer places become required, e.g. minInt 1 gives
        // #,##0 and minInt 2 gives #,#00.
        for (int i = 0; i < qMin(minInt, 3); ++i)
            integer[integer.size() - 1 - i] = QLatin1Char('0');
        if (minInt > 3)
            integer = QString(minInt - 3, QLatin1Char('0')) + integer.replace(QLatin1Char('#'), QLatin1Char('0'));
    } else {
        // Ungrouped: minInt zeros, or a single # when no place is required, e.g. 00 stays 00 and #
        // stays #.
        integer = minInt > 0 ? QString(minInt, QLatin1Char('0')) : QStringLiteral("#");
    }
    QString decimals;
    // Required zeros first, then optional places: minDec 2 and maxDec 3 give .00#.
    if (maxDec > 0)
        decimals = QLatin1Char('.') + QString(minDec, QLatin1Char('0')) + QString(maxDec - minDec, QLatin1Char('#'));
    // Traced for ,0.00: grouping on, minInt 1, minDec and maxDec 2, no prefix, giving #,##0.00;
    // for -,0.00 the minus is the prefix and comes out quoted before the same.
    return quoted(prefix) + integer + decimals + quoted(suffix);
}

lxw_datetime toExcel(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Milliseconds become the fraction of the seconds, e.g. 12 s and 500 ms give 12.5.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// Workbook and formats of one export; the workbook is closed (and the file written) once.
class Export
{
public:
    // Creates the workbook at the path (converted to the local 8-bit encoding), its single sheet
    // Sayfa1 and a bold format for the caption row; a workbook that cannot be created throws here,
    // before any cell is written.
    explicit Export(const QString &path) : m_path(path)
    {
        lxw_workbook_options options{};
        // Rows are written in order and only the current one is kept in memory.
        options.constant_memory = LXW_TRUE;
        // zip64 lets a large grid's file grow past the plain zip size limits.
        options.use_zip64 = LXW_TRUE;
        const QByteArray name = path.toLocal8Bit();
        m_book = workbook_new_opt(name.constData(), &options);
        if (!m_book)
            fail(QStringLiteral("dosya oluşturulamadı"));
        m_sheet = workbook_add_worksheet(m_book, "Sayfa1");
        m_header = workbook_add_format(m_book);
        format_set_bold(m_header);
    }
    // The workbook is still open here only when an exception left the export before close();
    // closing it then frees the library's memory.
    ~Export()
    {
        if (m_book)
            workbook_close(m_book);
    }
    Export(const Export &) = delete;
    Export &operator=(const Export &) = delete;

    void close()
    {
        const lxw_error error = workbook_close(m_book);
        // Set to null before a possible throw, so the destructor does not close the same workbook
        // a second time.
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(error)));
    }

    [[noreturn]] void fail(const QString &reason)
    {
        throw std::runtime_error(
            QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(m_path, reason).toUtf8().toStdString());
    }

    // One format per distinct pair of number format and alignment, so a sheet reuses a handful of
    // format objects instead of adding one per column or cell.
    lxw_format *format(const QString &numberFormat, Qt::Alignment alignment)
    {
        // The control character separates the two parts so that a format text and an alignment
        // number cannot run together into another pair's key.
        const QString key = numberFormat + QLatin1Char('\x1f') + QString::number(int(alignment));
        if (lxw_format *f = m_formats.value(key))
            return f;
        lxw_format *f = workbook_add_format(m_book);
        // An empty number format keeps the General format; only centre and right alignment are
        // set, anything else keeps the sheet's default alignment.
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        if (alignment & Qt::AlignHCenter)
            format_set_align(f, LXW_ALIGN_CENTER);
        else if (alignment & Qt::AlignRight)
            format_set_align(f, LXW_ALIGN_RIGHT);
        m_formats.insert(key, f);
        return f;
    }

    void check(lxw_error error)
    {
        // A cell beyond the sheet's row or column limit is left out instead of ending the export;
        // any other error throws with the library's message.
        if (error != LXW_NO_ERROR && error != LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            fail(QString::fromUtf8(lxw_strerror(error)));
    }

    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_header = nullptr;

private:
    QString m_path;
    QHash<QString, lxw_format *> m_formats;
};

} // namespace

// Splits at semicolons outside quotes, keeping the quote characters in each part for excelSection
// to read; one part that has no spreadsheet form makes the whole format unusable.
std::optional<QString> excelNumberFormat(const QString &displayFormat)
{
    if (displayFormat.trimmed().isEmpty())
        return std::nullopt;
    QStringList parts;
    QString current;
    QChar quote;
    for (const QChar c : displayFormat) {
        if (!quote.isNull() && c == quote)
            quote = QChar();
        else if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"')))
            quote = c;
        else if (quote.isNull() && c == QLatin1Char(';')) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    QStringList excel;
    for (const QString &part : parts) {
        const std::optional<QString> section = excelSection(part);
        if (!section)
            return std::nullopt;
        excel << *section;
    }
    return excel.join(QLatin1Char(';'));
}

void saveGridToXlsx(const Grid &grid, const QString &path)
{
    const RowSetModel *model = grid.model();
    const QHeaderView *header = grid.tableView()->horizontalHeader();
    QList<int> columns;
    // Visual order with hidden sections skipped, so the sheet's columns follow what the user sees
    // after columns were moved or hidden.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.append(logical);
    }

    Export out(path);
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumn &c = model->column(columns.at(i));
        // The column's stored pixel width over 7, in characters, at least 4: e.g. 140 gives 20 and
        // 21 gives 4.
        out.check(worksheet_set_column(out.m_sheet, lxw_col_t(i), lxw_col_t(i), qMax(4.0, c.width / 7.0), nullptr));
        // Row 0 holds the captions, written in bold before any data row, as constant-memory mode
        // needs.
        out.check(worksheet_write_string(out.m_sheet, 0, lxw_col_t(i), c.caption.toUtf8().constData(), out.m_header));
    }

    // Formats are looked up once per column here, so the cell loop below only picks one of them.
    struct Plan
    {
        int column;
        GridColumn::Kind kind;
        lxw_format *number;
        lxw_format *date;
        lxw_format *dateTime;
        lxw_format *text;
        QString displayFormat;
    };
    QList<Plan> plans;
    for (int column : columns) {
        const GridColumn &c = model->column(column);
        const std::optional<QString> numeric = excelNumberFormat(c.displayFormat);
        const Qt::Alignment align = c.alignment & Qt::AlignHorizontal_Mask;
        // displayFormat is kept only when it has no spreadsheet form; it then marks a column whose
        // numbers are written as the grid's text.
        plans.append({column, c.kind, numeric ? out.format(*numeric, align) : nullptr,
                      out.format(QStringLiteral("dd.mm.yyyy"), align),
                      out.format(QStringLiteral("dd.mm.yyyy hh:mm:ss"), align), out.format({}, align),
                      numeric ? QString() : c.displayFormat});
    }

    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int record = model->recordOfRow(row);
        // Data starts one row below the captions; recordOfRow gives the record shown in each row,
        // so the sheet keeps the grid's current sort.
        const lxw_row_t target = lxw_row_t(row + 1);
        for (int i = 0; i < plans.size(); ++i) {
            const Plan &p = plans.at(i);
            const QVariant v = model->value(record, p.column);
            // Null values and pictures leave the cell empty.
            if (v.isNull() || p.kind == GridColumn::Kind::Picture)
                continue;
            const lxw_col_t col = lxw_col_t(i);
            // Check boxes become 1 or 0 in the column's plain format.
            if (p.kind == GridColumn::Kind::CheckBox) {
                out.check(worksheet_write_number(out.m_sheet, target, col, db::RowSet::toBoolean(v) ? 1 : 0, p.text));
            } else if (gridformat::isNumber(v) && p.kind == GridColumn::Kind::Icon) {
                out.check(worksheet_write_number(out.m_sheet, target, col, v.toDouble(), p.text));
            } else if (gridformat::isNumber(v) && (p.number || p.displayFormat.isEmpty())) {
                out.check(worksheet_write_number(out.m_sheet, target, col, v.toDouble(), p.number ? p.number : p.text));
            } else if (v.typeId() == QMetaType::QDate && v.toDate().isValid()) {
                // A date without time is written at midnight with the date-only format.
                lxw_datetime dt = toExcel(v.toDate().startOfDay());
                out.check(worksheet_write_datetime(out.m_sheet, target, col, &dt, p.date));
            } else if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid()) {
                lxw_datetime dt = toExcel(v.toDateTime());
                out.check(worksheet_write_datetime(out.m_sheet, target, col, &dt, p.dateTime));
            } else {
                // Text columns write the grid's formatted text; other kinds write the raw value's
                // own text.
                const QString text =
                    p.kind == GridColumn::Kind::Text ? model->displayText(record, p.column) : v.toString();
                out.check(worksheet_write_string(out.m_sheet, target, col, text.toUtf8().constData(), p.text));
            }
        }
    }
    // Closing writes the file; a failure here throws with the library's reason.
    out.close();
}

bool SaveToExcel(Grid &grid)
{
    QFileDialog dialog(grid.window());
    dialog.setObjectName(SaveDialogName);
    dialog.setWindowTitle(QStringLiteral("Farklı Kaydet"));
    // The Qt dialog is used instead of the platform's, so the object name and the options set here
    // belong to a widget in this process.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The export has never asked before replacing a file; the dialog does not either.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ExcelFilter);
    // A name typed without a suffix gets .xls added.
    dialog.setDefaultSuffix(QStringLiteral("xls"));
    if (runModal(dialog) != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a file name writes nothing and answers false, as a cancel does.
    if (files.isEmpty() || files.first().isEmpty())
        return false;
    // A write failure leaves this function as std::runtime_error; true is reached only after the
    // file was closed.
    saveGridToXlsx(grid, files.first());
    return true;
}
