/*
 * Runs SQL against the client's embedded SQLite database from the command line. It parses options,
 * refuses a path that is not an existing file, opens the connection, then takes statement text
 * either from the positional arguments or from input lines, gathered until the text's last
 * statement is closed by ';'. Console splits each text into statements with the SQL tokenizer and
 * runs them one at a time with no time limit. It prints every row set as an aligned table through
 * printRows and cellText, or prints an affected-row count. The exit code is 0 on success or help,
 * 1 when a statement fails, and 2 for bad arguments, a missing file or a failed open.
 */
#include "tools/sql/sqlkonsol.h"

#include "db/connection.h"
#include "db/sqlite/sqltokens.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// How a cell reads in the table: one line, NULL apart from an empty text, pictures by their size.
QString cellText(const QVariant &value)
{
    // Invalid and null values both read NULL, so an empty text stays a blank cell and can be told
    // apart from NULL.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // Milliseconds appear only when they are nonzero: 12:30:05.250 keeps ".250", while
        // 12:30:05.000 prints as "12:30:05".
        return moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::QByteArray:
        // Byte arrays show only their size, so a 2048-byte picture reads "<2048 bayt>".
        return QStringLiteral("<%1 bayt>").arg(value.toByteArray().size());
    default:
        break;
    }
    QString text = value.toString();
    // Control characters such as newlines and tabs become spaces, so a row never spills onto a
    // second line.
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

// Bool counts as a number because cellText prints it as 1 or 0, so boolean columns align right.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

void printRows(const db::RowSet &rows, QTextStream &output)
{
    const int columns = rows.columnCount();
    QList<QStringList> cells(rows.rowCount());
    QList<qsizetype> widths(columns);
    // A column stays numeric only while every non-null value in it is a number; a column that is
    // empty or all NULL stays numeric.
    QList<bool> numeric(columns, true);
    for (int c = 0; c < columns; ++c)
        widths[c] = rows.columnName(c).size();
    for (int r = 0; r < rows.rowCount(); ++r) {
        cells[r].reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const QVariant value = rows.at(r, c);
            if (value.isValid() && !value.isNull() && !isNumber(value))
                numeric[c] = false;
            cells[r].append(cellText(value));
            widths[c] = std::max(widths[c], cells[r].constLast().size());
        }
    }
    // Numbers line up on the right as in the program's grids, everything else on the left; the
    // last column is not padded, so no line ends in blanks.
    auto line = [&](const QStringList &texts, bool header) {
        QString text;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QStringLiteral(" | ");
            // Headers are always left-aligned, even above a right-aligned number column.
            const bool right = numeric[c] && !header;
            const bool last = c == columns - 1;
            // Right alignment is checked before the last-column case, because right-justifying
            // pads on the left and leaves no trailing blanks.
            text += right  ? texts.at(c).rightJustified(widths[c])
                    : last ? texts.at(c)
                           : texts.at(c).leftJustified(widths[c]);
        }
        output << text << '\n';
    };
    line(rows.columns(), true);
    QString rule;
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            rule += QStringLiteral("-+-");
        // "-+-" is as wide as the " | " separator, so each '+' sits under a bar.
        rule += QString(widths[c], QLatin1Char('-'));
    }
    output << rule << '\n';
    for (const QStringList &row : std::as_const(cells))
        line(row, false);
    output << QStringLiteral("(%1 satır)").arg(rows.rowCount()) << '\n';
}

class Console
{
public:
    Console(db::Connection &connection, QTextStream &output, QTextStream &errors)
        : m_connection(connection), m_output(output), m_errors(errors)
    {
    }

    // Runs every statement of the text; false after the first that fails.
    bool run(const QString &text)
    {
        // Splitting on tokens means a ';' inside a string literal or a comment does not end a
        // statement.
        for (const db::sqlite::Tokens &piece : db::sqlite::splitStatements(db::sqlite::tokenize(text))) {
            const QString statement = db::sqlite::join(piece).trimmed();
            // Empty pieces, as in ";;" or trailing whitespace, are skipped without any output.
            if (statement.isEmpty())
                continue;
            try {
                // No time limit: a console query may take as long as it needs.
                const db::Result result = m_connection.execute(statement, {}, 0);
                // m_printed lasts across run calls, so a blank line separates the results of
                // consecutive statements, even between separately entered inputs.
                if (m_printed)
                    m_output << '\n';
                m_printed = true;
                for (const db::RowSet &rows : result.rowSets)
                    printRows(rows, m_output);
                // A statement with no row set reports its affected rows, with any negative count
                // shown as 0.
                if (result.rowSets.isEmpty())
                    m_output << QStringLiteral("(%1 satır değişti)").arg(std::max<qint64>(result.rowsAffected, 0))
                             << '\n';
            } catch (const db::Error &e) {
                // Pending results are flushed first, so the error appears after them when both
                // streams share a terminal.
                m_output.flush();
                m_errors << QStringLiteral("hata: ") << e.message() << Qt::endl;
                // Statements after the failing one in the same text are not run.
                return false;
            }
        }
        m_output.flush();
        return true;
    }

private:
    // The connection and the streams are held by reference, so they must outlive the Console.
    db::Connection &m_connection;
    QTextStream &m_output;
    QTextStream &m_errors;
    bool m_printed = false;
};

