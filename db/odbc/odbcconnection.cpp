/*
 * Runs statements and stored-procedure calls on the company database through ODBC's wide-character
 * calls and turns what comes back into db::Result values. open must succeed first, since it makes
 * the environment and connection handles that run needs. execute and callProcedure rewrite the
 * text into '?' markers with an ordered parameter list. run then binds those parameters into
 * buffers that outlive the call, executes, reads each row set or row count in turn, and collects
 * output parameters last. Driver failures become db::Error, with its kind taken from the first
 * SQLSTATE and its message from the driver's diagnostics.
 */
#include "db/odbc/odbcconnection.h"

#include "db/sqlite/sqltokens.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <deque>

// QString's UTF-16 buffers are passed to the driver and read back from it as SQLWCHAR text, which
// needs SQLWCHAR to be two bytes wide.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC with UTF-16 SQLWCHAR expected");

namespace db {

using sqlite::Token;
using sqlite::Tokens;

namespace {

// Passes the QString's own buffer without copying, casting away const only for the API's
// signature. The QString must stay alive until the call returns, which is why open and run keep
// local copies.
SQLWCHAR *wide(const QString &text)
{
    return reinterpret_cast<SQLWCHAR *>(const_cast<char16_t *>(reinterpret_cast<const char16_t *>(text.utf16())));
}

QString fromWide(const SQLWCHAR *text, qsizetype chars)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), chars);
}

bool ok(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

struct Diagnostics
{
    QString message;
    QString state;
};

// Collects the handle's diagnostic records from record 1 until a call fails, which is SQL_NO_DATA
// after the last one. The SQLSTATE is taken from the first record. Repeated messages are kept
// once, in order, and joined with newlines, so two records with the same text give one line.
Diagnostics diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    Diagnostics d;
    QStringList messages;
    for (SQLSMALLINT rec = 1;; ++rec) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRecW(type, handle, rec, state, &native, text, SQLSMALLINT(std::size(text)), &length);
        if (!ok(rc))
            break;
        if (d.state.isEmpty())
            d.state = fromWide(state, 5);
        // length is the full message length and can exceed the buffer, so a 1500-character message
        // is cut to 1023 characters, which leaves out the terminator.
        const QString message = fromWide(text, std::min<qsizetype>(length, qsizetype(std::size(text)) - 1));
        if (!messages.contains(message))
            messages.append(message);
    }
    d.message = messages.join(QLatin1Char('\n'));
    return d;
}

// Class 08 (for example 08001 or 08S01) means the connection, HYT00 and HYT01 mean a time-out, and
// 07002 and 07009 mean a wrong parameter count or index; anything else, an empty state included,
// is General.
Error::Kind kindOf(const QString &state)
{
    if (state.startsWith(QLatin1String("08")))
        return Error::Kind::Connection;
    if (state == QLatin1String("HYT00") || state == QLatin1String("HYT01"))
        return Error::Kind::Timeout;
    if (state == QLatin1String("07002") || state == QLatin1String("07009"))
        return Error::Kind::Parameter;
    return Error::Kind::General;
}

// Uses the driver's text when there is any and the fallback otherwise; an explicit kind overrides
// the one derived from the SQLSTATE, and the state is passed on either way.
[[noreturn]] void raise(SQLSMALLINT type, SQLHANDLE handle, const QString &fallback,
                        std::optional<Error::Kind> kind = {})
{
    const Diagnostics d = diagnostics(type, handle);
    const QString message = d.message.isEmpty() ? fallback : d.message;
    throw Error(kind.value_or(kindOf(d.state)), message, d.state);
}

