/*
 * Stores a result set column by column and builds it cell by cell in row order. Each append fills
 * the column named by m_nextColumn, and cellDone moves on, closing the row after the last column.
 * A column's storage kind is fixed by its first non-NULL value. When a later value does not fit,
 * the kind is widened (Integer and Real to Number) or the column turns into per-cell QVariants,
 * and the cells already stored are converted with it. Readers go through Column::at or typed
 * shortcuts that skip the QVariant for the matching kind; NULLs live in a separate bitmap that is
 * checked before any typed array.
 */
#include "db/rowset.h"

#include "db/error.h"

#include <algorithm>
#include <limits>

namespace db {

namespace {

// Milliseconds in a day, the unit that splits a DateTime cell into a Julian day and a time of day.
constexpr qint64 MsecsPerDay = 86400000;
// Integers a double holds exactly: a column of integers and reals keeps them as doubles only then.
constexpr qint64 ExactInDouble = qint64(1) << 53;

// Row 130 is word 2 (130 >> 6), bit 2 (130 & 63). The vector grows with zeroed words, so a column
// pays for the bitmap only up to its last set bit.
void setBit(std::vector<quint64> &bits, int row)
{
    const size_t word = size_t(row) >> 6;
    if (bits.size() <= word)
        bits.resize(word + 1, 0);
    bits[word] |= quint64(1) << (row & 63);
}

// Does not grow the vector: a row past its end already reads as clear.
void clearBit(std::vector<quint64> &bits, int row)
{
    const size_t word = size_t(row) >> 6;
    if (word < bits.size())
        bits[word] &= ~(quint64(1) << (row & 63));
}

// A word past the end reads as 0, which is why nulls and intBits can stay empty until their first
// set bit.
bool testBit(const std::vector<quint64> &bits, int row)
{
    const size_t word = size_t(row) >> 6;
    return word < bits.size() && (bits[word] >> (row & 63)) & 1u;
}

// Capacity, not size, so memoryUsage reports what is reserved.
template <class T> qsizetype capacityBytes(const std::vector<T> &v)
{
    return qsizetype(v.capacity() * sizeof(T));
}

QString textOf(QByteArrayView utf8)
{
    // An empty text stays a text (not NULL): it comes back as an empty, non-null QString.
    return utf8.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(utf8);
}

} // namespace

// Builds one empty Column per name plus a lower-cased name index; 'Id' followed by 'ID' leaves key
// 'id' pointing at column 0.
RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns)), m_columnCount(int(m_columns.size())), m_data(size_t(m_columnCount))
{
    m_index.reserve(m_columnCount);
    for (int i = 0; i < m_columnCount; ++i) {
        const QString key = m_columns.at(i).toLower();
        // The first of two equally named columns wins, as with the servers' own readers.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int RowSet::indexOf(const QString &name) const
{
    // Lower-cases the name asked for to match the keys built in the constructor; a missing key
    // gives -1.
    return m_index.value(name.toLower(), -1);
}

int RowSet::column(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(Error::Kind::Column, QStringLiteral("%1: Alan bulunamadı").arg(name));
    return i;
}

// --- One column ---

void RowSet::Column::markNull(int row)
{
    setBit(nulls, row);
}

// Keeps each typed array at one entry per row, so a row index addresses it directly. For Text and
// Blob the pushed offset equals the current end, which gives a zero-length cell. An Unset column
// pushes nothing: it has no arrays yet, and start fills them later.
void RowSet::Column::pushDefault()
{
    switch (kind) {
    case Kind::Unset:
        break;
    case Kind::Integer:
    case Kind::Date:
    case Kind::DateTime:
        ints.push_back(0);
        break;
    case Kind::Real:
    case Kind::Number:
        reals.push_back(0);
        break;
    case Kind::Boolean:
        flags.push_back(0);
        break;
    case Kind::Text:
    case Kind::Blob:
        offsets.push_back(quint32(bytes.size()));
        break;
    case Kind::Variant:
        variants.emplace_back();
        break;
    }
}

// Runs when the first non-NULL value arrives. Every earlier row of an Unset column was NULL, so
// the loop pads those rows with placeholders: two NULLs followed by 5 give ints [0, 0, 5] with
// bits 0 and 1 set in nulls. The reservation uses the reserveRows count when it is larger than the
// rows so far plus the incoming one.
void RowSet::Column::start(Kind k)
{
    kind = k;
    const size_t expected = size_t(std::max(reserve, rows + 1));
    switch (k) {
    case Kind::Integer:
    case Kind::Date:
    case Kind::DateTime:
        ints.reserve(expected);
        break;
    case Kind::Real:
        reals.reserve(expected);
        break;
    case Kind::Boolean:
        flags.reserve(expected);
        break;
    case Kind::Text:
    case Kind::Blob:
        offsets.reserve(expected + 1);
        // The leading 0 makes cell r span offsets[r] to offsets[r + 1].
        offsets.assign(1, 0);
        break;
    default:
        break;
    }
    for (int r = 0; r < rows; ++r)
        pushDefault();
}

// Reads every cell through at() before the typed arrays are freed, so the values survive the
// switch. The nulls bitmap is kept, and at() checks it first, so NULL cells stay NULL afterwards.
void RowSet::Column::toVariants()
{
    if (kind == Kind::Variant)
        return;
    std::vector<QVariant> all;
    all.reserve(size_t(rows) + 1);
    for (int r = 0; r < rows; ++r)
        all.push_back(at(r));
    ints = {};
    reals = {};
    intBits = {};
    flags = {};
    bytes = {};
    offsets = {};
    variants = std::move(all);
    kind = Kind::Variant;
}

// From Integer, every value must lie strictly within ±2^53 to be held exactly as a double; a
// single value outside that range sends the whole column to variants instead. Otherwise the ints
// become doubles and each non-NULL cell gets its bit in intBits: ints [3, 7] followed by a real
// 2.5 become reals [3.0, 7.0, 2.5] with bits 0 and 1 set. From Real there is nothing to convert
// and no bit is set.
void RowSet::Column::toNumbers()
{
    if (kind == Kind::Integer) {
        for (const qint64 v : ints) {
            if (v >= ExactInDouble || v <= -ExactInDouble) {
                toVariants();
                return;
            }
        }
        reals.resize(ints.size());
        for (size_t i = 0; i < ints.size(); ++i) {
            reals[i] = double(ints[i]);
            if (!isNull(int(i)))
                setBit(intBits, int(i));
        }
        ints = {};
    }
    kind = Kind::Number;
}

QVariant RowSet::Column::at(int row) const
{
    // The bitmap decides NULL before the kind, because typed arrays hold placeholders at NULL
    // rows.
    if (isNull(row))
        return {};
    switch (kind) {
    case Kind::Unset:
        return {};
    case Kind::Integer:
        return ints[size_t(row)];
    case Kind::Real:
        return reals[size_t(row)];
    case Kind::Number:
        if (testBit(intBits, row))
            return qint64(reals[size_t(row)]);
        return reals[size_t(row)];
    case Kind::Boolean:
        return flags[size_t(row)] != 0;
    case Kind::Text:
        return textOf(cellBytes(row));
    case Kind::Blob:
        return cellBytes(row).toByteArray();
    case Kind::Date:
        return QDate::fromJulianDay(ints[size_t(row)]);
    case Kind::DateTime: {
        const qint64 v = ints[size_t(row)];
        // Floor division, so a negative value splits into an earlier day and a non-negative time.
        // For v = -1 this gives day -1 and 86399999 ms, the last millisecond of that day, where
        // plain division would give day 0 and a negative time.
        const qint64 day = v >= 0 ? v / MsecsPerDay : -((-v + MsecsPerDay - 1) / MsecsPerDay);
        return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(v - day * MsecsPerDay)));
    }
    case Kind::Variant:
        return variants[size_t(row)];
    }
    return {};
}

