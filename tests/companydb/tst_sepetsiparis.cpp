/*
 * Exercises the reference database's procedures for the basket, ordering, payment requests, the
 * approval desk, overdue debt and open-order balances, using four known products in the basket of
 * customer B0016. init builds a fresh ReferansVeritabani before each case, adds the products and
 * four basket lines, and each test calls the procedures through EXEC statements or callProcedure.
 * The tests compare the returned rows and output parameters with figures recomputed in C++.
 * TestUrun, Satir and Toplamlar follow the same discount chain as the procedures, rounding unit
 * prices to four places and money to two, so every expected amount can be traced by hand. Tests
 * that order, pay or delete depend on init having run first, because these calls change the
 * basket.
 */
#include "referansfixture.h"

#include "db/sqlite/sqliteconnection.h"

#include <cmath>

// The basket (ap_Sepet, ap_SepetDelete, ap_SepetDeleteID), placing an order (ap_SiparisKaydetDepo,
// ap_CariSepetSevkTipiGetir, ap_OdemeyeYonlendir, ap_OdemeIstekKaydet), the approval desk
// (ap_BekleyenSiparis), order balances (ap_MSiparisBak, ap_StokMusteriSiparis) and the overdue
// debt (ap_VadeKontrolSistemi), on a basket of known products.

namespace {

// Rounds to two places by scaling by 100, rounding half away from zero and scaling back. For
// example, 2314.9125 gives 2314.91. All money amounts in the expected totals go through it.
double r2(double x)
{
    return std::round(x * 100.0) / 100.0;
}
// Uses the same scheme with four places, for unit prices. For example, 196.970625 gives 196.9706.
double r4(double x)
{
    return std::round(x * 10000.0) / 10000.0;
}

const QString Cari = QStringLiteral("B0016"); // condition A, cargo limit, representative P03

// The products of the basket: list price, main category (condition A: 10+5 general, 5 for every
// supplier, 5 on FLT, 3 on FRN, none on KRS).
struct TestUrun
{
    // Stock code, written to STOK_KODU and matched against the basket's stok_kodu column.
    const char *kod;
    // List price, stored as SATIS_FIAT1 and expected back as Liste_fiat.
    double liste;
    // Main category, stored as GRUP_KODU; init also derives KOD_1 from it by appending 01.
    const char *grup;
    // Category discount percent under condition A, expected back as ORAN6.
    double grupIskonto;
    // Net unit price before any pocket discount or special price: the list price through the 10, 5
    // and 5 percent discounts, then the category discount. For SPT-1 that is 1000 × 0.90 × 0.95 ×
    // 0.95 × 0.95 = 771.6375.
    double net() const { return r4(liste * 0.90 * 0.95 * 0.95 * (1 - grupIskonto / 100)); }
};
// There is one product per category, so each category discount is checked once: SPT-1 nets
// 771.6375, SPT-2 nets 196.9706 and SPT-3 nets 64.98.
const TestUrun U1{"SPT-1", 1000, "FLT", 5};
const TestUrun U2{"SPT-2", 250, "FRN", 3};
const TestUrun U3{"SPT-3", 80, "KRS", 0};
// Priced as U1: the representative's line with a special price (the basket holds one row per
// customer and product, so it is a product of its own).
const TestUrun U4{"SPT-4", 1000, "FLT", 5};

// One basket line as the database must price it.
struct Satir
{
    // The product on the line; its list price and net() feed every figure below.
    TestUrun urun;
    // Quantity, pocket discount percent (cep_isk) and special price (OZELFIYAT, 0 when there is
    // none).
    double miktar, cep, ozel;
    // Unit price as NETMALIYET. A positive special price replaces the computed net, then the
    // pocket discount applies. For 4 × SPT-2 with 10 percent: 196.9706 × 0.9 = 177.2735.
    double birim() const { return r4((ozel > 0 ? ozel : urun.net()) * (1 - cep / 100)); }
    // Gross amount at list price, e.g. 3 × 1000 = 3000.00.
    double brut() const { return r2(miktar * urun.liste); }
    // Quantity times the rounded unit price, rounded to cents: 3 × 771.6375 = 2314.9125, giving
    // 2314.91. This is the NETTOPLAM column.
    double net() const { return r2(miktar * birim()); }
    // Net with the 20 percent VAT that init stores in KDV_ORANI: 2314.91 × 1.2 = 2777.89.
    double kdvli() const { return r2(net() * 1.2); }
    // Gross after only the two general discounts, the base from which the line discounts are
    // counted: 3000 × 0.855 = 2565.00.
    double ara() const { return r2(miktar * urun.liste * 0.90 * 0.95); }
};

// Accumulates the expected BRUTTUTAR, SATIRISK, TOPLAMISK and KDV outputs of ap_Sepet, starting
// from zero, over whichever lines a test adds.
struct Toplamlar
{
    double brut = 0, satirIsk = 0, toplamIsk = 0, kdv = 0;
    // Each sum is built from per-line values that are already rounded, so the totals match the
    // database to the cent.
    void ekle(const Satir &s)
    {
        brut += s.brut();
        // Line discount is what the supplier, category, pocket and special-price steps remove
        // after the general discounts. For SPT-1 × 3: 2565.00 − 2314.91 = 250.09.
        satirIsk += s.ara() - s.net();
        // Total discount is everything between gross and net. For SPT-1 × 3: 3000.00 − 2314.91 =
        // 685.09.
        toplamIsk += s.brut() - s.net();
        // For SPT-1 × 3: 2777.89 − 2314.91 = 462.98.
        kdv += s.kdvli() - s.net();
    }
};

// The order statement with its twelve placeholders. siparisParametreleri supplies a value for each
// one, and every test that places an order runs it through calistir.
const QString SiparisKaydet =
    QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,\n"
                   ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU");

} // namespace

// Each private slot is one QtTest case, and init runs before each of them. Each _data slot feeds
// rows to the case of the same name.
class TestSepetSiparis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void sepetSatirlariVeToplamlar();
    void kullaniciSepetiYalnizKendiSatirlari();
    void sepetKolonlari();
    void siparisOnayliSatirlardanKurulur();
    void onayliSatirYoksaSiparisYok();
    void siparisTekParcaHalinde();
    void satirVeSepetSilme();
    void sevkTipleri();
    void odemeyeYonlendirme_data();
    void odemeyeYonlendirme();
    void odemeIstegi();
    void onayMasasi();
    void vadesiGecmisBorc_data();
    void vadesiGecmisBorc();
    void siparisBakiyeleri();

