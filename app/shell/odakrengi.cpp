/*
 * Gives the focused editor of one window a coloured base by changing that editor's palette, and
 * puts its palette back when the focus moves on. Every focus change in the application runs
 * odakDegisti, which first releases the editor painted before and then paints the new one if it
 * lies inside the window and is an editor type. setRenk repaints the widget focused now, and the
 * destructor releases the last one painted.
 */
#include "app/shell/odakrengi.h"

#include "platform/sinir.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

OdakRengi::OdakRengi(QWidget *pencere) : QObject(pencere), m_pencere(pencere)
{
    sinir::baglan(qApp, &QApplication::focusChanged, this,
                  [this](QWidget *eski, QWidget *yeni) { odakDegisti(eski, yeni); });
}

OdakRengi::~OdakRengi()
{
    birak();
}

void OdakRengi::setRenk(const QColor &renk)
{
    m_renk = renk;
    // Taken before birak so the widget focused now takes the new colour without waiting for a
    // focus change; an invalid colour just leaves it unpainted.
    QWidget *simdiki = QApplication::focusWidget();
    birak();
    odakDegisti(nullptr, simdiki);
}

bool OdakRengi::duzenleyiciMi(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget);
}

void OdakRengi::birak()
{
    if (!m_boyali)
        return;
    // An editor that had a palette of its own gets exactly that palette back; one that only
    // inherited gets an empty palette instead.
    if (m_kendiPaleti)
        m_boyali->setPalette(m_eskiPalet);
    else
        m_boyali->setPalette(QPalette()); // back to what it inherits
    m_boyali = nullptr;
}

void OdakRengi::odakDegisti(QWidget *, QWidget *yeni)
{
    birak();
    if (!yeni || !m_renk.isValid() || !m_pencere->isAncestorOf(yeni))
        return;
    // The owner of an inner line edit (a spin box's, an editable combo box's) is coloured.
    QWidget *hedef = yeni;
    if (qobject_cast<QLineEdit *>(yeni) && yeni->parentWidget() &&
        (qobject_cast<QAbstractSpinBox *>(yeni->parentWidget()) || qobject_cast<QComboBox *>(yeni->parentWidget())))
        hedef = yeni->parentWidget();
    if (!duzenleyiciMi(hedef))
        return;
    m_boyali = hedef;
    // Recorded before the palette is changed, because setPalette below sets WA_SetPalette and
    // birak could no longer tell the two cases apart.
    m_kendiPaleti = hedef->testAttribute(Qt::WA_SetPalette);
    m_eskiPalet = hedef->palette();
    QPalette palet = hedef->palette();
    palet.setColor(QPalette::Base, m_renk);
    // The Button role is set as well so that a combo box's face takes the colour, not only its
    // text area.
    if (qobject_cast<QComboBox *>(hedef))
        palet.setColor(QPalette::Button, m_renk);
    hedef->setPalette(palet);
}
