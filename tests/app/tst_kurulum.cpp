/*
 * Tests the installation routine kurulumCalistir, mostly in-process and once as a separate program
 * when that program is built. Each test starts with a fresh temporary program directory and
 * message recorder from init. cleanup fails the test if the recorder caught any system errors,
 * then discards both. Most calls go through run(), which feeds arguments and an in-memory standard
 * input and captures standard output and errors. The tests then read the result back through
 * TProperties, the raw Ayarlar.ini bytes or a SQLite connection. Data-driven cases pair a *_data
 * method that adds rows with QFETCH in the test of the same name.
 */
#include "app/core/settings.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/connection.h"
#include "support/guncelleme/guncelleme.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/tempprogramdir.h"
#include "tools/kurulum/kurulum.h"

#include <QtTest>

namespace {

// Outcome of one kurulumCalistir call. code starts at -1, which matches none of the 0 or 1 codes
// the tests compare against, so a Run that was never filled in cannot pass a code check.
struct Run
{
    int code = -1;
    QString output;
    QString errors;
};

// Opens the SQLite file at path and hands ownership of the connection to the caller. resetDatabase
// uses it first to damage a database and then to inspect it after the reset.
std::unique_ptr<db::Connection> openDatabase(const QString &path)
{
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = path;
    auto connection = db::Connection::create(options);
    connection->open();
    return connection;
}

} // namespace

class TestKurulum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void demo_data();
    void demo();
    void odbcInstallation();
    void rerunKeepsKeyAndOtherEntries();
    void newKeyReEnciphersValues();
    void refusals_data();
    void refusals();
    void secretsFromInput();
    void resetDatabase_data();
    void resetDatabase();
    void resetRefusedForOdbc();
    void program();

private:
    // Runs the routine against the temporary directory with the given arguments and standard input
    // text. Input defaults to empty, so any read from standard input sees end of input at once.
    Run run(QStringList arguments, const QString &input = {}) const;
    QString dir() const { return m_dir->path(); }

    // Recreated for every test by init, so no settings file carries over from one test to the
    // next.
    std::unique_ptr<testsupport::TempProgramDir> m_dir;
    // Catches system messages raised during a test; cleanup requires that none were caught.
    std::unique_ptr<testsupport::MessageRecorder> m_recorder;
};

void TestKurulum::init()
{
    m_dir = std::make_unique<testsupport::TempProgramDir>();
    QVERIFY(m_dir->isValid());
    m_recorder = std::make_unique<testsupport::MessageRecorder>();
}

void TestKurulum::cleanup()
{
    // The recorder is checked before it is reset, so errors raised anywhere during the test body
    // are still counted.
    QVERIFY(m_recorder->systemErrors().isEmpty());
    m_recorder.reset();
    m_dir.reset();
}

Run TestKurulum::run(QStringList arguments, const QString &input) const
{
    Run result;
    QString in = input;
    QTextStream inStream(&in, QIODevice::ReadOnly);
    QTextStream outStream(&result.output);
    QTextStream errStream(&result.errors);
    // --klasor is appended after the caller's arguments, and a later --klasor wins. Every call
    // through run therefore targets the temporary directory, which is why the missing-folder case
    // in refusals calls the routine directly.
    arguments << QStringLiteral("--klasor") << dir();
    result.code = kurulumCalistir(arguments, QStringLiteral("/nowhere"), inStream, outStream, errStream);
    // QTextStream buffers its writes, so both streams are flushed before the strings are copied
    // into the returned Run; otherwise output could appear truncated.
    outStream.flush();
    errStream.flush();
    return result;
}

void TestKurulum::demo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    // The plain demo install is expected to store login mode 1; adding --plasiyer gives mode 0.
    QTest::newRow("dealer") << QStringList{QStringLiteral("--demo")} << 1;
    QTest::newRow("representative") << QStringList{QStringLiteral("--demo"), QStringLiteral("--plasiyer")} << 0;
}

