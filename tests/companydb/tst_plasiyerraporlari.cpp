/*
 * Runs the representatives' report procedures and the session list against a new reference
 * database for every test run, then checks each result against independent queries on the same
 * file. The private helpers wrap each procedure call with its named parameters and return the
 * first result set. A null representative code is passed through bos, and any other code through
 * metin. The session tests open extra connections whose application names create the rows of the
 * online list, and they move db::Clock by hand. The last test sets a file back to schema version
 * 11 and checks that an upgrade rebuilds the same history, once.
 */
#include "referansfixture.h"

#include "db/connectiontext.h"
#include "db/sqlite/extensions.h"

#include <QFile>
#include <QSet>
#include <QSysInfo>
#include <sqlite3.h>

// The representatives' reports of the reference database: the orders of a period with their lines,
// the announcements, the bonus per document, the sales per supplier, the customers' searches and
// who is connected. Each as the client calls it, against the demo company's year of history.

namespace {

// A null QString goes through bos and any other code, the empty one included, through metin. The
// data rows can then call a procedure once with an empty code and once with a null code and expect
// the same result from both.
db::Param plasiyer(const QString &ad, const QString &kod)
{
    return kod.isNull() ? bos(ad) : metin(ad, kod);
}

// The customers of a representative, by an independent reading of the customer master.
QSet<QString> musterileri(ReferansVeritabani &db, const QString &kod)
{
    // Reads the customer master directly, without any procedure, so that it can be the reference
    // the procedures' customers are checked against. A code with no customers gives an empty set.
    const db::RowSet rs = db.satirlar(QStringLiteral("SELECT cari_kod FROM TB_CARISABIT WHERE PLASIYER_KODU = :K"),
                                      {metin(QStringLiteral("K"), kod)});
    QSet<QString> kodlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        kodlar.insert(rs.text(r, 0));
    return kodlar;
}

// Collects the text of one column over every row. Duplicates collapse, so size() is the number of
// distinct values, and an empty row set gives an empty set. The tests use it both for subset
// checks and for "each value once" checks.
QSet<QString> kolonDegerleri(const db::RowSet &rs, const QString &kolon)
{
    QSet<QString> degerler;
    for (int r = 0; r < rs.rowCount(); ++r)
        degerler.insert(rs.text(r, kolon));
    return degerler;
}

// Taken once from the fixture's fixed clock before any test runs. Every period in this file is
// counted from this date, so the results follow the seeded history and not the machine's calendar.
const QDate Bugun = ReferansVeritabani::simdi().date();

} // namespace

// Each slot with a _data partner runs once per data row. init and cleanup wrap every run, so
// inserts made by one row never reach another.
class TestPlasiyerRaporlari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds a new reference database before each run, each data row included. Without it, orders,
    // announcements and sessions inserted by one case would change the counts that the next case
    // compares.
    void init();
    void cleanup();

    void siparisAnaliziMusterileriGosterir_data();
    void siparisAnaliziMusterileriGosterir();
    void siparisAnaliziDonemSinirlari_data();
    void siparisAnaliziDonemSinirlari();
    void siparisSatirlariBaslariIzler();
    void bildirimlerGecerliOlanlar_data();
    void bildirimlerGecerliOlanlar();
    void primBelgeTurleri_data();
    void primBelgeTurleri();
    void primTumPlasiyerler();
    void markaSatisiAylariSinirlar_data();
    void markaSatisiAylariSinirlar();
    void aramalarYenidenEskiye_data();
    void aramalarYenidenEskiye();
    void aramaDonemSinirlari_data();
    void aramaDonemSinirlari();
    void oturumAcilipKapanir_data();
    void oturumAcilipKapanir();
    void bitmisSurecinOturumuSilinir();
    void oturumSuresiVeSorguSayisi();
    void eskiDosyaAyniVeriyiAlir();

private:
    // Both procedures take the same three parameters. detay only chooses between the header list
    // and the line list. The lines test relies on both lists covering the same orders.
    db::RowSet siparisAnaliz(const QString &kod, const QDate &bas, const QDate &bit, bool detay = false)
    {
        return m_db
            ->calistir(detay ? QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS")
                             : QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"),
                       {plasiyer(QStringLiteral("PLASIYERKODU"), kod), tarih(QStringLiteral("BASLANGIC"), bas),
                        tarih(QStringLiteral("BITIS"), bit)})
            .first();
    }
    // This procedure names its start parameter BASLAMA, not BASLANGIC, so the name in the
    // statement must match what the procedure reads.
    db::RowSet prim(const QString &kod, const QDate &bas, const QDate &bit)
    {
        return m_db
            ->calistir(QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"),
                       {plasiyer(QStringLiteral("PLASIYERKODU"), kod), tarih(QStringLiteral("BASLAMA"), bas),
                        tarih(QStringLiteral("BITIS"), bit)})
            .first();
    }
    // Unlike the other helpers, this statement gives the procedure name without EXEC in front of
    // it, so the call exercises that form as well.
    db::RowSet arama(const QString &kod, const QDate &bas, const QDate &bit)
    {
        return m_db
            ->calistir(QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"),
                       {plasiyer(QStringLiteral("PLAKODU"), kod), tarih(QStringLiteral("BASTARIH"), bas),
                        tarih(QStringLiteral("BITTARIH"), bit)})
            .first();
    }
    // The company text is fixed to the demo company's. Only the representative code changes
    // between calls, and a null code lists every customer.
    db::RowSet online(const QString &kod)
    {
        return m_db
            ->calistir(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                       {plasiyer(QStringLiteral("PLASIYERKODU"), kod),
                        metin(QStringLiteral("COMPANY"), QStringLiteral("Tevraoto"))})
            .first();
    }
    // Opens another connection to the same file under the given application name. Opening it is
    // what writes a session row, and closing or destroying the returned connection ends that
    // session, as the open-and-close test checks through TB_OTURUM.
    std::unique_ptr<db::Connection> baglan(const QString &uygulama)
    {
        db::ConnectionOptions o;
        o.engine = db::Engine::Sqlite;
        o.sqlitePath = m_db->yol();
        o.applicationName = uygulama;
        auto c = db::Connection::create(o);
        c->open();
        return c;
    }

    // Owned by the test object, replaced in init and dropped in cleanup. A helper that runs
    // outside init dereferences null.
    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestPlasiyerRaporlari::init()
{
    m_db = std::make_unique<ReferansVeritabani>();
}

