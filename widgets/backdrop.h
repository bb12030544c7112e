#pragma once

#include <QWidget>

// The backdrop: a borderless black window over the whole screen at alpha 100 of 255, shown
// behind modal windows so that the work underneath is dimmed while one is open. It counts the
// modal windows: it appears with the first and goes with the last of nested ones.
class TFormArkaplan : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Alpha = 100;

    explicit TFormArkaplan(QWidget *parent = nullptr);

    void modalBasladi();
    void modalBitti();
    int acikModalSayisi() const { return m_acik; }

private:
    int m_acik = 0;
};
