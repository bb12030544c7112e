#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVariant>

namespace db {
class RowSet;
}

// The combo boxes of the criteria. An "image combo" is a QComboBox whose items carry a value (item
// data) and a description (the text shown); its displayed text is the description of the selected
// item, empty when nothing is selected.

// Replaces the combo's items by the list.
void FillCombo(QComboBox *combo, const QStringList &liste);

// Clears the items, then adds one item per row: value = first column, description = second column.
void FillImageCombo(QComboBox *combo, const db::RowSet &satirlar);

// Appends one item per row (value = first column, description = second column), keeping the items
// there are.
void ImageComboEkle(QComboBox *combo, const db::RowSet &satirlar);

// The value of the selected item of an image combo; an invalid QVariant when none is selected.
QVariant ImageComboDegeri(const QComboBox *combo);
