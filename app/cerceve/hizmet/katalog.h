#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QObject;
namespace db {
class RowSet;
}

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

// The catalogue search (the search page tabArama), as the frame and the other subsystems use it.
class KatalogHizmeti
{
public:
    static constexpr const char *HizmetAdi = "KatalogHizmeti";
    virtual ~KatalogHizmeti() = default;

    virtual bool kriterDolu() const = 0; // any search criterion is filled
    virtual void aramayiTekrarla() = 0;  // runs the search again (a new customer, a new basket line)
    // Reads the rows on show again with the same criteria (a basket line written, an order sent),
    // the focused product kept; nothing is logged and nothing asked. Does nothing without a result.
    virtual void sonucuTazele() = 0;
    virtual void temizle() = 0; // clears the criteria and the result

    // The search grid's columns as the user sees them, by their given names ("grdAramaViewBakiye1"):
    // the add-to-basket dialog shows the same prices and warehouses under the same captions.
    virtual bool sutunGorunur(const QString &sutun) const = 0;
    virtual QString sutunBasligi(const QString &sutun) const = 0;

    // The user's column layout as read last, and a listener told whenever it is read again (at start
    // and after the layout window saved); the listener goes with its context object.
    virtual const KolonDuzeni &kolonDuzeni() const = 0;
    virtual void kolonDuzeniIzle(QObject *baglam, std::function<void(const KolonDuzeni &)> izleyici) = 0;
};

// What the equivalents window is told about the search grid's columns: whether the three status
// columns, the factory column and the three balance columns are visible, and the balance captions.
struct MuadilKolonGorunumu
{
    bool stokDurumu = false, stokDurumu1 = false, stokDurumu2 = false;
    bool fabrikaStok = false;
    bool bakiye = false, bakiye1 = false, bakiye2 = false;
    QString bakiyeBasligi, bakiye1Basligi, bakiye2Basligi;
};

// The columns of the search grid as the equivalents window shows them.
inline MuadilKolonGorunumu muadilKolonGorunumu(const KatalogHizmeti &katalog)
{
    const auto v = [&katalog](const char *ad) { return katalog.sutunGorunur(QString::fromLatin1(ad)); };
    MuadilKolonGorunumu m;
    m.stokDurumu = v("grdAramaViewStokDurumu");
    m.stokDurumu1 = v("grdAramaViewStokDurumu1");
    m.stokDurumu2 = v("grdAramaViewStokDurumu2");
    m.fabrikaStok = v("grdAramaViewFabrikaStok");
    m.bakiye = v("grdAramaViewBakiye");
    m.bakiye1 = v("grdAramaViewBakiye1");
    m.bakiye2 = v("grdAramaViewBakiye2");
    m.bakiyeBasligi = katalog.sutunBasligi(QStringLiteral("grdAramaViewBakiye"));
    m.bakiye1Basligi = katalog.sutunBasligi(QStringLiteral("grdAramaViewBakiye1"));
    m.bakiye2Basligi = katalog.sutunBasligi(QStringLiteral("grdAramaViewBakiye2"));
    return m;
}

// The catalogue's windows for one product, opened from any product list (the search grid, the
// basket, the add-to-basket dialog): picture, equivalents, complementary products, movements.
class UrunPencereleriHizmeti
{
public:
    static constexpr const char *HizmetAdi = "UrunPencereleriHizmeti";
    virtual ~UrunPencereleriHizmeti() = default;

    // The picture window of a product, with the list it came from and the row in it (null list:
    // the one product), for stepping through the list.
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi,
                             const std::shared_ptr<const db::RowSet> &liste, int kayit) = 0;
    // The equivalents window of an equivalence group.
    virtual void muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &kolonlar) = 0;
    // The complementary products of a product.
    virtual void tamamlayicilariGoster(const QString &stokKodu) = 0;
    // The product's movements for the current customer, and all its movements.
    virtual void cariStokHareket(const QString &stokKodu) = 0;
    virtual void stokHareket(const QString &stokKodu) = 0;
};

// The catalogue's editors for head office: equivalence groups, complementary product groups and
// the search-word corrections (the desk's "İşlemler" page opens them).
class UrunTanimHizmeti
{
public:
    static constexpr const char *HizmetAdi = "UrunTanimHizmeti";
    virtual ~UrunTanimHizmeti() = default;

    virtual void muadilTanimla() = 0;      // "Muadil Stok Tanımlama"
    virtual void tamamlayiciTanimla() = 0; // the complementary groups' editor
    virtual void robotKelimeleri() = 0;    // "Robot Kelime Kayıtları"
};
