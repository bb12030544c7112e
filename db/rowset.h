#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// One result set, read in place by grids and code. Columns are found by name,
// case-insensitively; a NULL cell is an invalid QVariant and stays apart from an empty text.
class RowSet
{
public:
    RowSet() = default;
    explicit RowSet(QStringList columns);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_columnCount ? int(m_cells.size() / size_t(m_columnCount)) : 0; }
    bool isEmpty() const { return rowCount() == 0; }
    const QStringList &columns() const { return m_columns; }
    const QString &columnName(int column) const { return m_columns.at(column); }

    // -1 when the row set has no such column.
    int indexOf(const QString &name) const;
    // Throws db::Error (Kind::Column) naming the column when it is missing.
    int column(const QString &name) const;
    bool hasColumn(const QString &name) const { return indexOf(name) >= 0; }

    const QVariant &at(int row, int column) const { return m_cells[size_t(row) * size_t(m_columnCount) + size_t(column)]; }
    const QVariant &value(int row, const QString &name) const { return at(row, column(name)); }
    bool isNull(int row, const QString &name) const { return value(row, name).isNull(); }

    // Conversions with the usual defaults: NULL gives an empty text, 0, false or an invalid date.
    QString text(int row, const QString &name) const;
    qint64 integer(int row, const QString &name) const;
    double real(int row, const QString &name) const;
    bool boolean(int row, const QString &name) const;
    QDate date(int row, const QString &name) const;
    QDateTime dateTime(int row, const QString &name) const;

    // Building (backends only).
    void reserveRows(int rows) { m_cells.reserve(size_t(rows) * size_t(m_columnCount)); }
    void appendCell(QVariant value) { m_cells.push_back(std::move(value)); }
    void setCell(int row, int column, QVariant value) { m_cells[size_t(row) * size_t(m_columnCount) + size_t(column)] = std::move(value); }

    static bool toBoolean(const QVariant &value);
    static QDateTime toDateTime(const QVariant &value);

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased name -> column
    int m_columnCount = 0;
    std::vector<QVariant> m_cells; // row-major
};

} // namespace db
