/*
 * Tests the update client from the control-file check through the install. Each case builds a
 * Kurulum: a temporary installation made of a shell script that prints its version and a data file
 * beside it, plus a server folder holding a newer release signed with a key pair generated for
 * that Kurulum. The release is served by a local FTP server, and the test runs the
 * check-then-install path. The good case expects the new version to run. The failure rows each
 * damage the release, the password or the connection in one way, and expect an error text while
 * the old installation stays as it was. Further cases cover the loopback rule, control files that
 * must be refused, the update wizard driven through ModalDriver, and the check made before login.
 */
#include "app/core/context.h"
#include "app/core/settings.h"
#include "support/guncelleme/guncelleme.h"
#include "support/guncelleme/imza.h"
#include "support/guncellemehizmeti.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "tests/support/yerelftp.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkInterface>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

using namespace testsupport;

namespace {

// The release lives in this sub-folder of the served root "sunucu". The settings' klasor must
// match the path Kurulum creates there, or the client finds no control file.
const QString Klasor = QStringLiteral("B2B");
// The same name and password serve as the local FTP server's account and the client's login. The
// wrong-password row changes only the client side.
const QString Kullanici = QStringLiteral("guncel");
const QString Sifre = QStringLiteral("g-parola");
// EskiSurum is what the installed script prints, and YeniSurum is what the released script prints
// and the version it is signed as. calisanSurum results are compared against these two.
const QString EskiSurum = QStringLiteral("1.0.0.1");
const QString YeniSurum = QStringLiteral("1.0.1.0");

// A program that tells its version, as the installed client does.
QByteArray program(const QString &surum)
{
    return "#!/bin/sh\necho " + surum.toLatin1() + "\n";
}

// The installed program (a script standing for the client and a data file beside it) and a
// signed release on the server's folder.
struct Kurulum
{
    // The temporary root holds both the program folder and the server folder, and removes the
    // whole tree when the Kurulum is destroyed.
    QTemporaryDir kok;
    QString programKlasoru;
    QString sunucuKlasoru;
    // This member initializer runs before the constructor body, so the private key is ready for
    // surumImzala there. The public half goes into ayarlar.
    imza::AnahtarCifti anahtar = imza::anahtarUret();

