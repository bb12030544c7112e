/*
 * Builds a fixed-size label holding a resource SVG, rendered into a transparent pixmap at the
 * label's device pixel ratio.
 */
#include "support/resim.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QLabel *destekResmi(QWidget *parent, const QString &objectName, const QString &ad, int boyut)
{
    auto *etiket = new QLabel(parent);
    etiket->setObjectName(objectName);
    const qreal oran = etiket->devicePixelRatioF();
    // For example, boyut 48 at ratio 1.5 gives a 72-pixel square.
    const int kenar = qRound(boyut * oran);
    QPixmap resim(kenar, kenar);
    resim.fill(Qt::transparent);
    QSvgRenderer cizici(QStringLiteral(":/errors/") + ad + QStringLiteral(".svg"));
    // A missing or invalid SVG leaves the picture transparent instead of failing.
    if (cizici.isValid()) {
        QPainter ressam(&resim);
        cizici.render(&ressam);
    }
    // With the ratio set, those 72 pixels show as 48 logical pixels, matching setFixedSize.
    resim.setDevicePixelRatio(oran);
    etiket->setPixmap(resim);
    etiket->setFixedSize(boyut, boyut);
    return etiket;
}
