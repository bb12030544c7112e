/*
 * Tests the demo invoice data in the reference database and the stored functions and procedures
 * that read it. init creates a new ReferansVeritabani before each test and cleanup releases it, so
 * the rows a test deletes or inserts never reach the next test. Most tests run SQL through deger,
 * satirlar or calistir and compare money within half a kuruş or with KURUS_ESIT. iadeIstegi
 * instead calls a procedure with an output parameter through the connection. The last test cuts a
 * fresh copy back to version 6 and checks that the upgrade rebuilds the invoices and bank
 * accounts.
 */
#include "referansfixture.h"

#include "companydb/sqlitefile.h"

// The invoices and the customer's other lists in the reference database: the demo invoices behind
// the statement's invoice movements (heads, extra fields and lines that add up to the movements'
// amounts), the e-document function and procedure, the card payment receipts and the payment
// alert that tells of each payment once, return requests, the cheques and notes in the portfolio,
// BA/BS, bank accounts and points. Today is 17 March 2025.

namespace {

// Short for QString::fromUtf8, so literals with Turkish letters such as Çek and İade keep their
// characters.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

} // namespace

class TestFaturaVerisi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void herFaturaHareketininFaturasiVar();
    void satirlarToplamaUyar();
    void eBelge();
    void makbuzlarVeKartNumarasi();
    void posMesajiBirKez();
    void sanalPosRaporu();
    void iadeIstegi();
    void cekSenetPortfoyde();
    void babs();
    void bankaVePuan();
    void surum6danYukseltme();

private:
    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestFaturaVerisi::init()
{
    m_db = std::make_unique<ReferansVeritabani>();
}

void TestFaturaVerisi::cleanup()
{
    m_db.reset();
}

void TestFaturaVerisi::herFaturaHareketininFaturasiVar()
{
    // Every sales and return invoice of the statement has its head, with the movement's amount.
    const QVariant eksik = m_db->deger(s(
        "SELECT count(*) FROM TBLCAHAR c WHERE c.HAREKET_TURU IN ('B', 'C') AND NOT EXISTS (SELECT 1 FROM TBLFATUIRS f "
        "WHERE f.FATIRS_NO = c.BELGE_NO AND f.CARI_KODU = c.CARI_KOD AND abs(f.GENELTOPLAM - (c.BORC + c.ALACAK)) < "
        "0.005 AND f.FTIRSIP = CASE c.HAREKET_TURU WHEN 'B' THEN '1' ELSE '2' END AND substr(f.TARIH, 1, 10) = "
        "c.TARIH)"));
    QCOMPARE(eksik.toInt(), 0);
    // Guards against the match above passing on an almost empty table.
    QVERIFY(m_db->deger(s("SELECT count(*) FROM TBLFATUIRS")).toInt() > 1000);
    // Returns are of the kind "İade"; every head has its extra fields.
    QCOMPARE(m_db->deger(s("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '2' AND TIPI <> 4")).toInt(), 0);
    // Extra fields are matched on number, customer and kind together, so a head that shares its
    // number with another customer's head still needs its own row.
    QCOMPARE(m_db->deger(s("SELECT count(*) FROM TBLFATUIRS f WHERE NOT EXISTS (SELECT 1 FROM TBLFATUEK e WHERE "
                           "e.FATIRSNO = f.FATIRS_NO AND e.CKOD = f.CARI_KODU AND e.FKOD = f.FTIRSIP)"))
                 .toInt(),
             0);
}

