#pragma once

#include "db/rowset.h"
#include "widgets/gridcolumn.h"

#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Grid;
class QWidget;

// A second level of a grid: the rows of another row set that belong to a row of the grid, shown
// under that row when it is opened (the lines of an order under its head). The level is described
// by data like the grid's columns, and its columns are addressed by their given names.
//
//   GridDetailLevel level;
//   level.name = QStringLiteral("grdv_bs_Detay");            // objectName of every view of the level
//   level.caption = QStringLiteral("Stok Bilgileri");        // its tab over the rows
//   level.masterField = level.detailField = QStringLiteral("siparis_no");
//   level.columns = {gridColumn(QStringLiteral("grdv_bs_StokKodu"), ...), ...};
//   grid->setDetailLevel(level);
//   grid->setRowSet(heads);
//   grid->setDetailRowSet(lines); // the lines of every head; each head shows those of its own number
struct GridDetailLevel
{
    QString name;
    QString caption;
    QString masterField; // the link: the value of this column of a grid row ...
    QString detailField; // ... is matched with this column of the detail row set
    QList<GridColumn> columns;
    QList<GridFooterItem> footers;
    int visibleRows = 8; // rows shown before the level's view scrolls
};

// The row header of a grid with a detail level: a box with "+" or "-" at the top of each row, and
// a click on it opens or closes the row.
class GridRowHeader : public QHeaderView
{
public:
    GridRowHeader(std::function<bool(int row)> isOpen, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    std::function<bool(int)> m_isOpen;
};

// What a grid keeps for its detail level: the detail row set with its index by link value and
// the views of the open rows. The views are children of the table's viewport, laid over the lower
// part of their row, which is made as tall as the view; they follow scrolling, sorting and resizing.
class GridDetails : public QObject
{
public:
    GridDetails(Grid &grid, GridDetailLevel level);
    ~GridDetails() override;

    const GridDetailLevel &level() const { return m_level; }

    void setRowSet(std::shared_ptr<const db::RowSet> rows);
    const db::RowSet &rowSet() const { return *m_rows; }

    // The detail records of a master record, in the order of the detail row set.
    std::vector<int> records(int masterRecord) const;

    void setOpen(int masterRecord, bool open);
    bool isOpen(int masterRecord) const { return m_open.count(masterRecord) > 0; }
    QList<int> openRecords() const;
    void closeAll();
    Grid *view(int masterRecord) const;

    // The level's columns, for the level and every open view.
    bool hasColumn(const QString &name) const;
    void updateColumn(const QString &name, const std::function<void(GridColumn &)> &change);

    // The row height of the grid changed: the open rows are made tall again.
    void rowHeightChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel
    {
        QWidget *widget = nullptr;
        Grid *grid = nullptr;
        int height = 0;
    };

    QString key(const QVariant &value) const;
    void buildIndex() const;
    void fillView(int masterRecord, Panel &panel) const;
    int baseRowHeight() const;
    void setRowHeights(bool tall);
    void place();

    Grid &m_grid;
    GridDetailLevel m_level;
    std::shared_ptr<const db::RowSet> m_rows;
    mutable bool m_indexed = false;
    mutable QHash<QString, std::vector<int>> m_index;
    std::map<int, Panel> m_open; // master record -> its view
};
