/*
 * Checks the db connection-text functions. odbcConnectionString and connectionOptions turn a login
 * text of Provider/User ID/Data Source pairs into an ODBC string for a given driver, or into an
 * SQLite path. connectionOptions also carries the login timeout. maskedConnectionText hides
 * password values. connectionTextValue and parseConnectionText look up keys in texts that use
 * quoting and braces.
 */
#include "db/connectiontext.h"

#include <QtTest>

namespace {

// Values are joined in with no quoting, so a ';' inside the password enters the text raw.
QString companyText(const QString &user, const QString &database, const QString &server, const QString &password,
                    const QString &application)
{
    // Assembled exactly as the login does: fixed parts and values, no other separators.
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=") + user +
           QStringLiteral(";Initial Catalog=") + database + QStringLiteral(";Data Source=") + server +
           QStringLiteral(";Password=") + password + QStringLiteral(";Application Name=") + application;
}

} // namespace

class TestConnectionText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void odbcStrings_data();
    void odbcStrings();
    void sqliteTakesTheCatalogAsTheFile();
    void optionsCarryTheLoginTimeout();
    void passwordIsMasked_data();
    void passwordIsMasked();
    void parsesQuotedAndBracedValues();
};

void TestConnectionText::odbcStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("expected");

    // For FreeTDS a "host,port" Data Source splits into Server and Port, and TDS_Version=7.4 and
    // ClientCharset=UTF-8 are appended after APP.
    QTest::newRow("FreeTDS") << companyText(QStringLiteral("b2b"), QStringLiteral("VELMORA2024"),
                                            QStringLiteral("10.0.0.5,1433"), QStringLiteral("s3cret"),
                                            QStringLiteral("ALI.t3.v1.0.0.1"))
                             << "FreeTDS"
                             << "Driver={FreeTDS};Server=10.0.0.5;Port=1433;Database=VELMORA2024;UID=b2b;PWD=s3cret;"
                                "APP=ALI.t3.v1.0.0.1;TDS_Version=7.4;ClientCharset=UTF-8;";
    // Any other driver keeps "host,port" whole in Server and gets no Port key and no FreeTDS
    // extras.
    QTest::newRow("another driver keeps host,port")
        << companyText(QStringLiteral("b2b"), QStringLiteral("DB"), QStringLiteral("sql.example.test,14330"),
                       QStringLiteral("pw"), QStringLiteral("banner"))
        << "ODBC Driver 18 for SQL Server"
        << "Driver={ODBC Driver 18 for SQL "
           "Server};Server=sql.example.test,14330;Database=DB;UID=b2b;PWD=pw;APP=banner;";
    // A Data Source without a comma yields no Port key.
    QTest::newRow("no port")
        << companyText(QStringLiteral("u"), QStringLiteral("DB"), QStringLiteral("sunucu"), QStringLiteral("pw"),
                       QStringLiteral("B2B"))
        << "FreeTDS"
        << "Driver={FreeTDS};Server=sunucu;Database=DB;UID=u;PWD=pw;APP=B2B;TDS_Version=7.4;ClientCharset=UTF-8;";
    // A value holding '{', '}' or '=' is wrapped in braces with each '}' doubled, so a}b=c{
    // becomes {a}}b=c{}. As the expected text shows, ŞİRKET, kullanıcı and Ö.t1.v1 stay unbraced.
    QTest::newRow("values with braces, '=' and Turkish letters are braced")
        << companyText(QStringLiteral("kullanıcı"), QStringLiteral("ŞİRKET"), QStringLiteral("h,1"),
                       QStringLiteral("a}b=c{"), QStringLiteral("Ö.t1.v1"))
        << "FreeTDS"
        << "Driver={FreeTDS};Server=h;Port=1;Database=ŞİRKET;UID=kullanıcı;PWD={a}}b=c{};APP=Ö.t1.v1;TDS_Version=7.4;"
           "ClientCharset=UTF-8;";
    // The raw text reads "Password=p;w;;Application Name=x". Pieces without '=' join the value
    // before them, so the password is "p;w;", and it comes out braced as {p;w;}.
    QTest::newRow("a raw password keeps its ';'")
        << companyText(QStringLiteral("u"), QStringLiteral("D"), QStringLiteral("h,2"), QStringLiteral("p;w;"),
                       QStringLiteral("x"))
        << "FreeTDS"
        << "Driver={FreeTDS};Server=h;Port=2;Database=D;UID=u;PWD={p;w;};APP=x;TDS_Version=7.4;ClientCharset=UTF-8;";
    // The double quotes are removed and the value is braced again, so "p;w" becomes {p;w}.
    QTest::newRow("a quoted password keeps its ';'")
        << QStringLiteral(
               "Provider=SQLOLEDB.1;User ID=u;Initial Catalog=D;Data Source=h,2;Password=\"p;w\";Application Name=x")
        << "FreeTDS"
        << "Driver={FreeTDS};Server=h;Port=2;Database=D;UID=u;PWD={p;w};APP=x;TDS_Version=7.4;ClientCharset=UTF-8;";
}