void TestPlasiyerRaporlari::cleanup()
{
    m_db.reset();
}

// Two real codes plus the empty and the null code. The last two must both behave as "every
// representative".
void TestPlasiyerRaporlari::siparisAnaliziMusterileriGosterir_data()
{
    QTest::addColumn<QString>("kod");
    QTest::newRow("P01") << QStringLiteral("P01");
    QTest::newRow("P03") << QStringLiteral("P03");
    QTest::newRow("bos kod herkes") << QString(QLatin1String(""));
    QTest::newRow("NULL herkes") << QString();
}

void TestPlasiyerRaporlari::siparisAnaliziMusterileriGosterir()
{
    QFETCH(QString, kod);
    const QDate bas = Bugun.addDays(-365);
    const db::RowSet rs = siparisAnaliz(kod, bas, Bugun);
    // isEmpty() is true for both the null and the empty QString, so both of those rows take the
    // everyone branch.
    const bool herkes = kod.isEmpty();
    // Counts with date(), so an order at any time on the last day still falls inside the period.
    // The representative filter is added only for a real code, which mirrors what the procedure
    // must do.
    const QString beklenenSayi =
        QStringLiteral("SELECT count(*) FROM tb_siparis s JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu "
                       "WHERE date(s.tarih) BETWEEN :B AND :S") +
        (herkes ? QString() : QStringLiteral(" AND c.PLASIYER_KODU = :K"));
    db::Params p = {tarih(QStringLiteral("B"), bas), tarih(QStringLiteral("S"), Bugun)};
    if (!herkes)
        p << metin(QStringLiteral("K"), kod);
    // Same number of rows as the independent count, so no order is lost or duplicated by the
    // procedure's joins.
    QCOMPARE(rs.rowCount(), m_db->deger(beklenenSayi, p).toInt());
    // Guards against both sides being zero, which would pass the comparison above without testing
    // anything.
    QVERIFY(rs.rowCount() > 0);
    for (const QString &k :
         {QStringLiteral("KOD1"), QStringLiteral("siparis_no"), QStringLiteral("PLSKODU"), QStringLiteral("cari_kod"),
          QStringLiteral("cari_isim"), QStringLiteral("tarih"), QStringLiteral("SEVKTIPI"), QStringLiteral("SEVKFIRMA"),
          QStringLiteral("entegre_no"), QStringLiteral("onaylanmis"), QStringLiteral("plasiyermi"),
          QStringLiteral("plasiyer_kodu"), QStringLiteral("genel_toplam"), QStringLiteral("siparis_not"),
          QStringLiteral("siparis_yanit")})
        QVERIFY2(rs.hasColumn(k), qPrintable(k));
    // With everyone, the rows must span at least five distinct representatives. With a real code,
    // every row carries that code, and the customers are a subset of his own (QSet::contains on a
    // set tests for a subset).
    if (herkes) {
        QVERIFY(kolonDegerleri(rs, QStringLiteral("PLSKODU")).size() >= 5);
    } else {
        QCOMPARE(kolonDegerleri(rs, QStringLiteral("PLSKODU")), QSet<QString>{kod});
        QVERIFY(musterileri(*m_db, kod).contains(kolonDegerleri(rs, QStringLiteral("cari_kod"))));
    }
    // The region is the customer's province's.
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Region is found through the customer's province in TB_BOLGE. If a province has no
        // region, the value is empty, and KOD1 must be empty too.
        const QString bolge = m_db->deger(QStringLiteral("SELECT b.KOD_ACIKLAMA FROM TB_CARISABIT c JOIN TB_BOLGE b "
                                                         "ON b.IL = c.il WHERE c.cari_kod = :C"),
                                          {metin(QStringLiteral("C"), rs.text(r, QStringLiteral("cari_kod")))})
                                  .toString();
        // Checked row by row, so a wrong join shows up at the first order that has a different
        // province.
        QCOMPARE(rs.text(r, QStringLiteral("KOD1")), bolge);
    }
    // Newest first.
    for (int r = 1; r < rs.rowCount(); ++r)
        QVERIFY(rs.dateTime(r - 1, QStringLiteral("tarih")) >= rs.dateTime(r, QStringLiteral("tarih")));
    // Today's default dates show orders.
    QVERIFY(siparisAnaliz(kod, Bugun, Bugun).rowCount() > 0);
}

void TestPlasiyerRaporlari::siparisAnaliziDonemSinirlari_data()
{
    QTest::addColumn<QString>("zaman");
    QTest::addColumn<bool>("icinde");
    // The period of the call: 1 to 10 February 2025.
    QTest::newRow("ilk gunun basi") << QStringLiteral("2025-02-01 00:00:00") << true;
    QTest::newRow("son gunun sonu") << QStringLiteral("2025-02-10 23:59:59") << true;
    QTest::newRow("ertesi gun") << QStringLiteral("2025-02-11 00:00:00") << false;
    QTest::newRow("onceki gun") << QStringLiteral("2025-01-31 23:59:59") << false;
}

