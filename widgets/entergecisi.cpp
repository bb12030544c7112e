/*
 * Turns Enter into Tab, or into a press of a focused button, for a window's focusable children
 * through one event filter object owned by the window, so the filter is deleted with it.
 */
#include "widgets/entergecisi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void enterIleIlerle(QWidget *pencere)
{
    auto *gecis = new EnterGecisi(pencere);
    for (QWidget *cocuk : pencere->findChildren<QWidget *>()) {
        // Only children existing at the time of the call are filtered; widgets added later keep
        // the plain Enter behaviour.
        if (cocuk->focusPolicy() != Qt::NoFocus)
            cocuk->installEventFilter(gecis);
    }
}

bool EnterGecisi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *tus = static_cast<QKeyEvent *>(event);
    // Any modifier other than the keypad flag, such as Shift+Enter, lets the key through
    // untouched.
    if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) || tus->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (auto *dugme = qobject_cast<QAbstractButton *>(watched)) {
        dugme->click();
        return true;
    }
    // An open list of a combo takes Enter for its own choice.
    if (auto *kutu = qobject_cast<QComboBox *>(watched); kutu && kutu->view()->isVisible())
        return false;
    QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &sekme);
    return true;
}
