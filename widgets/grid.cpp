/*
 * Shows a row set as a table or as cards, with a footer, all reading one RowSetModel that maps
 * shown rows to records; callers speak in record numbers and column names, which the grid turns
 * into rows and column indexes. After rows arrive, scroll or resize, only the rows on screen are
 * measured: code and formatted columns widen to their widest text and, when rows follow their
 * content, rows grow for wrapped text and are listed in m_grownRows for resetting. A counter
 * bumped on each model change lets column measuring skip a range it has measured. A detail level
 * adds open and close boxes to the row header.
 */
#include "widgets/grid.h"

#include "platform/sinir.h"
#include "widgets/gridcardview.h"
#include "widgets/gridfooter.h"
#include "widgets/gridformat.h"
#include "widgets/textwidths.h"

#include <QApplication>
#include <QCache>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtMath>

// Grid lines are drawn by QTableView in the colour its style names; this style names ours.
class GridLineStyle : public QProxyStyle
{
public:
    // The owner deletes the style; a QProxyStyle made without a base style proxies the
    // application's style.
    explicit GridLineStyle(QObject *owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // An invalid colour, as before setGridLineColor is called, falls through to the base
        // style's own line colour.
        if (hint == QStyle::SH_Table_GridLineColor && color.isValid())
            return int(color.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QColor color;
};

namespace {

// Draws icon and picture columns and gives selected cells the selection style; custom colours of
// a column win over the selection, as a balance must stay readable on the focused row.
class GridDelegate : public QStyledItemDelegate
{
public:
    // The picture cache holds at most 100 pixmaps, each inserted with QCache's default cost of
    // one.
    GridDelegate(RowSetModel *model, TextWidthCache *widths, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model), m_pictures(100), m_widths(widths)
    {
        // Picture keys are built from record numbers, and a new row set can give a number to
        // another record, so a reset empties the cache.
        sinir::baglan(model, &QAbstractItemModel::modelReset, this, [this] { m_pictures.clear(); });
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        if (index.data(RowSetModel::CustomColoursRole).toBool()) {
            // Clearing the selected flag makes the style paint the cell as unselected, so the
            // column's own colours stay on the focused row.
            option->state &= ~QStyle::State_Selected;
            return;
        }
        // The Selection named style overrides the highlight colours and font part by part; an
        // invalid colour or no font keeps the palette's or option's own.
        const GridStyle selection = m_model->namedStyle(GridStyleName::Selection);
        if (selection.background.isValid())
            option->palette.setColor(QPalette::Highlight, selection.background);
        if (selection.text.isValid())
            option->palette.setColor(QPalette::HighlightedText, selection.text);
        if (selection.font)
            option->font = *selection.font;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &given, const QModelIndex &index) const override
    {
        // An open row of a detail level is tall: its cells keep the height of a row at its top and
        // the detail view covers the rest.
        // (Rows that follow their content wrap their texts and are painted whole.)
        QStyleOptionViewItem option = given;
        // E.g. a default row height of 22 and an open row 80 tall: its cells are painted in their
        // top 22 pixels only.
        if (const auto *table = qobject_cast<const QTableView *>(option.widget); table && !table->wordWrap())
            option.rect.setHeight(qMin(option.rect.height(), table->verticalHeader()->defaultSectionSize()));
        const GridColumn &column = m_model->column(index.column());
        if (column.kind != GridColumn::Kind::Icon && column.kind != GridColumn::Kind::Picture) {
            // Text cells try the fast path first; when it declines, the style paints the cell.
            if (column.kind != GridColumn::Kind::Text || !paintPlainText(painter, option, index))
                QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The item's panel, selection and focus are drawn with text and icon removed, so only the
        // code below puts the icon or picture in.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QIcon icon = opt.icon;
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        // Two pixels of space at the sides, one at top and bottom.
        const QRect area = opt.rect.adjusted(2, 1, -2, -1);
        if (column.kind == GridColumn::Kind::Icon) {
            if (icon.isNull())
                return;
            // A square icon no larger than the column's iconSize nor the area's height, placed by
            // the column's iconAlignment.
            const int side = qMin(column.iconSize, area.height());
            const QRect target = QStyle::alignedRect(opt.direction, column.iconAlignment, QSize(side, side), area);
            icon.paint(painter, target);
            return;
        }
        const QPixmap pixmap = picture(index);
        if (pixmap.isNull())
            return;
        // Scaled to fit the area with its proportions kept, then centred.
        const QPixmap scaled = pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter->drawPixmap(QStyle::alignedRect(opt.direction, Qt::AlignCenter, scaled.size(), area), scaled);
    }

private:
    // A text cell drawn as the style draws it (its panel, the text in its margins and alignment,
    // the focus frame), with the text's glyphs placed straight from the font's advances instead of
    // a text layout per cell: most of what painting a screen of rows costs. Only a text that fits
    // its cell on one line and has only characters of the width table; anything else (eliding, a
    // text wrapped over lines, other scripts, icons and check boxes, a style sheet with item rules)
    // is left to the style.
    bool paintPlainText(QPainter *painter, const QStyleOptionViewItem &given, const QModelIndex &index) const
    {
        QStyleOptionViewItem opt = given;
        initStyleOption(&opt, index);
        // A wrapping cell whose text fits on one line is laid out as one line: it is drawn here too.
        constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        // Check boxes, decorations, right-to-left text and a cell being edited are left to the
        // style.
        if ((opt.features & others) || opt.direction != Qt::LeftToRight || (opt.state & QStyle::State_Editing))
            return false;
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Whether style sheets draw items is found once and kept until styleChanged sets it back
        // to -1.
        if (m_plainText < 0)
            m_plainText = itemsDrawnByTheBaseStyle(widget, style) ? 1 : 0;
        if (m_plainText == 0)
            return false;
        // The focus frame margin plus one on each side is the inset the style takes for item text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QGlyphRun run;
        qreal width = 0;
        TextWidths &widths = m_widths->of(opt.font);
        // glyphs fails for a character outside the width table; that or a text wider than the cell
        // hands the cell back to the style. An empty text still gets its panel and focus frame
        // here.
        if (!opt.text.isEmpty() && (!widths.glyphs(opt.text, run, width) || width > textRect.width()))
            return false;

        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (!opt.text.isEmpty()) {
            // An enabled cell in a window that is not active takes the inactive colours, as the
            // style does.
            if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
                group = QPalette::Inactive;
            painter->save();
            painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                          : QPalette::Text));
            const QFontMetricsF &metrics = widths.metrics();
            // Text height is ascent plus descent, rounded up: ascent 11.6 and descent 3.1 give 15.
            const qreal height = qCeil(metrics.ascent() + metrics.descent());
            const Qt::Alignment align = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
            qreal x = textRect.left();
            if (align & Qt::AlignRight)
                x += textRect.width() - width;
            else if (align & Qt::AlignHCenter)
                x += (textRect.width() - width) / 2;
            qreal y = textRect.top();
            // Bottom, top, or centred when neither is given: a 22 pixel cell and 15 pixel text
            // start 3.5 pixels down.
            if (align & Qt::AlignBottom)
                y += textRect.height() - height;
            else if (!(align & Qt::AlignTop))
                y += (textRect.height() - height) / 2;
            // A glyph run is placed at its baseline, hence the ascent added to the top.
            painter->drawGlyphRun(QPointF(x, y + metrics.ascent()), run);
            painter->restore();
        }
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Only the QStyleOption part is copied (state, palette, rect, direction, font
            // metrics); rect is then replaced with the style's focus rectangle.
            focus.QStyleOption::operator=(opt);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup focusGroup =
                (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor = opt.palette.color(
                focusGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        return true;
    }

    // A style sheet draws the items of a view itself only by its "::item" rules; without them its
    // item drawing is the base style's (the rules it has reach the view through its palette and
    // font, which the option carries). The main window has a style sheet for its toolbars and
    // editors.
    static bool itemsDrawnByTheBaseStyle(const QWidget *view, const QStyle *style)
    {
        // No style sheet style in the chain means every item is drawn by the base style.
        if (!style->inherits("QStyleSheetStyle"))
            return true;
        const auto drawsItems = [](const QString &sheet) {
            return sheet.contains(QLatin1String("::item"), Qt::CaseInsensitive);
        };
        // The application's sheet is checked first, then the sheet of each widget from the view up
        // to its top window.
        if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
            application && drawsItems(application->styleSheet()))
            return false;
        for (const QWidget *w = view; w; w = w->parentWidget()) {
            if (drawsItems(w->styleSheet()))
                return false;
        }
        return true;
    }

public:
    void styleChanged() { m_plainText = -1; }

private:
    QPixmap picture(const QModelIndex &index) const
    {
        const int record = m_model->recordOfRow(index.row());
        // E.g. record 3, column 5 gives 3 * 64 + 5 = 197.
        const int key = record * 64 + index.column() % 64;
        if (const QPixmap *cached = m_pictures.object(key))
            return *cached;
        QPixmap pixmap;
        const QVariant value = m_model->value(record, index.column());
        // A value that is not a byte array, or data that does not decode, caches an empty pixmap,
        // so the load is not tried again until the cache drops it or the model resets.
        if (value.typeId() == QMetaType::QByteArray)
            pixmap.loadFromData(value.toByteArray());
        m_pictures.insert(key, new QPixmap(pixmap));
        return pixmap;
    }

    RowSetModel *m_model;
    mutable QCache<int, QPixmap> m_pictures;
    TextWidthCache *m_widths;     // the grid's, shared with its measuring of columns and rows
    mutable int m_plainText = -1; // whether text cells may be drawn without the style (-1: not known yet)
};

QString copyText(const QVariant &value)
{
    // Nulls and byte arrays (pictures) copy as empty text; floating values take gridformat's
    // shortest form, dates gridformat's text with an empty format, anything else QVariant's own
    // text.
    if (value.isNull() || value.typeId() == QMetaType::QByteArray)
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return gridformat::shortest(value.toDouble());
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return gridformat::displayText(value, {});
    return value.toString();
}

} // namespace

// ---------------------------------------------------------------------------------------------

GridTableView::GridTableView(QWidget *parent) : QTableView(parent)
{
}

RowSetModel *GridTableView::gridModel() const
{
    // The grid's constructor sets its RowSetModel on this view; the cast relies on that model
    // being in place.
    return static_cast<RowSetModel *>(model());
}

bool GridTableView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        QString text;
        if (index.isValid()) {
            // A column's hint function can throw: the tip is hidden, the error is reported through
            // sinir::bildir and the event counts as handled.
            try {
                text = gridModel()->hint(index.row(), index.column());
            } catch (const std::exception &hata) {
                QToolTip::hideText();
                sinir::bildir(this, hata);
                return true;
            }
            // Emitted for every valid cell under the pointer, whether or not the column gives a
            // hint text.
            Q_EMIT hintRequested(index.row(), index.column());
            if (text.isEmpty()) {
                // A text the cell cannot show whole is shown whole in the hint.
                const QString shown = index.data(Qt::DisplayRole).toString();
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
                // 8 pixels allow for the cell's margins: in a 100 pixel cell a text wider than 92
                // pixels gets its tip.
                if (!shown.isEmpty() && metrics.horizontalAdvance(shown) > visualRect(index).width() - 8)
                    text = shown;
            }
        }
        // No hint and no cut-off text: a tip still showing from another cell is hidden.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Hints end their lines with a lone carriage return; the tool tip breaks on line feeds.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // With the cell's rectangle, the tip stays only while the pointer remains on that
            // cell.
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

void GridTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter belongs to the window (it opens the focused product); it never moves the focus.
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    // Plus and minus open and close detail rows only after setDetailKeys(true), which
    // setDetailLevel calls; otherwise they go to the table.
    if (m_detailKeys && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        event->accept();
        Q_EMIT detailKeyPressed(event->key() == Qt::Key_Plus);
        return;
    }
    if (event == QKeySequence::Copy) {
        // The focused cell's raw value, not its picture or formatted text.
        event->accept();
        Q_EMIT copyRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

Grid::Grid(QWidget *parent)
    : QWidget(parent), m_model(new RowSetModel(this)), m_widths(std::make_unique<TextWidthCache>())
{
    m_stack = new QStackedWidget(this);
    m_table = new GridTableView(m_stack);
    m_table->setModel(m_model);
    // The delegate shares the grid's width cache with the column and row measuring below.
    m_table->setItemDelegate(new GridDelegate(m_model, m_widths.get(), m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place by the view.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table->setAlternatingRowColors(false);
    // One fixed height for every row: a large row set is never measured row by row.
    QHeaderView *rows = m_table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // A font height of 16 gives rows of 22 pixels.
    rows->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    rows->hide();
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // The indicator is set to no column before sorting is enabled, so enabling it does not sort by
    // a column.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);

    m_cards = new GridCardView(m_model, m_stack);
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_cards);
    m_footer = new GridFooter(m_table, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_footer);

    sinir::baglan(m_table, &GridTableView::enterPressed, this, [this] { Q_EMIT enterPressed(currentRecord()); });
    // Scrolling brings other rows on screen, whose texts may need wider columns or taller rows.
    sinir::baglan(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        fitColumnsToContent();
        fitRowsToContent();
    });
    // A column made wider or narrower changes where its texts wrap.
    sinir::baglan(header, &QHeaderView::sectionResized, this, [this] { fitRowsToContent(); });
    // A new order puts other records in the rows made taller; a new row set starts from the default
    // heights (the header makes its sections anew).
    sinir::baglan(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        QHeaderView *rowHeader = m_table->verticalHeader();
        // std::exchange empties the list before the loop, so fitRowsToContent below lists the
        // grown rows anew.
        for (int row : std::exchange(m_grownRows, {})) {
            // Rows past the header's count, after rows were removed, are skipped.
            if (row < rowHeader->count())
                rowHeader->resizeSection(row, rowHeader->defaultSectionSize());
        }
        fitRowsToContent();
    });
    sinir::baglan(m_model, &QAbstractItemModel::modelReset, this, [this] { m_grownRows.clear(); });
    // Any change of what the rows show calls for measuring the columns again.
    const auto changed = [this] { ++m_content; };
    sinir::baglan(m_model, &QAbstractItemModel::modelReset, this, changed);
    sinir::baglan(m_model, &QAbstractItemModel::layoutChanged, this, changed);
    sinir::baglan(m_model, &QAbstractItemModel::rowsInserted, this, changed);
    sinir::baglan(m_model, &QAbstractItemModel::rowsRemoved, this, changed);
    sinir::baglan(m_model, &QAbstractItemModel::dataChanged, this, changed);
    // The filter (eventFilter below) watches the table for style changes, showing and resizing.
    m_table->installEventFilter(this);
    sinir::baglan(m_table, &GridTableView::copyRequested, this, &Grid::copyFocusedCell);
    sinir::baglan(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        Q_EMIT cellDoubleClicked(m_model->recordOfRow(index.row()), m_model->column(index.column()).name);
    });
    sinir::baglan(m_cards, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        const int picture = m_cards->pictureColumn();
        // A card double click names the picture column, or an empty name when the cards show none.
        Q_EMIT cellDoubleClicked(m_model->recordOfRow(index.row()),
                                 picture >= 0 ? m_model->column(picture).name : QString());
    });
    auto currentChanged = [this](const QModelIndex &current, const QModelIndex &previous) {
        // Only a change of row counts, not moving between cells of one row; an invalid index
        // reports -1.
        if (current.row() != previous.row())
            Q_EMIT currentRecordChanged(current.isValid() ? m_model->recordOfRow(current.row()) : -1);
    };
    sinir::baglan(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, currentChanged);
    sinir::baglan(m_cards->selectionModel(), &QItemSelectionModel::currentChanged, this, currentChanged);
}

Grid::~Grid()
{
    // The detail level watches the table's viewport and reaches the grid from there: it goes
    // while the grid is whole, before the table and its viewport are taken down.
    delete m_details;
    m_details = nullptr;
}

void Grid::setRowSet(std::shared_ptr<const db::RowSet> rows, int current)
{
    // The current index is lost when the model resets, so the focused column's name is taken first
    // and restored in showNewRows.
    const QString focused = focusedColumnName();
    m_model->setRowSet(std::move(rows));
    showNewRows(focused, current);
}

void Grid::setRowSet(db::RowSet &&rows, int current)
{
    setRowSet(std::make_shared<const db::RowSet>(std::move(rows)), current);
}

void Grid::setRowSet(std::shared_ptr<const db::RowSet> rows, std::vector<int> records)
{
    const QString focused = focusedColumnName();
    m_model->setRowSet(std::move(rows), std::move(records));
    // With an explicit record list no current record is asked for: the first shown row gets the
    // focus.
    showNewRows(focused, -1);
}

void Grid::showNewRows(const QString &focusedColumn, int current)
{
    // Both fit calls return at once for zero rows; currentRecordChanged(-1) tells listeners that
    // nothing is current.
    if (m_model->rowCount() == 0) {
        fitColumnsToContent();
        fitRowsToContent();
        Q_EMIT currentRecordChanged(-1);
        return;
    }
    // The focus goes to its record first and the columns are measured on the rows then on screen:
    // once, not once at the top and again where the focus lands.
    if (current < 0 || m_model->rowOfRecord(current) < 0)
        current = m_model->recordOfRow(0);
    // By here current is a shown record: -1, or a record that is not among the shown rows, fell
    // back to the first shown row's record.
    setCurrentRecord(current);
    fitColumnsToContent();
    fitRowsToContent();
    if (!focusedColumn.isEmpty())
        setFocusedColumn(focusedColumn);
    // Columns made wider or rows made taller may have moved the focused cell off the screen.
    if (m_mode == ViewMode::Table && m_table->currentIndex().isValid())
        m_table->scrollTo(m_table->currentIndex());
}

void Grid::extendRowSet(std::shared_ptr<const db::RowSet> whole)
{
    // Only a grid that was empty gets a current record; one that had rows keeps its focus while
    // the set grows.
    const bool empty = m_model->rowCount() == 0;
    m_model->extendRowSet(std::move(whole));
    fitColumnsToContent();
    fitRowsToContent();
    if (empty && m_model->rowCount() > 0)
        setCurrentRecord(m_model->recordOfRow(0));
}

void Grid::clear()
{
    // An empty pointer leaves the model with no rows.
    setRowSet(std::shared_ptr<const db::RowSet>());
}

void Grid::setColumns(QList<GridColumn> columns)
{
    m_model->setColumns(std::move(columns));
    // Each column's width and hidden flag is applied from the new definitions.
    for (int i = 0; i < m_model->columnCount(); ++i)
        applyColumnLayout(i);
    QList<int> shown;
    for (int i = 0; i < m_model->columnCount(); ++i) {
        // Cards show only the visible text columns, in column order.
        if (m_model->column(i).visible && m_model->column(i).kind == GridColumn::Kind::Text)
            shown.append(i);
    }
    m_cards->setShownColumns(shown);
}

void Grid::addColumn(GridColumn column)
{
    const int at = m_model->addColumn(std::move(column));
    applyColumnLayout(at);
    if (m_model->column(at).visible && m_model->column(at).kind == GridColumn::Kind::Text) {
        // The new column is appended to the cards' current list rather than rebuilding it.
        QList<int> shown = m_cards->shownColumns();
        shown.append(at);
        m_cards->setShownColumns(shown);
    }
}

int Grid::scaledWidth(const GridColumn &c) const
{
    const QFontMetrics metrics(m_table->font());
    // Widths are given for the reference character width; a larger font scales them up, a smaller
    // one never down: a font whose average character is 1.5 times the reference turns 100 into
    // 150, never below the caption's width.
    const double scale = qMax(1.0, metrics.averageCharWidth() / ReferenceCharWidth);
    return qMax(qRound(c.width * scale), captionWidth(c));
}

int Grid::captionWidth(const GridColumn &c) const
{
    // The caption whole: its text, the header's margins and room for the sort arrow.
    if (c.kind != GridColumn::Kind::Text || c.caption.isEmpty())
        return 0;
    // 24 pixels for the header's margins and the sort arrow; non-text columns and empty captions
    // ask for no room.
    return QFontMetrics(m_table->horizontalHeader()->font()).horizontalAdvance(c.caption) + 24;
}

bool Grid::fitsContent(const GridColumn &c)
{
    // Only text columns that carry a display format or whose field or name contains kod, in any
    // case, grow to their content.
    if (c.kind != GridColumn::Kind::Text)
        return false;
    if (!c.displayFormat.isEmpty())
        return true; // money, quantities, rates
    return c.field.contains(QLatin1String("kod"), Qt::CaseInsensitive) ||
           c.name.contains(QLatin1String("kod"), Qt::CaseInsensitive);
}

void Grid::fitColumnsToContent()
{
    const int rows = m_model->rowCount();
    if (rows == 0 || !m_table->isVisible())
        return;
    // rowAt gives -1 when no row is at the top; measuring then starts at the first row.
    const int first = qMax(0, m_table->rowAt(0));
    int last = m_table->rowAt(m_table->viewport()->height() - 1);
    // rowAt gives -1 below the last row when the rows do not fill the viewport: the last row is
    // taken.
    if (last < 0)
        last = rows - 1;
    // At most 201 rows are measured at once.
    last = qMin(last, first + 200);
    const Measured now{m_content, first, last};
    // The same content and the same rows as last time: nothing to measure.
    if (now == m_measured)
        return;
    m_measured = now;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const GridColumn &c = m_model->column(column);
        // Columns hidden in the definition or only in the table, and those that do not fit their
        // content, are skipped.
        if (!c.visible || m_table->isColumnHidden(column) || !fitsContent(c))
            continue;
        int widest = 0;
        for (int row = first; row <= last; ++row) {
            const GridStyle look = m_model->cellStyle(row, column);
            TextWidths &widths = m_widths->of(look.font ? *look.font : m_table->font());
            // Each row's own font, a style's font or else the table's, measures its text.
            widest = qMax(widest, widths.width(m_model->displayText(m_model->recordOfRow(row), column)));
        }
        // The item's text margins on both sides and the grid line.
        const int needed = widest + 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
        // E.g. widest 80 and a margin metric of 1 give 80 + 2 * (1 + 1) + 6 = 90; columns are only
        // widened here, never narrowed.
        if (needed > m_table->columnWidth(column))
            m_table->setColumnWidth(column, needed);
    }
}