void TestKurulum::demo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    const Run r = run(arguments);
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.code, 0);
    const TProperties props(dir());
    QVERIFY(props.installationIdentityValid());
    QCOMPARE(props.databaseEngine(), db::Engine::Sqlite);
    QCOMPARE(props.databaseName(), QString()); // the embedded reference database
    QCOMPARE(props.terminalNo(), 1);
    QCOMPARE(props.girisModu(), mode);
    // The stored program key is kept encoded. After KodCoz it must be exactly 16 ASCII letters or
    // digits, which also shows that a demo install generates a key without being given one.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{16}$")).match(KodCoz(props.ProgramKey())).hasMatch());
    // The demo company's initial password forces a password change.
    QVERIFY(props.isInitialPassword(QString::fromUtf8(companydb::demo::IlkParola)));
    // Only the initial password counts as initial; the demo's regular password must not.
    QVERIFY(!props.isInitialPassword(QString::fromUtf8(companydb::demo::Parola)));
}

void TestKurulum::odbcInstallation()
{
    // These values are later checked to be absent from both the output and the settings file. They
    // include non-ASCII letters and the = and # characters that ini-style files treat specially,
    // so the checks would catch any value written out in the clear.
    const QStringList secrets = {QStringLiteral("b2b_okur"),      QStringLiteral("Çok Gizli=1"),
                                 QStringLiteral("ilk-Şifre"),     QStringLiteral("posta#şifre"),
                                 QStringLiteral("ftp-kullanici"), QStringLiteral("ftp*sifre")};
    // The update server is given as host:port and is read back as host ftp.ornek.com.tr and port
    // 2121. The update key is passed as base64 of 32 bytes of 0x07 and read back as those raw 32
    // bytes.
    const Run r = run({QStringLiteral("--motor"),
                       QStringLiteral("odbc"),
                       QStringLiteral("--surucu"),
                       QStringLiteral("ODBC Driver 18 for SQL Server"),
                       QStringLiteral("--sunucu"),
                       QStringLiteral("sql.ornek.com.tr"),
                       QStringLiteral("--yerel-sunucu"),
                       QStringLiteral("10.1.2.3"),
                       QStringLiteral("--port"),
                       QStringLiteral("14330"),
                       QStringLiteral("--veritabani"),
                       QStringLiteral("TEVRA_B2B"),
                       QStringLiteral("--kullanici"),
                       secrets[0],
                       QStringLiteral("--sifre"),
                       secrets[1],
                       QStringLiteral("--terminal"),
                       QStringLiteral("5"),
                       QStringLiteral("--mod"),
                       QStringLiteral("bayi"),
                       QStringLiteral("--ilk-sifre"),
                       secrets[2],
                       QStringLiteral("--eposta-sifre"),
                       secrets[3],
                       QStringLiteral("--guncelleme-kullanici"),
                       secrets[4],
                       QStringLiteral("--guncelleme-sifre"),
                       secrets[5],
                       QStringLiteral("--guncelleme-sunucu"),
                       QStringLiteral("ftp.ornek.com.tr:2121"),
                       QStringLiteral("--guncelleme-klasoru"),
                       QStringLiteral("SURUMLER"),
                       QStringLiteral("--guncelleme-anahtari"),
                       QString::fromLatin1(QByteArray(32, '\x07').toBase64())});
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.code, 0);
    // The tool may report what it did, but it must never echo any of the given secrets.
    for (const QString &secret : secrets)
        QVERIFY2(!r.output.contains(secret), qPrintable(r.output));

    // The client reads back what was given.
    TProperties props(dir());
    QCOMPARE(props.databaseEngine(), db::Engine::Odbc);
    QCOMPARE(props.odbcDriver(), QStringLiteral("ODBC Driver 18 for SQL Server"));
    QCOMPARE(props.HostName(), QStringLiteral("sql.ornek.com.tr"));
    QCOMPARE(props.Port(), 14330);
    QCOMPARE(props.databaseName(), QStringLiteral("TEVRA_B2B"));
    QCOMPARE(props.databaseUserName(), secrets[0]);
    QCOMPARE(props.databasePassword(), secrets[1]);
    QVERIFY(props.isInitialPassword(secrets[2]));
    QCOMPARE(props.mailPassword(), secrets[3]);
    QCOMPARE(props.updateUserName(), secrets[4]);
    QCOMPARE(props.updatePassword(), secrets[5]);
    // guncelleme::Ayarlar reads its update settings from the same TProperties, so this checks that
    // the update part of the installation is readable by that reader.
    const guncelleme::Ayarlar guncellemeAyarlari = guncelleme::Ayarlar::oku(props);
    QCOMPARE(guncellemeAyarlari.sunucu, QStringLiteral("ftp.ornek.com.tr"));
    QCOMPARE(guncellemeAyarlari.port, 2121);
    QCOMPARE(guncellemeAyarlari.klasor, QStringLiteral("SURUMLER"));
    QCOMPARE(guncellemeAyarlari.kullanici, secrets[4]);
    QCOMPARE(guncellemeAyarlari.sifre, secrets[5]);
    QCOMPARE(guncellemeAyarlari.acikAnahtar, QByteArray(32, '\x07'));
    QCOMPARE(props.terminalNo(), 5);
    // Mode bayi is stored as 1, the same value the plain demo install produces.
    QCOMPARE(props.girisModu(), 1);
    // With a local connection selected, HostName switches to the --yerel-sunucu address instead of
    // the main server.
    props.setLocalConnection(true);
    QCOMPARE(props.HostName(), QStringLiteral("10.1.2.3"));

    // No value stands in the file in the clear.
    const QString file = QString::fromUtf8(m_dir->readFile(QStringLiteral("Ayarlar.ini")));
    // Fragments of the host names and the database and folder names are checked as well, so
    // ordinary settings must be stored enciphered, not only the passwords.
    for (const QString &secret : secrets + QStringList{QStringLiteral("sql.ornek"), QStringLiteral("TEVRA_B2B"),
                                                       QStringLiteral("ftp.ornek"), QStringLiteral("SURUMLER")})
        QVERIFY2(!file.contains(secret), qPrintable(secret));
}

