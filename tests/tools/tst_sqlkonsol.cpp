#include "tests/companydb/referansfixture.h"
#include "tools/sql/sqlkonsol.h"

#include <QProcess>

// The SQL console: result sets as aligned tables, the program's own collation and functions,
// statements from arguments and from input, and what it refuses.

namespace {

struct Calisma
{
    int kod = -1;
    QString cikti;
    QString hatalar;
};

} // namespace

class TestSqlKonsol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void hizaliTablo();
    void programinKendiIslevleri_data();
    void programinKendiIslevleri();
    void girdidenIfadeler();
    void hatadaDurur_data();
    void hatadaDurur();
    void etkilesimliOturumHatadanSonraSurer();
    void yazmaKalici();
    void olmayanDosyaOlusturulmaz();
    void program();

private:
    Calisma calistir(QStringList argumanlar, const QString &girdi = {}, bool etkilesimli = false);

    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestSqlKonsol::init()
{
    m_db = std::make_unique<ReferansVeritabani>();
}

Calisma TestSqlKonsol::calistir(QStringList argumanlar, const QString &girdi, bool etkilesimli)
{
    Calisma c;
    QString in = girdi;
    QTextStream girdiAkisi(&in, QIODevice::ReadOnly);
    QTextStream ciktiAkisi(&c.cikti);
    QTextStream hataAkisi(&c.hatalar);
    c.kod = sqlKonsolCalistir(argumanlar, m_db->yol(), girdiAkisi, ciktiAkisi, hataAkisi, etkilesimli);
    ciktiAkisi.flush();
    hataAkisi.flush();
    return c;
}

void TestSqlKonsol::hizaliTablo()
{
    // Texts on the left, numbers on the right, NULL apart from an empty text, a header as wide as
    // the widest cell, and no blanks at a line's end.
    const Calisma c = calistir({QStringLiteral("SELECT 'İĞNE' AS AD, 12 AS ADET, NULL AS NOTU, 2.5 AS ORAN "
                                               "UNION ALL SELECT 'çok uzun bir ad', 1250, '', -0.125")});
    QCOMPARE(c.hatalar, QString());
    QCOMPARE(c.kod, 0);
    QCOMPARE(c.cikti, QStringLiteral("AD              | ADET | NOTU | ORAN\n"
                                     "----------------+------+------+-------\n"
                                     "İĞNE            |   12 | NULL |    2.5\n"
                                     "çok uzun bir ad | 1250 |      | -0.125\n"
                                     "(2 satır)\n"));
}

void TestSqlKonsol::programinKendiIslevleri_data()
{
    QTest::addColumn<QString>("ifade");
    QTest::addColumn<QString>("deger");
    // A plain SQLite shell knows none of these: the collation TR (ç after c, ı before i), the
    // Turkish LIKE, the functions stored in the database and the client's T-SQL.
    QTest::newRow("Turkish order") << QStringLiteral("SELECT group_concat(h, '') AS X FROM (SELECT 'i' AS h UNION ALL "
                                                     "SELECT 'ç' UNION ALL SELECT 'ı' UNION ALL SELECT 'd' UNION ALL "
                                                     "SELECT 'c' ORDER BY h COLLATE TR)")
                                   << QStringLiteral("cçdıi");
    QTest::newRow("Turkish LIKE") << QStringLiteral(
                                         "SELECT CASE WHEN 'IŞIK' LIKE 'ışık' THEN 'evet' ELSE 'hayır' END AS X")
                                  << QStringLiteral("evet");
    QTest::newRow("stored function") << QStringLiteral("SELECT dbo.kv_EngChange(N'IŞIK', '') AS X")
                                     << QStringLiteral("isik");
    QTest::newRow("T-SQL") << QStringLiteral(
                                  "SELECT TOP 1 ISNULL(NULL, 'yok') + '!' AS X FROM TB_TEDARIKCI WITH (NOLOCK)")
                           << QStringLiteral("yok!");
    QTest::newRow("view over the catalogue")
        << QStringLiteral("SELECT COUNT(*) AS X FROM VW_STOKARAMA WHERE METIN LIKE '%|%'")
        << QStringLiteral("5000"); // the demo catalogue
}

void TestSqlKonsol::programinKendiIslevleri()
{
    QFETCH(QString, ifade);
    QFETCH(QString, deger);
    const Calisma c = calistir({ifade});
    QCOMPARE(c.hatalar, QString());
    QCOMPARE(c.kod, 0);
    const QStringList satirlar = c.cikti.split(QLatin1Char('\n'));
    QCOMPARE(satirlar.value(0).trimmed(), QStringLiteral("X"));
    QCOMPARE(satirlar.value(2).trimmed(), deger);
    QCOMPARE(satirlar.value(3), QStringLiteral("(1 satır)"));
}

