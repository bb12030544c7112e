#pragma once

// The colour an editor of a window takes while it has the focus (the screen settings' "focus
// colour"). It goes through the editor's palette while it is focused and its own palette comes
// back when the focus leaves, so the window needs no style sheet over every page for it (a
// style sheet over a page re-styles each of its widgets when the page is put in place, and
// draws its grids the slow way).

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

class OdakRengi : public QObject
{
    Q_OBJECT
public:
    // Editors inside `pencere` (line, number, date and text editors, combo boxes) are coloured.
    explicit OdakRengi(QWidget *pencere);
    ~OdakRengi() override;

    void setRenk(const QColor &renk);
    QColor renk() const { return m_renk; }

private:
    void odakDegisti(QWidget *eski, QWidget *yeni);
    void birak();
    static bool duzenleyiciMi(const QWidget *widget);

    QWidget *m_pencere;
    QColor m_renk;
    QPointer<QWidget> m_boyali; // the editor coloured now
    QPalette m_eskiPalet;
    bool m_kendiPaleti = false; // whether the editor had a palette of its own before
};