qsizetype RowSet::Column::memoryUsage() const
{
    qsizetype total = capacityBytes(nulls) + capacityBytes(ints) + capacityBytes(reals) + capacityBytes(intBits) +
                      capacityBytes(flags) + capacityBytes(offsets) + capacityBytes(variants) + bytes.capacity();
    // A variant's own payload beyond the QVariant: texts and byte arrays (the common ones).
    for (const QVariant &v : variants) {
        // A QString's capacity counts UTF-16 units of two bytes each.
        if (v.typeId() == QMetaType::QString)
            total += qsizetype(v.toString().capacity()) * 2;
        else if (v.typeId() == QMetaType::QByteArray)
            total += v.toByteArray().capacity();
    }
    return total;
}

// --- Reading ---

QVariant RowSet::at(int row, int column) const
{
    return m_data[size_t(column)].at(row);
}

QString RowSet::text(int row, int column) const
{
    const Column &c = m_data[size_t(column)];
    if (c.isNull(row))
        return {};
    // Text cells decode straight from the UTF-8 buffer without a QVariant; other kinds go through
    // at() and QVariant::toString.
    if (c.kind == Column::Kind::Text)
        return textOf(c.cellBytes(row));
    return c.at(row).toString();
}

qint64 RowSet::integer(int row, int column) const
{
    const Column &c = m_data[size_t(column)];
    if (c.isNull(row))
        return 0;
    switch (c.kind) {
    case Column::Kind::Integer:
        return c.ints[size_t(row)];
    case Column::Kind::Real:
    case Column::Kind::Number:
        // The cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
        return qint64(c.reals[size_t(row)]);
    // For other kinds, a double held in a variant is truncated the same way; anything else uses
    // toLongLong, which gives 0 for text that is not a number.
    default: {
        const QVariant v = c.at(row);
        if (v.typeId() == QMetaType::Double)
            return qint64(v.toDouble());
        return v.toLongLong();
    }
    }
}

