#pragma once

#include <QGroupBox>
#include <QList>
#include <QVariant>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A radio group: a framed group of radio items in columns, with the chosen item's index and, per
// item, a value and a tag (the shipping places keep their branch and warehouse codes there).
class RadyoGrubu : public QGroupBox
{
    Q_OBJECT

public:
    RadyoGrubu(const QString &ad, const QString &baslik, int sutunSayisi = 1, QWidget *parent = nullptr);

    // Adds an item; its radio button is named "<group>_<index>".
    QRadioButton *ekle(const QString &baslik, const QString &deger = QString(), int etiket = 0);
    void temizle();

    int count() const { return int(m_ogeler.size()); }
    int itemIndex() const; // -1 when none is chosen
    void setItemIndex(int index);
    QString baslik(int index) const;
    QString deger(int index) const;
    int etiket(int index) const;
    QRadioButton *dugme(int index) const;

Q_SIGNALS:
    // The user (or setItemIndex) chose another item.
    void secimDegisti(int index);

private:
    struct Oge
    {
        QRadioButton *dugme;
        QString deger;
        int etiket;
    };
    QButtonGroup *m_grup;
    QGridLayout *m_duzen;
    int m_sutunSayisi;
    QList<Oge> m_ogeler;
};
