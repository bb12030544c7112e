#pragma once

#include <QCache>
#include <QListView>
#include <QPixmap>

class RowSetModel;

// The card presentation of a grid's rows (the catalogue view): one card per record with the
// record's picture, if a picture column is chosen, and the captions and texts of the visible columns.
// Cards have one size, so laying out a large row set costs no per-row measuring.
class GridCardView : public QListView
{
    Q_OBJECT

public:
    explicit GridCardView(RowSetModel *model, QWidget *parent = nullptr);

    void setPictureColumn(int column); // -1: cards without a picture
    int pictureColumn() const { return m_pictureColumn; }
    void setShownColumns(const QList<int> &columns); // the text lines of a card, in order
    const QList<int> &shownColumns() const { return m_shown; }
    QSize cardSize() const;

    // A decoded picture of a record, kept while the rows stay the same.
    QPixmap picture(int record) const;

private:
    void relayoutCards();

    RowSetModel *m_model;
    int m_pictureColumn = -1;
    QList<int> m_shown;
    mutable QCache<int, QPixmap> m_pictures;
};