// A statement handle freed in every case.
struct StatementHandle
{
    SQLHSTMT handle = SQL_NULL_HSTMT;
    // Runs both when run returns and when any raise inside it throws, so no path leaks the handle.
    ~StatementHandle()
    {
        if (handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
};

// The buffers of one bound parameter; they live until every result of the call has been read,
// because output values arrive only after the last one.
struct Bound
{
    const Param *param = nullptr;
    std::vector<SQLWCHAR> text;
    QByteArray bytes;
    SQLBIGINT integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_DATE_STRUCT date{};
    SQL_TIMESTAMP_STRUCT timestamp{};
    // Holds the byte length or SQL_NULL_DATA going in; for output parameters the driver overwrites
    // it with the returned length or SQL_NULL_DATA.
    SQLLEN indicator = 0;
};

// Characters reserved for a text output parameter whose sent value is shorter, since the answer
// can be longer than what was sent.
constexpr SQLULEN OutputTextChars = 4000;

// Fills the Bound from its parameter and binds it at the 1-based index. Each type case picks the C
// and SQL types, column size and buffer, and all of them are bound in one call at the end. A NULL
// value still gets a buffer, with SQL_NULL_DATA as its indicator, so an output parameter that
// starts NULL has room for its answer.
void bindParameter(SQLHSTMT stmt, SQLUSMALLINT index, Bound &b)
{
    const Param &p = *b.param;
    const SQLSMALLINT io = p.direction == Direction::Input    ? SQL_PARAM_INPUT
                           : p.direction == Direction::Output ? SQL_PARAM_OUTPUT
                                                              : SQL_PARAM_INPUT_OUTPUT;
    const bool isNull = p.value.isNull();
    const bool output = p.direction != Direction::Input;
    b.indicator = isNull ? SQL_NULL_DATA : 0;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN size = 1;
    SQLSMALLINT digits = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;

    switch (p.type) {
    case Type::Text: {
        QString value = isNull ? QString() : p.value.toString();
        // Date and date-time values given for a text parameter are sent as yyyy-MM-dd or
        // yyyy-MM-dd HH:mm:ss.
        if (p.value.typeId() == QMetaType::QDate)
            value = p.value.toDate().toString(Qt::ISODate);
        else if (p.value.typeId() == QMetaType::QDateTime)
            value = p.value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const qsizetype chars = value.size();
        // Input text gets exactly its own length, and output text gets at least OutputTextChars,
        // plus one zeroed element for the terminator. For example, 'abc' as input binds size 3
        // with a 4-element buffer and indicator 6, while as output it binds size 4000 with 4001
        // elements. Only capacities above 4000 bind as long text.
        const qsizetype capacity = output ? std::max<qsizetype>(chars, qsizetype(OutputTextChars)) : chars;
        b.text.assign(size_t(capacity) + 1, 0);
        std::copy_n(reinterpret_cast<const SQLWCHAR *>(value.utf16()), chars, b.text.begin());
        if (!isNull)
            b.indicator = SQLLEN(chars * qsizetype(sizeof(SQLWCHAR))); // an empty text is sent as an empty text
        sqlType = capacity > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        size = SQLULEN(std::max<qsizetype>(capacity, 1));
        buffer = b.text.data();
        bufferLength = SQLLEN(b.text.size() * sizeof(SQLWCHAR));
        break;
    }
    case Type::Integer:
        cType = SQL_C_SBIGINT;
        sqlType = SQL_BIGINT;
        size = 19;
        // A double converts through the cast, which drops the fraction toward zero: 2.9 sends 2
        // and -2.9 sends -2.
        b.integer =
            isNull ? 0 : (p.value.typeId() == QMetaType::Double ? SQLBIGINT(p.value.toDouble()) : p.value.toLongLong());
        buffer = &b.integer;
        bufferLength = sizeof(b.integer);
        break;
    case Type::Real:
        cType = SQL_C_DOUBLE;
        sqlType = SQL_DOUBLE;
        size = 15;
        b.real = isNull ? 0 : p.value.toDouble();
        buffer = &b.real;
        bufferLength = sizeof(b.real);
        break;
    case Type::Boolean:
        cType = SQL_C_BIT;
        sqlType = SQL_BIT;
        b.bit = !isNull && RowSet::toBoolean(p.value) ? 1 : 0;
        buffer = &b.bit;
        bufferLength = sizeof(b.bit);
        break;
    case Type::Date: {
        cType = SQL_C_TYPE_DATE;
        sqlType = SQL_TYPE_DATE;
        size = 10;
        // Only the date part of RowSet::toDateTime's result is sent; a non-NULL value that yields
        // no valid date throws before binding.
        const QDate d = isNull ? QDate() : RowSet::toDateTime(p.value).date();
        if (!isNull && !d.isValid())
            throw Error(Error::Kind::Parameter,
                        QStringLiteral("':%1' parametresi geçerli bir tarih değil").arg(p.name));
        b.date = SQL_DATE_STRUCT{SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day())};
        buffer = &b.date;
        bufferLength = sizeof(b.date);
        break;
    }
    case Type::DateTime: {
        cType = SQL_C_TYPE_TIMESTAMP;
        sqlType = SQL_TYPE_TIMESTAMP;
        size = 23;
        digits = 3;
        const QDateTime dt = isNull ? QDateTime() : RowSet::toDateTime(p.value);
        if (!isNull && !dt.isValid())
            throw Error(Error::Kind::Parameter,
                        QStringLiteral("':%1' parametresi geçerli bir tarih değil").arg(p.name));
        // ODBC fractions are nanoseconds, so 250 ms becomes 250000000, and outputValue divides it
        // back.
        b.timestamp = SQL_TIMESTAMP_STRUCT{SQLSMALLINT(dt.date().year()),           SQLUSMALLINT(dt.date().month()),
                                           SQLUSMALLINT(dt.date().day()),           SQLUSMALLINT(dt.time().hour()),
                                           SQLUSMALLINT(dt.time().minute()),        SQLUSMALLINT(dt.time().second()),
                                           SQLUINTEGER(dt.time().msec()) * 1000000u};
        buffer = &b.timestamp;
        bufferLength = sizeof(b.timestamp);
        break;
    }
    case Type::Blob:
        cType = SQL_C_BINARY;
        b.bytes = isNull ? QByteArray() : p.value.toByteArray();
        // Output binary buffers grow to 8000 bytes to leave room for the answer, while the
        // indicator keeps the length actually sent. Only buffers above 8000 bytes bind as
        // SQL_LONGVARBINARY.
        if (output && b.bytes.size() < 8000)
            b.bytes.resize(8000);
        if (!isNull)
            b.indicator = SQLLEN(p.value.toByteArray().size());
        sqlType = b.bytes.size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
        size = SQLULEN(std::max<qsizetype>(b.bytes.size(), 1));
        // An empty value still gets a real one-byte buffer. Its indicator stays 0, so an empty
        // non-NULL array is sent as zero bytes rather than NULL.
        if (b.bytes.isEmpty())
            b.bytes.resize(1);
        buffer = b.bytes.data();
        bufferLength = SQLLEN(b.bytes.size());
        break;
    }
    const SQLRETURN rc =
        SQLBindParameter(stmt, index, io, cType, sqlType, size, digits, buffer, bufferLength, &b.indicator);
    if (!ok(rc))
        raise(SQL_HANDLE_STMT, stmt, QStringLiteral("':%1' parametresi bağlanamadı").arg(p.name));
}

// Read only after run has consumed every result; an indicator of SQL_NULL_DATA gives a null
// QVariant whatever the type.
QVariant outputValue(const Bound &b)
{
    if (b.indicator == SQL_NULL_DATA)
        return {};
    switch (b.param->type) {
    case Type::Text: {
        // The indicator counts bytes, two per character, clamped to the buffer minus its
        // terminator. An indicator of 10 gives 5 characters, and a negative one such as
        // SQL_NO_TOTAL gives an empty text.
        const qsizetype chars =
            b.indicator >= 0 ? std::min<qsizetype>(b.indicator / 2, qsizetype(b.text.size()) - 1) : 0;
        return fromWide(b.text.data(), chars);
    }
    case Type::Integer:
        return qint64(b.integer);
    case Type::Real:
        return b.real;
    case Type::Boolean:
        return b.bit != 0;
    case Type::Date:
        return QDate(b.date.year, b.date.month, b.date.day);
    case Type::DateTime:
        return QDateTime(
            QDate(b.timestamp.year, b.timestamp.month, b.timestamp.day),
            QTime(b.timestamp.hour, b.timestamp.minute, b.timestamp.second, int(b.timestamp.fraction / 1000000u)));
    case Type::Blob:
        return b.bytes.left(std::min<qsizetype>(b.indicator, b.bytes.size()));
    }
    return {};
}

enum class ColumnRead { Text, Integer, Real, Bit, Date, Time, Timestamp, Binary };

// Picks the fetch form from the described SQL type. Whole-number types are read as 64-bit
// integers; float, decimal and numeric as double; dates, times and timestamps as their structs;
// binary types as bytes; and anything else, character types included, as wide text.
ColumnRead readKind(SQLSMALLINT type)
{
    switch (type) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ColumnRead::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return ColumnRead::Real;
    case SQL_BIT:
        return ColumnRead::Bit;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return ColumnRead::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return ColumnRead::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return ColumnRead::Timestamp;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ColumnRead::Binary;
    default:
        return ColumnRead::Text;
    }
}

