/*
 * Implements the catalogue, basket, customer-selection and product-window service interfaces with
 * public fields: each call is appended as text to its object's cagrilar, and the values a call
 * returns are read from fields the test sets beforehand.
 */
#pragma once

#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"

#include <QStringList>
#include <optional>

namespace testsupport {

// Stand-ins for other subsystems' services, for tests that run one subsystem (or the frame) alone:
// each records the calls it got. Register them in the context's services:
//   KayitKatalog katalog;
//   context.hizmetler().sun<KatalogHizmeti>(&katalog);

class KayitKatalog : public KatalogHizmeti
{
public:
    // What kriterDolu() reports; false unless the test sets it.
    bool dolu = false;
    QStringList cagrilar;
    // Columns listed here report as hidden; every other name reports as visible.
    QStringList gizliSutunlar;
    // Returned by reference, so a test that edits it changes what the code under test reads.
    KolonDuzeni duzen;
    bool kriterDolu() const override { return dolu; }
    void aramayiTekrarla() override { cagrilar << QStringLiteral("aramayiTekrarla"); }
    void sonucuTazele() override { cagrilar << QStringLiteral("sonucuTazele"); }
    void temizle() override { cagrilar << QStringLiteral("temizle"); }
    bool sutunGorunur(const QString &sutun) const override { return !gizliSutunlar.contains(sutun); }
    // Every column title comes back empty.
    QString sutunBasligi(const QString &) const override { return {}; }
    const KolonDuzeni &kolonDuzeni() const override { return duzen; }
    // The watcher and callback are dropped, so no layout change is ever delivered.
    void kolonDuzeniIzle(QObject *, std::function<void(const KolonDuzeni &)>) override {}
};

class KayitSepet : public SepetHizmeti
{
public:
    // What BasketHasLines() reports.
    bool satirVar = false;
    QStringList cagrilar;
    bool BasketHasLines() override { return satirVar; }
    void sepetiYenile() override { cagrilar << QStringLiteral("sepetiYenile"); }
    void sevkiyatYerleriniYukle() override { cagrilar << QStringLiteral("sevkiyatYerleriniYukle"); }
    bool SiparisEkleAc(const QString &stokKodu, const QString &kaynak) override
    {
        // Stock code and source are joined with colons, e.g. stock "S1" from source "arama"
        // records "SiparisEkleAc:S1:arama".
        cagrilar << QStringLiteral("SiparisEkleAc:") + stokKodu + QLatin1Char(':') + kaynak;
        // Always reports that no order line was added.
        return false;
    }
};

class KayitMusteriSecimi : public MusteriSecimHizmeti
{
public:
    // Returned unchanged by giristeMusteriSec(); it stays empty unless the test sets it.
    std::optional<QString> secilecek;
    QStringList cagrilar;
    std::optional<QString> giristeMusteriSec() override
    {
        cagrilar << QStringLiteral("giristeMusteriSec");
        return secilecek;
    }
    void vadeKontrol() override { cagrilar << QStringLiteral("vadeKontrol"); }
};

class KayitUrunPencereleri : public UrunPencereleriHizmeti
{
public:
    QStringList cagrilar;
    void resimGoster(const QString &stokKodu, const QString &, const std::shared_ptr<const db::RowSet> &,
                     int kayit) override
    {
        // Only the stock code and the record number are recorded: stock "S1" at record 3 gives
        // "resimGoster:S1:3"; the other text and the row set are ignored.
        cagrilar << QStringLiteral("resimGoster:%1:%2").arg(stokKodu).arg(kayit);
    }
    void muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &) override
    {
        // Records only the number, e.g. "muadilleriGoster:42"; the column view is ignored.
        cagrilar << QStringLiteral("muadilleriGoster:%1").arg(muadilKod);
    }
    void tamamlayicilariGoster(const QString &stokKodu) override
    {
        cagrilar << QStringLiteral("tamamlayicilariGoster:") + stokKodu;
    }
    void cariStokHareket(const QString &stokKodu) override
    {
        cagrilar << QStringLiteral("cariStokHareket:") + stokKodu;
    }
    void stokHareket(const QString &stokKodu) override { cagrilar << QStringLiteral("stokHareket:") + stokKodu; }
};

} // namespace testsupport