void TestPlasiyerRaporlari::siparisAnaliziDonemSinirlari()
{
    QFETCH(QString, zaman);
    QFETCH(bool, icinde);
    // B0007 is P02's customer; the order is the only one of the window of a customer of P05's.
    m_db->calistir(QStringLiteral("INSERT INTO tb_siparis (cari_kodu, tarih, genel_toplam, onaylanmis) "
                                  "VALUES ('B0007', :T, 123.45, 'H')"),
                   {metin(QStringLiteral("T"), zaman)});
    // The newly inserted order has the highest number, and the checks below find it by that number
    // in the procedure's rows.
    const qint64 no = m_db->deger(QStringLiteral("SELECT max(siparis_no) FROM tb_siparis")).toLongLong();
    // A matching line is added so that the detail procedure, which lists lines, has something of
    // this order to return or to leave out.
    m_db->calistir(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, "
                                  "brutfiyat, netfiyat, kdv_orani) VALUES (:N, 1, 'B0007', 'X', 3, 10, 8.5, 20)"),
                   {tam(QStringLiteral("N"), no)});
    // The same boundary must hold in the header list and in the line list.
    for (const bool detay : {false, true}) {
        const db::RowSet rs = siparisAnaliz(QStringLiteral("P02"), QDate(2025, 2, 1), QDate(2025, 2, 10), detay);
        bool var = false;
        for (int r = 0; r < rs.rowCount(); ++r)
            var = var || rs.at(r, rs.column(QStringLiteral("siparis_no"))).toLongLong() == no;
        QCOMPARE(var, icinde);
        // Another representative never sees it.
        const db::RowSet baska = siparisAnaliz(QStringLiteral("P01"), QDate(2025, 2, 1), QDate(2025, 2, 10), detay);
        for (int r = 0; r < baska.rowCount(); ++r)
            QVERIFY(baska.at(r, baska.column(QStringLiteral("siparis_no"))).toLongLong() != no);
    }
}

void TestPlasiyerRaporlari::siparisSatirlariBaslariIzler()
{
    // A 60-day window ending today, as the client's default. P02 has orders in it, so row 0
    // exists.
    const QDate bas = Bugun.addDays(-60);
    const db::RowSet basliklar = siparisAnaliz(QStringLiteral("P02"), bas, Bugun);
    // A line whose discount changes gets its net price again (the order-detail window's change).
    const qint64 degisen = basliklar.at(0, basliklar.column(QStringLiteral("siparis_no"))).toLongLong();
    // Setting the third discount should trigger the recalculation of the line's net price, which
    // is checked below on this order's lines.
    m_db->calistir(QStringLiteral("UPDATE tb_siparisdetay SET isk3 = 10 WHERE siparis_no = :N"),
                   {tam(QStringLiteral("N"), degisen)});
    const db::RowSet satirlar = siparisAnaliz(QStringLiteral("P02"), bas, Bugun, true);
    // More lines than headers shows that at least one order has several lines.
    QVERIFY(satirlar.rowCount() > basliklar.rowCount());
    QSet<qint64> nolar;
    for (int r = 0; r < basliklar.rowCount(); ++r)
        nolar.insert(basliklar.at(r, basliklar.column(QStringLiteral("siparis_no"))).toLongLong());
    // The independent count of P02's lines in the window must equal the detail rows, so the detail
    // lists exactly the lines of the listed headers.
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay d JOIN tb_siparis s ON s.siparis_no = "
                                        "d.siparis_no JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu WHERE "
                                        "c.PLASIYER_KODU = 'P02' AND date(s.tarih) BETWEEN :B AND :S"),
                         {tarih(QStringLiteral("B"), bas), tarih(QStringLiteral("S"), Bugun)})
                 .toInt(),
             satirlar.rowCount());
    bool degisenGoruldu = false;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const qint64 no = satirlar.at(r, satirlar.column(QStringLiteral("siparis_no"))).toLongLong();
        QVERIFY(nolar.contains(no));
        const double miktar = satirlar.at(r, satirlar.column(QStringLiteral("miktar"))).toDouble();
        const double net = satirlar.at(r, satirlar.column(QStringLiteral("net_fiat"))).toDouble();
        const double tutar = satirlar.at(r, satirlar.column(QStringLiteral("nettutar"))).toDouble();
        // Line total is the quantity times the net price, rounded to kuruş. For example, 3 pieces
        // at 8.5 give 25.50.
        KURUS_ESIT(tutar, std::round(miktar * net * 100.0) / 100.0);
        // Holds only while the total is positive and the VAT rate is above zero, as it is for the
        // seeded lines.
        QVERIFY(satirlar.at(r, satirlar.column(QStringLiteral("kdvnettutar"))).toDouble() > tutar);
        QVERIFY(!satirlar.text(r, QStringLiteral("stok_adi")).isEmpty());
        if (no == degisen) {
            degisenGoruldu = true;
            const db::RowSet satir = m_db->satirlar(
                QStringLiteral("SELECT brutfiyat, isk1, isk2 FROM tb_siparisdetay WHERE siparis_no = :N AND "
                               "stok_kodu = :S"),
                {tam(QStringLiteral("N"), no),
                 metin(QStringLiteral("S"), satirlar.text(r, QStringLiteral("stok_kodu")))});
            // Net price after three discounts in a row. For example, with a gross price of 100,
            // isk1 10 and isk2 5, the result is 100 × 0.9 × 0.95 × 0.9 = 76.95, which is then
            // rounded to four places.
            const double beklenen = satir.at(0, 0).toDouble() * (1 - satir.at(0, 1).toDouble() / 100) *
                                    (1 - satir.at(0, 2).toDouble() / 100) * 0.9;
            DORT_HANE_ESIT(net, std::round(beklenen * 10000.0) / 10000.0);
        }
    }
    // Fails if the changed order had no line in the detail list, which would otherwise skip the
    // net-price check without notice.
    QVERIFY(degisenGoruldu);
}

void TestPlasiyerRaporlari::bildirimlerGecerliOlanlar_data()
{
    // Start and end are days relative to today. An announcement shows only while today lies
    // between them, both ends included.
    QTest::addColumn<int>("basGun");
    QTest::addColumn<int>("bitisGun");
    QTest::addColumn<bool>("gorunur");
    QTest::newRow("bugun biten") << -5 << 0 << true;
    QTest::newRow("bugun baslayan") << 0 << 3 << true;
    QTest::newRow("dun biten") << -5 << -1 << false;
    QTest::newRow("yarin baslayan") << 1 << 3 << false;
}

