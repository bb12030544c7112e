/*
 * Exercises db::SqliteConnection against a temporary database file made by createDatabaseFile and
 * openDatabase, with table t created fresh for each test. Besides typed parameters and row
 * reading, it covers behaviour layered on SQLite: a TR collation and trfold for Turkish case
 * rules, and GETDATE and DATEADD/DATEDIFF driven by db::Clock. It also covers EXEC of procedures
 * kept in a sys_procedures table, a first-rows watcher, command and busy time-outs, and noticing
 * that the file was removed, moved or replaced. db::Clock is global state, so init and cleanup
 * both clear its fixed time. Errors are checked with VERIFY_ERROR against a kind and a message
 * fragment.
 */
#include "db/clock.h"
#include "db/query.h"
#include "sqlitefixture.h"

#include <QFile>
#include <QFileInfo>
#include <thread>

using db::Error;
using db::Type;

class TestSqliteConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void parameterTypesRoundTrip_data();
    void parameterTypesRoundTrip();
    void declaredDateColumnsComeBackTyped();
    void turkishTextRoundTrips_data();
    void turkishTextRoundTrips();
    void emptyTextStaysApartFromNull();
    void columnsAreReadByNameCaseInsensitively();
    void aNameUsedTwiceIsBoundTwice();
    void parameterNameErrorsNameTheParameter_data();
    void parameterNameErrorsNameTheParameter();
    void colonInsideLiteralIsNoParameter();
    void severalStatementsGiveSeveralRowSets();
    void firstRowsAreSeenBeforeTheRest_data();
    void firstRowsAreSeenBeforeTheRest();
    void rowsAffectedCountsWrites();
    void engineErrorCarriesTheEngineText();
    void getdateFollowsTheClock();
    void turkishCaseInsensitiveComparison_data();
    void turkishCaseInsensitiveComparison();
    void trCollationOrdersByTurkishAlphabet();
    void commandTimeoutEndsALongQuery();
    void secondClientWaitsForTheLock();
    void secondClientGivesUpAfterTheBusyTimeout();
    void openFailsWithConnectionError_data();
    void openFailsWithConnectionError();
    void closedConnectionRaisesConnectionError();
    void fileGoneOrReplacedIsALostConnection_data();
    void fileGoneOrReplacedIsALostConnection();
    void sameFileKeepsWorking();
    void wholeFileIsMapped();
    void createDispatchesToSqlite();
    void queryObjectBindsByName();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The file path is kept so that extra clients and file operations in tests reach the same
    // database.
    QString m_path;
    std::unique_ptr<db::SqliteConnection> m_db;
};

void TestSqliteConnection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = createDatabaseFile(*m_dir);
    m_db = openDatabase(m_path);
    // ad uses COLLATE TR, so comparisons and ORDER BY on it follow Turkish rules. onay is declared
    // BIT, tarih DATE and zaman DATETIME; the tests expect these to come back as bool, QDate and
    // QDateTime.
    m_db->executeScript(
        QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, ad TEXT COLLATE TR, sayi INTEGER, tutar REAL, onay BIT,"
                       " tarih DATE, zaman DATETIME, veri BLOB);"));
    // setFixed is given a default QDateTime here and in cleanup so that no test inherits another
    // test's fixed time.
    db::Clock::setFixed({});
}

void TestSqliteConnection::cleanup()
{
    m_db.reset();
    m_dir.reset();
    db::Clock::setFixed({});
}