// Fixed-size kinds take one SQLGetData call, and a failed call leaves the switch for the raise at
// the end. Text and binary loop, because the driver hands long values out in pieces and returns
// SQL_SUCCESS_WITH_INFO while more is left.
QVariant readColumn(SQLHSTMT stmt, SQLUSMALLINT column, ColumnRead kind)
{
    SQLLEN indicator = 0;
    SQLRETURN rc = SQL_SUCCESS;
    switch (kind) {
    case ColumnRead::Integer: {
        SQLBIGINT v = 0;
        rc = SQLGetData(stmt, column, SQL_C_SBIGINT, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(qint64(v));
        break;
    }
    case ColumnRead::Real: {
        double v = 0;
        rc = SQLGetData(stmt, column, SQL_C_DOUBLE, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v);
        break;
    }
    case ColumnRead::Bit: {
        unsigned char v = 0;
        rc = SQLGetData(stmt, column, SQL_C_BIT, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v != 0);
        break;
    }
    case ColumnRead::Date: {
        SQL_DATE_STRUCT v{};
        rc = SQLGetData(stmt, column, SQL_C_TYPE_DATE, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(QDate(v.year, v.month, v.day));
        break;
    }
    case ColumnRead::Time: {
        // SQL_TIME_STRUCT has no fraction, so time values come back in whole seconds.
        SQL_TIME_STRUCT v{};
        rc = SQLGetData(stmt, column, SQL_C_TYPE_TIME, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(QTime(v.hour, v.minute, v.second));
        break;
    }
    case ColumnRead::Timestamp: {
        SQL_TIMESTAMP_STRUCT v{};
        rc = SQLGetData(stmt, column, SQL_C_TYPE_TIMESTAMP, &v, sizeof v, &indicator);
        if (ok(rc))
            return indicator == SQL_NULL_DATA
                       ? QVariant()
                       : QVariant(QDateTime(QDate(v.year, v.month, v.day),
                                            QTime(v.hour, v.minute, v.second, int(v.fraction / 1000000u))));
        break;
    }
    case ColumnRead::Text: {
        // Long texts come in pieces: the driver fills the buffer and reports what is left.
        QString text;
        SQLWCHAR buffer[2048];
        for (;;) {
            rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
            if (rc == SQL_NO_DATA)
                break;
            if (!ok(rc))
                raise(SQL_HANDLE_STMT, stmt, QStringLiteral("Alan okunamadı"));
            if (indicator == SQL_NULL_DATA)
                return {};
            // Each piece holds at most 2047 characters, because one element goes to the
            // terminator; SQL_NO_TOTAL or a larger remaining length means a full piece. A
            // 5000-character value arrives as 2047, 2047 and 906 characters, with the last call
            // returning SQL_SUCCESS.
            const qsizetype room = qsizetype(std::size(buffer)) - 1;
            const qsizetype chars = (indicator == SQL_NO_TOTAL || indicator / 2 > room) ? room : indicator / 2;
            text.append(fromWide(buffer, chars));
            if (rc == SQL_SUCCESS)
                break;
        }
        // An empty non-NULL text comes back as an empty, non-null QString, which keeps it apart
        // from the NULL case above.
        return text.isNull() ? QString(QLatin1String("")) : text;
    }
    case ColumnRead::Binary: {
        QByteArray bytes;
        char buffer[8192];
        for (;;) {
            rc = SQLGetData(stmt, column, SQL_C_BINARY, buffer, sizeof buffer, &indicator);
            if (rc == SQL_NO_DATA)
                break;
            if (!ok(rc))
                raise(SQL_HANDLE_STMT, stmt, QStringLiteral("Alan okunamadı"));
            if (indicator == SQL_NULL_DATA)
                return {};
            // Binary pieces have no terminator and use the whole buffer, so 10000 bytes arrive as
            // 8192 and then 1808.
            const qsizetype n = (indicator == SQL_NO_TOTAL || indicator > SQLLEN(sizeof buffer))
                                    ? qsizetype(sizeof buffer)
                                    : qsizetype(indicator);
            bytes.append(buffer, n);
            if (rc == SQL_SUCCESS)
                break;
        }
        return bytes;
    }
    }
    raise(SQL_HANDLE_STMT, stmt, QStringLiteral("Alan okunamadı"));
}

// Describes every column first, keeping its name (cut to 255 characters) and its fetch form, then
// fetches rows until SQL_NO_DATA. Cells are read in ascending column order, as SQLGetData expects
// for unbound columns, and each finished row goes to the watch before the next fetch.
RowSet readRowSet(SQLHSTMT stmt, SQLSMALLINT columns, const FirstRowsWatch &watch)
{
    QStringList names;
    QList<ColumnRead> kinds;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columns); ++c) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!ok(SQLDescribeColW(stmt, c, name, SQLSMALLINT(std::size(name)), &nameLength, &type, &size, &digits,
                                &nullable)))
            raise(SQL_HANDLE_STMT, stmt, QStringLiteral("Sonuç sütunları okunamadı"));
        names.append(fromWide(name, std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1)));
        kinds.append(readKind(type));
    }
    RowSet rows(names);
    for (;;) {
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            raise(SQL_HANDLE_STMT, stmt, QStringLiteral("Satır okunamadı"));
        for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columns); ++c)
            rows.appendCell(readColumn(stmt, c, kinds.at(c - 1)));
        watch.rowRead(rows);
    }
    rows.squeeze();
    return rows;
}