    Kurulum()
    {
        programKlasoru = kok.filePath(QStringLiteral("program"));
        sunucuKlasoru = kok.filePath(QStringLiteral("sunucu/") + Klasor);
        QDir().mkpath(programKlasoru);
        QDir().mkpath(sunucuKlasoru);
        yaz(programKlasoru, QStringLiteral("velmora"), program(EskiSurum));
        // The execute bit is set on the old script only. The good case then checks that the
        // replacement still runs, that is, that the install carried these permissions over.
        QFile::setPermissions(QDir(programKlasoru).filePath(QStringLiteral("velmora")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old and new veri.dat differ in both content and length, so a partial or missing
        // install shows up in kurulu.
        yaz(programKlasoru, QStringLiteral("veri.dat"), "eski veri");
        yaz(sunucuKlasoru, QStringLiteral("velmora"), program(YeniSurum));
        yaz(sunucuKlasoru, QStringLiteral("veri.dat"), "yeni veri, daha uzun");
        // Signing comes last, after every server file is written, so the signed control data
        // describes the final server contents. The failure rows change files afterwards on purpose
        // to break that match.
        const guncelleme::Sonuc sonuc = guncelleme::surumImzala(anahtar.gizliPem, YeniSurum, sunucuKlasoru);
        // Without a signed release no case means anything, so a signing failure stops the whole
        // run instead of a single case.
        if (!sonuc.basarili())
            qFatal("the release could not be signed: %s", qPrintable(sonuc.hata));
    }

    static void yaz(const QString &klasor, const QString &ad, const QByteArray &icerik)
    {
        QFile f(QDir(klasor).filePath(ad));
        // A short write counts as a failure too, so a fixture file is never left half written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(icerik) != icerik.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
    }

    // Port 0 is accepted here: the failure rows start with it and fill in the real port once the
    // FTP server runs. The default server is the IPv4 loopback, which counts as local, so plain
    // FTP is allowed.
    guncelleme::Ayarlar ayarlar(quint16 port, const QString &sunucu = QStringLiteral("127.0.0.1")) const
    {
        guncelleme::Ayarlar a;
        a.sunucu = sunucu;
        a.port = port;
        a.klasor = Klasor;
        a.kullanici = Kullanici;
        a.sifre = Sifre;
        a.acikAnahtar = anahtar.acikAnahtar;
        return a;
    }

    // What the installed program says when it runs.
    QString calisanSurum() const
    {
        QProcess p;
        p.start(QDir(programKlasoru).filePath(QStringLiteral("velmora")), {});
        // The script is given 5000 ms. A timeout or a non-zero exit returns a marker that never
        // equals a version, so a QCOMPARE fails while showing what happened.
        if (!p.waitForFinished(5000) || p.exitCode() != 0)
            return QStringLiteral("<çalışmadı>");
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }

    QByteArray kurulu(const QString &ad) const
    {
        QFile f(QDir(programKlasoru).filePath(ad));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Nothing but the installed files in the program's folder: no temporary folder, no old file.
    QStringList klasordekiler() const
    {
        // Hidden entries are included and the list is sorted by name. Any leftover temporary or
        // backup file therefore breaks the comparison with the two expected names.
        return QDir(programKlasoru).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// Checks the control file, then downloads and installs.
guncelleme::Sonuc guncelle(const guncelleme::Ayarlar &ayarlar, const QString &programKlasoru,
                           guncelleme::Kontrol *bulunan = nullptr)
{
    guncelleme::Istemci istemci(ayarlar);
    guncelleme::Kontrol kontrol;
    // kontrolAl must run first, because guncelle installs from the Kontrol it filled.
    guncelleme::Sonuc sonuc = istemci.kontrolAl(kontrol);
    // The control data is handed out before the success check, so the caller sees what was read
    // even when the check failed.
    if (bulunan)
        *bulunan = kontrol;
    if (!sonuc.basarili())
        return sonuc;
    return istemci.guncelle(kontrol, programKlasoru);
}

} // namespace

class TestGuncelleme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aGoodUpdateInstalls();
    void aFailedUpdateLeavesTheOldProgram_data();
    void aFailedUpdateLeavesTheOldProgram();
    void tlsIsRequiredAwayFromThisComputer();
    void onlyTheLoopbackIsLocal_data();
    void onlyTheLoopbackIsLocal();
    void controlFilesThatAreRefused_data();
    void controlFilesThatAreRefused();
    void theWizardInstallsFromTheInstallationsSettings();
    void theWizardSaysWhyItFailed();
    void noUpdateBeforeLogin();
};

void TestGuncelleme::aGoodUpdateInstalls()
{
    Kurulum k;
    // The FTP root is the parent of sunucuKlasoru, so the client reaches the release only through
    // ayarlar.klasor.
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    // This baseline shows that the fixture starts with the old script. A later YeniSurum result
    // can then only come from the install.
    QCOMPARE(k.calisanSurum(), EskiSurum);

    guncelleme::Kontrol kontrol;
    const guncelleme::Sonuc sonuc = guncelle(k.ayarlar(ftp.port()), k.programKlasoru, &kontrol);
    QVERIFY2(sonuc.basarili(), qPrintable(sonuc.hata + QLatin1Char(' ') + sonuc.ayrinti));
    QCOMPARE(kontrol.surum, YeniSurum);
    // The new program runs (it kept the old file's permissions) and reports the new version.
    QCOMPARE(k.calisanSurum(), YeniSurum);
    QCOMPARE(k.kurulu(QStringLiteral("veri.dat")), QByteArray("yeni veri, daha uzun"));
    // Only the two released names may remain, with no temporary or backup file beside them.
    QCOMPARE(k.klasordekiler(), (QStringList{QStringLiteral("velmora"), QStringLiteral("veri.dat")}));
}

void TestGuncelleme::aFailedUpdateLeavesTheOldProgram_data()
{
    // bozma names one way to damage the release. kes names a file at which the local server drops
    // the download. mesaj is a part the error text must contain. An empty value means no damage of
    // that kind.
    QTest::addColumn<QString>("bozma");
    QTest::addColumn<QString>("kes");
    QTest::addColumn<QString>("mesaj");
    // The second file of the set fails, after the first one was downloaded.
    QTest::newRow("değiştirilmiş dosya") << "degistir"
                                         << ""
                                         << "İndirilen dosya güncelleme bilgisindekiyle aynı değil";
    QTest::newRow("uzatılmış dosya") << "uzat"
                                     << ""
                                     << "İndirilen dosya güncelleme bilgisindekiyle aynı değil";
    QTest::newRow("başka anahtarla imza") << "baskaAnahtar"
                                          << ""
                                          << "imzası doğrulanamadı";
    QTest::newRow("imzadan sonra değişen bilgi") << "bilgiDegistir"
                                                 << ""
                                                 << "imzası doğrulanamadı";
    QTest::newRow("imza yok") << "imzaSil"
                              << ""
                              << "imzası doğrulanamadı";
    QTest::newRow("eksik dosya") << "dosyaSil"
                                 << ""
                                 << "Güncelleştirme için dosya bulunamadı.";
    // With the control file removed, the check step itself fails and nothing is downloaded.
    QTest::newRow("güncelleme yok") << "bilgiSil"
                                    << ""
                                    << "Sunucu da hiç bir güncelleme bulunamadı..";
    // No file is changed here. kes is passed on to YerelFtp, and the expected text names veri.dat
    // as the file that could not be downloaded.
    QTest::newRow("kopan bağlantı") << ""
                                    << "veri.dat"
                                    << "Dosya indirilemedi: veri.dat";
    QTest::newRow("yanlış parola") << "parola"
                                   << ""
                                   << "Sunucu veya güncelleme bağlantısı kurulamadı";
}

void TestGuncelleme::aFailedUpdateLeavesTheOldProgram()
{
    QFETCH(QString, bozma);
    QFETCH(QString, kes);
    QFETCH(QString, mesaj);
    Kurulum k;
    const QDir sunucu(k.sunucuKlasoru);
    // The port starts at 0 because the server is started only after the damage is done, which
    // keeps the damaged folder what gets served. The real port is set right after the start.
    guncelleme::Ayarlar ayarlar = k.ayarlar(0);
    if (bozma == QLatin1String("degistir")) {
        // This has the same length as the signed content ("yeni veri, daha uzun", 20 characters)
        // but different bytes, so only a content check can catch it. The uzat row changes the
        // length instead.
        Kurulum::yaz(k.sunucuKlasoru, QStringLiteral("veri.dat"), "YENI VERI, DAHA UZUN");
    } else if (bozma == QLatin1String("uzat")) {
        Kurulum::yaz(k.sunucuKlasoru, QStringLiteral("veri.dat"), "yeni veri, daha uzun ve fazlası");
    } else if (bozma == QLatin1String("baskaAnahtar")) {
        // The same files are signed again with a new key, so the signature is well formed but does
        // not match the public key in ayarlar.
        QVERIFY(guncelleme::surumImzala(imza::anahtarUret().gizliPem, YeniSurum, k.sunucuKlasoru).basarili());
    } else if (bozma == QLatin1String("bilgiDegistir")) {
        QFile f(sunucu.filePath(guncelleme::KontrolDosyasiAdi));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray metin = f.readAll();
        f.close();
        // The version line is changed after signing, so the signature no longer covers the control
        // file as it now reads.
        metin.replace(QByteArray("surum=" + YeniSurum.toLatin1()), "surum=9.0.0.0");
        Kurulum::yaz(k.sunucuKlasoru, guncelleme::KontrolDosyasiAdi, metin);
    } else if (bozma == QLatin1String("imzaSil")) {
        QVERIFY(QFile::remove(sunucu.filePath(guncelleme::ImzaDosyasiAdi)));
    } else if (bozma == QLatin1String("dosyaSil")) {
        QVERIFY(QFile::remove(sunucu.filePath(QStringLiteral("veri.dat"))));
    } else if (bozma == QLatin1String("bilgiSil")) {
        QVERIFY(QFile::remove(sunucu.filePath(guncelleme::KontrolDosyasiAdi)));
    } else if (bozma == QLatin1String("parola")) {
        // Only the client's password changes; the server still expects Sifre, so the login is
        // refused.
        ayarlar.sifre = QStringLiteral("yanlış");
    }
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre, kes);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    ayarlar.port = ftp.port();

    const guncelleme::Sonuc sonuc = guncelle(ayarlar, k.programKlasoru);
    QVERIFY(!sonuc.basarili());
    // contains, not equality, so the error may carry more detail, such as the file name, after the
    // expected part.
    QVERIFY2(sonuc.hata.contains(mesaj), qPrintable(sonuc.hata));
    // Whatever failed, the old script, the old data and no extra file must remain.
    QCOMPARE(k.calisanSurum(), EskiSurum);
    QCOMPARE(k.kurulu(QStringLiteral("veri.dat")), QByteArray("eski veri"));
    QCOMPARE(k.klasordekiler(), (QStringList{QStringLiteral("velmora"), QStringLiteral("veri.dat")}));
}

void TestGuncelleme::tlsIsRequiredAwayFromThisComputer()
{
    QString adres;
    // The loop keeps the last non-loopback IPv4 address it finds. A machine with only the loopback
    // skips this case, because there is no non-local address to test with.
    for (const QHostAddress &a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            adres = a.toString();
    if (adres.isEmpty())
        QSKIP("this computer has no address but the loopback");
    Kurulum k;
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre, {}, adres);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    // The same plain server the loopback tests use, reached by another address: refused.
    const guncelleme::Sonuc sonuc = guncelle(k.ayarlar(ftp.port(), adres), k.programKlasoru);
    // An exact match with mesaj::TlsYok: a plain server at a non-local address is refused
    // outright, and the old program keeps running.
    QCOMPARE(sonuc.hata, guncelleme::mesaj::TlsYok);
    QCOMPARE(k.calisanSurum(), EskiSurum);
}

void TestGuncelleme::onlyTheLoopbackIsLocal_data()
{
    QTest::addColumn<QString>("sunucu");
    QTest::addColumn<bool>("yerel");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.8.0.3") << "127.8.0.3" << true;
    QTest::newRow("localhost") << "LocalHost" << true;
    QTest::newRow("::1") << "::1" << true;
    QTest::newRow("a name") << "ftp.tevraoto.example" << false;
    QTest::newRow("a name starting like the loopback") << "127.0.0.1.example.com" << false;
    QTest::newRow("private address") << "10.0.0.1" << false;
    QTest::newRow("any address") << "0.0.0.0" << false;
}

void TestGuncelleme::onlyTheLoopbackIsLocal()
{
    QFETCH(QString, sunucu);
    QFETCH(bool, yerel);
    guncelleme::Ayarlar a;
    a.sunucu = sunucu;
    QCOMPARE(a.yerel(), yerel);
}

void TestGuncelleme::controlFilesThatAreRefused_data()
{
    QTest::addColumn<QByteArray>("metin");
    // 64 characters is a digest length that oku accepts, as the closing check in
    // controlFilesThatAreRefused shows. Each row therefore fails only for the reason its name
    // gives; the short-digest row uses 3 characters instead.
    const QByteArray ozet(64, 'a');
    QTest::newRow("outside the folder") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 ../velmora\n");
    QTest::newRow("a sub-folder") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 alt/velmora\n");
    // The name differs from the settings file only by letter case and must still be refused.
    QTest::newRow("the settings file") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 ayarlar.INI\n");
    QTest::newRow("a hidden file") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 .velmora\n");
    // The two entries differ only in letter case, and the row expects them to count as the same
    // file listed twice.
    QTest::newRow("twice") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 a\ndosya=" + ozet + " 3 A\n");
    QTest::newRow("short digest") << QByteArray("surum=2.0.0.0\ndosya=abc 3 a\n");
    QTest::newRow("negative size") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " -3 a\n");
    QTest::newRow("no version") << QByteArray("dosya=" + ozet + " 3 a\n");
    QTest::newRow("three numbers") << QByteArray("surum=2.0.0\ndosya=" + ozet + " 3 a\n");
    QTest::newRow("no file") << QByteArray("surum=2.0.0.0\n");
    // A line with a key that oku does not know makes the whole file refused, not just that line.
    QTest::newRow("an unknown line") << QByteArray("surum=2.0.0.0\ndosya=" + ozet + " 3 a\ncalistir=a\n");
}

void TestGuncelleme::controlFilesThatAreRefused()
{
    QFETCH(QByteArray, metin);
    // oku is used here as a boolean: a refused text converts to false.
    QVERIFY(!guncelleme::Kontrol::oku(metin));
    // The same layout with a plain name reads.
    QVERIFY(guncelleme::Kontrol::oku("surum=2.0.0.0\ndosya=" + QByteArray(64, 'a') + " 3 velmora.exe\n"));
}

namespace {

// The installation's update settings in its settings file, as the installation tool writes them.
void kurulumaYaz(SirketVeritabani &sirket, const Kurulum &k, quint16 port)
{
    sirket.kurulumDegeriYaz(guncelleme::ini::Sunucu, KodYaz(QStringLiteral("127.0.0.1:%1").arg(port)));
    sirket.kurulumDegeriYaz(guncelleme::ini::Klasor, KodYaz(Klasor));
    sirket.kurulumDegeriYaz(ini::GuncellemeKullanici, KodYaz(Kullanici));
    sirket.kurulumDegeriYaz(ini::GuncellemeSifre, KodYaz(Sifre));
    sirket.kurulumDegeriYaz(guncelleme::ini::Anahtar, QString::fromLatin1(k.anahtar.acikAnahtar.toBase64()));
}

// Waits until the wizard's button can be pressed and presses it.
bool bas(QWizard &w, QWizard::WizardButton tus)
{
    QAbstractButton *b = w.button(tus);
    // The wizard's buttons become usable only after its own work. The wait is up to 20000 ms, and
    // false is returned instead of clicking a hidden or disabled button.
    if (!QTest::qWaitFor([b] { return b->isVisible() && b->isEnabled(); }, 20000))
        return false;
    b->click();
    return true;
}

} // namespace

void TestGuncelleme::theWizardInstallsFromTheInstallationsSettings()
{
    Kurulum k;
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    SirketVeritabani sirket;
    kurulumaYaz(sirket, k, ftp.port());
    // The installed program lives in the installation's folder.
    for (const QString &ad : {QStringLiteral("velmora"), QStringLiteral("veri.dat")})
        QVERIFY(QFile::copy(QDir(k.programKlasoru).filePath(ad), sirket.programDir().filePath(ad)));
    // programKlasoru now points at the installation's folder, so calisanSurum checks the copy that
    // the wizard updates, not the fixture's original.
    k.programKlasoru = sirket.programDir().path();

    int yenidenBaslatma = 0;
    // The callback counts restart requests; a successful install must ask for exactly one.
    TGuncellemeHizmeti hizmet(sirket.context(), [&yenidenBaslatma] { ++yenidenBaslatma; });
    // With the current version set to the old one, the server's release counts as newer and is
    // offered.
    hizmet.setGecerliSurum(EskiSurum);
    ModalDriver driver;
    QString durum;
    QString sonuc;
    // The handler runs when the wizard opens modally. Returning Rejected at any unexpected point
    // closes the dialog, so the checks below fail instead of the test hanging.
    driver.once(QStringLiteral("WebUpdateWizard"), [&](QDialog &d) {
        auto &w = static_cast<QWizard &>(d);
        if (w.windowTitle() != QStringLiteral("Program Güncelleme") || !bas(w, QWizard::NextButton))
            return int(QDialog::Rejected);
        // lblDurum is read after Next, once the check result is shown.
        durum = findChildOrFail<QLabel>(&w, QStringLiteral("lblDurum"))->text();
        if (!bas(w, QWizard::FinishButton))
            return int(QDialog::Rejected);
        sonuc = findChildOrFail<QLabel>(&w, QStringLiteral("lblSonuc"))->text();
        return int(QDialog::Accepted);
    });
    QVERIFY(hizmet.guncellemeSihirbazi());
    QCOMPARE(durum, QStringLiteral("Yeni sürüm mevcut."));
    QVERIFY2(sonuc.startsWith(QStringLiteral("Güncelleme tamamlandı ...")), qPrintable(sonuc));
    QCOMPARE(yenidenBaslatma, 1);
    QCOMPARE(k.calisanSurum(), YeniSurum);
}

void TestGuncelleme::theWizardSaysWhyItFailed()
{
    Kurulum k;
    // Same length, different bytes after signing, so the install fails on veri.dat.
    Kurulum::yaz(k.sunucuKlasoru, QStringLiteral("veri.dat"), "YENI VERI, DAHA UZUN");
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    SirketVeritabani sirket;
    kurulumaYaz(sirket, k, ftp.port());
    // Only the script is copied, yet the error still names veri.dat, the file whose download did
    // not match.
    QVERIFY(QFile::copy(QDir(k.programKlasoru).filePath(QStringLiteral("velmora")),
                        sirket.programDir().filePath(QStringLiteral("velmora"))));
    k.programKlasoru = sirket.programDir().path();

    int yenidenBaslatma = 0;
    TGuncellemeHizmeti hizmet(sirket.context(), [&yenidenBaslatma] { ++yenidenBaslatma; });
    hizmet.setGecerliSurum(EskiSurum);
    ModalDriver driver;
    QString sonuc;
    QString bitir;
    driver.once(QStringLiteral("WebUpdateWizard"), [&](QDialog &d) {
        auto &w = static_cast<QWizard &>(d);
        if (!bas(w, QWizard::NextButton) ||
            !QTest::qWaitFor([&w] { return w.button(QWizard::FinishButton)->isEnabled(); }, 20000))
            return int(QDialog::Rejected);
        sonuc = findChildOrFail<QLabel>(&w, QStringLiteral("lblSonuc"))->text();
        bitir = w.buttonText(QWizard::FinishButton);
        // Rejected is returned here, and the assertion below expects guncellemeSihirbazi to report
        // false after a failed install.
        return int(QDialog::Rejected);
    });
    QVERIFY(!hizmet.guncellemeSihirbazi());
    QVERIFY2(sonuc.startsWith(QStringLiteral("Güncelleme yüklemesi yapılamadı\nİndirilen dosya")), qPrintable(sonuc));
    QVERIFY(sonuc.contains(QStringLiteral("veri.dat")));
    QCOMPARE(bitir, QStringLiteral("Çıkış"));
    // After a failed install there is no restart request and the old script still runs.
    QCOMPARE(yenidenBaslatma, 0);
    QCOMPARE(k.calisanSurum(), EskiSurum);
}

void TestGuncelleme::noUpdateBeforeLogin()
{
    Kurulum k;
    YerelFtp ftp(k.kok.filePath(QStringLiteral("sunucu")), Kullanici, Sifre);
    QVERIFY2(ftp.calisiyor(), qPrintable(ftp.hata()));
    SirketVeritabani sirket;
    kurulumaYaz(sirket, k, ftp.port());
    QVERIFY(QFile::copy(QDir(k.programKlasoru).filePath(QStringLiteral("velmora")),
                        sirket.programDir().filePath(QStringLiteral("velmora"))));
    k.programKlasoru = sirket.programDir().path();
    // Any restart request fails the test, because no install may happen before login.
    TGuncellemeHizmeti hizmet(sirket.context(), [] { QFAIL("restarted before a login"); });
    hizmet.setGecerliSurum(EskiSurum);

    // The newer version is noticed, the login goes on, no window opens (the driver fails the
    // test on any window) and the program stays as it is.
    ModalDriver driver;
    // girisOncesiKontrol returns false so the login goes on, while giristeYeniSurumBulundu records
    // that a newer version exists.
    QVERIFY(!hizmet.girisOncesiKontrol());
    QVERIFY(hizmet.giristeYeniSurumBulundu());
    QVERIFY(driver.opened().isEmpty());
    QCOMPARE(k.calisanSurum(), EskiSurum);

    // The same version on the server: nothing to offer after the login either.
    hizmet.setGecerliSurum(YeniSurum);
    // With the server's version equal to the current one, nothing is recorded, so nothing is
    // offered after the login either.
    QVERIFY(!hizmet.girisOncesiKontrol());
    QVERIFY(!hizmet.giristeYeniSurumBulundu());
}

QTEST_MAIN(TestGuncelleme)
#include "tst_guncelleme.moc"
