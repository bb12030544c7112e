#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/entry.h"
#include "app/shell/listemain.h"
#include "companydb/demologins.h"
#include "platform/singleinstance.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/tempprogramdir.h"
#include "tests/support/widgetlookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace testsupport;

namespace {
QString uniqueProgramPath(const QString &name)
{
    return QDir::tempPath() + QStringLiteral("/velmora-entry-") + QUuid::createUuid().toString(QUuid::Id128) +
           QLatin1Char('/') + name;
}

// Ends a message loop that a broken test would leave running, so that it fails instead of hanging.
class Failsafe
{
public:
    Failsafe()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(20000);
    }

private:
    QTimer m_timer;
};

TfrmListeMain *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<TfrmListeMain *>(widget))
            return window;
    }
    return nullptr;
}
} // namespace

class TestEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options_data();
    void options();
    void translations();
    void missingTranslationsAreReportedAndIgnored();
    void firstStartShowsTheMainWindow();
    void secondStartBringsTheRunningOneForward();
};

void TestEntry::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("envPath");
    QTest::addColumn<QString>("envDir");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    const QString ownPath = QCoreApplication::applicationFilePath();
    const QString ownDir = QCoreApplication::applicationDirPath();
    QTest::newRow("own") << QStringList{QStringLiteral("velmora")} << QString() << QString() << ownPath << ownDir;
    QTest::newRow("environment") << QStringList{QStringLiteral("velmora")} << QStringLiteral("/opt/a/velmora")
                                 << QStringLiteral("/opt/a") << QStringLiteral("/opt/a/velmora")
                                 << QStringLiteral("/opt/a");
    QTest::newRow("arguments win") << QStringList{QStringLiteral("velmora"),
                                                  QStringLiteral("--program-path=/srv/b/velmora"),
                                                  QStringLiteral("--program-dir=/srv/b")}
                                   << QStringLiteral("/opt/a/velmora") << QStringLiteral("/opt/a")
                                   << QStringLiteral("/srv/b/velmora") << QStringLiteral("/srv/b");
    QTest::newRow("only the folder") << QStringList{QStringLiteral("velmora"), QStringLiteral("--program-dir=/srv/c")}
                                     << QString() << QString() << ownPath << QStringLiteral("/srv/c");
}

void TestEntry::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, envPath);
    QFETCH(QString, envDir);
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QProcessEnvironment environment;
    if (!envPath.isEmpty())
        environment.insert(QStringLiteral("VELMORA_PROGRAM_PATH"), envPath);
    if (!envDir.isEmpty())
        environment.insert(QStringLiteral("VELMORA_PROGRAM_DIR"), envDir);
    const shell::StartOptions options = shell::startOptions(arguments, environment);
    QCOMPARE(options.programPath, path);
    QCOMPARE(options.programDir, dir);
}

void TestEntry::translations()
{
    MessageRecorder recorder;
    QVERIFY(shell::loadTurkishTranslations(*qApp));
    QVERIFY(recorder.messages().isEmpty());
    // The kit's own buttons now speak Turkish.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
}

void TestEntry::missingTranslationsAreReportedAndIgnored()
{
    TempProgramDir empty;
    MessageRecorder recorder;
    QVERIFY(!shell::loadTurkishTranslations(*qApp, empty.path()));
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY(recorder.last().text.startsWith(QStringLiteral("Hata : ")));
    QVERIFY(recorder.last().text.contains(QStringLiteral("qtbase_tr.qm")));
    QCOMPARE(recorder.last().kind, int(MesajDikkat));
}