void TestFaturaVerisi::satirlarToplamaUyar()
{
    // The lines' net amounts plus the VAT are the total to the kuruş; the gross total and the line
    // discount agree with the lines' gross amounts; VAT is 20 % of the net.
    const db::RowSet farklar = m_db->satirlar(
        s("SELECT f.FATIRS_NO, f.GENELTOPLAM, f.KDV, f.BRUTTUTAR, f.SAT_ISKT, f.FATKALEM_ADEDI, "
          "(SELECT round(sum(STHAR_GCMIK * STHAR_NF), 2) FROM TBLSTHAR h WHERE h.FISNO = f.FATIRS_NO AND "
          " h.STHAR_ACIKLAMA = f.CARI_KODU AND h.STHAR_FTIRSIP = f.FTIRSIP) AS NET, "
          "(SELECT round(sum(STHAR_GCMIK * STHAR_BF), 2) FROM TBLSTHAR h WHERE h.FISNO = f.FATIRS_NO AND "
          " h.STHAR_ACIKLAMA = f.CARI_KODU AND h.STHAR_FTIRSIP = f.FTIRSIP) AS BRUT, "
          "(SELECT count(*) FROM TBLSTHAR h WHERE h.FISNO = f.FATIRS_NO AND h.STHAR_ACIKLAMA = f.CARI_KODU) AS ADET "
          "FROM TBLFATUIRS f WHERE f.FTIRSIP IN ('1', '2')"));
    QVERIFY(farklar.rowCount() > 1000);
    for (int r = 0; r < farklar.rowCount(); ++r) {
        const QString no = farklar.text(r, s("FATIRS_NO"));
        const double genel = farklar.real(r, s("GENELTOPLAM"));
        const double kdv = farklar.real(r, s("KDV"));
        const double net = farklar.real(r, s("NET"));
        QVERIFY2(qAbs(net + kdv - genel) < 0.005, qPrintable(no));
        // VAT may be up to two kuruş away from 20 % of net, looser than the half kuruş allowed for
        // the sums. For example, net 100.00 needs VAT between 19.98 and 20.02.
        QVERIFY2(qAbs(kdv - net * 0.20) < 0.02, qPrintable(no));
        QVERIFY2(qAbs(farklar.real(r, s("BRUT")) - farklar.real(r, s("BRUTTUTAR"))) < 0.005, qPrintable(no));
        // Gross minus the line discount must give the net: a gross of 120 with a discount of 20
        // gives 100.
        QVERIFY2(qAbs(farklar.real(r, s("BRUTTUTAR")) - farklar.real(r, s("SAT_ISKT")) - net) < 0.005, qPrintable(no));
        QCOMPARE(farklar.integer(r, s("ADET")), farklar.integer(r, s("FATKALEM_ADEDI")));
    }
}

void TestFaturaVerisi::eBelge()
{
    // Takes the lowest-numbered e-document, so the test works with whatever numbers the demo
    // holds.
    const db::RowSet belge =
        m_db->satirlar(s("SELECT BELGE_NO, CARI_KOD, UUID, TIP FROM TB_EBELGE ORDER BY BELGE_NO LIMIT 1"));
    QCOMPARE(belge.rowCount(), 1);
    const QString no = belge.text(0, s("BELGE_NO"));
    const QString cari = belge.text(0, s("CARI_KOD"));
    QCOMPARE(m_db->deger(s("SELECT dbo.kv_EBelge(:N, :C)"), {metin(s("N"), no), metin(s("C"), cari)}).toInt(), 1);
    // Another customer's number of the same document is none of his.
    QCOMPARE(m_db->deger(s("SELECT dbo.kv_EBelge(:N, 'B0999')"), {metin(s("N"), no)}).toInt(), 0);
    // The lookup goes by number alone; an unknown number returns no rows.
    const db::RowSet bilgi = m_db->satirlar(s("EXEC ap_eBelgeBilgi :BELGENO"), {metin(s("BELGENO"), no)});
    QCOMPARE(bilgi.rowCount(), 1);
    QCOMPARE(bilgi.text(0, s("UUID")), belge.text(0, s("UUID")));
    QCOMPARE(bilgi.text(0, s("TIP")), belge.text(0, s("TIP")));
    QCOMPARE(m_db->satirlar(s("EXEC ap_eBelgeBilgi :BELGENO"), {metin(s("BELGENO"), s("YOK-1"))}).rowCount(), 0);
}

