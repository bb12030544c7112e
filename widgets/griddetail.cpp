/*
 * Adds expandable detail rows to a Grid's table. Each master record can open a panel holding a
 * nested Grid, which lists the detail row set's rows whose detail field matches the master's
 * field. GridRowHeader draws an open/closed box in each row header from an isOpen callback.
 * GridDetails keeps the open panels keyed by master record, makes each master row taller by its
 * panel's height, and places the panel as a child of the table viewport just below the row's own
 * line. Row heights are given back before the model's layout changes and taken again afterwards,
 * and all panels close before a model reset.
 */
#include "widgets/griddetail.h"

#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/gridfooter.h"
#include "widgets/gridformat.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The detail view's inset from the left edge, so that the open row's own cells stay in sight.
constexpr int Girinti = 14;

// These style names are copied from the master grid's model to each detail grid, but only those
// the master has set.
const QStringList &stilAdlari()
{
    static const QStringList adlar = {GridStyleName::EvenRow, GridStyleName::OddRow, GridStyleName::Selection,
                                      GridStyleName::Header,  GridStyleName::Cost,   GridStyleName::Campaign,
                                      GridStyleName::Colour1, GridStyleName::Colour2};
    return adlar;
}

} // namespace

GridRowHeader::GridRowHeader(std::function<bool(int)> isOpen, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent), m_isOpen(std::move(isOpen))
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

QSize GridRowHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The header's height hint is kept, but its width is fixed at 18 pixels, enough for the
    // 9-pixel box.
    size.setWidth(18);
    return size;
}

void GridRowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // The box stands in the row's own line, not in the part its detail view covers.
    const int line = qMin(rect.height(), defaultSectionSize());
    // The 9x9 box is centred in the top defaultSectionSize pixels. For example, a 20-pixel base
    // row opened to 170 pixels still has its box centred in its first 20 pixels.
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(9, 9),
                                          QRect(rect.left(), rect.top(), rect.width(), line));
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    painter->setBrush(palette().base());
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(palette().color(QPalette::Text));
    const int middleY = box.top() + box.height() / 2;
    const int middleX = box.left() + box.width() / 2;
    // The horizontal bar is always drawn and the vertical bar only while closed, so a closed row
    // shows a plus and an open row a minus.
    painter->drawLine(box.left() + 2, middleY, box.right() - 2, middleY);
    if (!m_isOpen(logicalIndex))
        painter->drawLine(middleX, box.top() + 2, middleX, box.bottom() - 2);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

