#pragma once

#include "widgets/gridcolumn.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The columns of the search result grid grdArama, its pictures and the texts of its hints: the
// parts of the grid that do not need the database, so that they can be read (and tested) alone.

// A picture of the catalogue (resources/catalogue/<ad>.svg).
QIcon aramaSimgesi(const QString &ad);

// Every column of grdAramaView in view order, with its given name, field, caption, width, format
// and pictures. Columns that no setting shows (and the picture, equivalents and balance columns,
// which the layout and the rights show) start hidden.
QList<GridColumn> AramaKolonlari();

// The picture column in the list view (field IMG, an icon for 1, width 42) or in the catalogue view
// (field STOK_IMG, the product's JPEG picture, width 200).
void ResimKolonunuAyarla(GridColumn &kolon, bool katalog);

// The equivalents icons: "1" in stock and "2" not in stock, or, when the settings do not tell them
// apart (MuadilVarYok off), one picture for both.
void MuadilSimgeleriniAyarla(GridColumn &kolon, bool muadilVarYok);

// The stock-state pictures of every product grid, by status code ("1VAR" ... "5YOK").
QHash<QString, QIcon> StokDurumSimgeleri();

// StyleRenk1's design colour and StyleRenk2's, used when the settings row has none (blue-green-red).
constexpr quint32 StyleRenk1Varsayilan = 16763025;
constexpr quint32 StyleRenk2Varsayilan = 13434828;

// A layout key and what it shows in the search grid and in the product-information panel.
struct KolonAnahtari
{
    QString anahtar; // as the layout statement names it, lower-cased
    QStringList kolonlar;
    QStringList panelAlanlari; // labels and fields of pnlIskonto
};
const QList<KolonAnahtari> &KolonAnahtarlari();

// Hint texts that come from the row alone.
QString AlimSepetIpucu(const QString &kod);           // STOKICON "1" .. "123"
QString MuadilIpucu(qint64 deger, bool muadilVarYok); // muadil 1 / 2
QString KampanyaIpucu(qint64 deger);                  // KAMPANYA 1 / 2
QString StokDurumuIpucu(const QString &kod);          // a dealer's hint by status code ("3ARA" aside)
// The list-price hint: "İskonto : %" and the discounts above 0 (1-3 each followed by "+", 4 bare,
// 5-7 each preceded by "+"), two line breaks, the net price and the VAT-inclusive net price.
QString IskontoOzeti(const QList<double> &iskontolar, double netMaliyet, double kdvNetMaliyet);

// A value as the hints show it: a date (with its time when it has one) and a number in its
// shortest form; NULL gives an empty text.
QString TarihMetni(const QVariant &deger);
QString SayiMetni(const QVariant &deger);
