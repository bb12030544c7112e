/*
 * Runs T-SQL statements as the client writes them through the embedded connection and checks that
 * they answer as the server would, showing translateTsql's output when one fails. initTestCase
 * builds one database file with small tables, some columns using the TR collation, and fixes the
 * clock. Every test slot then shares that connection, and cleanupTestCase undoes the clock setting
 * and closes it. The data-driven slot binds :K and compares column 0 of each row, another checks
 * that quoted text and comments reach the translation as written, and the last checks that
 * transaction keywords roll an update back.
 */
#include "db/clock.h"
#include "db/sqlite/tsql.h"
#include "sqlitefixture.h"

using db::Error;
using db::Type;

// The T-SQL the client sends, run for real against the embedded engine.
class TestTsqlTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statementsBehaveAsOnTheServer_data();
    void statementsBehaveAsOnTheServer();
    void literalsAndCommentsAreLeftAlone_data();
    void literalsAndCommentsAreLeftAlone();
    void serverTransactionWords();

private:
    // Holds the database file; declared before m_db, so it is destroyed after the connection that
    // uses it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<db::SqliteConnection> m_db;
};

void TestTsqlTranslation::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = openDatabase(createDatabaseFile(*m_dir));
    // The data is chosen per case. C1 holds '' and C2 holds NULL for ISNULL. VW_LISTE holds a
    // single-quote value, a NULL and an empty string so ISNULL(MARKA,'''') can be told apart from
    // the stored quote. TB_BANNER's times sit around the fixed clock's day.
    m_db->executeScript(QStringLiteral(R"(
        CREATE TABLE TB_CARISABIT (CARI_KOD TEXT PRIMARY KEY COLLATE TR, CARI_ISIM TEXT COLLATE TR, KOSUL_KODU TEXT,
                                   PLASIYER_KODU TEXT, ILCE TEXT, IL TEXT COLLATE TR, BAKIYE REAL);
        INSERT INTO TB_CARISABIT VALUES ('C1', 'Ali', '', 'P1', 'Kadıköy', 'İstanbul', 10.5),
                                        ('C2', 'Veli', NULL, 'P2', 'Çankaya', 'Ankara', 0),
                                        ('C3', 'Ayşe', 'K1', NULL, 'Merkez', 'Isparta', 2.3456);
        CREATE TABLE TB_BANNER (ID INTEGER, BASLAMA_ZAMANI DATETIME, BITIS_ZAMANI DATETIME, KONUM TEXT);
        INSERT INTO TB_BANNER VALUES (1, '2024-01-01 00:00:00', '2024-03-10 00:00:00', 'L'),
                                     (2, '2024-01-01 00:00:00', '2024-03-09 23:59:59', 'L'),
                                     (3, '2024-03-10 12:00:00', '2024-04-01 00:00:00', 'L'),
                                     (4, '2024-01-01 00:00:00', '2024-12-31 00:00:00', 'R');
        CREATE TABLE TBLEVRAK (KOD TEXT, DOSYAADI TEXT, BILGI BLOB);
        INSERT INTO TBLEVRAK VALUES ('A1', 'resim.jpg', x'FFD8'), ('A2', 'çizim.Png', x'89');
        CREATE TABLE VW_LISTE (MARKA TEXT);
        INSERT INTO VW_LISTE VALUES ('BOSCH'), (''''), (NULL), ('VALEO'), ('BOSCH'), ('');
    )"));
    // GETDATE answers this fixed moment, 2024-03-10 11:30, so the date rows give the same result
    // on every run.
    db::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(11, 30)));
}

void TestTsqlTranslation::cleanupTestCase()
{
    // Resets the clock setting made in initTestCase with an empty QDateTime, then closes the
    // connection before the directory goes.
    db::Clock::setFixed({});
    m_db.reset();
}

void TestTsqlTranslation::statementsBehaveAsOnTheServer_data()
{
    QTest::addColumn<QString>("tsql");
    QTest::addColumn<QString>("code");     // the :K parameter, when the statement has one
    QTest::addColumn<QString>("expected"); // first column of every row, joined by '|'

    // C1's '' and C2's NULL both compare equal to '' after ISNULL; C3's K1 stays out.
    QTest::newRow("ISNULL") << "SELECT CARI_KOD FROM TB_CARISABIT WHERE ISNULL(KOSUL_KODU,'') = '' ORDER BY CARI_KOD"
                            << ""
                            << "C1|C2";
    // ISNULL turns the NULL into a single quote, and <> drops it along with the stored quote.
    // GROUP BY merges the two BOSCH rows, leaving '', BOSCH and VALEO. The empty group sorts
    // first, which gives the leading '|'.
    QTest::newRow("ISNULL with quote literals")
        << "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'''')<>'''' GROUP BY MARKA order by MARKA"
        << ""
        << "|BOSCH|VALEO";
    QTest::newRow("CAST AS BIT true")
        << "SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
           "ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:K"
        << "C3"
        << "1";
    QTest::newRow("CAST AS BIT false") << "SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE "
                                          "1 END) AS BIT) AS ISKOSUL FROM TB_CARISABIT WHERE CARI_KOD =:K"
                                       << "C2"
                                       << "0";
    // BAKIYE ordered by CARI_KOD is 10.5, 0, 2.3456: any non-zero value casts to 1.
    QTest::newRow("CAST of a number AS BIT") << "SELECT CAST(BAKIYE AS BIT) FROM TB_CARISABIT ORDER BY CARI_KOD"
                                             << ""
                                             << "1|0|1";
    // The :K value is upper case; it matches 'İstanbul' through the IL column's TR collation,
    // where İ is the capital of i.
    QTest::newRow("WITH(NOLOCK) and dbo.")
        << "SELECT count(*) FROM dbo.TB_CARISABIT WITH(NOLOCK) WHERE dbo.TB_CARISABIT.IL = :K"
        << "İSTANBUL"
        << "1";
    // 'ısparta' matches 'Isparta' because under TR the dotless ı is the lower case of I.
    QTest::newRow("WITH (NOLOCK) in a comma join") << "SELECT a.CARI_KOD FROM TB_CARISABIT a,TB_CARISABIT b WITH "
                                                      "(NOLOCK) WHERE a.CARI_KOD = b.CARI_KOD AND b.IL = :K"
                                                   << "ısparta"
                                                   << "C3";
    QTest::newRow("bare (NOLOCK) hint") << "SELECT count(*) FROM TB_CARISABIT (NOLOCK)"
                                        << ""
                                        << "3";
    // DATEADD(dd,0,DATEDIFF(dd,0,GETDATE())) is midnight of 2024-03-10. Of the L rows, ID 1 ends
    // exactly at that midnight, ID 2 ended a second before it, and ID 3 starts at 12:00, after
    // 11:30, so only 1 is returned.
    QTest::newRow("GETDATE and DATEADD/DATEDIFF day parts")
        << "SELECT ID FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() \nAND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, "
           "0, GETDATE())) AND KONUM =:K ORDER BY ID"
        << "L"
        << "1";
    // 2024 is a leap year: 28 Feb to 29 Feb to 1 Mar crosses two day boundaries, and the time of
    // day is ignored.
    QTest::newRow("DATEDIFF(day)") << "SELECT DATEDIFF(day, '2024-02-28', '2024-03-01 23:59:00')"
                                   << ""
                                   << "2";
    // Only about eleven and a half hours pass, but midnight is crossed once, so the answer is 1.
    QTest::newRow("DATEDIFF counts boundaries") << "SELECT DATEDIFF(d, '2024-03-09 23:59:00', GETDATE())"
                                                << ""
                                                << "1";
    // 31 January plus 30 days passes the 29 days of February 2024 and lands on 1 March.
    QTest::newRow("DATEADD(d) on a date") << "SELECT DATEADD(d, 30, '2024-01-31')"
                                          << ""
                                          << "2024-03-01";
    // There is no 31 February, so the day is clipped to the month's last, the 29th, and the time
    // is kept.
    QTest::newRow("DATEADD(month) at a month end") << "SELECT DATEADD(month, 1, '2024-01-31 10:00:00')"
                                                   << ""
                                                   << "2024-02-29 10:00:00";
    QTest::newRow("DATEADD(day) of GETDATE") << "SELECT DATEADD(day, -1, GETDATE())"
                                             << ""
                                             << "2024-03-09 11:30:00";
    QTest::newRow("UPPER(RIGHT())") << "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:K"
                                    << "A2"
                                    << "PNG";
    QTest::newRow("LEFT()") << "SELECT LEFT(CARI_ISIM, 2) FROM TB_CARISABIT WHERE CARI_KOD = :K"
                            << "C3"
                            << "Ay";
    QTest::newRow("LEFT JOIN stays a join")
        << "SELECT count(*) FROM TB_CARISABIT a LEFT JOIN TB_CARISABIT b ON b.CARI_KOD = a.PLASIYER_KODU"
        << ""
        << "3";
    QTest::newRow("+ joins texts") << "SELECT ILCE + ' / ' + IL AS CARI_ILILCE FROM TB_CARISABIT WHERE CARI_KOD = :K"
                                   << "C1"
                                   << "Kadıköy / İstanbul";
    QTest::newRow("+ chain after a literal")
        << "SELECT CARI_KOD + '-' + ILCE + IL FROM TB_CARISABIT WHERE CARI_KOD = :K"
        << "C2"
        << "C2-ÇankayaAnkara";
    QTest::newRow("+ with ISNULL(x,'')")
        << "SELECT ISNULL(KOSUL_KODU,'') + CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD = :K"
        << "C3"
        << "K1C3";
    QTest::newRow("+ on numbers adds") << "SELECT BAKIYE + 1 FROM TB_CARISABIT WHERE CARI_KOD = :K"
                                       << "C1"
                                       << "11.5";
    QTest::newRow("N'..'") << "SELECT count(*) FROM TB_CARISABIT WHERE CARI_ISIM = N'AYŞE'"
                           << ""
                           << "1";
    QTest::newRow("TOP n") << "SELECT TOP 2 CARI_KOD FROM TB_CARISABIT ORDER BY CARI_KOD DESC"
                           << ""
                           << "C3|C2";
    QTest::newRow("TOP (n) in a subquery") << "SELECT count(*) FROM (SELECT TOP (1) CARI_KOD FROM TB_CARISABIT) x"
                                           << ""
                                           << "1";
    QTest::newRow("bracketed names") << "SELECT [CARI_ISIM] FROM [dbo].[TB_CARISABIT] WHERE [CARI_KOD] = :K"
                                     << "C2"
                                     << "Veli";
    // Only the first column is compared: LEN('Ayşe') counts characters, giving 4; SUBSTRING only
    // has to run without error.
    QTest::newRow("LEN and SUBSTRING")
        << "SELECT LEN(CARI_ISIM) + 0, SUBSTRING('abcdef', 2, 3) FROM TB_CARISABIT WHERE CARI_KOD = :K"
        << "C3"
        << "4";
    // 2.3456 rounded to two places is 2.35.
    QTest::newRow("CAST AS DECIMAL rounds")
        << "SELECT CAST(BAKIYE AS DECIMAL(18,2)) FROM TB_CARISABIT WHERE CARI_KOD = :K"
        << "C3"
        << "2.35";
    QTest::newRow("CAST AS VARCHAR joins") << "SELECT CAST(12 AS VARCHAR(10)) + 'x'"
                                           << ""
                                           << "12x";
    QTest::newRow("GROUP BY (x)") << "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE "
                                     "ISNULL(PLASIYER_KODU,'') <> '' GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"
                                  << ""
                                  << "P1|P2";
}

// Binds K only when the text names it, so statements without a parameter run with none. On
// db::Error the failure shows the message and the translated text. Column 0 of each row of the
// first result set is joined by '|', so an empty result compares as an empty string.
void TestTsqlTranslation::statementsBehaveAsOnTheServer()
{
    QFETCH(QString, tsql);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    db::Params params;
    if (tsql.contains(QLatin1String(":K")))
        params.append(param(QStringLiteral("K"), code));
    db::Result r;
    try {
        r = m_db->execute(tsql, params);
    } catch (const db::Error &e) {
        QFAIL(qPrintable(e.message() + QStringLiteral("\n  as: ") + db::sqlite::translateTsql(tsql)));
    }
    QStringList got;
    const db::RowSet &rows = r.first();
    for (int i = 0; i < rows.rowCount(); ++i)
        got.append(rows.at(i, 0).toString());
    QCOMPARE(got.join(QLatin1Char('|')), expected);
}

void TestTsqlTranslation::literalsAndCommentsAreLeftAlone_data()
{
    QTest::addColumn<QString>("tsql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("literal") << "SELECT 'ISNULL(x) WITH(NOLOCK) dbo.t TOP 5 a + b [x]' AS t"
                             << "ISNULL(x) WITH(NOLOCK) dbo.t TOP 5 a + b [x]";
    QTest::newRow("comment") << "SELECT 'a' -- ISNULL(dbo.x 'b\n AS t"
                             << "a";
    QTest::newRow("block comment") << "SELECT /* TOP 1 'x */ 'b' AS t"
                                   << "b";
    QTest::newRow("quoted name") << "SELECT 'c' AS \"dbo.TOP\""
                                 << "c";
}

void TestTsqlTranslation::literalsAndCommentsAreLeftAlone()
{
    QFETCH(QString, tsql);
    QFETCH(QString, expected);
    QCOMPARE(m_db->execute(tsql).first().at(0, 0).toString(), expected);
    // mid(7,12) is the twelve characters right after "SELECT ", e.g. "'ISNULL(x) W" for the
    // literal row; the translation must keep them exactly.
    QVERIFY(db::sqlite::translateTsql(tsql).contains(tsql.mid(7, 12)));
}

// The UPDATE sets C1's balance to 99 between BEGIN TRAN and ROLLBACK TRAN; reading back 10.5 shows
// the update was undone.
void TestTsqlTranslation::serverTransactionWords()
{
    m_db->execute(QStringLiteral("BEGIN TRAN"));
    m_db->execute(QStringLiteral("UPDATE TB_CARISABIT SET BAKIYE = 99 WHERE CARI_KOD = :K"),
                  {param(QStringLiteral("K"), QStringLiteral("C1"))});
    m_db->execute(QStringLiteral("ROLLBACK TRAN"));
    QCOMPARE(m_db->execute(QStringLiteral("SELECT BAKIYE FROM TB_CARISABIT WHERE CARI_KOD = 'C1'"))
                 .first()
                 .real(0, QStringLiteral("BAKIYE")),
             10.5);
}

QTEST_GUILESS_MAIN(TestTsqlTranslation)
#include "tst_tsqltranslation.moc"