void TestFaturaVerisi::makbuzlarVeKartNumarasi()
{
    // Picks the customer with the most receipts, so the masking and ordering checks run over
    // several rows.
    const QString cari =
        m_db->deger(s("SELECT CARI_KOD FROM TB_POSMAKBUZ GROUP BY CARI_KOD ORDER BY count(*) DESC LIMIT 1")).toString();
    QVERIFY(!cari.isEmpty());
    const db::RowSet makbuzlar = m_db->satirlar(s("EXEC ap_BankaMakbuz :KOD"), {metin(s("KOD"), cari)});
    QVERIFY(makbuzlar.rowCount() > 0);
    // Card payments of the statement are the receipts, amount for amount.
    const double kart = m_db->deger(s("SELECT sum(ALACAK) FROM TBLCAHAR WHERE CARI_KOD = :C AND HAREKET_TURU = 'K'"),
                                    {metin(s("C"), cari)})
                            .toDouble();
    double toplam = 0;
    for (int r = 0; r < makbuzlar.rowCount(); ++r) {
        toplam += makbuzlar.real(r, s("TUTAR"));
        // Never a whole card number: six and four digits, the rest masked.
        const QString kartNo = makbuzlar.text(r, s("KARTNO"));
        QVERIFY2(kartNo.contains(s("** ****")), qPrintable(kartNo));
        // The amount with commission must be at least the amount paid, and receipts must come in
        // non-decreasing transaction time.
        QVERIFY(makbuzlar.real(r, s("KOMISYONLUTUTAR")) >= makbuzlar.real(r, s("TUTAR")));
        if (r > 0)
            QVERIFY(makbuzlar.dateTime(r - 1, s("ISLEMTARIHI")) <= makbuzlar.dateTime(r, s("ISLEMTARIHI")));
    }
    KURUS_ESIT(toplam, kart);
}

void TestFaturaVerisi::posMesajiBirKez()
{
    // The demo's payments were all told of.
    QCOMPARE(m_db->satirlar(s("EXEC ap_PosMessage")).rowCount(), 0);
    // Adds two untold payments, the second with an empty card number. Each call returns one of
    // them, B0002 first, and never returns it again, so the third call finds nothing.
    m_db->calistir(
        s("INSERT INTO TB_POSMAKBUZ (CARI_KOD, ISLEMTARIHI, TUTAR, KARTNO) VALUES ('B0002', "
          "'2025-03-17 10:20:00', 1250.5, '4543 21** **** 0001'), ('B0003', '2025-03-17 10:25:00', 99, '')"));
    const db::RowSet ilk = m_db->satirlar(s("EXEC ap_PosMessage"));
    QCOMPARE(ilk.rowCount(), 1);
    QCOMPARE(ilk.text(0, 0), s("B0002"));
    QVERIFY(!ilk.text(0, 1).isEmpty());
    KURUS_ESIT(ilk.real(0, 2), 1250.5);
    const db::RowSet ikinci = m_db->satirlar(s("EXEC ap_PosMessage"));
    QCOMPARE(ikinci.rowCount(), 1);
    QCOMPARE(ikinci.text(0, 0), s("B0003"));
    QCOMPARE(m_db->satirlar(s("EXEC ap_PosMessage")).rowCount(), 0);
}

void TestFaturaVerisi::sanalPosRaporu()
{
    // Empties the table so that the totals depend only on the four rows inserted here.
    m_db->calistir(s("DELETE FROM TB_POSMAKBUZ"));
    m_db->calistir(s("INSERT INTO TB_POSMAKBUZ (CARI_KOD, ISLEMTARIHI, TUTAR) VALUES "
                     "('B0001', '2025-03-01 09:00:00', 10), ('B0001', '2025-03-17 23:59:00', 20), "
                     "('B0001', '2025-03-18 00:00:00', 40), ('B0007', '2025-03-10 12:00:00', 80)"));
    // B0001 and B0007 have different representatives.
    const QString plasiyer =
        m_db->deger(s("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE cari_kod = 'B0001'")).toString();
    QVERIFY(plasiyer != m_db->deger(s("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE cari_kod = 'B0007'")).toString());
    // Sums TUTAR over the report for 1 to 17 March, with the representative parameter given by the
    // caller.
    const auto toplam = [&](const db::Param &kod) {
        const db::RowSet r =
            m_db->satirlar(s("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"),
                           {kod, tarih(s("BASLAMA"), QDate(2025, 3, 1)), tarih(s("BITIS"), QDate(2025, 3, 17))});
        double t = 0;
        for (int i = 0; i < r.rowCount(); ++i)
            t += r.real(i, s("TUTAR"));
        return t;
    };
    // The last day is whole; the next day's payment is not in.
    KURUS_ESIT(toplam(metin(s("PLASIYERKODU"), plasiyer)), 30);
    // An empty code takes every representative: 10 + 20 + 80 = 110.
    KURUS_ESIT(toplam(bos(s("PLASIYERKODU"))), 110);
}