void TestSqliteConnection::parameterTypesRoundTrip_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("text") << "ad" << int(Type::Text) << QVariant(QStringLiteral("FREN BALATASI"))
                          << QVariant(QStringLiteral("FREN BALATASI"));
    // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold, so it must travel as a
    // 64-bit integer throughout.
    QTest::newRow("integer") << "sayi" << int(Type::Integer) << QVariant(qint64(9007199254740993))
                             << QVariant(qint64(9007199254740993));
    // Text "42" given as an Integer parameter is converted and stored as integer 42.
    QTest::newRow("integer from text") << "sayi" << int(Type::Integer) << QVariant(QStringLiteral("42"))
                                       << QVariant(qint64(42));
    QTest::newRow("real") << "tutar" << int(Type::Real) << QVariant(1234.56) << QVariant(1234.56);
    // Through the BIT column, booleans come back as bool, not as 0/1 integers.
    QTest::newRow("boolean true") << "onay" << int(Type::Boolean) << QVariant(true) << QVariant(true);
    QTest::newRow("boolean false") << "onay" << int(Type::Boolean) << QVariant(false) << QVariant(false);
    QTest::newRow("date") << "tarih" << int(Type::Date) << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29));
    // A date-time bound as Date keeps only the date; 13:05 is dropped.
    QTest::newRow("date from date-time") << "tarih" << int(Type::Date)
                                         << QVariant(QDateTime(QDate(2024, 3, 1), QTime(13, 5)))
                                         << QVariant(QDate(2024, 3, 1));
    QTest::newRow("date-time") << "zaman" << int(Type::DateTime)
                               << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)))
                               << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
    QTest::newRow("blob") << "veri" << int(Type::Blob) << QVariant(QByteArray("\x00\x01\xff", 3))
                          << QVariant(QByteArray("\x00\x01\xff", 3));
    QTest::newRow("empty blob") << "veri" << int(Type::Blob) << QVariant(QByteArray()) << QVariant(QByteArray());
    QTest::newRow("null integer") << "sayi" << int(Type::Integer) << QVariant() << QVariant();
    QTest::newRow("null date") << "tarih" << int(Type::Date) << QVariant() << QVariant();
}

void TestSqliteConnection::parameterTypesRoundTrip()
{
    QFETCH(QString, column);
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    m_db->execute(QStringLiteral("INSERT INTO t (id, %1) VALUES (1, :V)").arg(column),
                  {param(QStringLiteral("V"), value, Type(type))});
    const db::Result r = m_db->execute(QStringLiteral("SELECT %1 FROM t WHERE id = :ID").arg(column),
                                       {param(QStringLiteral("ID"), 1, Type::Integer)});
    const QVariant got = r.first().at(0, 0);
    QCOMPARE(got.isNull(), expected.isNull());
    if (!expected.isNull()) {
        // The type id is compared as well as the value, so the declared kind must come back.
        QCOMPARE(got.typeId(), expected.typeId());
        QCOMPARE(got, expected);
    }
}

void TestSqliteConnection::declaredDateColumnsComeBackTyped()
{
    // Plain text literals with no parameters: typing comes from the columns' declared DATE and
    // DATETIME.
    m_db->execute(QStringLiteral("INSERT INTO t (id, tarih, zaman) VALUES (1, '2024-05-17', '2024-05-17 08:30:00')"));
    // The alias t2 is read through date(), and ZAMAN is read by a name whose case differs from the
    // column's.
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT tarih, zaman, tarih AS t2 FROM t")).first();
    QCOMPARE(rows.at(0, 0).typeId(), QMetaType::QDate);
    QCOMPARE(rows.at(0, 1).typeId(), QMetaType::QDateTime);
    QCOMPARE(rows.date(0, QStringLiteral("T2")), QDate(2024, 5, 17));
    QCOMPARE(rows.dateTime(0, QStringLiteral("ZAMAN")), QDateTime(QDate(2024, 5, 17), QTime(8, 30)));
}

void TestSqliteConnection::turkishTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("upper") << QStringLiteral("ŞİŞLİ");
    QTest::newRow("lower") << QStringLiteral("ığüşöç");
    // The apostrophe needs no escaping, since a bound value never enters the statement text.
    QTest::newRow("mixed with quote") << QStringLiteral("Çağrı'nın ÖĞÜŞ ışığı");
}

void TestSqliteConnection::turkishTextRoundTrips()
{
    QFETCH(QString, text);
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, :AD)"), {param(QStringLiteral("AD"), text)});
    // length(ad) counts characters, which equals the QString size here because every character is
    // a single UTF-16 unit.
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT ad, length(ad) AS n FROM t WHERE ad = :AD"),
                                          {param(QStringLiteral("AD"), text)})
                                .first();
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.text(0, QStringLiteral("ad")), text);
    QCOMPARE(rows.integer(0, QStringLiteral("n")), qint64(text.size()));
}

