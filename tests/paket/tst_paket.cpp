/*
 * Builds the Debian package with CPack into a temporary folder, extracts it with dpkg-deb, and
 * checks the result as installed files. initTestCase runs once and sets m_paket and m_kok, which
 * every later test reads. calistir runs each external tool with a time limit and gathers its exit
 * code, standard output and standard error. The data-driven tests check each packaged file and
 * each Depends entry. Another test reads the control fields and the desktop entry, and the last
 * runs the installed installation tool and client in a scratch home.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package as a user gets it: made with CPack from this build's programs, unpacked into a
// scratch root, and the installed client started (offscreen) up to its login window.

namespace {

// Outcome of one external command. kod stays -1 on a failed start, a timeout or a crash, so none
// of these compares equal to 0.
struct Sonuc
{
    int kod = -1;
    QString cikti;
    QString hatalar;
};

// Starts the program and waits at most saniye seconds. On a timeout the process is killed, and the
// timeout text comes before any standard error text.
Sonuc calistir(const QString &program, const QStringList &argumanlar, int saniye,
               const QProcessEnvironment &ortam = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(program, argumanlar);
    Sonuc s;
    if (!p.waitForStarted()) {
        s.hatalar = p.errorString();
        return s;
    }
    // Closing standard input lets a tool that reads input see end of file instead of waiting until
    // the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(saniye * 1000)) {
        p.kill();
        p.waitForFinished();
        s.hatalar = QStringLiteral("%1 saniyede bitmedi").arg(saniye);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        s.kod = p.exitCode();
    }
    // Output is read after the process ends, so a killed process still returns what it wrote.
    s.cikti = QString::fromUtf8(p.readAllStandardOutput());
    s.hatalar += QString::fromUtf8(p.readAllStandardError());
    return s;
}

} // namespace

// Package checks sharing one build and one extracted tree. If initTestCase fails, QtTest runs none
// of the other slots.
class TestPaket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void dosyalar_data();
    void dosyalar();
    void bagimliliklar_data();
    void bagimliliklar();
    void masaustuGirdisi();
    void girisPenceresineKadarAcilir();

private:
    // Path of a packaged file under the extraction root; "usr/bin" gives m_kok + "/usr/bin".
    QString kok(const QString &yol) const { return m_kok + QLatin1Char('/') + yol; }
    // Reads one control field of the package, such as Depends, with its trailing newline trimmed.
    // A failed call yields empty text, which the comparisons then report.
    QString alan(const QString &ad) const;

    // Holds the package, the extraction root and the scratch home; it is removed along with the
    // object.
    QTemporaryDir m_klasor;
    QString m_paket;
    QString m_kok;
};

void TestPaket::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    const QString cikis = m_klasor.filePath(QStringLiteral("paket"));
    // The CPack path, its configuration and the version come from compile-time macros; packaging
    // gets up to 600 seconds.
    const Sonuc cpack = calistir(QStringLiteral(VELMORA_CPACK),
                                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                  QStringLiteral(VELMORA_CPACK_CONFIG), QStringLiteral("-B"), cikis},
                                 600);
    QVERIFY2(cpack.kod == 0, qPrintable(cpack.cikti + cpack.hatalar));
    const QStringList paketler = QDir(cikis).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one .deb must come out, named from the build's version and amd64.
    QCOMPARE(paketler.size(), 1);
    m_paket = QDir(cikis).filePath(paketler.constFirst());
    QCOMPARE(paketler.constFirst(), QStringLiteral("velmora_%1_amd64.deb").arg(QStringLiteral(VELMORA_SURUM)));

    m_kok = m_klasor.filePath(QStringLiteral("kok"));
    // -x only unpacks the files, without installing them, so they can be read under m_kok without
    // root rights.
    const Sonuc ac = calistir(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_paket, m_kok}, 120);
    QVERIFY2(ac.kod == 0, qPrintable(ac.hatalar));
}

QString TestPaket::alan(const QString &ad) const
{
    return calistir(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_paket, ad}, 60).cikti.trimmed();
}

void TestPaket::dosyalar_data()
{
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("baglanti"); // the target of a link, empty for a file
    QTest::addColumn<bool>("calisir");
    QTest::newRow("client") << QStringLiteral("opt/velmora/bin/velmora") << QString() << true;
    QTest::newRow("installation tool") << QStringLiteral("opt/velmora/bin/velmora-kurulum") << QString() << true;
    QTest::newRow("SQL console") << QStringLiteral("opt/velmora/bin/velmora-sql") << QString() << true;
    QTest::newRow("client command") << QStringLiteral("usr/bin/velmora") << QStringLiteral("/opt/velmora/bin/velmora")
                                    << true;
    QTest::newRow("tool command") << QStringLiteral("usr/bin/velmora-kurulum")
                                  << QStringLiteral("/opt/velmora/bin/velmora-kurulum") << true;
    QTest::newRow("desktop entry") << QStringLiteral("usr/share/applications/velmora.desktop") << QString() << false;
    QTest::newRow("icon") << QStringLiteral("usr/share/icons/hicolor/scalable/apps/velmora.svg") << QString() << false;
}

void TestPaket::dosyalar()
{
    QFETCH(QString, yol);
    QFETCH(QString, baglanti);
    QFETCH(bool, calisir);
    const QFileInfo dosya(kok(yol));
    // isSymLink is accepted as well because exists() follows links, and a link's absolute target
    // does not exist outside the extraction root.
    QVERIFY2(dosya.exists() || dosya.isSymLink(), qPrintable(yol));
    if (!baglanti.isEmpty()) {
        // A link to the program's folder, so that the program finds "Ayarlar.ini" beside itself.
        QVERIFY(dosya.isSymLink());
        QCOMPARE(dosya.symLinkTarget(), baglanti);
        // The absolute link target is resolved under the extraction root before checking that it
        // is executable.
        QVERIFY(QFileInfo(m_kok + baglanti).isExecutable());
        return;
    }
    QVERIFY(dosya.isFile() && !dosya.isSymLink());
    QVERIFY(dosya.size() > 0);
    // Programs must be executable, and the desktop entry and icon must not be.
    QCOMPARE(dosya.isExecutable(), calisir);
    if (calisir) {
        // Stripped: no debugging sections in what users install.
        const Sonuc tur = calistir(QStringLiteral("file"), {QStringLiteral("-b"), dosya.filePath()}, 60);
        // file -b prints the type without the file name; both "ELF" and ", stripped" must appear.
        QVERIFY2(tur.cikti.contains(QStringLiteral("ELF")) && tur.cikti.contains(QStringLiteral(", stripped")),
                 qPrintable(tur.cikti));
    }
}

void TestPaket::bagimliliklar_data()
{
    QTest::addColumn<QString>("paket");
    // What the programs link, found by dpkg-shlibdeps ...
    QTest::newRow("Qt core") << QStringLiteral("libqt6core6");
    QTest::newRow("Qt widgets") << QStringLiteral("libqt6widgets6");
    QTest::newRow("Qt network") << QStringLiteral("libqt6network6");
    QTest::newRow("SQLite") << QStringLiteral("libsqlite3-0");
    QTest::newRow("ODBC") << QStringLiteral("libodbc2");
    // ... and what they load at run time without linking it.
    QTest::newRow("Qt translations") << QStringLiteral("qt6-translations-l10n");
    QTest::newRow("SVG pictures") << QStringLiteral("libqt6svg6");
    QTest::newRow("report font") << QStringLiteral("fonts-dejavu-core");
}

void TestPaket::bagimliliklar()
{
    QFETCH(QString, paket);
    const QString depends = alan(QStringLiteral("Depends"));
    // Matches the name as a whole entry of the list: preceded by the start, a space, ',' or '|',
    // and followed by a space, ',', '(' or the end. "libodbc2 (>= 2.3)" thus matches libodbc2,
    // while a longer name that merely contains it does not.
    const QRegularExpression ad(QStringLiteral("(^|[ ,|])%1([ ,(]|$)").arg(QRegularExpression::escape(paket)));
    QVERIFY2(ad.match(depends).hasMatch(), qPrintable(depends));
}

void TestPaket::masaustuGirdisi()
{
    QCOMPARE(alan(QStringLiteral("Package")), QStringLiteral("velmora"));
    QCOMPARE(alan(QStringLiteral("Version")), QStringLiteral(VELMORA_SURUM));

    QFile dosya(kok(QStringLiteral("usr/share/applications/velmora.desktop")));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QHash<QString, QString> girdi;
    // The first line must be the group header; every later line is split at its first '='.
    const QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(satirlar.value(0), QStringLiteral("[Desktop Entry]"));
    for (const QString &satir : satirlar.mid(1)) {
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        // A line without '=' or starting with it is skipped. A later duplicate key replaces the
        // earlier one, while localized keys such as Name[tr] stay separate.
        if (esit > 0)
            girdi.insert(satir.left(esit), satir.mid(esit + 1));
    }
    QCOMPARE(girdi.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(girdi.value(QStringLiteral("Name")), QStringLiteral("Velmora B2B Sipariş"));
    QCOMPARE(girdi.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    // The command and the icon are in the package.
    const QString exec = girdi.value(QStringLiteral("Exec"));
    // Exec must be an absolute path that is executable inside the extracted tree, so a value with
    // arguments after the path fails.
    QVERIFY2(exec.startsWith(QLatin1Char('/')) && QFileInfo(m_kok + exec).isExecutable(), qPrintable(exec));
    const QString icon = girdi.value(QStringLiteral("Icon"));
    // Icon is a bare name, looked up as the scalable hicolor SVG.
    QVERIFY(QFileInfo::exists(kok(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    // The window is matched to the entry by its class, which is the program's name.
    QCOMPARE(girdi.value(QStringLiteral("StartupWMClass")), QStringLiteral("velmora"));
}

void TestPaket::girisPenceresineKadarAcilir()
{
    // A scratch home: the reference database is made under its data folder on the first start.
    const QString ev = m_klasor.filePath(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(ev));
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // HOME and the XDG folders point into the scratch home, so the first start writes its data
    // there instead of the user's home.
    ortam.insert(QStringLiteral("HOME"), ev);
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    ortam.insert(QStringLiteral("XDG_CACHE_HOME"), ev + QStringLiteral("/.cache"));
    // The offscreen platform lets the client create windows without a display.
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removed so the installed programs do not pick up libraries from the build environment's
    // search path.
    ortam.remove(QStringLiteral("LD_LIBRARY_PATH"));
    // Under the sanitizers the packaged programs are stripped: a leak report at their exit would
    // name no function. Leaks are the business of the other tests, which run unstripped.
    if (ortam.contains(QStringLiteral("ASAN_OPTIONS")))
        ortam.insert(QStringLiteral("ASAN_OPTIONS"),
                     ortam.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));

    // The installed tool writes the demo installation into its own folder, the client's.
    const Sonuc kurulum =
        calistir(kok(QStringLiteral("opt/velmora/bin/velmora-kurulum")), {QStringLiteral("--demo")}, 60, ortam);
    QVERIFY2(kurulum.kod == 0, qPrintable(kurulum.cikti + kurulum.hatalar));
    // The tool must have written Ayarlar.ini beside the installed client.
    QVERIFY(QFileInfo::exists(kok(QStringLiteral("opt/velmora/bin/Ayarlar.ini"))));

    // With this variable set, the client must print the line below once its login window is shown,
    // then exit with 0 within 300 seconds.
    ortam.insert(QStringLiteral("VELMORA_GIRIS_DENETIMI"), QStringLiteral("1"));
    const Sonuc istemci = calistir(kok(QStringLiteral("opt/velmora/bin/velmora")), {}, 300, ortam);
    QVERIFY2(istemci.cikti.contains(QStringLiteral("velmora: giriş penceresi gösterildi")),
             qPrintable(istemci.cikti + istemci.hatalar));
    QVERIFY2(istemci.kod == 0, qPrintable(istemci.cikti + istemci.hatalar));
}

QTEST_GUILESS_MAIN(TestPaket)
#include "tst_paket.moc"