void TestFaturaVerisi::iadeIstegi()
{
    // Passes an integer output IADENO that starts at 0 and reads it back under the name iadeno.
    const auto iste = [&](const QString &cari) {
        const db::Result r = m_db->baglanti().callProcedure(
            s("ap_IadeIstekKaydet"),
            {metin(s("CARIKOD"), cari), metin(s("ROLE"), s("H")), metin(s("KULLID"), s("1")),
             metin(s("KULLISIM"), s("Bayi")), bit(s("PLASIYERMI"), false), cikti(s("IADENO"), db::Type::Integer, 0)});
        return r.outputs.value(s("iadeno")).toInt();
    };
    const int ilk = iste(s("B0001"));
    QVERIFY(ilk > 0);
    // Requests from the same customer get consecutive numbers; an unknown customer gets 0.
    QCOMPARE(iste(s("B0001")), ilk + 1);
    QCOMPARE(iste(s("YOK99")), 0);
    QCOMPARE(m_db->deger(s("SELECT KULL_ISIM FROM TB_IADEISTEK WHERE IADE_NO = :N"), {tam(s("N"), ilk)}).toString(),
             s("Bayi"));
}

void TestFaturaVerisi::cekSenetPortfoyde()
{
    // Only the three rows inserted here count for B0004. C1, due the day before 17 March, is not
    // returned. C2, due that day, comes first as a cheque, and S1 comes second as a note.
    m_db->calistir(s("DELETE FROM TB_CEKSENET WHERE CARI_KOD = 'B0004'"));
    m_db->calistir(s("INSERT INTO TB_CEKSENET (CARI_KOD, TUR, EVRAKNO, VADETARIH, TUTAR) VALUES "
                     "('B0004', 'G', 'C1', '2025-03-16', 100), ('B0004', 'G', 'C2', '2025-03-17', 200), "
                     "('B0004', 'E', 'S1', '2025-05-01', 300)"));
    const db::RowSet r = m_db->satirlar(s("EXEC ap_CekSenet :CARIKOD"), {metin(s("CARIKOD"), s("B0004"))});
    QCOMPARE(r.rowCount(), 2);
    QCOMPARE(r.text(0, s("EVRAKNO")), s("C2"));
    QCOMPARE(r.text(0, s("EVRAK_TIPI")), s("Çek"));
    QCOMPARE(r.text(1, s("EVRAK_TIPI")), s("Senet"));
    // The demo has papers in the portfolio.
    QVERIFY(m_db->deger(s("SELECT count(*) FROM TB_CEKSENET WHERE VADETARIH >= '2025-03-17'")).toInt() > 0);
}

void TestFaturaVerisi::babs()
{
    m_db->calistir(s("DELETE FROM TBLFATUIRS WHERE CARI_KODU = 'B0005'"));
    // Net of VAT, January's sales are (3600 − 600) + (2400 − 400) = 5000 in two documents, and its
    // return is 6000 − 1000 = 5000. February's sale of 1200 − 200 = 1000 gives no row.
    m_db->calistir(s("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM) VALUES "
                     "('1', 'X1', 'B0005', '2025-01-05 00:00:00', 600, 3600), "
                     "('1', 'X2', 'B0005', '2025-01-20 00:00:00', 400, 2400), "
                     "('1', 'X3', 'B0005', '2025-02-03 00:00:00', 200, 1200), "
                     "('2', 'X4', 'B0005', '2025-01-25 00:00:00', 1000, 6000)"));
    const db::RowSet r = m_db->satirlar(s("EXEC ap_BABS :CARIKOD"), {metin(s("CARIKOD"), s("B0005"))});
    // January: sales of 5,000 without VAT (BS, two documents) and a return of 5,000 (BA); February
    // stays under the limit.
    QCOMPARE(r.rowCount(), 2);
    QCOMPARE(r.text(0, s("AY")), s("2025/01"));
    QCOMPARE(r.text(0, s("TIP")), s("BS"));
    QCOMPARE(r.integer(0, s("BELGE_ADEDI")), 2);
    KURUS_ESIT(r.real(0, s("NETTOPLAM")), 5000);
    QCOMPARE(r.text(1, s("TIP")), s("BA"));
    QVERIFY(!r.text(0, s("vergi_no")).isEmpty());
    // An empty customer code reports every customer, so it returns more rows than one customer
    // alone.
    const db::RowSet hepsi = m_db->satirlar(s("EXEC ap_BABS :CARIKOD"), {bos(s("CARIKOD"))});
    QVERIFY(hepsi.rowCount() > r.rowCount());
}

