#include "app/shell/faretekerlegi.h"

#include "widgets/grid.h"

#include <QApplication>
#include <QWheelEvent>

namespace shell {

FareTekerlegi::FareTekerlegi(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

FareTekerlegi::~FareTekerlegi()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FareTekerlegi::kaydir(QWidget *widget, int delta)
{
    return scrollGridAt(widget, delta);
}

bool FareTekerlegi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // The wheel event comes to the widget under the pointer; what counts is the control at the
    // pointer's place, not the one with the focus.
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *under = receiver->childAt(wheel->position().toPoint());
    if (!under)
        under = receiver;
    // A sideways turn (a tilting wheel, a touch pad) keeps its ordinary handling.
    const int delta = wheel->angleDelta().y();
    if (delta == 0 && wheel->angleDelta().x() != 0)
        return false;
    return kaydir(under, delta);
}

} // namespace shell
