/*
 * Tests the accounting stored procedures of the reference database with Qt Test. Each test gets a
 * fresh ReferansVeritabani from init, which cleanup destroys. Most tests first call hareketleriYaz
 * to replace customer B0020's movements with a short hand-made list. They then call a procedure,
 * directly or through the ekstre and yaslandirma helpers that supply its output parameters, and
 * compare rows and outputs with amounts traced by hand. The last tests check rules that must hold
 * across all the demo data, and the upgrade of a version-3 file.
 */
#include "referansfixture.h"

#include "companydb/sqlitefile.h"

#include <QFile>
#include <cmath>
#include <sqlite3.h>

// The accounts of the reference database: the statement with its running balance and the carried
// balance (ap_CariHareket, ap_CariHareketDokumu, the previous year's procedures), the ageing that
// settles the oldest debts first (ap_GetYaslandirma, ap_BolgeYaslandirmaListesi), the visits and
// collections (ap_ZiyaretListesi) and the shares of returns and payments (ap_PlsOdemeAnalizi), on
// movements worked out by hand, and the demo company's accounts. Today is 17 March 2025.

namespace {

// Decodes the literal as UTF-8, because many literals carry Turkish letters such as İ, Ç and ş
// that must reach the database unchanged.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// A customer whose movements the tests write themselves, under a representative of his own.
const QString Cari = s("B0020");
// Must match the literal 'P09' written by init and hareketleriYaz; changing one without the others
// would take B0020 and his movements out of this representative's lists.
const QString Temsilci = s("P09");

// One TBLCAHAR row as the tests write it: ISO dates "yyyy-mm-dd", a one-letter movement kind, and
// a debit and a credit of which the tests set only one.
struct Hareket
{
    const char *tarih;
    const char *vade;
    const char *belge;
    const char *tur;
    double borc;
    double alacak;
};

} // namespace

// Qt Test runs init before and cleanup after every private slot, so no test sees the movements or
// rows another one wrote.
class TestFinans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ekstreYuruyenBakiye();
    void ekstreDevirAlacakOlabilir();
    void oncekiSene();
    void dokumBasligi();
    void yaslandirmaElleHesaplanan();
    void yaslandirmaBorcYoksa();
    void bolgeYaslandirma();
    void bolgeYaslandirmaNullTumCariler();
    void odemeAnalizi_data();
    void odemeAnalizi();
    void ziyaretListesi();
    void ziyaretGunBasinaBir();
    void tahsilatNotUzunlugu();
    void demoHesaplari();
    void demoEkstreVeYaslandirmaTutarli();
    void surum3tenYukseltme();

private:
    void hareketleriYaz(const QList<Hareket> &hareketler);
    db::Result ekstre(const QString &cari);
    db::Result yaslandirma(const QString &cari);

    // Owned by the test and replaced for each test function; the helpers dereference it, so they
    // are only valid between init and cleanup.
    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestFinans::init()
{
    // A new database per test, so edits to TBLCAHAR, TB_ZIYARET or TB_CARISABIT never leak into
    // the next test.
    m_db = std::make_unique<ReferansVeritabani>();
    // Puts B0020 under P09, which the regional ageing, payment analysis and visit list tests rely
    // on to find him by representative.
    m_db->calistir(s("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P09' WHERE cari_kod = 'B0020'"));
}

void TestFinans::cleanup()
{
    m_db.reset();
}