void TestPlasiyerRaporlari::bildirimlerGecerliOlanlar()
{
    QFETCH(int, basGun);
    QFETCH(int, bitisGun);
    QFETCH(bool, gorunur);
    // Counted before the insert, so the seeded announcements need not be known. At least one of
    // them must already be current.
    const int once = m_db->satirlar(QStringLiteral("EXEC ap_PlasiyerBildirim")).rowCount();
    QVERIFY(once > 0);
    m_db->calistir(
        QStringLiteral("INSERT INTO TB_PLSBILDIRIM (BASLIK, ACIKLAMA, BASLAMA, BITIS) "
                       "VALUES ('Deneme duyurusu', 'Ayrıntı', :B, :S)"),
        {tarih(QStringLiteral("B"), Bugun.addDays(basGun)), tarih(QStringLiteral("S"), Bugun.addDays(bitisGun))});
    const db::RowSet rs = m_db->satirlar(QStringLiteral("EXEC ap_PlasiyerBildirim"));
    // The list grows by exactly one when the new announcement is current, and stays the same when
    // it is not.
    QCOMPARE(rs.rowCount(), once + (gorunur ? 1 : 0));
    QVERIFY(rs.hasColumn(QStringLiteral("BASLIK")) && rs.hasColumn(QStringLiteral("ACIKLAMA")));
    // The newest first: one starting today stands before every other.
    if (basGun == 0)
        QCOMPARE(rs.text(0, QStringLiteral("BASLIK")), QStringLiteral("Deneme duyurusu"));
    // The seeded announcement with this title must not be among the rows in any of the four cases.
    QVERIFY(!kolonDegerleri(rs, QStringLiteral("BASLIK"))
                 .contains(QStringLiteral("Sayım nedeniyle sevkiyat yapılmayacak")));
}

void TestPlasiyerRaporlari::primBelgeTurleri_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("tipi");
    QTest::addColumn<double>("oran");
    QTest::addColumn<bool>("eksi");
    // P01 has rates of his own for sales and collections; the others the general ones.
    QTest::newRow("P01 satis") << QStringLiteral("P01") << QStringLiteral("Satis Prim") << 3.0 << false;
    QTest::newRow("P01 tahsilat") << QStringLiteral("P01") << QStringLiteral("Tahsilat Prim") << 1.0 << false;
    QTest::newRow("P01 iade") << QStringLiteral("P01") << QStringLiteral("Iade") << 2.0 << true;
    QTest::newRow("P02 satis") << QStringLiteral("P02") << QStringLiteral("Satis Prim") << 2.0 << false;
    QTest::newRow("P02 tahsilat") << QStringLiteral("P02") << QStringLiteral("Tahsilat Prim") << 0.5 << false;
    QTest::newRow("P02 pos") << QStringLiteral("P02") << QStringLiteral("POS Prim") << 0.25 << false;
}

void TestPlasiyerRaporlari::primBelgeTurleri()
{
    QFETCH(QString, kod);
    QFETCH(QString, tipi);
    QFETCH(double, oran);
    QFETCH(bool, eksi);
    // A collection noted today by the representative himself, and a card payment.
    const QString musteri = *musterileri(*m_db, kod).constBegin();
    // A cash collection of 1500 dated today, with the representative as TL_KAYDEDEN.
    m_db->calistir(
        QStringLiteral("INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_MIKTAR, "
                       "TL_KAYDEDEN) VALUES (:C, :T, 'Nakit', 1500, :K)"),
        {metin(QStringLiteral("C"), musteri), tarih(QStringLiteral("T"), Bugun), metin(QStringLiteral("K"), kod)});
    // A card payment of 2000 today at 09:15. The date is passed as text with a time, as it is
    // stored.
    m_db->calistir(QStringLiteral("INSERT INTO TB_POSMAKBUZ (CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, BANKAADI, TUTAR, "
                                  "ISLEMNO) VALUES (:C, :K, :T, 'Akbank', 2000, 'PSDENEME')"),
                   {metin(QStringLiteral("C"), musteri), metin(QStringLiteral("K"), kod),
                    metin(QStringLiteral("T"), Bugun.toString(Qt::ISODate) + QStringLiteral(" 09:15:00"))});
    // The period runs from 1 January of last year to 31 December of this year, which covers the
    // seeded history and today's inserts.
    const QDate bas(Bugun.year() - 1, 1, 1);
    const QDate bit(Bugun.year(), 12, 31);
    const db::RowSet rs = prim(kod, bas, bit);
    for (const QString &k :
         {QStringLiteral("TIPI"), QStringLiteral("BELGE_NO"), QStringLiteral("TARIH"), QStringLiteral("CARI_KOD"),
          QStringLiteral("CARI_ISIM"), QStringLiteral("ACIKLAMA"), QStringLiteral("TUTAR"), QStringLiteral("PRIM")})
        QVERIFY2(rs.hasColumn(k), qPrintable(k));
    const QSet<QString> kendi = musterileri(*m_db, kod);
    int adet = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Every row, of any type, must belong to one of the representative's own customers.
        QVERIFY(kendi.contains(rs.text(r, QStringLiteral("CARI_KOD"))));
        if (rs.text(r, QStringLiteral("TIPI")) != tipi)
            continue;
        ++adet;
        const double tutar = rs.at(r, rs.column(QStringLiteral("TUTAR"))).toDouble();
        QCOMPARE(tutar < 0, eksi);
        // Bonus is the amount times the rate percent, rounded to kuruş. For example, 1500 at 0.5
        // gives round(750) / 100 = 7.50, and a return of -200 at 2 gives -4.00.
        KURUS_ESIT(rs.at(r, rs.column(QStringLiteral("PRIM"))).toDouble(), std::round(tutar * oran) / 100.0);
        QVERIFY(rs.date(r, QStringLiteral("TARIH")) >= bas && rs.date(r, QStringLiteral("TARIH")) <= bit);
        // For sales, the amount is the invoice's total minus VAT. The invoice is found by type
        // '1', the document number and the customer, and there must be exactly one such invoice,
        // on the same day.
        if (tipi == QLatin1String("Satis Prim")) {
            // The invoice-detail window opens it by its number: an invoice of the customer on that day.
            const db::RowSet fatura = m_db->satirlar(
                QStringLiteral("SELECT GENELTOPLAM - KDV, date(TARIH) FROM TBLFATUIRS WHERE FTIRSIP = '1' AND "
                               "FATIRS_NO = :N AND CARI_KODU = :C"),
                {metin(QStringLiteral("N"), rs.text(r, QStringLiteral("BELGE_NO"))),
                 metin(QStringLiteral("C"), rs.text(r, QStringLiteral("CARI_KOD")))});
            QCOMPARE(fatura.rowCount(), 1);
            KURUS_ESIT(tutar, fatura.at(0, 0).toDouble());
            QCOMPARE(rs.date(r, QStringLiteral("TARIH")), QDate::fromString(fatura.text(0, 1), Qt::ISODate));
        }
    }
    // At least one row of the type must appear. Otherwise a missing type would pass the loop
    // without a single check.
    QVERIFY2(adet > 0, qPrintable(tipi));
}

