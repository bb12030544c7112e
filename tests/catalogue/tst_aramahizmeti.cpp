/*
 * Exercises the catalogue search service against a test company database, with no window involved.
 * The checks on criteria come first and need no database: kriterVar and aramaKisiti are called
 * statically on filled AramaKriterMetinleri values. The database tests each build their own
 * SirketVeritabani, log in and construct TAramaHizmeti on its context. The search result is then
 * compared with a direct call of the same procedure and with the log row the service writes. The
 * permission and hint tests change the stored rights or data before asking the service.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/user.h"
#include "catalogue/aramahizmeti.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QtTest>

using testsupport::SirketVeritabani;

// Registering the criteria struct lets it serve as a data column and be read back with QFETCH in
// aramaKisiti.
Q_DECLARE_METATYPE(AramaKriterMetinleri)

// The search service without a window: what decides that a criterion is given, the search log's
// restriction text, the search itself with the context's customer, the log row, the product's note
// and the hints that ask the database.

class TestAramaHizmeti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kriterVar_data();
    void kriterVar();
    void aramaKisiti_data();
    void aramaKisiti();
    void aramaVeLog_data();
    void aramaVeLog();
    void yetkisizBayi();
    void notVeIpuclari();
};

void TestAramaHizmeti::kriterVar_data()
{
    QTest::addColumn<int>("alan");
    QTest::addColumn<bool>("var");
    // one field filled at a time; -1: none
    QTest::newRow("none") << -1 << false;
    // Indices 0 to 8 address the nine text fields in the metinler table below and 9 to 11 the
    // three flags, so each row turns on exactly one criterion.
    for (int i = 0; i < 12; ++i)
        QTest::addRow("field %d", i) << i << true;
}

void TestAramaHizmeti::kriterVar()
{
    QFETCH(int, alan);
    QFETCH(bool, var);
    AramaKriterMetinleri m;
    QString *metinler[] = {&m.hizliArama, &m.tedarikci, &m.anaGrup, &m.altGrup1,   &m.altGrup2,
                           &m.aracMarka,  &m.aracModel, &m.muadil,  &m.tamamlayici};
    // The bound 9 matches the size of metinler; for example, index 4 writes "x" into altGrup2.
    if (alan >= 0 && alan < 9)
        *metinler[alan] = QStringLiteral("x");
    else if (alan == 9)
        m.stokDurumuSecili = true; // the blank item counts as a choice
    else if (alan == 10)
        m.kampanya = true;
    else if (alan == 11)
        m.yeni = true;
    QCOMPARE(TAramaHizmeti::kriterVar(m), var);
}

void TestAramaHizmeti::aramaKisiti_data()
{
    QTest::addColumn<AramaKriterMetinleri>("metinler");
    QTest::addColumn<QString>("kisit");
    AramaKriterMetinleri bos;
    QTest::newRow("nothing") << bos << QString();
    AramaKriterMetinleri hepsi;
    hepsi.hizliArama = QStringLiteral("FİLTRE");
    hepsi.aracMarka = QStringLiteral("FORD");
    hepsi.aracModel = QStringLiteral("FOCUS");
    hepsi.stokDurumuSecili = true;
    hepsi.stokDurumu = QStringLiteral("Var");
    hepsi.tedarikci = QStringLiteral("ZİRVE");
    hepsi.anaGrup = QStringLiteral("FREN");
    hepsi.altGrup1 = QStringLiteral("BALATA");
    hepsi.altGrup2 = QStringLiteral("ÖN");
    hepsi.kampanya = true;
    hepsi.yeni = true;
    hepsi.muadil = QStringLiteral("42");
    // Each fragment is "[caption]->{value} " with a trailing space, and the flags show x as their
    // value. tamamlayici is left empty, so it contributes no fragment.
    QTest::newRow("every criterion, in the log's order")
        << hepsi
        << QStringLiteral("[Hızlı Arama]->{FİLTRE} [Araç Marka]->{FORD} [Araç Model]->{FOCUS} [Stok Durumu]->{Var} "
                          "[Tedarikçi]->{ZİRVE} [Ana Ürün Grubu]->{FREN} [Alt Ürün Grubu 1]->{BALATA} "
                          "[Alt Ürün Grubu 2]->{ÖN} [Kampanya]->{x} [Yeni]->{x} [Muadil]->{42} ");
    AramaKriterMetinleri bosDurum;
    bosDurum.stokDurumuSecili = true; // the blank state has no caption: no fragment
    QTest::newRow("blank state") << bosDurum << QString();
}

void TestAramaHizmeti::aramaKisiti()
{
    QFETCH(AramaKriterMetinleri, metinler);
    QFETCH(QString, kisit);
    QCOMPARE(TAramaHizmeti::aramaKisiti(metinler), kisit);
}

void TestAramaHizmeti::aramaVeLog_data()
{
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<QString>("kullId");
    QTest::newRow("dealer") << false << QStringLiteral("B0001");
    QTest::newRow("representative") << true << QStringLiteral("P01");
}

void TestAramaHizmeti::aramaVeLog()
{
    QFETCH(bool, plasiyer);
    QFETCH(QString, kullId);
    // A representative must pick a customer with MusteriYukle before searching, while a dealer
    // searches as its own customer.
    SirketVeritabani sirket(plasiyer ? SirketVeritabani::Kurulum::Plasiyer : SirketVeritabani::Kurulum::Bayi);
    QVERIFY(sirket.girisYap(kullId, QStringLiteral("1234")));
    if (plasiyer)
        MusteriYukle(sirket.context(), QStringLiteral("B0002"), 1);
    TAramaHizmeti hizmet(sirket.context());

    AramaKriterleri kriter;
    kriter.MARKA = QStringLiteral("ZİRVE");
    kriter.CARIKOD = QStringLiteral("başka bir cari"); // the context's customer is sent
    // The wrong CARIKOD shows that ara replaces it: every row still carries the ZİRVE brand, and
    // the count matches the direct call below.
    const auto satirlar = hizmet.ara(kriter, QStringLiteral("ap_Liste"));
    QVERIFY(satirlar && satirlar->rowCount() > 0);
    for (int r = 0; r < satirlar->rowCount(); ++r)
        QCOMPARE(satirlar->text(r, QStringLiteral("Marka")), QStringLiteral("ZİRVE"));
    // the same rows as the procedure gives the customer directly
    kriter.CARIKOD = sirket.context().user().CariKodu;
    // Setting the context's customer and the representative flag here gives the direct EXEC the
    // same inputs that ara built for itself.
    kriter.ISPLASIYER = plasiyer;
    auto baglanti = sirket.baglan();
    const db::Result dogrudan = baglanti->execute(
        QStringLiteral(
            "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
            ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
        TAramaHizmeti::aramaParametreleri(kriter));
    // Only the row count and the first row's net cost are compared, so the order of the rows after
    // the first is not checked.
    QCOMPARE(dogrudan.first().rowCount(), satirlar->rowCount());
    QCOMPARE(dogrudan.first().real(0, QStringLiteral("netmaliyet")), satirlar->real(0, QStringLiteral("netmaliyet")));

    // The arguments are the restriction text, the result count and the active time, and the row
    // read back must carry them in KISIT1, SONUC and AKTIFSURE.
    hizmet.logKaydet(QStringLiteral("[Tedarikçi]->{ZİRVE} "), satirlar->rowCount(), 75);
    const db::RowSet log = baglanti
                               ->execute(QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE FROM "
                                                        "TB_ARAMA ORDER BY INCKEYNO DESC LIMIT 1"))
                               .first();
    QCOMPARE(log.text(0, QStringLiteral("KULLID")), kullId);
    // The setup built without a terminal argument is expected to record terminal 1, unlike the
    // terminal 2 used in yetkisizBayi.
    QCOMPARE(log.integer(0, QStringLiteral("TERMINALNO")), 1);
    QCOMPARE(log.text(0, QStringLiteral("KISIT1")), QStringLiteral("[Tedarikçi]->{ZİRVE} "));
    QCOMPARE(log.integer(0, QStringLiteral("SONUC")), satirlar->rowCount());
    QCOMPARE(log.real(0, QStringLiteral("AKTIFSURE")), 75.0);
}

void TestAramaHizmeti::yetkisizBayi()
{
    // B0007 may not search on terminal 2; representatives always may.
    SirketVeritabani kisitli(SirketVeritabani::Kurulum::Bayi, 2);
    QVERIFY(kisitli.girisYap(QStringLiteral("B0007"), QStringLiteral("5678")));
    // The rights are reloaded for terminal 2, so aramaYetkisiVar sees the restriction stored for
    // that terminal.
    kisitli.dataModul().YetkiYukle(QStringLiteral("B0007"), 2);
    QVERIFY(!TAramaHizmeti(kisitli.context()).aramaYetkisiVar());
    SirketVeritabani plasiyer(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(plasiyer.girisYap(QStringLiteral("P01"), QStringLiteral("1234")));
    // Clearing this flag shows that a representative's permission does not depend on Aramayapsin.
    plasiyer.context().user().Aramayapsin = false;
    QVERIFY(TAramaHizmeti(plasiyer.context()).aramaYetkisiVar());
}

void TestAramaHizmeti::notVeIpuclari()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    TAramaHizmeti hizmet(sirket.context());
    auto baglanti = sirket.baglan();
    // Any stored product note will do; the test takes the first one and needs at least one to
    // exist.
    const db::RowSet notlu =
        baglanti->execute(QStringLiteral("SELECT STOK_KODU, BILGI FROM TBLSTOKBIL LIMIT 1")).first();
    QVERIFY(!notlu.isEmpty());
    QCOMPARE(hizmet.urunNotu(notlu.text(0, 0)), notlu.text(0, 1));
    // An unknown product code yields an empty note rather than an error.
    QCOMPARE(hizmet.urunNotu(QStringLiteral("YOK-BÖYLE-BİR-ÜRÜN")), QString());
    QVERIFY(!hizmet.tedarikciler().isEmpty());
    QVERIFY(!hizmet.aracMarkalari().isEmpty());
    QVERIFY(!hizmet.anaKategoriler().isEmpty());

    // the note's hint never fails; the supplier-stock hint passes its error on
    baglanti->execute(QStringLiteral("DELETE FROM sys_procedures WHERE name IN ('ap_GetStokBilgi', "
                                     "'ap_TedarikciStokAciklama')"));
    // With both procedures removed, the note hint absorbs the failure and returns empty text,
    // while the supplier-stock hint throws.
    QCOMPARE(hizmet.stokNotuIpucu(notlu.text(0, 0)), QString());
    QVERIFY_THROWS_EXCEPTION(db::Error, hizmet.tedarikciStokIpucu(notlu.text(0, 0)));
}

// The tests run under a core application without a GUI, since no window is created.
QTEST_GUILESS_MAIN(TestAramaHizmeti)
#include "tst_aramahizmeti.moc"
