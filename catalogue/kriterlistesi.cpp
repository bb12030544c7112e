/*
 * Fills criteria combo boxes from a string list or a row set (first column as item data, second as
 * shown text) and reads back the selected item's data.
 */
#include "catalogue/kriterlistesi.h"

#include "db/rowset.h"

#include <QSignalBlocker>

void FillCombo(QComboBox *combo, const QStringList &liste)
{
    combo->clear();
    combo->addItems(liste);
}

void FillImageCombo(QComboBox *combo, const db::RowSet &satirlar)
{
    combo->clear();
    ImageComboEkle(combo, satirlar);
}

void ImageComboEkle(QComboBox *combo, const db::RowSet &satirlar)
{
    // With fewer than two columns nothing is added and the combo keeps its items.
    if (satirlar.columnCount() < 2)
        return;
    // Adding items must not select one: the combo shows no text until the user picks.
    const QSignalBlocker sessiz(combo);
    const int secili = combo->currentIndex();
    for (int r = 0; r < satirlar.rowCount(); ++r)
        combo->addItem(satirlar.text(r, 1), satirlar.at(r, 0));
    // On an empty combo the first addItem makes item 0 current; putting back the saved index (-1)
    // leaves it unselected.
    if (combo->currentIndex() != secili)
        combo->setCurrentIndex(secili);
}

QVariant ImageComboDegeri(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
}
