#pragma once

#include "widgets/gridcolumn.h"
#include "widgets/griddetail.h"
#include "widgets/rowsetmodel.h"

#include <QTableView>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QStackedWidget;
class TextWidthCache;
class GridFooter;
class GridCardView;

// The table view of a grid. Its objectName is the view's given name (e.g. "grdAramaView").
class GridTableView : public QTableView
{
    Q_OBJECT

public:
    explicit GridTableView(QWidget *parent = nullptr);

    RowSetModel *gridModel() const;

    // "+" and "-" open and close the focused row's detail level (grids with one).
    void setDetailKeys(bool on) { m_detailKeys = on; }

Q_SIGNALS:
    void enterPressed();
    void detailKeyPressed(bool open);
    void copyRequested();
    void hintRequested(int row, int column); // after a cell hint was asked (for the hint's owner)

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_detailKeys = false;
};

// A grid: a table of a row set, configured by column definitions, with footers under it and an
// alternative card view of the same rows. The widget's objectName is the grid's given name
// (e.g. "grdArama"); columns are addressed by their given names.
//
//   auto *grid = new Grid(page);
//   grid->setObjectName(QStringLiteral("grdPrim"));
//   grid->setColumns({gridColumn(QStringLiteral("grdPrimViewTutar"), QStringLiteral("TUTAR"),
//                                QStringLiteral("Tutar"), 100).format(QStringLiteral(",0.00;-,0.00"))});
//   grid->addFooter({QStringLiteral("TUTAR"), GridFooterItem::Kind::Sum, QStringLiteral("#,###.##"),
//                    QStringLiteral("Toplam")});
//   grid->setRowSet(query.open());
class Grid : public QWidget
{
    Q_OBJECT

public:
    enum class ViewMode { Table, Cards };

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    RowSetModel *model() const { return m_model; }
    GridTableView *tableView() const { return m_table; }
    GridCardView *cardView() const { return m_cards; }
    GridFooter *footer() const { return m_footer; }

    // Rows. A new row set is taken in O(1); the focused record is not kept: a reload starts on the
    // top row, or on `current` (a record of the new set) when the caller found its place there again.
    void setRowSet(std::shared_ptr<const db::RowSet> rows, int current = -1);
    void setRowSet(db::RowSet &&rows, int current = -1);
    // Only these records of the row set, in this order; records stay those of the whole set.
    void setRowSet(std::shared_ptr<const db::RowSet> rows, std::vector<int> records);
    // The rows shown and more after them (RowSetModel::extendRowSet): the focus and the scroll stay.
    void extendRowSet(std::shared_ptr<const db::RowSet> whole);
    void clear();
    const db::RowSet &rowSet() const { return m_model->rowSet(); }
    int rowCount() const { return m_model->rowCount(); }

    // Columns by given name. Unknown names are ignored by the setters and give defaults.
    void setColumns(QList<GridColumn> columns);
    void addColumn(GridColumn column); // at run time, at the end
    bool hasColumn(const QString &name) const { return m_model->columnIndex(name) >= 0; }
    const GridColumn *column(const QString &name) const;
    QStringList columnNames() const;
    void setColumnVisible(const QString &name, bool visible);
    bool isColumnVisible(const QString &name) const;
    void setColumnCaption(const QString &name, const QString &caption);
    QString columnCaption(const QString &name) const;
    void setColumnWidth(const QString &name, int width);
    int columnWidth(const QString &name) const;
    void setColumnHint(const QString &name, std::function<QString(int record)> hint);
    void setColumnColours(const QString &name, std::function<std::optional<GridCellColours>(int record)> colours);
    void setColumnWriter(const QString &name, std::function<void(int record, int value)> write);
    void updateColumn(const QString &name, const std::function<void(GridColumn &)> &change);

    // The column widths by given name, for the layout store of the main window.
    QVariantMap columnWidths() const;
    void restoreColumnWidths(const QVariantMap &widths);

    // Focus: the focused record (row of the row set, -1 when none) and the focused column.
    int currentRecord() const;
    void setCurrentRecord(int record);
    QString focusedColumnName() const;
    void setFocusedColumn(const QString &name);
    QVariant value(const QString &columnName) const; // of the focused record
    QVariant value(int record, const QString &columnName) const;
    QVariant fieldValue(const QString &field) const; // a row set column of the focused record

    // Puts the focused cell's value on the clipboard as text and returns that text.
    QString copyFocusedCell();

    // Looks: named styles (see GridStyleName), rules and the content style callback, grid lines.
    void setNamedStyle(const QString &name, const GridStyle &style) { m_model->setNamedStyle(name, style); }
    void addStyleRule(const QString &field, std::function<bool(const QVariant &)> test, const QString &style)
    {
        m_model->addStyleRule(field, std::move(test), style);
    }
    void setContentStyle(std::function<QString(int record, const GridColumn &column)> callback)
    {
        m_model->setContentStyle(std::move(callback));
    }
    void setGridLineColor(const QColor &color);
    QColor gridLineColor() const;
    void setHeaderHeight(int height);
    void setRowHeight(int height);
    void setSortable(bool sortable);

