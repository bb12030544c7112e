/*
 * Exercises db::OdbcConnection end to end. Each test gets a fresh SQLite file, made through the
 * sqlite3 C API and opened through the SQLite ODBC driver by connection string. The tests check
 * that typed parameters bind and read back, that NULL and empty text stay apart, and that named
 * parameters become positional ones in text order. They also check that name, batch and server
 * errors surface as db::Error of the expected kind. The static prepareStatement and
 * prepareProcedureCall are tested as text rewriters with no server. init must leave m_db open, and
 * cleanup destroys the connection before the directory holding its file.
 */
#include "db/connectiontext.h"
#include "db/odbc/odbcconnection.h"
#include "db/query.h"

#include <QTemporaryDir>
#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

using db::Direction;
using db::Error;
using db::Type;

namespace {

// Defaults to Text and Input, so most tests give only a name and a value; the braced initializer
// follows db::Param's order: name, type, direction, value.
db::Param param(const QString &name, const QVariant &value, Type type = Type::Text,
                Direction direction = Direction::Input)
{
    return db::Param{name, type, direction, value};
}

// A loopback port that nothing listens on: bound by the kernel's choice, then released.
int closedLoopbackPort()
{
    // Port 0 lets the kernel choose a free port, and getsockname reads back the one chosen. The
    // socket is closed without ever listening, so a connection attempt to that port finds nothing
    // accepting.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&addr), &length);
    ::close(s);
    // sin_port is in network byte order; ntohs gives the host value that goes into the connection
    // string.
    return ntohs(addr.sin_port);
}

} // namespace

// The ODBC backend for real: Debian's SQLite ODBC driver for the statement paths, FreeTDS against
// a closed port for the failure path.
class TestOdbcConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void parametersRoundTrip_data();
    void parametersRoundTrip();
    void turkishTextAndLongText();
    void nullStaysApartFromEmpty();
    void aNameUsedTwiceIsBoundTwiceInOrder();
    void parameterNameErrors();
    void severalRowSets();
    void serverMessageIsKept();
    void statementTextsSentToTheServer_data();
    void statementTextsSentToTheServer();
    void procedureCallText();
    void freeTdsOnAClosedPortIsAConnectionError();
    void createDispatchesToOdbc();

private:
    // Owns the directory holding the database file; cleanup resets it after m_db so the file
    // outlives the connection using it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<db::OdbcConnection> m_db;
};

void TestOdbcConnection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(QStringLiteral("odbc.db"));
    // The schema is made through the sqlite3 C API, apart from the code under test, so the
    // statement paths run against a table that already exists.
    sqlite3 *raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    sqlite3_exec(raw,
                 "CREATE TABLE t (id INTEGER PRIMARY KEY, ad TEXT, sayi INTEGER, tutar REAL, tarih DATE, zaman "
                 "TIMESTAMP, veri BLOB)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    db::ConnectionOptions options;
    options.engine = db::Engine::Odbc;
    // Driver=SQLite3 selects the SQLite ODBC driver by name; Database is the file just created.
    options.odbcConnectionString = QStringLiteral("Driver=SQLite3;Database=") + path;
    m_db = std::make_unique<db::OdbcConnection>(options);
    m_db->open();
    // A failed QVERIFY in init aborts the test function that follows, so no test runs on a closed
    // connection.
    QVERIFY(m_db->isOpen());
}

void TestOdbcConnection::cleanup()
{
    // The connection goes first, then the directory that holds its file.
    m_db.reset();
    m_dir.reset();
}

void TestOdbcConnection::parametersRoundTrip_data()
{
    QTest::addColumn<QString>("column");
    // The Type enum travels through the data table as an int and is cast back with Type(type) in
    // the test function.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("text") << "ad" << int(Type::Text) << QVariant(QStringLiteral("FREN"))
                          << QVariant(QStringLiteral("FREN"));
    // 5000000000 is larger than 2^32 (4294967296), so it only survives if integers are bound and
    // read as 64-bit.
    QTest::newRow("integer") << "sayi" << int(Type::Integer) << QVariant(qint64(5000000000))
                             << QVariant(qint64(5000000000));
    QTest::newRow("real") << "tutar" << int(Type::Real) << QVariant(12.75) << QVariant(12.75);
    // A Boolean parameter is stored in an integer column and comes back as qint64 1, not as bool.
    QTest::newRow("boolean") << "sayi" << int(Type::Boolean) << QVariant(true) << QVariant(qint64(1));
    QTest::newRow("date") << "tarih" << int(Type::Date) << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29));
    QTest::newRow("date-time") << "zaman" << int(Type::DateTime)
                               << QVariant(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)))
                               << QVariant(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // The zero byte in the middle checks that the blob is bound by its length, not cut at the
    // first NUL as a C string would be.
    QTest::newRow("blob") << "veri" << int(Type::Blob) << QVariant(QByteArray("\x01\x00\x02", 3))
                          << QVariant(QByteArray("\x01\x00\x02", 3));
    // A null QVariant must bind SQL NULL, not 0, even for an Integer parameter.
    QTest::newRow("null") << "sayi" << int(Type::Integer) << QVariant() << QVariant();
}