void TestSqliteConnection::emptyTextStaysApartFromNull()
{
    // A null QString() is stored as empty text, like B; only C, a null QVariant, gives SQL NULL.
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, :A), (2, :B), (3, :C)"),
                  {param(QStringLiteral("A"), QString()), param(QStringLiteral("B"), QString(QLatin1String(""))),
                   param(QStringLiteral("C"), QVariant())});
    const db::RowSet rows =
        m_db->execute(QStringLiteral("SELECT id, ad, ad IS NULL AS bos FROM t ORDER BY id")).first();
    QVERIFY(!rows.isNull(0, QStringLiteral("ad")));
    QCOMPARE(rows.text(0, QStringLiteral("ad")), QString());
    QCOMPARE(rows.integer(0, QStringLiteral("bos")), 0);
    QVERIFY(!rows.isNull(1, QStringLiteral("ad")));
    QVERIFY(rows.isNull(2, QStringLiteral("ad")));
    QCOMPARE(rows.integer(2, QStringLiteral("bos")), 1);
}

void TestSqliteConnection::columnsAreReadByNameCaseInsensitively()
{
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, 'X')"));
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT id AS STOK_KODU, ad AS stok_adi FROM t")).first();
    QCOMPARE(rows.integer(0, QStringLiteral("stok_kodu")), 1);
    QCOMPARE(rows.text(0, QStringLiteral("STOK_ADI")), QStringLiteral("X"));
    // Reading an unknown column raises a Column error that names it.
    VERIFY_ERROR(rows.value(0, QStringLiteral("MARKA")), Error::Kind::Column, QLatin1String("MARKA"));
}

void TestSqliteConnection::aNameUsedTwiceIsBoundTwice()
{
    const db::RowSet rows =
        m_db->execute(QStringLiteral("SELECT :A || '-' || :a AS x"), {param(QStringLiteral("a"), QStringLiteral("k"))})
            .first();
    QCOMPARE(rows.text(0, QStringLiteral("x")), QStringLiteral("k-k"));
}

void TestSqliteConnection::parameterNameErrorsNameTheParameter_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("named");
    // Each row gives the statement, the names given values, and a fragment the error message must
    // contain.
    QTest::newRow("missing") << "SELECT * FROM t WHERE id = :ID AND ad = :AD" << QStringList{QStringLiteral("ID")}
                             << ":AD";
    QTest::newRow("extra") << "SELECT * FROM t WHERE id = :ID"
                           << QStringList{QStringLiteral("ID"), QStringLiteral("CARIKOD")} << "CARIKOD";
    // The fragment SIPARIS is in both the given and the expected name, so the message may name
    // either one.
    QTest::newRow("misspelt") << "SELECT * FROM t WHERE id = :SIPARIS_NO" << QStringList{QStringLiteral("SIPARISNO")}
                              << "SIPARIS";
    // EXEC checks a stored procedure's parameters too: ap_yok declares @A and @B, and only A is
    // given.
    QTest::newRow("exec missing") << "EXEC ap_yok :A,:B" << QStringList{QStringLiteral("A")} << ":B";
}

void TestSqliteConnection::parameterNameErrorsNameTheParameter()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, given);
    QFETCH(QString, named);
    // Procedures are rows of name, parameter list and body; EXEC ap_yok finds its row here, and
    // the name column is COLLATE NOCASE.
    m_db->executeScript(
        QStringLiteral("CREATE TABLE sys_procedures (name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL "
                       "DEFAULT '', body TEXT NOT NULL);"
                       "INSERT INTO sys_procedures VALUES ('ap_yok', '@A TEXT, @B TEXT', 'SELECT @A, @B');"));
    db::Params params;
    for (const QString &name : given)
        params.append(param(name, 1, Type::Integer));
    VERIFY_ERROR(m_db->execute(statement, params), Error::Kind::Parameter, named);
}

