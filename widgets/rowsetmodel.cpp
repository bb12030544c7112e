/*
 * Presents a shared, read-only db::RowSet as a flat table whose columns are GridColumn
 * descriptions bound to fields by name. The rows are either the whole row set or a chosen list of
 * record numbers. When sorted or a subset, m_order maps view rows to records. m_fieldOfColumn
 * caches each column's field index and is rebuilt by resolveFields whenever the rows or columns
 * change. Checked values written through setData live in m_written until the next reset.
 */
#include "widgets/rowsetmodel.h"

#include "platform/sinir.h"
#include "widgets/gridformat.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace {

// One shared empty row set replaces null, so m_rows can always be dereferenced.
std::shared_ptr<const db::RowSet> emptyRowSet()
{
    static const auto empty = std::make_shared<const db::RowSet>();
    return empty;
}

// Record in the high 32 bits, column in the low 32: record 5, column 2 gives 0x0000000500000002.
quint64 cellKey(int record, int column)
{
    return (quint64(quint32(record)) << 32) | quint32(column);
}

} // namespace

RowSetModel::RowSetModel(QObject *parent) : QAbstractTableModel(parent), m_rows(emptyRowSet())
{
}

RowSetModel::~RowSetModel() = default;

// A null pointer clears the model. Written values belonged to the old rows and are dropped; the
// sort column is kept and reapplied.
void RowSetModel::setRowSet(std::shared_ptr<const db::RowSet> rows)
{
    beginResetModel();
    m_rows = rows ? std::move(rows) : emptyRowSet();
    m_subset = false;
    m_records.clear();
    m_written.clear();
    resolveFields();
    computeOrder();
    endResetModel();
}

void RowSetModel::setRowSet(std::shared_ptr<const db::RowSet> rows, std::vector<int> records)
{
    beginResetModel();
    m_rows = rows ? std::move(rows) : emptyRowSet();
    const int n = m_rows->rowCount();
    // A record the row set does not have would be read out of range.
    std::erase_if(records, [n](int record) { return record < 0 || record >= n; });
    m_subset = true;
    m_records = std::move(records);
    m_written.clear();
    resolveFields();
    computeOrder();
    endResetModel();
}

// Inserts only the added rows of a longer copy of the same rows, so views keep their persistent
// indexes. It falls back to a full reset for a subset, fewer rows or different columns.
void RowSetModel::extendRowSet(std::shared_ptr<const db::RowSet> whole)
{
    const int before = m_rows->rowCount();
    if (!whole || m_subset || whole->rowCount() < before || whole->columns() != m_rows->columns()) {
        setRowSet(std::move(whole)); // not the same rows: taken as a new answer
        return;
    }
    const int after = whole->rowCount();
    if (after == before) {
        m_rows = std::move(whole);
        return;
    }
    beginInsertRows({}, before, after - 1);
    m_rows = std::move(whole);
    if (!m_order.empty()) {
        // Sorted: the new records first go at the end, then the sort puts them in their places.
        m_order.reserve(size_t(after));
        for (int record = before; record < after; ++record)
            m_order.push_back(record);
    }
    endInsertRows();
    // A full sort then moves the appended records into place.
    if (isSorted())
        sort(m_sortColumn, m_sortOrder);
}

void RowSetModel::setRowSet(db::RowSet &&rows)
{
    setRowSet(std::make_shared<const db::RowSet>(std::move(rows)));
}

void RowSetModel::clear()
{
    setRowSet(std::shared_ptr<const db::RowSet>());
}

// Both the sort and the written values are dropped, because the column numbers they hold may now
// name other columns.
void RowSetModel::setColumns(QList<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    m_sortColumn = -1;
    m_written.clear();
    resolveFields();
    computeOrder();
    endResetModel();
}

// Appends without a reset and resolves only this column's field against the current rows; returns
// the new column's index.
int RowSetModel::addColumn(GridColumn column)
{
    const int at = int(m_columns.size());
    beginInsertColumns({}, at, at);
    m_columns.append(std::move(column));
    m_fieldOfColumn.push_back(m_columns.last().field.isEmpty() ? -1 : m_rows->indexOf(m_columns.last().field));
    endInsertColumns();
    return at;
}

