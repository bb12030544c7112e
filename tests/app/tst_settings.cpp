/*
 * Tests the settings store of a program directory. It covers the INI reader and writer (IniOku,
 * IniYaz), which keep the file's encoding, line ends and untouched lines. It also covers the login
 * window's remembered entries, the program's own text codec (KodYaz/KodCoz), the pass phrase
 * derived from the program key, the AES and 3DES forms, and the TProperties object built over a
 * written installation. Finally it covers AyarSatiriniUygula and AyarlariYukle, which copy one
 * settings row into TProperties, TAyar and the returned window settings. init gives each test a
 * fresh temporary directory and message recorder, and cleanup drops both, so no file or shown
 * message carries over from one test to the next.
 */
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "companydb/referencedb.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/crypto.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/tempprogramdir.h"

#include "velmora_version.h"

#include <QtTest>

#include <functional>

namespace {

// A program key of the test installation and the pass phrase it gives (pinned: changing the
// derivation would make every installation's stored values unreadable).
const QString kKey = QStringLiteral("Ab3dEf7hIj1kLm9N");
// The phrase ParolaUret derives from KodYaz(kKey). passPhrase checks that link, and aes() and
// writeInstallation encipher under it so that TProperties, reading the same key from the file, can
// decipher the values again.
const QString kPassPhrase = QStringLiteral("EA13D09CA4E9C450");

// A settings row with every column the copy reads, all NULL except the given values.
db::RowSet settingsRow(const QVariantHash &values = {}, const QString &without = {})
{
    // The row has exactly the columns AyarSatiriSutunlari lists, minus the one named by without,
    // so a test can drop a single column. A column absent from values gets an invalid QVariant,
    // which the copy reads as NULL.
    QStringList columns = AyarSatiriSutunlari();
    columns.removeAll(without);
    db::RowSet rows(columns);
    for (const QString &column : columns)
        rows.appendCell(values.value(column));
    return rows;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // the file
    void iniValuesSurvive_data();
    void iniValuesSurvive();
    void iniWriteKeepsOtherLines();
    void iniMissingFileGivesDefault();
    void iniWebAddressesOverBuiltIn();
    void iniUnreadableFile();
    void iniRefusesLineBreaks();
    void iniOldCodePage();
    void iniUtf16_data();
    void iniUtf16();

    // the login window's entries
    void girisBooleans_data();
    void girisBooleans();
    void girisPasswordRemembered();
    void girisAfterLogin();

    // the own codec and the cipher forms
    void codecLengths_data();
    void codecLengths();
    void codecPinned();
    void codecUsesEverySymbolOnce();
    void codecRoundTrip_data();
    void codecRoundTrip();
    void codecStopsAtForeignSymbol();
    void passPhrase();
    void cipherForms_data();
    void cipherForms();
    void cipherErrors();

    // the settings object
    void installationValues();
    void installationMissing();
    void installationIdentity_data();
    void installationIdentity();
    void hostReadAfresh();
    void localConnectionSwitchesHost();
    void port_data();
    void port();
    void hostMigration();
    void builtInColours();
    void contextOwnsSettings();

    // the settings row
    void rowNullRules();
    void rowValues();
    void rowEvetRule_data();
    void rowEvetRule();
    void rowBannerRepetitions_data();
    void rowBannerRepetitions();
    void rowMissingColumn();
    void loadRow();
    void loadReferenceRow();

private:
    QString dir() const { return m_dir->path(); }
    QString iniPath() const { return m_dir->filePath(QStringLiteral("Ayarlar.ini")); }
    void writeIni(const QByteArray &text) const;
    QByteArray readIni() const;
    // A complete installation enciphered under the test key, plus extra lines.
    void writeInstallation(const QByteArray &extra = {}) const;
    // Enciphers under the test pass phrase and returns the bytes ready to paste after "Key=" in an
    // INI line.
    static QByteArray aes(const QString &text) { return SifreleAES(text, kPassPhrase).toUtf8(); }

    // "title|text" of every system message box shown so far.
    QStringList systemErrors() const;

    // Recreated by init for every test and dropped in cleanup, so each test starts with no
    // Ayarlar.ini and no recorded message.
    std::unique_ptr<testsupport::TempProgramDir> m_dir;
    std::unique_ptr<testsupport::MessageRecorder> m_recorder;
};

void TestSettings::init()
{
    m_dir = std::make_unique<testsupport::TempProgramDir>();
    // A directory that could not be made fails the test at once, instead of surfacing later as
    // confusing file errors.
    QVERIFY(m_dir->isValid());
    // The recorder exists before any settings call, so every system message the test causes is
    // captured.
    m_recorder = std::make_unique<testsupport::MessageRecorder>();
    // The program shows what the settings store has to tell as a system message.
    setAyarUyarisi([](const QString &baslik, const QString &metin) { SistemHatasiGoster(metin, baslik); });
}

void TestSettings::cleanup()
{
    // The recorder goes before the directory, the reverse of the order init made them.
    m_recorder.reset();
    m_dir.reset();
}

QStringList TestSettings::systemErrors() const
{
    QStringList shown;
    // Joined as "title|text" so a whole message can be compared as one string, as
    // iniUnreadableFile does.
    for (const auto &error : m_recorder->systemErrors())
        shown << error.title + QLatin1Char('|') + error.text;
    return shown;
}

void TestSettings::writeIni(const QByteArray &text) const
{
    QFile file(iniPath());
    // Truncate makes each write replace the whole file. A failed QVERIFY here only returns from
    // this helper; the test is still marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray TestSettings::readIni() const
{
    QFile file(iniPath());
    // A missing or unopenable file reads as empty bytes, so callers never need to tell "no file"
    // apart from "empty file".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestSettings::writeInstallation(const QByteArray &extra) const
{
    // Each field is stored in the form TProperties expects. The program key and the mail and
    // update credentials go through KodYaz, the database user, password and name go under 3DES,
    // the initial password is a digest, the default port is under AES, and the rest is plain text.
    QByteArray text = "[Kurulum]\n";
    text += "ProgramKey=" + KodYaz(kKey).toUtf8() + "\n";
    text += "UserName=" + Sifrele3DES(QStringLiteral("b2b_kullanici"), kPassPhrase).toUtf8() + "\n";
    text += "Password=" + Sifrele3DES(QStringLiteral("Gizli Şifre=1"), kPassPhrase).toUtf8() + "\n";
    text += "Database=" + Sifrele3DES(QStringLiteral("TEVRA_B2B"), kPassPhrase).toUtf8() + "\n";
    text += "EmailPass=" + KodYaz(QStringLiteral("posta-şifresi")).toUtf8() + "\n";
    text += "GuncellemeKullanici=" + KodYaz(QStringLiteral("ftpuser")).toUtf8() + "\n";
    text += "GuncellemeSifre=" + KodYaz(QStringLiteral("ftp-sifre")).toUtf8() + "\n";
    text += "Engine=odbc\nDriver=ODBC Driver 18 for SQL Server\nTerminalNo=7\nGirisModu=1\n";
    text += "IlkSifreMD5=" + crypto::passwordDigest(QStringLiteral("ilk1234")).toUtf8() + "\n";
    text += "VarsayilanPort=" + aes(QStringLiteral("1433")) + "\n";
    // extra follows the [Kurulum] keys directly, so tests can add more [Kurulum] keys such as
    // EskiHost, or start a [Connect] section.
    text += extra;
    writeIni(text);
}

// ---------------------------------------------------------------------------------------------

void TestSettings::iniValuesSurvive_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("minus one") << QStringLiteral("-1") << QStringLiteral("-1");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("False") << QStringLiteral("False") << QStringLiteral("False");
    QTest::newRow("base64 with padding") << QStringLiteral("QUJD+/8=") << QStringLiteral("QUJD+/8=");
    QTest::newRow("base64 with two paddings") << QStringLiteral("QQ==") << QStringLiteral("QQ==");
    QTest::newRow("turkish") << QStringLiteral("Şişli İğdır ılık öğün Çay")
                             << QStringLiteral("Şişli İğdır ılık öğün Çay");
    QTest::newRow("equals signs") << QStringLiteral("a=b=c") << QStringLiteral("a=b=c");
    QTest::newRow("quotes kept") << QStringLiteral("\"x\"") << QStringLiteral("\"x\"");
    QTest::newRow("comma") << QStringLiteral("srv,1433") << QStringLiteral("srv,1433");
    // An empty value is written as "Deger=" and reads back empty, not as the default.
    QTest::newRow("empty") << QString() << QString();
    // Blanks at both ends are dropped on the way, so "  a b  " reads back as "a b" while the inner
    // blank stays.
    QTest::newRow("outer blanks dropped") << QStringLiteral("  a b  ") << QStringLiteral("a b");
}

void TestSettings::iniValuesSurvive()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    // No file exists yet, so IniYaz creates it holding just this section and key.
    QVERIFY(IniYaz(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Deger"), value));
    // Starting from "unset" proves that IniOku really wrote the output argument.
    QString read = QStringLiteral("unset");
    QVERIFY(IniOku(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Deger"), read,
                   QStringLiteral("default")));
    QCOMPARE(read, stored);
    // The plain form: no quoting, no escaping.
    QCOMPARE(QString::fromUtf8(readIni()), QStringLiteral("[Giris]\nDeger=") + stored + QLatin1Char('\n'));
    // A plain round trip must show no system message.
    QVERIFY(systemErrors().isEmpty());
}

void TestSettings::iniWriteKeepsOtherLines()
{
    // A UTF-8 byte-order mark, a comment line, CRLF ends and a spaced "Port = QQ==" line, all of
    // which must come back byte for byte.
    writeIni("\xEF\xBB\xBF; kurulum\r\n"
             "[Connect]\r\n"
             "Host=QUJD==\r\n"
             "Port = QQ==\r\n"
             "\r\n"
             "[Giris]\r\n"
             "bayi_kodu=120.01\r\n"
             "local=False\r\n"
             "\r\n"
             "[Diger]\r\n"
             "x=1\r\n");
    const QString file = QStringLiteral("Ayarlar.ini");
    // Replacing a value keeps the key in its place within the section.
    QVERIFY(IniYaz(dir(), file, QStringLiteral("Giris"), QStringLiteral("local"), QStringLiteral("-1")));
    // Names match case-insensitively; the key keeps its spelling.
    QVERIFY(IniYaz(dir(), file, QStringLiteral("GIRIS"), QStringLiteral("BAYI_KODU"), QStringLiteral("120.02")));
    // A new key goes after the section's last key, before the blank line that closes the section,
    // and uses the file's CRLF ends.
    QVERIFY(IniYaz(dir(), file, QStringLiteral("Giris"), QStringLiteral("Pass"), QString()));
    // A section that does not exist yet is appended at the end of the file, after a blank line.
    QVERIFY(IniYaz(dir(), file, QStringLiteral("Yeni"), QStringLiteral("a"), QStringLiteral("b")));
    // Comparing raw bytes proves that the mark, the comment, the spaced line and the untouched
    // sections survive exactly.
    QCOMPARE(readIni(), QByteArray("\xEF\xBB\xBF; kurulum\r\n"
                                   "[Connect]\r\n"
                                   "Host=QUJD==\r\n"
                                   "Port = QQ==\r\n"
                                   "\r\n"
                                   "[Giris]\r\n"
                                   "bayi_kodu=120.02\r\n"
                                   "local=-1\r\n"
                                   "Pass=\r\n"
                                   "\r\n"
                                   "[Diger]\r\n"
                                   "x=1\r\n"
                                   "\r\n"
                                   "[Yeni]\r\n"
                                   "a=b\r\n"));
    QString port;
    // Section and key are found whatever their case, and the blanks around '=' are not part of the
    // value.
    QVERIFY(IniOku(dir(), file, QStringLiteral("connect"), QStringLiteral("port"), port));
    QCOMPARE(port, QStringLiteral("QQ=="));
}

void TestSettings::iniWebAddressesOverBuiltIn()
{
    // Built-in values without the keys; the installation's own values when it has them.
    writeIni("[Kurulum]\nEngine=sqlite\n");
    {
        TProperties props(dir());
        // Without EBelgeAdresi and MakbuzAdresi keys TProperties keeps its built-in values; the
        // built-in receipt address has three lines.
        QCOMPARE(props.EBelgeUrl, QStringLiteral("https://ebelge.tevraoto.example"));
        QCOMPARE(props.MakbuzAdresi.count(QLatin1Char('\n')), 2);
    }
    writeIni("[Kurulum]\nEngine=sqlite\nEBelgeAdresi=https://belge.ornek.invalid/\n"
             "MakbuzAdresi=Cad. 1|Tel: 1|Faks: 2\n");
    TProperties props(dir());
    // The installation's address is taken as stored, trailing slash included.
    QCOMPARE(props.EBelgeUrl, QStringLiteral("https://belge.ornek.invalid/"));
    // In the INI the receipt address separates its lines with '|', which TProperties turns into
    // line breaks.
    QCOMPARE(props.MakbuzAdresi, QStringLiteral("Cad. 1\nTel: 1\nFaks: 2"));
    QVERIFY(systemErrors().isEmpty());
}

void TestSettings::iniMissingFileGivesDefault()
{
    QString value = QStringLiteral("unset");
    QVERIFY(IniOku(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("local"), value,
                   QStringLiteral("False")));
    // A missing file is not an error: IniOku succeeds and hands back the default.
    QCOMPARE(value, QStringLiteral("False"));
    writeIni("[Giris]\nbayi_kodu=1\n");
    QVERIFY(IniOku(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("local"), value,
                   QStringLiteral("False")));
    // A file without the key also gives the default, and neither case shows a message.
    QCOMPARE(value, QStringLiteral("False"));
    QVERIFY(systemErrors().isEmpty());

    // No file: the settings object starts with its built-in values and writes nothing.
    QFile::remove(iniPath());
    TProperties props(dir());
    QCOMPARE(props.HostName(), QString());
    QCOMPARE(props.CompanyBr(), QStringLiteral("Tevraoto"));
    // Building TProperties over a missing file must not create it.
    QVERIFY(!QFile::exists(iniPath()));
    QVERIFY(systemErrors().isEmpty());
}

void TestSettings::iniUnreadableFile()
{
    // A directory in the file's place makes every read and write fail, unlike a missing file,
    // which only gives defaults.
    QVERIFY(QDir(dir()).mkdir(QStringLiteral("Ayarlar.ini")));
    const QString expected = QStringLiteral("Hata|Ini dosyadan okunamadı");

    QString value = QStringLiteral("unset");
    QVERIFY(!IniOku(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Host"), value,
                    QStringLiteral("default")));
    // On failure the output argument keeps its old value, and exactly one error is shown.
    QCOMPARE(value, QStringLiteral("unset"));
    QCOMPARE(systemErrors(), QStringList{expected});
    QVERIFY(!IniYaz(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("-1")));
    // The failed write must not have replaced or removed the directory.
    QVERIFY(QFileInfo(iniPath()).isDir());

    m_recorder->clear();
    TProperties props(dir());
    // Constructing TProperties reads many keys, but the unreadable file is reported only once.
    QCOMPARE(systemErrors(), QStringList{expected}); // once for the whole start
    QVERIFY(!props.installationIdentityValid());
    QCOMPARE(props.HostName(), QString());
    // Asking for HostName reads the file again and adds a second message, so the host was not kept
    // from the constructor.
    QCOMPARE(systemErrors().size(), 2);
    // Writing the login entries at close fails the same way.
    QVERIFY(!props.girisKapanisYaz(true, true, QStringLiteral("x")));
}

void TestSettings::iniRefusesLineBreaks()
{
    writeIni("[Giris]\nbayi_kodu=1\n");
    // A value with a line break would plant a key of its own.
    QVERIFY(!IniYaz(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"),
                    QStringLiteral("1\n[Connect]\nHost=evil")));
    // A key containing '=' would split differently when read back, so it is refused as well.
    QVERIFY(!IniYaz(dir(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("a=b"),
                    QStringLiteral("1")));
    // Both refusals leave the file unchanged byte for byte.
    QCOMPARE(readIni(), QByteArray("[Giris]\nbayi_kodu=1\n"));
}

void TestSettings::iniOldCodePage()
{
    // "Şahin" and "İzmir" in Windows-1254, as an older tool wrote them.
    writeIni("[Giris]\nbayi_kodu=\xDE"
             "ahin\n[Diger]\nil=\xDDzmir\n");
    QString value;
    // Bytes that are not valid UTF-8 are decoded as the single-byte Turkish code page.
    QVERIFY(IniOku(dir(), ini::FileName, ini::Giris, ini::BayiKodu, value));
    QCOMPARE(value, QStringLiteral("Şahin"));
    QVERIFY(IniYaz(dir(), ini::FileName, ini::Giris, ini::Local, QStringLiteral("-1")));
    // After any write the whole file is saved as UTF-8, so the untouched line in [Diger] is
    // converted too.
    QCOMPARE(QString::fromUtf8(readIni()), QStringLiteral("[Giris]\nbayi_kodu=Şahin\nlocal=-1\n[Diger]\nil=İzmir\n"));
}

void TestSettings::iniUtf16_data()
{
    QTest::addColumn<bool>("littleEndian");
    QTest::newRow("Notepad's Unicode (UTF-16 LE)") << true;
    QTest::newRow("Unicode big endian") << false;
}

void TestSettings::iniUtf16()
{
    // Saved by Notepad as "Unicode": byte-order mark, UTF-16, CRLF. Read, and written back in the
    // same form with the other lines kept.
    QFETCH(bool, littleEndian);
    const QString text = QStringLiteral("[Giris]\r\nbayi_kodu=Şahin\r\n[Diger]\r\nil=İzmir\r\n");
    QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    const QByteArray bom = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    // The byte-order mark is added by hand because the encoder is given no flag to write one.
    writeIni(bom + QByteArray(encoder.encode(text)));
    QString value;
    QVERIFY(IniOku(dir(), ini::FileName, ini::Giris, ini::BayiKodu, value));
    QCOMPARE(value, QStringLiteral("Şahin"));
    QVERIFY(IniYaz(dir(), ini::FileName, ini::Giris, ini::Local, QStringLiteral("-1")));
    const QByteArray written = readIni();
    // The mark is kept and the rest is decoded in the same byte order, so the new key, the kept
    // lines and the CRLF ends must all match.
    QVERIFY(written.startsWith(bom));
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    QCOMPARE(QString(decoder.decode(written.mid(2))),
             QStringLiteral("[Giris]\r\nbayi_kodu=Şahin\r\nlocal=-1\r\n[Diger]\r\nil=İzmir\r\n"));
}

// ---------------------------------------------------------------------------------------------

void TestSettings::girisBooleans_data()
{
    QTest::addColumn<QByteArray>("stored"); // empty: no key
    QTest::addColumn<bool>("expected");
    QTest::newRow("never written") << QByteArray() << false;
    QTest::newRow("False") << QByteArray("False") << false;
    // "-1", "1" and "True" count as true; anything else, "0" and unknown words included, counts as
    // false.
    QTest::newRow("minus one") << QByteArray("-1") << true;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("one") << QByteArray("1") << true;
    // Unknown text counts as false instead of raising.
    QTest::newRow("rubbish") << QByteArray("evet") << false;
}

void TestSettings::girisBooleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, expected);
    // The same text goes into both local and PassChk, so one expected value checks both readers.
    // The password itself is stored in KodYaz form.
    writeIni(stored.isEmpty() ? QByteArray("[Giris]\nbayi_kodu=9\n")
                              : "[Giris]\nlocal=" + stored + "\nPassChk=" + stored +
                                    "\nPass=" + KodYaz(QStringLiteral("abc")).toUtf8() + "\n");
    TProperties props(dir());
    const TProperties::GirisHatirlatma entries = props.girisOku();
    QCOMPARE(entries.local, expected);
    QCOMPARE(entries.sifreHatirla, expected);
    // The password comes back only when PassChk reads true; otherwise girisOku gives an empty
    // string even though a Pass key exists.
    QCOMPARE(entries.sifre, expected ? QStringLiteral("abc") : QString());
}

void TestSettings::girisPasswordRemembered()
{
    // No INI exists yet, so girisKapanisYaz has to create it.
    TProperties props(dir());
    QVERIFY(props.girisKapanisYaz(true, true, QStringLiteral("Şifre 1")));
    QString stored;
    QVERIFY(IniOku(dir(), ini::FileName, ini::Giris, ini::Pass, stored));
    // Stored in KodYaz form, so the plain password never appears in the file.
    QCOMPARE(stored, KodYaz(QStringLiteral("Şifre 1")));
    QVERIFY(!stored.contains(QStringLiteral("Şifre")));
    TProperties::GirisHatirlatma entries = props.girisOku();
    QVERIFY(entries.local);
    QVERIFY(entries.sifreHatirla);
    QCOMPARE(entries.sifre, QStringLiteral("Şifre 1"));

    // Not remembered: the password is written as an empty value.
    QVERIFY(props.girisKapanisYaz(false, false, QStringLiteral("Şifre 1")));
    // Newlines on both sides make sure the whole value is empty and is not just a prefix match.
    QVERIFY(readIni().contains("\nPass=\n"));
    // false is written as "0", which girisBooleans shows reads back as false.
    QVERIFY(readIni().contains("\nPassChk=0\n"));
    QVERIFY(readIni().contains("\nlocal=0\n"));
    entries = props.girisOku();
    QVERIFY(!entries.local);
    QVERIFY(!entries.sifreHatirla);
    QCOMPARE(entries.sifre, QString());
}

void TestSettings::girisAfterLogin()
{
    writeInstallation();
    TProperties props(dir());
    // girisBasariYaz records the dealer code and the terminal number after a login; the terminal
    // is stored as plain text.
    QVERIFY(props.girisBasariYaz(QStringLiteral("120.01.005"), 7));
    QCOMPARE(props.girisOku().bayiKodu, QStringLiteral("120.01.005"));
    QString terminal;
    QVERIFY(IniOku(dir(), ini::FileName, ini::Giris, ini::Terminal, terminal));
    QCOMPARE(terminal, QStringLiteral("7"));
    QVERIFY(readIni().startsWith("[Kurulum]\n")); // the installation stays in front
}

// ---------------------------------------------------------------------------------------------

void TestSettings::codecLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("symbols");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one character") << QStringLiteral("A") << 2;
    QTest::newRow("two characters") << QStringLiteral("AB") << 3;
    QTest::newRow("three characters") << QStringLiteral("ABC") << 4;
    // Every three characters take four symbols, and a started group of one or two characters takes
    // one symbol more than its length, so lengths 1, 2, 3 and 4 give 2, 3, 4 and 6.
    QTest::newRow("four characters") << QStringLiteral("ABCD") << 6;
    // The Turkish letter also takes two symbols, the same as "A", so it is encoded as one byte.
    QTest::newRow("one turkish letter") << QStringLiteral("ş") << 2;
}

void TestSettings::codecLengths()
{
    QFETCH(QString, text);
    QFETCH(int, symbols);
    QCOMPARE(KodYaz(text).size(), symbols);
}

void TestSettings::codecPinned()
{
    // Stored passwords and keys are in this form: the alphabet must never change.
    QCOMPARE(KodYaz(QStringLiteral("A")), QStringLiteral("zz"));
    QCOMPARE(KodYaz(QStringLiteral("Velmora")), QStringLiteral("DrDMqep/uz"));
    QCOMPARE(KodYaz(QStringLiteral("Şifre")), QStringLiteral("xrCrVrd"));
}

void TestSettings::codecUsesEverySymbolOnce()
{
    // Bytes whose bits are the 6-bit numbers 0 to 63 in turn give every symbol of the alphabet.
    QByteArray bytes;
    // Packs the numbers 0 to 63 six bits each, high bits first: 64 × 6 = 384 bits, exactly 48
    // bytes, so no bits are left over at the end.
    quint32 accumulator = 0;
    int bits = 0;
    for (quint32 i = 0; i < 64; ++i) {
        accumulator = (accumulator << 6) | i;
        bits += 6;
        // Whenever eight or more bits wait, the top eight are cut off as one byte. For example,
        // after i = 0 and 1 there are 12 bits: one byte goes out and four bits stay.
        while (bits >= 8) {
            bits -= 8;
            bytes += char((accumulator >> bits) & 0xFF);
        }
    }
    // KodYaz takes text, so the bytes are turned into text through fromWindows1254; 48 bytes give
    // 64 symbols.
    const QString symbols = KodYaz(crypto::fromWindows1254(bytes));
    QCOMPARE(symbols.size(), 64);
    const QString base64 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    QSet<QChar> seen;
    for (const QChar c : symbols) {
        QVERIFY(base64.contains(c));
        seen.insert(c);
    }
    // Sixty-four distinct symbols, each from the base64 alphabet, means each symbol of the
    // alphabet appears exactly once.
    QCOMPARE(seen.size(), 64);
    QVERIFY(symbols != base64); // an order of our own
}

void TestSettings::codecRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("Parola.123!");
    QTest::newRow("turkish") << QStringLiteral("ĞÜŞİÖÇ ğüşıöç");
    QTest::newRow("one letter") << QStringLiteral("ı");
    // Characters outside ASCII, including the euro sign, quotes and the INI's own '=', ';' and
    // brackets, must all survive the round trip.
    QTest::newRow("symbols") << QStringLiteral("€ \"'=;[]");
    QTest::newRow("empty") << QString();
}

