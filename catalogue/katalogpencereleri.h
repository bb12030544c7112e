#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class RowSet;
}

// What the equivalents window is told about the search grid's columns: whether the three status
// columns, the factory column and the three balance columns are visible, and the balance captions.
struct MuadilKolonGorunumu
{
    bool stokDurumu = false, stokDurumu1 = false, stokDurumu2 = false;
    bool fabrikaStok = false;
    bool bakiye = false, bakiye1 = false, bakiye2 = false;
    QString bakiyeBasligi, bakiye1Basligi, bakiye2Basligi;
};

// The windows the search page opens for a row of its result and that other parts of the catalogue,
// the basket and finance supply: picture, equivalents, complementary products, stock movements,
// watch list, open-order balances. Every call has a do-nothing default until its window is built;
// the shell installs the implementations (TAramaSayfasi::setPencereler).
class KatalogPencereleri
{
public:
    virtual ~KatalogPencereleri() = default;

    // The picture window of a product (modal), with the result it came from and the row in it.
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi,
                             const std::shared_ptr<const db::RowSet> &liste, int kayit)
    {
        (void)stokKodu;
        (void)stokAdi;
        (void)liste;
        (void)kayit;
    }
    // The equivalents window for an equivalence group (used when MuadilUygulama is set).
    virtual void muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &kolonlar)
    {
        (void)muadilKod;
        (void)kolonlar;
    }
    // The complementary products of a product.
    virtual void tamamlayicilariGoster(const QString &stokKodu) { (void)stokKodu; }
    // Adds the product to the watch list.
    virtual void takipListesineEkle(const QString &stokKodu) { (void)stokKodu; }
    // The product's movements for the current customer, and all its movements.
    virtual void cariStokHareket(const QString &stokKodu) { (void)stokKodu; }
    virtual void stokHareket(const QString &stokKodu) { (void)stokKodu; }
    // The open-order balances of a product, and those of the current customer (modal windows).
    virtual void stokSiparisBakiyeleri(const QString &stokKodu) { (void)stokKodu; }
    virtual void cariSiparisBakiyeleri() {}
};