private:
    // Puts one basket line for Cari on terminal 1 and sets its approval flag; plasiyer makes the
    // representative P03 the line's owner.
    void sepeteKoy(const TestUrun &u, double miktar, bool plasiyer, double cep, double ozel, int onay);
    // Returns ap_Sepet for Cari on terminal 1. tumu selects the whole basket instead of only the
    // caller's own lines. sakliYordam picks the procedure call with the four total outputs over a
    // plain EXEC that returns rows only.
    db::Result sepet(bool tumu, bool plasiyer, bool sakliYordam = true);
    // Builds the twelve inputs of SiparisKaydet for Cari, with a fixed note, shipment type and
    // firm, cargo on, branch 1 and warehouse 1.
    db::Params siparisParametreleri(bool tumu, bool plasiyer);

    // Replaced in init, so each case starts from the fixture's reference data plus this file's
    // products and basket.
    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestSepetSiparis::init()
{
    // a fresh database for every case: orders and baskets change
    m_db = std::make_unique<ReferansVeritabani>();
    // Each product gets a stock card with 20 percent VAT and a stock balance of 40 in BAKIYE0,
    // which sepetKolonlari reads back as STOK_BAKIYE.
    for (const TestUrun &u : {U1, U2, U3, U4}) {
        m_db->calistir(
            QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, GRUP_KODU, KOD_1, SATIS_FIAT1, "
                           "KDV_ORANI, KRITIK_MIKTAR) VALUES (:K, :A, 'BEYKOZ', :G, :G || '01', :L, 20, 2)"),
            {metin(QStringLiteral("K"), QLatin1String(u.kod)),
             metin(QStringLiteral("A"), QStringLiteral("SEPET ÜRÜNÜ")),
             metin(QStringLiteral("G"), QLatin1String(u.grup)), ondalik(QStringLiteral("L"), u.liste)});
        m_db->calistir(
            QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_ID, BAKIYE0) SELECT STOK_ID, 40 FROM TB_STOKSABIT "
                           "WHERE STOK_KODU = :K"),
            {metin(QStringLiteral("K"), QLatin1String(u.kod))});
    }
    // the dealer's lines (terminal 1) and his representative's (P03, terminal 1)
    sepeteKoy(U1, 3, false, 0, 0, 1);
    sepeteKoy(U2, 4, true, 10, 0, 1);
    // SPT-3 is the only unapproved line. The tests use it to show that totals and orders skip
    // lines with sp_onay 0.
    sepeteKoy(U3, 10, false, 0, 0, 0);
    // This line's unit price is the special price of 700, not the computed 771.6375, which covers
    // the special-price branch of Satir::birim.
    sepeteKoy(U4, 1, true, 0, 700, 1);
}

// kayit_id is P03 for representative lines and the customer code otherwise. ap_Sepet returns it as
// sepet_kayit, which the tests use to tell the owners apart.
void TestSepetSiparis::sepeteKoy(const TestUrun &u, double miktar, bool plasiyer, double cep, double ozel, int onay)
{
    // the insert of the add-to-basket dialog, then the approval tick
    m_db->calistir(
        QStringLiteral("insert into tb_sepet\n(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                       "cep_isk,kayit_id,sp_not,OZELFIYAT)\nvalues\n(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,"
                       ":plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"),
        {metin(QStringLiteral("cari_kodu"), Cari), metin(QStringLiteral("stok_kodu"), QLatin1String(u.kod)),
         ondalik(QStringLiteral("miktar"), miktar),
         metin(QStringLiteral("plasiyermi"), plasiyer ? QStringLiteral("E") : QStringLiteral("H")),
         metin(QStringLiteral("plasiyer_kodu"), plasiyer ? QStringLiteral("P03") : QString()),
         tam(QStringLiteral("terminal_no"), 1), ondalik(QStringLiteral("cep_isk"), cep),
         metin(QStringLiteral("kayit_id"), plasiyer ? QStringLiteral("P03") : Cari),
         metin(QStringLiteral("sp_not"), QString()), ondalik(QStringLiteral("OZELFIYAT"), ozel)});
    // The flag goes on the row with the largest inckeyno, taken to be the line just inserted.
    // Lines must therefore be added one at a time, with no other insert into tb_sepet in between.
    m_db->calistir(
        QStringLiteral("UPDATE tb_sepet SET sp_onay = :O WHERE inckeyno = (SELECT max(inckeyno) FROM tb_sepet)"),
        {tam(QStringLiteral("O"), onay)});
}

db::Result TestSepetSiparis::sepet(bool tumu, bool plasiyer, bool sakliYordam)
{
    // Inputs shared by both forms; the representative code is P03 only when plasiyer is true and
    // empty otherwise.
    const db::Params girdiler = {
        metin(QStringLiteral("CARIKOD"), Cari),
        metin(QStringLiteral("PLASIYERMI"), plasiyer ? QStringLiteral("E") : QStringLiteral("H")),
        metin(QStringLiteral("PLASIYERKODU"), plasiyer ? QStringLiteral("P03") : QString()),
        tam(QStringLiteral("TERMINALNO"), 1), bit(QStringLiteral("TUMU"), tumu)};
    // The plain form returns rows without output parameters; kullaniciSepetiYalnizKendiSatirlari
    // uses it to show that it selects the same lines.
    if (!sakliYordam)
        return m_db->calistir(QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"),
                              girdiler);
    db::Params params = girdiler;
    // Four Real outputs receive the totals of the approved lines among the selected ones.
    params << cikti(QStringLiteral("BRUTTUTAR"), db::Type::Real) << cikti(QStringLiteral("SATIRISK"), db::Type::Real)
           << cikti(QStringLiteral("TOPLAMISK"), db::Type::Real) << cikti(QStringLiteral("KDV"), db::Type::Real);
    return m_db->baglanti().callProcedure(QStringLiteral("ap_Sepet"), params, 90);
}

