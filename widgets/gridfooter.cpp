/*
 * Draws a strip of footer figures under a grid table, one for each footer item, under the model
 * column whose field matches the item's field. The figures are cached in m_values, one optional
 * slot per item. A model reset, a data change, or inserted rows or columns empty the slots, and
 * value() refills a slot on its next read through compute(). The paint pass asks text() for each
 * column and places each cell from the table's horizontal header, so resizing, moving and
 * horizontal scrolling only need a repaint.
 */
#include "widgets/gridfooter.h"

#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/gridformat.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

GridFooter::GridFooter(GridTableView *table, QWidget *parent)
    : QWidget(parent), m_table(table), m_model(table->gridModel())
{
    setObjectName(table->objectName() + QStringLiteral("Footer"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHeaderView *header = table->horizontalHeader();
    auto repaint = [this] { update(); };
    sinir::baglan(header, &QHeaderView::sectionResized, this, repaint);
    sinir::baglan(header, &QHeaderView::sectionMoved, this, repaint);
    sinir::baglan(header, &QHeaderView::geometriesChanged, this, repaint);
    sinir::baglan(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    sinir::baglan(m_model, &QAbstractItemModel::modelReset, this, &GridFooter::invalidate);
    sinir::baglan(m_model, &QAbstractItemModel::dataChanged, this, &GridFooter::invalidate);
    sinir::baglan(m_model, &QAbstractItemModel::columnsInserted, this, &GridFooter::invalidate);
    sinir::baglan(m_model, &QAbstractItemModel::rowsInserted, this, &GridFooter::invalidate);
    // Stays hidden until addItem gives it something to show; clear() hides it again.
    hide();
}

void GridFooter::addItem(const GridFooterItem &item)
{
    m_items.append(item);
    invalidate();
    show();
}

void GridFooter::clear()
{
    m_items.clear();
    invalidate();
    hide();
}

void GridFooter::invalidate()
{
    m_values.assign(size_t(m_items.size()), std::nullopt);
    update();
}

// When two items bind the same field, the first one in m_items wins; a column outside the model's
// range gets -1 without a search.
int GridFooter::itemOfColumn(int column) const
{
    if (column < 0 || column >= m_model->columnCount())
        return -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_model->columnIndexOfField(m_items.at(i).field) == column)
            return i;
    }
    return -1;
}

QVariant GridFooter::compute(const GridFooterItem &item, int column) const
{
    // Over the rows shown (a detail level shows a part of its row set), by their records.
    const int n = m_model->rowCount();
    const auto value = [this, column](int row) { return m_model->value(m_model->recordOfRow(row), column); };
    switch (item.kind) {
    // Null cells are not counted, so for 3, null and 7 the count is 2.
    case GridFooterItem::Kind::Count: {
        qint64 count = 0;
        for (int r = 0; r < n; ++r)
            count += value(r).isNull() ? 0 : 1;
        return count;
    }
    case GridFooterItem::Kind::Sum: {
        double sum = 0;
        for (int r = 0; r < n; ++r)
            sum += value(r).toDouble();
        return sum;
    }
    // Numbers are compared as doubles and other values through QVariant::compare. Nulls are
    // skipped, so an all-null column gives an invalid value, and a numeric maximum comes back as a
    // double (7 as 7.0).
    case GridFooterItem::Kind::Max: {
        QVariant best;
        for (int r = 0; r < n; ++r) {
            const QVariant v = value(r);
            if (v.isNull())
                continue;
            if (best.isNull())
                best = v;
            else if (gridformat::isNumber(v) ? v.toDouble() > best.toDouble()
                                             : QVariant::compare(v, best) == QPartialOrdering::Greater)
                best = v;
        }
        if (gridformat::isNumber(best))
            return best.toDouble();
        return best;
    }
    }
    return {};
}

QVariant GridFooter::value(int column) const
{
    const int i = itemOfColumn(column);
    if (i < 0)
        return {};
    // Brings the cache back to one slot per item before indexing it, and empties every slot if the
    // sizes differ.
    if (m_values.size() != size_t(m_items.size()))
        m_values.assign(size_t(m_items.size()), std::nullopt);
    if (!m_values[size_t(i)])
        m_values[size_t(i)] = compute(m_items.at(i), column);
    return *m_values[size_t(i)];
}

QString GridFooter::text(int column) const
{
    const int i = itemOfColumn(column);
    if (i < 0)
        return {};
    const QString shown = gridformat::displayText(value(column), m_items.at(i).format);
    const QString &label = m_items.at(i).label;
    // A labelled item reads as the label, a colon and the formatted figure; an empty label gives
    // the figure alone.
    return label.isEmpty() ? shown : label + QStringLiteral(": ") + shown;
}

QSize GridFooter::sizeHint() const
{
    // One text line plus 8 pixels of padding; the vertical size policy is fixed.
    return {100, fontMetrics().height() + 8};
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QHeaderView *header = m_table->horizontalHeader();
    // The footer is a sibling of the table: line it up with the table's viewport.
    const int offset = m_table->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    const QColor line = palette().color(QPalette::Mid);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (header->isSectionHidden(column) || itemOfColumn(column) < 0)
            continue;
        // Example: with the viewport 40 pixels right of the footer, a section at viewport position
        // 0 is drawn from x 40; sections scrolled off to the left get negative positions.
        const QRect cell(offset + header->sectionViewportPosition(column), 0, header->sectionSize(column), height());
        // Cells wholly outside the footer are skipped.
        if (cell.right() < 0 || cell.left() > width())
            continue;
        painter.setPen(line);
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment horizontal = m_model->column(column).alignment & Qt::AlignHorizontal_Mask;
        // A narrow column shows the figure without its label rather than a cut figure.
        const QRect area = cell.adjusted(4, 0, -4, 0);
        QString shown = text(column);
        if (painter.fontMetrics().horizontalAdvance(shown) > area.width())
            shown = gridformat::displayText(value(column), m_items.at(itemOfColumn(column)).format);
        // The figure follows the column's horizontal alignment, or goes to the right when the
        // column sets none.
        painter.drawText(area, int((horizontal ? horizontal : Qt::AlignRight) | Qt::AlignVCenter), shown);
    }
}
