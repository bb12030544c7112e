/*
 * Tests the program's data module against a fresh copy of a company database for each test. The
 * areas are building and masking connection texts, classifying connection errors, reconnecting
 * after the file is lost, checking whether a TCP port answers, the login check and what it copies
 * into the program user, loading a customer, and loading dealer and role rights. Most slots build
 * a SirketVeritabani with a setup kind and a terminal number, act through its dataModul or through
 * free functions, then read the database again over a separate connection from baglan and compare
 * the result with what the module copied. init gives every slot a new MessageRecorder, so slots
 * can assert that the module showed no message of its own.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/core/yetkiler.h"
#include "app/giris/portkontrol.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/connectiontext.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/crypto.h"
#include "platform/machineid.h"
#include "platform/version.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QTcpServer>
#include <QtTest>

using testsupport::SirketVeritabani;

namespace {

// The demo login constants are plain char strings; this turns them into QStrings byte by byte, as
// Latin-1.
QString L(const char *text)
{
    return QString::fromLatin1(text);
}

// Built once, when the test program starts, from the demo password, which every demo account
// shares unless a row gives another.
const QString kParola = L(companydb::demo::Parola);

// Replaces a stored procedure of the database copy (the embedded engine keeps them in the file).
void proseduruDegistir(SirketVeritabani &sirket, const QString &ad, const QString &govde)
{
    // The change goes into the database file through a connection of its own, so the data module
    // finds the new procedure body the next time it runs it.
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("update sys_procedures set body=:govde where name=:ad"));
    q.bindText(QStringLiteral("govde"), govde).bindText(QStringLiteral("ad"), ad);
    // Exactly one procedure row must change, so a misspelt procedure name fails here.
    QCOMPARE(q.exec(), 1);
}

int girisKaydiSayisi(SirketVeritabani &sirket)
{
    auto baglanti = sirket.baglan();
    // The count is read from row 0 under the alias N.
    db::Query q(*baglanti, QStringLiteral("select count(*) as N from TB_GIRISKAYIT"));
    return int(q.open().integer(0, QStringLiteral("N")));
}

} // namespace

class TestDataListeModul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // connection texts
    void connectionTextPartByPart();
    void connectionTextParts_data();
    void connectionTextParts();
    void connectionTextQuotesWhatWouldAddAPart();
    void bannerTextDiffersOnlyInName();
    void maskedText();
    void defaultReferenceDatabase();
    void erpConnectionFailureIsMasked();
    void connectionErrorsAreMasked();

    // connection-type errors
    void hataKontrol_data();
    void hataKontrol();
    void hataKontrolKinds();

    // reconnect
    void baglantiKontrol();
    void baglantiKontrolBeforeLogin();

    // reachability
    void portAcikmi();

    // login check
    void loginResults_data();
    void loginResults();
    void loginUnreadableDatabase();
    void loginDealerFields();
    void loginRepresentativeFields_data();
    void loginRepresentativeFields();
    void loginLogsTheAttempt();
    void loginMissingColumn();
    void loginNullResultIsNoSuccess();

    // customer
    void musteriYukle();
    void musteriYukleUnknownCode();

    // rights
    void yetkiYukleWithoutRow();
    void yetkiYukleWithRow();
    void yetkiYukleEachColumn_data();
    void yetkiYukleEachColumn();
    void rolYetkileri();

private:
    // Replaced by init before every slot, so each slot's message list holds only that slot's
    // messages.
    std::unique_ptr<testsupport::MessageRecorder> m_mesajlar;
};

void TestDataListeModul::init()
{
    m_mesajlar = std::make_unique<testsupport::MessageRecorder>();
}

void TestDataListeModul::cleanup()
{
    m_mesajlar.reset();
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::connectionTextPartByPart()
{
    // Terminal 7 is chosen so it shows in the application name as .t7.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 7);
    const QString metin = sirket.dataModul().SirketBaglantiMetni(QStringLiteral("B0001"));
    // The password holds a ';', so it stands in quotes; every other part as it is.
    const QString beklenen =
        QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=") +
        SirketVeritabani::veritabaniKullanicisi() + QStringLiteral(";Initial Catalog=") + sirket.veritabaniYolu() +
        QStringLiteral(";Data Source=") + SirketVeritabani::sunucu() + QStringLiteral(",") +
        QString::number(SirketVeritabani::port()) + QStringLiteral(";Password=\"") +
        SirketVeritabani::veritabaniSifresi() + QStringLiteral("\";Application Name=B0001.t7.v") + VersiyonBilgisi();
    // The application name is the code, then .t and the terminal, then .v and the version, for
    // example B0001.t7.v followed by VersiyonBilgisi().
    QCOMPARE(metin, beklenen);
}

void TestDataListeModul::connectionTextParts_data()
{
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("veritabani");
    QTest::addColumn<QString>("sunucu");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("uygulama");
    QTest::addColumn<QString>("beklenen");
    const QString onEk = QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=");
    // Each row gives the six inputs in column order (user, database, host, port, password,
    // application) followed by the expected text.
    auto satir = [](const char *ad, std::initializer_list<const char *> degerler, const QString &beklenen) {
        QTestData &row = QTest::newRow(ad);
        for (const char *deger : degerler)
            row << QString::fromUtf8(deger);
        row << beklenen;
    };
    satir("plain", {"sa", "TEVRA_B2B", "db.ornek.example", "1433", "gizli", "B0001.t1.v1.0.0.1"},
          onEk + QStringLiteral("sa;Initial Catalog=TEVRA_B2B;Data Source=db.ornek.example,1433;"
                                "Password=gizli;Application Name=B0001.t1.v1.0.0.1"));
    // With every value empty, every key is still written; Data Source is reduced to its bare
    // comma.
    satir("empty values", {"", "", "", "", "", ""},
          onEk + QStringLiteral(";Initial Catalog=;Data Source=,;Password=;Application Name="));
    // An equals sign inside a value is written unquoted; it does not split a part.
    satir("equals sign stays", {"u", "d", "h", "1", "a=b", "x"},
          onEk + QStringLiteral("u;Initial Catalog=d;Data Source=h,1;Password=a=b;Application Name=x"));
    // Turkish letters pass through unchanged. The source literals are read as UTF-8.
    satir("Turkish letters", {"kullanıcı", "ŞİRKET", "h", "1", "çğış", "ÖZKAN.t2.v1"},
          onEk + QStringLiteral("kullanıcı;Initial Catalog=ŞİRKET;Data Source=h,1;Password=çğış;"
                                "Application Name=ÖZKAN.t2.v1"));
}

void TestDataListeModul::connectionTextParts()
{
    QFETCH(QString, kullanici);
    QFETCH(QString, veritabani);
    QFETCH(QString, sunucu);
    QFETCH(QString, port);
    QFETCH(QString, sifre);
    QFETCH(QString, uygulama);
    QFETCH(QString, beklenen);
    // The free function takes the five parts in order (user, database, host, port, password) plus
    // the application name. The dealer-code overload above builds these from the installation.
    QCOMPARE(SirketBaglantiMetni({kullanici, veritabani, sunucu, port, sifre}, uygulama), beklenen);
}

void TestDataListeModul::connectionTextQuotesWhatWouldAddAPart()
{
    // A typed user code may not add a part (here: another database) to the text.
    const QString kimlik = IstemciKimligi(QStringLiteral("x;Initial Catalog=baska"), 1, QStringLiteral("1.0.0.1"));
    QCOMPARE(kimlik, QStringLiteral("x;Initial Catalog=baska.t1.v1.0.0.1"));
    // The password holds both a quote and a semicolon, so the quoting must escape a quote inside a
    // quoted value.
    const QString metin = SirketBaglantiMetni({QStringLiteral("u"), QStringLiteral("asil.db"), QStringLiteral("h"),
                                               QStringLiteral("1"), QStringLiteral("p\"q;r")},
                                              kimlik);
    // Parsing the text back must give every original value, which proves that the injected Initial
    // Catalog stayed inside the application name.
    QCOMPARE(db::connectionTextValue(metin, QStringLiteral("Initial Catalog")), QStringLiteral("asil.db"));
    QCOMPARE(db::connectionTextValue(metin, QStringLiteral("Application Name")), kimlik);
    QCOMPARE(db::connectionTextValue(metin, QStringLiteral("Password")), QStringLiteral("p\"q;r"));
    // Eight parts: the three fixed leading ones plus User ID, Initial Catalog, Data Source,
    // Password and Application Name. An injected part would make nine.
    QCOMPARE(db::parseConnectionText(metin).size(), 8);
}

void TestDataListeModul::bannerTextDiffersOnlyInName()
{
    SirketVeritabani sirket;
    const QString sirketMetni = sirket.dataModul().SirketBaglantiMetni(QStringLiteral("B0001"));
    QString banner;
    // The out-parameter overload and the returning overload must give the same text.
    sirket.dataModul().BannerConnection(banner);
    QCOMPARE(banner, sirket.dataModul().BannerConnection());
    const QString ad = QStringLiteral(";Application Name=");
    // Everything before the Application Name part is identical to the company connection text for
    // the same installation.
    QCOMPARE(banner.left(banner.indexOf(ad)), sirketMetni.left(sirketMetni.indexOf(ad)));
    QVERIFY(banner.endsWith(ad + QStringLiteral("banner")));
    QCOMPARE(db::connectionTextValue(banner, QStringLiteral("Application Name")), QStringLiteral("banner"));
}

void TestDataListeModul::maskedText()
{
    SirketVeritabani sirket;
    const QString metin = sirket.dataModul().SirketBaglantiMetni(QStringLiteral("B0001"));
    // The masked text is meant for messages and logs; the unmasked one still carries the real
    // password.
    const QString gizli = BaglantiMetniniGizle(metin);
    QVERIFY(metin.contains(SirketVeritabani::veritabaniSifresi()));
    QVERIFY(!gizli.contains(QStringLiteral("Gizli")));
    QVERIFY(!gizli.contains(QStringLiteral("Şifre=9")));
    // Only the Password value is replaced by three asterisks; the separators around it remain.
    QVERIFY(gizli.contains(QStringLiteral(";Password=***;")));
    // Other parts keep their values, so a masked text can still be parsed for diagnosis.
    QCOMPARE(db::connectionTextValue(gizli, QStringLiteral("User ID")), SirketVeritabani::veritabaniKullanicisi());
}

void TestDataListeModul::defaultReferenceDatabase()
{
    // An embedded installation without a database name works on the reference database at its
    // default place; without an address or port the login still has its text.
    SirketVeritabani sirket;
    // The database name is stored encrypted with a password derived from the program key, so an
    // empty name is written the same way the installation writes one.
    const QString parola = ParolaUret(sirket.context().properties().ProgramKey());
    sirket.kurulumDegeriYaz(ini::Database, Sifrele3DES(QString(), parola));
    // The port is emptied and the host is set to an invalid value; both must come back empty
    // rather than stopping the lookup.
    QVERIFY(IniYaz(sirket.programDir().path(), ini::FileName, ini::Connect, ini::Port, QString()));
    QVERIFY(IniYaz(sirket.programDir().path(), ini::FileName, ini::Connect, ini::Host, QStringLiteral("bozuk!")));
    const BaglantiBilgisi bilgi = SirketBaglantiBilgisi(sirket.context().properties());
    QCOMPARE(bilgi.veritabani, companydb::defaultReferencePath());
    QCOMPARE(bilgi.port, QString());
    QCOMPARE(bilgi.sunucu, QString());
}

void TestDataListeModul::erpConnectionFailureIsMasked()
{
    SirketVeritabani sirket;
    TProperties &p = sirket.context().properties();
    // The ERP password also appears in the path of a missing database file, so the engine's error
    // message would carry it unless it is masked.
    p.vtUserName = QStringLiteral("netsis");
    p.vtPassword = QStringLiteral("ErpGizli42");
    p.vtHostName = QStringLiteral("erp.ornek.example");
    p.AktarimSirketi = sirket.programDir().filePath(QStringLiteral("ErpGizli42/yok.db"));
    // The data module shows nothing: the failure is an error, not of the connection kind (the
    // company connection is fine), with the masked text.
    QString metin;
    try {
        sirket.dataModul().NetsisBaglan();
        QFAIL("the ERP connection opened");
    } catch (const db::Error &hata) {
        // The failure counts neither as a connection error nor by HataKontrol, so it cannot
        // trigger the reconnect path meant for the company database.
        QVERIFY(!hata.isConnectionError());
        QVERIFY(!HataKontrol(hata));
        metin = hata.message();
    }
    // The module reports only by throwing; it shows no message itself.
    QVERIFY(m_mesajlar->messages().isEmpty());
    QVERIFY(metin.startsWith(QStringLiteral("Netsis Server'e bağlanamadı !...")));
    QVERIFY2(!metin.contains(QStringLiteral("ErpGizli42")), qPrintable(metin));
    // The failed attempt leaves the ERP handle closed.
    QVERIFY(!sirket.dataModul().dbNetsis().isOpen());

    // With the ERP database there, the connection opens.
    p.AktarimSirketi = sirket.veritabaniYolu();
    sirket.dataModul().NetsisBaglan();
    QVERIFY(sirket.dataModul().dbNetsis().isOpen());
}

void TestDataListeModul::connectionErrorsAreMasked()
{
    // The engine names the file in its message: a password that is part of that name is masked.
    const QString metin = SirketBaglantiMetni({QStringLiteral("u"), QStringLiteral("/yok/Parola123/sirket.db"),
                                               QString(), QString(), QStringLiteral("Parola123")},
                                              QStringLiteral("x"));
    // The embedded engine reads the database value as a file path, so the missing folder makes
    // open fail.
    auto baglanti = BaglantiOlustur(metin, db::Engine::Sqlite);
    try {
        baglanti->open();
        QFAIL("opened a missing file");
    } catch (const db::Error &hata) {
        QVERIFY(hata.isConnectionError());
        QVERIFY2(!hata.message().contains(QStringLiteral("Parola123")), qPrintable(hata.message()));
        // what() is checked as well as message(), because a caller that logs the std::exception
        // text must not see the password either.
        QVERIFY(!QString::fromUtf8(hata.what()).contains(QStringLiteral("Parola123")));
    }
    // Calls on a connection that never opened are connection errors, too.
    QVERIFY_THROWS_EXCEPTION(db::Error, baglanti->execute(QStringLiteral("select 1")));
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::hataKontrol_data()
{
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("baglanti");
    // For each known connection-failure text, three rows are made: the text alone counts; the text
    // embedded in a longer driver message counts; the text in upper case does not, so the matching
    // is case-sensitive.
    for (const QString &metin : BaglantiHatasiMetinleri()) {
        QTest::newRow(qPrintable(metin)) << metin << true;
        QTest::newRow(qPrintable(QStringLiteral("inside: ") + metin))
            << QStringLiteral("[Microsoft][ODBC] ") + metin + QStringLiteral(" (hata 42)") << true;
        QTest::newRow(qPrintable(QStringLiteral("upper: ") + metin)) << metin.toUpper() << false;
    }
    // A known text in another letter case, or a socket error with another number, does not count.
    QTest::newRow("lower-case socket") << QStringLiteral("socket error # 10054") << false;
    QTest::newRow("other socket error") << QStringLiteral("Socket Error # 10061") << false;
    QTest::newRow("syntax") << QStringLiteral("Incorrect syntax near 'FROM'") << false;
    // An empty message is never a connection error.
    QTest::newRow("empty") << QString() << false;
}

void TestDataListeModul::hataKontrol()
{
    QFETCH(QString, mesaj);
    QFETCH(bool, baglanti);
    // The string, db::Error and std::runtime_error overloads must all agree on the same text.
    QCOMPARE(HataKontrol(mesaj), baglanti);
    QCOMPARE(HataKontrol(db::Error(db::Error::Kind::General, mesaj)), baglanti);
    QCOMPARE(HataKontrol(std::runtime_error(mesaj.toStdString())), baglanti);
}

void TestDataListeModul::hataKontrolKinds()
{
    // The backends' own classification counts whatever the text says.
    QVERIFY(HataKontrol(db::Error(db::Error::Kind::Connection, QStringLiteral("Veritabanı bağlantısı kapalı"))));
    // A Connection kind counts with any message or state; the Timeout and Column kinds below do
    // not, even though their text looks related.
    QVERIFY(HataKontrol(db::Error(db::Error::Kind::Connection, QStringLiteral("x"), QStringLiteral("08S01"))));
    QVERIFY(!HataKontrol(db::Error(db::Error::Kind::Timeout, QStringLiteral("Query timeout expired"))));
    QVERIFY(!HataKontrol(db::Error(db::Error::Kind::Column, QStringLiteral("SONUC: Alan bulunamadı"))));
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::baglantiKontrol()
{
    SirketVeritabani sirket;
    // Records the calls the main window receives through the context, so the loss handling can be
    // checked without a real window.
    testsupport::AnaPencereKaydi frame(sirket.context());
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), kParola));
    QVERIFY(sirket.context().OturumAcik);
    TDataListeModul &modul = sirket.dataModul();

    // The file is there: a silent reconnect.
    QVERIFY(modul.BaglantiKontrol());
    QVERIFY(m_mesajlar->messages().isEmpty());
    QVERIFY(modul.dbSirket().isOpen());
    QVERIFY(sirket.context().OturumAcik);
    // A real query proves the reopened connection can be used, not just that it is open.
    db::Query q(modul.dbSirket(), QStringLiteral("select count(*) as N from VW_CARI"));
    QVERIFY(q.open().integer(0, QStringLiteral("N")) > 0);

    // The file is gone: no session, and the context tells the frame (which shows the loss message
    // and ends the program); the data module itself shows nothing.
    QSignalSpy koptu(&sirket.context(), &AppContext::baglantiKoptu);
    // The database and its write-ahead and shared-memory side files are removed, so nothing of the
    // database remains to reopen.
    for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(sirket.veritabaniYolu() + ek);
    QVERIFY(!modul.BaglantiKontrol());
    QVERIFY(m_mesajlar->messages().isEmpty());
    QCOMPARE(koptu.count(), 1);
    QVERIFY(!sirket.context().OturumAcik);
    // The context asks the frame to close the program exactly once.
    QCOMPARE(frame.cagrilar.count(QStringLiteral("programiKapat")), 1);
    QVERIFY(!modul.dbSirket().isOpen());
    // No new reference database was made in its place.
    QVERIFY(!QFile::exists(sirket.veritabaniYolu()));
}

void TestDataListeModul::baglantiKontrolBeforeLogin()
{
    // Without a frame and without a connection text: the loss is told, nothing else to close.
    SirketVeritabani sirket;
    QSignalSpy koptu(&sirket.context(), &AppContext::baglantiKoptu);
    // With no login and no frame, BaglantiKontrol still returns false and emits the loss signal
    // exactly once.
    QVERIFY(!sirket.dataModul().BaglantiKontrol());
    QCOMPARE(koptu.count(), 1);
}

void TestDataListeModul::portAcikmi()
{
    QTcpServer sunucu;
    QVERIFY(sunucu.listen(QHostAddress::LocalHost));
    // The port of a server that is listening now must answer, both by address and by name.
    const int acik = sunucu.serverPort();
    QVERIFY(PortAcikmi(QStringLiteral("127.0.0.1"), acik));
    QVERIFY(PortAcikmi(QStringLiteral("localhost"), acik));

    QTcpServer kapanan;
    QVERIFY(kapanan.listen(QHostAddress::LocalHost));
    // The port of a server that was just closed is expected to refuse.
    const int kapali = kapanan.serverPort();
    kapanan.close();
    QVERIFY(!PortAcikmi(QStringLiteral("127.0.0.1"), kapali));
    // An empty host, port 0 and a port above 65535 are rejected.
    QVERIFY(!PortAcikmi(QString(), acik));
    QVERIFY(!PortAcikmi(QStringLiteral("127.0.0.1"), 0));
    QVERIFY(!PortAcikmi(QStringLiteral("127.0.0.1"), 70000));
    // A name under the reserved .invalid domain cannot resolve. The call gets 1000 as its third
    // argument.
    QVERIFY(!PortAcikmi(QStringLiteral("yok.invalid"), acik, 1000));
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::loginResults_data()
{
    QTest::addColumn<int>("kurulum");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("sonuc");
    // The setup goes in as an int because the column type is int. The rows pair each case with its
    // expected code: 0 for the successful logins; 7 for a wrong password, an unknown code, a
    // dealer code in representative mode, or the first terminal's password on the second; 8 for a
    // terminal without a password; 2 for a closed account.
    const int bayi = int(SirketVeritabani::Kurulum::Bayi);
    const int plasiyer = int(SirketVeritabani::Kurulum::Plasiyer);
    QTest::newRow("dealer") << bayi << 1 << L(companydb::demo::Bayi) << kParola << 0;
    QTest::newRow("dealer, second terminal")
        << bayi << 2 << L(companydb::demo::Bayi) << L(companydb::demo::IkinciTerminalParolasi) << 0;
    QTest::newRow("dealer, wrong password") << bayi << 1 << L(companydb::demo::Bayi) << QStringLiteral("12345") << 7;
    QTest::newRow("dealer, first terminal's password on the second")
        << bayi << 2 << L(companydb::demo::Bayi) << kParola << 7;
    QTest::newRow("unknown dealer") << bayi << 1 << QStringLiteral("B9999") << kParola << 7;
    QTest::newRow("terminal without password") << bayi << 5 << L(companydb::demo::Bayi) << kParola << 8;
    QTest::newRow("closed account") << bayi << 1 << L(companydb::demo::KapaliBayi) << kParola << 2;
    QTest::newRow("representative") << plasiyer << 1 << L(companydb::demo::Temsilci) << kParola << 0;
    QTest::newRow("representative, wrong password")
        << plasiyer << 1 << L(companydb::demo::Temsilci) << QStringLiteral("x") << 7;
    QTest::newRow("dealer code in representative mode") << plasiyer << 1 << L(companydb::demo::Bayi) << kParola << 7;
}

void TestDataListeModul::loginResults()
{
    QFETCH(int, kurulum);
    QFETCH(int, terminal);
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(int, sonuc);
    SirketVeritabani sirket(SirketVeritabani::Kurulum(kurulum), terminal);
    // The fourth argument false makes this a real login, which is written to the log; see
    // loginLogsTheAttempt.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(kod, sifre, sirket.girisModu(), false), sonuc);
    // The company connection stays open whatever the result.
    QVERIFY(sirket.dataModul().dbSirket().isOpen());
    QVERIFY(m_mesajlar->messages().isEmpty());
}

void TestDataListeModul::loginUnreadableDatabase()
{
    SirketVeritabani sirket;
    TDataListeModul &modul = sirket.dataModul();
    // A first successful login opens the connection that the broken file then has to close.
    QCOMPARE(modul.KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, false), 0);

    // Not a database: 1, and the connection is left closed.
    QFile dosya(sirket.veritabaniYolu());
    // The side files are removed before the overwrite, so the engine cannot rebuild the database
    // from them.
    for (const QString &ek : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(sirket.veritabaniYolu() + ek);
    QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' make a file that exists but is no database.
    dosya.write(QByteArray(4096, 'x'));
    dosya.close();
    // An unreadable database gives 1 and leaves the connection closed.
    QCOMPARE(modul.KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, false), 1);
    QVERIFY(!modul.dbSirket().isOpen());

    // Missing: 1 as well.
    QVERIFY(QFile::remove(sirket.veritabaniYolu()));
    // A missing file gives 1 as well, and the login does not create a new database in its place.
    QCOMPARE(modul.KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, false), 1);
    QVERIFY(!QFile::exists(sirket.veritabaniYolu()));
}

void TestDataListeModul::loginDealerFields()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 1);
    TProgramUser &user = sirket.context().user();
    // What a representative's earlier answer could have left behind.
    user.PlasiyerKodu = QStringLiteral("P01");
    user.CepIsk = true;
    user.KullaniciTipi = 2;
    const QString kod = L(companydb::demo::FaturaKilitliBayi);
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(kod, kParola, 1, false), 0);

    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select * from TB_CARISABIT where cari_kod=:kod"));
    q.bindText(QStringLiteral("kod"), kod);
    const db::RowSet &c = q.open();
    // A dealer login resets the type to 0, the representative flag to "H", and the representative
    // code and pocket discount to empty and false.
    QCOMPARE(user.KullaniciTipi, 0);
    QCOMPARE(user.Plasiyermi, QStringLiteral("H"));
    QVERIFY(!user.plasiyer());
    QCOMPARE(user.PlasiyerKodu, QString());
    QCOMPARE(user.CepIsk, false);
    QCOMPARE(user.Durumu, QStringLiteral("B"));
    QCOMPARE(user.CariPlasiyerKodu, c.text(0, QStringLiteral("PLASIYER_KODU")));
    QVERIFY(!user.CariPlasiyerKodu.isEmpty());
    QCOMPARE(user.KargoLimitAktif, c.boolean(0, QStringLiteral("IS_KARGOLIMIT")));
    QCOMPARE(user.IadeYetki, c.text(0, QStringLiteral("IADEYETKI")));
    // A dealer's terminal comes from the installation, here 1.
    QCOMPARE(user.TerninalNo, 1);
    // The login does not load the customer: that is MusteriYukle's.
    QCOMPARE(user.CariKodu, QString());

    // A dealer whose cargo limit applies.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(QStringLiteral("B0004"), kParola, 1, false), 0);
    QVERIFY(user.KargoLimitAktif);
    QCOMPARE(user.IadeYetki, QStringLiteral("E"));
    QCOMPARE(user.Durumu, QString());
}

void TestDataListeModul::loginRepresentativeFields_data()
{
    QTest::addColumn<QString>("kod");
    QTest::newRow("representative") << L(companydb::demo::Temsilci);
    QTest::newRow("second representative") << QStringLiteral("P02");
    QTest::newRow("back office") << L(companydb::demo::MerkezKullanicisi);
}

void TestDataListeModul::loginRepresentativeFields()
{
    QFETCH(QString, kod);
    // The installation's terminal does not matter for a representative.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer, 9);
    {
        auto baglanti = sirket.baglan();
        // The ERP password is stored encrypted with KodYaz and the spare fields get known values,
        // so the copying of both can be checked.
        db::Query yaz(*baglanti, QStringLiteral("update tb_plasiyer set netsis_sifre=:s, fyedek=2.5, syedek='ek', "
                                                "byedek=1 where plasiyer_giris_kodu=:kod"));
        yaz.bindText(QStringLiteral("s"), KodYaz(QStringLiteral("erp-şifre"))).bindText(QStringLiteral("kod"), kod);
        QCOMPARE(yaz.exec(), 1);
    }
    TProgramUser &user = sirket.context().user();
    // The installation's terminal is 9 before the login; after it, 1 is expected.
    QCOMPARE(user.TerninalNo, 9);
    // Login mode 0 is the representative mode used throughout this file.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(kod, kParola, 0, false), 0);

    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kod"));
    q.bindText(QStringLiteral("kod"), kod);
    const db::RowSet &p = q.open();
    QCOMPARE(user.Plasiyermi, QStringLiteral("E"));
    QCOMPARE(user.PlasiyerKodu, kod);
    QCOMPARE(user.TerninalNo, 1);
    QCOMPARE(user.KullaniciTipi, int(p.integer(0, QStringLiteral("kullanici_tipi"))));
    QCOMPARE(user.TicarisetUser, p.text(0, QStringLiteral("netsis_adi")));
    // The user holds the decrypted ERP password.
    QCOMPARE(user.TicarisetPassword, QStringLiteral("erp-şifre"));
    // The restriction column becomes a one-element list.
    QCOMPARE(user.PlasiyerCariKisit, QStringList{p.text(0, QStringLiteral("plskisit"))});
    QCOMPARE(user.CariPlasiyerKodu, p.text(0, QStringLiteral("plasiyer_kodu")));
    QCOMPARE(user.CepIsk, p.boolean(0, QStringLiteral("isk_isactive")));
    QCOMPARE(user.CepIskKisit, p.boolean(0, QStringLiteral("iskkisit_isactive")));
    QCOMPARE(user.SiparisMessage, p.boolean(0, QStringLiteral("siparis_message")));
    QCOMPARE(user.PosMessage, p.boolean(0, QStringLiteral("pos_message")));
    QCOMPARE(user.IsOzelFiyat, p.boolean(0, QStringLiteral("isozelfiyat")));
    QCOMPARE(user.IadeYetki, p.text(0, QStringLiteral("iadeyetki")));
    QCOMPARE(user.FYedek, 2.5);
    QCOMPARE(user.SYedek, QStringLiteral("ek"));
    QCOMPARE(user.bYedek, true);
    // SiparisGecebilme is true after a representative login.
    QVERIFY(user.SiparisGecebilme);
}

void TestDataListeModul::loginLogsTheAttempt()
{
    SirketVeritabani sirket;
    // The row count before the call is kept, so the log check does not depend on rows the database
    // already holds.
    const int once = girisKaydiSayisi(sirket);
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(L(companydb::demo::Bayi), QStringLiteral("yanlis"), 1, false), 7);
    QCOMPARE(girisKaydiSayisi(sirket), once + 1);
    // The check flag asks for a check only.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, true), 0);
    QCOMPARE(girisKaydiSayisi(sirket), once + 1);

    auto baglanti = sirket.baglan();
    // Ordering by the key, newest first, puts the attempt just logged in row 0.
    db::Query q(*baglanti, QStringLiteral("select * from TB_GIRISKAYIT order by INCKEYNO desc"));
    const db::RowSet &kayit = q.open();
    QCOMPARE(kayit.text(0, QStringLiteral("GIRIS_KODU")), L(companydb::demo::Bayi));
    QCOMPARE(kayit.text(0, QStringLiteral("PLASIYERMI")), QStringLiteral("H"));
    QCOMPARE(kayit.integer(0, QStringLiteral("SONUC")), 7);
    // The log row carries the machine, product and disk identifiers as the platform reports them.
    QCOMPARE(kayit.text(0, QStringLiteral("CPUID")), MakineKimligi());
    QCOMPARE(kayit.text(0, QStringLiteral("PRODUCTID")), UrunKimligi());
    QCOMPARE(kayit.text(0, QStringLiteral("HDDID")), DiskSeriNo());
}

void TestDataListeModul::loginMissingColumn()
{
    SirketVeritabani sirket;
    // This procedure answer has every column the login reads except IADEYETKI.
    proseduruDegistir(sirket, QStringLiteral("ap_LoginKontrol"),
                      QStringLiteral("SELECT 0 AS SONUC, 'B' AS CARIDURUM, 'P09' AS PLSKODU, 1 AS IS_KARGOLIMIT, "
                                     "0 AS BYEDEK, 0 AS FYEDEK, '' AS SYEDEK"));
    TProgramUser &user = sirket.context().user();
    try {
        sirket.dataModul().KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, false);
        QFAIL("a missing column went unnoticed");
    } catch (const db::Error &hata) {
        // The missing column is reported as a Column error that names it.
        QCOMPARE(hata.kind(), db::Error::Kind::Column);
        QVERIFY(hata.message().contains(QStringLiteral("IADEYETKI")));
    }
    // Nothing of the incomplete answer was copied.
    QCOMPARE(user.Durumu, QString());
    QCOMPARE(user.CariPlasiyerKodu, QString());
    QCOMPARE(user.Plasiyermi, QString());
}

void TestDataListeModul::loginNullResultIsNoSuccess()
{
    SirketVeritabani sirket;
    proseduruDegistir(sirket, QStringLiteral("ap_LoginKontrol"),
                      QStringLiteral("SELECT NULL AS SONUC, '' AS CARIDURUM, '' AS PLSKODU, 0 AS IS_KARGOLIMIT, "
                                     "0 AS BYEDEK, 0 AS FYEDEK, '' AS SYEDEK, '' AS IADEYETKI"));
    const int sonuc = sirket.dataModul().KullaniciGirisTest(L(companydb::demo::Bayi), kParola, 1, false);
    // A NULL result must not count as success; it maps to the unknown-result code.
    QVERIFY(sonuc != GirisBasarili);
    QCOMPARE(sonuc, int(GirisBilinmeyen));
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::musteriYukle()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    testsupport::AnaPencereKaydi frame(sirket.context());
    // Logs in as the representative first, so the customer is loaded within an open session.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(L(companydb::demo::Temsilci), kParola, 0, false), 0);

    const QString kod = L(companydb::demo::TumKilitliBayi);
    // The third argument is 1 in every call in this file.
    MusteriYukle(sirket.context(), kod, 1);
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select * from VW_CARI where cari_kod=:kod"));
    q.bindText(QStringLiteral("kod"), kod);
    const db::RowSet &c = q.open();
    const TProgramUser &user = sirket.context().user();
    QCOMPARE(user.CariKodu, kod);
    QCOMPARE(user.Cariisim, c.text(0, QStringLiteral("cari_isim")));
    QVERIFY(!user.Cariisim.isEmpty());
    QCOMPARE(user.CariAdres, c.text(0, QStringLiteral("adres1")));
    QCOMPARE(user.CariIl, c.text(0, QStringLiteral("il")));
    QCOMPARE(user.CariIlce, c.text(0, QStringLiteral("ilce")));
    QCOMPARE(user.CariTel, c.text(0, QStringLiteral("tel1")));
    // This customer's status comes out as "C".
    QCOMPARE(user.Durumu, QStringLiteral("C"));
    QCOMPARE(user.KosulKodu, c.text(0, QStringLiteral("KOSUL_KODU")));
    QCOMPARE(user.KargoLimitAktif, c.boolean(0, QStringLiteral("IS_KARGOLIMIT")));
    // The frame is told once for each customer loaded.
    QCOMPARE(frame.cagrilar, QStringList{QStringLiteral("musteriYuklendi")});

    // The linked-accounts code and the cargo limit of another customer replace the earlier ones.
    MusteriYukle(sirket.context(), L(companydb::demo::AyniCariBayi), 1);
    QCOMPARE(user.AyniCari, QStringLiteral("OZKAN"));
    QCOMPARE(user.Durumu, QString());
    MusteriYukle(sirket.context(), QStringLiteral("B0004"), 1);
    QVERIFY(user.KargoLimitAktif);
    QCOMPARE(user.AyniCari, QString());
    // Three loads, three calls to the frame.
    QCOMPARE(frame.cagrilar.size(), 3);
}

void TestDataListeModul::musteriYukleUnknownCode()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), kParola));
    const TProgramUser &user = sirket.context().user();
    QVERIFY(!user.Cariisim.isEmpty());
    // No frame: nothing to refresh, and no failure for it.
    MusteriYukle(sirket.context(), QStringLiteral("YOK01"), 1);
    QCOMPARE(user.CariKodu, QStringLiteral("YOK01"));
    QCOMPARE(user.Cariisim, QString());
    QCOMPARE(user.CariAdres, QString());
    QCOMPARE(user.CariTel, QString());
    QCOMPARE(user.Durumu, QString());
    QCOMPARE(user.KosulKodu, QString());
    QCOMPARE(user.KargoLimitAktif, false);
}

// ---------------------------------------------------------------------------------------------

void TestDataListeModul::yetkiYukleWithoutRow()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), kParola));
    TProgramUser &user = sirket.context().user();
    // The flags and the context's rights are set to non-default values first, so the test shows
    // that loading without a rights row restores them.
    user.SiparisGecebilme = false;
    user.Aramayapsin = false;
    sirket.context().cariYetkileri = CariYetkileri{};
    // With no rights row, nothing is returned, both flags go back to granted, and the context's
    // rights are cleared.
    QCOMPARE(sirket.dataModul().YetkiYukle(user.CariKodu, user.TerninalNo), std::nullopt);
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(user.Aramayapsin);
    QCOMPARE(sirket.context().cariYetkileri, std::nullopt);
}

void TestDataListeModul::yetkiYukleWithRow()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 2);
    const QString kod = L(companydb::demo::KisitliTerminalBayisi);
    QVERIFY(sirket.girisYap(kod, L(companydb::demo::IkinciTerminalParolasi)));
    TDataListeModul &modul = sirket.dataModul();

    // Terminal 2 has a row of its own: no searching, no quantities; everything else granted.
    const std::optional<CariYetkileri> yetki = modul.YetkiYukle(kod, 2);
    QVERIFY(yetki);
    CariYetkileri beklenen;
    beklenen.aramaYapsin = false;
    beklenen.miktarGoster = false;
    QCOMPARE(*yetki, beklenen);
    QCOMPARE(sirket.context().cariYetkileri, yetki);
    QVERIFY(!sirket.context().user().Aramayapsin);
    QVERIFY(sirket.context().user().SiparisGecebilme);
    // nesneler lists, for each widget name, whether it is visible; a denied quantity hides both
    // balance columns.
    const QList<NesneGorunurlugu> nesneler = yetki->nesneler();
    QVERIFY(nesneler.contains(NesneGorunurlugu{QStringLiteral("grdAramaViewBakiye"), false}));
    QVERIFY(nesneler.contains(NesneGorunurlugu{QStringLiteral("Grdv_Spt_Bakiye"), false}));
    QVERIFY(nesneler.contains(NesneGorunurlugu{QStringLiteral("tabCariHareket"), true}));

    // The row for every terminal answers for a terminal without one.
    const std::optional<CariYetkileri> herTerminal = modul.YetkiYukle(QStringLiteral("B0004"), 7);
    QVERIFY(herTerminal);
    QVERIFY(!herTerminal->siparisGecme);
    QVERIFY(!herTerminal->hareketGorme);
    QVERIFY(!sirket.context().user().SiparisGecebilme);
    QVERIFY(sirket.context().user().Aramayapsin);

    // Terminal 1 of the restricted dealer has no row at all.
    QCOMPARE(modul.YetkiYukle(kod, 1), std::nullopt);
    QVERIFY(sirket.context().user().Aramayapsin);
    QCOMPARE(sirket.context().cariYetkileri, std::nullopt);
}

void TestDataListeModul::yetkiYukleEachColumn_data()
{
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<int>("deger");
    QTest::addColumn<QStringList>("nesneler"); // widgets that follow the column
    // Each row is named COLUMN=value.
    auto satir = [](const char *sutun, int deger, const QStringList &nesneler) {
        QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(L(sutun)).arg(deger))) << L(sutun) << deger << nesneler;
    };
    satir("SIPARIS_GECME", 0, {});
    satir("ARAMA_YAPSIN", 0, {});
    satir("HAREKET_GORME", 0, {QStringLiteral("tabCariHareket")});
    satir("YASLANDIRMA_GORME", 0, {QStringLiteral("btnYaslandirma")});
    satir("POS_KULLANIM", 0, {QStringLiteral("tabPos"), QStringLiteral("btnSanalPos")});
    satir("BEKLEMEVRAK_GORME", 0, {QStringLiteral("tabEvrakListesi")});
    satir("ENCOKSATAN_GORME", 0, {QStringLiteral("tabEnCokSatan")});
    satir("REPXPERT_GORME", 0, {QStringLiteral("tabMarkaSatis")});
    satir("RESIM_GOSTER", 0, {QStringLiteral("grdAramaViewResim"), QStringLiteral("grdSepetViewResim")});
    satir("MUADIL_GOSTER", 0,
          {QStringLiteral("grdAramaViewmuadil"), QStringLiteral("mmMuadilleriniGoster"),
           QStringLiteral("grdv_spt_Muadil")});
    // The denial: true hides.
    satir("MIKTAR_GOSTERME", 1, {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("Grdv_Spt_Bakiye")});
}

void TestDataListeModul::yetkiYukleEachColumn()
{
    QFETCH(QString, sutun);
    QFETCH(int, deger);
    QFETCH(QStringList, nesneler);
    SirketVeritabani sirket;
    {
        auto baglanti = sirket.baglan();
        // Every other column at its granting default.
        db::Query yaz(*baglanti, QStringLiteral("insert into TB_CARIYETKI (CARI_KOD, TERMINAL_NO, %1) "
                                                "values (:kod, 3, :deger)")
                                     .arg(sutun));
        yaz.bindText(QStringLiteral("kod"), QStringLiteral("B0020")).bindInt(QStringLiteral("deger"), deger);
        QCOMPARE(yaz.exec(), 1);
    }
    QVERIFY(sirket.girisYap(QStringLiteral("B0020"), kParola));
    // Terminal 3 is passed explicitly, because the rights row above was written for it.
    const std::optional<CariYetkileri> yetki = sirket.dataModul().YetkiYukle(QStringLiteral("B0020"), 3);
    QVERIFY(yetki);
    const TProgramUser &user = sirket.context().user();
    // Each of these two flags is false only in the row that denies it.
    QCOMPARE(user.SiparisGecebilme, sutun != QLatin1String("SIPARIS_GECME"));
    QCOMPARE(user.Aramayapsin, sutun != QLatin1String("ARAMA_YAPSIN"));
    // Every listed widget is hidden exactly when its name is in the row's list, and visible
    // otherwise.
    for (const NesneGorunurlugu &nesne : yetki->nesneler())
        QVERIFY2(nesne.gorunur != nesneler.contains(nesne.nesneAdi), qPrintable(nesne.nesneAdi));
    // Every expected name must also appear in the list, so a widget missing from nesneler cannot
    // pass unnoticed.
    for (const QString &ad : nesneler) {
        bool bulundu = false;
        for (const NesneGorunurlugu &nesne : yetki->nesneler())
            bulundu = bulundu || nesne.nesneAdi == ad;
        QVERIFY2(bulundu, qPrintable(ad));
    }
}

void TestDataListeModul::rolYetkileri()
{
    TProgramUser bayi;
    bayi.Plasiyermi = QStringLiteral("H");
    // A dealer gets a default-built rights value, and every widget in its list is hidden.
    QCOMPARE(RolYetkileriHesapla(bayi), RolYetkileri{});
    for (const NesneGorunurlugu &nesne : RolYetkileriHesapla(bayi).nesneler())
        QVERIFY2(!nesne.gorunur, qPrintable(nesne.nesneAdi));

    TProgramUser plasiyer;
    plasiyer.Plasiyermi = QStringLiteral("E");
    plasiyer.KullaniciTipi = 1;
    // Type 1 with the order-message flag set still gets no order alert.
    plasiyer.SiparisMessage = true; // not type 2: no alert
    RolYetkileri r = RolYetkileriHesapla(plasiyer);
    QVERIFY(r.plasiyerSayfasi && r.siparisIslemleri && r.siparisBakiyeMenuleri && r.stokListesiExcel &&
            r.ciroTarihiSutunu && r.bugunBakiyeSutunu && r.musteriBilgileri && r.cariSecim && r.cepIskontoSutunu &&
            r.stokHareketMenusu && r.plasiyerKisayollari);
    // The special-price column appears only once IsOzelFiyat is set.
    QVERIFY(!r.ozelFiyatSutunu);
    QVERIFY(!r.excelAktar && !r.satisDestek && !r.siparisOnayUyarisi && !r.posUyarisi && !r.uyariSesi);
    QVERIFY(r.nesneler().contains(NesneGorunurlugu{QStringLiteral("ackCariSecim"), true}));
    QVERIFY(r.nesneler().contains(NesneGorunurlugu{QStringLiteral("grdv_spt_OzelFiyat"), false}));
    plasiyer.IsOzelFiyat = true;
    QVERIFY(RolYetkileriHesapla(plasiyer).ozelFiyatSutunu);

    // The head-office user is the representative with type 2; the order message is on and the POS
    // message is off.
    TProgramUser merkez = plasiyer;
    merkez.KullaniciTipi = 2;
    merkez.SiparisMessage = true;
    merkez.PosMessage = false;
    r = RolYetkileriHesapla(merkez);
    QVERIFY(r.excelAktar && r.ciroEdilenSutunu && r.satisDestek && r.uyariSesi && r.siparisOnayUyarisi);
    // PosMessage false gives no POS alert, even for type 2.
    QVERIFY(!r.posUyarisi);
    QVERIFY(r.plasiyerSayfasi);
    QVERIFY(r.nesneler().contains(NesneGorunurlugu{QStringLiteral("btnSatisDestek"), true}));
    QVERIFY(r.nesneler().contains(NesneGorunurlugu{QStringLiteral("mnItemSepet_Excel"), true}));
}

// Runs with a core application only; no slot here shows a widget.
QTEST_GUILESS_MAIN(TestDataListeModul)
#include "tst_datalistemodul.moc"
