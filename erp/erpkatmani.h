#pragma once

#include "db/value.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>
#include <stdexcept>

namespace db {
class Connection;
}
class AppContext;

// The ERP layer: what order management asks of the ERP (customer orders, delivery notes, order
// closings), in the calling order of the ERP's own automation: kernel, company, document, number,
// header, lines, save, query, print, company and kernel closed. ErpKatmani is the interface; the one
// implementation (TNetsisVeritabani) writes the ERP's documents into its tables over dbNetsis.
namespace erp {

// The failure texts of the ERP layer.
inline const QString KernelYokMesaji = QStringLiteral("NetopenX ayarları bulunamıyor...");
inline const QString SirketHatasiOneki = QStringLiteral("Netsis Hata : ");
inline const QString NumaraAlinamadiMesaji = QStringLiteral("Numara Alınamadı. Hata mesaji: %1");
inline const QString UyariMesaji = QStringLiteral("Netsis Uyari Mesajı: %1");

// An ERP call that failed, with the component's text.
class ErpHatasi : public std::runtime_error
{
public:
    explicit ErpHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), m_metin(metin) {}
    const QString &metin() const { return m_metin; }

private:
    QString m_metin;
};

// Document kinds of the ERP.
enum class BelgeTipi : int {
    SatisIrsaliyesi = 2, // sales delivery note
    MusteriSiparisi = 7, // customer order
};

// The length of every ERP document number: a series letter and 14 digits.
constexpr int BelgeNoUzunlugu = 15;

// A document's header, filled by the caller before the save; belgeNo is read back after it.
struct ErpBaslik
{
    QString belgeNo;
    QString cariKodu;
    QDate tarih;                // the document date; the ERP's four further dates take the same
    bool kdvDahil = false;      // prices include VAT
    QString plasiyerKodu;       // sales representative
    QString aciklama;           // header description (the web order's number on a transferred order)
    std::array<QString, 15> ek; // extra descriptions ACIK1..ACIK14 (index 0 unused)
    double nakliyeTutari = 0;   // transport amount
    QString projeKodu;
};

// One line. The ERP fills fiyat (the stock card's price for the customer) when the stock code is set;
// the net price is computed from the gross price and the discounts on save.
struct ErpKalem
{
    QString stokKodu;
    double miktar = 0;
    int depoKodu = 0;
    double fiyat = 0;       // the price the ERP computed, as the caller set it back
    double listeFiyati = 0; // copied from the ERP's computation
    double dovizFiyati = 0; // copied from the ERP's computation
    double kdvOrani = 0;
    std::array<double, 6> isk{};
    double brutFiyat = 0;
    QString ekAlan1;
    QString projeKodu;
    int odemeGunu = 0;
    QDate vadeTarihi;
    double netFiyat = 0; // set by the caller: taken as it stands; 0: the gross price less the discounts
    // A delivery-note line: the order line it delivers (order number and line number). Saving
    // adds the quantity to that line's delivered quantity; a line that is not open or has less
    // left than the quantity refuses the whole document.
    QString siparisNo;
    int siparisSiraNo = 0;
};

// A new document of the ERP: a header and lines, nothing written until kaydet().
class ErpBelgesi
{
public:
    virtual ~ErpBelgesi() = default;
    virtual BelgeTipi tip() const = 0;
    virtual ErpBaslik &baslik() = 0;
    // The customer's price conditions are applied to the lines that follow (asked before the lines).
    virtual void kosullariHesapla() = 0;
    virtual void kosullariUygula() = 0;
    // Plain pricing: the stock card's price without conditions.
    virtual void duzFiyat(bool acik) = 0;
    // A new line for a stock code, with what the ERP computes for it; position = the number of
    // lines before it. Throws ErpHatasi for a stock code the ERP does not know.
    virtual ErpKalem &kalemEkle(const QString &stokKodu) = 0;
    // The line at a position as the ERP computes it: plain, or in its condition-priced form (the
    // payment days and due date of the customer's condition).
    virtual ErpKalem kalemOku(int sira, bool kosullu) const = 0;
    virtual int kalemSayisi() const = 0;
    // Writes the document in one unit; the header's belgeNo holds the number after it.
    virtual void kaydet() = 0;
};

// The ERP automation: open with KernelCreate and SirketCreate, close with SirketClose and
// KernelClose. Every failing call throws ErpHatasi with the component's text.
class ErpKatmani
{
public:
    virtual ~ErpKatmani() = default;

    virtual void KernelCreate() = 0;
    virtual void SirketCreate(int subeKodu) = 0;
    virtual std::unique_ptr<ErpBelgesi> yeniBelge(BelgeTipi tip) = 0;
    // The next free number of a one-letter series; throws ErpHatasi("Numara Alınamadı...").
    virtual QString sonrakiNumara(BelgeTipi tip, const QString &seri) = 0;
    // A select run by the ERP: one field of its first row as text (empty without a row). Values
    // reach it as bound parameters.
    virtual QString sorguAlani(const QString &sorgu, const db::Params &parametreler, const QString &alan) = 0;
    virtual void sorguCalistir(const QString &sorgu, const db::Params &parametreler) = 0;
    virtual void yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKodu) = 0;
    virtual void SirketClose() = 0;
    virtual void KernelClose() = 0;
};

// One unit of work on a connection: begun when made, committed by tamamla(), rolled back when it
// goes without (a failed rollback is swallowed: the caller hears the first error). A commit that
// fails leaves the unit to the rollback.
class BaglantiIslemi
{
public:
    explicit BaglantiIslemi(db::Connection &baglanti);
    ~BaglantiIslemi();
    BaglantiIslemi(const BaglantiIslemi &) = delete;
    BaglantiIslemi &operator=(const BaglantiIslemi &) = delete;
    void tamamla();

private:
    db::Connection &m_baglanti;
    bool m_acik = false;
};

// Opens and closes the ERP around one operation: KernelCreate and SirketCreate when made,
// SirketClose and KernelClose when it goes, whatever happened between.
class ErpOturumu
{
public:
    ErpOturumu(ErpKatmani &katman, int subeKodu);
    ~ErpOturumu();
    ErpOturumu(const ErpOturumu &) = delete;
    ErpOturumu &operator=(const ErpOturumu &) = delete;

private:
    ErpKatmani &m_katman;
};

// The implementation over the ERP database connection (dbNetsis), opened by KernelCreate when it is
// not open yet. The reference installation's ERP tables are in the company database.
class TNetsisVeritabani : public ErpKatmani
{
public:
    explicit TNetsisVeritabani(AppContext &context);
    // Over a connection given by the caller (the contract and the tests).
    TNetsisVeritabani(AppContext &context, db::Connection &dbNetsis);

    void KernelCreate() override;
    void SirketCreate(int subeKodu) override;
    std::unique_ptr<ErpBelgesi> yeniBelge(BelgeTipi tip) override;
    QString sonrakiNumara(BelgeTipi tip, const QString &seri) override;
    QString sorguAlani(const QString &sorgu, const db::Params &parametreler, const QString &alan) override;
    void sorguCalistir(const QString &sorgu, const db::Params &parametreler) override;
    void yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKodu) override;
    void SirketClose() override;
    void KernelClose() override;

    int subeKodu() const { return m_subeKodu; }
    db::Connection &baglanti();

private:
    AppContext &m_context;
    db::Connection *m_baglanti = nullptr;
    bool m_kendiBaglantisi = true;
    bool m_kernel = false;
    bool m_sirket = false;
    int m_subeKodu = 0;
};

} // namespace erp