db::Params TestSepetSiparis::siparisParametreleri(bool tumu, bool plasiyer)
{
    // The sender is the representative when he places the order, otherwise the customer himself.
    const QString kullanici = plasiyer ? QStringLiteral("P03") : Cari;
    // NAKLIYE true makes the order carry the 150 cargo fee that siparisOnayliSatirlardanKurulur
    // expects in NAKLIYE_TUTAR.
    return {metin(QStringLiteral("CARIKOD"), Cari),
            metin(QStringLiteral("PLASIYERMI"), plasiyer ? QStringLiteral("E") : QStringLiteral("H")),
            metin(QStringLiteral("PLASIYERKODU"), plasiyer ? QStringLiteral("P03") : QString()),
            tam(QStringLiteral("TERMINALNO"), 1),
            bit(QStringLiteral("TUMU"), tumu),
            metin(QStringLiteral("SIPARISNOT"), QStringLiteral("Öğleden önce teslim")),
            metin(QStringLiteral("SEVKTIPI"), QStringLiteral("BVAR")),
            metin(QStringLiteral("SEVKFIRMA"), QStringLiteral("AMBAR")),
            metin(QStringLiteral("GONDERENID"), kullanici),
            bit(QStringLiteral("NAKLIYE"), true),
            metin(QStringLiteral("SUBEKODU"), QStringLiteral("1")),
            tam(QStringLiteral("DEPOKODU"), 1)};
}