void TestKurulum::rerunKeepsKeyAndOtherEntries()
{
    // First install without --port, which gives the default port checked further down.
    QCOMPARE(run({QStringLiteral("--motor"), QStringLiteral("odbc"), QStringLiteral("--sunucu"),
                  QStringLiteral("sql.ornek"), QStringLiteral("--veritabani"), QStringLiteral("B2B"),
                  QStringLiteral("--kullanici"), QStringLiteral("okur"), QStringLiteral("--sifre"),
                  QStringLiteral("s1"), QStringLiteral("--eposta-sifre"), QStringLiteral("posta")})
                 .code,
             0);
    const QString key = TProperties(dir()).ProgramKey();
    // Writes a login entry through the client, not through the tool, so the rerun must keep
    // entries it did not write itself.
    TProperties(dir()).girisKapanisYaz(true, true, QStringLiteral("bayi-sifresi"));

    // The second run gives only a terminal number. Every other stored value, and the program key,
    // must survive unchanged.
    const Run again = run({QStringLiteral("--terminal"), QStringLiteral("9")});
    QCOMPARE(again.errors, QString());
    QCOMPARE(again.code, 0);
    // The rerun must report that existing values were kept, by output containing korundu.
    QVERIFY(again.output.contains(QStringLiteral("korundu")));
    TProperties props(dir());
    QCOMPARE(props.ProgramKey(), key);
    QCOMPARE(props.terminalNo(), 9);
    QCOMPARE(props.databaseEngine(), db::Engine::Odbc);
    QCOMPARE(props.HostName(), QStringLiteral("sql.ornek"));
    // No port was ever given, so 1433 is the value stored for ODBC when --port is omitted.
    QCOMPARE(props.Port(), 1433);
    QCOMPARE(props.databaseUserName(), QStringLiteral("okur"));
    QCOMPARE(props.databasePassword(), QStringLiteral("s1"));
    QCOMPARE(props.mailPassword(), QStringLiteral("posta"));
    QCOMPARE(props.girisOku().sifre, QStringLiteral("bayi-sifresi"));
}