void TestOdbcConnection::parametersRoundTrip()
{
    QFETCH(QString, column);
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    // %1 only inserts the column name from the data row; the value itself goes through the :V
    // parameter.
    m_db->execute(QStringLiteral("INSERT INTO t (id, %1) VALUES (1, :V)").arg(column),
                  {param(QStringLiteral("V"), value, Type(type))});
    const QVariant got = m_db->execute(QStringLiteral("SELECT %1 FROM t WHERE id = :ID").arg(column),
                                       {param(QStringLiteral("ID"), 1, Type::Integer)})
                             .first()
                             .at(0, 0);
    // For the null row only nullness is checked, so the type of the null QVariant returned by the
    // driver does not matter.
    QCOMPARE(got.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(got, expected);
}

void TestOdbcConnection::turkishTextAndLongText()
{
    // Characters outside Latin-1 (Ş, İ, ı, Ğ) check that text is not narrowed to a single-byte
    // code page on the way.
    const QString turkish = QStringLiteral("ŞİŞLİ ığüşöç ÇĞÖÜ");
    // 9000 copies of ğ, two bytes each in UTF-8, plus a tail: the trailing "son" shows the value
    // was not cut at some buffer size.
    const QString longText = QString(QStringLiteral("ğ")).repeated(9000) + QStringLiteral("son");
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, :A), (2, :B)"),
                  {param(QStringLiteral("A"), turkish), param(QStringLiteral("B"), longText)});
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT ad FROM t ORDER BY id")).first();
    // Column lookup ignores case, so AD finds the column ad.
    QCOMPARE(rows.text(0, QStringLiteral("AD")), turkish);
    QCOMPARE(rows.text(1, QStringLiteral("ad")), longText);
    // The same Turkish text bound in a WHERE clause must match exactly one stored row, so the
    // bound side and the stored side agree byte for byte.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM t WHERE ad = :A"),
                           {param(QStringLiteral("A"), turkish)})
                 .first()
                 .integer(0, QStringLiteral("N")),
             1);
}

void TestOdbcConnection::nullStaysApartFromEmpty()
{
    // QString() is a null QString, yet it is expected to be stored as empty text; only the null
    // QVariant gives SQL NULL.
    m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, :A), (2, :B)"),
                  {param(QStringLiteral("A"), QString()), param(QStringLiteral("B"), QVariant())});
    // bos is computed by the engine, so it shows what was actually stored rather than how the row
    // set reports it.
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT ad, ad IS NULL AS bos FROM t ORDER BY id")).first();
    QVERIFY(!rows.isNull(0, QStringLiteral("ad")));
    QCOMPARE(rows.text(0, QStringLiteral("ad")), QString());
    QCOMPARE(rows.integer(0, QStringLiteral("bos")), 0);
    QVERIFY(rows.isNull(1, QStringLiteral("ad")));
    QCOMPARE(rows.integer(1, QStringLiteral("bos")), 1);
}

void TestOdbcConnection::aNameUsedTwiceIsBoundTwiceInOrder()
{
    // :A and :a name the same parameter. The three placeholders take values in text order A, B, A,
    // even though B is given first.
    const db::RowSet rows = m_db->execute(QStringLiteral("SELECT :A || '-' || :B || '-' || :a AS x"),
                                          {param(QStringLiteral("B"), QStringLiteral("ikinci")),
                                           param(QStringLiteral("A"), QStringLiteral("bir"))})
                                .first();
    QCOMPARE(rows.text(0, QStringLiteral("x")), QStringLiteral("bir-ikinci-bir"));
}