void TestSettings::codecRoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(KodCoz(KodYaz(text)), text);
}

void TestSettings::codecStopsAtForeignSymbol()
{
    const QString encoded = KodYaz(QStringLiteral("abcdef"));
    // Six characters make exactly eight symbols with no partial group. Four symbols carry three
    // characters, so cutting after four symbols lands on a character boundary.
    QCOMPARE(encoded.size(), 8);
    // Decoding stops at the first symbol outside the alphabet, '=' and '-' alike, and keeps what
    // came before it.
    QCOMPARE(KodCoz(encoded.left(4) + QLatin1Char('=') + encoded.mid(4)), QStringLiteral("abc"));
    QCOMPARE(KodCoz(encoded.left(4) + QLatin1Char('-') + encoded.mid(4)), QStringLiteral("abc"));
    // A foreign symbol at the very start therefore gives an empty result.
    QCOMPARE(KodCoz(QLatin1Char(' ') + encoded), QString());
    // Symbols that do not make a whole character are dropped.
    QCOMPARE(KodCoz(encoded.left(3)), QStringLiteral("ab"));
    // One symbol is only 6 bits, less than a character, so nothing comes out.
    QCOMPARE(KodCoz(encoded.left(1)), QString());
}

void TestSettings::passPhrase()
{
    QCOMPARE(ParolaUret(KodYaz(kKey)), kPassPhrase);
    const QString other = ParolaUret(KodYaz(QStringLiteral("Ab3dEf7hIj1kLm9M")));
    QVERIFY(other != kPassPhrase);
    // The derived phrase is 16 upper-case hexadecimal digits, and a key differing only in its last
    // character gives a different phrase.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(other).hasMatch());
}

