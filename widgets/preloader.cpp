/*
 * Builds a small frameless tool frame that stays on top and holds one bold, centred label, and
 * shows or hides it on request. The window flags and WA_ShowWithoutActivating keep it from taking
 * focus from the window the user works in. goster centres it on the primary screen's available
 * area and forces an immediate paint; gizle only hides it.
 */
#include "widgets/preloader.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QFrame(parent,
             Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TfrmPreloader"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A thick raised border with a sunken edge inside, so the box stands out from what is under it.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setMidLineWidth(1);
    setFixedSize(179, 42);
    setAutoFillBackground(true);

    m_lblMesaj = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    QFont font = m_lblMesaj->font();
    font.setBold(true);
    m_lblMesaj->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_lblMesaj);
}

void TfrmPreloader::goster()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(0, 0), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    show();
    raise();
    // repaint paints at once, where update would wait for the busy event loop.
    repaint();
}

void TfrmPreloader::gizle()
{
    hide();
}

QString TfrmPreloader::metin() const
{
    return m_lblMesaj->text();
}