void TestSqliteConnection::colonInsideLiteralIsNoParameter()
{
    // The quoted '10:30 :X' comes back unchanged, so X is not asked for; only :Y is bound.
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT '10:30 :X' AS saat, :Y AS y"),
                                          {param(QStringLiteral("Y"), 5, Type::Integer)})
                                .first();
    QCOMPARE(rows.text(0, QStringLiteral("saat")), QStringLiteral("10:30 :X"));
}

void TestSqliteConnection::severalStatementsGiveSeveralRowSets()
{
    // Three statements in one call. The INSERT gives no row set but counts in rowsAffected, each
    // SELECT gives one row set, and :AD binds in both places it appears.
    const db::Result r = m_db->execute(
        QStringLiteral(
            "INSERT INTO t (id, ad) VALUES (1, :AD); SELECT ad FROM t; SELECT count(*) AS n, :AD AS ad FROM t"),
        {param(QStringLiteral("AD"), QStringLiteral("İ"))});
    QCOMPARE(r.rowSets.size(), 2);
    QCOMPARE(r.rowSets.at(0).text(0, QStringLiteral("ad")), QStringLiteral("İ"));
    QCOMPARE(r.rowSets.at(1).integer(0, QStringLiteral("n")), 1);
    QCOMPARE(r.rowsAffected, 1);
}

void TestSqliteConnection::firstRowsAreSeenBeforeTheRest_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("seen"); // how many times the watcher saw the first rows

    // A recursive CTE yields rows 1..%1 with columns N and AD, so the argument sets the row count.
    const QString series =
        QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1) "
                       "SELECT x AS N, 'satır ' || x AS AD FROM c");
    // The watcher fires once, when the 1000th row is read. 2500 rows and exactly 1000 rows both
    // reach it; 999 rows never do.
    QTest::newRow("statement") << series.arg(2500) << 2500 << 1;
    QTest::newRow("exactly the first rows") << series.arg(1000) << 1000 << 1;
    QTest::newRow("smaller answer") << series.arg(999) << 999 << 0;
    // ap_seri runs the same CTE with @A = 2500.
    QTest::newRow("procedure") << QStringLiteral("EXEC ap_seri :A") << 2500 << 1;
}

void TestSqliteConnection::firstRowsAreSeenBeforeTheRest()
{
    QFETCH(QString, statement);
    QFETCH(int, rows);
    QFETCH(int, seen);
    m_db->executeScript(
        QStringLiteral("CREATE TABLE sys_procedures (name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL "
                       "DEFAULT '', body TEXT NOT NULL);"
                       "INSERT INTO sys_procedures VALUES ('ap_seri', '@A INT', 'WITH RECURSIVE c(x) AS (SELECT 1 "
                       "UNION ALL SELECT x + 1 FROM c WHERE x < @A) SELECT x AS N, ''satır '' || x AS AD FROM c');"));
    db::Params params;
    if (statement.contains(QLatin1String(":A")))
        params.append(param(QStringLiteral("A"), 2500, Type::Integer));

    QList<db::RowSet> looks;
    // watchFirstRows takes a row threshold and a callback; the callback receives the rows read so
    // far once the threshold is reached.
    m_db->watchFirstRows({1000, [&looks](const db::RowSet &soFar) { looks.append(soFar); }});
    const db::Result r = m_db->execute(statement, params);
    QCOMPARE(r.first().rowCount(), rows);
    QCOMPARE(looks.size(), seen);
    if (seen) {
        // A copy of the first rows as they were read, the same as the answer's.
        QCOMPARE(looks.first().rowCount(), 1000);
        QCOMPARE(looks.first().columns(), r.first().columns());
        // Row index 999 is the 1000th row, whose N is 1000.
        QCOMPARE(looks.first().integer(999, QStringLiteral("N")), 1000);
        QCOMPARE(looks.first().text(0, QStringLiteral("AD")), QStringLiteral("satır 1"));
    }
    // Turned off, the next call is not watched.
    m_db->watchFirstRows({});
    m_db->execute(statement, params);
    // looks keeps its size, so the callback was not called again.
    QCOMPARE(looks.size(), seen);
}