double RowSet::real(int row, int column) const
{
    const Column &c = m_data[size_t(column)];
    if (c.isNull(row))
        return 0.0;
    switch (c.kind) {
    case Column::Kind::Integer:
        return double(c.ints[size_t(row)]);
    case Column::Kind::Real:
    case Column::Kind::Number:
        return c.reals[size_t(row)];
    default:
        return c.at(row).toDouble();
    }
}

bool RowSet::boolean(int row, int column) const
{
    const Column &c = m_data[size_t(column)];
    // Only a Boolean column is read without a QVariant, and a NULL there is false.
    if (c.kind == Column::Kind::Boolean)
        return !c.isNull(row) && c.flags[size_t(row)] != 0;
    return toBoolean(c.at(row));
}

// A number is true when it is non-zero. Text is true only for '1', '-1' or 'true' in any case
// after trimming, so the text '2' or 'yes' is false while the integer 2 is true.
bool RowSet::toBoolean(const QVariant &v)
{
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    default: {
        const QString s = v.toString().trimmed();
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               s == QLatin1String("-1");
    }
    }
}

// Tries a QDateTime as it is, then a QDate at the start of its day. Text is tried as ISO with
// milliseconds, then as 'yyyy-MM-dd HH:mm:ss' with a space, then by its first ten characters read
// as an ISO date. Text that matches none of these, and NULL, give an invalid QDateTime.
QDateTime RowSet::toDateTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    default: {
        const QString s = v.toString().trimmed();
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
            if (d.isValid())
                dt = d.startOfDay();
        }
        return dt;
    }
    }
}

QDate RowSet::date(int row, const QString &name) const
{
    // Goes through value(), so a missing column throws. A Date column yields its QDate, which
    // toDateTime starts at midnight before the date is taken back.
    return toDateTime(value(row, name)).date();
}

QDateTime RowSet::dateTime(int row, const QString &name) const
{
    return toDateTime(value(row, name));
}

qsizetype RowSet::memoryUsage() const
{
    // The Column structs themselves, plus each column's arrays.
    qsizetype total = capacityBytes(m_data);
    for (const Column &c : m_data)
        total += c.memoryUsage();
    return total;
}

// --- Building ---

void RowSet::reserveRows(int rows)
{
    // Only the fixed-size parts are known in advance; texts grow with what comes. A column whose
    // kind is not known yet reserves when its first value comes.
    for (Column &c : m_data) {
        // Kept for columns that are still Unset: start reads it when their first value comes.
        c.reserve = rows;
        switch (c.kind) {
        case Column::Kind::Integer:
        case Column::Kind::Date:
        case Column::Kind::DateTime:
            c.ints.reserve(size_t(rows));
            break;
        case Column::Kind::Real:
        case Column::Kind::Number:
            c.reals.reserve(size_t(rows));
            break;
        case Column::Kind::Text:
        case Column::Kind::Blob:
            c.offsets.reserve(size_t(rows) + 1);
            break;
        case Column::Kind::Variant:
            c.variants.reserve(size_t(rows));
            break;
        default:
            break;
        }
    }
}

namespace {

// Gives back a growing array's spare room when it is more than a quarter of what it holds (a
// shrink copies the array; a little room is cheaper than that copy).
template <class T> void shrink(std::vector<T> &v)
{
    // With size 100 and capacity 130, the 30 spare entries exceed 25, so the array shrinks;
    // capacity 120 leaves 20 spare and is kept. An empty array with any capacity shrinks.
    if (v.capacity() - v.size() > v.size() / 4)
        v.shrink_to_fit();
}

} // namespace

