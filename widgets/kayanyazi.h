#pragma once

#include <QObject>
#include <QTimer>

class QLabel;

// Makes a label's one-line text scroll from right to left, as a news strip does. The label keeps
// its text (and everything that reads it); the text is drawn moved by a step each tick. A new
// text starts at the left edge, readable at once, moves off to the left and comes back in from
// the right.
class KayanYazi final : public QObject
{
    Q_OBJECT

public:
    explicit KayanYazi(QLabel *etiket);

    // Milliseconds between two steps (the strip's scroll delay); 0 or less stands the text still.
    void setGecikme(int milisaniye);
    int gecikme() const { return m_zaman.interval(); }
    // The text changed: it starts again from the left edge.
    void bastan();
    // Where the text's left edge is drawn, in the label's coordinates.
    int konum() const { return m_x; }
    void adim(); // one step (the timer's tick)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int baslangic() const;

    QLabel *m_etiket;
    QTimer m_zaman;
    int m_x = 0;
};