void TestSqliteConnection::rowsAffectedCountsWrites()
{
    m_db->execute(QStringLiteral("INSERT INTO t (id) VALUES (1), (2), (3)"));
    // Ids 2 and 3 are above 1, so two rows are updated.
    QCOMPARE(m_db->execute(QStringLiteral("UPDATE t SET sayi = 5 WHERE id > :N"),
                           {param(QStringLiteral("N"), 1, Type::Integer)})
                 .rowsAffected,
             2);
    // A plain SELECT reports rowsAffected as -1, not 0.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT * FROM t")).rowsAffected, -1);
}

void TestSqliteConnection::engineErrorCarriesTheEngineText()
{
    // The engine's own message is passed through in a General error.
    VERIFY_ERROR(m_db->execute(QStringLiteral("SELECT * FROM tb_olmayan")), Error::Kind::General,
                 QLatin1String("no such table: tb_olmayan"));
    m_db->execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    // Inserting id 1 a second time breaks the primary key.
    VERIFY_ERROR(m_db->execute(QStringLiteral("INSERT INTO t (id) VALUES (1)")), Error::Kind::General,
                 QLatin1String("UNIQUE constraint failed"));
}

void TestSqliteConnection::getdateFollowsTheClock()
{
    // With the clock fixed, GETDATE() returns that time as text in the form yyyy-MM-dd HH:mm:ss.
    db::Clock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(9, 45, 12)));
    const db::RowSet rows =
        m_db->execute(QStringLiteral("SELECT GETDATE() AS simdi, DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AS bugun"))
            .first();
    QCOMPARE(rows.text(0, QStringLiteral("simdi")), QStringLiteral("2024-01-15 09:45:12"));
    QCOMPARE(rows.dateTime(0, QStringLiteral("bugun")), QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
    // GETDATE in an INSERT uses the same fixed time, which reads back typed through the DATETIME
    // column.
    m_db->execute(QStringLiteral("INSERT INTO t (id, zaman) VALUES (1, GETDATE())"));
    QCOMPARE(m_db->execute(QStringLiteral("SELECT zaman FROM t")).first().dateTime(0, QStringLiteral("zaman")),
             QDateTime(QDate(2024, 1, 15), QTime(9, 45, 12)));
}

void TestSqliteConnection::turkishCaseInsensitiveComparison_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("equal");
    // Turkish pairs i with İ and ı with I, unlike ASCII folding, where i pairs with I.
    QTest::newRow("i and İ") << QStringLiteral("istanbul") << QStringLiteral("İSTANBUL") << true;
    QTest::newRow("ı and I") << QStringLiteral("ısparta") << QStringLiteral("ISPARTA") << true;
    QTest::newRow("i is not I") << QStringLiteral("istanbul") << QStringLiteral("ISTANBUL") << false;
    QTest::newRow("ı is not İ") << QStringLiteral("ısparta") << QStringLiteral("İSPARTA") << false;
    QTest::newRow("ş and Ş, ğ and Ğ") << QStringLiteral("şişli ağrı") << QStringLiteral("ŞİŞLİ AĞRI") << true;
    // ş folds only to Ş, never to a plain S.
    QTest::newRow("ş is not s") << QStringLiteral("şişli") << QStringLiteral("SISLI") << false;
}