// Names match case-insensitively, and the first match wins; returns -1 when there is none.
int RowSetModel::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int RowSetModel::columnIndexOfField(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_columns.at(i).field.isEmpty() && m_columns.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The field index is resolved again only when the field name changed other than by case. The
// header and the whole column are repainted. column must be a valid index.
void RowSetModel::updateColumn(int column, const std::function<void(GridColumn &)> &change)
{
    GridColumn &c = m_columns[column];
    const QString field = c.field;
    change(c);
    if (c.field.compare(field, Qt::CaseInsensitive) != 0)
        m_fieldOfColumn[size_t(column)] = c.field.isEmpty() ? -1 : m_rows->indexOf(c.field);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
}

// -1 marks an unbound column or rule: its cells read as null, it can't be sorted, and the rule is
// skipped.
void RowSetModel::resolveFields()
{
    m_fieldOfColumn.assign(size_t(m_columns.size()), -1);
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_columns.at(i).field.isEmpty())
            m_fieldOfColumn[size_t(i)] = m_rows->indexOf(m_columns.at(i).field);
    }
    for (StyleRule &rule : m_rules)
        rule.fieldIndex = m_rows->indexOf(rule.field);
}

// A linear search over m_order, so the lookup costs O(rows) when sorted or a subset; returns -1
// for a record that is not shown.
int RowSetModel::rowOfRecord(int record) const
{
    if (record < 0 || record >= m_rows->rowCount())
        return -1;
    if (m_order.empty() && !m_subset)
        return record;
    const auto it = std::find(m_order.begin(), m_order.end(), record);
    return it == m_order.end() ? -1 : int(it - m_order.begin());
}

// Takes a record number, not a view row. A value written through setData wins over the row set's
// own value; an unbound column or input out of range gives a null QVariant.
QVariant RowSetModel::value(int record, int column) const
{
    if (column < 0 || column >= m_columns.size() || record < 0 || record >= m_rows->rowCount())
        return {};
    if (!m_written.isEmpty()) {
        const auto it = m_written.constFind(cellKey(record, column));
        if (it != m_written.constEnd())
            return *it;
    }
    const int field = m_fieldOfColumn[size_t(column)];
    return field < 0 ? QVariant() : m_rows->at(record, field);
}

QVariant RowSetModel::value(int record, const QString &columnName) const
{
    return value(record, columnIndex(columnName));
}

// The value's string form is looked up in textItems first; a null value or one missing from the
// map goes through the column's display format.
QString RowSetModel::displayText(int record, int column) const
{
    const GridColumn &c = m_columns.at(column);
    const QVariant v = value(record, column);
    if (!c.textItems.isEmpty() && !v.isNull()) {
        const auto it = c.textItems.constFind(v.toString());
        if (it != c.textItems.constEnd())
            return *it;
    }
    return gridformat::displayText(v, c.displayFormat);
}

