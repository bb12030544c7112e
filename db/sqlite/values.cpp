/*
 * Converts values between the client's QVariant forms and SQLite's native storage classes, in both
 * directions. Incoming parameters go through nativeFromParam to one of SQLite's forms, then
 * bindNative puts them on a statement. Results are read by readNative and turned back into dates
 * and booleans by readClient, using the ColumnKind that columnKind derives from the declared
 * column type; appendValue writes them into a RowSet instead. coerce and toClient do the same for
 * declared routine parameters and variables, keyed by RoutineParam::Type. Dates travel as ISO text
 * throughout.
 */
#include "db/sqlite/values.h"

#include "db/rowset.h"
#include "db/sqlite/extensions.h"

#include <sqlite3.h>

namespace db::sqlite {

namespace {

// Produces ISO date text (yyyy-MM-dd). A value that RowSet::toDateTime cannot read is passed on as
// its own string, so it reaches SQLite unchanged rather than as NULL.
QString dateText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    const QDateTime dt = RowSet::toDateTime(value);
    return dt.isValid() ? dt.date().toString(Qt::ISODate) : value.toString();
}

// Same pass-through as dateText, but valid values are written with formatDateTime.
QString dateTimeText(const QVariant &value)
{
    const QDateTime dt = RowSet::toDateTime(value);
    return dt.isValid() ? formatDateTime(dt) : value.toString();
}

// Decides whether a BIT column's value can be read as zero or non-zero. A text value is left as
// text.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

// Converts by the declared parameter type, not by the value's own type. For example, Integer with
// the double 2.9 gives 2 (truncated), and Boolean gives 0 or 1 as qint64, since SQLite has no
// boolean class.
QVariant nativeFromParam(const QVariant &value, Type type)
{
    if (value.isNull())
        return {};
    switch (type) {
    case Type::Text:
        if (value.typeId() == QMetaType::QDate)
            return dateText(value);
        if (value.typeId() == QMetaType::QDateTime)
            return dateTimeText(value);
        // Forces an empty value to a non-null empty QString, keeping the rule that an empty text
        // is sent as empty text and not as NULL.
        return value.toString().isNull() ? QString(QLatin1String("")) : value.toString();
    case Type::Integer:
        if (value.typeId() == QMetaType::Double)
            return qint64(value.toDouble());
        return value.toLongLong();
    case Type::Real:
        return value.toDouble();
    case Type::Boolean:
        return qint64(RowSet::toBoolean(value) ? 1 : 0);
    case Type::Date:
        return dateText(value);
    case Type::DateTime:
        return dateTimeText(value);
    case Type::Blob:
        return value.toByteArray();
    }
    return value;
}

// Binds by the QVariant's own type; dates are rewritten as ISO text and bound through the text
// branch. SQLITE_TRANSIENT makes SQLite copy the bytes, because the local QByteArray is freed on
// return.
void bindNative(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // An empty byte array is bound as a zero-length blob, so it stays a blob rather than
        // becoming NULL.
        if (bytes.isEmpty())
            sqlite3_bind_zeroblob(stmt, index, 0);
        else
            sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate:
        bindNative(stmt, index, dateText(value));
        return;
    case QMetaType::QDateTime:
        bindNative(stmt, index, dateTimeText(value));
        return;
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        // A null data pointer would bind NULL: an empty text must stay an empty text.
        sqlite3_bind_text(stmt, index, utf8.isEmpty() ? "" : utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// Matches on the declared type after trimming and upper-casing. Any type containing DATETIME or
// TIMESTAMP is DateTime, so " datetime2 " is DateTime. Only exact DATE, BIT, BOOLEAN or BOOL
// qualify otherwise, so "DATE(10)" stays Plain. A null pointer gives Plain.
ColumnKind columnKind(const char *declaredType)
{
    if (!declaredType)
        return ColumnKind::Plain;
    const QByteArray t = QByteArray(declaredType).trimmed().toUpper();
    if (t.contains("DATETIME") || t.contains("TIMESTAMP"))
        return ColumnKind::DateTime;
    if (t == "DATE")
        return ColumnKind::Date;
    if (t == "BIT" || t == "BOOLEAN" || t == "BOOL")
        return ColumnKind::Boolean;
    return ColumnKind::Plain;
}

QVariant readNative(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        const int bytes = sqlite3_column_bytes(stmt, column);
        // The byte count is read after sqlite3_column_text, so it matches the UTF-8 form just
        // produced. A zero length gives a non-null empty QString.
        return bytes == 0 ? QString(QLatin1String("")) : QString::fromUtf8(p, bytes);
    }
    case SQLITE_BLOB: {
        const void *p = sqlite3_column_blob(stmt, column);
        const int bytes = sqlite3_column_bytes(stmt, column);
        return QByteArray(static_cast<const char *>(p), bytes);
    }
    default:
        return {};
    }
}

// Boolean turns a number into true or false. Date parses only the first 10 characters, so text of
// the form "yyyy-MM-dd hh:mm:ss" gives its date part. DateTime parses only text and leaves numbers
// as numbers. Anything that does not parse is returned as read.
QVariant readClient(sqlite3_stmt *stmt, int column, ColumnKind kind)
{
    QVariant v = readNative(stmt, column);
    if (v.isNull() || kind == ColumnKind::Plain)
        return v;
    switch (kind) {
    case ColumnKind::Boolean:
        return isNumber(v) ? QVariant(v.toLongLong() != 0) : v;
    case ColumnKind::Date: {
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : v;
    }
    case ColumnKind::DateTime: {
        if (v.typeId() != QMetaType::QString)
            return v;
        const QDateTime dt = RowSet::toDateTime(v);
        return dt.isValid() ? QVariant(dt) : v;
    }
    case ColumnKind::Plain:
        break;
    }
    return v;
}

// Nulls, numbers, blobs, and plain or Boolean texts go straight into the RowSet. Text in a Date or
// DateTime column falls through to readClient, which reads the column again. In a Boolean column a
// real such as 0.5 truncates to 0 and gives false.
void appendValue(RowSet &rows, sqlite3_stmt *stmt, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        rows.appendNull();
        return;
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt, column);
        if (kind == ColumnKind::Boolean)
            rows.appendBoolean(v != 0);
        else
            rows.appendInteger(v);
        return;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (kind == ColumnKind::Boolean)
            rows.appendBoolean(qint64(v) != 0);
        else
            rows.appendReal(v);
        return;
    }
    case SQLITE_TEXT:
        // Text in a Boolean column stays text, matching readClient, which only turns numbers into
        // bool.
        if (kind == ColumnKind::Plain || kind == ColumnKind::Boolean) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
            rows.appendText(p, sqlite3_column_bytes(stmt, column));
            return;
        }
        break;
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        rows.appendBlob(p, sqlite3_column_bytes(stmt, column));
        return;
    }
    default:
        break;
    }
    rows.appendCell(readClient(stmt, column, kind));
}

