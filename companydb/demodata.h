#pragma once

#include <QDate>
#include <QString>
#include <random>

namespace companydb::detail {

// The demo's dice: each generator draws from its own, seeded from the company's seed, so that the
// same seed always gives the same data.
class Zar
{
public:
    explicit Zar(quint32 tohum) : m_motor(tohum) {}
    quint32 sayi() { return quint32(m_motor()); }
    int arasi(int enAz, int enCok) { return enAz + int(sayi() % quint32(enCok - enAz + 1)); }
    double ondalik(double enAz, double enCok) { return enAz + (enCok - enAz) * (sayi() / 4294967296.0); }
    bool olasilik(double p) { return sayi() / 4294967296.0 < p; }

private:
    std::mt19937 m_motor;
};

class SqliteFile;

struct DemoSecenekleri
{
    int urunSayisi = 5000;
    quint32 tohum = 0;
    QDate bugun;              // dates of campaigns, movements and orders are counted from this day
    bool resimler = true;     // product pictures (TB_RESIM) and their references
    bool malKabulYok = false; // no product in goods receipt: those are on order instead
};

// Writes the fictional distributor's data into an empty schema: settings, branches, currencies,
// suppliers, categories, vehicles, products with balances, prices, campaigns, equivalents,
// complementary groups, OEM numbers and notes, dealers with passwords and rights, representatives,
// ERP orders, sales and account movements, and the basket lines that become the demo orders.
// The same options give the same data. Runs inside the caller's transaction.
void demoVerisiYaz(SqliteFile &file, const DemoSecenekleri &secenek);

// The accounts of the demo company (demofinans.cpp), in place of any written before: two fiscal
// years of account movements per dealer up to `bugun` (a carried-over balance, invoices, returns,
// payments by transfer, cheque, note, cash and card; three dealers stopped paying three months
// ago), the invoices' electronic documents, and the representatives' visits and collection notes
// of the last weeks. The same seed and day give the same data. Runs inside the caller's transaction.
void demoFinansVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun);

// The invoices behind the invoice movements of the accounts (demofatura.cpp), in place of any
// written before: heads, extra fields and lines whose totals are the movements' amounts, the card
// payments' receipts, the cheques and notes given, and the customers' tax identities. Runs after
// demoFinansVerisiYaz, inside the caller's transaction.
void demoFaturaVerisiYaz(SqliteFile &file, quint32 tohum);

// Terminal number of the basket lines that demoSiparisleriOlustur turns into orders.
constexpr int DemoSiparisTerminali = 99;

// The orders of the demo (already saved through ap_SiparisKaydetDepo from the lines written with
// terminal DemoSiparisTerminali) get their dates and states: some waiting, locked, transferred,
// cancelled or failed. Runs on the raw file after the procedure calls.
void demoSiparisleriniDuzenle(SqliteFile &file, const QDate &bugun);

} // namespace companydb::detail

namespace companydb::detail {

// The catalogue's further pictures (TB_STOKEVRAK, when the products have pictures) and the ERP's
// stock movements beyond the dealers' sales: purchases over two fiscal years up to `bugun`, a few
// arrivals in the last ten days, and the movements of products under their previous code
// (demokatalog.cpp). The same seed and day give the same data. Runs inside the caller's transaction.
void demoKatalogVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun, bool resimlerVar);

} // namespace companydb::detail

namespace companydb::detail {

// The demo company's announcements (demoduyuru.cpp): banner and footer pictures made for it,
// scrolling texts, notifications (one at login, periodic ones and one queued for a dealer's
// terminal), valid from ten days before `bugun` for two months; one banner already expired. The
// settings row turns the banners, the footer and the scrolling text on. Runs inside the caller's
// transaction.
void demoDuyuruVerisiYaz(SqliteFile &file, const QDate &bugun);

} // namespace companydb::detail

namespace companydb::detail {

// The representatives' history (demoplasiyer.cpp): a year of the customers' catalogue searches up to
// `bugun`, the announcements for the representatives, one representative's own bonus rates, and
// the sales delivery notes of the ERP orders' deliveries. Runs inside the caller's transaction.
void demoPlasiyerVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun);

// The representatives' orders (demoplasiyer.cpp): the web orders behind the sales invoices of the
// year before `bugun` (transferred) and one placed today per representative (waiting). Runs after
// the invoices and the demo orders are written, inside the caller's transaction.
void demoPlasiyerSiparisleriYaz(SqliteFile &file, quint32 tohum, const QDate &bugun);

} // namespace companydb::detail