void Grid::setRowsFollowContent(bool follow)
{
    // Following content and a detail level exclude each other; setDetailLevel turns following off
    // first.
    Q_ASSERT(!follow || !m_details);
    m_rowsFollowContent = follow;
    // Word wrap also makes the delegate paint cells at their full row height instead of clipping
    // to the default height.
    m_table->setWordWrap(follow);
    if (follow) {
        fitRowsToContent();
        return;
    }
    QHeaderView *rows = m_table->verticalHeader();
    // Turning following off returns every grown row to the default height and empties the list.
    for (int row : std::exchange(m_grownRows, {})) {
        if (row < rows->count())
            rows->resizeSection(row, rows->defaultSectionSize());
    }
}

namespace {

// The height of a text laid out as the item view lays out a wrapped cell (at word boundaries; a
// single word wider than the cell is elided there and shown whole in the hint).
int wrappedHeight(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the whole cell width; line heights are summed and rounded up: three lines
        // of 15.2 give 46.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

} // namespace

void Grid::fitRowsToContent()
{
    const int rows = m_model->rowCount();
    // Nothing is measured while rows keep a fixed height, while there are no rows, or while the
    // table is hidden; the show and resize events call this again.
    if (!m_rowsFollowContent || rows == 0 || !m_table->isVisible())
        return;
    QHeaderView *header = m_table->verticalHeader();
    const int base = header->defaultSectionSize();
    // The item's text margins on both sides, as the style takes them off the cell.
    const int margins = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1);
    const int shown = m_table->viewport()->height();
    int y = 0;
    // Rows from the top shown row until their summed heights fill the viewport; rows below keep
    // their heights.
    for (int row = qMax(0, m_table->rowAt(0)); row < rows && y < shown; ++row) {
        int needed = base;
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const GridColumn &c = m_model->column(column);
            // Hidden, non-text and formatted columns never wrap and are not measured.
            if (m_table->isColumnHidden(column) || c.kind != GridColumn::Kind::Text || !c.displayFormat.isEmpty())
                continue;
            const QString text = m_model->displayText(m_model->recordOfRow(row), column);
            if (text.isEmpty())
                continue;
            const GridStyle look = m_model->cellStyle(row, column);
            const QFont font = look.font ? *look.font : m_table->font();
            // The text's room is the column width less the style's text margins.
            const int width = m_table->columnWidth(column) - margins;
            // The summed advances are never narrower than the text: within the cell, it fits.
            if (width <= 0 || m_widths->of(font).width(text) <= width ||
                QFontMetrics(font).horizontalAdvance(text) <= width)
                continue;
            // Extra lines add to the default height: base 22, font height 16 and a wrapped height
            // of 48 give 48 + 22 - 16 = 54.
            needed = qMax(needed, wrappedHeight(text, font, width) + base - QFontMetrics(font).height());
        }
        // Only rows whose height changes are resized; those made other than the default are listed
        // for the next reset.
        if (header->sectionSize(row) != needed) {
            header->resizeSection(row, needed);
            if (needed != base)
                m_grownRows.push_back(row);
        }
        // The heights set add up until the viewport is filled.
        y += needed;
    }
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    // A style sheet set on the grid or any window above it reaches the table as a style change.
    if (watched == m_table && event->type() == QEvent::StyleChange) {
        // The cached fast-path answer is dropped, so the next paint checks the new sheets.
        if (auto *delegate = dynamic_cast<GridDelegate *>(m_table->itemDelegate()))
            delegate->styleChanged();
    }
    // Rows set while the table was hidden are measured once it shows (or grows taller).
    if (watched == m_table && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        sinir::calistir(this, [this] {
            fitColumnsToContent();
            fitRowsToContent();
        });
    return QWidget::eventFilter(watched, event);
}

