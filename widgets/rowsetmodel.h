#pragma once

#include "db/rowset.h"
#include "widgets/gridcolumn.h"

#include <QAbstractTableModel>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// An error raised by a hint or write callback stops where the view asked for it and goes on to the
// handler boundary (platform/sinir.h), like the error of any other handler.

// The grid's model: a row set read in place (shared, never copied) seen through a list of column
// definitions. Texts are formatted only when a view asks for them; styles and colours come from
// the named styles and the callbacks of the columns. Records are rows of the row set; after a sort
// the model's rows are a permutation of them, and callbacks always get records.
class RowSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        RawValueRole = Qt::UserRole + 1, // the cell's value as the row set holds it
        RecordRole,                      // the row set row behind a model row
        StyleNameRole,                   // the content style chosen for the cell (without selection)
        CustomColoursRole,               // true when a colour callback coloured the cell
    };

    explicit RowSetModel(QObject *parent = nullptr);
    ~RowSetModel() override;

    // Taking a new row set is O(1) plus a model reset (and a sort when the user sorted).
    void setRowSet(std::shared_ptr<const db::RowSet> rows);
    void setRowSet(db::RowSet &&rows);
    // Only these records of the row set, in this order (the lines of one order head under it); the
    // records stay those of the whole row set for every callback.
    void setRowSet(std::shared_ptr<const db::RowSet> rows, std::vector<int> records);
    // The rows shown and more after them: a large answer whose first rows were shown while the rest
    // was read. The rows shown stay where they are (no reset, the focus and the scroll stay); the
    // new ones are inserted after them, or into their places when the user sorted.
    void extendRowSet(std::shared_ptr<const db::RowSet> whole);
    void clear();
    const db::RowSet &rowSet() const { return *m_rows; }
    std::shared_ptr<const db::RowSet> sharedRowSet() const { return m_rows; }

    // Columns. Setting the list resets the model; adding inserts a column at the end.
    void setColumns(QList<GridColumn> columns);
    int addColumn(GridColumn column);
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int column) const { return m_columns.at(column); }
    int columnIndex(const QString &name) const;                             // -1 when there is no such column
    int columnIndexOfField(const QString &field) const;                     // the first column bound to the field
    int fieldIndex(int column) const { return m_fieldOfColumn.at(column); } // row set column or -1
    // Changes one column definition in place (caption, format, callbacks, ...), keeping its position.
    void updateColumn(int column, const std::function<void(GridColumn &)> &change);

    int recordOfRow(int row) const { return m_order.empty() && !m_subset ? row : m_order[size_t(row)]; }
    int rowOfRecord(int record) const;
    // The value of a column for a record; invalid for a column without a field.
    QVariant value(int record, int column) const;
    QVariant value(int record, const QString &columnName) const;
    QString displayText(int record, int column) const;

    // Named styles and the per-cell content style. Rules are tried in the order they were added and
    // a later match replaces an earlier one; the content callback, when set, is asked last and wins
    // when it names a style. A throwing rule or callback leaves the cell's default look.
    void setNamedStyle(const QString &name, const GridStyle &style);
    GridStyle namedStyle(const QString &name) const { return m_styles.value(name); }
    bool hasNamedStyle(const QString &name) const { return m_styles.contains(name); }
    void addStyleRule(const QString &field, std::function<bool(const QVariant &)> test, const QString &style);
    void clearStyleRules();
    void setContentStyle(std::function<QString(int record, const GridColumn &column)> callback);
    QString contentStyleName(int record, int column) const;
    GridStyle cellStyle(int row, int column) const;
    std::optional<GridCellColours> customColours(int record, int column) const;

    // The hint of a cell, asked from its column's callback right now (never cached).
    QString hint(int row, int column) const;

    bool isSorted() const { return m_sortColumn >= 0; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct StyleRule
    {
        QString field;
        std::function<bool(const QVariant &)> test;
        QString style;
        int fieldIndex = -1;
    };

    void resolveFields();
    void computeOrder();
    static void merge(GridStyle &into, const GridStyle &over);

    std::shared_ptr<const db::RowSet> m_rows;
    QList<GridColumn> m_columns;
    std::vector<int> m_fieldOfColumn;
    std::vector<int> m_order; // model row -> record; empty when unsorted and not a subset
    bool m_subset = false;    // the rows are the records of m_records, not every record
    std::vector<int> m_records;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QHash<QString, GridStyle> m_styles;
    QList<StyleRule> m_rules;
    std::function<QString(int, const GridColumn &)> m_contentStyle;
    // Values written through check box columns until the next row set arrives.
    QHash<quint64, QVariant> m_written;
};
