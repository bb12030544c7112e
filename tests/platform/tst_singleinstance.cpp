/*
 * Tests SingleInstance directly in this process, and through a helper program that each Start runs
 * with a program path and an allowed count. The helper prints RUNNING when it may run and REFUSED
 * when it may not, then exits with code 3. It prints FORWARD each time a refused start asks it to
 * come forward, and it exits with 0 after quit. Paths are unique to this test run, so parallel
 * runs never share a key. Slots in one run reuse folder a, so each slot must end its processes
 * before the next one starts.
 */
#include "platform/singleinstance.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <csignal>

namespace {

// Program paths that no other run of the tests uses, so runs side by side do not meet.
QString programPath(const QString &folder = QStringLiteral("a"))
{
    // The UUID is made once per test process, so every call in this run shares it and only the
    // folder differs.
    static const QString run = QUuid::createUuid().toString(QUuid::Id128);
    return QStringLiteral("/tmp/velmora-test-") + run + QLatin1Char('/') + folder + QStringLiteral("/velmora");
}

// One start of the helper program.
class Start
{
public:
    explicit Start(const QString &path, int allowed = 1)
    {
        // SINGLEINSTANCE_HELPER is a string macro that holds the helper program's path.
        m_process.setProgram(QStringLiteral(SINGLEINSTANCE_HELPER));
        m_process.setArguments({path, QString::number(allowed)});
        m_process.start();
    }
    ~Start()
    {
        // A helper that is still running is asked to quit and is killed after 5 seconds, so no
        // helper outlives its Start and keeps the key taken.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits for the next line of output.
    QByteArray line(int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls in 100 ms steps until a whole line is buffered, the time runs out or the process
        // has ended. An empty result means no line came.
        while (!m_process.canReadLine() && clock.elapsed() < ms) {
            if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning) {
                break;
            }
        }
        return m_process.readLine().trimmed();
    }
    int finish()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            m_process.closeWriteChannel();
            m_process.waitForFinished(10000);
        }
        // A crash or a kill yields -1, so it cannot be mistaken for a real exit code.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    void crash()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void key_data();
    void key();
    void secondStartIsRefusedAndFirstComesForward();
    void endingTheFirstLetsTheNextRun();
    void copyInAnotherFolderIsAnotherProgram();
    void crashedInstanceDoesNotLockOut();
    void countInOneProcess();
};

void TestSingleInstance::key_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The key is the path with every '/' and '\\' removed and all other characters kept. For
    // example, 'C:/a\\b//c' gives 'C:abc'.
    QTest::newRow("unix") << QStringLiteral("/opt/velmora/bin/velmora") << QStringLiteral("optvelmorabinvelmora");
    QTest::newRow("windows") << QStringLiteral("C:\\Program Files\\Velmora\\Velmora.exe")
                             << QStringLiteral("C:Program FilesVelmoraVelmora.exe");
    QTest::newRow("mixed") << QStringLiteral("C:/a\\b//c") << QStringLiteral("C:abc");
}

void TestSingleInstance::key()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(SingleInstance::anahtar(path), expected);
    // Names are per program file.
    SingleInstance a(path);
    SingleInstance b(path + QStringLiteral("2"));
    // Appending one character changes both the section name and the socket name, so two program
    // files never share either.
    QVERIFY(a.bolumAdi() != b.bolumAdi());
    QVERIFY(a.soketAdi() != b.soketAdi());
}

void TestSingleInstance::secondStartIsRefusedAndFirstComesForward()
{
    const QString path = programPath();
    Start first(path);
    QCOMPARE(first.line(), QByteArray("RUNNING"));

    Start second(path);
    QCOMPARE(second.line(), QByteArray("REFUSED"));
    // The refused start exits with 3, and the first instance, asked to come forward, prints
    // FORWARD.
    QCOMPARE(second.finish(), 3);
    QCOMPARE(first.line(), QByteArray("FORWARD"));

    // The refused start did not count itself in: the next one is refused as well.
    Start third(path);
    QCOMPARE(third.line(), QByteArray("REFUSED"));
    QCOMPARE(third.finish(), 3);
    QCOMPARE(first.line(), QByteArray("FORWARD"));
    QCOMPARE(first.finish(), 0);
}