void Grid::applyColumnLayout(int column)
{
    const GridColumn &c = m_model->column(column);
    m_table->setColumnWidth(column, scaledWidth(c));
    m_table->setColumnHidden(column, !c.visible);
    // A new width or hidden flag invalidates the last column measuring.
    ++m_content;
}

int Grid::columnOrWarn(const QString &name) const
{
    const int i = m_model->columnIndex(name);
    // An unknown column name only warns and gives -1; callers then leave everything as it is.
    if (i < 0)
        qWarning("Grid %s has no column %s", qPrintable(objectName()), qPrintable(name));
    return i;
}

const GridColumn *Grid::column(const QString &name) const
{
    const int i = m_model->columnIndex(name);
    // The pointer points into the model's column list.
    return i < 0 ? nullptr : &m_model->column(i);
}

QStringList Grid::columnNames() const
{
    QStringList names;
    for (const GridColumn &c : m_model->columns())
        names.append(c.name);
    return names;
}

void Grid::setColumnVisible(const QString &name, bool visible)
{
    const int i = columnOrWarn(name);
    if (i < 0)
        return;
    // The model's definition and the table's hidden flag are changed together.
    m_model->updateColumn(i, [visible](GridColumn &c) { c.visible = visible; });
    m_table->setColumnHidden(i, !visible);
    ++m_content;
    // Showing a column whose width was never laid out (hidden since creation) gives it its width.
    if (visible && m_table->columnWidth(i) == 0)
        m_table->setColumnWidth(i, scaledWidth(m_model->column(i)));
    // and never narrower than a caption given while it was hidden
    if (visible && m_table->columnWidth(i) < captionWidth(m_model->column(i)))
        m_table->setColumnWidth(i, captionWidth(m_model->column(i)));
    // The cards' list is rebuilt from every visible text column and the footer repainted for the
    // changed columns.
    QList<int> shown;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (m_model->column(c).visible && m_model->column(c).kind == GridColumn::Kind::Text)
            shown.append(c);
    }
    m_cards->setShownColumns(shown);
    m_footer->update();
}

