#include "app/core/context.h"
#include "app/shell/entry.h"
#include "app/shell/listemain.h"
#include "platform/singleinstance.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/tempprogramdir.h"

#include <QApplication>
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
    // An installation on the reference database; the main window opens the login window at once.
    SirketVeritabani sirket;
    const QString folder = sirket.programDir().path();
    const QString path = uniqueProgramPath(QStringLiteral("velmora"));
    MessageRecorder recorder;
    ModalDriver driver;
    bool checked = false;
    driver.once(QStringLiteral("TfrmGirisEkrani"), [&](QDialog &login) {
        TfrmListeMain *window = mainWindow();
        if (!window)
            return -1;
        [&] {
            QCOMPARE(window->objectName(), QStringLiteral("TfrmListeMain"));
            QVERIFY(window->isVisible());
            QVERIFY(window->windowTitle().isEmpty());
            QCOMPARE(window->context().programDir(), folder);
            QCOMPARE(QLocale().name(), QStringLiteral("tr_TR"));

            // A second start is refused and the minimised window comes back.
            window->showMinimized();
            QVERIFY(window->windowState() & Qt::WindowMinimized);
            SingleInstance second(path);
            QCOMPARE(second.kontrol(1), SingleInstance::Sonuc::ZatenCalisiyor);
            QTRY_VERIFY(!(window->windowState() & Qt::WindowMinimized));
            QVERIFY(window->isVisible());
            checked = true;
        }();
        // "Vazgeç" ends the program without a question.
        return clickButton(login, QStringLiteral("btnHayir"));
    });
    // The loop ends when the main window closes.
    Failsafe failsafe;
    QCOMPARE(shell::run(*qApp, {path, folder}), 0);
    QVERIFY(checked);
    QVERIFY(recorder.messages().isEmpty());
    QVERIFY(!mainWindow());

    // At its end the program counted itself out: the next start runs.
    SingleInstance next(path);
    QCOMPARE(next.kontrol(1), SingleInstance::Sonuc::Devam);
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
    const QString copy = uniqueProgramPath(QStringLiteral("velmora"));
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget != &window && qobject_cast<TfrmListeMain *>(widget)) {
                ran = true;
                widget->close();
            }
        }
    });
    QCOMPARE(shell::run(*qApp, {copy, folder.path()}), 0);
    QVERIFY(ran);
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
