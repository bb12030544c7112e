/*
 * Runs the login procedure and the dealer-rights procedure against one reference database opened
 * in initTestCase, binding parameters by name as the login window and the rights loader bind them.
 * The giris helper fills all eight login parameters and always supplies the same three hardware
 * identifiers, so each test varies only the code, the digest, the terminal, the mode and the
 * check-only flag. Table-driven rows fix the result code for each case, or expect no row at all,
 * while the other tests read the dealer and representative rows, the login log and the
 * per-terminal rights row. A login that is not check-only writes a log row, so girisKaydi counts
 * rows relative to what earlier tests left behind.
 */
#include "referansfixture.h"

#include "companydb/demologins.h"

// The login check (ap_LoginKontrol) and a dealer's rights (ap_CariYetkiGetir) on the demo company's
// users, called as the login window and the rights loader call them.

namespace {

// Every call must bind all eight named placeholders; giris() is the only place in this file that
// builds them.
const QString Giris =
    QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID");

// Columns the dealer-mode result must name even when no row comes back; giris() checks them before
// it looks at the row count.
const QStringList BayiKolonlari = {
    QStringLiteral("SONUC"),  QStringLiteral("CARIDURUM"), QStringLiteral("PLSKODU"), QStringLiteral("IS_KARGOLIMIT"),
    QStringLiteral("BYEDEK"), QStringLiteral("FYEDEK"),    QStringLiteral("SYEDEK"),  QStringLiteral("IADEYETKI")};
// The representative-mode counterpart, which is longer because the representative row also carries
// the customer restriction fragment PLSKISIT, the discount switches and the message switches.
const QStringList TemsilciKolonlari = {QStringLiteral("SONUC"),        QStringLiteral("NETSISADI"),
                                       QStringLiteral("NETSISFIFRE"),  QStringLiteral("KULLANICITIPI"),
                                       QStringLiteral("PLSKISIT"),     QStringLiteral("PLSKODU"),
                                       QStringLiteral("ISK_ISACTIVE"), QStringLiteral("ISKKISIT_ISACTIVE"),
                                       QStringLiteral("BYEDEK"),       QStringLiteral("FYEDEK"),
                                       QStringLiteral("SYEDEK"),       QStringLiteral("SIPARIS_MESSAGE"),
                                       QStringLiteral("POS_MESSAGE"),  QStringLiteral("ISOZELFIYAT"),
                                       QStringLiteral("IADEYETKI")};

} // namespace

class TestGirisYetki : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void giris_data();
    void giris();
    void bayiSatiri();
    void temsilciSatiri();
    void girisKaydi();
    void yetkiler_data();
    void yetkiler();

private:
    // kontrol defaults to false, so every call except the check-only one in girisKaydi is a real
    // login, and each real login adds a row to TB_GIRISKAYIT.
    db::RowSet giris(const QString &kod, const QString &ozet, int terminal, bool plasiyer, bool kontrol = false);

    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestGirisYetki::initTestCase()
{
    m_db = std::make_unique<ReferansVeritabani>();
}

db::RowSet TestGirisYetki::giris(const QString &kod, const QString &ozet, int terminal, bool plasiyer, bool kontrol)
{
    // The hardware values are fixed here, so any log row written through this helper carries
    // WD-123 and the same product id, which girisKaydi relies on.
    return m_db->satirlar(
        Giris, {metin(QStringLiteral("GIRISKODU"), kod), metin(QStringLiteral("PASS"), ozet),
                tam(QStringLiteral("TERMINALNO"), terminal), bit(QStringLiteral("ISPLASIYER"), plasiyer),
                bit(QStringLiteral("ISKONTROL"), kontrol), metin(QStringLiteral("HDDID"), QStringLiteral("WD-123")),
                metin(QStringLiteral("CPUID"), QStringLiteral("BFEBFBFF-000906EA")),
                metin(QStringLiteral("PRODUCTID"), QStringLiteral("00330-80000-00000-AA123"))});
}