void TestSettings::cipherForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("address") << QStringLiteral("sql.ornek.com.tr");
    QTest::newRow("port") << QStringLiteral("1433");
    QTest::newRow("turkish password") << QStringLiteral("Gizli Şifre=1ğ");
    // Sixteen characters fill exactly one AES block of 16 bytes, the boundary case for the block
    // length.
    QTest::newRow("block long") << QStringLiteral("0123456789abcdef");
}

void TestSettings::cipherForms()
{
    QFETCH(QString, text);
    const QString aesForm = SifreleAES(text, kPassPhrase);
    const QString desForm = Sifrele3DES(text, kPassPhrase);
    QCOMPARE(SifreCozAES(aesForm, kPassPhrase), text);
    QCOMPARE(SifreCoz3DES(desForm, kPassPhrase), text);
    // The two ciphers must give different forms of the same text, the empty text included.
    QVERIFY(aesForm != desForm);
    // The enciphered form must not contain the plain text; this is skipped for the empty text,
    // which every string contains.
    if (!text.isEmpty())
        QVERIFY(!aesForm.contains(text));
}

void TestSettings::cipherErrors()
{
    // Runs the call and returns the CipherError text, or "no error" if nothing was thrown; any
    // other exception passes through and fails the test.
    auto errorText = [](const std::function<void()> &call) {
        try {
            call();
        } catch (const CipherError &e) {
            return QString::fromLatin1(e.what());
        }
        return QStringLiteral("no error");
    };
    // '*' is not a base64 symbol.
    QCOMPARE(errorText([] { SifreCozAES(QStringLiteral("QU*D"), kPassPhrase); }),
             QStringLiteral("Invalid Base64 Character"));
    // A line break inside the value also counts as a foreign base64 symbol.
    QCOMPARE(errorText([] { SifreCoz3DES(QStringLiteral("QUJD\n"), kPassPhrase); }),
             QStringLiteral("Invalid Base64 Character"));
    // Valid base64 whose length the cipher cannot take gives a format error instead.
    QCOMPARE(errorText([] { SifreCozAES(QStringLiteral("QUJD"), kPassPhrase); }),
             QStringLiteral("Invalid file format"));
    QCOMPARE(errorText([] { SifreCoz3DES(QStringLiteral("QUJDRA=="), kPassPhrase); }),
             QStringLiteral("Invalid file format"));
    // A value enciphered under another installation's key.
    const QString foreign = SifreleAES(QStringLiteral("sql.ornek.com.tr"), QStringLiteral("0123456789ABCDEF"));
    // A value enciphered under another key is reported as a format error, not returned as garbled
    // text.
    QCOMPARE(errorText([&foreign] { SifreCozAES(foreign, kPassPhrase); }), QStringLiteral("Invalid file format"));
}

