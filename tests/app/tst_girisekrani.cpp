/*
 * Tests the login window, the port-check window and the password-change window against a temporary
 * company database built by SirketVeritabani. Modal windows are driven by ModalDriver callbacks
 * that fill fields by object name, press buttons and return the dialog result. A MessageRecorder
 * made fresh for each test collects the messages the code shows. Small helpers read the database
 * directly for login records and stored password digests, rewrite a stored procedure's body, and
 * read the program's ini file, so results are checked where the code writes them. A local scripted
 * HTTP server stands in for the company web address when the login picture is downloaded.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/giris/girisekrani.h"
#include "app/giris/portkontrol.h"
#include "app/giris/sifredegistir.h"
#include "companydb/demologins.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/crypto.h"
#include "platform/version.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using testsupport::findChildOrFail;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

namespace {

QString L(const char *text)
{
    // The demo constants are plain char strings, so they are widened as Latin-1.
    return QString::fromLatin1(text);
}

// The demo password shared by most demo accounts; set up at static initialisation.
const QString kParola = L(companydb::demo::Parola);

// Answers every GET with the next of its scripted answers (the last one repeats) and remembers the
// paths asked for.
class WebSunucusu : public QObject
{
public:
    // One scripted answer: an HTTP status and a body, 200 when not given.
    struct Cevap
    {
        int durum = 200;
        QByteArray govde;
    };

    // Listens on localhost with no port given, so the system picks a free port; adres() reports
    // it.
    explicit WebSunucusu(QList<Cevap> cevaplar) : m_cevaplar(std::move(cevaplar))
    {
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection in one go; each socket reads through oku and deletes
            // itself once the peer disconnects.
            while (QTcpSocket *soket = m_sunucu.nextPendingConnection()) {
                QObject::connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
                QObject::connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
            }
        });
        m_sunucu.listen(QHostAddress::LocalHost);
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_sunucu.serverPort()); }
    // Each requested path in order of arrival, for tests to count and compare.
    QStringList yollar;

private:
    // Bytes collect per socket until the blank line that ends the headers; only then is the
    // request answered, so a request split over several reads still gets a single answer.
    void oku(QTcpSocket *soket)
    {
        QByteArray &tampon = m_tamponlar[soket];
        tampon += soket->readAll();
        if (!tampon.contains("\r\n\r\n"))
            return;
        // The path is the second space-separated token of the request line: "GET /kvz/giris.jpg
        // HTTP/1.1" gives "/kvz/giris.jpg".
        yollar << QString::fromLatin1(tampon.split(' ').value(1));
        // The answer index is clamped to the last entry: with two answers the third and later
        // requests all get the second.
        const Cevap cevap = m_cevaplar.at(qMin(m_sira++, m_cevaplar.size() - 1));
        // Any status other than 200 is labelled "Not Found"; the Content-Type is always image/jpeg
        // whatever the body is.
        QByteArray yanit = "HTTP/1.1 " + QByteArray::number(cevap.durum) + (cevap.durum == 200 ? " OK" : " Not Found");
        yanit += "\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(cevap.govde.size());
        yanit += "\r\nConnection: close\r\n\r\n" + cevap.govde;
        soket->write(yanit);
        // Each connection carries one answer: the socket is closed and its buffer dropped.
        soket->disconnectFromHost();
        m_tamponlar.remove(soket);
    }

    QTcpServer m_sunucu;
    QList<Cevap> m_cevaplar;
    qsizetype m_sira = 0;
    QHash<QTcpSocket *, QByteArray> m_tamponlar;
};

// A solid red picture of the given size encoded as JPEG; the colour is strong enough to survive
// the lossy encoding, which a later check relies on.
QByteArray jpeg(const QSize &boyut)
{
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(QColor(200, 30, 30));
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPG");
    return veri;
}

// Counts rows in TB_GIRISKAYIT over its own connection; tests compare the count before and after
// to see whether a login was recorded.
int girisKaydiSayisi(SirketVeritabani &sirket)
{
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select count(*) as N from TB_GIRISKAYIT"));
    return int(q.open().integer(0, QStringLiteral("N")));
}

// Reads the password column of the given terminal: terminal 2 reads sifre2. The column number is
// formatted into the SQL, while the customer code is bound as a parameter.
QString cariSifresi(SirketVeritabani &sirket, const QString &kod, int terminal)
{
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select sifre%1 as S from tb_carisabit where cari_kod=:kod").arg(terminal));
    q.bindText(QStringLiteral("kod"), kod);
    return q.open().text(0, QStringLiteral("S"));
}

// The representative's password, which lives in tb_plasiyer rather than in the customer table.
QString plasiyerSifresi(SirketVeritabani &sirket, const QString &kod)
{
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kod"));
    q.bindText(QStringLiteral("kod"), kod);
    return q.open().text(0, QStringLiteral("sifre"));
}

// Replaces a stored procedure's body in sys_procedures; checking that exactly one row changed
// catches a misspelled name. A failing check returns only from this helper, and the test is
// already marked failed.
void proseduruDegistir(SirketVeritabani &sirket, const QString &ad, const QString &govde)
{
    auto baglanti = sirket.baglan();
    db::Query q(*baglanti, QStringLiteral("update sys_procedures set body=:govde where name=:ad"));
    q.bindText(QStringLiteral("govde"), govde).bindText(QStringLiteral("ad"), ad);
    QCOMPARE(q.exec(), 1);
}

// The value starts empty, so a key IniOku leaves untouched reads as an empty string.
QString iniDegeri(SirketVeritabani &sirket, const QString &section, const QString &key)
{
    QString deger;
    IniOku(sirket.programDir().path(), ini::FileName, section, key, deger);
    return deger;
}

// The null check keeps a missing field from crashing the test; findChildOrFail reports the miss.
void doldur(QDialog &pencere, const QString &ad, const QString &metin)
{
    if (auto *edit = findChildOrFail<QLineEdit>(&pencere, ad))
        edit->setText(metin);
}

} // namespace

class TestGirisEkrani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // login window
    void windowComponents();
    void localOnlyForRepresentatives();
    void wrongPasswordThenRight();
    void vazgecEndsWithoutMessage();
    void rememberedEntries();
    void representativeTerminalBecomesOne();
    void initialPasswordForcesChange_data();
    void initialPasswordForcesChange();
    void resultCodes_data();
    void resultCodes();
    void updateStepClosesWithoutLogin();
    void missingInstallationIdentity();
    void enterMovesToNextControl();
    void secondRequestDuringLogin();
    void pictureFromTheWeb();
    void pictureDownloadFails();
    void embeddedPictureWhenAddressSilent();

    // port check
    void portKontrolWindow_data();
    void portKontrolWindow();
    void portKontrolFromLoginWindow();

    // password window
    void passwordForcedRefusesToClose();
    void passwordNotForcedCancels();
    void passwordValidation_data();
    void passwordValidation();
    void passwordWrongOld();
    void passwordDealerTerminalColumn();
    void passwordRepresentativeTable();
    void passwordCustomerOfTypeThree();
    void passwordLowerCaseStoredNeverMatches();
    void passwordTerminalOutsideRange();

private:
    // Rebuilt in init and dropped in cleanup, so one test's messages never show up in the next.
    std::unique_ptr<testsupport::MessageRecorder> m_mesajlar;
};

void TestGirisEkrani::init()
{
    m_mesajlar = std::make_unique<testsupport::MessageRecorder>();
}

void TestGirisEkrani::cleanup()
{
    m_mesajlar.reset();
}

// ---------------------------------------------------------------------------------------------

void TestGirisEkrani::windowComponents()
{
    // A dealer installation on terminal 4; the window and the user both carry that terminal.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 4);
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    QCOMPARE(pencere.size(), QSize(370, 463));
    QVERIFY(pencere.windowFlags().testFlag(Qt::Tool));
    QVERIFY(pencere.kimlikGecerli());

    auto metin = [&](const QString &ad) {
        auto *label = findChildOrFail<QLabel>(&pencere, ad);
        return label ? label->text() : QString();
    };
    QCOMPARE(metin(QStringLiteral("lblVersiyon")), QStringLiteral("Versiyon: ") + VersiyonBilgisi());
    QCOMPARE(metin(QStringLiteral("Label1")), QStringLiteral("KVZ YAZILIM"));
    QCOMPARE(metin(QStringLiteral("lblTerminal")), QStringLiteral("Terminal : 4"));
    QCOMPARE(metin(QStringLiteral("lblKullaniciKodu")), QStringLiteral("Kullanıcı Kodu"));
    QCOMPARE(metin(QStringLiteral("lblKullaniciSifre")), QStringLiteral("Kullanıcı Şifresi"));
    QVERIFY(metin(QStringLiteral("lblPortKontrol")).contains(QStringLiteral("Port Kontrol")));
    QVERIFY(metin(QStringLiteral("LinkLabel")).contains(QStringLiteral("Yardım")));
    QCOMPARE(sirket.context().user().TerninalNo, 4);

    auto *sifre = findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciSifre"));
    QVERIFY(sifre);
    QCOMPARE(sifre->echoMode(), QLineEdit::Password);
    QVERIFY(findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciKodu")));
    auto *chkSifre = findChildOrFail<QCheckBox>(&pencere, QStringLiteral("chkSifre"));
    QVERIFY(chkSifre);
    QCOMPARE(chkSifre->text(), QStringLiteral("Şifremi Hatırla"));
    auto *chkLocal = findChildOrFail<QCheckBox>(&pencere, QStringLiteral("chkLocal"));
    QVERIFY(chkLocal);
    QCOMPARE(chkLocal->text(), QStringLiteral("Local"));
    // The Local box stays hidden for a dealer installation; the representative case below shows
    // it.
    QVERIFY(chkLocal->isHidden());
    auto *btnEvet = findChildOrFail<QPushButton>(&pencere, QStringLiteral("btnEvet"));
    auto *btnHayir = findChildOrFail<QPushButton>(&pencere, QStringLiteral("btnHayir"));
    QVERIFY(btnEvet && btnHayir);
    QCOMPARE(btnEvet->text(), QStringLiteral("Giriş"));
    QVERIFY(btnEvet->isDefault());
    QCOMPARE(btnHayir->text(), QStringLiteral("Vazgeç"));

    // The embedded picture, drawn at the picture's size.
    auto *logo = findChildOrFail<QLabel>(&pencere, QStringLiteral("ImageLogo"));
    QVERIFY(logo);
    QVERIFY(!logo->pixmap().isNull());
    // The embedded picture at its own size, 350 by 190.
    QCOMPARE(logo->pixmap().size(), QSize(350, 190));
    pencere.hide();
}

void TestGirisEkrani::localOnlyForRepresentatives()
{
    // On a representative installation the Local box is shown, and the window starts in login mode
    // 0.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    TfrmGirisEkrani pencere(sirket.context());
    auto *chkLocal = findChildOrFail<QCheckBox>(&pencere, QStringLiteral("chkLocal"));
    QVERIFY(chkLocal);
    QVERIFY(!chkLocal->isHidden());
    QCOMPARE(pencere.girisModu(), 0);
}

void TestGirisEkrani::wrongPasswordThenRight()
{
    SirketVeritabani sirket;
    // Records the calls the login makes on the main window (wait window shown and hidden, customer
    // loaded).
    testsupport::AnaPencereKaydi frame(sirket.context());
    const QString kod = L(companydb::demo::Bayi);

    ModalDriver driver;
    // Each negative return marks which check failed and ends the window without trying the right
    // password.
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), kod);
        doldur(w, QStringLiteral("edtKullaniciSifre"), QStringLiteral("yanlis"));
        testsupport::clickButton(w, QStringLiteral("btnEvet"));
        // Still open, the wait window gone, the message shown.
        if (!w.isVisible() || frame.beklemeAcik || !m_mesajlar->contains(girismesaji::SifreYanlis, MesajDikkat))
            return -1;
        // A failed login shows and then hides the wait window exactly once each.
        if (frame.cagrilar != QStringList{QStringLiteral("beklemeGoster"), QStringLiteral("beklemeGizle")})
            return -2;
        if (sirket.context().OturumAcik)
            return -3;
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(GirisEkraniAc(sirket.context()));
    QCOMPARE(driver.opened(), QStringList{QStringLiteral("TfrmGirisEkrani")});
    QCOMPARE(m_mesajlar->texts(), QStringList{girismesaji::SifreYanlis});
    QVERIFY(!frame.beklemeAcik);

    const AppContext &context = sirket.context();
    QVERIFY(context.OturumAcik);
    QVERIFY(!context.SifreDegismeli);
    QCOMPARE(context.user().KullaniciKodu, kod);
    QCOMPARE(context.user().CariKodu, kod);
    QVERIFY(!context.user().Cariisim.isEmpty());
    // A dealer login loads its own customer once.
    QCOMPARE(frame.cagrilar.count(QStringLiteral("musteriYuklendi")), 1);
    // A successful login writes the dealer code and terminal 1 to the ini file.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::BayiKodu), kod);
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Terminal), QStringLiteral("1"));
    // Clears the context's main window before the recording frame goes out of scope.
    sirket.context().setAnaPencere(nullptr);
}

void TestGirisEkrani::vazgecEndsWithoutMessage()
{
    SirketVeritabani sirket;
    // The record count before the window opens; cancelling must leave it the same.
    const int kayitlar = girisKaydiSayisi(sirket);
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), L(companydb::demo::Bayi));
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        return testsupport::clickButton(w, QStringLiteral("btnHayir"));
    });
    QVERIFY(!GirisEkraniAc(sirket.context()));
    QVERIFY(m_mesajlar->messages().isEmpty());
    QVERIFY(!sirket.context().OturumAcik);
    QCOMPARE(girisKaydiSayisi(sirket), kayitlar);
    // Cancelling never opens the company database.
    QVERIFY(!sirket.dataModul().dbSirket().isOpen());
    // Closing writes the ticks all the same; nothing of a login.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::PassChk), QStringLiteral("0"));
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::BayiKodu), QString());
}

void TestGirisEkrani::rememberedEntries()
{
    SirketVeritabani sirket;
    const QString kod = L(companydb::demo::Bayi);
    {
        ModalDriver driver;
        driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
            doldur(w, QStringLiteral("edtKullaniciKodu"), kod);
            doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
            // Ticking "remember" is what makes the password be stored.
            findChildOrFail<QCheckBox>(&w, QStringLiteral("chkSifre"))->setChecked(true);
            return testsupport::clickButton(w, QStringLiteral("btnEvet"));
        });
        QVERIFY(GirisEkraniAc(sirket.context()));
    }
    // A ticked box is written as "-1" and an unticked one as "0".
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::PassChk), QStringLiteral("-1"));
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Local), QStringLiteral("0"));
    // Remembered in the program's own encoding, never in the clear.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Pass), KodYaz(kParola));

    // The next start fills the code, the tick and the password; untick it and close.
    AppContext &ikinci = sirket.yeniContext();
    {
        ModalDriver driver;
        driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
            // A new context over the same program folder reads the ini file again, as a fresh
            // start would.
            const bool dolu = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciKodu"))->text() == kod &&
                              findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciSifre"))->text() == kParola &&
                              findChildOrFail<QCheckBox>(&w, QStringLiteral("chkSifre"))->isChecked();
            if (!dolu)
                return -1;
            findChildOrFail<QCheckBox>(&w, QStringLiteral("chkSifre"))->setChecked(false);
            return testsupport::clickButton(w, QStringLiteral("btnHayir"));
        });
        QVERIFY(!GirisEkraniAc(ikinci));
        // Zero pending proves the callback ran, so its checks on the filled fields took place.
        QCOMPARE(driver.pendingOnce(), 0);
    }
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::PassChk), QStringLiteral("0"));
    // Unticking and closing removes the stored password but keeps the code.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Pass), QString());

    // And the one after that shows the code but an empty password.
    AppContext &ucuncu = sirket.yeniContext();
    TfrmGirisEkrani pencere(ucuncu);
    pencere.show();
    QCOMPARE(findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciKodu"))->text(), kod);
    QCOMPARE(findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciSifre"))->text(), QString());
    QVERIFY(!findChildOrFail<QCheckBox>(&pencere, QStringLiteral("chkSifre"))->isChecked());
    pencere.hide();
}

void TestGirisEkrani::representativeTerminalBecomesOne()
{
    // Installation terminal 5, which the window still shows before the login.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer, 5);
    testsupport::AnaPencereKaydi frame(sirket.context());
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        if (findChildOrFail<QLabel>(&w, QStringLiteral("lblTerminal"))->text() != QStringLiteral("Terminal : 5"))
            return -1;
        doldur(w, QStringLiteral("edtKullaniciKodu"), L(companydb::demo::Temsilci));
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        findChildOrFail<QCheckBox>(&w, QStringLiteral("chkLocal"))->setChecked(true);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(GirisEkraniAc(sirket.context()));
    const TProgramUser &user = sirket.context().user();
    // A representative's login sets terminal 1 whatever the installation says, and writes 1 to the
    // ini file.
    QCOMPARE(user.TerninalNo, 1);
    QCOMPARE(user.Plasiyermi, QStringLiteral("E"));
    QCOMPARE(user.PlasiyerKodu, L(companydb::demo::Temsilci));
    // A representative chooses his customer later: nothing loaded now.
    QCOMPARE(user.CariKodu, QString());
    QCOMPARE(frame.cagrilar.count(QStringLiteral("musteriYuklendi")), 0);
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Terminal), QStringLiteral("1"));
    // The ticked Local box is stored as "-1" and turns on the local connection.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::Local), QStringLiteral("-1"));
    QVERIFY(sirket.context().properties().LocalConnection());
    sirket.context().setAnaPencere(nullptr);
}

void TestGirisEkrani::initialPasswordForcesChange_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<bool>("degismeli");
    // Only the account with the initial password is made to change it after login.
    QTest::newRow("initial password") << L(companydb::demo::IlkParolaBayisi) << L(companydb::demo::IlkParola) << true;
    QTest::newRow("ordinary password") << L(companydb::demo::Bayi) << kParola << false;
}

void TestGirisEkrani::initialPasswordForcesChange()
{
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(bool, degismeli);
    SirketVeritabani sirket;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), kod);
        doldur(w, QStringLiteral("edtKullaniciSifre"), sifre);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(GirisEkraniAc(sirket.context()));
    QCOMPARE(sirket.context().SifreDegismeli, degismeli);
}

void TestGirisEkrani::resultCodes_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("terminal");
    // Each row gives the code, the terminal, a forced SONUC or none, whether to delete the
    // database file, the expected message (empty for none), and whether the window stays open
    // after "Giriş".
    QTest::addColumn<QString>("sonuc"); // a SONUC the procedure is made to answer; empty: the real one
    QTest::addColumn<bool>("dosyaYok");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("acikKalir");
    // With the database file deleted the real procedure never runs, and the no-database message
    // comes with the window left open.
    QTest::newRow("1 no database") << L(companydb::demo::Bayi) << 1 << QString() << true << girismesaji::BaglantiYok
                                   << true;
    QTest::newRow("2 closed account") << L(companydb::demo::KapaliBayi) << 1 << QString() << false
                                      << girismesaji::TanimHatasi << false;
    QTest::newRow("3 no main machine") << L(companydb::demo::Bayi) << 1 << QStringLiteral("3") << false
                                       << girismesaji::AnaMakinaYok << false;
    // Result 7 reports a wrong password and leaves the window open for another try; results 3 and
    // 8 close it.
    QTest::newRow("7 wrong password") << L(companydb::demo::Bayi) << 1 << QStringLiteral("7") << false
                                      << girismesaji::SifreYanlis << true;
    // Terminal 6 uses the real procedure, which gives the no-terminal message.
    QTest::newRow("8 no terminal") << L(companydb::demo::Bayi) << 6 << QString() << false << girismesaji::TerminalYok
                                   << false;
    // Result 5 matches none of the cases: no message, and the window closes.
    QTest::newRow("other") << L(companydb::demo::Bayi) << 1 << QStringLiteral("5") << false << QString() << false;
}

void TestGirisEkrani::resultCodes()
{
    QFETCH(QString, kod);
    QFETCH(int, terminal);
    QFETCH(QString, sonuc);
    QFETCH(bool, dosyaYok);
    QFETCH(QString, mesaj);
    QFETCH(bool, acikKalir);
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, terminal);
    if (!sonuc.isEmpty()) {
        // The replacement body returns one row with the chosen SONUC and empty or zero values in
        // every other column the login reads.
        proseduruDegistir(sirket, QStringLiteral("ap_LoginKontrol"),
                          QStringLiteral("SELECT %1 AS SONUC, '' AS CARIDURUM, '' AS PLSKODU, 0 AS IS_KARGOLIMIT, "
                                         "0 AS BYEDEK, 0 AS FYEDEK, '' AS SYEDEK, '' AS IADEYETKI")
                              .arg(sonuc));
    }
    if (dosyaYok)
        QVERIFY(QFile::remove(sirket.veritabaniYolu()));

    bool acik = false;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), kod);
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        const int sonucu = testsupport::clickButton(w, QStringLiteral("btnEvet"));
        acik = w.isVisible();
        // When the window stayed open it is closed with "Vazgeç" so GirisEkraniAc can return;
        // otherwise the login click's result is returned.
        return acik ? testsupport::clickButton(w, QStringLiteral("btnHayir")) : sonucu;
    });
    QVERIFY(!GirisEkraniAc(sirket.context()));
    QCOMPARE(acik, acikKalir);
    QCOMPARE(m_mesajlar->texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    if (!mesaj.isEmpty())
        QCOMPARE(m_mesajlar->last().kind, int(MesajDikkat));
    QVERIFY(!sirket.context().OturumAcik);
    // No outcome here writes the dealer code.
    QCOMPARE(iniDegeri(sirket, ini::Giris, ini::BayiKodu), QString());
}

void TestGirisEkrani::updateStepClosesWithoutLogin()
{
    SirketVeritabani sirket;
    const int kayitlar = girisKaydiSayisi(sirket);
    int soruldu = 0;
    // The update check is a hook on the context; returning true ends the login before anything is
    // recorded.
    sirket.context().GirisGuncellemeKontrol = [&soruldu] {
        ++soruldu;
        return true;
    };
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciKodu"), L(companydb::demo::Bayi));
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(!GirisEkraniAc(sirket.context()));
    QCOMPARE(soruldu, 1);
    // The update step ends it before any login record is written, and no message is shown.
    QCOMPARE(girisKaydiSayisi(sirket), kayitlar);
    QVERIFY(m_mesajlar->messages().isEmpty());

    // No update found: the login goes on.
    sirket.context().GirisGuncellemeKontrol = [] { return false; };
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(!GirisEkraniAc(sirket.context())); // the code field is empty: no such dealer
    QCOMPARE(m_mesajlar->texts(), QStringList{girismesaji::SifreYanlis});
}

void TestGirisEkrani::missingInstallationIdentity()
{
    SirketVeritabani sirket;
    // Terminal 13 written to the installation makes the installation identity invalid.
    sirket.kurulumDegeriYaz(ini::TerminalNo, QStringLiteral("13"));
    QVERIFY(!sirket.context().properties().installationIdentityValid());
    ModalDriver driver; // no window may open
    // GirisEkraniAc refuses at once: a warning is shown and no window opens.
    QVERIFY(!GirisEkraniAc(sirket.context()));
    QVERIFY(driver.opened().isEmpty());
    QCOMPARE(m_mesajlar->messages(),
             (QList<testsupport::MessageRecorder::Message>{{girismesaji::KurulumKimligiYok, int(MesajDikkat)}}));

    // A window made all the same logs nobody in and closes.
    TfrmGirisEkrani pencere(sirket.context());
    QVERIFY(!pencere.kimlikGecerli());
    pencere.show();
    findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciKodu"))->setText(L(companydb::demo::Bayi));
    findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciSifre"))->setText(kParola);
    // accept() on a window with no valid identity ends it as Rejected and logs nobody in.
    pencere.accept();
    QVERIFY(!pencere.isVisible());
    QCOMPARE(pencere.result(), int(QDialog::Rejected));
    QVERIFY(!sirket.context().OturumAcik);
}

void TestGirisEkrani::enterMovesToNextControl()
{
    SirketVeritabani sirket;
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    auto *kod = findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciKodu"));
    auto *sifre = findChildOrFail<QLineEdit>(&pencere, QStringLiteral("edtKullaniciSifre"));
    kod->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), kod);
    // Return in the code field moves focus to the password field instead of pressing the default
    // button.
    QTest::keyClick(kod, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), sifre);
    // The default button is not pressed by it: no login was tried.
    QTest::keyClick(sifre, Qt::Key_Enter);
    QVERIFY(pencere.isVisible());
    QVERIFY(m_mesajlar->messages().isEmpty());
    QVERIFY(!sirket.dataModul().dbSirket().isOpen());
    // Enter in the password field also moves focus on rather than logging in.
    QVERIFY(QApplication::focusWidget() != sifre);

    // Enter on the focused "Giriş" button presses it: the login runs and the window closes.
    kod->setText(L(companydb::demo::Bayi));
    sifre->setText(kParola);
    auto *giris = findChildOrFail<QPushButton>(&pencere, QStringLiteral("btnEvet"));
    giris->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), giris);
    // On the focused button Return presses it, and the window closes as Accepted.
    QTest::keyClick(giris, Qt::Key_Return);
    QVERIFY(!pencere.isVisible());
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
    QVERIFY(sirket.context().OturumAcik);
}

void TestGirisEkrani::secondRequestDuringLogin()
{
    SirketVeritabani sirket;
    const int kayitlar = girisKaydiSayisi(sirket);
    TfrmGirisEkrani *acik = nullptr;
    int istekler = 0;
    // While the check runs, "Giriş" is asked for once more: it is let through as a close and does
    // not start a second check.
    sirket.context().GirisGuncellemeKontrol = [&] {
        ++istekler;
        if (acik)
            acik->accept();
        return false;
    };
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &w) {
        acik = static_cast<TfrmGirisEkrani *>(&w);
        doldur(w, QStringLiteral("edtKullaniciKodu"), L(companydb::demo::Bayi));
        doldur(w, QStringLiteral("edtKullaniciSifre"), kParola);
        return testsupport::clickButton(w, QStringLiteral("btnEvet"));
    });
    QVERIFY(GirisEkraniAc(sirket.context()));
    // One check and one new login record, so the second request did not start another login.
    QCOMPARE(istekler, 1);
    QCOMPARE(girisKaydiSayisi(sirket), kayitlar + 1);
}

void TestGirisEkrani::pictureFromTheWeb()
{
    SirketVeritabani sirket;
    const QByteArray resim = jpeg(QSize(175, 95));
    // Every request gets the 175 by 95 red JPEG.
    WebSunucusu sunucu({{200, resim}});
    TProperties &p = sirket.context().properties();
    p.setGirisResmi(true);
    p.setCompanyWeb(sunucu.adres());
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    // The same path is requested twice, and the saved file holds exactly the served bytes.
    QCOMPARE(sunucu.yollar, (QStringList{QStringLiteral("/kvz/giris.jpg"), QStringLiteral("/kvz/giris.jpg")}));
    QCOMPARE(sirket.programDir().readFile(QStringLiteral("Media/Giris.jpg")), resim);
    auto *logo = findChildOrFail<QLabel>(&pencere, QStringLiteral("ImageLogo"));
    QVERIFY(!logo->pixmap().isNull());
    // JPEG is lossy, so only a strong red is checked; it tells the downloaded picture apart from
    // the embedded one.
    QCOMPARE(logo->pixmap().toImage().pixelColor(10, 10).red() > 150, true); // the downloaded red, not the drawing
    pencere.hide();
}

void TestGirisEkrani::pictureDownloadFails()
{
    // The address answers, the download does not: no picture at all.
    SirketVeritabani sirket;
    // The first request gets "x" with 200, and later ones get 404.
    WebSunucusu sunucu({{200, QByteArray("x")}, {404, QByteArray()}});
    TProperties &p = sirket.context().properties();
    p.setGirisResmi(true);
    p.setCompanyWeb(sunucu.adres());
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    QCOMPARE(sunucu.yollar.size(), 2);
    // Neither a file nor a picture results, and no message is shown.
    QVERIFY(!sirket.programDir().exists(QStringLiteral("Media/Giris.jpg")));
    QVERIFY(findChildOrFail<QLabel>(&pencere, QStringLiteral("ImageLogo"))->pixmap().isNull());
    QVERIFY(m_mesajlar->messages().isEmpty());
    pencere.hide();
}

void TestGirisEkrani::embeddedPictureWhenAddressSilent()
{
    SirketVeritabani sirket;
    QTcpServer kapali;
    // Binding and then closing leaves a port number that nobody listens on.
    QVERIFY(kapali.listen(QHostAddress::LocalHost));
    const quint16 port = kapali.serverPort();
    kapali.close();
    TProperties &p = sirket.context().properties();
    p.setGirisResmi(true);
    p.setCompanyWeb(QStringLiteral("http://127.0.0.1:%1").arg(port));
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    auto *logo = findChildOrFail<QLabel>(&pencere, QStringLiteral("ImageLogo"));
    // With no answer the embedded 350 by 190 picture stays, and no Media folder is created.
    QCOMPARE(logo->pixmap().size(), QSize(350, 190));
    QVERIFY(!sirket.programDir().exists(QStringLiteral("Media")));
    pencere.hide();
}

// ---------------------------------------------------------------------------------------------

void TestGirisEkrani::portKontrolWindow_data()
{
    // Each row opens or closes the service port and the database port on their own.
    QTest::addColumn<bool>("kvz");
    QTest::addColumn<bool>("sql");
    QTest::newRow("both open") << true << true;
    QTest::newRow("service closed") << false << true;
    QTest::newRow("database closed") << true << false;
    QTest::newRow("both closed") << false << false;
}

void TestGirisEkrani::portKontrolWindow()
{
    QFETCH(bool, kvz);
    QFETCH(bool, sql);
    SirketVeritabani sirket;
    QTcpServer kvzSunucu;
    QTcpServer sqlSunucu;
    // Both servers bind first to get their port numbers; the ones a row wants closed are closed
    // afterwards.
    QVERIFY(kvzSunucu.listen(QHostAddress::LocalHost));
    QVERIFY(sqlSunucu.listen(QHostAddress::LocalHost));
    const int kvzPort = kvzSunucu.serverPort();
    const int sqlPort = sqlSunucu.serverPort();
    if (!kvz)
        kvzSunucu.close();
    if (!sql)
        sqlSunucu.close();
    // The database address goes into the company's settings, while the service port is passed to
    // the window directly.
    sirket.sunucuYaz(QStringLiteral("127.0.0.1"), sqlPort);

    TfrmTransfer pencere(sirket.context(), nullptr, kvzPort);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Port Kontrol"));
    QCOMPARE(pencere.size(), QSize(244, 168));
    QVERIFY(pencere.windowFlags().testFlag(Qt::Tool));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    pencere.show();
    QCOMPARE(pencere.kvzAcik(), kvz);
    QCOMPARE(pencere.sqlAcik(), sql);
    // A state counts as shown only when its label is visible and holds a picture; each port has an
    // ON and an OFF label, and exactly one of them must count.
    auto gorunur = [&](const char *ad) {
        auto *label = findChildOrFail<QLabel>(&pencere, L(ad));
        return label && label->isVisible() && !label->pixmap().isNull();
    };
    QCOMPARE(gorunur("imgKVZON"), kvz);
    QCOMPARE(gorunur("imgKVZOFF"), !kvz);
    QCOMPARE(gorunur("imgSQLON"), sql);
    QCOMPARE(gorunur("imgSQLOFF"), !sql);
    QCOMPARE(findChildOrFail<QLabel>(&pencere, QStringLiteral("lblKVZPort"))->text(), QStringLiteral("KVZ Port"));
    QCOMPARE(findChildOrFail<QLabel>(&pencere, QStringLiteral("lblSQLPort"))->text(), QStringLiteral("SQL Port"));
    QCOMPARE(findChildOrFail<QLabel>(&pencere, QStringLiteral("lblInternet"))->text(), QStringLiteral("İnternet"));
    QCOMPARE(testsupport::clickButton(pencere, QStringLiteral("btnTamam")), int(QDialog::Accepted));
}

void TestGirisEkrani::portKontrolFromLoginWindow()
{
    SirketVeritabani sirket;
    // A damaged port reads as closed, not as an error.
    QVERIFY(IniYaz(sirket.programDir().path(), ini::FileName, ini::Connect, ini::Port, QStringLiteral("bozuk")));
    ModalDriver driver;
    bool kirmizi = false;
    driver.once(QStringLiteral("TfrmTransfer"), [&](QDialog &w) {
        kirmizi = findChildOrFail<QLabel>(&w, QStringLiteral("imgSQLOFF"))->isVisible();
        return testsupport::clickButton(w, QStringLiteral("btnTamam"));
    });
    TfrmGirisEkrani pencere(sirket.context());
    pencere.show();
    // Emitting linkActivated stands in for clicking the link.
    Q_EMIT findChildOrFail<QLabel>(&pencere, QStringLiteral("lblPortKontrol"))->linkActivated(QStringLiteral("port"));
    QCOMPARE(driver.opened(), QStringList{QStringLiteral("TfrmTransfer")});
    QVERIFY(kirmizi);
    // The login window stays open behind the port window, and no error message appears.
    QVERIFY(pencere.isVisible());
    QVERIFY(m_mesajlar->messages().isEmpty());
    pencere.hide();
}

// ---------------------------------------------------------------------------------------------

void TestGirisEkrani::passwordForcedRefusesToClose()
{
    // Logs in with the initial password and marks the session as needing a new password.
    SirketVeritabani sirket;
    const QString kod = L(companydb::demo::IlkParolaBayisi);
    QVERIFY(sirket.girisYap(kod, L(companydb::demo::IlkParola)));
    sirket.context().SifreDegismeli = true;

    ModalDriver driver;
    driver.once(QStringLiteral("TfrmUserPasswordChange"), [&](QDialog &w) {
        // In forced mode cancel, reject and close are each refused, with one Zorunlu message every
        // time, three in all.
        testsupport::clickButton(w, QStringLiteral("btnIptal"));
        w.reject();
        w.close();
        if (!w.isVisible() || m_mesajlar->texts() != QStringList(3, sifremesaji::Zorunlu))
            return -1;
        doldur(w, QStringLiteral("edtOldPassword"), L(companydb::demo::IlkParola));
        doldur(w, QStringLiteral("edtNewPassword"), QStringLiteral("Yeni-5ifre"));
        doldur(w, QStringLiteral("edtConfirmPassword"), QStringLiteral("Yeni-5ifre"));
        return testsupport::clickButton(w, QStringLiteral("btnTamam"));
    });
    SifreDegistirAc(sirket.context(), true);
    QCOMPARE(driver.pendingOnce(), 0);
    QCOMPARE(m_mesajlar->last(), (testsupport::MessageRecorder::Message{sifremesaji::Basarili, int(MesajOlumlu)}));
    QVERIFY(!sirket.context().SifreDegismeli);
    const QString kayitli = cariSifresi(sirket, kod, 1);
    // The digest of the new password is stored in upper case in terminal 1's column.
    QCOMPARE(kayitli, crypto::passwordDigest(QStringLiteral("Yeni-5ifre")));
    QCOMPARE(kayitli, kayitli.toUpper());
    // The new password logs in.
    QCOMPARE(sirket.dataModul().KullaniciGirisTest(kod, QStringLiteral("Yeni-5ifre"), 1, true), 0);
}

void TestGirisEkrani::passwordNotForcedCancels()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), kParola));
    ModalDriver driver;
    int sonuc = -1;
    driver.once(QStringLiteral("TfrmUserPasswordChange"), [&](QDialog &w) {
        if (w.windowTitle() != QStringLiteral("Şifre Değiştirme"))
            return -5;
        // Without force, "İptal" rejects the window at once.
        sonuc = testsupport::clickButton(w, QStringLiteral("btnIptal"));
        return sonuc;
    });
    SifreDegistirAc(sirket.context(), false);
    QCOMPARE(sonuc, int(QDialog::Rejected));
    QVERIFY(m_mesajlar->messages().isEmpty());
    // The stored digest is still the old password's.
    QCOMPARE(cariSifresi(sirket, L(companydb::demo::Bayi), 1), crypto::passwordDigest(kParola));
}

void TestGirisEkrani::passwordValidation_data()
{
    QTest::addColumn<QString>("eski");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    const QString bos;
    const QString eski = QStringLiteral("edtOldPassword");
    const QString yeni = QStringLiteral("edtNewPassword");
    const QString tekrar = QStringLiteral("edtConfirmPassword");
    const QString a1 = QStringLiteral("a1");
    const QString a2 = QStringLiteral("a2");
    // Empty fields are checked in order old, new, repeat; focus goes to the first empty one, so
    // all empty points at the old field.
    QTest::newRow("old empty") << bos << a1 << a1 << sifremesaji::Bos << eski;
    QTest::newRow("new empty") << kParola << bos << a1 << sifremesaji::Bos << yeni;
    QTest::newRow("repeat empty") << kParola << a1 << bos << sifremesaji::Bos << tekrar;
    QTest::newRow("all empty") << bos << bos << bos << sifremesaji::Bos << eski;
    // With no empty field, the checks run in order: repeat differs, new equals old, and finally
    // the old password checked against the database.
    QTest::newRow("repeat differs") << kParola << a1 << a2 << sifremesaji::Uyusmuyor << tekrar;
    QTest::newRow("same as old") << kParola << kParola << kParola << sifremesaji::Ayni << yeni;
    QTest::newRow("wrong old") << QStringLiteral("9999") << a1 << a1 << sifremesaji::EskiYanlis << eski;
}

void TestGirisEkrani::passwordValidation()
{
    QFETCH(QString, eski);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), kParola));
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    doldur(pencere, QStringLiteral("edtOldPassword"), eski);
    doldur(pencere, QStringLiteral("edtNewPassword"), yeni);
    doldur(pencere, QStringLiteral("edtConfirmPassword"), tekrar);
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    QCOMPARE(m_mesajlar->messages(), (QList<testsupport::MessageRecorder::Message>{{mesaj, int(MesajDikkat)}}));
    QVERIFY(pencere.isVisible());
    QVERIFY(pencere.focusWidget());
    QCOMPARE(pencere.focusWidget()->objectName(), odak);
    // Every refusal leaves the stored password as it was.
    QCOMPARE(cariSifresi(sirket, L(companydb::demo::Bayi), 1), crypto::passwordDigest(kParola));
    pencere.hide();
}

void TestGirisEkrani::passwordWrongOld()
{
    // The second terminal's password is not the first terminal's: the column of the login's
    // terminal is the one compared.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 2);
    // Logs in on terminal 2 with that terminal's own password.
    QVERIFY(sirket.girisYap(L(companydb::demo::Bayi), L(companydb::demo::IkinciTerminalParolasi)));
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    // kParola is terminal 1's password, so it is refused as the old password here.
    doldur(pencere, QStringLiteral("edtOldPassword"), kParola);
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("x1"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("x1"));
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    QCOMPARE(m_mesajlar->texts(), QStringList{sifremesaji::EskiYanlis});
    QVERIFY(pencere.isVisible());
    pencere.hide();
}

void TestGirisEkrani::passwordDealerTerminalColumn()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Bayi, 2);
    const QString kod = L(companydb::demo::Bayi);
    QVERIFY(sirket.girisYap(kod, L(companydb::demo::IkinciTerminalParolasi)));
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    doldur(pencere, QStringLiteral("edtOldPassword"), L(companydb::demo::IkinciTerminalParolasi));
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("ikinci-yeni"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("ikinci-yeni"));
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    QCOMPARE(m_mesajlar->texts(), QStringList{sifremesaji::Basarili});
    QVERIFY(!pencere.isVisible());
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
    // Only terminal 2's column changes; terminal 1's digest stays.
    QCOMPARE(cariSifresi(sirket, kod, 2), crypto::passwordDigest(QStringLiteral("ikinci-yeni")));
    QCOMPARE(cariSifresi(sirket, kod, 1), crypto::passwordDigest(kParola));
}

void TestGirisEkrani::passwordRepresentativeTable()
{
    // A representative on an installation of terminal 5: his own table, whatever the terminal.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer, 5);
    const QString kod = L(companydb::demo::Temsilci);
    QVERIFY(sirket.girisYap(kod, kParola));
    // A customer is loaded as well, to show that its password is not the one changed.
    MusteriYukle(sirket.context(), L(companydb::demo::Bayi), 1);
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    doldur(pencere, QStringLiteral("edtOldPassword"), kParola);
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("plasiyer-yeni"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("plasiyer-yeni"));
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    QCOMPARE(m_mesajlar->texts(), QStringList{sifremesaji::Basarili});
    // The new digest goes to tb_plasiyer for this representative only; the customer's and the
    // other representative's stay as they were.
    QCOMPARE(plasiyerSifresi(sirket, kod), crypto::passwordDigest(QStringLiteral("plasiyer-yeni")));
    QCOMPARE(cariSifresi(sirket, L(companydb::demo::Bayi), 1), crypto::passwordDigest(kParola));
    // Another representative's password stays.
    QCOMPARE(plasiyerSifresi(sirket, QStringLiteral("P02")), crypto::passwordDigest(kParola));
}

void TestGirisEkrani::passwordCustomerOfTypeThree()
{
    // Users of type 3 and 4 change the password of the customer they work for.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer, 5);
    QVERIFY(sirket.girisYap(L(companydb::demo::Temsilci), kParola));
    MusteriYukle(sirket.context(), L(companydb::demo::AyniCariBayi), 1);
    // User type 3 switches the target from the representative to the loaded customer.
    sirket.context().user().KullaniciTipi = 3;
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    doldur(pencere, QStringLiteral("edtOldPassword"), kParola);
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("cari-yeni"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("cari-yeni"));
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    QCOMPARE(m_mesajlar->texts(), QStringList{sifremesaji::Basarili});
    QCOMPARE(cariSifresi(sirket, L(companydb::demo::AyniCariBayi), 1),
             crypto::passwordDigest(QStringLiteral("cari-yeni")));
    // The representative's own password stays.
    QCOMPARE(plasiyerSifresi(sirket, L(companydb::demo::Temsilci)), crypto::passwordDigest(kParola));
}

void TestGirisEkrani::passwordLowerCaseStoredNeverMatches()
{
    SirketVeritabani sirket;
    const QString kod = L(companydb::demo::Bayi);
    QVERIFY(sirket.girisYap(kod, kParola));
    {
        auto baglanti = sirket.baglan();
        db::Query yaz(*baglanti, QStringLiteral("update tb_carisabit set sifre1=:s where cari_kod=:kod"));
        // Stores the right digest in lower case.
        yaz.bindText(QStringLiteral("s"), crypto::passwordDigest(kParola).toLower())
            .bindText(QStringLiteral("kod"), kod);
        QCOMPARE(yaz.exec(), 1);
    }
    TfrmUserPasswordChange pencere(sirket.context(), false);
    pencere.show();
    doldur(pencere, QStringLiteral("edtOldPassword"), kParola);
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("y1"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("y1"));
    testsupport::clickButton(pencere, QStringLiteral("btnTamam"));
    // The comparison is case-sensitive against the upper-case digest, so the right old password is
    // refused and nothing is written.
    QCOMPARE(m_mesajlar->texts(), QStringList{sifremesaji::EskiYanlis});
    QCOMPARE(cariSifresi(sirket, kod, 1), crypto::passwordDigest(kParola).toLower());
    pencere.hide();
}

void TestGirisEkrani::passwordTerminalOutsideRange()
{
    // Statements exist only for terminals 1 to 12; 0 and 13 give none.
    QCOMPARE(SqlCariSifreYaz(0), std::nullopt);
    QCOMPARE(SqlCariSifreYaz(13), std::nullopt);
    QCOMPARE(SqlCariSifreYaz(12),
             std::optional<QString>(QStringLiteral("update tb_carisabit set sifre12=:sifre where cari_kod=:cari_kod")));
    QCOMPARE(CariSifreYazCumleleri().size(), 12);

    SirketVeritabani sirket;
    const QString kod = L(companydb::demo::Bayi);
    QVERIFY(sirket.girisYap(kod, kParola));
    // A terminal beyond the twelve columns, set after login.
    sirket.context().user().TerninalNo = 13;
    TfrmUserPasswordChange pencere(sirket.context(), false);
    doldur(pencere, QStringLiteral("edtOldPassword"), kParola);
    doldur(pencere, QStringLiteral("edtNewPassword"), QStringLiteral("z1"));
    doldur(pencere, QStringLiteral("edtConfirmPassword"), QStringLiteral("z1"));
    try {
        pencere.btnTamamClick();
        QFAIL("a terminal outside 1 to 12 went through");
    } catch (const db::Error &hata) {
        // The refusal comes as a db::Error of kind Column naming sifre13, with no message shown.
        QCOMPARE(hata.kind(), db::Error::Kind::Column);
        QVERIFY(hata.message().contains(QStringLiteral("sifre13")));
    }
    QVERIFY(m_mesajlar->messages().isEmpty());
    // The stored password is untouched.
    QCOMPARE(cariSifresi(sirket, kod, 1), crypto::passwordDigest(kParola));
}

QTEST_MAIN(TestGirisEkrani)
#include "tst_girisekrani.moc"