// Checks each line's prices against Satir and the four totals against Toplamlar. It then approves
// and unapproves all lines to see the totals follow sp_onay.
void TestSepetSiparis::sepetSatirlariVeToplamlar()
{
    const db::Result r = sepet(true, false);
    const db::RowSet &rs = r.first();
    QCOMPARE(rs.rowCount(), 4); // every line, approved or not
    // These are in the order init inserted them, so row i of the result is satirlar[i].
    const QList<Satir> satirlar = {{U1, 3, 0, 0}, {U2, 4, 10, 0}, {U3, 10, 0, 0}, {U4, 1, 0, 700}};
    for (int i = 0; i < rs.rowCount(); ++i) {
        const Satir &s = satirlar.at(i);
        QCOMPARE(rs.text(i, QStringLiteral("stok_kodu")), QLatin1String(s.urun.kod));
        QCOMPARE(rs.real(i, QStringLiteral("Liste_fiat")), s.urun.liste);
        DORT_HANE_ESIT(rs.real(i, QStringLiteral("NETMALIYET")), s.birim());
        DORT_HANE_ESIT(rs.real(i, QStringLiteral("KDVNETMALIYET")), r4(s.birim() * 1.2));
        KURUS_ESIT(rs.real(i, QStringLiteral("NETTOPLAM")), s.net());
        KURUS_ESIT(rs.real(i, QStringLiteral("KDVLINETTOPLAM")), s.kdvli());
        // ORAN1 is the 10 percent general discount, the same on every line.
        QCOMPARE(rs.real(i, QStringLiteral("ORAN1")), 10.0);
        QCOMPARE(rs.real(i, QStringLiteral("ORAN6")), s.urun.grupIskonto);
    }
    // the totals cover the approved lines (not the third)
    Toplamlar t;
    t.ekle(satirlar.at(0));
    t.ekle(satirlar.at(1));
    t.ekle(satirlar.at(3));
    KURUS_ESIT(r.output(QStringLiteral("BRUTTUTAR")).toDouble(), t.brut);
    KURUS_ESIT(r.output(QStringLiteral("SATIRISK")).toDouble(), t.satirIsk);
    KURUS_ESIT(r.output(QStringLiteral("TOPLAMISK")).toDouble(), t.toplamIsk);
    KURUS_ESIT(r.output(QStringLiteral("KDV")).toDouble(), t.kdv);
    // the figures of this basket, once written out: gross 5,000.00; discounts 1,276.00 of which
    // 551.00 on the lines; VAT 744.80; grand total 4,468.80
    KURUS_ESIT(r.output(QStringLiteral("BRUTTUTAR")).toDouble(), 5000.00);
    KURUS_ESIT(r.output(QStringLiteral("TOPLAMISK")).toDouble(), 1276.00);
    KURUS_ESIT(r.output(QStringLiteral("SATIRISK")).toDouble(), 551.00);
    KURUS_ESIT(r.output(QStringLiteral("KDV")).toDouble(), 744.80);

    // approving the third line brings it into the totals
    m_db->calistir(QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"),
                   {tam(QStringLiteral("onay"), 1), metin(QStringLiteral("cari_kodu"), Cari)});
    // SPT-3 adds 10 × 80 = 800 gross, so BRUTTUTAR must become 5800.00.
    t.ekle(satirlar.at(2));
    KURUS_ESIT(sepet(true, false).output(QStringLiteral("BRUTTUTAR")).toDouble(), t.brut);
    // nothing approved: every total 0
    m_db->calistir(QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"),
                   {tam(QStringLiteral("onay"), 0), metin(QStringLiteral("cari_kodu"), Cari)});
    // Rows are listed whatever their sp_onay, so the count stays 4 while the totals vanish.
    const db::Result bos = sepet(true, false);
    QCOMPARE(bos.first().rowCount(), 4);
    for (const char *ad : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        QCOMPARE(bos.output(QLatin1String(ad)).toDouble(), 0.0);
}

void TestSepetSiparis::kullaniciSepetiYalnizKendiSatirlari()
{
    // "Kullanıcı Sepeti": the representative's own lines (2 and 4), the dealer's own lines (1 and 3)
    const db::Result temsilci = sepet(false, true);
    QCOMPARE(temsilci.first().rowCount(), 2);
    // Gross is 1000 + 1000 = 2000.00 and VAT is 141.82 + 140.00 = 281.82.
    Toplamlar t;
    t.ekle({U2, 4, 10, 0});
    t.ekle({U4, 1, 0, 700});
    KURUS_ESIT(temsilci.output(QStringLiteral("BRUTTUTAR")).toDouble(), t.brut);
    KURUS_ESIT(temsilci.output(QStringLiteral("KDV")).toDouble(), t.kdv);
    // With plasiyer false and TUMU false, the result is the dealer's lines SPT-1 and the
    // unapproved SPT-3.
    const db::Result bayi = sepet(false, false);
    QCOMPARE(bayi.first().rowCount(), 2);
    QCOMPARE(bayi.first().text(0, QStringLiteral("sepet_kayit")), Cari);
    QCOMPARE(temsilci.first().text(0, QStringLiteral("sepet_kayit")), QStringLiteral("P03"));
    // the query form gives the same rows
    QCOMPARE(sepet(false, true, false).first().rowCount(), 2);
}

// Checks that ap_Sepet returns every column listed below, then the stock fields of the first line,
// SPT-1.
void TestSepetSiparis::sepetKolonlari()
{
    const db::RowSet rs = sepet(true, false).first();
    for (const char *kolon :
         {"INCKEYNO",     "sp_onay",        "stok_kodu",   "STOK_ADI",   "IMG",         "sp_not",       "sepet_kayit",
          "uretici_kodu", "kayit_zamani",   "marka",       "muadil",     "muadil_kod",  "miktar",       "stok_durum",
          "stok_durum1",  "stok_durum2",    "stok_durum3", "TSTOKDURUM", "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2",
          "STOK_BAKIYE3", "olcu_br1",       "Liste_fiat",  "ORAN1",      "ORAN2",       "ORAN3",        "ORAN4",
          "ORAN5",        "ORAN6",          "ORAN7",       "cep_isk",    "OZELFIYAT",   "NETMALIYET",   "KDVNETMALIYET",
          "NETTOPLAM",    "KDVLINETTOPLAM", "raf_kodu",    "KAMPANYA"})
        QVERIFY2(rs.hasColumn(QLatin1String(kolon)), kolon);
    // init sets only BAKIYE0, to 40, for SPT-1, and the procedure reports that as these two status
    // texts.
    QCOMPARE(rs.text(0, QStringLiteral("stok_durum")), QStringLiteral("1VAR"));
    QCOMPARE(rs.text(0, QStringLiteral("stok_durum1")), QStringLiteral("5YOK"));
    QCOMPARE(rs.real(0, QStringLiteral("STOK_BAKIYE")), 40.0);
    // The line's recording time must equal ReferansVeritabani::simdi() exactly.
    QCOMPARE(rs.dateTime(0, QStringLiteral("kayit_zamani")), ReferansVeritabani::simdi());
}

// Places an order as P03 for his own lines, then checks the order head, the detail lines and what
// stays in the basket.
void TestSepetSiparis::siparisOnayliSatirlardanKurulur()
{
    // The totals are read before ordering, because the order removes the lines and the head must
    // carry these same figures.
    const db::Result onceki = sepet(false, true);
    const int siparisler = m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt();
    m_db->calistir(SiparisKaydet, siparisParametreleri(false, true));

    // one order more, waiting for approval, with the basket's totals
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), siparisler + 1);
    // The newest order is the one with the highest siparis_no.
    const db::RowSet bas = m_db->satirlar(QStringLiteral("SELECT * FROM tb_siparis ORDER BY siparis_no DESC LIMIT 1"));
    const qint64 no = bas.integer(0, QStringLiteral("siparis_no"));
    QCOMPARE(bas.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(bas.text(0, QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
    QCOMPARE(bas.text(0, QStringLiteral("kilitli")), QStringLiteral("H"));
    QCOMPARE(bas.text(0, QStringLiteral("cari_kodu")), Cari);
    QCOMPARE(bas.text(0, QStringLiteral("kayit_carikodu")), Cari);
    QCOMPARE(bas.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    QCOMPARE(bas.text(0, QStringLiteral("plasiyer_kodu")), QStringLiteral("P03"));
    QCOMPARE(bas.text(0, QStringLiteral("kosul_kodu")), QStringLiteral("A"));
    // Condition and term are not among the parameters, so the procedure takes them from stored
    // data for Cari.
    QCOMPARE(bas.integer(0, QStringLiteral("vade")), 60);
    QCOMPARE(bas.text(0, QStringLiteral("SEVKTIPI")), QStringLiteral("BVAR"));
    QCOMPARE(bas.text(0, QStringLiteral("SEVKFIRMA")), QStringLiteral("AMBAR"));
    QCOMPARE(bas.text(0, QStringLiteral("SUBE_KODU")), QStringLiteral("1"));
    QCOMPARE(bas.integer(0, QStringLiteral("DEPO_KODU")), 1);
    QCOMPARE(bas.boolean(0, QStringLiteral("ISNAKLIYE")), true);
    QCOMPARE(bas.real(0, QStringLiteral("NAKLIYE_TUTAR")), 150.0);
    QCOMPARE(bas.text(0, QStringLiteral("siparis_not")), QStringLiteral("Öğleden önce teslim"));
    QCOMPARE(bas.dateTime(0, QStringLiteral("tarih")), ReferansVeritabani::simdi());
    // For the representative's view these are gross 2000.00, discount 290.91 + 300.00 = 590.91 and
    // VAT 281.82. genel_toplam is therefore 2000.00 − 590.91 + 281.82 + 150.00 = 1840.91.
    const double brut = onceki.output(QStringLiteral("BRUTTUTAR")).toDouble();
    const double isk = onceki.output(QStringLiteral("TOPLAMISK")).toDouble();
    const double kdv = onceki.output(QStringLiteral("KDV")).toDouble();
    KURUS_ESIT(bas.real(0, QStringLiteral("brut_toplam")), brut);
    KURUS_ESIT(bas.real(0, QStringLiteral("iskonto")), isk);
    KURUS_ESIT(bas.real(0, QStringLiteral("kdv")), kdv);
    // the cargo fee is part of what the customer pays
    KURUS_ESIT(bas.real(0, QStringLiteral("genel_toplam")), brut - isk + kdv + 150.0);

    // its lines are exactly the approved lines of that view, priced as the basket showed them
    const db::RowSet detay =
        m_db->satirlar(QStringLiteral("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N ORDER BY SIRA"),
                       {tam(QStringLiteral("N"), no)});
    // Basket rows and detail rows are compared by index, so the detail's SIRA order must follow
    // the basket's row order.
    const db::RowSet beklenen = onceki.first();
    QCOMPARE(detay.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(detay.integer(i, QStringLiteral("SIRA")), i + 1);
        QCOMPARE(detay.text(i, QStringLiteral("stok_kodu")), beklenen.text(i, QStringLiteral("stok_kodu")));
        QCOMPARE(detay.real(i, QStringLiteral("miktar")), beklenen.real(i, QStringLiteral("miktar")));
        QCOMPARE(detay.real(i, QStringLiteral("netfiyat")), beklenen.real(i, QStringLiteral("NETMALIYET")));
        QCOMPARE(detay.real(i, QStringLiteral("brutfiyat")), beklenen.real(i, QStringLiteral("Liste_fiat")));
        // Every detail line records P03, the sender of this order.
        QCOMPARE(detay.text(i, QStringLiteral("kayit_id")), QStringLiteral("P03"));
        // the gross price with the line's six discounts gives its net price (the order detail
        // recomputes its totals that way), up to the rounding of the unit prices
        double fiyat = detay.real(i, QStringLiteral("brutfiyat"));
        // Multiplies the gross price by each of isk1 to isk6 in turn. The tolerance of 0.0002
        // allows for the four-place rounding of the stored prices.
        for (int k = 1; k <= 6; ++k)
            fiyat *= 1 - detay.real(i, QStringLiteral("isk%1").arg(k)) / 100;
        QVERIFY(qAbs(fiyat - detay.real(i, QStringLiteral("netfiyat"))) < 0.0002);
    }
    // and only they left the basket
    const db::RowSet kalan = sepet(true, false).first();
    // The dealer's two lines remain, including the approved SPT-1, because TUMU false took only
    // P03's lines.
    QCOMPARE(kalan.rowCount(), 2);
    QCOMPARE(kalan.text(0, QStringLiteral("sepet_kayit")), Cari);
    QCOMPARE(kalan.text(1, QStringLiteral("sepet_kayit")), Cari);
}

// Unapproves every line, then expects the order call to throw an error naming approved lines,
// leaving both tb_siparis and the basket unchanged.
void TestSepetSiparis::onayliSatirYoksaSiparisYok()
{
    m_db->calistir(QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = :C"),
                   {metin(QStringLiteral("C"), Cari)});
    const int siparisler = m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt();
    try {
        m_db->calistir(SiparisKaydet, siparisParametreleri(true, false));
        // QFAIL records a failure and returns, so reaching it means no error was raised.
        QFAIL("an order without approved lines must fail");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("onaylanmış")), qPrintable(e.message()));
    }
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), siparisler);
    QCOMPARE(sepet(true, false).first().rowCount(), 4);
}

