#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The data that configures a grid: column definitions, named styles and footer items.
// A window describes its grid with these and addresses columns by their given names
// (for example "grdAramaViewBakiye"), never by position.

// Background and text colour of one cell, as a colour callback gives them.
struct GridCellColours
{
    QColor background;
    QColor text;
};

// A stock balance cell of any product grid: light green with black text while there is stock,
// red with white text from 0 down.
inline GridCellColours BakiyeRengi(double bakiye)
{
    if (bakiye > 0)
        return {QColor(121, 255, 121), QColor(Qt::black)};
    return {QColor(255, 91, 91), QColor(Qt::white)};
}

// A named look (IlkSatir, GridSecim, StyleKampanya, ...). Unset parts keep the look underneath.
struct GridStyle
{
    QColor background;
    QColor text;
    std::optional<QFont> font;
};

// Standard style names of the product grids; the callers colour them from the settings.
namespace GridStyleName {
inline const QString EvenRow = QStringLiteral("IlkSatir");       // rows 0, 2, 4, ...
inline const QString OddRow = QStringLiteral("IkinciSatir");     // rows 1, 3, 5, ...
inline const QString Selection = QStringLiteral("GridSecim");    // selected rows, focused or not
inline const QString Header = QStringLiteral("StyleHeader");     // column headers
inline const QString Cost = QStringLiteral("MaliyetSatiri");     // the cost column
inline const QString Campaign = QStringLiteral("StyleKampanya"); // rows of products on campaign
inline const QString Colour1 = QStringLiteral("StyleRenk1");
inline const QString Colour2 = QStringLiteral("StyleRenk2");
} // namespace GridStyleName

struct GridColumn
{
    enum class Kind {
        Text,     // the value formatted by the display format
        Icon,     // a picture chosen by the value's text (a code); no text
        Picture,  // the value is an encoded picture (JPEG/PNG bytes), drawn scaled
        CheckBox, // a tick for a 1/0 or boolean value; editable through the write callback
    };

    QString name;    // given name; also what tests and layouts use
    QString field;   // row set column, case-insensitive; empty: a column without a field
    QString caption; // header text
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString displayFormat; // number or date format of the formatting helper; empty: plain text
    bool visible = true;
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString styleName;        // a named style for this column's cells (e.g. MaliyetSatiri)
    QString alternateCaption; // shown as the header's hint
    QIcon headerIcon;         // a picture in the header (e.g. the picture column, which has no text)
    Kind kind = Kind::Text;

    // Icon columns: code text -> picture, drawn at iconAlignment; codes without a picture draw nothing.
    QHash<QString, QIcon> icons;
    // Text columns: code text -> the text shown for it ("H" shown as "Beklemede"); other codes show
    // as they are. The value itself (copy, sort, callbacks) stays the code.
    QHash<QString, QString> textItems;
    Qt::Alignment iconAlignment = Qt::AlignCenter;
    int iconSize = 16; // side of the drawn picture in pixels, never more than the row allows

    // Asked only when the user hovers the cell for a hint; the argument is the record (row of the
    // row set). Nothing is cached: a hint that queries the database runs once per request.
    std::function<QString(int record)> hint;

    // Custom cell colours drawn over every style, the selection included. An empty optional or an
    // exception keeps the cell's default look.
    std::function<std::optional<GridCellColours>(int record)> colours;

    // Check box columns: the column is editable when this is set; it gets the record and the new
    // value (1 or 0) and writes it back (the row set itself is never changed by the grid).
    std::function<void(int record, int value)> write;

    // Builders for the common shapes, so that column tables read like the window's design.
    GridColumn &centredHeader()
    {
        headerAlignment = Qt::AlignCenter;
        return *this;
    }
    GridColumn &format(const QString &f)
    {
        displayFormat = f;
        return *this;
    }
    GridColumn &align(Qt::Alignment a)
    {
        alignment = a;
        return *this;
    }
    GridColumn &hidden()
    {
        visible = false;
        return *this;
    }
    GridColumn &style(const QString &s)
    {
        styleName = s;
        return *this;
    }
    GridColumn &hintText(const QString &alternate)
    {
        alternateCaption = alternate;
        return *this;
    }
    GridColumn &items(QHash<QString, QString> map)
    {
        textItems = std::move(map);
        return *this;
    }
    GridColumn &iconItems(QHash<QString, QIcon> map, Qt::Alignment placement = Qt::AlignCenter)
    {
        kind = Kind::Icon;
        icons = std::move(map);
        iconAlignment = placement;
        return *this;
    }
};

// Convenience: a column from its four most used parts.
inline GridColumn gridColumn(const QString &name, const QString &field, const QString &caption, int width)
{
    GridColumn c;
    c.name = name;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
}

struct GridFooterItem
{
    enum class Kind { Sum, Max, Count };

    QString field; // the footer stands under the column bound to this field, if there is one
    Kind kind = Kind::Sum;
    QString format = QStringLiteral("#,###.##");
    QString label; // e.g. "Toplam", "Adet"
};