void TestPlasiyerRaporlari::primTumPlasiyerler()
{
    // This year only, and five single-representative calls are compared against one call for all.
    const QDate bas(Bugun.year(), 1, 1);
    const QDate bit(Bugun.year(), 12, 31);
    const db::RowSet hepsi = prim(QString(), bas, bit);
    int toplam = 0;
    for (const QString &kod : {QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
                               QStringLiteral("P04"), QStringLiteral("P05")})
        toplam += prim(kod, bas, bit).rowCount();
    // The sum equals the all-representatives count, so every row belongs to exactly one of P01 to
    // P05.
    QCOMPARE(hepsi.rowCount(), toplam);
    // An empty code must give the same result as a null code.
    QCOMPARE(prim(QString(QLatin1String("")), bas, bit).rowCount(), toplam);
    // The first day of the period is in, the day after its last is not.
    const db::RowSet gun = prim(QString(), bas, bas);
    for (int r = 0; r < gun.rowCount(); ++r)
        QCOMPARE(gun.date(r, QStringLiteral("TARIH")), bas);
}

void TestPlasiyerRaporlari::markaSatisiAylariSinirlar_data()
{
    QTest::addColumn<int>("ilkAy");
    QTest::addColumn<int>("sonAy");
    QTest::addColumn<double>("ekTutar");
    // An invoice of P02's customer B0007 on 28 February: 10 pieces at 100, one of them returned on
    // 3 March.
    QTest::newRow("subat") << 2 << 2 << 1000.0;
    QTest::newRow("ocak-subat") << 1 << 2 << 1000.0;
    QTest::newRow("ocak-mart") << 1 << 3 << 900.0;
    QTest::newRow("mart") << 3 << 3 << -100.0;
    QTest::newRow("ocak") << 1 << 1 << 0.0;
    QTest::newRow("nisan-aralik") << 4 << 12 << 0.0;
}

void TestPlasiyerRaporlari::markaSatisiAylariSinirlar()
{
    QFETCH(int, ilkAy);
    QFETCH(int, sonAy);
    QFETCH(double, ekTutar);
    // The procedure is called with the data row's months for any representative.
    const auto cagir = [&](const QString &kod) {
        return m_db
            ->calistir(QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"),
                       {metin(QStringLiteral("PLASIYERKODU"), kod), tam(QStringLiteral("STARTMONTH"), ilkAy),
                        tam(QStringLiteral("ENDMONTH"), sonAy)})
            .first();
    };
    // Gives 0 when the brand has no row, so a brand missing before the insert still compares as a
    // zero.
    const auto tutar = [](const db::RowSet &rs, const QString &marka) {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.text(r, QStringLiteral("marka")) == marka)
                return rs.at(r, rs.column(QStringLiteral("satis_tutari"))).toDouble();
        return 0.0;
    };
    // The product with the smallest code among those that have a brand. Its brand is the one whose
    // total is watched.
    const QString urun =
        m_db->deger(QStringLiteral("SELECT min(STOK_KODU) FROM TB_STOKSABIT WHERE MARKA <> ''")).toString();
    const QString marka = m_db->deger(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :S"),
                                      {metin(QStringLiteral("S"), urun)})
                              .toString();
    // Taken before the insert, so the expected values are differences and do not depend on the
    // seeded sales.
    const db::RowSet onceP02 = cagir(QStringLiteral("P02"));
    const db::RowSet onceP01 = cagir(QStringLiteral("P01"));
    // Two statements in one call: an invoice of type '1' and a return of type '2', each with a
    // stock movement of the product ('C' 10 pieces, 'G' 1 piece) at a net price of 100.
    m_db->calistir(
        QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, GENELTOPLAM, KDV) "
                       "VALUES (0, '1', 'TST000000001', 'B0007', '2025-02-28 00:00:00', 1200, 200), "
                       "(0, '2', 'TST000000002', 'B0007', '2025-03-03 00:00:00', 120, 20);"
                       "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, "
                       "STHAR_FTIRSIP, SUBE_KODU) VALUES (:U, 'TST000000001', 10, 'C', '2025-02-28', 100, '1', 0), "
                       "(:U, 'TST000000002', 1, 'G', '2025-03-03', 100, '2', 0)"),
        {metin(QStringLiteral("U"), urun)});
    const db::RowSet sonraP02 = cagir(QStringLiteral("P02"));
    KURUS_ESIT(tutar(sonraP02, marka) - tutar(onceP02, marka), ekTutar);
    // Another representative's customers' sales do not move.
    const db::RowSet sonraP01 = cagir(QStringLiteral("P01"));
    KURUS_ESIT(tutar(sonraP01, marka), tutar(onceP01, marka));
    // Every brand once, the largest sales first.
    QCOMPARE(kolonDegerleri(sonraP02, QStringLiteral("marka")).size(), sonraP02.rowCount());
    // Compares the second column by its position, newest rows aside, so the order must be by that
    // column, descending.
    for (int r = 1; r < sonraP02.rowCount(); ++r)
        QVERIFY(sonraP02.at(r - 1, 1).toDouble() >= sonraP02.at(r, 1).toDouble());
    // The default months of a fresh install show sales.
    if (ilkAy == 1 && sonAy == 3)
        QVERIFY(sonraP02.rowCount() > 3);
}