void TestSepetSiparis::siparisTekParcaHalinde()
{
    // a failure while writing the lines leaves neither an order head nor a changed basket
    auto &sqlite = static_cast<db::SqliteConnection &>(m_db->baglanti());
    // The trigger aborts every insert into tb_siparisdetay, so the first detail line of the order
    // fails.
    sqlite.executeScript(QStringLiteral("CREATE TRIGGER TR_TEST_HATA BEFORE INSERT ON tb_siparisdetay "
                                        "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END;"));
    const int siparisler = m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt();
    try {
        m_db->calistir(SiparisKaydet, siparisParametreleri(true, false));
        QFAIL("the failure must reach the caller");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("disk dolu")), qPrintable(e.message()));
    }
    // No head row may survive the failed detail insert, and the basket must keep all four lines.
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), siparisler);
    QCOMPARE(sepet(true, false).first().rowCount(), 4);
    // Dropped before the second order, which would otherwise fail the same way.
    sqlite.executeScript(QStringLiteral("DROP TRIGGER TR_TEST_HATA;"));
    // the whole basket: three approved lines become the order, the unapproved one stays
    m_db->calistir(SiparisKaydet, siparisParametreleri(true, false));
    // SPT-1, SPT-2 and SPT-4 make the three detail rows of the newest order.
    QCOMPARE(
        m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = (SELECT max(siparis_no) "
                                   "FROM tb_siparis)"))
            .toInt(),
        3);
    const db::RowSet kalan = sepet(true, false).first();
    QCOMPARE(kalan.rowCount(), 1);
    QCOMPARE(kalan.text(0, QStringLiteral("stok_kodu")), QLatin1String(U3.kod));
}

// Deletes one line by key, then P03's part of the basket, then the whole basket, checking what
// survives each step.
void TestSepetSiparis::satirVeSepetSilme()
{
    const db::RowSet rs = sepet(true, false).first();
    // Row 2 is SPT-3, the unapproved dealer line, removed by its INCKEYNO.
    m_db->calistir(QStringLiteral("EXEC ap_SepetDeleteID :KEY"),
                   {tam(QStringLiteral("KEY"), rs.integer(2, QStringLiteral("INCKEYNO")))});
    QCOMPARE(sepet(true, false).first().rowCount(), 3);
    // the user's part: the representative's two lines go, the dealer's stays
    const QString sil = QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU");
    // TUMU false with PLASIYERMI E and P03 removes SPT-2 and SPT-4 and leaves SPT-1.
    m_db->calistir(sil,
                   {metin(QStringLiteral("CARIKOD"), Cari), metin(QStringLiteral("PLASIYERMI"), QStringLiteral("E")),
                    metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P03")), tam(QStringLiteral("TERMINALNO"), 1),
                    bit(QStringLiteral("TUMU"), false)});
    const db::RowSet kalan = sepet(true, false).first();
    QCOMPARE(kalan.rowCount(), 1);
    QCOMPARE(kalan.text(0, QStringLiteral("sepet_kayit")), Cari);
    // the whole basket; another customer's basket stays
    const int baska = m_db->deger(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0001'")).toInt();
    // Guards the later comparison: without rows for B0001, an unchanged count of 0 would prove
    // nothing.
    QVERIFY(baska > 0);
    m_db->calistir(sil,
                   {metin(QStringLiteral("CARIKOD"), Cari), metin(QStringLiteral("PLASIYERMI"), QStringLiteral("E")),
                    metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P03")), tam(QStringLiteral("TERMINALNO"), 1),
                    bit(QStringLiteral("TUMU"), true)});
    // Although the call names P03, TUMU true removes the dealer's remaining line too.
    QCOMPARE(sepet(true, false).first().rowCount(), 0);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0001'")).toInt(), baska);
}

// Lists the shipment types offered for a basket, and checks that placing an order updates the
// detail text of the type it used.
void TestSepetSiparis::sevkTipleri()
{
    const QString cumle = QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP");
    // Returns both the SEVK_TIPI texts, for comparing whole lists, and the rows, for reading other
    // columns by index.
    const auto tipler = [&](const QString &cari, bool plasiyer) {
        const db::RowSet rs =
            m_db->satirlar(cumle, {metin(QStringLiteral("CARIKOD"), cari), bit(QStringLiteral("TIP"), plasiyer)});
        QStringList liste;
        for (int i = 0; i < rs.rowCount(); ++i)
            liste << rs.text(i, QStringLiteral("SEVK_TIPI"));
        return std::make_pair(liste, rs);
    };
    // a placeholder first, then the active types in their order; representatives get their own
    const auto [bayi, bayiSatirlari] = tipler(Cari, false);
    // Index 0 is the empty placeholder, so AMBAR is row 2 and KENDİ ARACIMIZ row 3 in the indexed
    // checks below.
    QCOMPARE(bayi, QStringList({QString(), QStringLiteral("ANLAŞMALI KARGO"), QStringLiteral("AMBAR"),
                                QStringLiteral("KENDİ ARACIMIZ"), QStringLiteral("MÜŞTERİ TESLİM ALACAK")}));
    QVERIFY(bayiSatirlari.hasColumn(QStringLiteral("SEVK_ACIKLAMA")));
    QVERIFY(tipler(Cari, true).first.contains(QStringLiteral("PLASİYER TESLİM")));
    // a customer limited to his own list
    QCOMPARE(tipler(QStringLiteral("B0003"), false).first,
             QStringList({QString(), QStringLiteral("ANLAŞMALI KARGO"), QStringLiteral("MÜŞTERİ TESLİM ALACAK")}));
    // after an order with a type, its row tells the date of that last order; the other rows keep
    // the dates of the customer's earlier orders
    const db::RowSet once = tipler(Cari, false).second;
    // Checked first, so the later match can only come from the new order.
    QVERIFY(once.text(2, QStringLiteral("SEVK_DETAY")) != QStringLiteral("Son sipariş 17.03.2025"));
    // siparisParametreleri sends SEVKFIRMA AMBAR, the type whose row is expected to change.
    m_db->calistir(SiparisKaydet, siparisParametreleri(true, false));
    const db::RowSet son = tipler(Cari, false).second;
    QCOMPARE(son.text(2, QStringLiteral("SEVK_TIPI")), QStringLiteral("AMBAR"));
    QCOMPARE(son.text(2, QStringLiteral("SEVK_DETAY")), QStringLiteral("Son sipariş 17.03.2025"));
    QCOMPARE(son.text(1, QStringLiteral("SEVK_DETAY")), once.text(1, QStringLiteral("SEVK_DETAY")));
    // Row 3 must stay empty; the order changes only the row of its own type.
    QCOMPARE(son.text(3, QStringLiteral("SEVK_DETAY")), QString());
}

// Each row gives a customer, an amount and the cargo flag, plus the expected pay-first flag and
// amount to pay.
void TestSepetSiparis::odemeyeYonlendirme_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<bool>("nakliye");
    QTest::addColumn<bool>("once");
    QTest::addColumn<double>("odenecek");
    // B0009 pays before his orders are accepted; the cargo fee of the settings row (150) is added
    QTest::newRow("pesin kargolu") << QStringLiteral("B0009") << 1000.0 << true << true << 1150.0;
    QTest::newRow("pesin") << QStringLiteral("B0009") << 1000.5 << false << true << 1000.5;
    // With a zero amount, even B0009 is not sent to payment and nothing is due.
    QTest::newRow("pesin tutarsiz") << QStringLiteral("B0009") << 0.0 << true << false << 0.0;
    // Cari is not sent to payment even for the basket's grand total with the cargo flag on.
    QTest::newRow("vadeli") << Cari << 4468.8 << true << false << 0.0;
    // An unknown code still returns one row, with false and 0.
    QTest::newRow("bilinmeyen cari") << QStringLiteral("X9999") << 100.0 << false << false << 0.0;
}