// Integer first tries the value itself, then its trimmed text read as a double, so " 3.7 " gives
// 3. Text that is not a number is kept as is, and Real and Blob likewise keep what they cannot
// convert.
QVariant coerce(const QVariant &v, RoutineParam::Type type)
{
    if (v.isNull())
        return {};
    switch (type) {
    case RoutineParam::Text:
        if (v.typeId() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        if (v.typeId() == QMetaType::Double) {
            // The server writes whole numbers without a fraction.
            const double d = v.toDouble();
            // For example, 5.0 gives "5", while 5.5 falls through to toString and gives "5.5".
            if (d == double(qint64(d)))
                return QString::number(qint64(d));
        }
        return v.toString().isNull() ? QString(QLatin1String("")) : v.toString();
    case RoutineParam::Integer: {
        if (v.typeId() == QMetaType::Double)
            return qint64(v.toDouble());
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (ok)
            return n;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? QVariant(qint64(d)) : v;
    }
    case RoutineParam::Real: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(d) : v;
    }
    case RoutineParam::Bit:
        return qint64(RowSet::toBoolean(v) ? 1 : 0);
    case RoutineParam::Date:
        return dateText(v);
    case RoutineParam::DateTime:
        return dateTimeText(v);
    case RoutineParam::Blob:
        return v.typeId() == QMetaType::QString ? QVariant(v.toString().toUtf8()) : v;
    }
    return v;
}

// Coerces first, so an output parameter is already in its declared form. Bit then becomes bool,
// and Date or DateTime text becomes QDate or QDateTime. Text that does not parse is returned as
// text.
QVariant toClient(const QVariant &native, RoutineParam::Type type)
{
    const QVariant v = coerce(native, type);
    if (v.isNull())
        return {};
    switch (type) {
    case RoutineParam::Bit:
        return v.toLongLong() != 0;
    case RoutineParam::Date: {
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : v;
    }
    case RoutineParam::DateTime: {
        const QDateTime dt = RowSet::toDateTime(v);
        return dt.isValid() ? QVariant(dt) : v;
    }
    default:
        return v;
    }
}

} // namespace db::sqlite