void TestFaturaVerisi::bankaVePuan()
{
    // The demo has four bank accounts, and the first IBAN starts with TR.
    const db::RowSet banka = m_db->satirlar(s("EXEC ap_BankaBilgileri"));
    QCOMPARE(banka.rowCount(), 4);
    QVERIFY(banka.text(0, s("iban_no")).startsWith(s("TR")));

    m_db->calistir(s("DELETE FROM TBLFATUIRS WHERE CARI_KODU = 'B0005'"));
    // P1 earns (1259 − 200) / 100 = 10.59, taken as 10 points. The P2 return of 350 − 50 = 300
    // takes 3 back. P0, from March 2024, falls outside the year and is not returned.
    m_db->calistir(s("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM) VALUES "
                     "('1', 'P1', 'B0005', '2025-01-05 00:00:00', 200, 1259), "
                     "('2', 'P2', 'B0005', '2025-02-05 00:00:00', 50, 350), "
                     "('1', 'P0', 'B0005', '2024-03-01 00:00:00', 200, 1200)"));
    const db::RowSet puan = m_db->satirlar(s("EXEC ap_Puan :CARIKOD"), {metin(s("CARIKOD"), s("B0005"))});
    // A year back from today; 1,059 without VAT earns 10 points, a return of 300 takes 3 back.
    QCOMPARE(puan.rowCount(), 2);
    QCOMPARE(puan.integer(0, s("PUAN")), 10);
    QCOMPARE(puan.integer(1, s("PUAN")), -3);
    QCOMPARE(puan.text(0, s("BELGE_NO")), s("P1"));
}

void TestFaturaVerisi::surum6danYukseltme()
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(s("surum6.db"));
    // Builds a file as version 6 left it. The invoice lines are deleted while TBLFATUIRS still
    // exists to name them, and then the tables that version 6 lacked are dropped.
    companydb::copyFreshReferenceDatabase(yol);
    {
        companydb::detail::SqliteFile dosya(yol);
        dosya.exec("DELETE FROM TBLSTHAR WHERE FISNO IN (SELECT FATIRS_NO FROM TBLFATUIRS); DROP TABLE TBLFATUIRS; "
                   "DROP TABLE TBLFATUEK; DROP TABLE TB_POSMAKBUZ; DROP TABLE TB_IADEISTEK; DROP TABLE TB_CEKSENET; "
                   "DROP TABLE TB_CARIVERGI; DROP TABLE TB_BANKAHESAP; DROP TABLE tb_snlps_DigerOdemeSistemleri; "
                   "PRAGMA user_version = 6;");
    }
    // The block above ends before this call, so the SqliteFile that wrote the downgrade is out of
    // scope when the upgrade opens the file.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    companydb::detail::SqliteFile dosya(yol);
    // After the upgrade there must again be one head for each sales or return movement.
    QCOMPARE(dosya.scalar(s("SELECT count(*) FROM TBLFATUIRS")).toInt(),
             dosya.scalar(s("SELECT count(*) FROM TBLCAHAR WHERE HAREKET_TURU IN ('B', 'C')")).toInt());
    QCOMPARE(dosya.scalar(s("SELECT count(*) FROM TB_BANKAHESAP")).toInt(), 4);
}

QTEST_GUILESS_MAIN(TestFaturaVerisi)
#include "tst_faturaverisi.moc"