void TestSepetSiparis::odemeyeYonlendirme()
{
    QFETCH(QString, cari);
    QFETCH(double, tutar);
    QFETCH(bool, nakliye);
    QFETCH(bool, once);
    QFETCH(double, odenecek);
    const db::RowSet rs =
        m_db->satirlar(QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE"),
                       {metin(QStringLiteral("CARIKOD"), cari), ondalik(QStringLiteral("TUTAR"), tutar),
                        bit(QStringLiteral("NAKLIYE"), nakliye)});
    // Exactly one row: column 0 is the pay-first flag, read through toBoolean, and column 1 is the
    // amount to pay.
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(db::RowSet::toBoolean(rs.at(0, 0)), once);
    QCOMPARE(rs.at(0, 1).toDouble(), odenecek);
}

// Opens payment requests through ap_OdemeIstekKaydet and checks the header, its detail lines and
// the basket, which must not change.
void TestSepetSiparis::odemeIstegi()
{
    // Fills the twelve order inputs plus TUTAR and the ODEMENO output, and returns the request
    // number, or 0 when none was opened.
    const auto istek = [&](const QString &cari, bool tumu, const QString &not_, double tutar) {
        db::Params p = {metin(QStringLiteral("CARIKOD"), cari),
                        metin(QStringLiteral("PLASIYERMI"), QStringLiteral("H")),
                        metin(QStringLiteral("PLASIYERKODU"), QString()),
                        tam(QStringLiteral("TERMINALNO"), 1),
                        bit(QStringLiteral("TUMU"), tumu),
                        metin(QStringLiteral("SIPARISNOT"), not_),
                        metin(QStringLiteral("SEVKTIPI"), QString()),
                        metin(QStringLiteral("SEVKFIRMA"), QString()),
                        metin(QStringLiteral("GONDERENID"), cari),
                        ondalik(QStringLiteral("NAKLIYE"), 1),
                        metin(QStringLiteral("SUBEKODU"), QStringLiteral("0")),
                        metin(QStringLiteral("DEPOKODU"), QStringLiteral("0")),
                        ondalik(QStringLiteral("TUTAR"), tutar),
                        cikti(QStringLiteral("ODEMENO"), db::Type::Integer)};
        return m_db->baglanti()
            .callProcedure(QStringLiteral("ap_OdemeIstekKaydet"), p)
            .output(QStringLiteral("ODEMENO"))
            .toLongLong();
    };
    // before the order: the request carries the approved lines; the basket stays as it is
    const qint64 no = istek(Cari, true, QStringLiteral("Sipariş notu"), 4618.80);
    QVERIFY(no > 0);
    const db::RowSet kayit = m_db->satirlar(QStringLiteral("SELECT * FROM TB_ODEMEISTEK WHERE ODEME_NO = :N"),
                                            {tam(QStringLiteral("N"), no)});
    QCOMPARE(kayit.real(0, QStringLiteral("TUTAR")), 4618.80);
    QCOMPARE(kayit.text(0, QStringLiteral("DURUM")), QStringLiteral("B"));
    QCOMPARE(kayit.text(0, QStringLiteral("CARI_KOD")), Cari);
    // Three detail rows: the approved SPT-1, SPT-2 and SPT-4, but not SPT-3.
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEKDETAY WHERE ODEME_NO = :N"),
                         {tam(QStringLiteral("N"), no)})
                 .toInt(),
             3);
    // Unlike the order procedure, requesting payment leaves the basket's lines in place.
    QCOMPARE(sepet(true, false).first().rowCount(), 4);
    // the POS page's direct payment: no amount, no lines, a number all the same
    const qint64 direkt = istek(QStringLiteral("B0001"), false, QStringLiteral("DIREK POS"), 0);
    // Numbers rise from one request to the next.
    QVERIFY(direkt > no);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEKDETAY WHERE ODEME_NO = :N"),
                         {tam(QStringLiteral("N"), direkt)})
                 .toInt(),
             0);
    // nothing to open: an unknown customer, or an amount without approved lines
    QCOMPARE(istek(QStringLiteral("X9999"), true, QString(), 100), 0);
    QCOMPARE(istek(QStringLiteral("B0020"), true, QString(), 100), 0);
}