// True when the text's last statement is closed: its last significant token, outside literals and
// comments, is a ';'.
bool complete(const QString &text)
{
    const db::sqlite::Tokens tokens = db::sqlite::tokenize(text);
    // Because only significant tokens count, "SELECT 1; -- bitti" is complete, but "SELECT ';'" is
    // not.
    const qsizetype last = db::sqlite::previousSignificant(tokens, tokens.size() - 1);
    return last >= 0 && tokens.at(last).isPunct(';');
}

} // namespace

int sqlKonsolCalistir(const QStringList &arguments, const QString &defaultDatabase, QTextStream &input,
                      QTextStream &output, QTextStream &errors, bool interactive)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gömülü şirket veritabanında SQL çalıştırır: programın Türkçe sıralaması (TR), Türkçe LIKE ve "
                       "işlevleriyle.\nİfadeler argümanlardan ya da standart girdiden (her biri ';' ile biter) okunur; "
                       "sonuçlar hizalı tablolar olarak yazılır."));
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("veritabani"),
        QStringLiteral("Veritabanı dosyası (varsayılan: %1)").arg(QDir::toNativeSeparators(defaultDatabase)),
        QStringLiteral("dosya")));
    parser.addPositionalArgument(QStringLiteral("ifade"), QStringLiteral("Çalıştırılacak SQL ifadeleri"),
                                 QStringLiteral("[ifade ...]"));
    // The program name is prepended because the parser treats the first element as the program
    // name.
    if (!parser.parse(QStringList{QStringLiteral("velmora-sql")} + arguments)) {
        errors << QStringLiteral("velmora-sql: ") << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        output << parser.helpText();
        output.flush();
        return 0;
    }

    const QString path =
        parser.isSet(QStringLiteral("veritabani")) ? parser.value(QStringLiteral("veritabani")) : defaultDatabase;
    // Opening would make an empty database where there is none; a mistyped path is said instead.
    if (!QFileInfo(path).isFile()) {
        errors << QStringLiteral("velmora-sql: veritabanı bulunamadı: %1 (istemci ilk açılışında oluşturur; "
                                 "\"velmora-kurulum --veritabani-sifirla\" demo durumunda yeniden kurar)")
                      .arg(QDir::toNativeSeparators(path))
               << Qt::endl;
        return 2;
    }
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = path;
    std::unique_ptr<db::Connection> connection = db::Connection::create(options);
    try {
        connection->open();
    } catch (const db::Error &e) {
        errors << QStringLiteral("velmora-sql: ") << e.message() << Qt::endl;
        return 2;
    }

    Console console(*connection, output, errors);
    bool failed = false;
    const QStringList statements = parser.positionalArguments();
    // Each argument is run as its own text, and input is never read; the first failure ends the
    // run with 1.
    if (!statements.isEmpty()) {
        for (const QString &text : statements)
            if (!console.run(text))
                return 1;
        return 0;
    }

    QString pending;
    QString line;
    for (;;) {
        if (interactive) {
            output << (pending.isEmpty() ? QStringLiteral("sql> ") : QStringLiteral("...> "));
            output.flush();
        }
        if (!input.readLineInto(&line))
            break;
        pending += line;
        pending += QLatin1Char('\n');
        // Lines are collected until closed, so "SELECT 1" followed by "FROM t;" runs as one text.
        if (!complete(pending))
            continue;
        const bool ok = console.run(pending);
        pending.clear();
        if (!ok) {
            failed = true;
            // An interactive session keeps going after an error but remembers it for the exit
            // code; a piped script stops at once.
            if (!interactive)
                return 1;
        }
    }
    if (interactive)
        output << Qt::endl;
    // Unclosed text left at end of input is still run, so a final "SELECT 1" without ';' is not
    // lost.
    if (!pending.trimmed().isEmpty() && !console.run(pending))
        failed = true;
    return failed ? 1 : 0;
}