// Repaints every cell, and the header too when the header style changes.
void RowSetModel::setNamedStyle(const QString &name, const GridStyle &style)
{
    m_styles.insert(name, style);
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (name == GridStyleName::Header && columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The field is resolved now and on each resolveFields, so a rule added before its rows arrive
// takes effect once they do.
void RowSetModel::addStyleRule(const QString &field, std::function<bool(const QVariant &)> test, const QString &style)
{
    m_rules.append({field, std::move(test), style, m_rows->indexOf(field)});
}

void RowSetModel::clearStyleRules()
{
    m_rules.clear();
}

void RowSetModel::setContentStyle(std::function<QString(int, const GridColumn &)> callback)
{
    m_contentStyle = std::move(callback);
}

// Later rules override earlier ones, and a non-empty name from the callback overrides every rule.
// Any exception discards the whole choice and returns an empty name.
QString RowSetModel::contentStyleName(int record, int column) const
{
    QString chosen;
    for (const StyleRule &rule : m_rules) {
        if (rule.fieldIndex < 0)
            continue;
        try {
            if (rule.test(m_rows->at(record, rule.fieldIndex)))
                chosen = rule.style;
        } catch (const std::exception &) {
            // A value that can not be judged leaves the cell's default look.
            return {};
        }
    }
    if (m_contentStyle) {
        try {
            const QString name = m_contentStyle(record, m_columns.at(column));
            if (!name.isEmpty())
                chosen = name;
        } catch (const std::exception &) {
            return {};
        }
    }
    return chosen;
}

// Only the parts that are set in over replace those in into; an invalid colour or a missing font
// keeps the lower layer's part.
void RowSetModel::merge(GridStyle &into, const GridStyle &over)
{
    if (over.background.isValid())
        into.background = over.background;
    if (over.text.isValid())
        into.text = over.text;
    if (over.font)
        into.font = over.font;
}

// Layers EvenRow or OddRow by view-row parity, then the content style, then the column's own
// style. Because parity follows the view row, rows still alternate after sorting.
GridStyle RowSetModel::cellStyle(int row, int column) const
{
    GridStyle look = m_styles.value(row % 2 == 0 ? GridStyleName::EvenRow : GridStyleName::OddRow);
    const QString content = contentStyleName(recordOfRow(row), column);
    if (!content.isEmpty())
        merge(look, m_styles.value(content));
    const QString &own = m_columns.at(column).styleName;
    if (!own.isEmpty())
        merge(look, m_styles.value(own));
    return look;
}

// Colours from this callback take priority over cellStyle for background and text in data().
std::optional<GridCellColours> RowSetModel::customColours(int record, int column) const
{
    const GridColumn &c = m_columns.at(column);
    if (!c.colours)
        return std::nullopt;
    try {
        return c.colours(record);
    } catch (const std::exception &) {
        // Drawing must not fail over a value it can not read: the default look stays.
        return std::nullopt;
    }
}

QString RowSetModel::hint(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const GridColumn &c = m_columns.at(column);
    if (!c.hint)
        return {};
    return c.hint(recordOfRow(row));
}

int RowSetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A subset counts its list entries, duplicates included.
    return m_subset ? int(m_records.size()) : m_rows->rowCount();
}

int RowSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowSetModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model or beyond the current size, such as ones a view kept across a
    // reset, return no data.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int column = index.column();
    const int record = recordOfRow(index.row());
    const GridColumn &c = m_columns.at(column);
    switch (role) {
    case Qt::DisplayRole:
        return c.kind == GridColumn::Kind::Text ? QVariant(displayText(record, column)) : QVariant();
    case Qt::EditRole:
    case RawValueRole:
        return value(record, column);
    case Qt::DecorationRole: {
        if (c.kind != GridColumn::Kind::Icon)
            return {};
        const QVariant v = value(record, column);
        if (v.isNull())
            return {};
        const auto it = c.icons.constFind(v.toString());
        return it == c.icons.constEnd() ? QVariant() : QVariant(*it);
    }
    case Qt::CheckStateRole:
        if (c.kind != GridColumn::Kind::CheckBox)
            return {};
        return db::RowSet::toBoolean(value(record, column)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(c.alignment);
    case Qt::BackgroundRole: {
        if (const auto colours = customColours(record, column); colours && colours->background.isValid())
            return QBrush(colours->background);
        const GridStyle look = cellStyle(index.row(), column);
        return look.background.isValid() ? QVariant(QBrush(look.background)) : QVariant();
    }
    case Qt::ForegroundRole: {
        if (const auto colours = customColours(record, column); colours && colours->text.isValid())
            return QBrush(colours->text);
        const GridStyle look = cellStyle(index.row(), column);
        return look.text.isValid() ? QVariant(QBrush(look.text)) : QVariant();
    }
    case Qt::FontRole: {
        const GridStyle look = cellStyle(index.row(), column);
        return look.font ? QVariant(*look.font) : QVariant();
    }
    case RecordRole:
        return record;
    // Gives one name rather than a merge: the column's own style first, then the content style,
    // then the row parity.
    case StyleNameRole: {
        const QString content = contentStyleName(record, column);
        if (!c.styleName.isEmpty())
            return c.styleName;
        if (!content.isEmpty())
            return content;
        return index.row() % 2 == 0 ? GridStyleName::EvenRow : GridStyleName::OddRow;
    }
    case CustomColoursRole:
        return customColours(record, column).has_value();
    default:
        return {};
    }
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &c = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return c.caption;
    case Qt::DecorationRole:
        return c.headerIcon.isNull() ? QVariant() : QVariant(c.headerIcon);
    case Qt::TextAlignmentRole:
        // Long captions wrap inside a tall header ("KDV DAHİL NET MALİYET" over a narrow column).
        return int(c.headerAlignment) | Qt::TextWordWrap;
    case Qt::ToolTipRole:
        return c.alternateCaption.isEmpty() ? QVariant() : QVariant(c.alternateCaption);
    case Qt::FontRole: {
        const auto it = m_styles.constFind(GridStyleName::Header);
        return it != m_styles.constEnd() && it->font ? QVariant(*it->font) : QVariant();
    }
    case Qt::ForegroundRole: {
        const auto it = m_styles.constFind(GridStyleName::Header);
        return it != m_styles.constEnd() && it->text.isValid() ? QVariant(QBrush(it->text)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const auto it = m_styles.constFind(GridStyleName::Header);
        return it != m_styles.constEnd() && it->background.isValid() ? QVariant(QBrush(it->background)) : QVariant();
    }
    default:
        return {};
    }
}

Qt::ItemFlags RowSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.column() >= columnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const GridColumn &c = m_columns.at(index.column());
    // Only a column that has a writer to receive the change can be checked by the user.
    if (c.kind == GridColumn::Kind::CheckBox && c.write)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool RowSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags also rejects stale and foreign indexes.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const int record = recordOfRow(index.row());
    const int checked = value.toInt() == Qt::Checked ? 1 : 0;
    try {
        m_columns.at(index.column()).write(record, checked);
    } catch (const std::exception &hata) {
        // The edit fails and the shown value stays as it was.
        sinir::bildir(this, hata);
        return false;
    }
    // The writer may already have brought a new row set; then the cell is gone from this one.
    if (record < m_rows->rowCount() && index.row() < rowCount()) {
        // Lets the cell show the new state without reloading the rows.
        m_written.insert(cellKey(record, index.column()), checked);
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole, Qt::EditRole, RawValueRole});
    }
    return true;
}