void TestSqlKonsol::girdidenIfadeler()
{
    // A statement may run over lines; each runs when its line ends with ';', the last also
    // without one. A ';' inside a literal does not end a statement; a procedure runs by EXEC.
    const Calisma c = calistir({}, QStringLiteral("SELECT 'a;b'\n  AS X;\n"
                                                  "EXEC ap_CariYetkiGetir 'B0004', 1;\n"
                                                  "SELECT 2 AS Y\n"));
    QCOMPARE(c.hatalar, QString());
    QCOMPARE(c.kod, 0);
    const QStringList tablolar = c.cikti.split(QStringLiteral("\n\n"));
    QCOMPARE(tablolar.size(), 3);
    QCOMPARE(tablolar.at(0), QStringLiteral("X\n---\na;b\n(1 satır)"));
    QVERIFY2(tablolar.at(1).startsWith(QStringLiteral("SIPARIS_GECME | ARAMA_YAPSIN")), qPrintable(tablolar.at(1)));
    QVERIFY2(tablolar.at(1).endsWith(QStringLiteral("(1 satır)")), qPrintable(tablolar.at(1)));
    QCOMPARE(tablolar.at(2), QStringLiteral("Y\n-\n2\n(1 satır)\n"));
}

void TestSqlKonsol::hatadaDurur_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("girdi");
    QTest::newRow("arguments") << QStringList{QStringLiteral("SELECT 1 AS A"),
                                              QStringLiteral("SELECT * FROM YOK_TABLO"),
                                              QStringLiteral("SELECT 3 AS C")}
                               << QString();
    QTest::newRow("input") << QStringList{}
                           << QStringLiteral("SELECT 1 AS A;\nSELECT * FROM YOK_TABLO;\nSELECT 3 AS C;\n");
}

void TestSqlKonsol::hatadaDurur()
{
    // A script stops at its first failing statement: what follows may depend on it.
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, girdi);
    const Calisma c = calistir(argumanlar, girdi);
    QCOMPARE(c.kod, 1);
    QVERIFY2(c.hatalar.startsWith(QStringLiteral("hata: ")) && c.hatalar.contains(QStringLiteral("YOK_TABLO")),
             qPrintable(c.hatalar));
    QCOMPARE(c.cikti, QStringLiteral("A\n-\n1\n(1 satır)\n"));
}

void TestSqlKonsol::etkilesimliOturumHatadanSonraSurer()
{
    const Calisma c = calistir({}, QStringLiteral("SELECT * FROM YOK_TABLO;\nSELECT\n3 AS C;\n"), true);
    QCOMPARE(c.kod, 1);
    QVERIFY(c.hatalar.contains(QStringLiteral("YOK_TABLO")));
    QCOMPARE(c.cikti, QStringLiteral("sql> sql> ...> C\n-\n3\n(1 satır)\nsql> \n"));
}

void TestSqlKonsol::yazmaKalici()
{
    const Calisma c = calistir({QStringLiteral("UPDATE TB_CARISABIT SET CARI_ISIM = 'DEĞİŞTİ' WHERE CARI_KOD IN "
                                               "('B0001', 'B0002')")});
    QCOMPARE(c.hatalar, QString());
    QCOMPARE(c.kod, 0);
    QCOMPARE(c.cikti, QStringLiteral("(2 satır değişti)\n"));
    QCOMPARE(m_db->deger(QStringLiteral("SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = 'B0002'")).toString(),
             QStringLiteral("DEĞİŞTİ"));
}

void TestSqlKonsol::olmayanDosyaOlusturulmaz()
{
    // A mistyped path must not leave an empty database behind for the client to trip over.
    const QString yok = QFileInfo(m_db->yol()).absolutePath() + QStringLiteral("/yazim-hatasi.db");
    const Calisma c = calistir({QStringLiteral("--veritabani"), yok, QStringLiteral("SELECT 1")});
    QCOMPARE(c.kod, 2);
    QVERIFY2(c.hatalar.contains(QStringLiteral("veritabanı bulunamadı")), qPrintable(c.hatalar));
    QVERIFY(!QFileInfo::exists(yok));

    const Calisma yanlis = calistir({QStringLiteral("--veritabanı"), m_db->yol()});
    QCOMPARE(yanlis.kod, 2);
    QCOMPARE(yanlis.cikti, QString());
}

void TestSqlKonsol::program()
{
#ifndef VELMORA_SQL_PROGRAM
    QSKIP("the console is not built");
#else
    // Without --veritabani the program opens the client's reference database, under the data folder.
    QTemporaryDir veri;
    QVERIFY(veri.isValid());
    QVERIFY(QDir().mkpath(veri.filePath(QStringLiteral("velmora/velmora"))));
    QVERIFY(QFile::copy(m_db->yol(), veri.filePath(QStringLiteral("velmora/velmora/referans-sirket.db"))));
    QProcess konsol;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), veri.path());
    konsol.setProcessEnvironment(ortam);
    konsol.start(QStringLiteral(VELMORA_SQL_PROGRAM));
    QVERIFY(konsol.waitForStarted());
    konsol.write(
        "SELECT CARI_KOD AS KOD FROM TB_CARISABIT\n WHERE CARI_KOD IN ('B0002', 'B0001') ORDER BY CARI_KOD;\n");
    konsol.closeWriteChannel();
    QVERIFY(konsol.waitForFinished());
    QCOMPARE(QString::fromUtf8(konsol.readAllStandardError()), QString());
    QCOMPARE(konsol.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(konsol.readAllStandardOutput()),
             QStringLiteral("KOD\n-----\nB0001\nB0002\n(2 satır)\n"));
#endif
}

QTEST_GUILESS_MAIN(TestSqlKonsol)
#include "tst_sqlkonsol.moc"