void TestKurulum::newKeyReEnciphersValues()
{
    // Installs with an explicit program key so the test knows the key the values were first
    // enciphered with.
    QCOMPARE(run({QStringLiteral("--motor"), QStringLiteral("odbc"), QStringLiteral("--sunucu"),
                  QStringLiteral("sql.ornek"), QStringLiteral("--port"), QStringLiteral("1500"),
                  QStringLiteral("--veritabani"), QStringLiteral("B2B"), QStringLiteral("--kullanici"),
                  QStringLiteral("okur"), QStringLiteral("--program-anahtari"), QStringLiteral("AAAABBBBCCCCDDDD")})
                 .code,
             0);
    // Raw file bytes before the key change, compared at the end.
    const QByteArray before = m_dir->readFile(QStringLiteral("Ayarlar.ini"));
    // Gives only a new key. The stored values must still decrypt to the same text under the new
    // key, so the tool re-enciphers them rather than only replacing the key.
    const Run r = run({QStringLiteral("--program-anahtari"), QStringLiteral("Zyxw9876Vuts5432")});
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.code, 0);
    TProperties props(dir());
    QCOMPARE(KodCoz(props.ProgramKey()), QStringLiteral("Zyxw9876Vuts5432"));
    QCOMPARE(props.HostName(), QStringLiteral("sql.ornek"));
    QCOMPARE(props.Port(), 1500);
    QCOMPARE(props.databaseName(), QStringLiteral("B2B"));
    QCOMPARE(props.databaseUserName(), QStringLiteral("okur"));
    // The file bytes must change; leaving the old ciphertext under a new key would fail the
    // readback checks above.
    QVERIFY(m_dir->readFile(QStringLiteral("Ayarlar.ini")) != before);
}