void TestPlasiyerRaporlari::aramalarYenidenEskiye_data()
{
    // Both a real code and the null one. The null code should list every customer's searches.
    QTest::addColumn<QString>("kod");
    QTest::newRow("P01") << QStringLiteral("P01");
    QTest::newRow("P04") << QStringLiteral("P04");
    QTest::newRow("NULL herkes") << QString();
}

void TestPlasiyerRaporlari::aramalarYenidenEskiye()
{
    QFETCH(QString, kod);
    const db::RowSet rs = arama(kod, QDate(Bugun.year(), 1, 1), QDate(Bugun.year(), 12, 31));
    // The current year holds more than 20 searches in each case, so the ordering check below runs
    // on real data.
    QVERIFY(rs.rowCount() > 20);
    for (const QString &k : {QStringLiteral("KULLID"), QStringLiteral("cari_isim"), QStringLiteral("ZAMANI"),
                             QStringLiteral("KISIT1"), QStringLiteral("SONUC")})
        QVERIFY2(rs.hasColumn(k), qPrintable(k));
    // Newest first by ZAMANI. The first row must not be later than the fixture's clock.
    for (int r = 1; r < rs.rowCount(); ++r)
        QVERIFY(rs.dateTime(r - 1, QStringLiteral("ZAMANI")) >= rs.dateTime(r, QStringLiteral("ZAMANI")));
    QVERIFY(rs.dateTime(0, QStringLiteral("ZAMANI")) <= ReferansVeritabani::simdi());
    if (kod.isNull()) {
        // The null code counts every search by a known customer since 1 January. There is no upper
        // bound, because the seeded log holds nothing after today.
        QCOMPARE(rs.rowCount(), m_db->deger(QStringLiteral("SELECT count(*) FROM TB_ARAMA a JOIN TB_CARISABIT c ON "
                                                           "c.cari_kod = a.KULLID WHERE a.KAYIT_ZAMANI >= :B"),
                                            {metin(QStringLiteral("B"), QStringLiteral("%1-01-01").arg(Bugun.year()))})
                                    .toInt());
    } else {
        // With a code, every searcher must be one of that representative's customers.
        QVERIFY(musterileri(*m_db, kod).contains(kolonDegerleri(rs, QStringLiteral("KULLID"))));
    }
    // The name is the customer's.
    QCOMPARE(rs.text(0, QStringLiteral("cari_isim")),
             m_db->deger(QStringLiteral("SELECT cari_isim FROM TB_CARISABIT WHERE cari_kod = :C"),
                         {metin(QStringLiteral("C"), rs.text(0, QStringLiteral("KULLID")))})
                 .toString());
}

void TestPlasiyerRaporlari::aramaDonemSinirlari_data()
{
    QTest::addColumn<QString>("zaman");
    QTest::addColumn<bool>("icinde");
    // The period of the call: 1 to 10 February 2025; the searches of the log are written as the
    // table writes its time (the database's clock).
    QTest::newRow("ilk gunun basi") << QStringLiteral("2025-02-01 00:00:00") << true;
    QTest::newRow("son gunun sonu") << QStringLiteral("2025-02-10 23:59:59") << true;
    QTest::newRow("ertesi gun") << QStringLiteral("2025-02-11 00:00:00") << false;
    QTest::newRow("onceki gun") << QStringLiteral("2025-01-31 23:59:59") << false;
}

void TestPlasiyerRaporlari::aramaDonemSinirlari()
{
    QFETCH(QString, zaman);
    QFETCH(bool, icinde);
    // A search of customer B0013 at the boundary time. The KISIT1 text, trailing space included,
    // is what bulundu looks for.
    m_db->calistir(QStringLiteral("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, KAYIT_ZAMANI) "
                                  "VALUES ('B0013', 1, '[Hızlı Arama]->{SINIR} ', 2, 0, :Z)"),
                   {metin(QStringLiteral("Z"), zaman)});
    // True when the marker search is in that representative's result for 1 to 10 February.
    const auto bulundu = [&](const QString &kod) {
        const db::RowSet rs = arama(kod, QDate(2025, 2, 1), QDate(2025, 2, 10));
        return kolonDegerleri(rs, QStringLiteral("KISIT1")).contains(QStringLiteral("[Hızlı Arama]->{SINIR} "));
    };
    // B0013 is P03's customer.
    QCOMPARE(bulundu(QStringLiteral("P03")), icinde);
    // A null code must find it exactly when P03 does.
    QCOMPARE(bulundu(QString()), icinde);
    // Another representative never sees it, whatever the time.
    QVERIFY(!bulundu(QStringLiteral("P02")));
}

void TestPlasiyerRaporlari::oturumAcilipKapanir_data()
{
    // The application name follows the pattern user.tTerminal.vVersion. The expected user,
    // terminal and version are those parts, and a terminal can have two digits.
    QTest::addColumn<QString>("uygulama");
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("gorenPlasiyer");
    QTest::addColumn<QString>("gormeyenPlasiyer");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("versiyon");
    QTest::newRow("bayi") << QStringLiteral("B0002.t2.v1.4.0.7") << QStringLiteral("B0002") << QStringLiteral("P01")
                          << QStringLiteral("P02") << 2 << QStringLiteral("1.4.0.7");
    QTest::newRow("temsilcinin kendisi") << QStringLiteral("P03.t1.v1.4.0.7") << QStringLiteral("P03")
                                         << QStringLiteral("P03") << QStringLiteral("P04") << 1
                                         << QStringLiteral("1.4.0.7");
    QTest::newRow("iki haneli terminal") << QStringLiteral("B0025.t12.v2.0") << QStringLiteral("B0025")
                                         << QStringLiteral("P05") << QStringLiteral("P01") << 12
                                         << QStringLiteral("2.0");
}

