/*
 * Tests the order services without windows: the order tab TSiparisTakibi, the order-detail rules
 * TSiparisDetayIslemleri, the approval desk TSiparisOnayMasasi, the watch list TTakipListesi and
 * the balance requests TBakiyeIslemleri. Every test function gets a fixed db::Clock, a fresh
 * SirketVeritabani and a login, normally as customer B0001. The services write through the company
 * connection that baglanti() returns. The test prepares data and reads results back through a
 * second connection, m_yoklama, using the satirlar/deger helpers, and baglantiyaYaz installs
 * SQLite triggers that make a chosen write fail. merkezOlarak and temsilciListesiKodsuzHepsi
 * replace the database and both connections, so services built before that must not be used after
 * it.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/sqlite/sqliteconnection.h"
#include "orders/bakiyeislemleri.h"
#include "orders/onaymasasi.h"
#include "orders/siparisdetayislemleri.h"
#include "orders/siparistakibi.h"
#include "orders/takiplistesi.h"
#include "platform/crypto.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QtTest>
#include <cmath>

using testsupport::SirketVeritabani;

// Registers the type with Qt's meta-type system, which lets QList<BakiyeIstegi> serve as a QTest
// data column.
Q_DECLARE_METATYPE(BakiyeIstegi)

// Order management's services on a fresh reference database, without windows: what the order tab,
// the approval desk, the order-detail window, the watch list and the balance requests read and
// write, with the rules they keep.

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Builds a named input parameter of text type; sayi below does the same for integers.
db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}
db::Param sayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

} // namespace

class TestSiparisIslemleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The order tab.
    void siparislerBekleyenVeOnaylanmis();
    void bakiyelerSiparisEksiTeslim();
    void bakiyeTarihleri();
    void onayliSiparisSepeteTekrarGirer();

    // The order-detail window's rules.
    void puanHarfi_data();
    void puanHarfi();
    void genelIskontolar();
    void cariBakiyesi();
    void yenidenHesaplananToplamlarVeritabaniylaAyni_data();
    void yenidenHesaplananToplamlarVeritabaniylaAyni();
    void kayitHatasiSiparisiOlduguGibiBirakir();
    void satirSilmeToplamlariYazar();
    void muhasebeOnayiIptalVeBekleme();

    // The desk and the lock.
    void masaKilitlileriGostermeyebilir();
    void kilitSifresiOzetOlarakSaklanir();
    void demoKilitleriOzetli();

    // The watch list.
    void takipListesineBirKezEklenir();
    void gelenlerStoktakiler();
    void onaylilarSepeteTasinir();
    void temsilciListesiKodsuzHepsi();

    // Balance requests.
    void bakiyeIstegiDenetimi_data();
    void bakiyeIstegiDenetimi();
    void bakiyeIstekleriYazilirVeKapatilir();
    void bakiyeSepeteIptalKaydiyla();
    void bakiyeSepeteYazilamazsaIstekDeYok();

private:
    // The connection the services under test use, taken from the company data module of the
    // logged-in context.
    db::Connection &baglanti() { return m_sirket->context().dataModul().dbSirket(); }
    // A script of the test's own (a trigger that makes a write fail, for every connection).
    void baglantiyaYaz(const QString &betik) { dynamic_cast<db::SqliteConnection &>(*m_yoklama).executeScript(betik); }
    db::RowSet satirlar(const QString &cumle, const db::Params &p = {}) { return m_yoklama->execute(cumle, p).first(); }
    QVariant deger(const QString &cumle, const db::Params &p = {})
    {
        const db::RowSet rs = satirlar(cumle, p);
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }
    // The first waiting order of the demo that is not locked, and its customer.
    qint64 bekleyenSiparis();
    // Switches to the representative set-up logged in as MERKEZ, replacing the database, the
    // context and m_yoklama.
    void merkezOlarak();

    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<db::Connection> m_yoklama;
};

void TestSiparisIslemleri::init()
{
    // Fixes the clock so that the stamps written by cancelling, by balance requests and by closing
    // requests can be compared exactly with this moment.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    m_sirket = std::make_unique<SirketVeritabani>();
    // A failed login aborts the test function here, before any service is built.
    QVERIFY(m_sirket->girisYap(s("B0001"), s("1234")));
    m_yoklama = m_sirket->baglan();
}

void TestSiparisIslemleri::cleanup()
{
    m_yoklama.reset();
    m_sirket.reset();
}

qint64 TestSiparisIslemleri::bekleyenSiparis()
{
    return deger(s("select min(siparis_no) from tb_siparis where onaylanmis='H' and kilitli='H'")).toLongLong();
}

void TestSiparisIslemleri::merkezOlarak()
{
    // The old SirketVeritabani is destroyed on assignment, so any service still holding its
    // context or connection must not be used afterwards.
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(m_sirket->girisYap(s("MERKEZ"), s("1234")));
    m_yoklama = m_sirket->baglan();
}

// --- The order tab ---

void TestSiparisIslemleri::siparislerBekleyenVeOnaylanmis()
{
    // Built on the customer loaded into the context; MusteriYukle below changes which customer it
    // reads.
    TSiparisTakibi takip(m_sirket->context(), baglanti());
    // B0001's order of the demo was transferred, B0023's waits; B0023 gets a failed one as well,
    // which waits again.
    m_yoklama->execute(s("update tb_siparis set onaylanmis='X' where siparis_no=(select min(siparis_no) from "
                         "tb_siparis where onaylanmis='H' and kilitli='H' and cari_kodu<>'B0023')"));
    m_yoklama->execute(s("update tb_siparis set cari_kodu='B0023' where onaylanmis='X' and HATAACK=''"));
    for (const bool onayli : {false, true}) {
        const QString cari = onayli ? s("B0001") : s("B0023");
        // Loads the customer into the context, and the tab's lists are filtered by it.
        MusteriYukle(m_sirket->context(), cari, 1);
        const auto basliklar = takip.basliklar(onayli);
        const auto satirlar = takip.satirlar(onayli);
        QVERIFY2(!basliklar->isEmpty(), onayli ? "onaylı" : "bekleyen");
        // The waiting tab lists both 'H' and 'X' orders; the approved tab lists only 'E'.
        const QString durumlar = onayli ? s("('E')") : s("('H','X')");
        QCOMPARE(basliklar->rowCount(),
                 deger(s("select count(*) from tb_siparis where cari_kodu=:C and onaylanmis in ") + durumlar,
                       {metin("C", cari)})
                     .toInt());
        QCOMPARE(satirlar->rowCount(),
                 deger(s("select count(*) from tb_siparisdetay d join tb_siparis s on s.siparis_no=d.siparis_no "
                         "where s.cari_kodu=:C and s.onaylanmis in ") +
                           durumlar,
                       {metin("C", cari)})
                     .toInt());
        // One waiting order and one failed order, as arranged above.
        if (!onayli)
            QCOMPARE(basliklar->rowCount(), 2);
        // every line belongs to a head of the list, and its amounts come from quantity and net price
        QSet<qint64> numaralar;
        for (int r = 0; r < basliklar->rowCount(); ++r)
            numaralar.insert(basliklar->integer(r, s("siparis_no")));
        for (int r = 0; r < satirlar->rowCount(); ++r) {
            QVERIFY(numaralar.contains(satirlar->integer(r, s("siparis_no"))));
            // Each line's nettutar must equal quantity times net price to within 0.006; for
            // example, 3 × 12.345 gives 37.035.
            const double tutar = satirlar->real(r, s("miktar")) * satirlar->real(r, s("net_fiat"));
            QVERIFY(std::abs(satirlar->real(r, s("nettutar")) - tutar) < 0.006);
        }
    }
    // an approved head carries the ERP number
    QVERIFY(!takip.basliklar(true)->text(0, s("entegre_no")).isEmpty());
}

void TestSiparisIslemleri::bakiyelerSiparisEksiTeslim()
{
    TSiparisTakibi takip(m_sirket->context(), baglanti());
    // A range wide enough to take in every line of the demo.
    const auto bakiyeler = takip.bakiyeler(QDate(2000, 1, 1), QDate(2030, 12, 31));
    QVERIFY(bakiyeler->rowCount() > 0);
    bool kismen = false;
    for (int r = 0; r < bakiyeler->rowCount(); ++r) {
        const double siparis = bakiyeler->real(r, s("STHAR_GCMIK"));
        const double teslim = bakiyeler->real(r, s("TESLIMMIK"));
        // Only lines with something left to deliver are listed, and KALANMIK is ordered minus
        // delivered: 10 ordered with 4 delivered leaves 6. The loop also requires at least one
        // partly delivered line.
        QCOMPARE(bakiyeler->real(r, s("KALANMIK")), siparis - teslim);
        QVERIFY(siparis > teslim);
        kismen = kismen || teslim > 0;
    }
    QVERIFY2(kismen, "no partly delivered line");
    // a delivery brings the balance down; a full one takes the line away
    const QString fis = bakiyeler->text(0, s("FISNO"));
    const QString stok = bakiyeler->text(0, s("stok_kodu"));
    // Setting FIRMA_DOVTUT to the ordered quantity for the first listed line completes its
    // delivery, and that line must drop out of the list.
    m_yoklama->execute(s("update TBLSIPATRA set FIRMA_DOVTUT=STHAR_GCMIK where FISNO=:F and STOK_KODU=:S"),
                       {metin("F", fis), metin("S", stok)});
    QCOMPARE(takip.bakiyeler(QDate(2000, 1, 1), QDate(2030, 12, 31))->rowCount(), bakiyeler->rowCount() - 1);
    // the range filters by the line's date
    QCOMPARE(takip.bakiyeler(QDate(2030, 1, 1), QDate(2030, 12, 31))->rowCount(), 0);
}

void TestSiparisIslemleri::bakiyeTarihleri()
{
    // The default range runs from January 1 of the year before the given day to December 31 of the
    // given day's year.
    QCOMPARE(TSiparisTakibi::ilkTarih(QDate(2025, 3, 15)), QDate(2024, 1, 1));
    QCOMPARE(TSiparisTakibi::sonTarih(QDate(2025, 3, 15)), QDate(2025, 12, 31));
}

void TestSiparisIslemleri::onayliSiparisSepeteTekrarGirer()
{
    TSiparisTakibi takip(m_sirket->context(), baglanti());
    const qint64 siparis = takip.basliklar(true)->integer(0, s("siparis_no"));
    const db::RowSet siparisSatirlari = satirlar(
        s("select stok_kodu, miktar from tb_siparisdetay where siparis_no=:N order by SIRA"), {sayi("N", siparis)});
    QVERIFY(siparisSatirlari.rowCount() > 0);
    // one of its products is in the user's basket already: it gets the quantity on top
    const QString ilk = siparisSatirlari.text(0, s("stok_kodu"));
    // Puts one unit of the order's first product into the basket in advance. sepeteEkle must add
    // that product's quantity to this row rather than add a second row, so the basket grows by the
    // number of lines less one.
    m_yoklama->execute(s("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no) "
                         "values ('B0001', :S, 1, 'H', '', 1)"),
                       {metin("S", ilk)});
    const int once = deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt();
    takip.sepeteEkle(siparis);
    QCOMPARE(deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt(),
             once + siparisSatirlari.rowCount() - 1);
    QCOMPARE(deger(s("select miktar from tb_sepet where cari_kodu='B0001' and stok_kodu=:S and terminal_no=1"),
                   {metin("S", ilk)})
                 .toDouble(),
             1 + siparisSatirlari.real(0, s("miktar")));
    // The rows added by sepeteEkle carry kayit_id B0001 and sp_onay=1. The merged row keeps the
    // fields it was inserted with, so it is not counted here.
    QCOMPARE(deger(s("select count(*) from tb_sepet where cari_kodu='B0001' and kayit_id='B0001' and sp_onay=1 and "
                     "stok_kodu in (select stok_kodu from tb_siparisdetay where siparis_no=:N)"),
                   {sayi("N", siparis)})
                 .toInt(),
             siparisSatirlari.rowCount() - 1);
}

// --- The order-detail window's rules ---

void TestSiparisIslemleri::puanHarfi_data()
{
    // The grade is the margin (net − purchase) / net × 100. The rows put 5 and 30 exactly on the
    // lower side of their boundary (G rather than F, B rather than A), and a margin of 0 or below
    // is H. A net value of 0 gives no grade at all.
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("alis");
    QTest::addColumn<QString>("harf");
    QTest::newRow("margin 12") << 1000.0 << 880.0 << s("E");
    QTest::newRow("exactly 5") << 1000.0 << 950.0 << s("G");
    QTest::newRow("just above 5") << 1000.0 << 949.0 << s("F");
    QTest::newRow("exactly 0") << 1000.0 << 1000.0 << s("H");
    QTest::newRow("negative") << 1000.0 << 1200.0 << s("H");
    QTest::newRow("exactly 30") << 1000.0 << 700.0 << s("B");
    QTest::newRow("above 30") << 1000.0 << 690.0 << s("A");
    QTest::newRow("20") << 500.0 << 400.0 << s("D");
    QTest::newRow("no net value") << 0.0 << 100.0 << QString();
}

void TestSiparisIslemleri::puanHarfi()
{
    QFETCH(double, net);
    QFETCH(double, alis);
    QFETCH(QString, harf);
    QCOMPARE(TSiparisDetayIslemleri::puanHarfi(net, alis).value_or(QString()), harf);
}

void TestSiparisIslemleri::genelIskontolar()
{
    // Trace: the base is brutTutar less satirIskonto, 1250 − 250 = 1000. The first 10% gives 100,
    // the second 5% applies to the 900 left and gives 45, and the rate of 0 gives 0. genelToplam
    // is brut − iskonto + kdv = 1026, and genelCarpan is 0.9 × 0.95 = 0.855.
    const double oranlar[3] = {10, 5, 0};
    HamToplamlar ham;
    ham.brutTutar = 1250;
    ham.satirIskonto = 250; // what the line discounts leave: 1000
    ham.iskonto = 395;
    ham.kdv = 171;
    const SiparisToplamlari t = TSiparisDetayIslemleri::toplamlar(ham, oranlar);
    QCOMPARE(t.genelIsk1t, 100.0);
    QCOMPARE(t.genelIsk2t, 45.0);
    QCOMPARE(t.genelIsk3t, 0.0);
    QCOMPARE(t.brutToplam, 1250.0);
    QCOMPARE(t.genelToplam, 1250.0 - 395.0 + 171.0);
    QCOMPARE(TSiparisDetayIslemleri::genelCarpan(oranlar), 0.9 * 0.95);
}

void TestSiparisIslemleri::cariBakiyesi()
{
    // For TEST1, debts total 1000 + 500 = 1500 and the credit is 2000, so the balance is |1500 −
    // 2000| = 500.
    m_yoklama->execute(
        s("insert into TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) values "
          "('TEST1', '2025-01-01', '2025-02-01', 1000, 0), ('TEST1', '2025-01-02', '2025-02-02', 500, 0), "
          "('TEST1', '2025-01-03', '2025-01-03', 0, 2000)"));
    TSiparisDetayIslemleri islemler(m_sirket->context(), baglanti(), 1);
    const CariBakiye b = islemler.bakiye(s("TEST1"));
    QCOMPARE(b.borc, 1500.0);
    QCOMPARE(b.alacak, 2000.0);
    QCOMPARE(b.bakiye, 500.0);
    const CariBakiye yok = islemler.bakiye(s("YOK"));
    // An unknown customer gives zero for all three values.
    QCOMPARE(yok.borc + yok.alacak + yok.bakiye, 0.0);
}

void TestSiparisIslemleri::yenidenHesaplananToplamlarVeritabaniylaAyni_data()
{
    QTest::addColumn<QList<double>>("genel");
    QTest::newRow("no general discount") << QList<double>{0, 0, 0};
    QTest::newRow("three general discounts") << QList<double>{10, 5, 2.5};
}

void TestSiparisIslemleri::yenidenHesaplananToplamlarVeritabaniylaAyni()
{
    QFETCH(QList<double>, genel);
    const qint64 no = bekleyenSiparis();
    // The rates are written as Real parameters so that the fractional 2.5 is stored as it is.
    m_yoklama->execute(s("update tb_siparis set genel_isk1o=:A, genel_isk2o=:B, genel_isk3o=:C where siparis_no=:N"),
                       {{s("A"), db::Type::Real, db::Direction::Input, genel.at(0)},
                        {s("B"), db::Type::Real, db::Direction::Input, genel.at(1)},
                        {s("C"), db::Type::Real, db::Direction::Input, genel.at(2)},
                        sayi("N", no)});
    TSiparisDetayIslemleri islemler(m_sirket->context(), baglanti(), no);
    const auto baslik = islemler.baslik();
    const auto kalemler = islemler.satirlar();
    QVERIFY(kalemler->rowCount() > 0);
    double oranlar[3];
    // The rates are read back from the head, as the window does, rather than taken from the data
    // row.
    for (int i = 0; i < 3; ++i)
        oranlar[i] = baslik->real(0, QStringLiteral("genel_isk%1o").arg(i + 1));
    SatirDegisikligi degisiklik;
    degisiklik.inckeyno = kalemler->integer(0, s("inckeyno"));
    degisiklik.miktar = 7;
    // The six line discounts apply one after another, and a discount of 0 multiplies by 1. A gross
    // price of 100 gives 100 × 0.88 × 0.97 × 0.96 × 0.9875 = 80.92128.
    const double iskontolar[6] = {12, 0, 3, 4, 0, 1.25};
    std::copy(std::begin(iskontolar), std::end(iskontolar), std::begin(degisiklik.isk));
    // Returns the totals it wrote, and the result is checked against the stored head as well.
    const SiparisToplamlari t = islemler.satirGuncelle(baslik->text(0, s("cari_kodu")), degisiklik, oranlar);

    // The head as written, and what the database computes of the same lines.
    const auto yeniBaslik = islemler.baslik();
    const auto yeniSatirlar = islemler.satirlar();
    // The same four identities between the head and the lines' database figures, now after the
    // change.
    double tutar = 0, iskontolu = 0, kdv = 0;
    for (int r = 0; r < yeniSatirlar->rowCount(); ++r) {
        tutar += yeniSatirlar->real(r, s("tutar"));
        iskontolu += yeniSatirlar->real(r, s("iskonto_yapilmis_tutar"));
        kdv += yeniSatirlar->real(r, s("kdv_tutar"));
    }
    const auto yakin = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    QVERIFY(yakin(yeniBaslik->real(0, s("brut_toplam")), tutar));
    QVERIFY(yakin(yeniBaslik->real(0, s("iskonto")), tutar - iskontolu));
    QVERIFY(yakin(yeniBaslik->real(0, s("kdv")), kdv));
    QVERIFY(yakin(yeniBaslik->real(0, s("genel_toplam")), iskontolu + kdv));
    QVERIFY(yakin(t.genelToplam, iskontolu + kdv));
    // the line's own values changed, its net price with them
    QCOMPARE(yeniSatirlar->real(0, s("miktar")), 7.0);
    QCOMPARE(yeniSatirlar->real(0, s("isk6")), 1.25);
    const double net = yeniSatirlar->real(0, s("brutfiyat")) * 0.88 * 0.97 * 0.96 * (1 - 0.0125);
    // The tolerance of 0.0001 allows for the stored net price being rounded.
    QVERIFY(std::abs(yeniSatirlar->real(0, s("netfiyat")) - net) < 0.0001);
}

void TestSiparisIslemleri::kayitHatasiSiparisiOlduguGibiBirakir()
{
    const qint64 no = bekleyenSiparis();
    TSiparisDetayIslemleri islemler(m_sirket->context(), baglanti(), no);
    const auto baslik = islemler.baslik();
    const auto kalemler = islemler.satirlar();
    const db::RowSet onceSatirlar = satirlar(
        s("select inckeyno, miktar, isk1, netfiyat from tb_siparisdetay where siparis_no=:N order by inckeyno"),
        {sayi("N", no)});
    const db::RowSet onceBaslik = satirlar(
        s("select brut_toplam, iskonto, kdv, genel_toplam from tb_siparis where siparis_no=:N"), {sayi("N", no)});
    // the head can not be written: the line's change must go with it
    baglantiyaYaz(s("CREATE TRIGGER baslik_yazilamaz BEFORE UPDATE OF genel_toplam ON tb_siparis "
                    "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const double oranlar[3] = {0, 0, 0};
    SatirDegisikligi degisiklik;
    degisiklik.inckeyno = kalemler->integer(0, s("inckeyno"));
    degisiklik.miktar = 99;
    degisiklik.isk[0] = 50;
    // Each failing call must throw db::Error and leave every line and every head total exactly as
    // it was.
    QVERIFY_THROWS_EXCEPTION(db::Error, islemler.satirGuncelle(baslik->text(0, s("cari_kodu")), degisiklik, oranlar));
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             islemler.satirSil(baslik->text(0, s("cari_kodu")), degisiklik.inckeyno, oranlar));
    const db::RowSet sonraSatirlar = satirlar(
        s("select inckeyno, miktar, isk1, netfiyat from tb_siparisdetay where siparis_no=:N order by inckeyno"),
        {sayi("N", no)});
    QCOMPARE(sonraSatirlar.rowCount(), onceSatirlar.rowCount());
    for (int r = 0; r < onceSatirlar.rowCount(); ++r)
        for (int c = 0; c < onceSatirlar.columnCount(); ++c)
            QCOMPARE(sonraSatirlar.at(r, c), onceSatirlar.at(r, c));
    const db::RowSet sonraBaslik = satirlar(
        s("select brut_toplam, iskonto, kdv, genel_toplam from tb_siparis where siparis_no=:N"), {sayi("N", no)});
    for (int c = 0; c < onceBaslik.columnCount(); ++c)
        QCOMPARE(sonraBaslik.at(0, c), onceBaslik.at(0, c));
    // the connection is usable afterwards (no transaction left open)
    baglantiyaYaz(s("DROP TRIGGER baslik_yazilamaz"));
    islemler.satirGuncelle(baslik->text(0, s("cari_kodu")), degisiklik, oranlar);
    QCOMPARE(deger(s("select miktar from tb_siparisdetay where inckeyno=:K"), {sayi("K", degisiklik.inckeyno)}).toInt(),
             99);
}

void TestSiparisIslemleri::satirSilmeToplamlariYazar()
{
    const qint64 no = bekleyenSiparis();
    TSiparisDetayIslemleri islemler(m_sirket->context(), baglanti(), no);
    const QString cari = islemler.baslik()->text(0, s("cari_kodu"));
    const double oranlar[3] = {0, 0, 0};
    auto kalemler = islemler.satirlar();
    const int adet = kalemler->rowCount();
    // After one delete, the loop re-reads the lines on every pass and deletes the first each time
    // until none remain.
    islemler.satirSil(cari, kalemler->integer(0, s("inckeyno")), oranlar);
    QCOMPARE(islemler.satirlar()->rowCount(), adet - 1);
    // the last line gone, the order's totals are 0
    for (kalemler = islemler.satirlar(); kalemler->rowCount() > 0; kalemler = islemler.satirlar())
        islemler.satirSil(cari, kalemler->integer(0, s("inckeyno")), oranlar);
    const auto baslik = islemler.baslik();
    QCOMPARE(baslik->real(0, s("genel_toplam")), 0.0);
    QCOMPARE(baslik->real(0, s("brut_toplam")), 0.0);
    // With no lines left, the net value is 0, so no grade is given, as in the last puanHarfi row.
    QVERIFY(!islemler.puan().has_value());
}

void TestSiparisIslemleri::muhasebeOnayiIptalVeBekleme()
{
    // Logs in as MERKEZ, whose name is then written as the approver.
    merkezOlarak();
    const qint64 no = bekleyenSiparis();
    TSiparisDetayIslemleri islemler(m_sirket->context(), baglanti(), no);
    QVERIFY(islemler.bekliyorMu());
    // Accounting approval sets muhasebe_onay to 'E' and onaylayan to the current user.
    islemler.muhasebeOnayla();
    QCOMPARE(deger(s("select muhasebe_onay || '/' || onaylayan from tb_siparis where siparis_no=:N"), {sayi("N", no)})
                 .toString(),
             s("E/MERKEZ"));
    // Cancelling sets onaylanmis to 'S' with the user and the fixed clock's moment; the order and
    // its lines are kept.
    islemler.iptalEt();
    const db::RowSet iptal =
        satirlar(s("select onaylanmis, ONAYLAYAN, ONAY_TARIH from tb_siparis where siparis_no=:N"), {sayi("N", no)});
    QCOMPARE(iptal.text(0, s("onaylanmis")), s("S"));
    QCOMPARE(iptal.text(0, s("ONAYLAYAN")), s("MERKEZ"));
    QCOMPARE(iptal.dateTime(0, s("ONAY_TARIH")), QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    QVERIFY(!islemler.bekliyorMu());
    // the order and its lines stay
    QVERIFY(deger(s("select count(*) from tb_siparisdetay where siparis_no=:N"), {sayi("N", no)}).toInt() > 0);
}

// --- The desk and the lock ---

void TestSiparisIslemleri::masaKilitlileriGostermeyebilir()
{
    merkezOlarak();
    TSiparisOnayMasasi masa(m_sirket->context(), baglanti());
    // With true the desk leaves out locked orders, and with false it lists them too.
    const auto hepsi = masa.bekleyenler(false);
    const auto acik = masa.bekleyenler(true);
    int kilitli = 0;
    for (int r = 0; r < hepsi->rowCount(); ++r)
        kilitli += hepsi->text(r, s("kilitli")) == QLatin1String("E") ? 1 : 0;
    // Makes sure the demo has locked orders, so that the comparison below is not trivially true.
    QVERIFY(kilitli > 0);
    QCOMPARE(acik->rowCount(), hepsi->rowCount() - kilitli);
    for (int r = 0; r < acik->rowCount(); ++r)
        QCOMPARE(acik->text(r, s("kilitli")), s("H"));
    // waiting and failed orders, no transferred or cancelled ones
    for (int r = 0; r < hepsi->rowCount(); ++r)
        QVERIFY(QStringList({s("H"), s("X")}).contains(hepsi->text(r, s("ONAYLANMIS"))));
}

void TestSiparisIslemleri::kilitSifresiOzetOlarakSaklanir()
{
    merkezOlarak();
    TSiparisOnayMasasi masa(m_sirket->context(), baglanti());
    const qint64 no = bekleyenSiparis();
    // The lock stores a salted PBKDF2-SHA256 form of the password, not the password itself,
    // together with the reason and the locking user.
    masa.kilitle(no, s("gizli-42"), s("Ödeme bekleniyor"));
    const db::RowSet kilit = satirlar(s("select kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici from tb_siparis "
                                        "where siparis_no=:N"),
                                      {sayi("N", no)});
    QCOMPARE(kilit.text(0, s("kilitli")), s("E"));
    QCOMPARE(kilit.text(0, s("kilit_aciklama")), s("Ödeme bekleniyor"));
    QCOMPARE(kilit.text(0, s("kilit_kullanici")), s("MERKEZ"));
    const QString saklanan = kilit.text(0, s("kilit_sifre"));
    QVERIFY(!saklanan.contains(s("gizli-42")));
    QVERIFY(saklanan.startsWith(s("pbkdf2-sha256$")));
    // the desk hands the stored form on; a wrong password leaves the lock
    QVERIFY(!masa.kilidiAc(no, s("gizli-43"), saklanan));
    QCOMPARE(deger(s("select kilitli from tb_siparis where siparis_no=:N"), {sayi("N", no)}).toString(), s("E"));
    // the stored form itself typed as the password does not open it either
    QVERIFY(!masa.kilidiAc(no, saklanan, saklanan));
    QVERIFY(masa.kilidiAc(no, s("gizli-42"), saklanan));
    const db::RowSet acik =
        satirlar(s("select kilitli, kilit_sifre from tb_siparis where siparis_no=:N"), {sayi("N", no)});
    QCOMPARE(acik.text(0, s("kilitli")), s("H"));
    QCOMPARE(acik.text(0, s("kilit_sifre")), QString());
    // a long reason is cut at 150 characters
    masa.kilitle(no, s("x"), QString(200, QLatin1Char('a')));
    QCOMPARE(deger(s("select length(kilit_aciklama) from tb_siparis where siparis_no=:N"), {sayi("N", no)}).toInt(),
             150);
}

void TestSiparisIslemleri::demoKilitleriOzetli()
{
    // The demo's locked orders keep the demo password as the program keeps lock passwords.
    const db::RowSet kilitli = satirlar(s("select kilit_sifre from tb_siparis where kilitli='E'"));
    QVERIFY(kilitli.rowCount() >= 2);
    for (int r = 0; r < kilitli.rowCount(); ++r) {
        // Every demo lock must match the demo login password through
        // crypto::saltedPasswordMatches, and none may hold that password as plain text.
        QVERIFY(crypto::saltedPasswordMatches(s("1234"), kilitli.text(r, 0)));
        QVERIFY(kilitli.text(r, 0) != s("1234"));
    }
}

// --- The watch list ---

void TestSiparisIslemleri::takipListesineBirKezEklenir()
{
    TTakipListesi liste(m_sirket->context(), baglanti());
    // Picks the first product, by STOK_ID, that is not yet on the list, so that the first ekle
    // call is a new entry.
    const QString stok = deger(s("select STOK_KODU from TB_STOKSABIT where STOK_KODU not in (select STOK_KODU from "
                                 "tb_stoktakiplistesi) order by STOK_ID limit 1"))
                             .toString();
    const int once = liste.liste()->rowCount();
    // A quantity of 0 or below is refused with MiktarYok and adds nothing.
    QCOMPARE(liste.ekle(stok, 0), TTakipListesi::Ekleme::MiktarYok);
    QCOMPARE(liste.ekle(stok, -2), TTakipListesi::Ekleme::MiktarYok);
    QCOMPARE(liste.liste()->rowCount(), once);
    QCOMPARE(liste.ekle(stok, 4), TTakipListesi::Ekleme::Eklendi);
    // A second ekle call for the same product reports ZatenVar and keeps the first quantity, 4, as
    // the checks below show.
    QCOMPARE(liste.ekle(stok, 9), TTakipListesi::Ekleme::ZatenVar);
    const auto sonra = liste.liste();
    QCOMPARE(sonra->rowCount(), once + 1);
    QCOMPARE(sonra->text(sonra->rowCount() - 1, s("stok_kodu")), stok);
    QCOMPARE(sonra->real(sonra->rowCount() - 1, s("miktar")), 4.0);
    QVERIFY(!liste.stokAdi(stok).isEmpty());
    // Deleting by the entry's INCKEYNO restores the list's original length.
    liste.sil(sonra->integer(sonra->rowCount() - 1, s("INCKEYNO")));
    QCOMPARE(liste.liste()->rowCount(), once);
}

void TestSiparisIslemleri::gelenlerStoktakiler()
{
    TTakipListesi liste(m_sirket->context(), baglanti());
    const auto hepsi = liste.liste();
    // The demo's list has three entries: one in stock ('1VAR'), one at its critical quantity
    // ('2KRT') and one on its way ('3YOL').
    QCOMPARE(hepsi->rowCount(), 3);
    const auto gelenler = liste.gelenler();
    QStringList durumlar;
    for (int r = 0; r < gelenler->rowCount(); ++r)
        durumlar << gelenler->text(r, s("stok_durum"));
    // Sorted before the comparison, because gelenler's order is not what is checked.
    durumlar.sort();
    // in stock and at the critical quantity arrived; the one on its way did not
    QCOMPARE(durumlar, (QStringList{s("1VAR"), s("2KRT")}));
    for (int r = 0; r < hepsi->rowCount(); ++r) {
        // The '3YOL' entry must be in the full list even though it is left out of gelenler.
        if (hepsi->text(r, s("stok_durum")) == QLatin1String("3YOL"))
            return;
    }
    QFAIL("the demo's product on its way is missing");
}

void TestSiparisIslemleri::onaylilarSepeteTasinir()
{
    TTakipListesi liste(m_sirket->context(), baglanti());
    // a third arrived product
    const QString stok = deger(s("select s.STOK_KODU from TB_STOKSABIT s join TB_STOKBAKIYE b on b.STOK_ID=s.STOK_ID "
                                 "where b.BAKIYE0 > s.KRITIK_MIKTAR and s.STOK_KODU not in (select STOK_KODU from "
                                 "tb_stoktakiplistesi) order by s.STOK_ID limit 1"))
                             .toString();
    QCOMPARE(liste.ekle(stok, 6), TTakipListesi::Ekleme::Eklendi);
    auto gelenler = liste.gelenler();
    QCOMPARE(gelenler->rowCount(), 3);
    // Nothing is approved yet, so nothing is moved.
    QCOMPARE(liste.onaylilariSepeteAktar(), 0);
    const int sepet = deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt();
    const int takip = liste.liste()->rowCount();
    QList<QPair<QString, double>> tasinan;
    for (int r = 0; r < 2; ++r) {
        // Approves the first two arrived entries and remembers their stock codes and quantities,
        // to check the basket rows made from them.
        liste.onayYaz(gelenler->integer(r, s("inckeyno")), true);
        tasinan << qMakePair(gelenler->text(r, s("stok_kodu")), gelenler->real(r, s("miktar")));
    }
    // The two approved entries become basket rows for B0001 and leave the watch list.
    QCOMPARE(liste.onaylilariSepeteAktar(), 2);
    QCOMPARE(deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt(), sepet + 2);
    QCOMPARE(liste.liste()->rowCount(), takip - 2);
    for (const auto &[kod, miktar] : tasinan) {
        // Takes the newest basket row for each stock code, in case the customer's basket already
        // held that product.
        const db::RowSet satir = satirlar(s("select miktar, kayit_id, sp_not, cep_isk, OZELFIYAT, terminal_no, "
                                            "plasiyermi from tb_sepet where cari_kodu='B0001' and stok_kodu=:S "
                                            "order by inckeyno desc limit 1"),
                                          {metin("S", kod)});
        QCOMPARE(satir.real(0, s("miktar")), miktar);
        QCOMPARE(satir.text(0, s("kayit_id")), s("B0001"));
        QCOMPARE(satir.text(0, s("sp_not")), QString());
        QCOMPARE(satir.real(0, s("cep_isk")) + satir.real(0, s("OZELFIYAT")), 0.0);
        QCOMPARE(satir.text(0, s("plasiyermi")), s("H"));
    }
}

void TestSiparisIslemleri::temsilciListesiKodsuzHepsi()
{
    // Logs in as representative P01 in the representative set-up, replacing the database and both
    // connections.
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(m_sirket->girisYap(s("P01"), s("1234")));
    m_yoklama = m_sirket->baglan();
    TTakipListesi liste(m_sirket->context(), baglanti());
    const auto kendi = liste.temsilciListeleri();
    // Guards against the loop below passing on an empty list; every row returned must belong to
    // P01.
    QVERIFY(kendi->rowCount() > 0);
    for (int r = 0; r < kendi->rowCount(); ++r)
        QCOMPARE(kendi->text(r, s("PLASIYER_KODU")), s("P01"));
    // without a representative code every customer's list
    m_sirket->context().user().CariPlasiyerKodu.clear();
    QCOMPARE(liste.temsilciListeleri()->rowCount(), deger(s("select count(*) from tb_stoktakiplistesi")).toInt());
}

// --- Balance requests ---

void TestSiparisIslemleri::bakiyeIstegiDenetimi_data()
{
    QTest::addColumn<QList<BakiyeIstegi>>("istekler");
    QTest::addColumn<QString>("sorun");
    // The fourth field is the operation and the fifth the note. notsuz has an operation but a note
    // of spaces only, which counts as no note.
    const BakiyeIstegi bos{s("A"), s("S1"), 2, QString(), QString()};
    const BakiyeIstegi notlu{s("B"), s("S1"), 3, s("SEVK"), s("acil")};
    const BakiyeIstegi notsuz{s("C"), s("S2"), 1, s("IPTAL"), s("  ")};
    QTest::newRow("none chosen") << QList<BakiyeIstegi>{bos, bos} << bakiyeislem::IslemSecilmeli;
    QTest::newRow("first chosen without a note")
        << QList<BakiyeIstegi>{bos, notsuz, notlu} << bakiyeislem::AciklamaGerekli;
    // only the first line with an operation is checked for its note
    QTest::newRow("second without a note") << QList<BakiyeIstegi>{bos, notlu, notsuz} << QString();
}

void TestSiparisIslemleri::bakiyeIstegiDenetimi()
{
    QFETCH(QList<BakiyeIstegi>, istekler);
    QFETCH(QString, sorun);
    // denetle returns IslemSecilmeli when no line has an operation, and AciklamaGerekli when the
    // first line with an operation has a blank note; otherwise it returns nothing.
    QCOMPARE(TBakiyeIslemleri::denetle(istekler).value_or(QString()), sorun);
}

void TestSiparisIslemleri::bakiyeIstekleriYazilirVeKapatilir()
{
    TBakiyeIslemleri islemler(m_sirket->context(), baglanti());
    const int aktif = islemler.aktifIstekler()->rowCount();
    QVERIFY(aktif >= 2); // the demo's
    // The line without an operation is skipped, so three lines yield two rows. The 201-character
    // note is stored cut to 200.
    islemler.kaydet({{s("FLT01-001"), s("S00005001"), 3, s("SEVK"), s("acil lazım")},
                     {s("FLT01-002"), s("S00005001"), 1, QString(), QString()},
                     {s("FLT01-003"), s("S00005002"), 2, s("IPTAL"), QString(201, QLatin1Char('n'))}});
    const db::RowSet yazilan =
        satirlar(s("select * from tb_siparisbakiyeislem where cari_kod='B0001' order by inc_key_no"));
    QCOMPARE(yazilan.rowCount(), 2);
    QCOMPARE(yazilan.text(0, s("islem")), s("SEVK"));
    // A new request is active ('A') and stamped with the user, terminal 1 and the fixed clock's
    // day; its remaining quantity is the requested 3.
    QCOMPARE(yazilan.text(0, s("durum")), s("A"));
    QCOMPARE(yazilan.text(0, s("KAYITID")), s("B0001"));
    QCOMPARE(yazilan.integer(0, s("TERMINALNO")), 1);
    QCOMPARE(yazilan.date(0, s("islem_tarih")), QDate(2025, 3, 17));
    QCOMPARE(yazilan.real(0, s("kalan_miktar")), 3.0);
    QCOMPARE(yazilan.text(1, s("ACIKLAMA")).size(), 200);

    merkezOlarak();
    TBakiyeIslemleri merkez(m_sirket->context(), baglanti());
    const auto liste = merkez.aktifIstekler();
    // MERKEZ's list of active requests has as many rows as B0001 saw before it wrote its two.
    QCOMPARE(liste->rowCount(), aktif);
    QList<qint64> kapatilacak;
    for (int r = 0; r < liste->rowCount(); ++r)
        kapatilacak << liste->integer(r, s("inc_key_no"));
    // Closing marks every listed request 'K', with MERKEZ and the fixed clock's moment as closer
    // and closing time.
    merkez.kapat(kapatilacak);
    QCOMPARE(merkez.aktifIstekler()->rowCount(), 0);
    QCOMPARE(deger(s("select count(*) from tb_siparisbakiyeislem where durum='K' and kapatan_kullanici='MERKEZ' "
                     "and kapatma_tarihi='2025-03-17 10:30:00'"))
                 .toInt(),
             aktif);
}

void TestSiparisIslemleri::bakiyeSepeteIptalKaydiyla()
{
    TBakiyeIslemleri islemler(m_sirket->context(), baglanti());
    // Adding a balance line to the basket also writes an IPTAL request for it, with a fixed note,
    // and puts a basket row marked as coming from the order balance.
    islemler.sepeteEkle(s("FLT01-001"), s("S00005001"), 4);
    const db::RowSet istek = satirlar(s("select * from tb_siparisbakiyeislem where cari_kod='B0001'"));
    QCOMPARE(istek.rowCount(), 1);
    QCOMPARE(istek.text(0, s("islem")), s("IPTAL"));
    QCOMPARE(istek.text(0, s("ACIKLAMA")), s("Sepete eklendi."));
    QCOMPARE(istek.text(0, s("siparis_no")), s("S00005001"));
    const db::RowSet sepet = satirlar(s("select miktar, sp_not from tb_sepet where cari_kodu='B0001' and "
                                        "stok_kodu='FLT01-001' order by inckeyno desc"));
    QCOMPARE(sepet.real(0, s("miktar")), 4.0);
    QCOMPARE(sepet.text(0, s("sp_not")), s("Sipariş Bakiyeden"));
    // The confirmation text is built from the stock code and the quantity.
    QCOMPARE(bakiyeislem::sepeteEklendi(s("FLT01-001"), 4),
             s("Sipariş Bakiyesi FLT01-001 Kodlu stok 4 adet olarak eklendi"));
}

void TestSiparisIslemleri::bakiyeSepeteYazilamazsaIstekDeYok()
{
    // Every basket insert now aborts. sepeteEkle must then throw, and no request row may remain,
    // so the request and the basket row are written together or not at all.
    baglantiyaYaz(s("CREATE TRIGGER sepet_yazilamaz BEFORE INSERT ON tb_sepet "
                    "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    TBakiyeIslemleri islemler(m_sirket->context(), baglanti());
    QVERIFY_THROWS_EXCEPTION(db::Error, islemler.sepeteEkle(s("FLT01-001"), s("S00005001"), 4));
    QCOMPARE(deger(s("select count(*) from tb_siparisbakiyeislem where cari_kod='B0001'")).toInt(), 0);
}

// QTEST_GUILESS_MAIN is enough here: only services are tested, without any widget.
QTEST_GUILESS_MAIN(TestSiparisIslemleri)
#include "tst_siparisislemleri.moc"