void TestKurulum::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The same terminal-range message is expected for the demo row as for the ODBC rows, so the 1
    // to 12 range is checked regardless of engine.
    const QString odbcTerminal = QStringLiteral("terminal numarası 1 ile 12 arasında olmalı");
    // Builds a complete, otherwise valid ODBC argument list and appends extra, so only the
    // appended option can cause the refusal.
    auto odbc = [](QStringList extra) {
        return QStringList{QStringLiteral("--motor"),     QStringLiteral("odbc"),         QStringLiteral("--sunucu"),
                           QStringLiteral("sql.ornek"),   QStringLiteral("--veritabani"), QStringLiteral("B2B"),
                           QStringLiteral("--kullanici"), QStringLiteral("okur")} +
               extra;
    };
    // Lower bound of the terminal range, tested on a demo install: 0 is refused.
    QTest::newRow("terminal 0") << QStringList{QStringLiteral("--demo"), QStringLiteral("--terminal"),
                                               QStringLiteral("0")}
                                << odbcTerminal;
    // Upper bound: 13 is refused, one past the allowed 12.
    QTest::newRow("terminal 13") << odbc({QStringLiteral("--terminal"), QStringLiteral("13")}) << odbcTerminal;
    QTest::newRow("terminal text") << odbc({QStringLiteral("--terminal"), QStringLiteral("bir")}) << odbcTerminal;
    QTest::newRow("port 0") << odbc({QStringLiteral("--port"), QStringLiteral("0")})
                            << QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı");
    QTest::newRow("port 65536") << odbc({QStringLiteral("--port"), QStringLiteral("65536")})
                                << QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı");
    // A non-numeric port gets the same message as an out-of-range one.
    QTest::newRow("port text") << odbc({QStringLiteral("--port"), QStringLiteral("sql")})
                               << QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı");
    QTest::newRow("unknown engine") << QStringList{QStringLiteral("--motor"), QStringLiteral("mysql")}
                                    << QStringLiteral("bilinmeyen veritabanı motoru \"mysql\"");
    QTest::newRow("unknown mode") << QStringList{QStringLiteral("--demo"), QStringLiteral("--mod"),
                                                 QStringLiteral("yonetici")}
                                  << QStringLiteral("bilinmeyen giriş modu \"yonetici\"");
    // With all three required ODBC values missing, one message lists them all in a fixed order:
    // server, database, user.
    QTest::newRow("odbc without anything") << QStringList{QStringLiteral("--motor"), QStringLiteral("odbc")}
                                           << QStringLiteral("ODBC kurulumu için eksik: sunucu (--sunucu), "
                                                             "veritabanı (--veritabani), kullanıcı (--kullanici)");
    // Here only the user is missing. The row's message is a prefix, so only the start of the error
    // is matched.
    QTest::newRow("odbc without login") << QStringList{QStringLiteral("--motor"),      QStringLiteral("odbc"),
                                                       QStringLiteral("--sunucu"),     QStringLiteral("sql.ornek"),
                                                       QStringLiteral("--veritabani"), QStringLiteral("B2B")}
                                        << QStringLiteral("ODBC kurulumu için eksik: kullanıcı");
    QTest::newRow("demo on odbc") << QStringList{QStringLiteral("--demo"), QStringLiteral("--motor"),
                                                 QStringLiteral("odbc")}
                                  << QStringLiteral("--demo yalnızca");
    QTest::newRow("representative and dealer") << QStringList{QStringLiteral("--demo"), QStringLiteral("--plasiyer"),
                                                              QStringLiteral("--mod"), QStringLiteral("bayi")}
                                               << QStringLiteral("--plasiyer ile --mod bayi birlikte verilemez");
    QTest::newRow("short program key") << QStringList{QStringLiteral("--demo"), QStringLiteral("--program-anahtari"),
                                                      QStringLiteral("kisa")}
                                       << QStringLiteral("program anahtarı 16 harf ya da rakamdan oluşmalı");
    // The unknown option is named without its leading dashes.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--demo"), QStringLiteral("--sunucuu"),
                                                   QStringLiteral("x")}
                                    << QStringLiteral("bilinmeyen seçenek: sunucuu");
    // A reset cannot be combined with an install setting such as --demo.
    QTest::newRow("reset with a setting")
        << QStringList{QStringLiteral("--veritabani-sifirla"), QStringLiteral("--demo")}
        << QStringLiteral("--veritabani-sifirla ile --demo birlikte verilemez");
    // Points --klasor at a directory that does not exist; refusals handles this row outside run().
    QTest::newRow("missing folder") << QStringList{QStringLiteral("--demo"), QStringLiteral("--klasor"),
                                                   QStringLiteral("/yok/boyle/bir/klasor")}
                                    << QStringLiteral("klasör bulunamadı");
}

void TestKurulum::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // A later --klasor wins, so the missing-folder case names its own folder.
    if (arguments.contains(QStringLiteral("--klasor"))) {
        Run r;
        QString in;
        QTextStream inStream(&in, QIODevice::ReadOnly);
        QTextStream outStream(&r.output);
        QTextStream errStream(&r.errors);
        // Arguments go in unchanged, so the row's own --klasor is the last one and is the folder
        // the routine checks.
        r.code = kurulumCalistir(arguments, dir(), inStream, outStream, errStream);
        errStream.flush();
        QCOMPARE(r.code, 1);
        // Errors start with the Hata: prefix followed by the row's message. Anything after that
        // prefix, such as extra detail, is allowed.
        QVERIFY2(r.errors.startsWith(QStringLiteral("Hata: ") + message), qPrintable(r.errors));
        return;
    }
    const Run r = run(arguments);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.errors.startsWith(QStringLiteral("Hata: ") + message), qPrintable(r.errors));
    // A refusal writes nothing to standard output.
    QCOMPARE(r.output, QString());
    // A refusal must not create the settings file, so validation happens before anything is
    // written.
    QVERIFY(!m_dir->exists(QStringLiteral("Ayarlar.ini"))); // nothing written
}