// ---------------------------------------------------------------------------------------------

void TestSettings::installationValues()
{
    writeInstallation();
    TProperties props(dir());
    QVERIFY(systemErrors().isEmpty());
    // The program key keeps its stored KodYaz form, and POSKEY is its first ten symbols.
    QCOMPARE(props.ProgramKey(), KodYaz(kKey));
    QCOMPARE(props.POSKEY(), KodYaz(kKey).left(10));
    QCOMPARE(props.databaseUserName(), QStringLiteral("b2b_kullanici"));
    QCOMPARE(props.databasePassword(), QStringLiteral("Gizli Şifre=1"));
    QCOMPARE(props.databaseName(), QStringLiteral("TEVRA_B2B"));
    QCOMPARE(props.mailPassword(), QStringLiteral("posta-şifresi"));
    QCOMPARE(props.updateUserName(), QStringLiteral("ftpuser"));
    QCOMPARE(props.updatePassword(), QStringLiteral("ftp-sifre"));
    // The properties keep the stored forms.
    QVERIFY(props.UserName() != QStringLiteral("b2b_kullanici"));
    QCOMPARE(SifreCoz3DES(props.DataBase(), kPassPhrase), QStringLiteral("TEVRA_B2B"));
    QCOMPARE(props.databaseEngine(), db::Engine::Odbc);
    QCOMPARE(props.odbcDriver(), QStringLiteral("ODBC Driver 18 for SQL Server"));
    QCOMPARE(props.terminalNo(), 7);
    QCOMPARE(props.girisModu(), 1);
    // Terminal 7 with mode 1 makes a valid identity; installationIdentity covers the limits.
    QVERIFY(props.installationIdentityValid());
    // The password is checked against the stored digest, so even a longer string with the same
    // start fails.
    QVERIFY(props.isInitialPassword(QStringLiteral("ilk1234")));
    QVERIFY(!props.isInitialPassword(QStringLiteral("ilk12345")));
    QCOMPARE(props.Port(), 1433); // the installation's default
}