bool Grid::isColumnVisible(const QString &name) const
{
    const int i = m_model->columnIndex(name);
    // An unknown name answers false.
    return i >= 0 && !m_table->isColumnHidden(i);
}

void Grid::setColumnCaption(const QString &name, const QString &caption)
{
    updateColumn(name, [&caption](GridColumn &c) { c.caption = caption; });
    // A longer caption widens its column: captions are shown whole.
    const int i = m_model->columnIndex(name);
    // A hidden column keeps its width; the caption width is checked again when it is shown.
    if (i >= 0 && !m_table->isColumnHidden(i)) {
        const int needed = captionWidth(m_model->column(i));
        if (needed > m_table->columnWidth(i))
            m_table->setColumnWidth(i, needed);
    }
}

QString Grid::columnCaption(const QString &name) const
{
    const int i = m_model->columnIndex(name);
    return i < 0 ? QString() : m_model->column(i).caption;
}

void Grid::setColumnWidth(const QString &name, int width)
{
    const int i = columnOrWarn(name);
    if (i < 0)
        return;
    // Both the stored width, kept while the column is hidden, and the table's width change.
    m_model->updateColumn(i, [width](GridColumn &c) { c.width = width; });
    m_table->setColumnWidth(i, width);
}

int Grid::columnWidth(const QString &name) const
{
    const int i = m_model->columnIndex(name);
    if (i < 0)
        return 0;
    // A hidden section reports 0; the column keeps its width for when it is shown again.
    return m_table->isColumnHidden(i) ? m_model->column(i).width : m_table->columnWidth(i);
}