// One leading ':' or '@' is dropped from each listed name and case is ignored, so 'kod' matches
// ':Kod' and '@KOD'. The first match wins, and no match gives nullptr.
const Param *findParam(const Params &params, const QString &name)
{
    for (const Param &p : params) {
        const QString bare =
            p.name.startsWith(QLatin1Char(':')) || p.name.startsWith(QLatin1Char('@')) ? p.name.mid(1) : p.name;
        if (bare.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

} // namespace

OdbcConnection::OdbcConnection(ConnectionOptions options) : m_options(std::move(options))
{
}

OdbcConnection::~OdbcConnection()
{
    close();
}

// Closes any earlier connection first. The handles reach the members only after SQLDriverConnectW
// succeeds, so a failed open frees both handles itself and leaves the object closed. Diagnostics
// are read before that freeing, since they live on the handle.
void OdbcConnection::open()
{
    close();
    SQLHENV env = SQL_NULL_HENV;
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw Error(Error::Kind::Connection, QStringLiteral("ODBC ortamı kurulamadı"));
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        throw Error(Error::Kind::Connection, QStringLiteral("ODBC bağlantısı kurulamadı"));
    }
    // Negative seconds become 0, which ODBC takes as no limit; the same value bounds both the
    // login and later requests on the connection.
    const auto timeout = reinterpret_cast<SQLPOINTER>(SQLULEN(std::max(m_options.loginTimeoutSeconds, 0)));
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, timeout, 0);
    SQLSetConnectAttr(dbc, SQL_ATTR_CONNECTION_TIMEOUT, timeout, 0);

    const QString connectionString = m_options.odbcConnectionString;
    SQLWCHAR completed[1024] = {};
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc =
        SQLDriverConnectW(dbc, nullptr, wide(connectionString), SQLSMALLINT(connectionString.size()), completed,
                          SQLSMALLINT(std::size(completed)), &completedLength, SQL_DRIVER_NOPROMPT);
    if (!ok(rc)) {
        const Diagnostics d = diagnostics(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        // Whatever the driver's class, a connection that could not be made is a connection error.
        throw Error(Error::Kind::Connection,
                    d.message.isEmpty() ? QStringLiteral("Veritabanına bağlanılamadı") : d.message, d.state);
    }
    m_env = env;
    m_dbc = dbc;
}

void OdbcConnection::interrupt()
{
    // The driver ends the statement running on the connection (ODBC 3.8); a driver without it
    // lets the statement run to its time-out.
    if (m_dbc)
        SQLCancelHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_dbc));
}