void TestSqliteConnection::turkishCaseInsensitiveComparison()
{
    QFETCH(QString, stored);
    QFETCH(QString, searched);
    QFETCH(bool, equal);
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, :AD)"), {param(QStringLiteral("AD"), stored)});
    const auto count = [&](const QString &sql, const QString &value) {
        return m_db->execute(sql, {param(QStringLiteral("X"), value)}).first().integer(0, QStringLiteral("n"));
    };
    // The same answer is required from =, from LIKE, from a LIKE prefix and from trfold on both
    // sides, so all four paths fold the same way.
    QCOMPARE(count(QStringLiteral("SELECT count(*) AS n FROM t WHERE ad = :X"), searched), qint64(equal ? 1 : 0));
    QCOMPARE(count(QStringLiteral("SELECT count(*) AS n FROM t WHERE ad LIKE :X"), searched), qint64(equal ? 1 : 0));
    // left(3) of İSTANBUL is İST, matched with a trailing %.
    QCOMPARE(count(QStringLiteral("SELECT count(*) AS n FROM t WHERE ad LIKE :X || '%'"), searched.left(3)),
             qint64(equal ? 1 : 0));
    QCOMPARE(count(QStringLiteral("SELECT count(*) AS n FROM t WHERE trfold(ad) = trfold(:X)"), searched),
             qint64(equal ? 1 : 0));
}

void TestSqliteConnection::trCollationOrdersByTurkishAlphabet()
{
    // Words go in out of order and with mixed case.
    const QStringList words{QStringLiteral("zeytin"), QStringLiteral("Çorum"),  QStringLiteral("ceviz"),
                            QStringLiteral("Ilgaz"),  QStringLiteral("iğne"),   QStringLiteral("şeker"),
                            QStringLiteral("sabun"),  QStringLiteral("Ödemiş"), QStringLiteral("otel"),
                            QStringLiteral("ürün"),   QStringLiteral("uçak")};
    int id = 0;
    for (const QString &w : words)
        m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (:ID, :AD)"),
                      {param(QStringLiteral("ID"), ++id, Type::Integer), param(QStringLiteral("AD"), w)});
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT ad FROM t ORDER BY ad")).first();
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r)
        got.append(rows.text(r, QStringLiteral("ad")));
    // Turkish alphabet order: c before ç, I (dotless) before i, o before ö, s before ş, u before
    // ü. Case does not change the order.
    const QStringList expected{QStringLiteral("ceviz"), QStringLiteral("Çorum"), QStringLiteral("Ilgaz"),
                               QStringLiteral("iğne"),  QStringLiteral("otel"),  QStringLiteral("Ödemiş"),
                               QStringLiteral("sabun"), QStringLiteral("şeker"), QStringLiteral("uçak"),
                               QStringLiteral("ürün"),  QStringLiteral("zeytin")};
    QCOMPARE(got, expected);
}

void TestSqliteConnection::commandTimeoutEndsALongQuery()
{
    // The recursive CTE has no stop condition, so the query never ends on its own.
    const QString endless =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
    QElapsedTimer timer;
    timer.start();
    // The third argument is a command time-out of one second, and the error must be of kind
    // Timeout.
    VERIFY_ERROR(m_db->execute(endless, {}, 1), Error::Kind::Timeout, QStringLiteral("zaman aşımı"));
    // Under 4 s shows the time-out interrupted the query rather than letting it run on.
    QVERIFY(timer.elapsed() < 4000);
    // The connection is usable afterwards, with the next call's own time-out.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT 1 AS bir")).first().integer(0, QStringLiteral("bir")), 1);
}

