/*
 * Renders an SVG resource onto a transparent pixmap of the requested size; an invalid source gives
 * a null pixmap.
 */
#include "app/giris/resimler.h"

#include <QPainter>
#include <QSvgRenderer>

namespace resim {

QPixmap ciz(const QString &kaynak, const QSize &boyut)
{
    QSvgRenderer renderer(kaynak);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(boyut);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace resim
