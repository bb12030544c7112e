#pragma once

#include <QByteArray>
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
//
// The cells are kept column by column in their own type: numbers in typed arrays, texts as UTF-8
// in one buffer per column with offsets, NULLs in a bitmap. A value becomes a QVariant (and a
// text a QString) only when it is read, so a large result costs about what its values take; a
// column whose cells are of mixed kinds falls back to one QVariant per cell.
class RowSet
{
public:
    RowSet() = default;
    explicit RowSet(QStringList columns);

    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return rowCount() == 0; }
    const QStringList &columns() const { return m_columns; }
    const QString &columnName(int column) const { return m_columns.at(column); }

    // -1 when the row set has no such column.
    int indexOf(const QString &name) const;
    // Throws db::Error (Kind::Column) naming the column when it is missing.
    int column(const QString &name) const;
    bool hasColumn(const QString &name) const { return indexOf(name) >= 0; }

    QVariant at(int row, int column) const;
    QVariant value(int row, const QString &name) const { return at(row, column(name)); }
    bool isNull(int row, int column) const { return m_data[size_t(column)].isNull(row); }
    bool isNull(int row, const QString &name) const { return isNull(row, column(name)); }

    // Conversions with the usual defaults: NULL gives an empty text, 0, false or an invalid date.
    QString text(int row, const QString &name) const { return text(row, column(name)); }
    qint64 integer(int row, const QString &name) const { return integer(row, column(name)); }
    double real(int row, const QString &name) const { return real(row, column(name)); }
    bool boolean(int row, const QString &name) const { return boolean(row, column(name)); }
    QDate date(int row, const QString &name) const;
    QDateTime dateTime(int row, const QString &name) const;
    // The same by column position, without a QVariant in between for the common kinds.
    QString text(int row, int column) const;
    qint64 integer(int row, int column) const;
    double real(int row, int column) const;
    bool boolean(int row, int column) const;

    // Building (backends only), row by row: each call fills the next cell of the current row.
    void reserveRows(int rows);
    void appendCell(const QVariant &value);
    void appendNull();
    void appendInteger(qint64 value);
    void appendReal(double value);
    void appendBoolean(bool value);
    void appendText(const char *utf8, qsizetype bytes);
    void appendText(const QString &value);
    void appendBlob(const char *data, qsizetype bytes);
    void setCell(int row, int column, const QVariant &value);
    // The last cell is in: gives back what the growing arrays reserved beyond it.
    void squeeze();

    // Bytes the cells take in memory (the arrays' capacity), without the column names.
    qsizetype memoryUsage() const;

    static bool toBoolean(const QVariant &value);
    static QDateTime toDateTime(const QVariant &value);

private:
    // One column's cells. `kind` is fixed by the first non-NULL cell; a later cell of another kind
    // widens Integer/Real to Number (doubles with a bit per integer cell) or, for anything else,
    // turns the column into Variant.
    struct Column
    {
        enum class Kind : quint8 { Unset, Integer, Real, Number, Boolean, Text, Blob, Date, DateTime, Variant };
        Kind kind = Kind::Unset;
        int rows = 0;
        int reserve = 0;              // rows announced by reserveRows
        std::vector<quint64> nulls;   // bit set: NULL (empty until the first NULL)
        std::vector<qint64> ints;     // Integer; Date (Julian day); DateTime (day * 86400000 + msecs)
        std::vector<double> reals;    // Real, Number
        std::vector<quint64> intBits; // Number: bit set: the cell was an integer
        std::vector<quint8> flags;    // Boolean
        QByteArray bytes;             // Text (UTF-8), Blob
        std::vector<quint32> offsets; // Text, Blob: start of each cell, one more at the end
        std::vector<QVariant> variants;

        bool isNull(int row) const
        {
            const size_t word = size_t(row) >> 6;
            return word < nulls.size() && (nulls[word] >> (row & 63)) & 1u;
        }
        void markNull(int row);
        QVariant at(int row) const;
        void pushDefault(); // a placeholder for a NULL cell in the column's own kind
        void start(Kind k); // fixes the kind, with placeholders for the rows so far
        void toVariants();
        void toNumbers();
        qsizetype memoryUsage() const;
        QByteArrayView cellBytes(int row) const
        {
            return QByteArrayView(bytes.constData() + offsets[size_t(row)],
                                  qsizetype(offsets[size_t(row) + 1] - offsets[size_t(row)]));
        }
    };

    Column &nextColumn();
    void cellDone();
    void appendBytes(Column &c, Column::Kind kind, const char *data, qsizetype bytes);

    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased name -> column
    int m_columnCount = 0;
    int m_rowCount = 0;   // complete rows
    int m_nextColumn = 0; // the column the next appended cell goes into
    std::vector<Column> m_data;
};

} // namespace db