void RowSet::squeeze()
{
    for (Column &c : m_data) {
        shrink(c.nulls);
        shrink(c.ints);
        shrink(c.reals);
        shrink(c.intBits);
        shrink(c.flags);
        shrink(c.offsets);
        shrink(c.variants);
        // QByteArray has no shrink_to_fit, so squeeze applies the same quarter rule to the byte
        // buffer.
        if (c.bytes.capacity() - c.bytes.size() > c.bytes.size() / 4)
            c.bytes.squeeze();
    }
}

RowSet::Column &RowSet::nextColumn()
{
    return m_data[size_t(m_nextColumn)];
}

// Each column counts its own cells, while m_rowCount counts only complete rows. With 3 columns,
// after 4 cells m_rowCount is 1 and m_nextColumn is 1; column 0 has 2 rows, columns 1 and 2 have 1
// each.
void RowSet::cellDone()
{
    ++m_data[size_t(m_nextColumn)].rows;
    if (++m_nextColumn == m_columnCount) {
        m_nextColumn = 0;
        ++m_rowCount;
    }
}

void RowSet::appendNull()
{
    // A row set without columns has an empty m_data and no Column to fill, so appends are ignored
    // and rowCount stays 0.
    if (m_columnCount == 0)
        return;
    Column &c = nextColumn();
    // c.rows is the index this cell gets; the placeholder keeps the typed array's index in step
    // with it.
    c.markNull(c.rows);
    c.pushDefault();
    cellDone();
}

void RowSet::appendInteger(qint64 value)
{
    if (m_columnCount == 0)
        return;
    Column &c = nextColumn();
    // An Unset column becomes Integer and a Real column becomes Number. A Number column turns into
    // variants when the value cannot be held exactly as a double. Boolean, Text, Date and the
    // other kinds reach the default branch and become variants.
    if (c.kind == Column::Kind::Unset)
        c.start(Column::Kind::Integer);
    if (c.kind == Column::Kind::Real)
        c.toNumbers();
    if (c.kind == Column::Kind::Number && (value >= ExactInDouble || value <= -ExactInDouble))
        c.toVariants();
    switch (c.kind) {
    case Column::Kind::Integer:
        c.ints.push_back(value);
        break;
    case Column::Kind::Number:
        // The integer bit for this row makes at() return a qint64.
        setBit(c.intBits, c.rows);
        c.reals.push_back(double(value));
        break;
    default:
        c.toVariants();
        c.variants.emplace_back(value);
        break;
    }
    cellDone();
}

void RowSet::appendReal(double value)
{
    if (m_columnCount == 0)
        return;
    Column &c = nextColumn();
    if (c.kind == Column::Kind::Unset)
        c.start(Column::Kind::Real);
    // toNumbers may turn the column into variants when its integers are too large; the default
    // branch below then handles the new value.
    if (c.kind == Column::Kind::Integer)
        c.toNumbers();
    switch (c.kind) {
    case Column::Kind::Real:
    case Column::Kind::Number:
        // In a Number column a real cell leaves its intBits bit unset, so it reads back as a
        // double.
        c.reals.push_back(value);
        break;
    default:
        c.toVariants();
        c.variants.emplace_back(value);
        break;
    }
    cellDone();
}

void RowSet::appendBoolean(bool value)
{
    if (m_columnCount == 0)
        return;
    Column &c = nextColumn();
    if (c.kind == Column::Kind::Unset)
        c.start(Column::Kind::Boolean);
    if (c.kind == Column::Kind::Boolean) {
        c.flags.push_back(value ? 1 : 0);
    } else {
        c.toVariants();
        c.variants.emplace_back(value);
    }
    cellDone();
}

void RowSet::appendBytes(Column &c, Column::Kind kind, const char *data, qsizetype bytes)
{
    if (c.kind == Column::Kind::Unset)
        c.start(kind);
    // Offsets are 32-bit: a column beyond 4 GiB of text keeps its further cells as variants.
    if (c.kind == kind && quint64(c.bytes.size()) + quint64(bytes) > std::numeric_limits<quint32>::max())
        c.toVariants();
    // The check uses the size after this cell. Once that size would pass 4294967295 bytes,
    // toVariants moves every cell already stored into QVariants, not only the new one.
    if (c.kind == kind) {
        c.bytes.append(data, bytes);
        c.offsets.push_back(quint32(c.bytes.size()));
    } else {
        // A Text column that receives a blob, or the reverse, also ends in variants, and the new
        // cell keeps its own type.
        c.toVariants();
        if (kind == Column::Kind::Text)
            c.variants.emplace_back(textOf(QByteArrayView(data, bytes)));
        else
            c.variants.emplace_back(QByteArray(data, bytes));
    }
}