void OdbcConnection::close()
{
    // Disconnect comes before freeing the connection handle, and the environment is freed last;
    // resetting the members makes a repeated close do nothing.
    if (m_dbc) {
        SQLDisconnect(static_cast<SQLHDBC>(m_dbc));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_dbc));
        m_dbc = nullptr;
    }
    if (m_env) {
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(m_env));
        m_env = nullptr;
    }
}

// After checkParameters, each ':name' token becomes '?' and its Param is appended in order of
// appearance, so a name used twice is bound twice. For example, 'A = :X OR B = :X' becomes 'A = ?
// OR B = ?' with X listed two times. Other tokens are joined back unchanged.
OdbcConnection::Prepared OdbcConnection::prepareStatement(const QString &statement, const Params &params)
{
    Tokens tokens = sqlite::tokenize(statement);
    sqlite::checkParameters(tokens, params, true);
    Prepared prepared;
    for (Token &t : tokens) {
        if (t.kind == Token::Param && t.text.startsWith(QLatin1Char(':'))) {
            // The lookup result is used without a check, so every ':' name in the text must be
            // among the params.
            prepared.params.append(*findParam(params, t.text.mid(1)));
            t.text = QStringLiteral("?");
        }
    }
    prepared.text = sqlite::join(tokens);
    return prepared;
}

