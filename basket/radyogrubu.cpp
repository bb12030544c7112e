/*
 * A group box that lays radio buttons row by row into a fixed number of columns and keeps, per
 * button, a value string and an integer tag. Each button's id in the button group is its insertion
 * index, so checkedId, the item list and the grid position all agree. secimDegisti fires only for
 * the button that becomes checked, not for the one losing the check.
 */
#include "basket/radyogrubu.h"
#include "platform/sinir.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadyoGrubu::RadyoGrubu(const QString &ad, const QString &baslik, int sutunSayisi, QWidget *parent)
    : QGroupBox(baslik, parent), m_grup(new QButtonGroup(this)), m_duzen(new QGridLayout(this)),
      m_sutunSayisi(qMax(1, sutunSayisi))
{
    setObjectName(ad);
    m_duzen->setContentsMargins(6, 4, 6, 4);
    sinir::baglan(m_grup, &QButtonGroup::idToggled, this, [this](int id, bool secili) {
        if (secili)
            Q_EMIT secimDegisti(id);
    });
}

QRadioButton *RadyoGrubu::ekle(const QString &baslik, const QString &deger, int etiket)
{
    // With 3 columns the fifth item (index 4) goes to row 1, column 1.
    const int index = int(m_ogeler.size());
    auto *dugme = new QRadioButton(baslik, this);
    dugme->setObjectName(objectName() + QLatin1Char('_') + QString::number(index));
    m_grup->addButton(dugme, index);
    m_duzen->addWidget(dugme, index / m_sutunSayisi, index % m_sutunSayisi);
    m_ogeler.append({dugme, deger, etiket});
    return dugme;
}

void RadyoGrubu::temizle()
{
    for (const Oge &oge : std::as_const(m_ogeler)) {
        m_grup->removeButton(oge.dugme);
        m_duzen->removeWidget(oge.dugme);
        // Unnamed and hidden at once, because deleteLater removes the button only later and a
        // lookup by name could still find it until then.
        oge.dugme->setObjectName(QString());
        oge.dugme->hide();
        oge.dugme->deleteLater();
    }
    m_ogeler.clear();
}

int RadyoGrubu::itemIndex() const
{
    return m_grup->checkedId();
}

void RadyoGrubu::setItemIndex(int index)
{
    // An index out of range is ignored and the current choice stays as it was.
    if (index >= 0 && index < count())
        m_ogeler.at(index).dugme->setChecked(true);
}

QString RadyoGrubu::baslik(int index) const
{
    return index >= 0 && index < count() ? m_ogeler.at(index).dugme->text() : QString();
}

QString RadyoGrubu::deger(int index) const
{
    return index >= 0 && index < count() ? m_ogeler.at(index).deger : QString();
}

int RadyoGrubu::etiket(int index) const
{
    return index >= 0 && index < count() ? m_ogeler.at(index).etiket : 0;
}

QRadioButton *RadyoGrubu::dugme(int index) const
{
    return index >= 0 && index < count() ? m_ogeler.at(index).dugme : nullptr;
}