void Grid::setColumnHint(const QString &name, std::function<QString(int)> hint)
{
    // The hint function is moved into the column; an unknown name only warns.
    updateColumn(name, [&hint](GridColumn &c) { c.hint = std::move(hint); });
}

void Grid::setColumnColours(const QString &name, std::function<std::optional<GridCellColours>(int)> colours)
{
    updateColumn(name, [&colours](GridColumn &c) { c.colours = std::move(colours); });
}

void Grid::setColumnWriter(const QString &name, std::function<void(int, int)> write)
{
    updateColumn(name, [&write](GridColumn &c) {
        // Giving a writer turns the column into a check box column.
        c.kind = GridColumn::Kind::CheckBox;
        c.write = std::move(write);
    });
}

void Grid::updateColumn(const QString &name, const std::function<void(GridColumn &)> &change)
{
    const int i = columnOrWarn(name);
    if (i >= 0)
        m_model->updateColumn(i, change);
}

QVariantMap Grid::columnWidths() const
{
    QVariantMap widths;
    // One entry per column by name; hidden columns give their stored width.
    for (const GridColumn &c : m_model->columns())
        widths.insert(c.name, columnWidth(c.name));
    return widths;
}

void Grid::restoreColumnWidths(const QVariantMap &widths)
{
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
        bool ok = false;
        const int width = it.value().toInt(&ok);
        // Columns that no longer exist and nonsense widths of an old layout are skipped.
        if (ok && width > 0 && m_model->columnIndex(it.key()) >= 0)
            setColumnWidth(it.key(), width);
    }
}

