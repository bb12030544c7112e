/*
 * Implements the counted dimming backdrop: the first modal start spreads it over the primary
 * screen and shows it, later starts only count, and only the end matching the first start hides it
 * again.
 */
#include "widgets/backdrop.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

TFormArkaplan::TFormArkaplan(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TFormArkaplan"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // Alpha 100 gives an opacity of 100/255, about 0.39, for the whole window.
    setWindowOpacity(Alpha / 255.0);
}

void TFormArkaplan::modalBasladi()
{
    if (m_acik++ > 0)
        return;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showMaximized();
}

void TFormArkaplan::modalBitti()
{
    // An end without a matching start leaves the count at zero instead of taking it below.
    if (m_acik == 0)
        return;
    if (--m_acik == 0)
        hide();
}