void TestSettings::installationMissing()
{
    writeIni("[Giris]\nbayi_kodu=1\n");
    TProperties props(dir());
    QCOMPARE(props.ProgramKey(), QString());
    QCOMPARE(props.databaseUserName(), QString());
    QCOMPARE(props.databasePassword(), QString());
    QCOMPARE(props.databaseName(), QString());
    QCOMPARE(props.mailPassword(), QString());
    // Without an Engine key the engine falls back to Sqlite, and the missing numbers read as 0.
    QCOMPARE(props.databaseEngine(), db::Engine::Sqlite);
    QCOMPARE(props.terminalNo(), 0);
    QCOMPARE(props.girisModu(), 0);
    QVERIFY(!props.installationIdentityValid());
    // With no digest stored, not even an empty password counts as the initial one.
    QVERIFY(!props.isInitialPassword(QString()));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, props.Port()); // no port anywhere
}

void TestSettings::installationIdentity_data()
{
    QTest::addColumn<QByteArray>("terminal");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dealer 1") << QByteArray("1") << QByteArray("1") << true;
    QTest::newRow("representative 12") << QByteArray("12") << QByteArray("0") << true;
    // The rows show that terminals 1 and 12 are accepted while 0, 13 and text are refused; mode 2
    // and a missing mode are refused too.
    QTest::newRow("terminal 0") << QByteArray("0") << QByteArray("1") << false;
    QTest::newRow("terminal 13") << QByteArray("13") << QByteArray("1") << false;
    QTest::newRow("terminal text") << QByteArray("x") << QByteArray("1") << false;
    QTest::newRow("mode 2") << QByteArray("5") << QByteArray("2") << false;
    QTest::newRow("mode missing") << QByteArray("5") << QByteArray() << false;
}

void TestSettings::installationIdentity()
{
    QFETCH(QByteArray, terminal);
    QFETCH(QByteArray, mode);
    QFETCH(bool, valid);
    QByteArray text = "[Kurulum]\nTerminalNo=" + terminal + "\n";
    // An empty mode leaves the key out of the file altogether.
    if (!mode.isEmpty())
        text += "GirisModu=" + mode + "\n";
    writeIni(text);
    QCOMPARE(TProperties(dir()).installationIdentityValid(), valid);
}

void TestSettings::hostReadAfresh()
{
    writeInstallation("[Connect]\nHost=" + aes(QStringLiteral("srv-1.ornek")) + "\n");
    TProperties props(dir());
    QCOMPARE(props.HostName(), QStringLiteral("srv-1.ornek"));
    QVERIFY(
        IniYaz(dir(), ini::FileName, ini::Connect, ini::Host, SifreleAES(QStringLiteral("srv-2.ornek"), kPassPhrase)));
    // The same object now gives the new address, so the host is read from the file on every call
    // rather than kept from construction.
    QCOMPARE(props.HostName(), QStringLiteral("srv-2.ornek"));
    QCOMPARE(props.ServisHost(), QStringLiteral("srv-2.ornek"));
    QVERIFY(IniYaz(dir(), ini::FileName, ini::Connect, ini::Host, QStringLiteral("QU*D")));
    // A damaged stored host raises CipherError from the getter itself.
    QVERIFY_THROWS_EXCEPTION(CipherError, props.HostName());
}

