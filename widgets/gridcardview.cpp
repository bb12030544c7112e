/*
 * Shows each row of a RowSetModel as a fixed-size card in a wrapping, left-to-right QListView.
 * CardDelegate paints every card from the view's picture column and shown columns, and takes every
 * card's size from GridCardView::cardSize. The view decodes record pictures on demand into a cache
 * keyed by record. That cache is emptied when the picture column changes and in the handlers tied
 * to the model's reset and layout change. Changing the picture column or the shown columns
 * re-measures the uniform card size and schedules a new layout.
 */
#include "widgets/gridcardview.h"

#include "platform/sinir.h"
#include "widgets/rowsetmodel.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Pixel sizes: CardWidth is the width of every card, PictureHeight the band kept for the picture,
// MaxLines caps how many shown columns count towards the card height, and Padding is the inner
// margin.
constexpr int CardWidth = 230;
constexpr int PictureHeight = 150;
constexpr int MaxLines = 8;
constexpr int Padding = 6;

class CardDelegate : public QStyledItemDelegate
{
public:
    CardDelegate(GridCardView *view, RowSetModel *model) : QStyledItemDelegate(view), m_view(view), m_model(model) {}

    // Every index gets the same size, which matches the uniform item sizes the view is set to; the
    // option and index are ignored.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_view->cardSize(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int row = index.row();
        // Row and record can differ, so the picture and the values are read by record, while the
        // even/odd style follows the displayed row.
        const int record = m_model->recordOfRow(row);
        // A 3-pixel inset on each side leaves a gap between neighbouring cards.
        const QRect card = option.rect.adjusted(3, 3, -3, -3);
        const bool selected = option.state & QStyle::State_Selected;
        const GridStyle selection = m_model->namedStyle(GridStyleName::Selection);
        const GridStyle look = m_model->namedStyle(row % 2 == 0 ? GridStyleName::EvenRow : GridStyleName::OddRow);
        // Unset style colours fall back to the palette; a selected card takes the Selection
        // style's colours instead, or the palette's highlight colours.
        QColor background = look.background.isValid() ? look.background : option.palette.color(QPalette::Base);
        QColor text = look.text.isValid() ? look.text : option.palette.color(QPalette::Text);
        if (selected) {
            background =
                selection.background.isValid() ? selection.background : option.palette.color(QPalette::Highlight);
            text = selection.text.isValid() ? selection.text : option.palette.color(QPalette::HighlightedText);
        }
        painter->save();
        painter->fillRect(card, background);
        painter->setPen(option.palette.color(QPalette::Mid));
        // The -1 keeps the outline inside the card, since a 1-pixel pen draws the rectangle's
        // right and bottom edges one pixel further out.
        painter->drawRect(card.adjusted(0, 0, -1, -1));
        int y = card.top() + Padding;
        // The picture band is reserved even when a record has no picture, so the text lines start
        // at the same height on every card.
        if (m_view->pictureColumn() >= 0) {
            const QPixmap pixmap = m_view->picture(record);
            const QRect area(card.left() + Padding, y, card.width() - 2 * Padding, PictureHeight);
            if (!pixmap.isNull()) {
                // The picture is scaled to fit with its aspect ratio kept, then centred. For
                // example, a 400x200 picture in the 212x150 area of a 230-wide card becomes
                // 212x106 and is drawn 22 pixels below the band's top.
                const QPixmap scaled = pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                painter->drawPixmap(area.left() + (area.width() - scaled.width()) / 2,
                                    area.top() + (area.height() - scaled.height()) / 2, scaled);
            }
            y += PictureHeight + Padding;
        }
        const QFontMetrics metrics(option.font);
        painter->setPen(text);
        // Captions take two fifths of the inner width: 212*2/5 = 84 pixels on a 230-wide card. The
        // value gets the rest after a 4-pixel gap.
        const int captionWidth = (card.width() - 2 * Padding) * 2 / 5;
        for (int column : m_view->shownColumns()) {
            // Lines that would run past the card's bottom are dropped, so shown columns beyond the
            // MaxLines that cardSize made room for are not drawn.
            if (y + metrics.height() > card.bottom())
                break;
            const QRect captionRect(card.left() + Padding, y, captionWidth, metrics.height());
            const QRect valueRect(captionRect.right() + 4, y, card.right() - Padding - captionRect.right() - 4,
                                  metrics.height());
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->drawText(
                captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(m_model->column(column).caption, Qt::ElideRight, captionRect.width()));
            painter->setFont(option.font);
            // Text columns go through displayText; other kinds show the raw value's string form.
            const QString value = m_model->column(column).kind == GridColumn::Kind::Text
                                      ? m_model->displayText(record, column)
                                      : m_model->value(record, column).toString();
            painter->drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(value, Qt::ElideRight, valueRect.width()));
            // The step of font height plus 2 is the same one cardSize uses per line.
            y += metrics.height() + 2;
        }
        painter->restore();
    }