void TestOdbcConnection::parameterNameErrors()
{
    // Runs the statement and returns the kind and message of the db::Error it throws. General with
    // a marker text stands for no error, so a missing exception fails the comparisons below.
    const auto kindOf = [&](const QString &sql, const db::Params &params) {
        try {
            m_db->execute(sql, params);
        } catch (const Error &e) {
            return std::make_pair(e.kind(), e.message());
        }
        return std::make_pair(Error::Kind::General, QStringLiteral("<no error>"));
    };
    // A placeholder with no value: the message names it with its colon.
    auto missing = kindOf(QStringLiteral("SELECT :A, :B"), {param(QStringLiteral("A"), 1)});
    QCOMPARE(missing.first, Error::Kind::Parameter);
    QVERIFY2(missing.second.contains(QLatin1String(":B")), qPrintable(missing.second));
    auto extra =
        kindOf(QStringLiteral("SELECT :A"), {param(QStringLiteral("A"), 1), param(QStringLiteral("CARIKOD"), 1)});
    QCOMPARE(extra.first, Error::Kind::Parameter);
    QVERIFY2(extra.second.contains(QLatin1String("CARIKOD")), qPrintable(extra.second));
}

void TestOdbcConnection::severalRowSets()
{
    // This driver takes one statement per call: a batch is refused with its own text, and the
    // result loop (row sets, then the next result) ends cleanly after each statement.
    QCOMPARE(m_db->execute(QStringLiteral("INSERT INTO t (id, ad) VALUES (1, 'a'), (2, 'b')")).rowsAffected, 2);
    try {
        m_db->execute(QStringLiteral("SELECT ad FROM t ORDER BY id; SELECT count(*) AS n FROM t"));
        QFAIL("the driver took a batch");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::General);
        // The expected text is the driver's own message, passed through in a General error.
        QVERIFY2(e.message().contains(QLatin1String("only one SQL statement")), qPrintable(e.message()));
    }
    // Each statement run alone gives exactly one row set.
    const db::Result first = m_db->execute(QStringLiteral("SELECT ad FROM t ORDER BY id"));
    const db::Result second = m_db->execute(QStringLiteral("SELECT count(*) AS n FROM t WHERE id > :ID"),
                                            {param(QStringLiteral("ID"), 1, Type::Integer)});
    QCOMPARE(first.rowSets.size(), 1);
    QCOMPARE(first.first().text(1, QStringLiteral("AD")), QStringLiteral("b"));
    QCOMPARE(second.rowSets.size(), 1);
    QCOMPARE(second.first().integer(0, QStringLiteral("n")), 1);
    // A SELECT that matches nothing still yields a row set with zero rows, so first() is valid.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT ad FROM t WHERE id > 5")).first().rowCount(), 0);
}

void TestOdbcConnection::serverMessageIsKept()
{
    try {
        // A missing table makes the engine raise. Kind General carries the engine's text, and the
        // SQLSTATE from the ODBC diagnostics is kept non-empty.
        m_db->execute(QStringLiteral("SELECT * FROM tb_olmayan"));
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::General);
        QVERIFY2(e.message().contains(QLatin1String("no such table: tb_olmayan")), qPrintable(e.message()));
        QVERIFY(!e.sqlState().isEmpty());
    }
}

void TestOdbcConnection::statementTextsSentToTheServer_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("order");
    // Each row gives the statement, the text expected once named placeholders become ?, and the
    // order in which parameters must be passed.
    QTest::newRow("exec") << "EXEC ap_Liste :METIN,:MARKA"
                          << "EXEC ap_Liste ?,?" << QStringList{QStringLiteral("METIN"), QStringLiteral("MARKA")};
    // Without EXEC the text is left as it stands apart from the placeholders.
    QTest::newRow("no exec") << "ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"
                             << "ap_AramaSorgulama ?,?,?"
                             << QStringList{QStringLiteral("PLAKODU"), QStringLiteral("BASTARIH"),
                                            QStringLiteral("BITTARIH")};
    // The quoted ':X' and the @@ROWCOUNT variable are not placeholders; only the bare :X becomes
    // ?.
    QTest::newRow("literal and variable untouched")
        << "SELECT ':X' AS a, @@ROWCOUNT, :X FROM t WITH (NOLOCK)"
        << "SELECT ':X' AS a, @@ROWCOUNT, ? FROM t WITH (NOLOCK)" << QStringList{QStringLiteral("X")};
}