void TestSqliteConnection::secondClientWaitsForTheLock()
{
    // Another client holds the write lock for a moment; this one waits and then writes.
    std::atomic<bool> locked = false;
    // The thread opens its own connection, takes the write lock with BEGIN IMMEDIATE and holds it
    // for 400 ms before committing.
    std::thread holder([&] {
        auto other = openDatabase(m_path);
        other->executeScript(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t (id, ad) VALUES (1, 'diğer');"));
        locked = true;
        QThread::msleep(400);
        other->executeScript(QStringLiteral("COMMIT"));
    });
    // Waits until the lock is really held, so the insert below meets it.
    while (!locked)
        QThread::msleep(5);
    // This insert must wait out the 400 ms hold under openDatabase's default busy wait, not fail.
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (2, 'bu')"));
    holder.join();
    // Both rows end up written: id 1 from the holder and id 2 from here.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM t")).first().integer(0, QStringLiteral("n")), 2);
}

void TestSqliteConnection::secondClientGivesUpAfterTheBusyTimeout()
{
    // 300 sets this client's busy wait in milliseconds, which the timing checks below rely on.
    auto waiting = openDatabase(m_path, 300);
    m_db->executeScript(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t (id) VALUES (1);"));
    QElapsedTimer timer;
    timer.start();
    VERIFY_ERROR(waiting->execute(QStringLiteral("INSERT INTO t (id) VALUES (2)")), Error::Kind::Timeout,
                 QStringLiteral("Veritabanı kilitli"));
    // At least 250 ms shows the client waited close to its 300 ms before giving up; under 3 s
    // shows it did not wait much longer.
    QVERIFY2(timer.elapsed() >= 250, "gave up without waiting");
    QVERIFY(timer.elapsed() < 3000);
    // Reading is not blocked by a writer.
    QCOMPARE(waiting->execute(QStringLiteral("SELECT count(*) AS n FROM t")).first().integer(0, QStringLiteral("n")),
             0);
    m_db->executeScript(QStringLiteral("COMMIT"));
    // After the COMMIT, the same insert goes through.
    waiting->execute(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
}

void TestSqliteConnection::openFailsWithConnectionError_data()
{
    QTest::addColumn<QString>("kind");
    // Each case opens a path that holds no usable database: an absent file, 8192 bytes of 'x', a
    // directory, or an empty path.
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("empty path") << "empty";
}

void TestSqliteConnection::openFailsWithConnectionError()
{
    QFETCH(QString, kind);
    QString path;
    if (kind == QLatin1String("missing")) {
        path = m_dir->filePath(QStringLiteral("yok.db"));
    } else if (kind == QLatin1String("garbage")) {
        path = m_dir->filePath(QStringLiteral("bozuk.db"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir->path();
    }
    db::ConnectionOptions options;
    options.sqlitePath = path;
    db::SqliteConnection c(options);
    VERIFY_ERROR(c.open(), Error::Kind::Connection, QStringLiteral("Veritabanı"));
    QVERIFY(!c.isOpen());
    if (kind == QLatin1String("missing"))
        QVERIFY2(!QFile::exists(path), "opening must not create the file");
}

void TestSqliteConnection::closedConnectionRaisesConnectionError()
{
    // After close, execute raises a Connection error, and open reopens the same path.
    m_db->close();
    VERIFY_ERROR(m_db->execute(QStringLiteral("SELECT 1")), Error::Kind::Connection, QStringLiteral("kapalı"));
    m_db->open();
    QCOMPARE(m_db->execute(QStringLiteral("SELECT 1 AS x")).first().integer(0, QStringLiteral("x")), 1);
}

void TestSqliteConnection::fileGoneOrReplacedIsALostConnection_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("removed") << "removed" << QStringLiteral("bulunamadı");
    QTest::newRow("moved away") << "moved" << QStringLiteral("bulunamadı");
    QTest::newRow("replaced by another database") << "replaced" << QStringLiteral("değişti");
}

void TestSqliteConnection::fileGoneOrReplacedIsALostConnection()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, 'eski')"));
    const QString other = m_dir->filePath(QStringLiteral("diger.db"));
    if (what == QLatin1String("removed")) {
        // The -wal and -shm files go too, so nothing of the database is left at the path.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_path + suffix);
    } else if (what == QLatin1String("moved")) {
        // Renaming keeps the file, but the path no longer leads to it.
        QVERIFY(QFile::rename(m_path, other));
    } else {
        // a restore: another database written beside it and moved over it, the old one's write-ahead
        // log taken away with it (left there, the engine would read the old pages out of it)
        auto second = openDatabase(createDatabaseFile(*m_dir, QStringLiteral("yeni.db")));
        second->executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, ad TEXT);"
                                             "INSERT INTO t VALUES (1, 'yeni');"));
        // Closed so that yeni.db is complete on disk before it is renamed over the old path.
        second->close();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_path + suffix);
        QVERIFY(QFile::rename(m_dir->filePath(QStringLiteral("yeni.db")), m_path));
    }
    // the next call, a write as much as a read, is a lost connection; nothing is written anywhere
    VERIFY_ERROR(m_db->execute(QStringLiteral("UPDATE t SET ad = 'kayip' WHERE id = 1")), Error::Kind::Connection,
                 message);
    // A lost connection closes itself, so the next call reports it as closed rather than as lost
    // again.
    QVERIFY(!m_db->isOpen());
    VERIFY_ERROR(m_db->execute(QStringLiteral("SELECT ad FROM t")), Error::Kind::Connection, QStringLiteral("kapalı"));
    if (what == QLatin1String("replaced")) {
        // opened again, the connection reads the file that is there now
        m_db->open();
        QCOMPARE(m_db->execute(QStringLiteral("SELECT ad FROM t")).first().text(0, QStringLiteral("ad")),
                 QStringLiteral("yeni"));
        return;
    }
    // opening again does not make a new empty database in its place
    VERIFY_ERROR(m_db->open(), Error::Kind::Connection, QStringLiteral("bulunamadı"));
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(!m_db->isOpen());
}