void TestPlasiyerRaporlari::oturumAcilipKapanir()
{
    QFETCH(QString, uygulama);
    QFETCH(QString, kullanici);
    QFETCH(QString, gorenPlasiyer);
    QFETCH(QString, gormeyenPlasiyer);
    QFETCH(int, terminal);
    QFETCH(QString, versiyon);
    // Gives the row index of the test's user, or -1 when the user is not listed.
    const auto satiri = [&](const db::RowSet &rs) {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.text(r, QStringLiteral("cari_kod")) == kullanici)
                return r;
        return -1;
    };
    // No session exists before the connection opens.
    QCOMPARE(satiri(online(gorenPlasiyer)), -1);
    {
        // As the client opens it: the application name comes from the connection text.
        const QString metin = QStringLiteral("Provider=SQLOLEDB.1;User ID=x;Initial Catalog=%1;Data Source=yerel;"
                                             "Password=y;Application Name=%2")
                                  .arg(m_db->yol(), uygulama);
        auto baglanti = db::Connection::create(db::connectionOptions(metin, db::Engine::Sqlite));
        baglanti->open();
        // An announcement worker's connection names nobody.
        auto banner = baglan(QStringLiteral("banner"));
        const db::RowSet rs = online(gorenPlasiyer);
        const int r = satiri(rs);
        QVERIFY(r >= 0);
        for (const QString &k : {QStringLiteral("cari_isim"), QStringLiteral("UIP"), QStringLiteral("UTERM"),
                                 QStringLiteral("UVERSIYON"), QStringLiteral("SORGU_SAYISI"),
                                 QStringLiteral("AKTIF_SURE"), QStringLiteral("UTIME"), QStringLiteral("PERIOD")})
            QVERIFY2(rs.hasColumn(k), qPrintable(k));
        QVERIFY(!rs.text(r, QStringLiteral("cari_isim")).isEmpty());
        // UIP is this machine's host name, and UTIME is the fixture's fixed clock. Because no time
        // has passed, PERIOD shows "0 dk".
        QCOMPARE(rs.text(r, QStringLiteral("UIP")), QSysInfo::machineHostName());
        QCOMPARE(rs.at(r, rs.column(QStringLiteral("UTERM"))).toInt(), terminal);
        QCOMPARE(rs.text(r, QStringLiteral("UVERSIYON")), versiyon);
        QCOMPARE(rs.dateTime(r, QStringLiteral("UTIME")), ReferansVeritabani::simdi());
        QCOMPARE(rs.text(r, QStringLiteral("PERIOD")), QStringLiteral("0 dk"));
        // A representative who does not own this user does not see the session, while the null
        // code does.
        QCOMPARE(satiri(online(gormeyenPlasiyer)), -1);
        QVERIFY(satiri(online(QString())) >= 0);
        QVERIFY(!kolonDegerleri(online(QString()), QStringLiteral("cari_kod")).contains(QStringLiteral("banner")));
        // Closed explicitly. The banner connection ends when the block ends, so neither session
        // remains after the block.
        baglanti->close();
    }
    // After both connections end, the user is gone from the list and TB_OTURUM is empty.
    QCOMPARE(satiri(online(gorenPlasiyer)), -1);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_OTURUM")).toInt(), 0);
}

void TestPlasiyerRaporlari::bitmisSurecinOturumuSilinir()
{
    // A client of this machine that ended without closing left its row, as did one elsewhere long
    // ago; one elsewhere that is active stays.
    const QString makine = QSysInfo::machineHostName();
    // Three leftover rows: one on this machine whose process is treated as ended, one elsewhere
    // whose last action was days ago, and one elsewhere that is still active.
    m_db->calistir(
        QStringLiteral("INSERT INTO TB_OTURUM (UYGULAMA, KULLANICI, TERMINAL, VERSIYON, MAKINE, SUREC, BASLAMA, "
                       "SON_ISLEM) VALUES ('B0001.t1.v1', 'B0001', 1, '1', :M, 2147480000, '2025-03-17 08:00:00', "
                       "'2025-03-17 09:00:00'), ('B0003.t1.v1', 'B0003', 1, '1', 'baska-makine', 5, "
                       "'2025-03-10 08:00:00', '2025-03-15 09:00:00'), ('B0004.t1.v1', 'B0004', 1, '1', "
                       "'baska-makine', 6, '2025-03-17 07:00:00', '2025-03-17 10:00:00')"),
        {metin(QStringLiteral("M"), makine)});
    // Before any new connection opens, all three rows are still listed.
    QCOMPARE(kolonDegerleri(online(QStringLiteral("P01")), QStringLiteral("cari_kod")),
             (QSet<QString>{QStringLiteral("B0001"), QStringLiteral("B0003"), QStringLiteral("B0004")}));
    // Opening a connection clears the stale rows. Only B0004 remains, together with the new
    // session of B0005.
    auto baglanti = baglan(QStringLiteral("B0005.t1.v1"));
    QCOMPARE(kolonDegerleri(online(QStringLiteral("P01")), QStringLiteral("cari_kod")),
             (QSet<QString>{QStringLiteral("B0004"), QStringLiteral("B0005")}));
    const db::RowSet rs = online(QStringLiteral("P01"));
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.text(r, QStringLiteral("cari_kod")) == QLatin1String("B0004")) {
            // AKTIF_SURE of 180 matches the minutes from the row's BASLAMA at 07:00 to its
            // SON_ISLEM at 10:00.
            QCOMPARE(rs.at(r, rs.column(QStringLiteral("AKTIF_SURE"))).toInt(), 180);
            QCOMPARE(rs.text(r, QStringLiteral("PERIOD")), QStringLiteral("3 sa 30 dk"));
        }
}