    // Footers: one item per column at most, shown under the column bound to the item's field.
    void addFooter(const GridFooterItem &item);
    void clearFooters();
    QString footerText(const QString &columnName) const;
    QVariant footerValue(const QString &columnName) const;

    // The hint of a cell by given column name (as the grid shows it on hover).
    QString hint(int record, const QString &columnName) const;

    // Card view: the same rows as cards; the picture column gives each card its picture.
    void setViewMode(ViewMode mode);
    ViewMode viewMode() const { return m_mode; }
    void setCardPictureColumn(const QString &name);

    // The widths of the column definitions are given for a small font (average character of
    // ReferenceCharWidth pixels): the grid scales them to its own font, and never makes a column
    // narrower than its caption.
    static constexpr double ReferenceCharWidth = 5.5;
    int scaledWidth(const GridColumn &column) const;
    int captionWidth(const GridColumn &column) const; // 0 for a column without a text caption
    // Money, quantity and code columns grow to their widest value among the rows on screen
    // (never shrink); run after the rows change and when the table scrolls.
    void fitColumnsToContent();
    // Rows as tall as their wrapped texts need. Only the rows on screen are measured (again as the
    // table scrolls or a column changes width), so a large row set costs what one screen costs.
    // Not for a grid with a detail level, whose open rows are tall for their detail view.
    void setRowsFollowContent(bool follow);
    bool rowsFollowContent() const { return m_rowsFollowContent; }
    void fitRowsToContent();

    // Master and detail: one detail level (griddetail.h) whose rows a row shows under it when it is
    // opened (the "+" of its row header, the "+" and "-" keys, or setExpanded). The detail row set
    // holds the rows of every row of the grid; each row shows those whose link value is its own.
    // Rows are closed when the grid takes a new row set and in the card view.
    void setDetailLevel(GridDetailLevel level);
    bool hasDetailLevel() const { return m_details != nullptr; }
    const GridDetailLevel *detailLevel() const { return m_details ? &m_details->level() : nullptr; }
    void setDetailRowSet(std::shared_ptr<const db::RowSet> rows);
    void setDetailRowSet(db::RowSet &&rows);
    const db::RowSet &detailRowSet() const;
    std::vector<int> detailRecords(int record) const; // detail records of a row, in detail order
    void setExpanded(int record, bool expanded);
    bool isExpanded(int record) const { return m_details && m_details->isOpen(record); }
    QList<int> expandedRecords() const;
    void collapseAll();
    // The view of an open row's detail rows (objectName: the level's name), or null.
    Grid *detailGrid(int record) const;
    // Columns of the level by given name, for the level and every open view.
    bool hasDetailColumn(const QString &name) const { return m_details && m_details->hasColumn(name); }
    void updateDetailColumn(const QString &name, const std::function<void(GridColumn &)> &change);
    void setDetailColumnVisible(const QString &name, bool visible);
    void setDetailColumnCaption(const QString &name, const QString &caption);
    void setDetailColumnHint(const QString &name, std::function<QString(int record)> hint);
    const GridColumn *detailColumn(const QString &name) const;

Q_SIGNALS:
    // A row was opened and its detail view made (connect the view's own signals here).
    void detailOpened(int record, Grid *detail);
    void currentRecordChanged(int record);
    void cellDoubleClicked(int record, const QString &columnName);
    void enterPressed(int record); // -1 on an empty grid

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int columnOrWarn(const QString &name) const;
    void showNewRows(const QString &focusedColumn, int current);
    void applyColumnLayout(int column);
    static bool fitsContent(const GridColumn &column);

    RowSetModel *m_model = nullptr;
    GridTableView *m_table = nullptr;
    GridCardView *m_cards = nullptr;
    GridFooter *m_footer = nullptr;
    QStackedWidget *m_stack = nullptr;
    class GridLineStyle *m_lineStyle = nullptr;
    GridDetails *m_details = nullptr;
    ViewMode m_mode = ViewMode::Table;
    bool m_rowsFollowContent = false;
    std::vector<int> m_grownRows; // rows made taller than the default, put back on a new order
    // What the columns were last measured on: the model's content (counted up on every change)
    // and the rows on screen. A reload is measured once, not once per signal that follows it.
    quint64 m_content = 1;
    struct Measured
    {
        quint64 content = 0;
        int first = -1;
        int last = -1;
        bool operator==(const Measured &) const = default;
    } m_measured;
    std::unique_ptr<TextWidthCache> m_widths;
};

// Scrolls the table view under the pointer one row: down for a delta of 0 or less, up otherwise.
// True when there was a table view under the pointer (the main window then marks the wheel
// event handled); false leaves the event to its ordinary handling.
bool scrollGridUnderPointer(const QPoint &globalPos, int delta);
bool scrollGridAt(QWidget *widgetUnderPointer, int delta);