void TestSettings::localConnectionSwitchesHost()
{
    writeInstallation("[Connect]\nHost=" + aes(QStringLiteral("dis.ornek.com")) +
                      "\nHost_Local=" + aes(QStringLiteral("10.0.0.5")) + "\n");
    TProperties props(dir());
    QCOMPARE(props.HostName(), QStringLiteral("dis.ornek.com"));
    props.setLocalConnection(true);
    QVERIFY(props.LocalConnection());
    // Local connection switches to Host_Local, for ServisHost too; switching back gives Host
    // again.
    QCOMPARE(props.HostName(), QStringLiteral("10.0.0.5"));
    QCOMPARE(props.ServisHost(), QStringLiteral("10.0.0.5"));
    props.setLocalConnection(false);
    QCOMPARE(props.HostName(), QStringLiteral("dis.ornek.com"));

    // The setter reads the chosen address at once: a damaged one raises there.
    QVERIFY(IniYaz(dir(), ini::FileName, ini::Connect, ini::HostLocal, QStringLiteral("bozuk!")));
    QVERIFY_THROWS_EXCEPTION(CipherError, props.setLocalConnection(true));
}

void TestSettings::port_data()
{
    QTest::addColumn<QByteArray>("stored"); // null: no key
    QTest::addColumn<int>("expected");      // -1: CipherError, -2: not an integer
    QTest::newRow("stored") << aes(QStringLiteral("14330")) << 14330;
    QTest::newRow("missing: the installation's default") << QByteArray() << 1433;
    // Text that deciphers correctly but is not an integer raises a plain runtime_error.
    QTest::newRow("not a number") << aes(QStringLiteral("bin dört")) << -2;
    QTest::newRow("bad base64") << QByteArray("MTQzMw=*") << -1;
    QTest::newRow("bad length") << QByteArray("MTQzMw==") << -1;
}

void TestSettings::port()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    // A null stored value writes no [Connect] section, so Port falls back to VarsayilanPort, 1433.
    writeInstallation(stored.isNull() ? QByteArray() : "[Connect]\nPort=" + stored + "\n");
    TProperties props(dir());
    if (expected >= 0) {
        QCOMPARE(props.Port(), expected);
        return;
    }
    try {
        props.Port();
        QFAIL("no error");
    } catch (const CipherError &) {
        QCOMPARE(expected, -1);
    } catch (const std::runtime_error &e) {
        QCOMPARE(expected, -2);
        // The deciphered text never reaches the error (it ends up in the log).
        QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("bin dört")));
    }
}

void TestSettings::hostMigration()
{
    const QByteArray oldHost = aes(QStringLiteral("eski.ornek.com"));
    const QByteArray newHost = aes(QStringLiteral("yeni.ornek.com"));
    const QByteArray pair = "EskiHost=" + oldHost + "\nYeniHost=" + newHost + "\n";

    // Host matches EskiHost, so starting TProperties replaces it with YeniHost while Port is left
    // as it is.
    writeInstallation(pair + "[Connect]\nHost=" + oldHost + "\nPort=" + aes(QStringLiteral("1500")) + "\n");
    {
        TProperties props(dir());
        QCOMPARE(props.HostName(), QStringLiteral("yeni.ornek.com"));
        QCOMPARE(props.Port(), 1500);
    }
    // The move is written to the file, not only held in memory.
    QVERIFY(readIni().contains(QByteArray("\nHost=" + newHost + "\n")));

    // Any other address stays.
    const QByteArray other = aes(QStringLiteral("baska.ornek.com"));
    writeInstallation(pair + "[Connect]\nHost=" + other + "\n");
    const QByteArray before = readIni();
    QCOMPARE(TProperties(dir()).HostName(), QStringLiteral("baska.ornek.com"));
    // A host that does not match EskiHost is left alone, and the file stays unchanged byte for
    // byte.
    QCOMPARE(readIni(), before);
}

void TestSettings::builtInColours()
{
    TProperties props(dir());
    // Blue-green-red: the lowest byte is red.
    QCOMPARE(props.P_GridActiveColor(), 0x62362Du);
    // 0x62362D splits into red 0x2D, green 0x36 and blue 0x62.
    QCOMPARE(colorFromBgr(props.P_GridActiveColor()), QColor(0x2D, 0x36, 0x62));
    QCOMPARE(bgrFromColor(QColor(0x2D, 0x36, 0x62)), 0x62362Du);
}

void TestSettings::contextOwnsSettings()
{
    writeInstallation();
    AppContext context(dir());
    QCOMPARE(context.properties().programDir(), dir());
    QCOMPARE(context.properties().terminalNo(), 7);
    // AppContext holds a TAyar whose BannerLeftTekrar is 0, the value before any settings row is
    // applied; applying a row gives at least 100.
    QCOMPARE(context.ayar().BannerLeftTekrar, 0);
}

// ---------------------------------------------------------------------------------------------

void TestSettings::rowNullRules()
{
    TProperties p(dir());
    TAyar a;
    p.Company = QStringLiteral("önceki");
    p.SanalPos = true;
    p.SiparisLimitTutar = 5;
    p.vtPassword = QStringLiteral("x");
    a.BannerSure = 7;
    a.SiparisUyarisi = true;
    // An all-NULL row overwrites earlier values: texts become empty, flags false, numbers zero,
    // and the optional colours and image empty, while banner repetition takes its floor of 100.
    const AnaPencereAyarlari w = AyarSatiriniUygula(settingsRow(), 0, p, a);
    QCOMPARE(p.Company, QString());
    QVERIFY(!p.SanalPos);
    QCOMPARE(p.SiparisLimitTutar, 0.0);
    QCOMPARE(p.vtPassword, QString());
    QCOMPARE(a.BannerSure, 0);
    QVERIFY(!a.SiparisUyarisi);
    QCOMPARE(a.BannerLeftTekrar, 100);
    QVERIFY(!w.Renk1.has_value());
    QVERIFY(!w.Renk2.has_value());
    QVERIFY(!w.PosResmi.has_value());
    QVERIFY(!w.KatalogGoster);
    QVERIFY(!w.MusteriIsim);
    // Built-in values without a row column stay.
    QCOMPARE(p.MesajBaslik, QStringLiteral("TEVRA OTO"));
}