void TestFinans::hareketleriYaz(const QList<Hareket> &hareketler)
{
    // Clears the customer's movements first, so his balance comes only from the given list; an
    // empty list leaves him with no movements at all.
    m_db->calistir(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = :C"), {metin(s("C"), Cari)});
    for (const Hareket &h : hareketler) {
        // ACIKLAMA is the document number plus " açıklama", which is why the ageing test expects
        // "FB açıklama"; every row is written under P09.
        m_db->calistir(s("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC, "
                         "ALACAK, PLASIYER_KODU) VALUES (:C, :T, :V, :B, :H, :A, :BORC, :ALACAK, 'P09')"),
                       {metin(s("C"), Cari), metin(s("T"), s(h.tarih)), metin(s("V"), s(h.vade)),
                        metin(s("B"), s(h.belge)), metin(s("H"), s(h.tur)), metin(s("A"), s(h.belge) + s(" açıklama")),
                        ondalik(s("BORC"), h.borc), ondalik(s("ALACAK"), h.alacak)});
    }
}

db::Result TestFinans::ekstre(const QString &cari)
{
    // The first row set is the statement; TBORC and TALACAK come back as outputs, seeded with 0.0
    // so their type is Real.
    return m_db->baglanti().callProcedure(
        s("ap_CariHareket"),
        {metin(s("CARIKOD"), cari), cikti(s("TBORC"), db::Type::Real, 0.0), cikti(s("TALACAK"), db::Type::Real, 0.0)});
}

db::Result TestFinans::yaslandirma(const QString &cari)
{
    // Besides the open invoices, returns the delay in days, the acceptable payment date (seeded
    // with a null QVariant, so it stays null when nothing is open) and the customer's card fields
    // and condition code.
    return m_db->baglanti().callProcedure(
        s("ap_GetYaslandirma"),
        {metin(s("CARIKOD"), cari), cikti(s("GECIKMEGUN"), db::Type::Integer, 0),
         cikti(s("ODEMEVADE"), db::Type::Date, QVariant()), cikti(s("CARIISIM"), db::Type::Text, QString()),
         cikti(s("CARIADRES"), db::Type::Text, QString()), cikti(s("CARIL"), db::Type::Text, QString()),
         cikti(s("CARIILCE"), db::Type::Text, QString()), cikti(s("CARITEL"), db::Type::Text, QString()),
         cikti(s("CARIKOSULKOD"), db::Type::Text, QString())});
}

void TestFinans::ekstreYuruyenBakiye()
{
    // 2024: carried 1,000, invoiced 500, paid 300: 1,200 goes into 2025.
    hareketleriYaz({{"2024-01-01", "2024-01-01", "DEVİR", "A", 1000, 0},
                    {"2024-06-10", "2024-07-25", "TVA1", "B", 500, 0},
                    {"2024-07-01", "2024-07-01", "HVL1", "H", 0, 300},
                    {"2025-01-15", "2025-03-01", "TVA2", "B", 800, 0},
                    {"2025-02-05", "2025-02-05", "TVI3", "C", 0, 100},
                    {"2025-02-01", "2025-04-01", "ÇEK1", "G", 0, 1000}});
    // Only TVA2 gets an e-document, so only its statement row should carry the EBELGE mark and the
    // UUID and TIP.
    m_db->calistir(
        s("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES ('TVA2', 'B0020', 'U-2', 'EFATURA')"));
    const db::Result sonuc = ekstre(Cari);
    const db::RowSet &rs = sonuc.first();
    // The three 2024 movements fold into one carried row, leaving that row plus three 2025 rows.
    QCOMPARE(rs.rowCount(), 4);
    const QStringList belgeler = {s("DEVİR"), s("TVA2"), s("ÇEK1"), s("TVI3")};
    // Rows follow the date, not the insertion order: 1,200 carried, +800 TVA2 (15 Jan) = 2,000,
    // -1,000 ÇEK1 (1 Feb) = 1,000, -100 TVI3 (5 Feb) = 900.
    const QList<double> bakiyeler = {1200, 2000, 1000, 900};
    for (int r = 0; r < rs.rowCount(); ++r) {
        QCOMPARE(rs.text(r, s("BELGE_NO")), belgeler.at(r));
        KURUS_ESIT(rs.real(r, s("BAKIYE")), bakiyeler.at(r));
    }
    // the carried balance opens the year as a debit
    QCOMPARE(rs.date(0, s("TARIH")), QDate(2025, 1, 1));
    KURUS_ESIT(rs.real(0, s("BORC")), 1200);
    QCOMPARE(rs.text(0, s("HAREKET_TURU")), s("A"));
    // the invoice with an e-document is marked, the others are not
    QCOMPARE(rs.text(1, s("EBELGE")), s("Getir"));
    QCOMPARE(rs.text(1, s("UUID")), s("U-2"));
    QCOMPARE(rs.text(1, s("TIP")), s("EFATURA"));
    QCOMPARE(rs.text(1, s("HAREKET_TURU")), s("B"));
    QCOMPARE(rs.text(3, s("EBELGE")), QString());
    QCOMPARE(rs.date(1, s("VADE_TARIHI")), QDate(2025, 3, 1));
    // The totals include the carried row: debit 1,200 + 800 = 2,000, credit 1,000 + 100 = 1,100.
    KURUS_ESIT(sonuc.output(s("TBORC")).toDouble(), 2000);
    KURUS_ESIT(sonuc.output(s("TALACAK")).toDouble(), 1100);
}

void TestFinans::ekstreDevirAlacakOlabilir()
{
    // An overpayment in 2024 comes into 2025 as a credit; without earlier movements nothing is carried.
    hareketleriYaz({{"2024-05-01", "2024-06-01", "TVA1", "B", 400, 0},
                    {"2024-06-01", "2024-06-01", "HVL1", "H", 0, 650},
                    {"2025-03-01", "2025-04-01", "TVA2", "B", 100, 0}});
    db::Result sonuc = ekstre(Cari);
    QCOMPARE(sonuc.first().rowCount(), 2);
    // 400 - 650 = -250 is carried as a 250 credit with a zero debit, and +100 in 2025 gives -150.
    KURUS_ESIT(sonuc.first().real(0, s("ALACAK")), 250);
    KURUS_ESIT(sonuc.first().real(0, s("BORC")), 0);
    KURUS_ESIT(sonuc.first().real(1, s("BAKIYE")), -150);
    KURUS_ESIT(sonuc.output(s("TBORC")).toDouble(), 100);
    KURUS_ESIT(sonuc.output(s("TALACAK")).toDouble(), 250);

    // Only a 2025 movement: no carried row is added, so the statement has exactly the one invoice.
    hareketleriYaz({{"2025-03-01", "2025-04-01", "TVA2", "B", 100, 0}});
    sonuc = ekstre(Cari);
    QCOMPARE(sonuc.first().rowCount(), 1);
    QCOMPARE(sonuc.first().text(0, s("BELGE_NO")), s("TVA2"));

    hareketleriYaz({});
    sonuc = ekstre(Cari);
    QCOMPARE(sonuc.first().rowCount(), 0);
    // Even with no rows the result keeps its columns, and the totals come back as 0 rather than
    // null.
    QVERIFY(sonuc.first().hasColumn(s("BAKIYE")));
    KURUS_ESIT(sonuc.output(s("TBORC")).toDouble(), 0);
}

void TestFinans::oncekiSene()
{
    hareketleriYaz({{"2023-11-01", "2023-12-01", "TVA0", "B", 700, 0},
                    {"2024-01-10", "2024-02-10", "TVA1", "B", 500, 0},
                    {"2024-03-01", "2024-03-01", "HVL1", "H", 0, 900},
                    {"2025-01-15", "2025-03-01", "TVA2", "B", 800, 0}});
    // The previous-year statement covers 2024: the 2023 invoice becomes a 700 carried row, and the
    // 2025 invoice is left out.
    const db::RowSet rs = m_db->satirlar(s("EXEC ap_OncekiSeneCariHareket :CARIKOD"), {metin(s("CARIKOD"), Cari)});
    QCOMPARE(rs.rowCount(), 3);
    QCOMPARE(rs.date(0, s("TARIH")), QDate(2024, 1, 1)); // 700 carried from 2023
    KURUS_ESIT(rs.real(0, s("BAKIYE")), 700);
    // 700 + 500 = 1,200, then 1,200 - 900 = 300.
    KURUS_ESIT(rs.real(1, s("BAKIYE")), 1200);
    KURUS_ESIT(rs.real(2, s("BAKIYE")), 300);
    for (const char *sutun : {"TARIH", "BELGE_NO", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE", "ACIKLAMA"})
        QVERIFY(rs.hasColumn(s(sutun)));
    const db::RowSet toplam = m_db->satirlar(s("EXEC ap_OncekiSeneCariToplam :CARIKOD"), {metin(s("CARIKOD"), Cari)});
    QCOMPARE(toplam.rowCount(), 1);
    // The total's columns are read by position: debit first (700 carried + 500 = 1,200), credit
    // second (900).
    KURUS_ESIT(toplam.real(0, 0), 1200);
    KURUS_ESIT(toplam.real(0, 1), 900);
}

void TestFinans::dokumBasligi()
{
    hareketleriYaz({{"2025-01-15", "2025-03-01", "TVA2", "B", 800, 0}});
    const db::Result sonuc = m_db->baglanti().callProcedure(
        s("ap_CariHareketDokumu"),
        {metin(s("CARIKOD"), Cari), cikti(s("TBORC"), db::Type::Real, 0.0), cikti(s("TALACAK"), db::Type::Real, 0.0),
         cikti(s("CARIISIM"), db::Type::Text, QString()), cikti(s("CARIADRES"), db::Type::Text, QString()),
         cikti(s("CARIL"), db::Type::Text, QString()), cikti(s("CARIILCE"), db::Type::Text, QString()),
         cikti(s("CARITEL"), db::Type::Text, QString())});
    QCOMPARE(sonuc.first().rowCount(), 1);
    KURUS_ESIT(sonuc.output(s("TBORC")).toDouble(), 800);
    // The header outputs must equal the customer card's fields, read here straight from
    // TB_CARISABIT.
    const db::RowSet cari =
        m_db->satirlar(s("SELECT cari_isim, adres1, il, ilce, tel1 FROM TB_CARISABIT WHERE cari_kod = 'B0020'"));
    QCOMPARE(sonuc.output(s("CARIISIM")).toString(), cari.text(0, 0));
    QCOMPARE(sonuc.output(s("CARIADRES")).toString(), cari.text(0, 1));
    QCOMPARE(sonuc.output(s("CARIL")).toString(), cari.text(0, 2));
    QCOMPARE(sonuc.output(s("CARIILCE")).toString(), cari.text(0, 3));
    QCOMPARE(sonuc.output(s("CARITEL")).toString(), cari.text(0, 4));
}

void TestFinans::yaslandirmaElleHesaplanan()
{
    // Invoices A 1,000 due 15 Jan, B 2,000 due 24 Feb, C 1,000 due 6 Apr; credits 1,300 (payment)
    // and 200 (return) = 1,500 settle A wholly and 500 of B.
    //   B: 1,500 open, 21 days late (24 Feb to 17 Mar), adat 31,500, running total 1,500
    //   C: 1,000 open, due in 20 days (-20),          adat -20,000, running total 2,500
    // Delay (31,500 - 20,000) / 2,500 = 4.6 -> 5 days; acceptable payment date 17 Mar - 5 = 12 Mar.
    hareketleriYaz({{"2024-12-01", "2025-01-15", "FA", "B", 1000, 0},
                    {"2025-01-10", "2025-02-24", "FB", "B", 2000, 0},
                    {"2025-01-20", "2025-01-20", "HVL", "H", 0, 1300},
                    {"2025-02-20", "2025-04-06", "FC", "B", 1000, 0},
                    {"2025-02-25", "2025-02-25", "IAD", "C", 0, 200}});
    const db::Result sonuc = yaslandirma(Cari);
    const db::RowSet &rs = sonuc.first();
    // FA is settled in full by the credits, so only FB and FC are still open.
    QCOMPARE(rs.rowCount(), 2);
    QCOMPARE(rs.text(0, s("FISNO")), s("FB"));
    KURUS_ESIT(rs.real(0, s("TUTAR")), 1500);
    KURUS_ESIT(rs.real(0, s("GUN")), 21);
    // ADAT is the open amount times the days late: 1,500 × 21 = 31,500 here and 1,000 × -20 =
    // -20,000 for FC.
    KURUS_ESIT(rs.real(0, s("ADAT")), 31500);
    // TOPLAM runs over the open rows, so the last row holds the whole open debt, a fact the demo
    // consistency test relies on.
    KURUS_ESIT(rs.real(0, s("TOPLAM")), 1500);
    QCOMPARE(rs.date(0, s("VADE")), QDate(2025, 2, 24));
    QCOMPARE(rs.date(0, s("TARIH")), QDate(2025, 1, 10));
    QCOMPARE(rs.text(0, s("ACIKLAMA")), s("FB açıklama"));
    QCOMPARE(rs.text(1, s("FISNO")), s("FC"));
    KURUS_ESIT(rs.real(1, s("TUTAR")), 1000);
    KURUS_ESIT(rs.real(1, s("GUN")), -20);
    KURUS_ESIT(rs.real(1, s("ADAT")), -20000);
    KURUS_ESIT(rs.real(1, s("TOPLAM")), 2500);
    QCOMPARE(sonuc.output(s("GECIKMEGUN")).toInt(), 5);
    QCOMPARE(db::RowSet::toDateTime(sonuc.output(s("ODEMEVADE"))).date(), QDate(2025, 3, 12));
    QCOMPARE(sonuc.output(s("CARIKOSULKOD")).toString(),
             m_db->deger(s("SELECT KOSUL_KODU FROM TB_CARISABIT WHERE cari_kod = 'B0020'")).toString());
    QVERIFY(!sonuc.output(s("CARIISIM")).toString().isEmpty());
}

void TestFinans::yaslandirmaBorcYoksa()
{
    // Credits of 2,500 exceed the 2,000 debt, so nothing is open.
    hareketleriYaz(
        {{"2025-01-10", "2025-02-24", "FB", "B", 2000, 0}, {"2025-01-20", "2025-01-20", "HVL", "H", 0, 2500}});
    const db::Result sonuc = yaslandirma(Cari);
    QCOMPARE(sonuc.first().rowCount(), 0);
    // The empty result must still have every ageing column.
    for (const char *sutun : {"FISNO", "ACIKLAMA", "VADE", "TUTAR", "ADAT", "GUN", "TOPLAM", "TARIH"})
        QVERIFY2(sonuc.first().hasColumn(s(sutun)), sutun);
    QCOMPARE(sonuc.output(s("GECIKMEGUN")).toInt(), 0);
    // Without open debt the delay is 0 and the payment date stays null.
    QVERIFY(sonuc.output(s("ODEMEVADE")).isNull());
}

void TestFinans::bolgeYaslandirma()
{
    // The same movements as the hand-worked ageing: 1,000 not due yet, 1,500 21 days late.
    hareketleriYaz({{"2024-12-01", "2025-01-15", "FA", "B", 1000, 0},
                    {"2025-01-10", "2025-02-24", "FB", "B", 2000, 0},
                    {"2025-01-20", "2025-01-20", "HVL", "H", 0, 1300},
                    {"2025-02-20", "2025-04-06", "FC", "B", 1000, 0},
                    {"2025-02-25", "2025-02-25", "IAD", "C", 0, 200}});
    // A second customer of the representative: 600 paid in advance, nothing open.
    m_db->calistir(s("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P09', cari_durumu = 'B' WHERE cari_kod = 'B0021'"));
    m_db->calistir(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0021'"));
    // 400 debit against 1,000 credit leaves B0021 at -600; the kind and document number are left
    // out.
    m_db->calistir(s("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES "
                     "('B0021', '2024-10-01', '2024-11-01', 400, 0), ('B0021', '2024-10-15', '2024-10-15', 0, 1000)"));
    const db::RowSet rs =
        m_db->satirlar(s("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"), {metin(s("PLASIYERKODU"), Temsilci)});
    QCOMPARE(rs.rowCount(), 2);
    QCOMPARE(rs.text(0, s("CARI_KOD")), s("B0020"));
    QCOMPARE(rs.text(0, s("PLASIYER_KODU")), Temsilci);
    QCOMPARE(rs.text(0, s("KOD_ACIKLAMA")), s("GÜNEYDOĞU ANADOLU BÖLGESİ")); // Gaziantep
    KURUS_ESIT(rs.real(0, s("BAKIYE")), 2500);
    // VADE agrees with the 5 days the hand-worked ageing derived for the same movements.
    KURUS_ESIT(rs.real(0, s("VADE")), 5);
    // FA's 1,000 not yet due falls in S1, FB's 1,500 at 21 days late in S3, and the other ranges
    // stay at zero.
    const QList<double> dilimler = {1000, 0, 1500, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        KURUS_ESIT(rs.real(0, QStringLiteral("S%1").arg(i + 1)), dilimler.at(i));
    QCOMPARE(rs.text(0, s("KILIT")), QString());
    // a credit balance is negative and falls in no range
    QCOMPARE(rs.text(1, s("CARI_KOD")), s("B0021"));
    KURUS_ESIT(rs.real(1, s("BAKIYE")), -600);
    KURUS_ESIT(rs.real(1, s("VADE")), 0);
    for (int i = 1; i <= 6; ++i)
        KURUS_ESIT(rs.real(1, QStringLiteral("S%1").arg(i)), 0);
    QCOMPARE(rs.text(1, s("KILIT")), s("B"));
}

void TestFinans::bolgeYaslandirmaNullTumCariler()
{
    // Binding PLASIYERKODU as null lists every customer, whichever representative he has.
    const db::RowSet hepsi =
        m_db->satirlar(s("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"), {bos(s("PLASIYERKODU"))});
    QCOMPARE(hepsi.rowCount(), m_db->deger(s("SELECT count(*) FROM TB_CARISABIT")).toInt());
    // The ranges add up to each customer's open debt, the days past due decide the range.
    const db::RowSet acik = m_db->satirlar(
        s("SELECT CARI_KOD, round(sum(TUTAR), 2), round(sum(CASE WHEN GUN > 90 THEN TUTAR ELSE 0 END), 2) "
          "FROM VW_ACIKBORC GROUP BY CARI_KOD"));
    // More than three customers with open debt, so the loop below checks real amounts.
    QVERIFY(acik.rowCount() > 3);
    for (int r = 0; r < hepsi.rowCount(); ++r) {
        double dilimler = 0;
        for (int i = 1; i <= 6; ++i)
            dilimler += hepsi.real(r, QStringLiteral("S%1").arg(i));
        double beklenen = 0, eski = 0;
        // A customer absent from VW_ACIKBORC keeps the expected 0 for both sums.
        for (int a = 0; a < acik.rowCount(); ++a) {
            if (acik.text(a, 0) == hepsi.text(r, s("CARI_KOD"))) {
                beklenen = acik.real(a, 1);
                eski = acik.real(a, 2);
            }
        }
        KURUS_ESIT(dilimler, beklenen);
        // S6 must hold exactly the open debt more than 90 days past due.
        KURUS_ESIT(hepsi.real(r, s("S6")), eski);
    }
}

void TestFinans::odemeAnalizi_data()
{
    QTest::addColumn<int>("bas");
    QTest::addColumn<int>("bit");
    // Shares are percentages of the sales in the month range bas..bit.
    QTest::addColumn<QList<double>>("yuzdeler"); // return, cheque, note, cash, transfer, card
    // Sales 10,000 in January and 5,000 in February; return 750, cheque 3,000 in February; card
    // 1,500 in January; transfer 4,500 in March (no sales in March).
    QTest::newRow("ocak-subat") << 1 << 2 << QList<double>{5, 20, 0, 0, 0, 10};
    // Same 15,000 of sales, and the 4,500 March transfer now adds 30%.
    QTest::newRow("ocak-mart") << 1 << 3 << QList<double>{5, 20, 0, 0, 30, 10};
    // Sales 10,000 and only the January card payment: 1,500 is 15%.
    QTest::newRow("yalniz ocak") << 1 << 1 << QList<double>{0, 0, 0, 0, 0, 15};
    // No sales in March: every share is 0, although the 4,500 transfer falls in the range.
    QTest::newRow("satis yok") << 3 << 3 << QList<double>{0, 0, 0, 0, 0, 0};
}

void TestFinans::odemeAnalizi()
{
    QFETCH(int, bas);
    QFETCH(int, bit);
    QFETCH(QList<double>, yuzdeler);
    // S0's 9,000 is dated December 2024, outside every range; were it counted as a sale, the
    // shares listed above would be smaller.
    hareketleriYaz({{"2025-01-05", "2025-02-05", "S1", "B", 10000, 0},
                    {"2025-02-05", "2025-03-05", "S2", "B", 5000, 0},
                    {"2025-02-10", "2025-02-10", "I1", "C", 0, 750},
                    {"2025-02-20", "2025-04-20", "Ç1", "G", 0, 3000},
                    {"2025-01-25", "2025-01-25", "K1", "K", 0, 1500},
                    {"2025-03-03", "2025-03-03", "H1", "H", 0, 4500},
                    {"2024-12-20", "2025-01-20", "S0", "B", 9000, 0}});
    const db::RowSet rs = m_db->satirlar(s("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"),
                                         {metin(s("PLASIYERKODU"), Temsilci), tam(s("BAS"), bas), tam(s("BIT"), bit)});
    const QStringList islemler = {s("IADEYUZDE"),       s("CEKODEMEYUZDE"),    s("SENETODEMEYUZDE"),
                                  s("NAKITODEMEYUZDE"), s("HAVALEODEMEYUZDE"), s("KKARTIODEMEYUZDE")};
    // Exactly one row per kind, in the fixed order of islemler.
    QCOMPARE(rs.rowCount(), islemler.size());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QCOMPARE(rs.text(r, s("ISLEM")), islemler.at(r));
        KURUS_ESIT(rs.real(r, s("MIKTAR")), yuzdeler.at(r));
    }
}

void TestFinans::ziyaretListesi()
{
    m_db->calistir(s("DELETE FROM TB_ZIYARET WHERE cari_kod = 'B0020'"));
    m_db->calistir(s("DELETE FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0020'"));
    // Replaces B0020's own visits and collections, so the counts below depend only on these rows.
    m_db->calistir(s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                     "('B0020', '2025-03-10', '2025-03-10 10:00:00', '2025-03-10 10:40:00', 'not'), "
                     "('B0020', '2025-03-12', '2025-03-12 14:00:00', '2025-03-12 14:20:00', '')"));
    // Collections on 10 Mar add up to 1,000 + 2,500.5 = 3,500.5, 14 Mar is a day with a collection
    // and no visit, and 20 Mar lies beyond the range used below.
    m_db->calistir(s("INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, "
                     "TL_NOT, TL_KAYDEDEN) VALUES "
                     "('B0020', '2025-03-10', 'Nakit', '2025-03-10', 1000, '', 'P09'), "
                     "('B0020', '2025-03-10', 'Çek', '2025-05-10', 2500.5, '', 'P09'), "
                     "('B0020', '2025-03-14', 'Havale', '2025-03-14', 300, '', 'P09'), "
                     "('B0020', '2025-03-20', 'Havale', '2025-03-20', 50, '', 'P09')"));
    // PLSKODU is bound as a Text input holding a QVariant, so the same lambda can pass a code or a
    // null.
    const auto liste = [&](const QVariant &kod, const QDate &bas, const QDate &bit) {
        return m_db->satirlar(
            s("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT"),
            {{s("PLSKODU"), db::Type::Text, db::Direction::Input, kod}, tarih(s("BAS"), bas), tarih(s("BIT"), bit)});
    };
    const db::RowSet rs = liste(Temsilci, QDate(2025, 3, 1), QDate(2025, 3, 17));
    // The 20 Mar collection is after BIT, so it adds no row.
    QCOMPARE(rs.rowCount(), 3); // two visits and a day with a collection only
    QCOMPARE(rs.date(0, s("TARIH")), QDate(2025, 3, 10));
    KURUS_ESIT(rs.real(0, s("TAHSILAT")), 3500.5);
    QCOMPARE(rs.date(1, s("TARIH")), QDate(2025, 3, 12));
    KURUS_ESIT(rs.real(1, s("TAHSILAT")), 0);
    QCOMPARE(rs.date(2, s("TARIH")), QDate(2025, 3, 14));
    KURUS_ESIT(rs.real(2, s("TAHSILAT")), 300);
    QCOMPARE(rs.text(0, s("CARI_KOD")), Cari);
    QCOMPARE(rs.text(0, s("PLASIYER_KODU")), Temsilci);
    QCOMPARE(rs.text(0, s("IL")), m_db->deger(s("SELECT il FROM TB_CARISABIT WHERE cari_kod = 'B0020'")).toString());
    QVERIFY(!rs.text(0, s("CARI_ISIM")).isEmpty());
    QVERIFY(!rs.text(0, s("ILCE")).isEmpty());
    // the range's ends count; NULL lists every representative's visits
    QCOMPARE(liste(Temsilci, QDate(2025, 3, 12), QDate(2025, 3, 12)).rowCount(), 1);
    const db::RowSet hepsi = liste(QVariant(), QDate(2025, 1, 1), QDate(2025, 3, 17));
    QVERIFY(hepsi.rowCount() > rs.rowCount());
    // The expected count is a UNION of visit and collection (customer, date) pairs for P05 on 10
    // Mar; UNION drops duplicates, so a customer with both on that day counts once.
    QCOMPARE(liste(s("P05"), QDate(2025, 3, 10), QDate(2025, 3, 10)).rowCount(),
             m_db->deger(s("SELECT count(*) FROM (SELECT z.cari_kod, z.tarih FROM TB_ZIYARET z JOIN TB_CARISABIT c "
                           "ON c.cari_kod = z.cari_kod WHERE c.PLASIYER_KODU = 'P05' AND z.tarih = '2025-03-10' "
                           "UNION SELECT t.TL_CARIKOD, t.TL_TARIH FROM TB_TAHSILATLISTESI t JOIN TB_CARISABIT c "
                           "ON c.cari_kod = t.TL_CARIKOD WHERE c.PLASIYER_KODU = 'P05' AND t.TL_TARIH = '2025-03-10')"))
                 .toInt());
}

void TestFinans::ziyaretGunBasinaBir()
{
    const QString ekle = s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                           "('B0020', '2025-03-17', '2025-03-17 10:00:00', '2025-03-17 10:30:00', '')");
    m_db->calistir(ekle);
    // The identical second insert must fail: one visit per customer per day.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_db->calistir(ekle));
    // the code compares as the server does: case folded
    QVERIFY_THROWS_EXCEPTION(
        db::Error, m_db->calistir(s("INSERT INTO TB_ZIYARET (cari_kod, tarih) VALUES ('b0020', '2025-03-17')")));
    // Both rejected inserts leave the single first visit.
    QCOMPARE(
        m_db->deger(s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0020' AND tarih = '2025-03-17'")).toInt(), 1);
}

void TestFinans::tahsilatNotUzunlugu()
{
    const QString ekle =
        s("INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, "
          "TL_NOT, TL_KAYDEDEN) VALUES ('B0020', '2025-03-17', 'Nakit', '2025-03-17', 10, :N, 'P09')");
    // 200 ş characters are accepted, although in UTF-8 they take 400 bytes, so the limit is in
    // characters.
    m_db->calistir(ekle, {metin(s("N"), QString(200, QChar(u'ş')))});
    // 201 characters are rejected.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_db->calistir(ekle, {metin(s("N"), QString(201, QLatin1Char('a')))}));
}

void TestFinans::demoHesaplari()
{
    // Reads the first column of a single-row query as an int.
    const auto sayi = [&](const char *cumle) { return m_db->deger(s(cumle)).toInt(); };
    // two fiscal years for every dealer, from 1 January of last year up to today
    QCOMPARE(sayi("SELECT count(DISTINCT CARI_KOD) FROM TBLCAHAR"), 30);
    QCOMPARE(m_db->deger(s("SELECT min(TARIH) FROM TBLCAHAR")).toString(), s("2024-01-01"));
    QVERIFY(m_db->deger(s("SELECT max(TARIH) FROM TBLCAHAR")).toString() <= s("2025-03-17"));
    QCOMPARE(sayi("SELECT count(*) FROM (SELECT CARI_KOD FROM TBLCAHAR WHERE TARIH >= '2025-01-01' GROUP BY CARI_KOD)"),
             30);
    // invoices, returns and every way of payment
    for (const char *tur : {"A", "B", "C", "D", "E", "G", "H", "K"})
        QVERIFY2(
            sayi(qPrintable(
                QStringLiteral("SELECT count(*) FROM TBLCAHAR WHERE HAREKET_TURU = '%1'").arg(QLatin1String(tur)))) > 0,
            tur);
    QVERIFY(sayi("SELECT count(*) FROM TB_EBELGE") > 500);
    // Every e-document must belong to an invoice (B) or return (C) movement of the same customer
    // and document number.
    QCOMPARE(sayi("SELECT count(*) FROM TB_EBELGE e WHERE NOT EXISTS (SELECT 1 FROM TBLCAHAR h WHERE h.BELGE_NO = "
                  "e.BELGE_NO AND h.CARI_KOD = e.CARI_KOD AND h.HAREKET_TURU IN ('B', 'C'))"),
             0);
    // cheques and notes mature after the day they were given
    QCOMPARE(sayi("SELECT count(*) FROM TBLCAHAR WHERE HAREKET_TURU IN ('G', 'E') AND VADE_TARIHI <= TARIH"), 0);
    // the overdue dealers owe more than the warning limit 30 days after due, a punctual one nothing
    const auto gecikmis = [&](const char *cari) {
        // ap_VadeKontrolSistemi is asked for the debt more than 30 days past due; its single value
        // is read as a double.
        return m_db
            ->deger(s("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"), {metin(s("CARIKOD"), s(cari)), tam(s("VADE"), 30)})
            .toDouble();
    };
    // The warning limit is read from the settings table, so the test follows whatever value the
    // demo data sets.
    const double limit = m_db->deger(s("SELECT VADE_ALTLIMIT FROM tb_ayarlar")).toDouble();
    for (const char *cari : {"B0006", "B0008", "B0012"})
        QVERIFY2(gecikmis(cari) > limit, cari);
    QCOMPARE(gecikmis("B0001"), 0.0);
    // visits and collections of the last weeks, never on a weekend
    QVERIFY(sayi("SELECT count(*) FROM TB_ZIYARET") >= 60);
    QVERIFY(sayi("SELECT count(*) FROM TB_TAHSILATLISTESI") > 30);
    // strftime('%w') gives '0' for Sunday and '6' for Saturday; the date bound also rules out
    // visits on or after today.
    QCOMPARE(sayi("SELECT count(*) FROM TB_ZIYARET WHERE strftime('%w', tarih) IN ('0', '6') OR tarih >= '2025-03-17'"),
             0);
}

void TestFinans::demoEkstreVeYaslandirmaTutarli()
{
    // For every demo dealer the statement's totals and carried balance agree with the movements,
    // and the ageing's open debt with the regional list's ranges.
    const db::RowSet bolge =
        m_db->satirlar(s("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"), {bos(s("PLASIYERKODU"))});
    // The regional list with a null representative supplies every customer code to check.
    for (int r = 0; r < bolge.rowCount(); ++r) {
        const QString cari = bolge.text(r, s("CARI_KOD"));
        const db::Result e = ekstre(cari);
        const db::RowSet &rs = e.first();
        double borc = 0, alacak = 0, bakiye = 0;
        for (int i = 0; i < rs.rowCount(); ++i) {
            borc += rs.real(i, s("BORC"));
            alacak += rs.real(i, s("ALACAK"));
            // The running balance starts at zero because the carried row is itself a debit or
            // credit line of the statement.
            bakiye += rs.real(i, s("BORC")) - rs.real(i, s("ALACAK"));
            KURUS_ESIT(rs.real(i, s("BAKIYE")), bakiye);
            // Rows must be in non-decreasing date order.
            if (i > 0)
                QVERIFY(rs.date(i, s("TARIH")) >= rs.date(i - 1, s("TARIH")));
        }
        KURUS_ESIT(e.output(s("TBORC")).toDouble(), borc);
        KURUS_ESIT(e.output(s("TALACAK")).toDouble(), alacak);
        // this year's statement ends on the balance of all the movements
        KURUS_ESIT(bakiye, bolge.real(r, s("BAKIYE")));

        const db::Result y = yaslandirma(cari);
        double dilimler = 0;
        for (int i = 1; i <= 6; ++i)
            dilimler += bolge.real(r, QStringLiteral("S%1").arg(i));
        // With no open rows the open debt is 0; otherwise the last row's running TOPLAM is the
        // total.
        const double acik = y.first().isEmpty() ? 0.0 : y.first().real(y.first().rowCount() - 1, s("TOPLAM"));
        KURUS_ESIT(acik, dilimler);
        // The delay is compared only when there is open debt, since with none the ageing reports
        // 0.
        if (!y.first().isEmpty())
            QCOMPARE(y.output(s("GECIKMEGUN")).toInt(), int(bolge.real(r, s("VADE"))));
    }
}

void TestFinans::surum3tenYukseltme()
{
    // A file of version 3 had no accounts' tables and account movements without kinds.
    QTemporaryDir klasor;
    // The file lives in a temporary directory removed at the end of the test.
    const QString yol = klasor.filePath(s("surum3.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        // The inner scope closes the file before the version is read and the upgrade runs.
        companydb::detail::SqliteFile dosya(yol);
        // Strips the tables a version-3 file lacked, replaces the movements with one whose kind is
        // the word 'FATURA', and stamps user_version 3.
        dosya.exec("DROP VIEW VW_ACIKBORC; DROP TABLE TB_EBELGE; DROP TABLE TB_BOLGE; DROP TABLE TB_TAHSILATLISTESI; "
                   "DROP TABLE TB_ZIYARET; DROP INDEX IX_CAHAR_TARIH; DELETE FROM TBLCAHAR;"
                   "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, BORC, ALACAK) "
                   "VALUES ('B0001', '2024-05-01', '2024-06-01', 'FAT0101', 'FATURA', 100, 0);"
                   "PRAGMA user_version = 3;");
    }
    QCOMPARE(companydb::schemaVersion(yol), 3);
    // The upgrade is expected to return false here, and again on the second call below.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    db::ConnectionOptions o;
    o.sqlitePath = yol;
    auto c = db::Connection::create(o);
    c->open();
    // After the upgrade no movement keeps the 'FATURA' kind, and over a hundred 'B' movements and
    // the region table are there.
    QCOMPARE(c->execute(s("SELECT count(*) FROM TBLCAHAR WHERE HAREKET_TURU = 'FATURA'")).first().integer(0, 0), 0);
    QVERIFY(c->execute(s("SELECT count(*) FROM TBLCAHAR WHERE HAREKET_TURU = 'B'")).first().integer(0, 0) > 100);
    QVERIFY(c->execute(s("SELECT count(*) FROM TB_BOLGE")).first().integer(0, 0) > 10);
    QCOMPARE(c->execute(s("EXEC ap_BolgeYaslandirmaListesi :P"), {bos(s("P"))}).first().rowCount(), 30);
    // opening it again changes nothing
    const qint64 hareket = c->execute(s("SELECT count(*) FROM TBLCAHAR")).first().integer(0, 0);
    // Closes the connection before the file is checked and opened again.
    c.reset();
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    c = db::Connection::create(o);
    c->open();
    // The movement count before and after the second call must match.
    QCOMPARE(c->execute(s("SELECT count(*) FROM TBLCAHAR")).first().integer(0, 0), hareket);
}

QTEST_GUILESS_MAIN(TestFinans)
#include "tst_finans.moc"