int Grid::currentRecord() const
{
    // The current record comes from whichever view is showing.
    const QAbstractItemView *view = m_mode == ViewMode::Table ? static_cast<QAbstractItemView *>(m_table) : m_cards;
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? m_model->recordOfRow(current.row()) : -1;
}

void Grid::setCurrentRecord(int record)
{
    const int row = m_model->rowOfRecord(record);
    if (row < 0)
        return;
    if (m_mode == ViewMode::Table) {
        // The focused column is kept; with none or a hidden one, the first shown column is taken,
        // or the last column when all are hidden.
        int column = m_table->currentIndex().isValid() ? m_table->currentIndex().column() : -1;
        if (column < 0 || m_table->isColumnHidden(column)) {
            column = 0;
            while (column < m_model->columnCount() - 1 && m_table->isColumnHidden(column))
                ++column;
        }
        m_table->setCurrentIndex(m_model->index(row, column));
        m_table->scrollTo(m_model->index(row, column));
    } else {
        // Cards use the cards view's own model column for their index.
        m_cards->setCurrentIndex(m_model->index(row, m_cards->modelColumn()));
        m_cards->scrollTo(m_cards->currentIndex());
    }
}

QString Grid::focusedColumnName() const
{
    const QModelIndex current = m_table->currentIndex();
    // The focused column is always read from the table, also while cards are shown.
    return current.isValid() ? m_model->column(current.column()).name : QString();
}

