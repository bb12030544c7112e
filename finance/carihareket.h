#pragma once

#include "rapor/veri.h"

#include <QString>
#include <memory>
#include <optional>

class AppContext;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The account statement without its widgets: the statement procedure, the printable statement of
// any customer, the previous fiscal year, and the password check that guards the statement page.
// The movements, the running balance and the totals are the company database's; the client
// computes only the balance of the two totals.

inline const QString SpCariHareket = QStringLiteral("ap_CariHareket");
inline const QString SpCariHareketDokumu = QStringLiteral("ap_CariHareketDokumu");
inline const QString SqlOncekiSeneCariHareket = QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD");
inline const QString SqlOncekiSeneCariToplam = QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD");
// The customer's password of his terminal (sifre1 .. sifre12) compared with the digest of what he
// typed inside the database: the stored digests never come to the client.
inline const QString SqlSifreKontrol =
    QStringLiteral("SELECT CASE WHEN (CASE :TERMINALNO WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3 "
                   "WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 WHEN 6 THEN sifre6 WHEN 7 THEN sifre7 WHEN 8 THEN sifre8 "
                   "WHEN 9 THEN sifre9 WHEN 10 THEN sifre10 WHEN 11 THEN sifre11 WHEN 12 THEN sifre12 END) = :SIFRE "
                   "THEN 1 ELSE 0 END AS DOGRU from tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod");

// The command time-out of the statement procedure.
constexpr int CariHareketZamanAsimi = 90;

// The report template of the statement and of the previous year, and its data source.
inline const QString OncekiSeneHareketSablonu = QStringLiteral("OncekiSeneHareket");
inline const QString CariHareketKaynagi = QStringLiteral("frxGecenSene");

// The balance box under the statement: a debit balance as it is under "Borç Bakiye", anything else
// (a credit balance, or none) as a non-negative amount under "Alacak Bakiye".
struct CariBakiye
{
    double tutar = 0;
    QString baslik;
};
CariBakiye cariBakiye(double borcToplami, double alacakToplami);

struct CariHareketSonucu
{
    std::shared_ptr<const db::RowSet> satirlar;
    double borc = 0;
    double alacak = 0;
    // The error text when the totals could not be read (the rows are there all the same).
    QString ciktiHatasi;
};

// What the password window's check found.
enum class SifreSonucu {
    KullaniciYok, // no customer row for the user: the window stays open without a word
    Yanlis,
    Dogru,
};

class TCariHareketHizmeti
{
public:
    explicit TCariHareketHizmeti(AppContext &context);

    // ap_CariHareket for a customer: the rows and the debit and credit totals.
    CariHareketSonucu cariHareket(const QString &cariKodu);

    // The printable statement of any customer (ap_CariHareketDokumu) as the report's data: the
    // rows, the customer's head from the procedure and the totals. Nothing when there are no rows.
    std::optional<rapor::RaporVerisi> dokumVerisi(const QString &cariKodu);
    // The previous fiscal year of the current customer with its totals and the customer's head
    // from the logged-in user. Nothing when that year has no rows.
    std::optional<rapor::RaporVerisi> oncekiSeneVerisi();

    // The logged-in user's password of his terminal against `sifre`.
    SifreSonucu sifreDenetle(const QString &sifre);

private:
    db::Connection &dbSirket() const;
    rapor::RaporVerisi raporVerisi(std::shared_ptr<const db::RowSet> satirlar, const QString &cariKodu,
                                   const QString &isim, const QString &adres, const QString &il, const QString &ilce,
                                   const QString &tel, double borc, double alacak) const;

    AppContext &m_context;
};
