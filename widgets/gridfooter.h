#pragma once

#include "widgets/gridcolumn.h"

#include <QWidget>
#include <optional>
#include <vector>

class GridTableView;
class RowSetModel;

// The footer strip under a grid's table: sums, maxima and counts, each under the column bound to
// its field, following the columns' widths, order and horizontal scrolling. Values are computed
// when first shown after a change of the rows, not on every paint.
class GridFooter : public QWidget
{
    Q_OBJECT

public:
    GridFooter(GridTableView *table, QWidget *parent = nullptr);

    void addItem(const GridFooterItem &item);
    void clear();
    bool isEmpty() const { return m_items.isEmpty(); }

    // By model column; invalid (and an empty text) when no footer item stands under the column.
    QVariant value(int column) const;
    QString text(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int itemOfColumn(int column) const;
    QVariant compute(const GridFooterItem &item, int column) const;
    void invalidate();

    GridTableView *m_table;
    RowSetModel *m_model;
    QList<GridFooterItem> m_items;
    mutable std::vector<std::optional<QVariant>> m_values;
};