void TestGirisYetki::giris_data()
{
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("ozet");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<int>("sonuc"); // -1: no row ("Terminal Ayarları bulunamadı...")

    // Digests come from the md5 helper; girisKaydi shows that its output is the upper-case form
    // stored in TB_CARISABIT, so the lower-cased copy in the row "kucuk harfli ozet" has to be
    // refused with 7.
    const QString dogru = md5(QLatin1String(companydb::demo::Parola));
    const QString ikinci = md5(QLatin1String(companydb::demo::IkinciTerminalParolasi));
    QTest::newRow("bayi") << false << QStringLiteral("B0001") << dogru << 1 << 0;
    QTest::newRow("bayi kodu kucuk harfle") << false << QStringLiteral("b0001") << dogru << 1 << 0;
    // Each terminal has its own password: on terminal 2, B0001 accepts the second-terminal digest
    // and refuses the first-terminal one with 7.
    QTest::newRow("ikinci terminal") << false << QStringLiteral("B0001") << ikinci << 2 << 0;
    QTest::newRow("ikinci terminalde birincinin sifresi") << false << QStringLiteral("B0001") << dogru << 2 << 7;
    QTest::newRow("yanlis sifre") << false << QStringLiteral("B0001") << md5(QStringLiteral("4321")) << 1 << 7;
    QTest::newRow("kucuk harfli ozet") << false << QStringLiteral("B0001") << dogru.toLower() << 1 << 7;
    QTest::newRow("bos sifre") << false << QStringLiteral("B0001") << QString() << 1 << 7;
    QTest::newRow("bilinmeyen bayi") << false << QStringLiteral("B9999") << dogru << 1 << 7;
    // An unset terminal for B0011, terminal 13 and terminal 0 all expect an empty result, not a
    // refusal code, because the client treats a missing row as missing terminal settings.
    QTest::newRow("terminal kurulmamis") << false << QStringLiteral("B0011") << dogru << 2 << -1;
    QTest::newRow("terminal 13") << false << QStringLiteral("B0001") << dogru << 13 << -1;
    QTest::newRow("terminal 0") << false << QStringLiteral("B0001") << dogru << 0 << -1;
    // A closed account reports 2 only with the right password; with a wrong one it gets the plain
    // 7, so the password is judged before the account state.
    QTest::newRow("kapali hesap") << false << QStringLiteral("B0030") << dogru << 1 << 2;
    QTest::newRow("kapali hesap yanlis sifre") << false << QStringLiteral("B0030") << ikinci << 1 << 7;
    QTest::newRow("ilk sifre") << false << QStringLiteral("B0003") << md5(QLatin1String(companydb::demo::IlkParola))
                               << 1 << 0;
    // A locked dealer is still accepted with 0; bayiSatiri shows that the lock comes back as
    // CARIDURUM 'C' instead.
    QTest::newRow("kilitli bayi girer") << false << QStringLiteral("B0006") << dogru << 1 << 0;
    QTest::newRow("temsilci") << true << QStringLiteral("P01") << dogru << 7 << 0;
    QTest::newRow("merkez") << true << QStringLiteral("merkez") << dogru << 1 << 0;
    QTest::newRow("temsilci yanlis sifre") << true << QStringLiteral("P01") << ikinci << 1 << 7;
    // The mode flag decides where the code is looked up, so a dealer code in representative mode
    // and a representative code in dealer mode are both refused with 7.
    QTest::newRow("bayi kodu temsilci girisinde") << true << QStringLiteral("B0001") << dogru << 1 << 7;
    QTest::newRow("temsilci kodu bayi girisinde") << false << QStringLiteral("P01") << dogru << 1 << 7;
    QTest::newRow("sql metni") << false << QStringLiteral("' OR '1'='1") << QStringLiteral("' OR '1'='1") << 1 << 7;
}

void TestGirisYetki::giris()
{
    QFETCH(bool, plasiyer);
    QFETCH(QString, kod);
    QFETCH(QString, ozet);
    QFETCH(int, terminal);
    QFETCH(int, sonuc);
    const db::RowSet rs = giris(kod, ozet, terminal, plasiyer);
    // both modes name every column the client reads, also when the login is refused
    for (const QString &kolon : plasiyer ? TemsilciKolonlari : BayiKolonlari)
        QVERIFY2(rs.hasColumn(kolon), qPrintable(kolon));
    // The -1 rows stop here after the column check above has run, which proves that even an empty
    // result still has every column the client reads.
    if (sonuc < 0) {
        QCOMPARE(rs.rowCount(), 0);
        return;
    }
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.integer(0, QStringLiteral("SONUC")), sonuc);
    if (sonuc != 0) // a refused login tells nothing about the account
        QCOMPARE(rs.text(0, QStringLiteral("PLSKODU")), QString());
}