private:
    GridCardView *m_view;
    RowSetModel *m_model;
};

} // namespace

// m_pictures(200) is the cache's total cost; each insert uses the default cost of 1, so at most
// 200 pictures are held.
GridCardView::GridCardView(RowSetModel *model, QWidget *parent) : QListView(parent), m_model(model), m_pictures(200)
{
    setModel(model);
    setItemDelegate(new CardDelegate(this, model));
    // List mode with a left-to-right flow and wrapping lays cards out in rows that re-wrap when
    // the view is resized.
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(2000);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Emptying the cache on reset and on layout change makes pictures decode again from the
    // model's current data.
    sinir::baglan(model, &QAbstractItemModel::modelReset, this, [this] { m_pictures.clear(); });
    sinir::baglan(model, &QAbstractItemModel::layoutChanged, this, [this] { m_pictures.clear(); });
}

QSize GridCardView::cardSize() const
{
    // At most MaxLines shown columns count; a card with none still gets its padding and a 40-pixel
    // minimum height.
    const int lines = int(qMin<qsizetype>(m_shown.size(), MaxLines));
    // With a picture, 3 shown columns and a 16-pixel font height: 150+6 + 3*18 + 12 + 6 = 228.
    const int height =
        (m_pictureColumn >= 0 ? PictureHeight + Padding : 0) + lines * (fontMetrics().height() + 2) + 2 * Padding + 6;
    return {CardWidth, qMax(height, 40)};
}

void GridCardView::setPictureColumn(int column)
{
    m_pictureColumn = column;
    // The cached pictures came from the old column, so they are dropped.
    m_pictures.clear();
    relayoutCards();
}

void GridCardView::setShownColumns(const QList<int> &columns)
{
    m_shown = columns;
    relayoutCards();
}

void GridCardView::relayoutCards()
{
    // Uniform sizes are measured once; a new card shape must be measured again.
    setUniformItemSizes(false);
    setUniformItemSizes(true);
    // A delayed layout is queued, and the viewport update repaints the cards already on screen.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

QPixmap GridCardView::picture(int record) const
{
    if (m_pictureColumn < 0)
        return {};
    // Null results are cached too, so a record without a picture is not looked up again until the
    // cache is cleared.
    if (const QPixmap *cached = m_pictures.object(record))
        return *cached;
    const QVariant value = m_model->value(record, m_pictureColumn);
    QPixmap pixmap;
    // Byte arrays are decoded as encoded image data, and pixmaps and images are used as they are.
    // In an Icon column the value's text picks an icon drawn at 64x64. Anything else gives a null
    // pixmap.
    if (value.typeId() == QMetaType::QByteArray)
        pixmap.loadFromData(value.toByteArray());
    else if (value.typeId() == QMetaType::QPixmap)
        pixmap = value.value<QPixmap>();
    else if (value.typeId() == QMetaType::QImage)
        pixmap = QPixmap::fromImage(value.value<QImage>());
    else if (m_model->column(m_pictureColumn).kind == GridColumn::Kind::Icon)
        pixmap = m_model->column(m_pictureColumn).icons.value(value.toString()).pixmap(64, 64);
    // The cache owns the inserted copy and may delete it when it is over its cost, so the caller
    // gets a separate copy.
    m_pictures.insert(record, new QPixmap(pixmap));
    return pixmap;
}