void TestOdbcConnection::statementTextsSentToTheServer()
{
    QFETCH(QString, statement);
    QFETCH(QString, sent);
    QFETCH(QStringList, order);
    db::Params params;
    // Each name is added once, and then the list is reversed. prepareStatement must therefore
    // order parameters by position in the text, not by the order given.
    for (const QString &name : order)
        if (!std::any_of(params.cbegin(), params.cend(), [&](const db::Param &p) { return p.name == name; }))
            params.append(param(name, name.toLower()));
    std::reverse(params.begin(), params.end());
    // Static and needs no connection; p.params holds one entry per ? in text order.
    const db::OdbcConnection::Prepared p = db::OdbcConnection::prepareStatement(statement, params);
    QCOMPARE(p.text, sent);
    QStringList got;
    for (const db::Param &b : p.params)
        got.append(b.name);
    QCOMPARE(got, order);
}

void TestOdbcConnection::procedureCallText()
{
    // Names without @ get one, both Output and InputOutput add OUTPUT, and each value becomes a ?
    // in the order given: @CARIKOD = ?, @TOPLAM = ? OUTPUT, @ADET = ? OUTPUT.
    const db::OdbcConnection::Prepared p = db::OdbcConnection::prepareProcedureCall(
        QStringLiteral("ap_Sepet"), {param(QStringLiteral("@CARIKOD"), QStringLiteral("C1")),
                                     param(QStringLiteral("@TOPLAM"), QVariant(), Type::Real, Direction::Output),
                                     param(QStringLiteral("ADET"), 0, Type::Integer, Direction::InputOutput)});
    QCOMPARE(p.text, QStringLiteral("EXEC ap_Sepet @CARIKOD = ?, @TOPLAM = ? OUTPUT, @ADET = ? OUTPUT"));
    QCOMPARE(p.params.size(), 3);
    // A procedure name containing "; DROP", or a parameter name containing =, ; or --, raises
    // db::Error instead of being placed into the call text.
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             db::OdbcConnection::prepareProcedureCall(QStringLiteral("ap_x; DROP TABLE t"), {}));
    QVERIFY_THROWS_EXCEPTION(db::Error, db::OdbcConnection::prepareProcedureCall(QStringLiteral("ap_x"),
                                                                                 {param(QStringLiteral("A=1;--"), 1)}));
}

void TestOdbcConnection::freeTdsOnAClosedPortIsAConnectionError()
{
    const int port = closedLoopbackPort();
    // A connection string in OLE DB form is turned into ODBC options by db::connectionOptions;
    // Data Source host,port points at the closed loopback port.
    const QString company =
        QStringLiteral(
            "Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=b2b;"
            "Initial Catalog=SIRKET;Data Source=127.0.0.1,%1;Password=gizli;Application Name=ALI.t1.v1.0.0.1")
            .arg(port);
    db::OdbcConnection c(db::connectionOptions(company, db::Engine::Odbc));
    // The open must fail within 15 seconds rather than wait out a long login time-out.
    QElapsedTimer timer;
    timer.start();
    try {
        c.open();
        QFAIL("connected to a closed port");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::Connection);
        // SQLSTATE class 08 is the standard connection-exception class.
        QVERIFY2(e.sqlState().startsWith(QLatin1String("08")), qPrintable(e.sqlState()));
        QVERIFY2(e.message().contains(QLatin1String("FreeTDS")), qPrintable(e.message()));
        // The Password value from the connection string must not be echoed in the error text.
        QVERIFY2(!e.message().contains(QLatin1String("gizli")), "the password must not reach the message");
    }
    QVERIFY(timer.elapsed() < 15000);
    // A failed open leaves the connection closed.
    QVERIFY(!c.isOpen());
}

void TestOdbcConnection::createDispatchesToOdbc()
{
    db::ConnectionOptions options;
    options.engine = db::Engine::Odbc;
    options.odbcConnectionString =
        QStringLiteral("Driver=SQLite3;Database=") + m_dir->filePath(QStringLiteral("odbc.db"));
    // Connection::create picks the backend from options.engine; the Query wrapper then binds by
    // name through the base Connection interface.
    std::unique_ptr<db::Connection> c = db::Connection::create(options);
    QCOMPARE(c->engine(), db::Engine::Odbc);
    c->open();
    db::Query q(*c, QStringLiteral("SELECT :X AS x"));
    // İ checks that non-ASCII text also survives the Query path.
    q.bindText(QStringLiteral("X"), QStringLiteral("İ"));
    QCOMPARE(q.open().text(0, QStringLiteral("X")), QStringLiteral("İ"));
}

QTEST_GUILESS_MAIN(TestOdbcConnection)
#include "tst_odbcconnection.moc"
