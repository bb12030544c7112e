#pragma once

#include "erp/aciksatirlar.h"
#include "widgets/gridcolumn.h"

#include <QList>
#include <QString>
#include <optional>

class AppContext;
class QCheckBox;
class QComboBox;
class Grid;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

// What the order-merge and order-closing windows build alike: their entry fields with a lookup
// button, the main window's colour, and a line grid of several picked rows.
namespace erppencere {

QLineEdit *duzenleyici(QWidget *sahibi, const char *ad, int genislik);
QToolButton *rehberDugmesi(QWidget *sahibi, const char *ad);
// A caption before the field, both into the row.
void etiketle(QWidget *sahibi, QHBoxLayout *satir, const QString &metin, QWidget *alan);
// The main window's colour and size; the caption "Sipariş Birleştirme" or "Sipariş Kapatma".
void hazirla(QDialog &pencere, const AppContext &context, const char *ad, const QString &baslik, int genislik);

// A read-only line grid whose rows are picked with Ctrl and Shift.
Grid *satirGridi(QWidget *sahibi);
// The picked records in the order they were picked.
QList<int> seciliKayitlar(const Grid &grid);

// What "Stokları Getir" lists: the order typed, otherwise the customer's lines (those with requests
// when the box is ticked); nothing, with the focus in the customer field, when both are empty.
std::optional<acik::Istek> istekOku(QLineEdit *belgeNo, QLineEdit *cariKodu, const QComboBox *subeKodu,
                                    const QCheckBox *bakiyeIstekleri);

// A column of the line grids; the numbers right-aligned.
GridColumn kolon(const char *ad, const char *alan, const char *baslik, int genislik);
GridColumn sayiKolonu(const char *ad, const char *alan, const char *baslik, int genislik, const QString &bicim);

} // namespace erppencere