// Reads the approval desk with and without locked orders and compares it with direct counts of
// tb_siparis. It checks the fields a failed or locked order must fill, then places an order and
// sends a failed one back.
void TestSepetSiparis::onayMasasi()
{
    const QString cumle = QStringLiteral("EXEC ap_BekleyenSiparis :KILIT");
    // the demo's desk: waiting and failed orders; locked ones only when they are asked for
    const db::RowSet hepsi = m_db->satirlar(cumle, {bos(QStringLiteral("KILIT"))});
    const db::RowSet kilitsiz = m_db->satirlar(cumle, {metin(QStringLiteral("KILIT"), QStringLiteral("H"))});
    QCOMPARE(hepsi.rowCount(),
             m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis WHERE onaylanmis IN ('H','X')")).toInt());
    QCOMPARE(
        kilitsiz.rowCount(),
        m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparis WHERE onaylanmis IN ('H','X') AND kilitli = 'H'"))
            .toInt());
    // The fixture must hold at least one locked waiting or failed order, otherwise this fails.
    QVERIFY(kilitsiz.rowCount() < hepsi.rowCount());
    bool hataVar = false;
    for (int i = 0; i < hepsi.rowCount(); ++i) {
        const QString durum = hepsi.text(i, QStringLiteral("ONAYLANMIS"));
        QVERIFY(durum == QLatin1String("H") || durum == QLatin1String("X"));
        if (durum == QLatin1String("X")) {
            // Status X marks a failed order, which must carry its error text in HATAACK.
            QVERIFY(!hepsi.text(i, QStringLiteral("HATAACK")).isEmpty());
            hataVar = true;
        }
        if (hepsi.text(i, QStringLiteral("kilitli")) == QLatin1String("E"))
            QVERIFY(!hepsi.text(i, QStringLiteral("KILIT_SEBEP")).isEmpty());
    }
    // The fixture must also hold at least one failed order.
    QVERIFY(hataVar);
    for (const char *kolon :
         {"KILIT_SEBEP",  "siparis_no",  "SUBEADI",       "tarih",         "SEVKTIPI",    "SEVKFIRMA",     "kilitli",
          "cari_kodu",    "KOSUL_KODU",  "PLASIYER_KODU", "muhasebe_onay", "cari_isim",   "ILCE",          "IL",
          "genel_toplam", "siparis_not", "ONAYLANMIS",    "HATAACK",       "kilit_sifre", "KILIT_ACIKLAMA"})
        QVERIFY2(hepsi.hasColumn(QLatin1String(kolon)), kolon);
    // a new order comes to the desk with its branch's name; "Tekrar Dene" sends a failed one back
    m_db->calistir(SiparisKaydet, siparisParametreleri(true, false));
    const db::RowSet yeni = m_db->satirlar(cumle, {metin(QStringLiteral("KILIT"), QStringLiteral("H"))});
    // The new order is taken to be the last row of the unlocked desk.
    const int son = yeni.rowCount() - 1;
    QCOMPARE(yeni.text(son, QStringLiteral("cari_kodu")), Cari);
    // SUBEADI comes from branch code 1, which siparisParametreleri sends with the order.
    QCOMPARE(yeni.text(son, QStringLiteral("SUBEADI")), QStringLiteral("ANKARA ŞUBE"));
    QCOMPARE(yeni.text(son, QStringLiteral("cari_isim")), QStringLiteral("TAŞ OTO PARÇA"));
    const qint64 hatali =
        m_db->deger(QStringLiteral("SELECT min(siparis_no) FROM tb_siparis WHERE onaylanmis = 'X'")).toLongLong();
    // After this update the order is waiting again, with status H.
    m_db->calistir(QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"),
                   {tam(QStringLiteral("SIPARIS_NO"), hatali)});
    QCOMPARE(m_db->deger(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N"),
                         {tam(QStringLiteral("N"), hatali)})
                 .toString(),
             QStringLiteral("H"));
}

void TestSepetSiparis::vadesiGecmisBorc_data()
{
    // Each row gives the days late that count and the expected overdue debt S1 for the four
    // postings that vadesiGecmisBorc inserts for B0020.
    QTest::addColumn<int>("gun");
    QTest::addColumn<double>("borc");
    // invoices of 1,000 due 10 January, 500 due 10 March, 300 due 30 April; 600 paid; today 17 March
    QTest::newRow("30 gun") << 30 << 400.0;      // only the January invoice is more than 30 days late
    // 1000 + 500 − 600 = 900.
    QTest::newRow("vadesi gelen") << 0 << 900.0; // January and March
    // 0 − 600 would be negative; the expected result is 0.
    QTest::newRow("90 gun") << 90 << 0.0;        // none that late: the payment leaves nothing
}

void TestSepetSiparis::vadesiGecmisBorc()
{
    QFETCH(int, gun);
    QFETCH(double, borc);
    // B0020's existing postings are removed so that only the four below make up its account.
    m_db->calistir(QStringLiteral("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0020'"));
    // Three invoices go in BORC and one payment of 600 in ALACAK.
    m_db->calistir(
        QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES "
                       "('B0020', '2024-11-10', '2025-01-10', 1000, 0), ('B0020', '2025-01-10', '2025-03-10', 500, 0), "
                       "('B0020', '2025-03-01', '2025-04-30', 300, 0), ('B0020', '2025-02-01', '2025-02-01', 0, 600)"));
    const db::RowSet rs =
        m_db->satirlar(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                       {metin(QStringLiteral("CARIKOD"), QStringLiteral("B0020")), tam(QStringLiteral("VADE"), gun)});
    // S1 in the first row is the overdue debt.
    QCOMPARE(rs.real(0, QStringLiteral("S1")), borc);
    // the demo: an overdue dealer above the warning limit of the settings, a punctual one at 0
    const auto s1 = [&](const char *cari) {
        return m_db
            ->deger(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                    {metin(QStringLiteral("CARIKOD"), QLatin1String(cari)), tam(QStringLiteral("VADE"), 30)})
            .toDouble();
    };
    QVERIFY(s1("B0008") > m_db->deger(QStringLiteral("SELECT VADE_ALTLIMIT FROM tb_ayarlar")).toDouble());
    QCOMPARE(s1("B0001"), 0.0);
}