GridDetails::GridDetails(Grid &grid, GridDetailLevel level)
    : QObject(&grid), m_grid(grid), m_level(std::move(level)), m_rows(std::make_shared<const db::RowSet>())
{
    GridTableView *table = grid.tableView();
    RowSetModel *model = grid.model();
    // A new row set of the grid: its rows are new, so every view closes.
    sinir::baglan(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { closeAll(); });
    // Sorting moves rows: the tall rows are given back before and taken again after.
    sinir::baglan(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { setRowHeights(false); });
    sinir::baglan(model, &QAbstractItemModel::layoutChanged, this, [this] {
        setRowHeights(true);
        place();
    });
    // Panels are positioned in viewport coordinates, so scrolling and row resizes must move them.
    sinir::baglan(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    sinir::baglan(table->verticalHeader(), &QHeaderView::sectionResized, this, [this] { place(); });
    // Resizes of the viewport are handled in eventFilter.
    table->viewport()->installEventFilter(this);
}

GridDetails::~GridDetails() = default;

void GridDetails::setRowSet(std::shared_ptr<const db::RowSet> rows)
{
    // A null row set is replaced by an empty one, so m_rows is never null.
    m_rows = rows ? std::move(rows) : std::make_shared<const db::RowSet>();
    // The index is rebuilt lazily on the next lookup.
    m_indexed = false;
    m_index.clear();
    // Open rows show their rows of the new set; a row that has none keeps an empty view.
    for (auto &[record, panel] : m_open)
        fillView(record, panel);
    setRowHeights(true);
    place();
}

QString GridDetails::key(const QVariant &value) const
{
    // Null values give the empty key; records returns early on a null master value before it
    // consults the index.
    if (value.isNull())
        return {};
    // 5 and 5.0 are the same order number, whichever column type brought them.
    if (gridformat::isNumber(value)) {
        const double d = value.toDouble();
        // Whole numbers become integer text, so 5.0 gives "5". A value such as 5.5 fails this
        // check and falls through to toString.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return value.toString();
}

void GridDetails::buildIndex() const
{
    // The index is built once per row set, because setRowSet clears m_indexed.
    if (m_indexed)
        return;
    m_index.clear();
    // Without the detail field the index stays empty, and every lookup returns no rows.
    const int field = m_rows->indexOf(m_level.detailField);
    if (field >= 0) {
        for (int r = 0; r < m_rows->rowCount(); ++r)
            m_index[key(m_rows->at(r, field))].push_back(r);
    }
    m_indexed = true;
}

std::vector<int> GridDetails::records(int masterRecord) const
{
    const db::RowSet &master = m_grid.rowSet();
    const int field = master.indexOf(m_level.masterField);
    // An unknown master field or a record out of range gives no rows.
    if (field < 0 || masterRecord < 0 || masterRecord >= master.rowCount())
        return {};
    const QVariant value = master.at(masterRecord, field);
    if (value.isNull())
        return {};
    buildIndex();
    return m_index.value(key(value));
}

QList<int> GridDetails::openRecords() const
{
    QList<int> records;
    for (const auto &entry : m_open)
        records.append(entry.first);
    return records;
}

Grid *GridDetails::view(int masterRecord) const
{
    const auto it = m_open.find(masterRecord);
    return it == m_open.end() ? nullptr : it->second.grid;
}

int GridDetails::baseRowHeight() const
{
    // Open rows are resized, so the default section size, not a row's current height, is the
    // height of a row's own line.
    return m_grid.tableView()->verticalHeader()->defaultSectionSize();
}

void GridDetails::fillView(int masterRecord, Panel &panel) const
{
    panel.grid->setRowSet(m_rows, records(masterRecord));
    // The panel is sized for between 1 and visibleRows rows, so an empty detail still shows one
    // row; a visibleRows value below 1 counts as 1.
    const int rows = qBound(1, panel.grid->rowCount(), qMax(1, m_level.visibleRows));
    const GridTableView *table = panel.grid->tableView();
    // With a 22-pixel header, 3 rows of 20 pixels and a 1-pixel frame, this is 22+60+2+4 = 88. The
    // tab bar, footer and scroll bar heights are then added, plus 4.
    int height = table->horizontalHeader()->sizeHint().height() + rows * table->verticalHeader()->defaultSectionSize() +
                 2 * table->frameWidth() + 4;
    if (auto *tabs = panel.widget->findChild<QTabBar *>())
        height += tabs->sizeHint().height();
    if (!m_level.footers.isEmpty())
        height += panel.grid->footer()->sizeHint().height();
    // Room for a horizontal scroll bar, which a level wider than the grid shows.
    height += table->horizontalScrollBar()->sizeHint().height();
    panel.height = height + 4;
}

void GridDetails::setOpen(int masterRecord, bool open)
{
    // Opening an open record or closing a closed one does nothing.
    if (open == isOpen(masterRecord))
        return;
    GridTableView *table = m_grid.tableView();
    const int row = m_grid.model()->rowOfRecord(masterRecord);
    if (!open) {
        // The panel is copied out before the erase so its frame can still be deleted; the nested
        // grid goes with it as the frame's child.
        Panel panel = m_open.at(masterRecord);
        m_open.erase(masterRecord);
        delete panel.widget;
        // A record that has no row in the model just loses its panel.
        if (row >= 0)
            table->verticalHeader()->resizeSection(row, baseRowHeight());
        table->verticalHeader()->viewport()->update();
        return;
    }
    // Nothing opens for a record without a row, or when the grid is not in table view.
    if (row < 0 || m_grid.viewMode() != Grid::ViewMode::Table)
        return;

    Panel panel;
    auto *frame = new QFrame(table->viewport());
    frame->setObjectName(m_level.name + QStringLiteral("Seviye"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(Girinti, 2, 2, 2);
    layout->setSpacing(0);
    if (!m_level.caption.isEmpty()) {
        auto *tabs = new QTabBar(frame);
        tabs->setObjectName(m_level.name + QStringLiteral("Sekme"));
        tabs->addTab(m_level.caption);
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        layout->addWidget(tabs, 0, Qt::AlignLeft);
    }
    // The nested grid takes the level's columns and footers, plus the master's named styles and
    // row height, so it matches the master's look.
    auto *grid = new Grid(frame);
    grid->setObjectName(m_level.name);
    grid->tableView()->setObjectName(m_level.name);
    grid->setColumns(m_level.columns);
    for (const GridFooterItem &footer : m_level.footers)
        grid->addFooter(footer);
    for (const QString &style : stilAdlari()) {
        if (m_grid.model()->hasNamedStyle(style))
            grid->setNamedStyle(style, m_grid.model()->namedStyle(style));
    }
    grid->setRowHeight(baseRowHeight());
    layout->addWidget(grid, 1);
    panel.widget = frame;
    panel.grid = grid;
    fillView(masterRecord, panel);
    m_open.emplace(masterRecord, panel);
    // The master row grows by the panel's height, leaving its own base line on top with the panel
    // below it.
    table->verticalHeader()->resizeSection(row, baseRowHeight() + panel.height);
    place();
    // detailOpened is emitted only after the panel is filled, sized and placed.
    Q_EMIT m_grid.detailOpened(masterRecord, grid);
}

void GridDetails::closeAll()
{
    // The keys are copied first because setOpen erases entries from m_open inside the loop.
    const QList<int> open = openRecords();
    for (const int record : open)
        setOpen(record, false);
}

bool GridDetails::hasColumn(const QString &name) const
{
    for (const GridColumn &c : m_level.columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void GridDetails::updateColumn(const QString &name, const std::function<void(GridColumn &)> &change)
{
    // The level's own column list changes too, so panels opened later get the change.
    for (GridColumn &c : m_level.columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            change(c);
    }
    for (auto &entry : m_open) {
        Grid *grid = entry.second.grid;
        if (!grid->hasColumn(name))
            continue;
        // Visibility is compared before and after the change, and setColumnVisible is called only
        // when the change flipped it.
        const bool wasVisible = grid->isColumnVisible(name);
        grid->updateColumn(name, change);
        const GridColumn *c = grid->column(name);
        if (c && c->visible != wasVisible)
            grid->setColumnVisible(name, c->visible);
    }
}

void GridDetails::setRowHeights(bool tall)
{
    QHeaderView *header = m_grid.tableView()->verticalHeader();
    // With false, every open row gets back its base height; with true, each open row grows by its
    // panel's height. Records without a model row are skipped.
    for (const auto &[record, panel] : m_open) {
        const int row = m_grid.model()->rowOfRecord(record);
        if (row >= 0)
            header->resizeSection(row, baseRowHeight() + (tall ? panel.height : 0));
    }
}

void GridDetails::rowHeightChanged()
{
    setRowHeights(true);
    place();
}

void GridDetails::place()
{
    GridTableView *table = m_grid.tableView();
    QWidget *viewport = table->viewport();
    const int base = baseRowHeight();
    for (auto &[record, panel] : m_open) {
        const int row = m_grid.model()->rowOfRecord(record);
        // Panels of records without a row, or in any view mode other than Table, are hidden but
        // stay open.
        if (row < 0 || m_grid.viewMode() != Grid::ViewMode::Table) {
            panel.widget->hide();
            continue;
        }
        // The panel starts one base row below the row's top and spans the viewport's full width.
        const QRect area(0, table->rowViewportPosition(row) + base, viewport->width(), panel.height);
        // Panels lying wholly outside the viewport are hidden.
        if (area.bottom() < 0 || area.top() > viewport->height()) {
            panel.widget->hide();
            continue;
        }
        panel.widget->setGeometry(area);
        panel.widget->show();
    }
}

bool GridDetails::eventFilter(QObject *watched, QEvent *event)
{
    // Only Resize events of the table viewport trigger placement, and every event is still passed
    // on to QObject's handling.
    if (watched == m_grid.tableView()->viewport() && event->type() == QEvent::Resize)
        sinir::calistir(this, [this] { place(); });
    return QObject::eventFilter(watched, event);
}