void TestGirisYetki::bayiSatiri()
{
    const QString dogru = md5(QLatin1String(companydb::demo::Parola));
    // B0001 is the plain dealer: no account state, assigned to representative P01 and with no
    // cargo limit.
    const db::RowSet b1 = giris(QStringLiteral("B0001"), dogru, 1, false);
    QCOMPARE(b1.text(0, QStringLiteral("CARIDURUM")), QString());
    QCOMPARE(b1.text(0, QStringLiteral("PLSKODU")), QStringLiteral("P01"));
    QCOMPARE(b1.boolean(0, QStringLiteral("IS_KARGOLIMIT")), false);
    QCOMPARE(giris(QStringLiteral("B0005"), dogru, 1, false).text(0, QStringLiteral("CARIDURUM")), QStringLiteral("B"));
    QCOMPARE(giris(QStringLiteral("B0006"), dogru, 1, false).text(0, QStringLiteral("CARIDURUM")), QStringLiteral("C"));
    // B0004 is the dealer with the cargo limit and return right set; B0001 above shows the
    // defaults.
    QCOMPARE(giris(QStringLiteral("B0004"), dogru, 1, false).boolean(0, QStringLiteral("IS_KARGOLIMIT")), true);
    QCOMPARE(giris(QStringLiteral("B0004"), dogru, 1, false).text(0, QStringLiteral("IADEYETKI")), QStringLiteral("E"));
    QCOMPARE(giris(QStringLiteral("B0013"), dogru, 1, false).text(0, QStringLiteral("PLSKODU")), QStringLiteral("P03"));
}

void TestGirisYetki::temsilciSatiri()
{
    const QString dogru = md5(QLatin1String(companydb::demo::Parola));
    const db::RowSet p1 = giris(QStringLiteral("P01"), dogru, 1, true);
    // KULLANICITIPI 1 marks a field representative, and PLSKISIT is an SQL fragment that is later
    // appended after "WHERE 1=1" in customer queries.
    QCOMPARE(p1.integer(0, QStringLiteral("KULLANICITIPI")), 1);
    QCOMPARE(p1.text(0, QStringLiteral("PLSKODU")), QStringLiteral("P01"));
    QCOMPARE(p1.text(0, QStringLiteral("PLSKISIT")), QStringLiteral("AND PLASIYER_KODU='P01'"));
    QCOMPARE(p1.boolean(0, QStringLiteral("ISK_ISACTIVE")), true);
    QCOMPARE(p1.boolean(0, QStringLiteral("ISOZELFIYAT")), true);
    QCOMPARE(p1.boolean(0, QStringLiteral("SIPARIS_MESSAGE")), false);
    // P02 differs from P01 in having the discount-limit switch on.
    const db::RowSet p2 = giris(QStringLiteral("P02"), dogru, 1, true);
    QCOMPARE(p2.boolean(0, QStringLiteral("ISKKISIT_ISACTIVE")), true);
    // the back-office user: type 2, no customer restriction, the alerts
    const db::RowSet merkez = giris(QLatin1String(companydb::demo::MerkezKullanicisi), dogru, 1, true);
    QCOMPARE(merkez.integer(0, QStringLiteral("KULLANICITIPI")), 2);
    QCOMPARE(merkez.text(0, QStringLiteral("PLSKISIT")), QString());
    QCOMPARE(merkez.text(0, QStringLiteral("PLSKODU")), QStringLiteral("M01"));
    QCOMPARE(merkez.boolean(0, QStringLiteral("SIPARIS_MESSAGE")), true);
    QCOMPARE(merkez.boolean(0, QStringLiteral("POS_MESSAGE")), true);
    // the representative's restriction names exactly his customers
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM VW_CARIBAKIYE WHERE 1=1 ") +
                         p1.text(0, QStringLiteral("PLSKISIT")))
                 .toInt(),
             6);
    // five representatives and one back-office user, every dealer belongs to one of them
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_plasiyer WHERE kullanici_tipi = 1")).toInt(), 5);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_plasiyer WHERE kullanici_tipi = 2")).toInt(), 1);
    // The join count is fixed at 30, so adding a dealer under a representative, or moving one to
    // the back-office user M01, changes it and fails this check.
    QCOMPARE(
        m_db->deger(QStringLiteral(
                        "SELECT count(*) FROM TB_CARISABIT c JOIN tb_plasiyer p ON p.plasiyer_kodu = c.PLASIYER_KODU "
                        "WHERE p.kullanici_tipi = 1"))
            .toInt(),
        30);
}