// For example, procedure 'dbo.Save' with input ':A' and output '@B' gives 'EXEC dbo.Save @A = ?,
// @B = ? OUTPUT', binding A first and then B.
OdbcConnection::Prepared OdbcConnection::prepareProcedureCall(const QString &name, const Params &params)
{
    // Arguments by name, so that the order the caller created them in does not matter and the
    // server names a wrong one.
    Prepared prepared;
    QStringList args;
    for (const Param &p : params) {
        QString bare =
            p.name.startsWith(QLatin1Char('@')) || p.name.startsWith(QLatin1Char(':')) ? p.name.mid(1) : p.name;
        // RETURN_VALUE is left out of both the text and the bound list, so it gets no buffer and
        // no output entry.
        if (bare.compare(QLatin1String("RETURN_VALUE"), Qt::CaseInsensitive) == 0)
            continue;
        // Names are pasted into the statement text, so only letters, digits and '_' pass, plus '.'
        // in the procedure name; anything else throws before the server is asked.
        for (QChar c : bare)
            if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
                throw Error(Error::Kind::Parameter, QStringLiteral("Geçersiz parametre adı: @%1").arg(bare));
        args.append(QLatin1Char('@') + bare +
                    (p.direction == Direction::Input ? QStringLiteral(" = ?") : QStringLiteral(" = ? OUTPUT")));
        prepared.params.append(p);
    }
    const QString procedure = name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
    for (QChar c : procedure)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('.'))
            throw Error(Error::Kind::General, QStringLiteral("Geçersiz yordam adı: %1").arg(procedure));
    prepared.text = QStringLiteral("EXEC ") + procedure +
                    (args.isEmpty() ? QString() : QLatin1Char(' ') + args.join(QStringLiteral(", ")));
    return prepared;
}