void RowSet::appendText(const char *utf8, qsizetype bytes)
{
    if (m_columnCount == 0)
        return;
    appendBytes(nextColumn(), Column::Kind::Text, utf8, bytes);
    cellDone();
}

void RowSet::appendText(const QString &value)
{
    // Converted once to UTF-8 and stored through the byte path; an empty string becomes an empty,
    // non-NULL text.
    const QByteArray utf8 = value.toUtf8();
    appendText(utf8.constData(), utf8.size());
}

void RowSet::appendBlob(const char *data, qsizetype bytes)
{
    if (m_columnCount == 0)
        return;
    appendBytes(nextColumn(), Column::Kind::Blob, data, bytes);
    cellDone();
}

void RowSet::appendCell(const QVariant &value)
{
    if (m_columnCount == 0)
        return;
    if (value.isNull()) {
        appendNull();
        return;
    }
    // Only qint64 takes the integer path; an int or another numeric type falls to the default
    // branch and turns the column into variants.
    switch (value.typeId()) {
    case QMetaType::LongLong:
        appendInteger(value.toLongLong());
        return;
    case QMetaType::Double:
        appendReal(value.toDouble());
        return;
    case QMetaType::Bool:
        appendBoolean(value.toBool());
        return;
    case QMetaType::QString:
        appendText(value.toString());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        appendBlob(b.constData(), b.size());
        return;
    }
    case QMetaType::QDate: {
        Column &c = nextColumn();
        if (c.kind == Column::Kind::Unset)
            c.start(Column::Kind::Date);
        if (c.kind == Column::Kind::Date) {
            // Dates are stored as Julian day numbers, which at() turns back into dates with
            // fromJulianDay.
            c.ints.push_back(value.toDate().toJulianDay());
        } else {
            c.toVariants();
            c.variants.push_back(value);
        }
        cellDone();
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        Column &c = nextColumn();
        // Local date-times (what both backends give) are kept as day and time of day; any other
        // kind keeps its QVariant.
        const bool plain = dt.isValid() && dt.timeSpec() == Qt::LocalTime;
        if (c.kind == Column::Kind::Unset && plain)
            c.start(Column::Kind::DateTime);
        if (c.kind == Column::Kind::DateTime && plain) {
            // Julian day times 86400000, plus milliseconds since midnight: day 2 at 01:30 gives 2
            // × 86400000 + 5400000 = 178200000.
            c.ints.push_back(dt.date().toJulianDay() * MsecsPerDay + dt.time().msecsSinceStartOfDay());
        } else {
            c.toVariants();
            c.variants.push_back(value);
        }
        cellDone();
        return;
    }
    default: {
        Column &c = nextColumn();
        c.toVariants();
        c.variants.push_back(value);
        cellDone();
        return;
    }
    }
}

void RowSet::setCell(int row, int column, const QVariant &value)
{
    Column &c = m_data[size_t(column)];
    // A row outside the cells the column holds is ignored.
    if (row < 0 || row >= c.rows)
        return;
    // In typed columns only the bitmap changes, and the old value stays as a placeholder hidden by
    // the bit; a Variant column also clears its QVariant.
    if (value.isNull()) {
        c.markNull(row);
        if (c.kind == Column::Kind::Variant)
            c.variants[size_t(row)] = QVariant();
        return;
    }
    // A number of the column's own kind is written in place; anything else goes through variants.
    if (c.kind == Column::Kind::Integer && value.typeId() == QMetaType::LongLong) {
        c.ints[size_t(row)] = value.toLongLong();
    } else if ((c.kind == Column::Kind::Real || c.kind == Column::Kind::Number) &&
               value.typeId() == QMetaType::Double) {
        c.reals[size_t(row)] = value.toDouble();
        // A double written into a Number column must not read back as an integer.
        clearBit(c.intBits, row);
    } else if (c.kind == Column::Kind::Boolean && value.typeId() == QMetaType::Bool) {
        c.flags[size_t(row)] = value.toBool() ? 1 : 0;
    } else {
        c.toVariants();
        c.variants[size_t(row)] = value;
    }
    // Clearing the bit after the write turns a former NULL into a value.
    clearBit(c.nulls, row);
}

} // namespace db
