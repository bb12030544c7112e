#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

// The stock-state codes of the product grids and their marks.
namespace stokdurumu {

// "1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK", in this order.
const QStringList &kodlar();
// The mark of each code.
QHash<QString, QIcon> ikonlar();
// The hint a dealer sees for a code; "3ARA" takes the stock-state legend's caption (arayiniz).
// Empty for any other code.
QString ipucu(const QString &kod, const QString &arayiniz = QStringLiteral("Arayınız.."));

// Factory stock "1" (there) and "0" (not there).
QHash<QString, QIcon> fabrikaIkonlari();
QIcon resimIkonu();
// Equivalent marks: "1" in stock, "2" out of stock.
QHash<QString, QIcon> muadilIkonlari();

} // namespace stokdurumu