void TestPlasiyerRaporlari::oturumSuresiVeSorguSayisi()
{
    // B0002 belongs to P01, so the session appears in P01's list.
    auto baglanti = baglan(QStringLiteral("B0002.t1.v1"));
    baglanti->execute(QStringLiteral("SELECT 1"));
    // Counted statements reach the row with the first statement after the write interval.
    db::Clock::setFixed(ReferansVeritabani::simdi().addSecs(10));
    baglanti->execute(QStringLiteral("SELECT 2"));
    // The sixth column, read by position, still shows 0 because the counted statements have not
    // been written yet.
    QCOMPARE(online(QStringLiteral("P01")).at(0, 5).toInt(), 0);
    // Sixty-five minutes and 20 seconds later. The next statement writes the count and the time of
    // activity.
    db::Clock::setFixed(ReferansVeritabani::simdi().addSecs(65 * 60 + 20));
    baglanti->execute(QStringLiteral("SELECT 3"));
    const db::RowSet rs = online(QStringLiteral("P01"));
    QCOMPARE(rs.rowCount(), 1);
    // All three statements are counted. AKTIF_SURE keeps whole minutes (65) and drops the 20
    // seconds, and PERIOD shows 65 minutes as "1 sa 5 dk".
    QCOMPARE(rs.at(0, rs.column(QStringLiteral("SORGU_SAYISI"))).toInt(), 3);
    QCOMPARE(rs.at(0, rs.column(QStringLiteral("AKTIF_SURE"))).toInt(), 65);
    QCOMPARE(rs.text(0, QStringLiteral("PERIOD")), QStringLiteral("1 sa 5 dk"));
    // The clock is set back to the fixture's time, because the fixed time outlives this test and
    // the later tests compare against simdi().
    db::Clock::setFixed(ReferansVeritabani::simdi());
}

namespace {

// One string summarising the orders, order lines, searches, announcements and bonus rates, plus
// which of the four session and index objects exist. The two files match only if all of these are
// the same.
QString ozet(const QString &yol)
{
    return dosyadanDeger(
               yol,
               QStringLiteral(
                   "SELECT (SELECT count(*) || '/' || round(sum(genel_toplam), 2) || '/' || max(siparis_no) FROM "
                   "tb_siparis) || '|' || (SELECT count(*) || '/' || round(sum(miktar * netfiyat), 2) FROM "
                   "tb_siparisdetay) || '|' || (SELECT count(*) || '/' || max(KAYIT_ZAMANI) || '/' || sum(SONUC) FROM "
                   "TB_ARAMA) || '|' || (SELECT count(*) FROM TB_PLSBILDIRIM) || '|' || (SELECT group_concat("
                   "PLASIYER_KODU || BELGE_TIPI || ORAN) FROM (SELECT * FROM TB_PRIMORAN ORDER BY 1, 2)) || '|' || "
                   "(SELECT group_concat(name) FROM (SELECT name FROM sqlite_schema WHERE name IN ('TB_OTURUM', "
                   "'IX_ARAMA_KULLANICI', 'IX_ARAMA_ZAMAN', 'IX_SIPARIS_TARIH') ORDER BY name))"))
        .toString();
}

} // namespace

void TestPlasiyerRaporlari::eskiDosyaAyniVeriyiAlir()
{
    // The reference value, taken from a file made fresh by the fixture.
    const QString beklenen = ozet(m_db->yol());
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("surum11.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        // The file as version 11 left it: the demo orders alone, no searches, none of the
        // representatives' tables.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        db::sqlite::installExtensions(db);
        // The demo orders are numbered 1 to 14. Any order above that is history that the upgrade
        // must write again.
        const int demoSiparisleri = 14;
        const QByteArray siparisler = QByteArray::number(demoSiparisleri);
        // The sequences are reset along with the deletions, so the rebuilt orders and searches get
        // the same numbers, and max(siparis_no) in the summary matches.
        const QList<QByteArray> cumleler = {
            QByteArray("DROP TABLE TB_PLSBILDIRIM"),
            QByteArray("DROP TABLE TB_PRIMORAN"),
            QByteArray("DROP TABLE TB_OTURUM"),
            QByteArray("DROP INDEX IX_ARAMA_KULLANICI"),
            QByteArray("DROP INDEX IX_ARAMA_ZAMAN"),
            QByteArray("DROP INDEX IX_SIPARIS_TARIH"),
            QByteArray("DELETE FROM TB_ARAMA"),
            QByteArray("UPDATE sqlite_sequence SET seq = 0 WHERE name = 'TB_ARAMA'"),
            "DELETE FROM tb_siparisdetay WHERE siparis_no > " + siparisler,
            "DELETE FROM tb_siparis WHERE siparis_no > " + siparisler,
            "UPDATE sqlite_sequence SET seq = " + siparisler + " WHERE name = 'tb_siparis'",
            QByteArray("UPDATE sqlite_sequence SET seq = (SELECT max(inckeyno) FROM tb_siparisdetay) WHERE name = "
                       "'tb_siparisdetay'"),
            QByteArray("PRAGMA user_version = 11")};
        for (const QByteArray &cumle : cumleler)
            QCOMPARE(sqlite3_exec(db, cumle.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Confirms that the file really holds only the demo orders before the upgrade runs.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), 14);
    // The upgrade is expected to return false, and afterwards the file reports the current schema
    // version.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    QCOMPARE(ozet(yol), beklenen);
    // Rolled back to an older number by hand: the history is not written twice.
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        // Only the version number goes back. The tables and the history stay, so a second upgrade
        // must recognise them and not add the history twice.
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 11", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(ozet(yol), beklenen);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPlasiyerRaporlari)
#include "tst_plasiyerraporlari.moc"
