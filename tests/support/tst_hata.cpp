/*
 * Tests the program's error handling. It covers masking passwords and known secrets in error text,
 * naming the log file, reading the mail server setting, and the installation tool writing the mail
 * keys. It then checks how UygulamaHatasi routes errors: connection errors reconnect silently, and
 * other errors write one masked log line and show TfrmHata. Most cases log into a SirketVeritabani
 * test company. Either UygulamaHatasi opens the window through ModalDriver, which answers the
 * named dialog and fails the test on any other, or AcikHataPenceresi shows TfrmHata directly so
 * its report, save, mail, exit and continue buttons can be clicked. The last case drives the order
 * explanation window against the test database.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/version.h"
#include "support/hata.h"
#include "support/hataaciklama.h"
#include "support/hataform.h"
#include "tests/platform/yerelsmtp.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "tools/kurulum/kurulum.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::findChildOrFail;
using testsupport::SirketVeritabani;

namespace {

QString s(const char *text)
{
    // Literals are read as UTF-8 so the Turkish letters compare equal to the program's QString
    // values.
    return QString::fromUtf8(text);
}

QString logYolu(const AppContext &context)
{
    return logDosyasi(context.programDir());
}

// A missing or unreadable log gives an empty list.
QStringList logSatirlari(const AppContext &context)
{
    QFile dosya(logYolu(context));
    if (!dosya.open(QIODevice::ReadOnly))
        return {};
    QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(QLatin1Char('\n'));
    // The log ends each line with a newline, so split leaves one trailing empty element: "a\nb\n"
    // gives ["a","b",""], which becomes 2 lines.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

// The report of a window whose fields were filled, with the time field taken from the window.
QStringList beklenenRapor(const QString &company, const QString &musteri, const QString &zaman, const QString &baslik,
                          const QString &sinif, const QString &gonderen, const QString &aciklama)
{
    // Each element is one line of the report as HataRaporu returns it. The time is passed in from
    // the window's field, so its format is not repeated here. Callers pass the company and message
    // already HTML-escaped, the way the report shows them.
    return {s("<html>"),
            s("<Title>Hata Bildirim Raporu</Title>"),
            s("<Body style=\"font-family: verdana;\">"),
            s("<Center>"),
            s("<H4>KVZ Yazılım"),
            s("<br>Hata Bildirim Raporu<br><H4>"),
            s("<HR Style=\"Color: Red;\">"),
            s("<Table Width=\"100%\">"),
            s("<TR>"),
            s("<TD Width='17%'><b>Program Türü"),
            s("<TD Style=\"Color: Navy;\"><b>") + company + s(" Velmora<b>"),
            s("<TR>"),
            s("<TR>"),
            s("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
            s("<TD Style=\"Color: Navy;\"><b>") + musteri + s("<b>"),
            s("<TR>"),
            s("<TR>"),
            s("<TD Width='17%'><b>Program Versiyonu"),
            s("<TD Style=\"Color: Navy;\"><b>") + VersiyonBilgisi() + s("<b>"),
            s("<TR>"),
            s("<TD><b>Tarih"),
            s("<TD Style=\"Color: Navy;\"><B>") + zaman,
            s("<TR>"),
            s("<TD><b>Başlık<TD>"),
            baslik,
            s("<TR>"),
            s("<TD><b>Sınf Adı<TD>"),
            sinif,
            s("<TR>"),
            s("<TD><b>Hatayı oluşturan<TD>"),
            gonderen,
            s("<TR>"),
            s("<TD><b>Hata açıklaması<TD>"),
            aciklama,
            s("</Table>"),
            s("<BR><HR Style=\"Color: navy;\"> "),
            s("</Center>"),
            s("</Body>"),
            s("</html>")};
}

// Only the message differs between callers. Title, class, sender and version are fixed, so the
// report's other lines can be compared exactly.
HataKaydi kayit(const QString &mesaj)
{
    HataKaydi k;
    k.zaman = QDateTime::currentDateTime();
    k.baslik = s("Velmora - Test");
    k.sinif = s("std::runtime_error");
    k.gonderen = s("QPushButton");
    k.versiyon = VersiyonBilgisi();
    k.mesaj = mesaj;
    return k;
}

// The error window, shown as the modal runner would show it, for tests that click it directly.
struct AcikHataPenceresi
{
    // The window is shown without exec, so a test can click its buttons and then inspect isVisible
    // and result. The destructor hides it again.
    AcikHataPenceresi(AppContext &context, const HataKaydi &k) : pencere(context, k) { pencere.show(); }
    ~AcikHataPenceresi() { pencere.hide(); }
    QString alan(const char *ad) { return findChildOrFail<QLineEdit>(&pencere, s(ad))->text(); }
    QString aciklama() { return findChildOrFail<QPlainTextEdit>(&pencere, s("memHATA"))->toPlainText(); }
    void tikla(const char *ad) { findChildOrFail<QPushButton>(&pencere, s(ad))->click(); }
    TfrmHata pencere;
};

} // namespace

class TestHata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masking_data();
    void masking();
    void logFileName_data();
    void logFileName();
    void mailServerSetting_data();
    void mailServerSetting();
    void installationToolWritesTheMailKeys();

    void connectionErrorReconnectsWithoutLogOrWindow();
    void otherErrorLogsOneLineAndShowsTheWindow();
    void secretsNeverReachLogOrWindow();
    void logThatCannotBeWrittenReplacesTheError();
    void frameServiceLogsAndShowsMasked();

    void reportForDealer();
    void reportForRepresentativeBeforeCustomer();
    void kaydetWritesTheReport();
    void kaydetCancelledStays();
    void hataGonderToLocalServer();
    void hataGonderToClosedPort();
    void cikisEndsTheProgram();
    void devamCloses();

    void hataAciklamaSendsTheOrderBack();

private:
    // A dealer or representative installation whose error mail goes to the given server.
    static void postaAyarla(SirketVeritabani &sirket, const QString &sunucu);
};

void TestHata::masking_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("sirlar");
    QTest::addColumn<QString>("beklenen");
    // These rows mask a password given as key=value without knowing the secret: a plain value up
    // to ';', a braced value whose "}}" stands for a literal brace, a quoted value with any letter
    // case in the key, and a value that runs to the line end.
    QTest::newRow("ado text") << s("Provider=SQLOLEDB.1;User ID=sa;Password=Gizli123;Data Source=srv,1433")
                              << QStringList() << s("Provider=SQLOLEDB.1;User ID=sa;Password=***;Data Source=srv,1433");
    QTest::newRow("odbc braced") << s("DRIVER={FreeTDS};UID=b2b;PWD={p;w}}d};SERVER=srv") << QStringList()
                                 << s("DRIVER={FreeTDS};UID=b2b;PWD=***;SERVER=srv");
    QTest::newRow("quoted, lower case") << s("... password = \"a b;c\" ...") << QStringList()
                                        << s("... password = *** ...");
    QTest::newRow("to the line end") << s("Login: Password=abc def\nnext line") << QStringList()
                                     << s("Login: Password=***\nnext line");
    // These rows pass known secrets in sirlar, which are masked wherever they appear, even outside
    // a key=value pair.
    QTest::newRow("secret alone") << s("Login failed for 'b2b' using 'Gizli123'") << QStringList{s("Gizli123")}
                                  << s("Login failed for 'b2b' using '***'");
    // The longer secret contains the shorter one, yet the result is one *** and not "***Uzun", so
    // the longer match must win.
    QTest::newRow("secret inside a secret")
        << s("x Gizli123Uzun y") << QStringList{s("Gizli123"), s("Gizli123Uzun")} << s("x *** y");
    // The known secret holds ';' and '=' itself. It is masked whole, where the key=value rule
    // alone would stop at the first ';' and leave "Şifre=9" showing.
    QTest::newRow("known secret with a separator")
        << s("User ID=b2b;Password=Gizli;Şifre=9;Data Source=srv") << QStringList{s("Gizli;Şifre=9")}
        << s("User ID=b2b;Password=***;Data Source=srv");
    // Short or empty secrets, here "ab" and an empty string, are not masked, so they cannot blank
    // ordinary text.
    QTest::newRow("short values stay") << s("ab cd") << QStringList{s("ab"), QString()} << s("ab cd");
}

void TestHata::masking()
{
    QFETCH(QString, metin);
    QFETCH(QStringList, sirlar);
    QFETCH(QString, beklenen);
    QCOMPARE(hataMetniniGizle(metin, sirlar), beklenen);
}

void TestHata::logFileName_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("beklenen");
    // The program's last extension becomes .log, or .log is added when there is none, and the file
    // goes into the given folder. In "/opt/b2b.tevra.exe" only ".exe" is replaced, giving
    // "/klasor/b2b.tevra.log".
    QTest::newRow("no extension") << s("/opt/velmora/velmora") << s("/klasor/velmora.log");
    QTest::newRow("exe") << s("C:/Program Files/Velmora/Velmora.exe") << s("/klasor/Velmora.log");
    QTest::newRow("dots") << s("/opt/b2b.tevra.exe") << s("/klasor/b2b.tevra.log");
}

void TestHata::logFileName()
{
    QFETCH(QString, program);
    QFETCH(QString, beklenen);
    QCOMPARE(logDosyasi(s("/klasor"), program), beklenen);
}

void TestHata::mailServerSetting_data()
{
    QTest::addColumn<QString>("ayar");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // Port 0 means none was given or it was not a number. Surrounding spaces are trimmed, and the
    // brackets around an IPv6 host are removed before the port is split off.
    QTest::newRow("host") << s("smtp.velmora.test") << s("smtp.velmora.test") << 0;
    QTest::newRow("host and port") << s(" smtp.velmora.test:2525 ") << s("smtp.velmora.test") << 2525;
    QTest::newRow("ipv6 and port") << s("[::1]:2525") << s("::1") << 2525;
    QTest::newRow("bad port") << s("smtp.velmora.test:x") << s("smtp.velmora.test") << 0;
}

void TestHata::mailServerSetting()
{
    QFETCH(QString, ayar);
    QFETCH(QString, host);
    QFETCH(int, port);
    const PostaSunucusu sunucu = postaSunucusuAyir(ayar);
    QCOMPARE(sunucu.host, host);
    QCOMPARE(sunucu.port, port);
}

void TestHata::installationToolWritesTheMailKeys()
{
    QTemporaryDir klasor;
    // With --gizli-girdi the password is read from this input stream instead of the command line.
    // The last check makes sure it is not echoed to the output either.
    QString girdiMetni = s("eposta-sifre=posta;şifre\n");
    QString ciktiMetni;
    QString hataMetni;
    QTextStream girdi(&girdiMetni);
    QTextStream cikti(&ciktiMetni);
    QTextStream hatalar(&hataMetni);
    QCOMPARE(kurulumCalistir({s("--demo"), s("--eposta-sunucu"), s("smtp.kvz.test:2525"), s("--eposta-kullanici"),
                              s("hata@velmora.test"), s("--eposta-alici"), s("destek@kvz.test"), s("--gizli-girdi")},
                             klasor.path(), girdi, cikti, hatalar),
             0);
    // A fresh TProperties on the same folder reads back what the tool wrote.
    const TProperties ayarlar(klasor.path());
    QCOMPARE(ayarlar.mailSunucu(), s("smtp.kvz.test:2525"));
    QCOMPARE(ayarlar.mailKullanici(), s("hata@velmora.test"));
    QCOMPARE(ayarlar.mailAlici(), s("destek@kvz.test"));
    QCOMPARE(ayarlar.mailPassword(), s("posta;şifre"));
    // STARTTLS stays required unless the installation says otherwise.
    QVERIFY(ayarlar.mailTlsZorunlu());
    QVERIFY(!ciktiMetni.contains(s("posta;şifre")));
}

void TestHata::connectionErrorReconnectsWithoutLogOrWindow()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    testsupport::AnaPencereKaydi frame(sirket.context());
    // The wait display is open before the error, and handling a connection error must close it.
    frame.beklemeGoster();
    testsupport::MessageRecorder mesajlar;
    testsupport::ModalDriver driver; // any window fails the test
    QPushButton gonderen;

    // The text has the form of a lost-server connection error. It must trigger a reconnect with no
    // log file, no window and no message.
    UygulamaHatasi(sirket.context(), &gonderen,
                   std::runtime_error("[DBNETLIB][ConnectionOpen (Connect()).]SQL Server mevcut değil"));

    QVERIFY(!frame.beklemeAcik);
    QVERIFY(!QFile::exists(logYolu(sirket.context())));
    QVERIFY(driver.opened().isEmpty());
    QVERIFY(mesajlar.messages().isEmpty());
    // The connection is open again and works.
    db::Query sorgu(sirket.context().dataModul().dbSirket(), s("select count(*) AS ADET from VW_CARI"));
    QVERIFY(sorgu.open().integer(0, s("ADET")) > 0);
}

void TestHata::otherErrorLogsOneLineAndShowsTheWindow()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    testsupport::AnaPencereKaydi frame;
    // The frame's title becomes the window's title field, as the alanlar comparison below shows.
    frame.pencere()->setWindowTitle(s("Velmora B2B - Tevra Oto"));
    sirket.context().setAnaPencere(&frame);
    testsupport::MessageRecorder mesajlar;
    QPushButton gonderen;
    QStringList alanlar;
    QString aciklama;
    QSize boyut;
    testsupport::ModalDriver driver;
    driver.once(s("TfrmHata"), [&](QDialog &pencere) {
        for (const char *ad : {"edtZAMAN", "edtBASLIK", "edtSINIF", "edtGONDEREN", "edtVersiyon"})
            alanlar << findChildOrFail<QLineEdit>(&pencere, s(ad))->text();
        aciklama = findChildOrFail<QPlainTextEdit>(&pencere, s("memHATA"))->toPlainText();
        boyut = pencere.size();
        return testsupport::clickButton(pencere, s("btnDEVAM"));
    });

    // The time field shows whole seconds only, so the lower bound is one second early. Otherwise a
    // time truncated to the second could fall just before the exact start.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
    UygulamaHatasi(sirket.context(), &gonderen, std::runtime_error("Tablo bulunamadı:\nTB_YOK"));

    QCOMPARE(driver.opened(), QStringList{s("TfrmHata")});
    QCOMPARE(boyut, QSize(432, 448));
    QCOMPARE(alanlar.size(), 5);
    const QDateTime zaman = QDateTime::fromString(alanlar.at(0), s("dd.MM.yyyy HH:mm:ss"));
    QVERIFY2(zaman.isValid() && zaman >= once && zaman <= QDateTime::currentDateTime(), qPrintable(alanlar.at(0)));
    QCOMPARE(alanlar.mid(1),
             (QStringList{s("Velmora B2B - Tevra Oto"), s("std::runtime_error"), s("QPushButton"), VersiyonBilgisi()}));
    // The window puts a fixed heading before the message and keeps the message's own line break.
    QCOMPARE(aciklama, s("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nTablo bulunamadı:\nTB_YOK"));

    // Exactly one line, however many lines the text has.
    const QStringList satirlar = logSatirlari(sirket.context());
    QCOMPARE(satirlar.size(), 1);
    const QString satir = satirlar.constFirst();
    // In the log, the message's line break becomes a space, so the error stays on one line. The
    // fields before the class are empty in this call.
    const QString sonrasi = s(" :  :  : std::runtime_error : Tablo bulunamadı: TB_YOK");
    QVERIFY2(satir.endsWith(sonrasi), qPrintable(satir));
    // After the fixed tail is cut off, only the leading time stamp remains, and it must parse in
    // this format.
    QVERIFY(QDateTime::fromString(satir.chopped(sonrasi.size()), s("dd.MM.yyyy HH:mm:ss")).isValid());

    // A second error appends a second line.
    driver.once(s("TfrmHata"), [](QDialog &pencere) { return testsupport::clickButton(pencere, s("btnDEVAM")); });
    // A db::Error is logged under its own class name, and each error appends a line instead of
    // rewriting the file.
    UygulamaHatasi(sirket.context(), &gonderen, db::Error(db::Error::Kind::General, s("ikinci")));
    QCOMPARE(logSatirlari(sirket.context()).size(), 2);
    QVERIFY(logSatirlari(sirket.context()).at(1).endsWith(s(" : db::Error : ikinci")));
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestHata::secretsNeverReachLogOrWindow()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi);
    // The mail password is stored encoded in the settings, and it must not show up in decoded form
    // anywhere below.
    sirket.kurulumDegeriYaz(ini::EmailPass, KodYaz(s("posta-şifresi")));
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    const QString dbSifresi = SirketVeritabani::veritabaniSifresi();
    const QString metin = sirket.context().dataModul().SirketBaglantiMetni(s("B0001"));
    // The real connection string contains the database password, so the error text below carries
    // it both inside a key=value pair and standing alone.
    QVERIFY(metin.contains(dbSifresi));
    QStringList gorulen;
    testsupport::ModalDriver driver;
    driver.once(s("TfrmHata"), [&](QDialog &pencere) {
        gorulen << findChildOrFail<QPlainTextEdit>(&pencere, s("memHATA"))->toPlainText();
        auto &hata = static_cast<TfrmHata &>(pencere);
        gorulen << hata.HataRaporu().join(QLatin1Char('\n'));
        return testsupport::clickButton(pencere, s("btnDEVAM"));
    });
    UygulamaHatasi(sirket.context(), nullptr,
                   std::runtime_error(
                       QString(s("Açılamadı: ") + metin + s(" / posta: posta-şifresi / ") + dbSifresi).toStdString()));
    gorulen << logSatirlari(sirket.context());
    // Three texts are checked: the window's explanation, the report built from the window, and the
    // single log line. All must lack both secrets and keep the "Password=***" marker.
    QCOMPARE(gorulen.size(), 3);
    for (const QString &g : std::as_const(gorulen)) {
        QVERIFY2(!g.contains(dbSifresi), qPrintable(g));
        QVERIFY2(!g.contains(s("posta-şifresi")), qPrintable(g));
        QVERIFY(g.contains(s("Password=***")));
    }
}

void TestHata::logThatCannotBeWrittenReplacesTheError()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    // A folder where the log file should be: the file can not be opened for writing.
    QVERIFY(QDir().mkpath(logYolu(sirket.context())));
    testsupport::MessageRecorder mesajlar;
    testsupport::ModalDriver driver; // no error window may open
    UygulamaHatasi(sirket.context(), nullptr, std::runtime_error("asıl hata"));
    QVERIFY(driver.opened().isEmpty());
    // Exactly one system error appears, naming the log file. The original error text is not
    // repeated in it, and no error window opens.
    QCOMPARE(mesajlar.systemErrors().size(), 1);
    QVERIFY2(mesajlar.systemErrors().constFirst().text.contains(QFileInfo(logYolu(sirket.context())).fileName()),
             qPrintable(mesajlar.systemErrors().constFirst().text));
    QVERIFY(!mesajlar.systemErrors().constFirst().text.contains(s("asıl hata")));
}

void TestHata::frameServiceLogsAndShowsMasked()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    THataHizmeti hizmet(sirket.context());
    testsupport::ModalDriver driver;

    // What the frame hands on: a connection-type text reconnects and shows nothing.
    HataBilgisi baglanti;
    baglanti.mesaj = s("Socket Error # 10054 Connection reset by peer");
    // A connection-type text in a HataBilgisi takes the same silent path as in UygulamaHatasi: no
    // window and no log file.
    hizmet.hataGoster(baglanti);
    QVERIFY(driver.opened().isEmpty());
    QVERIFY(!QFile::exists(logYolu(sirket.context())));

    HataBilgisi bilgi;
    bilgi.kaynakSinifi = s("TfrmListeMain");
    bilgi.hataSinifi = s("db::Error");
    bilgi.mesaj = s("Login failed; Password=") + SirketVeritabani::veritabaniSifresi();
    bilgi.pencereBasligi = s("Velmora");
    bilgi.aktifPencere = s("frmListeMain");
    QStringList alanlar;
    driver.once(s("TfrmHata"), [&](QDialog &pencere) {
        for (const char *ad : {"edtBASLIK", "edtSINIF", "edtGONDEREN"})
            alanlar << findChildOrFail<QLineEdit>(&pencere, s(ad))->text();
        alanlar << findChildOrFail<QPlainTextEdit>(&pencere, s("memHATA"))->toPlainText();
        return testsupport::clickButton(pencere, s("btnDEVAM"));
    });
    hizmet.hataGoster(bilgi);
    // The window fields take the title from pencereBasligi, the class from hataSinifi and the
    // sender from kaynakSinifi. The explanation is hataAciklamasi applied to the already masked
    // message.
    QCOMPARE(alanlar, (QStringList{s("Velmora"), s("db::Error"), s("TfrmListeMain"),
                                   hataAciklamasi(s("Login failed; Password=***"))}));
    const QStringList satirlar = logSatirlari(sirket.context());
    QCOMPARE(satirlar.size(), 1);
    // The log line carries aktifPencere and the masked message, and never the database password.
    QVERIFY2(satirlar.constFirst().endsWith(s(" : frmListeMain :  : db::Error : Login failed; Password=***")),
             qPrintable(satirlar.constFirst()));
}

void TestHata::reportForDealer()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    // The company name and the message contain '<', '>' and '&', which must appear as entities in
    // the report.
    sirket.context().properties().Company = s("TEVRA <OTO> & Co");
    AcikHataPenceresi p(sirket.context(), kayit(s("a < b")));
    const QString aciklama = s("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \na &lt; b");
    QCOMPARE(p.pencere.HataRaporu(),
             beklenenRapor(s("TEVRA &lt;OTO&gt; &amp; Co"), s("B0001 - ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ."),
                           p.alan("edtZAMAN"), s("Velmora - Test"), s("std::runtime_error"), s("QPushButton"),
                           aciklama));
}

void TestHata::reportForRepresentativeBeforeCustomer()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    QVERIFY(sirket.context().user().CariKodu.isEmpty());
    // The settings row is not read yet: the programme title is empty.
    QVERIFY(sirket.context().properties().Company.isEmpty());
    AcikHataPenceresi p(sirket.context(), kayit(s("x")));
    const QStringList rapor = p.pencere.HataRaporu();
    QCOMPARE(rapor.at(10), s("<TD Style=\"Color: Navy;\"><b> Velmora<b>"));
    QCOMPARE(rapor.at(14), s("<TD Style=\"Color: Navy;\"><b> - <b>"));
}

void TestHata::kaydetWritesTheReport()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(s("rapor"));
    QStringList filtreler;
    QString uzanti;
    testsupport::ModalDriver driver;
    // The handler records the dialog's filters and default suffix, picks a path without an
    // extension and accepts.
    driver.once(s("SaveDialog"), [&](QDialog &pencere) {
        auto *dialog = qobject_cast<QFileDialog *>(&pencere);
        filtreler = dialog->nameFilters();
        uzanti = dialog->defaultSuffix();
        dialog->selectFile(dosya);
        pencere.accept();
        return pencere.result();
    });
    AcikHataPenceresi p(sirket.context(), kayit(s("kayıt hatası")));
    p.tikla("btnKAYDET");
    QCOMPARE(filtreler, QStringList{s("*.html")});
    QCOMPARE(uzanti, s("html"));
    // The default suffix "html" is added to the chosen name "rapor", giving "rapor.html".
    QFile yazilan(dosya + s(".html"));
    QVERIFY(yazilan.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(yazilan.readAll()), p.pencere.HataRaporu().join(QLatin1Char('\n')));
    // Saving the report also closes the error window as accepted.
    QCOMPARE(p.pencere.result(), int(QDialog::Accepted));
}

void TestHata::kaydetCancelledStays()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    QTemporaryDir klasor;
    testsupport::ModalDriver driver;
    driver.once(s("SaveDialog"), [&](QDialog &pencere) {
        // A path is chosen but the dialog is rejected, so nothing may be written.
        static_cast<QFileDialog &>(pencere).selectFile(klasor.filePath(s("iptal")));
        pencere.reject();
        return pencere.result();
    });
    AcikHataPenceresi p(sirket.context(), kayit(s("x")));
    p.tikla("btnKAYDET");
    // The folder stays empty, and the error window stays open with result 0.
    QVERIFY(QDir(klasor.path()).isEmpty());
    QVERIFY(p.pencere.isVisible());
    QCOMPARE(p.pencere.result(), 0);
}

// postaAyarla points the mail settings at the given server, with the password stored encoded
// through KodYaz as the program expects.
void TestHata::postaAyarla(SirketVeritabani &sirket, const QString &sunucu)
{
    sirket.kurulumDegeriYaz(ini::MailSunucu, sunucu);
    sirket.kurulumDegeriYaz(ini::MailKullanici, s("hata@velmora.test"));
    sirket.kurulumDegeriYaz(ini::MailAlici, s("destek@kvz.test"));
    sirket.kurulumDegeriYaz(ini::MailTLS, s("H"));
    sirket.kurulumDegeriYaz(ini::EmailPass, KodYaz(s("posta-şifresi")));
}

void TestHata::hataGonderToLocalServer()
{
    testsupport::YerelSmtp smtp;
    // The case is skipped when the local SMTP server cannot start, because without it nothing
    // could receive the mail.
    if (!smtp.calisiyor())
        QSKIP(qPrintable(s("aiosmtpd did not start: ") + smtp.hata()));
    SirketVeritabani sirket;
    postaAyarla(sirket, s("127.0.0.1:%1").arg(smtp.port()));
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    sirket.context().properties().Company = s("TEVRA OTO");
    testsupport::MessageRecorder mesajlar;
    AcikHataPenceresi p(sirket.context(), kayit(s("Şube bulunamadı")));
    p.tikla("btnPOSTA");
    // A single message with the success text and type 0 is shown, and the window closes as
    // accepted.
    QCOMPARE(mesajlar.messages(), (QList<testsupport::MessageRecorder::Message>{{s("Hata başarıyla gönderildi"), 0}}));
    QCOMPARE(p.pencere.result(), int(QDialog::Accepted));

    const auto posta = smtp.mesajBekle();
    QVERIFY(posta);
    QCOMPARE(testsupport::YerelSmtp::kodluCoz(posta->baslik(s("Subject"))), s("Hata Kaydı"));
    QCOMPARE(testsupport::YerelSmtp::kodluCoz(posta->baslik(s("From"))), s("TEVRA OTO - Velmora <hata@velmora.test>"));
    QCOMPARE(posta->baslik(s("To")), s("destek@kvz.test"));
    // Every line break travels as CRLF, the explanation's own ones too.
    QCOMPARE(posta->govde, p.pencere.HataRaporu().join(QLatin1Char('\n')).replace(s("\n"), s("\r\n")));
}

void TestHata::hataGonderToClosedPort()
{
    SirketVeritabani sirket;
    // bosPort gives a port with nothing listening, so sending fails.
    postaAyarla(sirket, s("127.0.0.1:%1").arg(testsupport::bosPort()));
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    testsupport::MessageRecorder mesajlar;
    AcikHataPenceresi p(sirket.context(), kayit(s("x")));
    p.tikla("btnPOSTA");
    // On failure a single message with type 1 is shown, and the window stays open with result 0.
    QCOMPARE(mesajlar.messages(), (QList<testsupport::MessageRecorder::Message>{{s("Hata gönderilemedi"), 1}}));
    QVERIFY(p.pencere.isVisible());
    QCOMPARE(p.pencere.result(), 0);
}

void TestHata::cikisEndsTheProgram()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    QVERIFY(sirket.context().OturumAcik);
    testsupport::AnaPencereKaydi frame(sirket.context());
    AcikHataPenceresi p(sirket.context(), kayit(s("x")));
    // Exit closes the session and asks the frame to close the program, as recorded in
    // frame.cagrilar.
    p.tikla("btnExit");
    QVERIFY(!sirket.context().OturumAcik);
    QVERIFY(frame.cagrilar.contains(s("programiKapat")));
    QVERIFY(!p.pencere.isVisible());
}

void TestHata::devamCloses()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    testsupport::AnaPencereKaydi frame(sirket.context());
    AcikHataPenceresi p(sirket.context(), kayit(s("x")));
    p.tikla("btnDEVAM");
    QVERIFY(!p.pencere.isVisible());
    QVERIFY(sirket.context().OturumAcik);
    QVERIFY(!frame.cagrilar.contains(s("programiKapat")));
}

void TestHata::hataAciklamaSendsTheOrderBack()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    db::Connection &baglanti = sirket.context().dataModul().dbSirket();
    db::Query siparis(baglanti, s("select siparis_no from tb_siparis order by siparis_no"));
    const db::RowSet &satirlar = siparis.open();
    QVERIFY(satirlar.rowCount() >= 2);
    const qint64 no = satirlar.integer(0, s("siparis_no"));
    const qint64 baska = satirlar.integer(1, s("siparis_no"));
    // Both orders are marked 'X' first, so the test can tell which one the retry changed.
    db::Query isaretle(baglanti, s("update tb_siparis set onaylanmis = 'X' where siparis_no in (:A, :B)"));
    isaretle.bindInt(s("A"), no).bindInt(s("B"), baska).exec();

    {
        // The scope ends this window before the second one opens. Cancelling it must leave the
        // first order's flag at 'X'.
        TfrmHataAciklama pencere(baglanti, no, s("Stok kartı bulunamadı"));
        QCOMPARE(pencere.windowTitle(), s("Hata Açıklama Ekranı"));
        QCOMPARE(findChildOrFail<QPlainTextEdit>(&pencere, s("memHATAACK"))->toPlainText(), s("Stok kartı bulunamadı"));
        QVERIFY(findChildOrFail<QPlainTextEdit>(&pencere, s("memHATAACK"))->isReadOnly());
        findChildOrFail<QPushButton>(&pencere, s("btnIptal"))->click();
    }
    db::Query durum(baglanti, s("select siparis_no, onaylanmis from tb_siparis where siparis_no in (:A, :B) "
                                "order by siparis_no"));
    durum.bindInt(s("A"), no).bindInt(s("B"), baska);
    QCOMPARE(durum.open().text(0, s("onaylanmis")), s("X"));

    TfrmHataAciklama pencere(baglanti, no, s("Stok kartı bulunamadı"));
    // Retry sets only the given order's flag to 'H' and accepts the window. The other order stays
    // at 'X'.
    findChildOrFail<QPushButton>(&pencere, s("btnTekrarDene"))->click();
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
    const db::RowSet &sonra = durum.open();
    QCOMPARE(sonra.text(0, s("onaylanmis")), s("H"));
    QCOMPARE(sonra.text(1, s("onaylanmis")), s("X"));
}

QTEST_MAIN(TestHata)
#include "tst_hata.moc"