void TestSingleInstance::endingTheFirstLetsTheNextRun()
{
    const QString path = programPath();
    {
        Start first(path);
        QCOMPARE(first.line(), QByteArray("RUNNING"));
        Start refused(path);
        QCOMPARE(refused.finish(), 3);
        // Both helpers have ended when the block closes, which the next start below relies on.
        QCOMPARE(first.finish(), 0);
    }
    // With no instance left, the count is free again and the new start runs.
    Start next(path);
    QCOMPARE(next.line(), QByteArray("RUNNING"));
    QCOMPARE(next.finish(), 0);
}

void TestSingleInstance::copyInAnotherFolderIsAnotherProgram()
{
    // Different folders give different keys, so both copies run at the same time.
    Start first(programPath(QStringLiteral("a")));
    QCOMPARE(first.line(), QByteArray("RUNNING"));
    Start copy(programPath(QStringLiteral("b")));
    QCOMPARE(copy.line(), QByteArray("RUNNING"));
    QCOMPARE(copy.finish(), 0);
    QCOMPARE(first.finish(), 0);
}

void TestSingleInstance::crashedInstanceDoesNotLockOut()
{
    const QString path = programPath();
    {
        Start first(path);
        QCOMPARE(first.line(), QByteArray("RUNNING"));
        // The killed instance never counts itself out, yet the next start must still get RUNNING.
        first.crash();
    }
    Start next(path);
    QCOMPARE(next.line(), QByteArray("RUNNING"));
    // And it is the one that is counted now.
    Start refused(path);
    QCOMPARE(refused.finish(), 3);
    QCOMPARE(next.line(), QByteArray("FORWARD"));

    // A crash while another process keeps the section open: the dead instance is taken over.
    Start keeper(programPath(QStringLiteral("c")), 2);
    QCOMPARE(keeper.line(), QByteArray("RUNNING"));
    Start dying(programPath(QStringLiteral("c")), 2);
    QCOMPARE(dying.line(), QByteArray("RUNNING"));
    dying.crash();
    Start after(programPath(QStringLiteral("c")), 2);
    QCOMPARE(after.line(), QByteArray("RUNNING"));
    QCOMPARE(after.finish(), 0);
    QCOMPARE(keeper.finish(), 0);
    // next from the first part is still running and is ended last.
    QCOMPARE(next.finish(), 0);
}

void TestSingleInstance::countInOneProcess()
{
    const QString path = programPath(QStringLiteral("d"));
    // Instances in one process use the same key, so first and second together reach the limit of
    // 2.
    auto first = std::make_unique<SingleInstance>(path);
    QCOMPARE(first->kontrol(2), SingleInstance::Sonuc::Devam);
    auto second = std::make_unique<SingleInstance>(path);
    QCOMPARE(second->kontrol(2), SingleInstance::Sonuc::Devam);
    SingleInstance third(path);
    // The spy is attached before third asks, so the signal is caught even though it arrives later.
    QSignalSpy forward(second.get(), &SingleInstance::oneGelIstendi);
    QCOMPARE(third.kontrol(2), SingleInstance::Sonuc::ZatenCalisiyor);
    QVERIFY(!third.kayitli());
    // The last registered instance is the one asked to come forward.
    QVERIFY(forward.wait(5000));

    second.reset(); // counts itself out
    SingleInstance fourth(path);
    QCOMPARE(fourth.kontrol(2), SingleInstance::Sonuc::Devam);
    QCOMPARE(fourth.kontrol(2), SingleInstance::Sonuc::Devam); // asking again changes nothing
    SingleInstance fifth(path);
    // first and fourth now fill the limit of 2 again, so fifth is refused.
    QCOMPARE(fifth.kontrol(2), SingleInstance::Sonuc::ZatenCalisiyor);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