void TestKurulum::secretsFromInput()
{
    // With --gizli-girdi the user and passwords come from standard input as name=value lines. The
    // input mixes a CRLF line ending, a blank line and a value with leading and trailing spaces.
    const Run r =
        run({QStringLiteral("--motor"), QStringLiteral("odbc"), QStringLiteral("--sunucu"), QStringLiteral("sql.ornek"),
             QStringLiteral("--veritabani"), QStringLiteral("B2B"), QStringLiteral("--gizli-girdi")},
            QStringLiteral("kullanici=okur\r\nsifre= başta boşluk \n\nilk-sifre=ilk1\n"));
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.code, 0);
    const TProperties props(dir());
    QCOMPARE(props.databaseUserName(), QStringLiteral("okur"));
    // The spaces around the password are kept, so line endings are stripped but values are not
    // trimmed.
    QCOMPARE(props.databasePassword(), QStringLiteral(" başta boşluk "));
    QVERIFY(props.isInitialPassword(QStringLiteral("ilk1")));

    const Run refused =
        run({QStringLiteral("--demo"), QStringLiteral("--gizli-girdi")}, QStringLiteral("parola=gizli-deger\n"));
    QCOMPARE(refused.code, 1);
    // An unknown input name is refused with an exact, full message. The comparison shows that the
    // message names only the key and never echoes its value.
    QCOMPARE(refused.errors, QStringLiteral("Hata: standart girdide bilinmeyen ad: parola\n"));
}

void TestKurulum::resetDatabase_data()
{
    QTest::addColumn<QStringList>("installation");
    QTest::addColumn<bool>("ownFile");
    // SQLite install whose database is a file inside the program directory. The OWN placeholder is
    // replaced with the real path before the run, and the reset must target that file.
    QTest::newRow("file of the installation")
        << QStringList{QStringLiteral("--motor"), QStringLiteral("sqlite"),     QStringLiteral("--veritabani"),
                       QStringLiteral("OWN"),     QStringLiteral("--terminal"), QStringLiteral("1")}
        << true;
    // Demo and no-install rows have no own file, so the reset must target the client reference
    // database.
    QTest::newRow("demo installation") << QStringList{QStringLiteral("--demo")} << false;
    QTest::newRow("no installation yet") << QStringList{} << false;
}