// A column of -1 restores record order, or the subset's own order; an unbound column is ignored.
// Persistent indexes follow their record to its new row, and a record that is no longer shown gets
// an invalid index.
void RowSetModel::sort(int column, Qt::SortOrder order)
{
    if (column >= 0 && (column >= m_columns.size() || m_fieldOfColumn[size_t(column)] < 0))
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Records are read while rows still map through the old order.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    records.reserve(size_t(before.size()));
    for (const QModelIndex &i : before)
        records.push_back(recordOfRow(i.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    computeOrder();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOfRecord(records[size_t(i)]), before.at(i).column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// An unsorted whole set leaves m_order empty, meaning row = record. Otherwise the shown records
// are stable-sorted, so equal keys keep record order or subset order.
void RowSetModel::computeOrder()
{
    m_order.clear();
    if (m_subset)
        m_order = m_records;
    if (m_sortColumn < 0 || m_sortColumn >= m_columns.size())
        return;
    const int field = m_fieldOfColumn[size_t(m_sortColumn)];
    if (field < 0 || rowCount() == 0)
        return;
    if (!m_subset) {
        m_order.resize(size_t(m_rows->rowCount()));
        for (int i = 0; i < m_rows->rowCount(); ++i)
            m_order[size_t(i)] = i;
    }
    // Keys are indexed by record (the table spans the whole row set) but made only for the records
    // shown, once each, so that comparing stays cheap; NULLs sort first.
    const int n = m_rows->rowCount();
    const db::RowSet &rs = *m_rows;
    // The column is numeric or temporal only if every non-null value shown is; a single text value
    // switches to text comparison. A column of only nulls stays numeric.
    bool numeric = true, temporal = true;
    for (size_t i = 0; i < m_order.size() && (numeric || temporal); ++i) {
        const QVariant &v = rs.at(m_order[i], field);
        if (v.isNull())
            continue;
        numeric = numeric && gridformat::isNumber(v);
        temporal = temporal && (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime);
    }
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // Descending swaps the arguments instead of negating the result, which keeps the sort stable
    // and puts nulls last.
    auto sortBy = [&](auto less) {
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return descending ? less(b, a) : less(a, b); });
    };
    // Tables indexed by record across the whole row set; only the shown records' entries are
    // filled.
    std::vector<char> null(static_cast<size_t>(n));
    if (numeric || temporal) {
        std::vector<double> keys(static_cast<size_t>(n));
        for (const int r : m_order) {
            const QVariant &v = rs.at(r, field);
            null[size_t(r)] = v.isNull();
            keys[size_t(r)] = v.isNull() ? 0.0
                              : numeric  ? v.toDouble()
                                         : double(db::RowSet::toDateTime(v).toMSecsSinceEpoch());
        }
        sortBy([&](int a, int b) {
            if (null[size_t(a)] != null[size_t(b)])
                return null[size_t(a)] > null[size_t(b)];
            return keys[size_t(a)] < keys[size_t(b)];
        });
        return;
    }
    // Turkish rules, ignoring case, with runs of digits compared as numbers: "Ürün 9" sorts before
    // "Ürün 10".
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::vector<std::optional<QCollatorSortKey>> keys(static_cast<size_t>(n));
    for (const int r : m_order) {
        const QVariant &v = rs.at(r, field);
        null[size_t(r)] = v.isNull();
        // Each key is built once per record, so the comparisons do no collation.
        keys[size_t(r)].emplace(collator.sortKey(v.isNull() ? QString() : v.toString()));
    }
    sortBy([&](int a, int b) {
        if (null[size_t(a)] != null[size_t(b)])
            return null[size_t(a)] > null[size_t(b)];
        return keys[size_t(a)]->compare(*keys[size_t(b)]) < 0;
    });
}
