#include "db/rowset.h"

#include "db/error.h"

namespace db {

RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns)), m_columnCount(int(m_columns.size()))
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
    return m_index.value(name.toLower(), -1);
}

int RowSet::column(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(Error::Kind::Column, QStringLiteral("%1: Alan bulunamadı").arg(name));
    return i;
}

QString RowSet::text(int row, const QString &name) const
{
    const QVariant &v = value(row, name);
    return v.isNull() ? QString() : v.toString();
}

qint64 RowSet::integer(int row, const QString &name) const
{
    const QVariant &v = value(row, name);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qint64(v.toDouble());
    return v.toLongLong();
}

double RowSet::real(int row, const QString &name) const
{
    const QVariant &v = value(row, name);
    return v.isNull() ? 0.0 : v.toDouble();
}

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
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("-1");
    }
    }
}

bool RowSet::boolean(int row, const QString &name) const
{
    return toBoolean(value(row, name));
}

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
    return toDateTime(value(row, name)).date();
}

QDateTime RowSet::dateTime(int row, const QString &name) const
{
    return toDateTime(value(row, name));
}

} // namespace db