void TestConnectionText::odbcStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, driver);
    QFETCH(QString, expected);
    // Both routes must produce the same string.
    QCOMPARE(db::odbcConnectionString(text, driver), expected);
    const db::ConnectionOptions options = db::connectionOptions(text, db::Engine::Odbc, driver);
    QCOMPARE(options.engine, db::Engine::Odbc);
    QCOMPARE(options.odbcConnectionString, expected);
}

void TestConnectionText::sqliteTakesTheCatalogAsTheFile()
{
    const QString text =
        companyText(QStringLiteral("u"), QStringLiteral("/var/lib/velmora/sirket.db"), QStringLiteral("localhost,0"),
                    QStringLiteral("x"), QStringLiteral("ALI.t1.v1.0.0.1"));
    // With the SQLite engine, Initial Catalog becomes the file path and no ODBC string is built.
    const db::ConnectionOptions options = db::connectionOptions(text, db::Engine::Sqlite);
    QCOMPARE(options.engine, db::Engine::Sqlite);
    QCOMPARE(options.sqlitePath, QStringLiteral("/var/lib/velmora/sirket.db"));
    QVERIFY(options.odbcConnectionString.isEmpty());
}

void TestConnectionText::optionsCarryTheLoginTimeout()
{
    const QString text = companyText(QStringLiteral("u"), QStringLiteral("D"), QStringLiteral("h,1"),
                                     QStringLiteral("p"), QStringLiteral("a"));
    // The timeout is 5 seconds when not given; the fourth argument replaces it.
    QCOMPARE(db::connectionOptions(text, db::Engine::Odbc).loginTimeoutSeconds, 5);
    QCOMPARE(db::connectionOptions(text, db::Engine::Odbc, QStringLiteral("FreeTDS"), 9).loginTimeoutSeconds, 9);
}

void TestConnectionText::passwordIsMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the password value becomes ***, including its ';', so all of Gizli;123 disappears and
    // the rest is unchanged.
    QTest::newRow("company text") << companyText(QStringLiteral("u"), QStringLiteral("D"), QStringLiteral("h,1"),
                                                 QStringLiteral("Gizli;123"), QStringLiteral("a"))
                                  << "Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User "
                                     "ID=u;Initial Catalog=D;Data Source=h,1;Password=***;Application Name=a";
    // A braced value with a doubled '}' is masked whole, up to its closing brace.
    QTest::newRow("odbc string") << "Driver={FreeTDS};Server=h;PWD={a}};b};APP=x;"
                                 << "Driver={FreeTDS};Server=h;PWD=***;APP=x;";
    QTest::newRow("no password") << "Driver={FreeTDS};Server=h;"
                                 << "Driver={FreeTDS};Server=h;";
    // An empty password still shows ***; a text with no password key comes back unchanged.
    QTest::newRow("empty password") << "User ID=u;Password=;Application Name=a"
                                    << "User ID=u;Password=***;Application Name=a";
}

void TestConnectionText::passwordIsMasked()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(db::maskedConnectionText(text), expected);
}

void TestConnectionText::parsesQuotedAndBracedValues()
{
    // Keys match regardless of case and the spaces around keys and values are trimmed. In quotes
    // '' stands for one quote; in braces }} stands for one }. E and G have no '=' and form no key,
    // giving six pairs; G is appended to F's unquoted value, so F reads "1;G".
    const QString text = QStringLiteral("A = 1 ; B='x;''y' ;C={p;}}q};D=\"\";E;F=1;G;H=2");
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("B")), QStringLiteral("x;'y"));
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("c")), QStringLiteral("p;}q"));
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("D")), QString());
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("F")), QStringLiteral("1;G"));
    QCOMPARE(db::connectionTextValue(text, QStringLiteral("H")), QStringLiteral("2"));
    QCOMPARE(db::parseConnectionText(text).size(), 6);
}

QTEST_GUILESS_MAIN(TestConnectionText)
#include "tst_connectiontext.moc"