// Adds order lines for the basket products to TBLSIPATRA. It then checks one customer's open-order
// balance over a period and one product's open orders per branch.
void TestSepetSiparis::siparisBakiyeleri()
{
    // S900001 orders 10 of SPT-1 with 4 delivered, and 5 of SPT-2 with all 5 delivered. S900002 is
    // an open SPT-1 line dated before the first period, S900003 belongs to B0021 in branch 1, and
    // SAT900 is a G line for another code.
    m_db->calistir(QStringLiteral(
        "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_ACIKLAMA, "
        "FIRMA_DOVTUT, SUBE_KODU) VALUES ('SPT-1', 'S900001', 10, 'C', '2025-02-01', 771.64, 'B0020', 4, 0), "
        "('SPT-2', 'S900001', 5, 'C', '2025-02-01', 200, 'B0020', 5, 0), "
        "('SPT-1', 'S900002', 3, 'C', '2023-01-01', 700, 'B0020', 0, 0), "
        "('SPT-1', 'S900003', 8, 'C', '2025-03-01', 760, 'B0021', 2, 1), "
        "('SPT-1', 'SAT900', 50, 'G', '2025-03-01', 500, 'AKSAN', 0, 0)"));
    // Customer, then the start and end date of the period.
    const QString cumle = QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH");
    const db::RowSet rs = m_db->satirlar(cumle, {metin(QStringLiteral("CARKODS"), QStringLiteral("B0020")),
                                                 tarih(QStringLiteral("ilktarih"), QDate(2024, 1, 1)),
                                                 tarih(QStringLiteral("sontarih"), QDate(2025, 12, 31))});
    // only the line still open in the period: 10 ordered, 4 delivered
    const db::RowSet demo =
        m_db->satirlar(QStringLiteral("SELECT count(*) FROM TBLSIPATRA WHERE STHAR_ACIKLAMA = 'B0020' "
                                      "AND STHAR_GCKOD = 'C' AND STHAR_GCMIK > FIRMA_DOVTUT AND "
                                      "STHAR_TARIH >= '2024-01-01' AND FISNO NOT LIKE 'S9%'"));
    // These are the fixture's own open C lines for B0020 in the period, leaving out this test's S9
    // receipts.
    const int demoSatir = demo.at(0, 0).toInt();
    // Only S900001's SPT-1 line is added. Its SPT-2 line is fully delivered, S900002 falls before
    // the period, and the other two lines are not B0020's open C lines.
    QCOMPARE(rs.rowCount(), demoSatir + 1);
    // Searched by receipt number, because the test does not fix where the new line falls among the
    // fixture's rows.
    int bulunan = -1;
    for (int i = 0; i < rs.rowCount(); ++i)
        if (rs.text(i, QStringLiteral("FISNO")) == QLatin1String("S900001"))
            bulunan = i;
    QVERIFY(bulunan >= 0);
    QCOMPARE(rs.text(bulunan, QStringLiteral("stok_kodu")), QStringLiteral("SPT-1"));
    QCOMPARE(rs.text(bulunan, QStringLiteral("stok_Adi")), QStringLiteral("SEPET ÜRÜNÜ"));
    QCOMPARE(rs.real(bulunan, QStringLiteral("STHAR_GCMIK")), 10.0);
    // FIRMA_DOVTUT of 4 comes back as the delivered quantity, leaving 10 − 4 = 6.
    QCOMPARE(rs.real(bulunan, QStringLiteral("TESLIMMIK")), 4.0);
    QCOMPARE(rs.real(bulunan, QStringLiteral("KALANMIK")), 6.0);
    // The remaining 6 at net price 771.64: 6 × 771.64 = 4629.84.
    KURUS_ESIT(rs.real(bulunan, QStringLiteral("NETTUTAR")), 4629.84);
    QCOMPARE(rs.date(bulunan, QStringLiteral("sthar_tarih")), QDate(2025, 2, 1));
    for (const char *kolon :
         {"FISNO", "sthar_tarih", "stok_kodu", "stok_Adi", "URETICI_KODU", "MARKA", "muadil", "muadil_kod",
          "STOK_DURUM", "STOK_BAKIYE", "STHAR_GCMIK", "TESLIMMIK", "KALANMIK", "NETTUTAR"})
        QVERIFY2(rs.hasColumn(QLatin1String(kolon)), kolon);
    // the 1900-2050 range of the customer window takes the old line too
    QCOMPARE(m_db->satirlar(cumle, {metin(QStringLiteral("CARKODS"), QStringLiteral("B0020")),
                                    tarih(QStringLiteral("ILKTARIH"), QDate(1900, 1, 1)),
                                    tarih(QStringLiteral("SONTARIH"), QDate(2050, 12, 31))})
                 .rowCount(),
             rs.rowCount() + 1);

    // per product, every customer's open lines in branch 0
    const db::RowSet urun = m_db->satirlar(
        QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"),
        {metin(QStringLiteral("STOKKODU"), QStringLiteral("SPT-1")), tam(QStringLiteral("SUBEKODU"), 0)});
    QCOMPARE(urun.rowCount(), 2); // S900001 and the old S900002; not the other branch, not the purchase order
    // Both rows belong to B0020, so either one shows its name.
    QCOMPARE(urun.text(0, QStringLiteral("CARI_ISIM")), QStringLiteral("KAYA OTO PARÇA LTD. ŞTİ."));
    // The second row is S900001, with 6 left; S900002 has 3 left.
    QCOMPARE(urun.real(1, QStringLiteral("KALANMIK")), 6.0);
    for (const char *kolon : {"STHAR_TARIH", "FISNO", "STOK_KODU", "CARI_ISIM", "STHAR_GCMIK", "TESLIMMIK", "KALANMIK"})
        QVERIFY2(urun.hasColumn(QLatin1String(kolon)), kolon);
}

// Runs the cases with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSepetSiparis)
#include "tst_sepetsiparis.moc"