Result OdbcConnection::execute(const QString &statement, const Params &params, int timeoutSeconds)
{
    return run(prepareStatement(statement, params), timeoutSeconds);
}

Result OdbcConnection::callProcedure(const QString &name, const Params &params, int timeoutSeconds)
{
    return run(prepareProcedureCall(name, params), timeoutSeconds);
}

// Needs an open connection. Each call gets its own statement handle with the query time-out set, a
// negative value becoming 0. Parameters bind at indexes 1, 2, ... in list order, and every result
// is read before output parameters are collected.
Result OdbcConnection::run(const Prepared &prepared, int timeoutSeconds)
{
    if (!m_dbc)
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı bağlantısı kapalı"));
    StatementHandle stmt;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(m_dbc), &stmt.handle)))
        raise(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_dbc), QStringLiteral("Komut hazırlanamadı"));
    SQLSetStmtAttr(stmt.handle, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(SQLULEN(std::max(timeoutSeconds, 0))), 0);

    // A deque keeps its elements in place as it grows, whereas a vector's reallocation would move
    // buffers that are already bound.
    std::deque<Bound> bound; // addresses stay put while the driver holds them
    for (qsizetype i = 0; i < prepared.params.size(); ++i) {
        bound.emplace_back();
        bound.back().param = &prepared.params.at(i);
        bindParameter(stmt.handle, SQLUSMALLINT(i + 1), bound.back());
    }

    const QString text = prepared.text;
    SQLRETURN rc = SQLExecDirectW(stmt.handle, wide(text), SQLINTEGER(text.size()));
    // SQL_NO_DATA is not a failure here: ODBC returns it, for example, for an UPDATE or DELETE
    // that matched no rows.
    if (!ok(rc) && rc != SQL_NO_DATA)
        raise(SQL_HANDLE_STMT, stmt.handle, QStringLiteral("Komut çalıştırılamadı"));

    Result result;
    for (;;) {
        SQLSMALLINT columns = 0;
        if (!ok(SQLNumResultCols(stmt.handle, &columns)))
            raise(SQL_HANDLE_STMT, stmt.handle, QStringLiteral("Sonuç okunamadı"));
        if (columns > 0) {
            result.rowSets.append(readRowSet(stmt.handle, columns, m_firstRows));
        } else {
            SQLLEN count = -1;
            if (ok(SQLRowCount(stmt.handle, &count)) && count >= 0)
                result.rowsAffected = std::max<qint64>(result.rowsAffected, 0) + count;
        }
        rc = SQLMoreResults(stmt.handle);
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            raise(SQL_HANDLE_STMT, stmt.handle, QStringLiteral("Sonuç okunamadı"));
    }
    // Output values are in their buffers only now, after the last result.
    for (const Bound &b : bound)
        if (b.param->direction != Direction::Input) {
            const QString bare =
                b.param->name.startsWith(QLatin1Char('@')) || b.param->name.startsWith(QLatin1Char(':'))
                    ? b.param->name.mid(1)
                    : b.param->name;
            // Outputs are keyed by their bare lower-case name, so '@Toplam' becomes 'toplam'.
            result.outputs.insert(bare.toLower(), outputValue(b));
        }
    return result;
}

} // namespace db