void Grid::setFocusedColumn(const QString &name)
{
    const int column = columnOrWarn(name);
    const QModelIndex current = m_table->currentIndex();
    if (column < 0 || !current.isValid())
        return;
    // NoUpdate moves the current cell within its row without changing the selection.
    m_table->selectionModel()->setCurrentIndex(m_model->index(current.row(), column), QItemSelectionModel::NoUpdate);
}

QVariant Grid::value(const QString &columnName) const
{
    return value(currentRecord(), columnName);
}

QVariant Grid::value(int record, const QString &columnName) const
{
    return m_model->value(record, m_model->columnIndex(columnName));
}

QVariant Grid::fieldValue(const QString &field) const
{
    const int record = currentRecord();
    // Reads the row set by field name, so a field with no grid column can be read too; no current
    // record or an unknown field gives an invalid value.
    const int column = rowSet().indexOf(field);
    if (record < 0 || column < 0)
        return {};
    return rowSet().at(record, column);
}

QString Grid::copyFocusedCell()
{
    const QString name = focusedColumnName();
    const int record = currentRecord();
    if (name.isEmpty() || record < 0)
        return {};
    // The raw value is copied, not its display text: a double copies in its shortest form.
    const QString text = copyText(value(record, name));
    QGuiApplication::clipboard()->setText(text);
    return text;
}

void Grid::setGridLineColor(const QColor &color)
{
    // The proxy style is made once and set on the table only; later calls change its colour and
    // repaint the rows.
    if (!m_lineStyle) {
        m_lineStyle = new GridLineStyle(this);
        m_table->setStyle(m_lineStyle);
    }
    m_lineStyle->color = color;
    m_table->viewport()->update();
}

QColor Grid::gridLineColor() const
{
    // Read back through the table's style: without a colour set, the base style's line colour.
    return QColor::fromRgba(QRgb(m_table->style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, m_table)));
}

void Grid::setHeaderHeight(int height)
{
    m_table->horizontalHeader()->setFixedHeight(height);
}

void Grid::setRowHeight(int height)
{
    m_table->verticalHeader()->setDefaultSectionSize(height);
    // An open detail level is told, so its open rows follow the new height.
    if (m_details)
        m_details->rowHeightChanged();
}

void Grid::setSortable(bool sortable)
{
    if (!sortable) {
        // The indicator is cleared before sorting is turned off; when sorting is turned on again
        // it starts with no column.
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_model->sort(-1);
    }
    m_table->setSortingEnabled(sortable);
}

void Grid::addFooter(const GridFooterItem &item)
{
    m_footer->addItem(item);
    // The footer shows only in table mode; in cards mode it stays hidden until the table returns.
    m_footer->setVisible(m_mode == ViewMode::Table);
}

void Grid::clearFooters()
{
    m_footer->clear();
}

QString Grid::footerText(const QString &columnName) const
{
    return m_footer->text(m_model->columnIndex(columnName));
}

QVariant Grid::footerValue(const QString &columnName) const
{
    return m_footer->value(m_model->columnIndex(columnName));
}

QString Grid::hint(int record, const QString &columnName) const
{
    return m_model->hint(m_model->rowOfRecord(record), m_model->columnIndex(columnName));
}