void TestEntry::firstStartShowsTheMainWindow()
{
    // An installation on the reference database: the login window comes first, before any main
    // window is made; after the login the main window opens, and a second start brings it forward.
    SirketVeritabani sirket;
    const QString folder = sirket.programDir().path();
    const QString path = uniqueProgramPath(QStringLiteral("velmora"));
    MessageRecorder recorder;
    recorder.allowUnusedAnswers();
    recorder.answer(true); // "Programdan çıkılacak eminmisiniz?."
    ModalDriver driver;
    bool loginFirst = false;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &login) {
        loginFirst = mainWindow() == nullptr && QLocale().name() == QStringLiteral("tr_TR");
        findChildOrFail<QLineEdit>(&login, QStringLiteral("edtKullaniciKodu"))
            ->setText(QString::fromLatin1(companydb::demo::Bayi));
        findChildOrFail<QLineEdit>(&login, QStringLiteral("edtKullaniciSifre"))
            ->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(login, QStringLiteral("btnEvet"));
    });
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        TfrmListeMain *window = mainWindow();
        if (!window || !window->isVisible() || window->windowTitle().isEmpty())
            return; // the start-up sequence titles the window at its end
        poll.stop();
        [&] {
            QCOMPARE(window->context().programDir(), folder);
            QCOMPARE(window->context().user().CariKodu, QString::fromLatin1(companydb::demo::Bayi));
            // A second start is refused and the minimised window comes back.
            window->showMinimized();
            QVERIFY(window->windowState() & Qt::WindowMinimized);
            SingleInstance second(path);
            QCOMPARE(second.kontrol(1), SingleInstance::Sonuc::ZatenCalisiyor);
            QTRY_VERIFY(!(window->windowState() & Qt::WindowMinimized));
            checked = true;
        }();
        window->close();
    });
    poll.start();
    Failsafe failsafe;
    QCOMPARE(shell::run(*qApp, {path, folder}), 0);
    QVERIFY(loginFirst);
    QVERIFY(checked);
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.texts().join(QLatin1Char('|'))));
    QVERIFY(!mainWindow());

    // At its end the program counted itself out: the next start runs; "Vazgeç" on its login
    // window ends it without a question and without a main window ever made.
    {
        SingleInstance next(path);
        QCOMPARE(next.kontrol(1), SingleInstance::Sonuc::Devam);
    }
    ModalDriver again;
    bool noWindow = false;
    again.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &login) {
        noWindow = mainWindow() == nullptr;
        return clickButton(login, QStringLiteral("btnHayir"));
    });
    QCOMPARE(shell::run(*qApp, {path, folder}), 0);
    QVERIFY(noWindow);
    QVERIFY(!mainWindow());
}

void TestEntry::secondStartBringsTheRunningOneForward()
{
    TempProgramDir folder;
    const QString path = uniqueProgramPath(QStringLiteral("velmora"));

    // The running program, as the first start left it.
    SingleInstance running(path);
    QCOMPARE(running.kontrol(1), SingleInstance::Sonuc::Devam);
    AppContext context(folder.path());
    TfrmListeMain window(context);
    window.setBaslangicGosterimde(false); // the running program is past its login
    connect(&running, &SingleInstance::oneGelIstendi, &window, &TfrmListeMain::oneGel);
    window.showMinimized();

    MessageRecorder recorder;
    QCOMPARE(shell::run(*qApp, {path, folder.path()}), 0);
    QCOMPARE(recorder.messages(),
             (QList<MessageRecorder::Message>{{QStringLiteral("Program zaten çalışıyor"), int(MesajDikkat)}}));
    QTRY_VERIFY(!(window.windowState() & Qt::WindowMinimized));
    // No second main window was made.
    int windows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<TfrmListeMain *>(widget) ? 1 : 0;
    QCOMPARE(windows, 1);

    // A copy in another folder is another program and runs (its loop ends with its window, once
    // the first program's window is out of the way).
    window.hide();
    Failsafe failsafe;
    SirketVeritabani installed; // the copy's own installation, so that it comes to its login window
    const QString copy = uniqueProgramPath(QStringLiteral("velmora"));
    bool ran = false;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &login) {
        ran = true;
        return clickButton(login, QStringLiteral("btnHayir"));
    });
    QCOMPARE(shell::run(*qApp, {copy, installed.programDir().path()}), 0);
    QVERIFY(ran);
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