void TestKurulum::resetDatabase()
{
    QFETCH(QStringList, installation);
    QFETCH(bool, ownFile);
    // The client's reference database lives under the data folder; here a temporary one.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // clientReferencePath resolves under XDG_DATA_HOME, so pointing that at a temporary directory
    // keeps the test away from real data.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The scope guard restores the variable even when a QVERIFY returns early. A null value means
    // it was unset before, which differs from having been set to empty.
    const auto restore = qScopeGuard([&] {
        if (oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    });
    const QString own = QDir(dir()).filePath(QStringLiteral("sirket.db"));
    const QString expected = ownFile ? own : companydb::clientReferencePath();
    // Guard that the path to be reset really lies inside one of the temporary directories before
    // anything is written there.
    QVERIFY(expected.startsWith(ownFile ? dir() : data.path()));
    installation.replaceInStrings(QStringLiteral("OWN"), own);
    // The no-installation row runs nothing before the reset.
    if (!installation.isEmpty())
        QCOMPARE(run(installation).code, 0);
    // Snapshot of the settings, or empty when there is no file, so the end of the test can show
    // that the reset left them untouched.
    const QByteArray settings =
        m_dir->exists(QStringLiteral("Ayarlar.ini")) ? m_dir->readFile(QStringLiteral("Ayarlar.ini")) : QByteArray();

    // A database that is no longer in the demo state (the test with no installation starts without one).
    if (!installation.isEmpty()) {
        // Parent folders may not exist yet, especially under the fresh data directory.
        QVERIFY(QDir().mkpath(QFileInfo(expected).absolutePath()));
        companydb::copyFreshReferenceDatabase(expected);
        // Renames customer B0001 so that a successful reset must visibly restore the row.
        openDatabase(expected)->execute(
            QStringLiteral("UPDATE TB_CARISABIT SET CARI_ISIM = 'BOZULDU' WHERE CARI_KOD = 'B0001'"));
    }

    const Run r = run({QStringLiteral("--veritabani-sifirla")});
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.code, 0);
    // The output is matched exactly and reports the reset path in native separators.
    QCOMPARE(r.output,
             QStringLiteral("Veritabanı demo durumuna getirildi: %1\n").arg(QDir::toNativeSeparators(expected)));
    const auto connection = openDatabase(expected);
    const db::RowSet rows =
        connection->execute(QStringLiteral("SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = 'B0001'")).first();
    QCOMPARE(rows.rowCount(), 1);
    // The damaged name must be gone. In the no-installation row, the database must have been
    // created, since none existed.
    QVERIFY(rows.text(0, 0) != QStringLiteral("BOZULDU"));
    // The reset database carries the current schema version.
    QCOMPARE(companydb::schemaVersion(expected), companydb::SchemaVersion);
    // The installation itself is left as it was.
    QCOMPARE(m_dir->exists(QStringLiteral("Ayarlar.ini")) ? m_dir->readFile(QStringLiteral("Ayarlar.ini"))
                                                          : QByteArray(),
             settings);
}

void TestKurulum::resetRefusedForOdbc()
{
    QCOMPARE(run({QStringLiteral("--motor"), QStringLiteral("odbc"), QStringLiteral("--sunucu"),
                  QStringLiteral("sql.ornek"), QStringLiteral("--veritabani"), QStringLiteral("B2B"),
                  QStringLiteral("--kullanici"), QStringLiteral("okur")})
                 .code,
             0);
    // A reset is refused once the installation uses ODBC, and nothing is printed to standard
    // output.
    const Run r = run({QStringLiteral("--veritabani-sifirla")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.errors.startsWith(QStringLiteral("Hata: kurulum bir ODBC veritabanı kullanıyor")), qPrintable(r.errors));
    QCOMPARE(r.output, QString());
}

void TestKurulum::program()
{
#ifndef VELMORA_KURULUM_PROGRAM
    // The path of the separately built tool comes from a build-time macro; without it this test is
    // skipped.
    QSKIP("the tool is not built");
#else
    QProcess tool;
    tool.start(QStringLiteral(VELMORA_KURULUM_PROGRAM),
               {QStringLiteral("--klasor"), dir(), QStringLiteral("--demo"), QStringLiteral("--gizli-girdi")});
    QVERIFY(tool.waitForStarted());
    // Sends a secret through the real standard input. Closing the write channel gives the tool end
    // of input so it can finish reading.
    tool.write("eposta-sifre=posta-gizli\n");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    // Both streams are checked together so the secret cannot leak through either of them.
    const QByteArray all = tool.readAllStandardOutput() + tool.readAllStandardError();
    QVERIFY(!all.contains("posta-gizli"));
    QCOMPARE(TProperties(dir()).mailPassword(), QStringLiteral("posta-gizli"));

    // Reuses the finished QProcess for a second run against the existing install. Terminal 13 must
    // give exit code 1 and the range message on standard error.
    tool.start(QStringLiteral(VELMORA_KURULUM_PROGRAM),
               {QStringLiteral("--klasor"), dir(), QStringLiteral("--terminal"), QStringLiteral("13")});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(QString::fromUtf8(tool.readAllStandardError())
                .startsWith(QStringLiteral("Hata: terminal numarası 1 ile 12 arasında olmalı")));
#endif
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestKurulum)
#include "tst_kurulum.moc"
