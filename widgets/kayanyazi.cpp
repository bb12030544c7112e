#include "widgets/kayanyazi.h"

#include "platform/sinir.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int Adim = 2; // pixels a tick

} // namespace

KayanYazi::KayanYazi(QLabel *etiket) : QObject(etiket), m_etiket(etiket)
{
    m_zaman.setTimerType(Qt::PreciseTimer);
    sinir::baglan(&m_zaman, &QTimer::timeout, this, [this] { adim(); });
    m_etiket->installEventFilter(this);
    m_x = baslangic();
}

void KayanYazi::setGecikme(int milisaniye)
{
    if (milisaniye <= 0) {
        m_zaman.stop();
        return;
    }
    // The settings keep the delay as a 16-bit value.
    m_zaman.start(qMin(milisaniye, 0xFFFF));
}

void KayanYazi::bastan()
{
    m_x = baslangic();
    m_etiket->update();
}

int KayanYazi::baslangic() const
{
    return m_etiket->contentsRect().left() + qMax(0, m_etiket->indent()) + m_etiket->margin();
}

void KayanYazi::adim()
{
    const int genislik = m_etiket->fontMetrics().horizontalAdvance(m_etiket->text());
    m_x -= Adim;
    if (m_x + genislik < 0)
        m_x = m_etiket->width(); // gone off the left: in again from the right
    m_etiket->update();
}

bool KayanYazi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_etiket || event->type() != QEvent::Paint || !m_zaman.isActive())
        return QObject::eventFilter(watched, event);
    // The label's background as its style draws it, then the text at its place on the strip.
    QPainter painter(m_etiket);
    QStyleOption secenek;
    secenek.initFrom(m_etiket);
    m_etiket->style()->drawPrimitive(QStyle::PE_Widget, &secenek, &painter, m_etiket);
    painter.setFont(m_etiket->font());
    painter.setPen(m_etiket->palette().color(QPalette::WindowText));
    const QRect alan = m_etiket->contentsRect();
    painter.drawText(
        QRect(m_x, alan.top(), m_etiket->fontMetrics().horizontalAdvance(m_etiket->text()) + 1, alan.height()),
        Qt::AlignLeft | Qt::AlignVCenter, m_etiket->text());
    return true;
}