void TestSettings::rowValues()
{
    TProperties p(dir());
    TAyar a;
    const QByteArray png("\x89PNG\r\n\x1a\n-resim-", 16);
    const db::RowSet rows = settingsRow({
        {QStringLiteral("ISK1NAME"), QStringLiteral("İsk. 1")},
        {QStringLiteral("PRG_BASLIK"), QStringLiteral("Velmora B2B")},
        {QStringLiteral("SANALPOS_ISACTIVE"), true},
        {QStringLiteral("IS_COKLUSUBE"), 1},
        {QStringLiteral("SIPARIS_LIMITTUTAR"), 1250.5},
        {QStringLiteral("VADE_GECMISGUN"), 30},
        {QStringLiteral("vtsunucu_dbase"), QStringLiteral("TEVRA2024")},
        {QStringLiteral("VTSUNUCU_PASSWORD"), KodYaz(QStringLiteral("erp-şifre"))},
        {QStringLiteral("VERSIYON"), QStringLiteral("1.0.0.2")},
        {QStringLiteral("BANNER_SURE"), 15},
        {QStringLiteral("ISKATALOG"), true},
        {QStringLiteral("KATALOG_NAME"), QStringLiteral("Katalog")},
        {QStringLiteral("RENK1"), 0x00FF00},
        {QStringLiteral("RENK2"), 0},
        {QStringLiteral("POS_IMAGE"), png},
        {QStringLiteral("IADE_AKTIF"), true},
        {QStringLiteral("SANALPOS_EXTERNAL"), true},
    });
    const AnaPencereAyarlari w = AyarSatiriniUygula(rows, 0, p, a);
    QCOMPARE(p.IskKolon1, QStringLiteral("İsk. 1"));
    QCOMPARE(p.Company, QStringLiteral("Velmora B2B"));
    QVERIFY(p.SanalPos);
    QVERIFY(p.IsCokluSube);
    QCOMPARE(p.SiparisLimitTutar, 1250.5);
    QCOMPARE(p.Vade_GecmisGun, 30);
    QCOMPARE(p.AktarimSirketi, QStringLiteral("TEVRA2024"));
    // The password column holds the KodYaz form, and the copy decodes it.
    QCOMPARE(p.vtPassword, QStringLiteral("erp-şifre"));
    QCOMPARE(a.Versiyon, QStringLiteral("1.0.0.2"));
    QCOMPARE(a.BannerSure, 15);
    QVERIFY(w.KatalogGoster);
    QCOMPARE(w.KatalogAdi, QStringLiteral("Katalog"));
    QCOMPARE(w.Renk1, std::optional<quint32>(0x00FF00));
    QCOMPARE(w.Renk2, std::optional<quint32>(0)); // zero is a colour, NULL is not
    QCOMPARE(w.PosResmi, std::optional<QByteArray>(png));
    // IADE_AKTIF and SANALPOS_EXTERNAL set both the window settings and the properties.
    QVERIFY(w.IadeAktif && p.IadeAktif);
    QVERIFY(w.PosExternal && p.PosExternal);
}

void TestSettings::rowEvetRule_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");
    const QStringList columns = {QStringLiteral("MUSTERIISIM"),       QStringLiteral("YURUYENYAZI"),
                                 QStringLiteral("ALTBANNER"),         QStringLiteral("FIYATSEKMESI"),
                                 QStringLiteral("USTBANNER"),         QStringLiteral("MUADILGELSIN"),
                                 QStringLiteral("SERIOTOGELSIN"),     QStringLiteral("MUHASEBEONAY"),
                                 QStringLiteral("YASLANDIRMACIKSIN"), QStringLiteral("SIPARIS_UYARISI")};
    for (const QString &column : columns) {
        const QByteArray name = column.toLatin1();
        // Only an upper-case "E" counts as yes: "e", "H", "E " with a trailing blank and the
        // number 1 are all false.
        QTest::addRow("%s E", name.constData()) << column << QVariant(QStringLiteral("E")) << true;
        QTest::addRow("%s e", name.constData()) << column << QVariant(QStringLiteral("e")) << false;
        QTest::addRow("%s H", name.constData()) << column << QVariant(QStringLiteral("H")) << false;
    }
    QTest::newRow("MUSTERIISIM E with blank")
        << QStringLiteral("MUSTERIISIM") << QVariant(QStringLiteral("E ")) << false;
    QTest::newRow("MUSTERIISIM 1") << QStringLiteral("MUSTERIISIM") << QVariant(1) << false;
}

void TestSettings::rowEvetRule()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    TProperties p(dir());
    TAyar a;
    const AnaPencereAyarlari w = AyarSatiriniUygula(settingsRow({{column, value}}), 0, p, a);
    // Maps each column to the field it feeds. ALTBANNER feeds two fields joined by &&, so a true
    // row needs both of them set.
    const QHash<QString, bool> read = {
        {QStringLiteral("MUSTERIISIM"), w.MusteriIsim},
        {QStringLiteral("YURUYENYAZI"), w.YuruyenYazi},
        {QStringLiteral("ALTBANNER"), w.AltBanner && a.FooterIsActive},
        {QStringLiteral("FIYATSEKMESI"), w.FiyatSekmesi},
        {QStringLiteral("USTBANNER"), w.UstBanner},
        {QStringLiteral("MUADILGELSIN"), p.MuadilGelsin},
        {QStringLiteral("SERIOTOGELSIN"), a.SeriOtomatik},
        {QStringLiteral("MUHASEBEONAY"), a.MuhasebeOnay},
        {QStringLiteral("YASLANDIRMACIKSIN"), a.Yaslandirma},
        {QStringLiteral("SIPARIS_UYARISI"), a.SiparisUyarisi},
    };
    // A column missing from the map fails here, instead of comparing a default false.
    QVERIFY(read.contains(column));
    QCOMPARE(read.value(column), expected);
}

void TestSettings::rowBannerRepetitions_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("NULL") << QVariant() << 100;
    QTest::newRow("0") << QVariant(0) << 100;
    // Counts below 100 are raised to 100, NULL and 0 included, while 250 is kept.
    QTest::newRow("50") << QVariant(50) << 100;
    QTest::newRow("100") << QVariant(100) << 100;
    QTest::newRow("250") << QVariant(250) << 250;
}

void TestSettings::rowBannerRepetitions()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TProperties p(dir());
    TAyar a;
    AyarSatiriniUygula(settingsRow({{QStringLiteral("BANNER_TEKRAR"), stored}}), 0, p, a);
    // The one stored value sets the left, right and footer counts alike.
    QCOMPARE(a.BannerLeftTekrar, expected);
    QCOMPARE(a.BannerRightTekrar, expected);
    QCOMPARE(a.FootherTekrar, expected);
}

void TestSettings::rowMissingColumn()
{
    TProperties p(dir());
    TAyar a;
    p.Company = QStringLiteral("önceki");
    const db::RowSet rows =
        settingsRow({{QStringLiteral("PRG_BASLIK"), QStringLiteral("yeni")}}, QStringLiteral("USTBANNER"));
    try {
        AyarSatiriniUygula(rows, 0, p, a);
        QFAIL("a missing column must raise");
    } catch (const db::Error &e) {
        // The error names the missing column, and the copy raises it before changing any field.
        QCOMPARE(e.kind(), db::Error::Kind::Column);
        QVERIFY(e.message().contains(QStringLiteral("USTBANNER")));
    }
    QCOMPARE(p.Company, QStringLiteral("önceki")); // nothing copied
    // TAyar also keeps its untouched 0.
    QCOMPARE(a.BannerLeftTekrar, 0);
}

