#pragma once

#include <QHash>
#include <QString>

namespace db {
class Connection;
}
class TProgramUser;

// A user's column layout: the kl_ keys of his master row (tb_carisabit for a dealer, tb_plasiyer
// for a representative). Every key but kl_baslik and kl_carpan is 0 (hidden, offered), 1 (shown)
// or 2 (hidden and withheld by the distributor); a column is shown for any value but 0 and 2.
struct KolonDuzeni
{
    QString baslik;               // kl_baslik: the user's caption of the price column
    double carpan = 0;            // kl_carpan: stored with the layout, never applied by the client
    QHash<QString, int> degerler; // lower-cased key -> value; a key that is missing counts as 0

    int deger(const QString &anahtar) const { return degerler.value(anahtar.toLower(), 0); }
    bool gorunur(const QString &anahtar) const
    {
        const int d = deger(anahtar);
        return d != 0 && d != 2;
    }
};

// Reads the layout of the logged-in user (the code is a bound parameter). Without a master row
// every key reads 0 and the caption is empty. Raises db::Error.
KolonDuzeni KolonDuzeniOku(db::Connection &baglanti, const TProgramUser &kullanici);