void Grid::setViewMode(ViewMode mode)
{
    if (mode == m_mode)
        return;
    // The current record is read from the old view before switching and set again on the new one.
    const int record = currentRecord();
    // Open detail rows are closed before the cards take over.
    if (mode == ViewMode::Cards)
        collapseAll();
    m_mode = mode;
    m_stack->setCurrentWidget(mode == ViewMode::Table ? static_cast<QWidget *>(m_table) : m_cards);
    // The footer shows only in table mode and only when it has items.
    m_footer->setVisible(mode == ViewMode::Table && !m_footer->isEmpty());
    if (record >= 0)
        setCurrentRecord(record);
}

void Grid::setCardPictureColumn(const QString &name)
{
    // An empty name removes the picture; an unknown name warns and removes it too.
    m_cards->setPictureColumn(name.isEmpty() ? -1 : columnOrWarn(name));
}

void Grid::setDetailLevel(GridDetailLevel level)
{
    if (m_rowsFollowContent)
        setRowsFollowContent(false);
    // A detail level set again replaces the previous one: its open rows are closed and it is
    // deleted first.
    if (m_details) {
        m_details->closeAll();
        delete m_details;
        m_details = nullptr;
    }
    // The row header carries the boxes that open and close the rows.
    QHeaderView *old = m_table->verticalHeader();
    // The header asks the grid, row by row, whether that row's record is open, to draw its box.
    auto *rows = new GridRowHeader([this](int row) { return isExpanded(m_model->recordOfRow(row)); }, m_table);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The new header keeps the row height the old one had.
    rows->setDefaultSectionSize(old->defaultSectionSize());
    m_table->setVerticalHeader(rows);
    // The grid's own header was hidden; this one shows its boxes.
    rows->show();
    m_details = new GridDetails(*this, std::move(level));
    // Clicking a row's box flips that record between open and closed.
    sinir::baglan(rows, &QHeaderView::sectionClicked, this, [this](int row) {
        const int record = m_model->recordOfRow(row);
        setExpanded(record, !isExpanded(record));
    });
    m_table->setDetailKeys(true);
    sinir::baglan(m_table, &GridTableView::detailKeyPressed, this, [this](bool open) {
        // Plus opens and minus closes the current record's detail; with no current record nothing
        // happens.
        if (currentRecord() >= 0)
            setExpanded(currentRecord(), open);
    });
}

void Grid::setDetailRowSet(std::shared_ptr<const db::RowSet> rows)
{
    if (m_details)
        m_details->setRowSet(std::move(rows));
}

void Grid::setDetailRowSet(db::RowSet &&rows)
{
    setDetailRowSet(std::make_shared<const db::RowSet>(std::move(rows)));
}

const db::RowSet &Grid::detailRowSet() const
{
    // Without a detail level an empty row set is answered.
    static const db::RowSet empty;
    return m_details ? m_details->rowSet() : empty;
}

std::vector<int> Grid::detailRecords(int record) const
{
    return m_details ? m_details->records(record) : std::vector<int>();
}

void Grid::setExpanded(int record, bool expanded)
{
    if (!m_details)
        return;
    m_details->setOpen(record, expanded);
    // The row header repaints so its box shows the new state.
    m_table->verticalHeader()->viewport()->update();
}

QList<int> Grid::expandedRecords() const
{
    return m_details ? m_details->openRecords() : QList<int>();
}

void Grid::collapseAll()
{
    if (m_details)
        m_details->closeAll();
}

Grid *Grid::detailGrid(int record) const
{
    return m_details ? m_details->view(record) : nullptr;
}

void Grid::updateDetailColumn(const QString &name, const std::function<void(GridColumn &)> &change)
{
    if (m_details)
        m_details->updateColumn(name, change);
}

void Grid::setDetailColumnVisible(const QString &name, bool visible)
{
    updateDetailColumn(name, [visible](GridColumn &c) { c.visible = visible; });
}

void Grid::setDetailColumnCaption(const QString &name, const QString &caption)
{
    updateDetailColumn(name, [&caption](GridColumn &c) { c.caption = caption; });
}

void Grid::setDetailColumnHint(const QString &name, std::function<QString(int)> hint)
{
    updateDetailColumn(name, [&hint](GridColumn &c) { c.hint = hint; });
}

const GridColumn *Grid::detailColumn(const QString &name) const
{
    if (!m_details)
        return nullptr;
    for (const GridColumn &c : m_details->level().columns) {
        // Detail columns are found by name in any case.
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

bool scrollGridAt(QWidget *widgetUnderPointer, int delta)
{
    // Walks from the widget under the pointer up to the first table among its parents.
    for (QWidget *w = widgetUnderPointer; w; w = w->parentWidget()) {
        auto *view = qobject_cast<QTableView *>(w);
        if (!view)
            continue;
        // Only the rows' area of a table counts (not its header or scroll bars).
        if (!view->viewport()->isAncestorOf(widgetUnderPointer) && view->viewport() != widgetUnderPointer)
            return false;
        // A positive delta (the wheel turned away from the user) scrolls one step up, zero or
        // negative one step down.
        view->verticalScrollBar()->triggerAction(delta <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
        return true;
    }
    return false;
}

bool scrollGridUnderPointer(const QPoint &globalPos, int delta)
{
    // No widget under the point gives false.
    return scrollGridAt(QApplication::widgetAt(globalPos), delta);
}