void TestSqliteConnection::sameFileKeepsWorking()
{
    // writes, a checkpoint that empties the log and another connection's writes leave the file the
    // same one
    for (int i = 1; i <= 50; ++i)
        m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (:ID, 'x')"),
                      {param(QStringLiteral("ID"), i, Type::Integer)});
    // wal_checkpoint(TRUNCATE) writes the log back into the database file and truncates the -wal
    // file to zero bytes.
    m_db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    auto other = openDatabase(m_path);
    other->execute(QStringLiteral("DELETE FROM t WHERE id > 10"));
    // 50 rows minus the 40 deleted by the other client leaves 10, and this connection sees them.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM t")).first().integer(0, QStringLiteral("n")), 10);
    QVERIFY(m_db->isOpen());
}

void TestSqliteConnection::wholeFileIsMapped()
{
    // pages are read from the mapped file, the whole of it and room to grow
    const qint64 size = QFileInfo(m_path).size();
    const qint64 mapped = m_db->execute(QStringLiteral("PRAGMA mmap_size")).first().integer(0, 0);
    QVERIFY2(mapped >= size + 64 * 1024 * 1024, qPrintable(QString::number(mapped)));
}

void TestSqliteConnection::createDispatchesToSqlite()
{
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = m_path;
    std::unique_ptr<db::Connection> c = db::Connection::create(options);
    QCOMPARE(c->engine(), db::Engine::Sqlite);
    c->open();
    QVERIFY(c->isOpen());
}

void TestSqliteConnection::queryObjectBindsByName()
{
    // Query binds by name through chained calls, and a leading colon on the name, as in :AD, is
    // accepted as well.
    db::Query insert(*m_db, QStringLiteral("INSERT INTO t (id, ad, onay, tarih) VALUES (:ID, :AD, :ONAY, :TARIH)"));
    insert.bindInt(QStringLiteral("ID"), 7)
        .bindText(QStringLiteral(":AD"), QStringLiteral("Ölçü"))
        .bindBool(QStringLiteral("ONAY"), true)
        .bindDate(QStringLiteral("TARIH"), QDate(2024, 6, 1));
    // exec returns the rows affected: 1 for one insert.
    QCOMPARE(insert.exec(), 1);
    // The WITH (NOLOCK) hint is accepted, and ÖLÇÜ finds Ölçü through the TR collation on ad.
    db::Query select(*m_db, QStringLiteral("SELECT * FROM t WITH (NOLOCK) WHERE ad = :AD"));
    select.bindText(QStringLiteral("AD"), QStringLiteral("ÖLÇÜ"));
    const db::RowSet &rows = select.open();
    QCOMPARE(rows.rowCount(), 1);
    // The BIT column reads back as true.
    QCOMPARE(rows.boolean(0, QStringLiteral("ONAY")), true);
    QCOMPARE(rows.date(0, QStringLiteral("TARIH")), QDate(2024, 6, 1));
}

QTEST_GUILESS_MAIN(TestSqliteConnection)
#include "tst_sqliteconnection.moc"