void TestGirisYetki::girisKaydi()
{
    const QString dogru = md5(QLatin1String(companydb::demo::Parola));
    // The count is taken first because giris, bayiSatiri and temsilciSatiri have already written
    // log rows through the same database.
    const int once = m_db->deger(QStringLiteral("SELECT count(*) FROM TB_GIRISKAYIT")).toInt();
    giris(QStringLiteral("B0002"), md5(QStringLiteral("yanlis")), 1, false);
    // The newest log row is taken as the one with the highest INCKEYNO, so this relies on the key
    // growing with each insert.
    const db::RowSet kayit =
        m_db->satirlar(QStringLiteral("SELECT * FROM TB_GIRISKAYIT ORDER BY INCKEYNO DESC LIMIT 1"));
    QCOMPARE(kayit.text(0, QStringLiteral("GIRIS_KODU")), QStringLiteral("B0002"));
    QCOMPARE(kayit.integer(0, QStringLiteral("SONUC")), 7);
    QCOMPARE(kayit.text(0, QStringLiteral("HDDID")), QStringLiteral("WD-123"));
    QCOMPARE(kayit.text(0, QStringLiteral("PRODUCTID")), QStringLiteral("00330-80000-00000-AA123"));
    // The log time must equal ReferansVeritabani::simdi() exactly, so the procedure's notion of
    // now and the fixture's clock have to agree.
    QCOMPARE(kayit.dateTime(0, QStringLiteral("ZAMAN")), ReferansVeritabani::simdi());
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_GIRISKAYIT")).toInt(), once + 1);
    // a check only leaves no trace
    QCOMPARE(giris(QStringLiteral("B0002"), dogru, 1, false, true).integer(0, QStringLiteral("SONUC")), 0);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_GIRISKAYIT")).toInt(), once + 1);
    // the password digests are stored in upper case
    QCOMPARE(m_db->deger(QStringLiteral(
                             "SELECT count(*) FROM TB_CARISABIT WHERE sifre1 <> upper(sifre1) OR length(sifre1) <> 32"))
                 .toInt(),
             0);
    // B0001's stored first digest equals the md5 helper's output for the demo password, which ties
    // the helper's upper-case output to the stored form checked just above.
    QCOMPARE(m_db->deger(QStringLiteral("SELECT sifre1 FROM TB_CARISABIT WHERE cari_kod = 'B0001'")).toString(), dogru);
}

void TestGirisYetki::yetkiler_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("satirVar");
    QTest::addColumn<QString>("kapali"); // the rights that are false (MIKTAR_GOSTERME: true when listed)

    // B0001 has no rights row, so the procedure returns nothing for it.
    QTest::newRow("satirsiz bayi") << QStringLiteral("B0001") << 1 << false << QString();
    QTest::newRow("tum terminaller") << QStringLiteral("B0004") << 3 << true
                                     << QStringLiteral("SIPARIS_GECME HAREKET_GORME");
    QTest::newRow("terminale ozel") << QStringLiteral("B0007") << 2 << true
                                    << QStringLiteral("ARAMA_YAPSIN MIKTAR_GOSTERME");
    // B0007's only rights row is for terminal 2, so terminal 1 gets no row instead of falling back
    // to another one.
    QTest::newRow("baska terminal") << QStringLiteral("B0007") << 1 << false << QString();
    QTest::newRow("resimsiz muadilsiz") << QStringLiteral("B0011") << 1 << true
                                        << QStringLiteral("RESIM_GOSTER MUADIL_GOSTER POS_KULLANIM YASLANDIRMA_GORME");
    // a row of its own terminal wins over the row for every terminal
    QTest::newRow("terminal satiri once")
        << QStringLiteral("B0013") << 1 << true << QStringLiteral("ENCOKSATAN_GORME REPXPERT_GORME BEKLEMEVRAK_GORME");
    // On terminal 2, B0013 falls back to its row for every terminal, in which every right is on
    // and MIKTAR_GOSTERME is false.
    QTest::newRow("tum terminaller satiri") << QStringLiteral("B0013") << 2 << true << QString();
}

void TestGirisYetki::yetkiler()
{
    QFETCH(QString, cari);
    QFETCH(int, terminal);
    QFETCH(bool, satirVar);
    QFETCH(QString, kapali);
    const db::RowSet rs =
        m_db->satirlar(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
                       {metin(QStringLiteral("CARIKOD"), cari), tam(QStringLiteral("TERMINALNO"), terminal)});
    if (!satirVar) {
        QCOMPARE(rs.rowCount(), 0);
        return;
    }
    QCOMPARE(rs.rowCount(), 1);
    // SkipEmptyParts turns an empty kapali into an empty list, so rows with no denials expect all
    // ten rights to be true.
    const QStringList kapalilar = kapali.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Each of these ten rights must be true unless it is listed; MIKTAR_GOSTERME is checked
    // separately because its sense is reversed. For example, "terminale ozel" expects ARAMA_YAPSIN
    // false and MIKTAR_GOSTERME true.
    for (const char *ad :
         {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM", "BEKLEMEVRAK_GORME",
          "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER"}) {
        const QString kolon = QLatin1String(ad);
        QCOMPARE(rs.boolean(0, kolon), !kapalilar.contains(kolon));
    }
    // the one denial: true hides the quantities
    QCOMPARE(rs.boolean(0, QStringLiteral("MIKTAR_GOSTERME")), kapalilar.contains(QStringLiteral("MIKTAR_GOSTERME")));
}

QTEST_GUILESS_MAIN(TestGirisYetki)
#include "tst_girisyetki.moc"