void TestSettings::loadRow()
{
    // A company database of its own with the settings table; the text columns hold "E"/"H".
    const QStringList evetColumns = {QStringLiteral("MUADILGELSIN"),    QStringLiteral("SERIOTOGELSIN"),
                                     QStringLiteral("MUHASEBEONAY"),    QStringLiteral("YASLANDIRMACIKSIN"),
                                     QStringLiteral("SIPARIS_UYARISI"), QStringLiteral("ALTBANNER"),
                                     QStringLiteral("MUSTERIISIM"),     QStringLiteral("YURUYENYAZI"),
                                     QStringLiteral("FIYATSEKMESI"),    QStringLiteral("USTBANNER")};
    const QStringList numberColumns = {QStringLiteral("SIPARIS_LIMITTUTAR"),
                                       QStringLiteral("KARGO_LIMITTUTAR"),
                                       QStringLiteral("VADE_ALTLIMIT"),
                                       QStringLiteral("VADE_GECMISGUN"),
                                       QStringLiteral("YAZIHIZI"),
                                       QStringLiteral("BANNER_SURE"),
                                       QStringLiteral("BANNER_TEKRAR"),
                                       QStringLiteral("YAZI_TEKRAR"),
                                       QStringLiteral("RENK1"),
                                       QStringLiteral("RENK2")};
    QStringList definitions;
    for (const QString &column : AyarSatiriSutunlari()) {
        // Each column gets a type matching its values: BIT by default for flags, BLOB for the
        // image, REAL for amounts, counts and colours, and TEXT for names, messages, addresses and
        // the "E"/"H" columns.
        QString type = QStringLiteral("BIT");
        if (column == QLatin1String("POS_IMAGE"))
            type = QStringLiteral("BLOB");
        else if (numberColumns.contains(column))
            type = QStringLiteral("REAL");
        else if (evetColumns.contains(column) || column.contains(QLatin1String("NAME")) ||
                 column.contains(QLatin1String("MESAJ")) || column.contains(QLatin1String("URL")) ||
                 column.contains(QLatin1String("ADRES")) || column.startsWith(QLatin1String("VTSUNUCU")) ||
                 column.startsWith(QLatin1String("vtsunucu")) ||
                 QStringList{QStringLiteral("PRG_BASLIK"), QStringLiteral("PRG_BILGI"), QStringLiteral("VERSIYON"),
                             QStringLiteral("SERINO"), QStringLiteral("PROJE_KODU"), QStringLiteral("AKTARIM_TIPI"),
                             QStringLiteral("DEK_SERINO"), QStringLiteral("KMPISKONTOSU"), QStringLiteral("IADEURL")}
                     .contains(column))
            type = QStringLiteral("TEXT");
        definitions << column + QLatin1Char(' ') + type;
    }
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = m_dir->filePath(QStringLiteral("sirket.db"));
    QVERIFY(m_dir->writeFile(QStringLiteral("sirket.db"), {})); // an empty file is an empty database
    const std::unique_ptr<db::Connection> connection = db::Connection::create(options);
    connection->open();
    // The table is built from AyarSatiriSutunlari, so it has every column the copy reads.
    connection->execute(QStringLiteral("CREATE TABLE tb_ayarlar (") + definitions.join(QStringLiteral(", ")) +
                        QLatin1Char(')'));

    TProperties p(dir());
    TAyar a;
    p.Company = QStringLiteral("önceki");
    // An empty table leaves every option as it is.
    QVERIFY(!AyarlariYukle(*connection, p, a).has_value());
    QCOMPARE(p.Company, QStringLiteral("önceki"));
    QCOMPARE(a.BannerLeftTekrar, 0);

    // One row: 'E' and 'e' check the upper-case rule through the database, BANNER_TEKRAR 250 is
    // above the floor, and a NULL RENK1 must give no colour.
    db::Query insert(*connection, QStringLiteral("INSERT INTO tb_ayarlar (PRG_BASLIK, MUSTERIISIM, YURUYENYAZI, "
                                                 "SANALPOS_ISACTIVE, BANNER_TEKRAR, BANNER_SURE, VTSUNUCU_PASSWORD, "
                                                 "POS_IMAGE, RENK1) VALUES (:BASLIK, 'E', 'e', 1, 250, 15, :SIFRE, "
                                                 ":RESIM, NULL)"));
    insert.bindText(QStringLiteral("BASLIK"), QStringLiteral("Velmora Oto"));
    insert.bindText(QStringLiteral("SIFRE"), KodYaz(QStringLiteral("erp-şifre")));
    // Bound as a blob so that the image comes back as the same bytes.
    insert.bind(QStringLiteral("RESIM"), QByteArray("\x89PNG-resim"), db::Type::Blob);
    insert.exec();

    const std::optional<AnaPencereAyarlari> w = AyarlariYukle(*connection, p, a);
    QVERIFY(w.has_value());
    QCOMPARE(p.Company, QStringLiteral("Velmora Oto"));
    QVERIFY(p.SanalPos);
    QVERIFY(!p.DovizVisible); // NULL
    QCOMPARE(p.vtPassword, QStringLiteral("erp-şifre"));
    QCOMPARE(a.BannerSure, 15);
    // 250 lies above the floor of 100 and is kept for both the left and the footer counts.
    QCOMPARE(a.BannerLeftTekrar, 250);
    QCOMPARE(a.FootherTekrar, 250);
    QVERIFY(w->MusteriIsim);
    QVERIFY(!w->YuruyenYazi);
    QVERIFY(!w->Renk1.has_value());
    QCOMPARE(w->PosResmi, std::optional<QByteArray>(QByteArray("\x89PNG-resim")));
}

void TestSettings::loadReferenceRow()
{
    // The reference company database has every column the copy reads.
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = m_dir->filePath(QStringLiteral("referans.db"));
    // A fresh copy of the reference database is made in the temporary directory and opened from
    // there.
    companydb::copyFreshReferenceDatabase(options.sqlitePath);
    const std::unique_ptr<db::Connection> connection = db::Connection::create(options);
    connection->open();
    TProperties p(dir());
    TAyar a;
    const std::optional<AnaPencereAyarlari> w = AyarlariYukle(*connection, p, a);
    QVERIFY(w.has_value());
    QCOMPARE(p.Company, QStringLiteral("TEVRA OTO B2B Sipariş"));
    QCOMPARE(p.KargoLimitTutar, 1500.0);
    QVERIFY(p.KargoLimitAktif);
    QVERIFY(p.MuadilGelsin);
    // The reference row carries the build's version text.
    QCOMPARE(a.Versiyon, QStringLiteral(VELMORA_VERSION_TEXT));
    QCOMPARE(a.BannerSure, 18);
    // The reference row's repetition count ends at the floor of 100.
    QCOMPARE(a.BannerLeftTekrar, 100);
    QVERIFY(a.SeriOtomatik);
    QVERIFY(!a.MuhasebeOnay);
    QVERIFY(w->MusteriIsim);
    QVERIFY(w->FiyatSekmesi);
    QVERIFY(w->UstBanner); // the demo company shows its banners
    // The colour is compared as the raw stored number.
    QCOMPARE(w->Renk1, std::optional<quint32>(12640511));
    QVERIFY(!w->PosResmi.has_value());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
