/*
 * Tests the program's message windows and the fixtures that stand in for them. MesajGoster,
 * SorguGoster and SistemHatasiGoster open modal windows that a ModalDriver intercepts by name and
 * answers through a handler registered before the call. What the handler captured is read after
 * the call returns. MessageRecorder takes the windows' place and records the calls instead. The
 * scenario slots are meant to fail: fixturesFailLoudly reruns this executable as a child with an
 * environment variable set and checks each failure message, while in a normal run those slots
 * skip.
 */
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/widgetlookup.h"
#include "widgets/messages.h"
#include "widgets/messagewindows.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace testsupport;

// The scenario slots pass in a normal run only because they skip; they do real work only when
// runScenario() is true.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageWindowShape();
    void pictureByKind_data();
    void pictureByKind();
    void longTextWrapsAndCopiesWhole();
    void veryLongTextElidedCopiedWhole();
    void questionWindowShape();
    void questionAnswers_data();
    void questionAnswers();
    void systemErrorBox();
    void presenterReplacesWindows();
    void fixturesFailLoudly_data();
    void fixturesFailLoudly();

    // Scenarios that must fail; run only as a child process by fixturesFailLoudly.
    void scenarioUnscriptedQuestion();
    void scenarioUnusedAnswer();
    void scenarioUnexpectedWindow();
    void scenarioExpectedWindowNeverOpened();
    void scenarioMissingChild();
};

namespace {
// Forty numbered sentences joined into one text far wider than the 360-pixel window, so the label
// has to wrap it.
QString uzunMetin()
{
    QString text;
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("Sipariş %1 aktarılamadı; bağlantıyı kontrol edin. ").arg(i);
    return text.trimmed();
}

// True when the frame's centre lies within one pixel of the centre of the primary screen's
// available area on both axes; the slack allows for integer halving of odd sizes. On failure it
// logs both rectangles, so the failing QVERIFY shows how far off the window is.
bool ortada(const QWidget &window)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = window.frameGeometry().center();
    if (qAbs(centre.x() - screen.center().x()) <= 1 && qAbs(centre.y() - screen.center().y()) <= 1)
        return true;
    qWarning() << "window" << window.frameGeometry() << "screen" << screen;
    return false;
}
} // namespace

// The checks sit in an immediately called lambda because QCOMPARE and QVERIFY return from the
// enclosing function on failure. That would not compile in an int-returning handler, and the
// window would be left open. Here a failure ends only the checks, and the key press still closes
// the window.
void TestMessages::messageWindowShape()
{
    ModalDriver driver;
    bool checked = false;
    driver.once(QStringLiteral("TfrmUyari"), [&](QDialog &w) {
        checked = true;
        [&] {
            QCOMPARE(w.objectName(), QStringLiteral("TfrmUyari"));
            // Equal minimum and maximum sizes mean the window cannot be resized by the user.
            QCOMPARE(w.size(), QSize(360, 257));
            QCOMPARE(w.minimumSize(), QSize(360, 257));
            QCOMPARE(w.maximumSize(), QSize(360, 257));
            QVERIFY(w.windowTitle().isEmpty());
            // Qt::Tool shares bits with Qt::Window, so a plain non-zero test would also pass for
            // an ordinary window; the mask must equal Tool.
            QVERIFY((w.windowFlags() & Qt::Tool) == Qt::Tool);
            QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(ortada(w));

            // findChildOrFail may return null, so each result is checked before use.
            auto *label = findChildOrFail<QLabel>(&w, QStringLiteral("lblMesaj"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Kayıt tamamlandı"));
            QCOMPARE(label->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->font().bold());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QVERIFY(label->wordWrap());

            auto *tamam = findChildOrFail<QPushButton>(&w, QStringLiteral("btnTamam"));
            QVERIFY(tamam);
            QCOMPARE(tamam->text(), QStringLiteral("Tamam"));
            QVERIFY(tamam->isDefault());
            QVERIFY(findChildOrFail<QToolButton>(&w, QStringLiteral("btnCopy")));
        }();
        // Enter presses the default button and closes the window.
        QTest::keyClick(&w, Qt::Key_Return);
        // The handler returns the result that the default button set, and that becomes the outcome
        // of the modal call.
        return w.result();
    });
    // MesajGoster returns only after the handler closed the window, so checked and opened() can be
    // read right after.
    MesajGoster(QStringLiteral("Kayıt tamamlandı"), MesajOlumlu);
    QVERIFY(checked);
    QCOMPARE(driver.opened(), QStringList{QStringLiteral("TfrmUyari")});
}

// Kinds 0 to 2 each show their own picture, while 3 and -1 fall outside that range and must show
// none rather than a default one.
void TestMessages::pictureByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown"); // empty: no picture
    QTest::newRow("olumlu") << 0 << QStringLiteral("imgOlumlu");
    QTest::newRow("dikkat") << 1 << QStringLiteral("imgDikkat");
    QTest::newRow("uyari") << 2 << QStringLiteral("imgUyari");
    QTest::newRow("baska") << 3 << QString();
    QTest::newRow("eksi") << -1 << QString();
}

void TestMessages::pictureByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    const QStringList pictures{QStringLiteral("imgOlumlu"), QStringLiteral("imgDikkat"), QStringLiteral("imgUyari")};
    QStringList visible;
    // drawn stays true only if every picture found has a pixmap that is not fully transparent at
    // (32, 32). Hidden pictures count too, so a blank render of any of them fails.
    bool drawn = true;
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmUyari"), [&](QDialog &w) {
        for (const QString &name : pictures) {
            auto *picture = findChildOrFail<QLabel>(&w, name);
            if (!picture)
                continue;
            if (picture->isVisible())
                visible << name;
            drawn = drawn && !picture->pixmap().isNull() && picture->pixmap().toImage().pixelColor(32, 32).alpha() > 0;
        }
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    MesajGoster(QStringLiteral("Mesaj"), kind);
    // For kinds outside 0..2 the expected list is empty, so any visible picture fails the
    // comparison.
    QCOMPARE(visible, shown.isEmpty() ? QStringList() : QStringList{shown});
    QVERIFY2(drawn, "every picture is rendered from its drawing");
}

void TestMessages::longTextWrapsAndCopiesWhole()
{
    const QString text = uzunMetin();
    // The clipboard is first filled with other text, so the final comparison proves that the copy
    // button wrote the message.
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    ModalDriver driver;
    int labelHeightNeeded = 0;
    int labelWidth = 0;
    int lineHeight = 0;
    QRect labelRect;
    QSize windowSize;
    driver.once(QStringLiteral("TfrmUyari"), [&](QDialog &w) {
        auto *label = findChildOrFail<QLabel>(&w, QStringLiteral("lblMesaj"));
        if (label) {
            labelWidth = label->width();
            labelHeightNeeded = label->heightForWidth(label->width());
            lineHeight = label->fontMetrics().height();
            labelRect = label->geometry();
        }
        windowSize = w.size();
        auto *copy = findChildOrFail<QToolButton>(&w, QStringLiteral("btnCopy"));
        if (copy)
            copy->click();
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    MesajGoster(text, MesajUyari);

    QCOMPARE(windowSize, QSize(360, 257)); // a long text never grows the window
    QVERIFY(QRect(QPoint(0, 0), windowSize).contains(labelRect));
    // heightForWidth at the label's own width exceeding three line heights shows the text is laid
    // out on several lines.
    QVERIFY2(labelHeightNeeded > 3 * lineHeight, "the text is broken into lines inside the label");
    // The whole text measured on one line in the default Calibri font is wider than the label, so
    // it cannot fit unwrapped.
    QVERIFY(labelWidth < QFontMetrics(QFont(QStringLiteral("Calibri"))).horizontalAdvance(text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestMessages::veryLongTextElidedCopiedWhole()
{
    // Far more than the window holds (a server's error with its details): the label shows the
    // beginning with an ellipsis inside its own rectangle, the copy button gives every character.
    QString text;
    // Unlike uzunMetin this text is not trimmed, so its trailing space must also survive in
    // mesaj() and on the clipboard.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Satır %1: bağlantı sunucu tarafından kapatıldı; işlem geri alındı. ").arg(i);
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    ModalDriver driver;
    QString shown;
    int needed = 0;
    int height = 0;
    QString reported;
    driver.once(QStringLiteral("TfrmUyari"), [&](QDialog &w) {
        auto *label = findChildOrFail<QLabel>(&w, QStringLiteral("lblMesaj"));
        if (label) {
            shown = label->text();
            needed = label->heightForWidth(label->width());
            height = label->height();
        }
        // The static_cast relies on the driver matching this window by the name TfrmUyari. mesaj()
        // must give the full text, not the elided label text.
        reported = static_cast<TfrmUyari &>(w).mesaj();
        if (auto *copy = findChildOrFail<QToolButton>(&w, QStringLiteral("btnCopy")))
            copy->click();
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    MesajGoster(text, MesajUyari);
    QVERIFY(shown.endsWith(QStringLiteral("…")));
    // chopped(1) drops the ellipsis character, so the text shown must be an exact prefix of the
    // message.
    QVERIFY(text.startsWith(shown.chopped(1)));
    // A needed height no greater than the label's height means the elided text fits its rectangle
    // without being clipped.
    QVERIFY2(needed <= height, qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(height)));
    QCOMPARE(reported, text);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// checked is set only at the end of the inner lambda, so it is true only if every check before it
// passed. The handler answers with btnHayir, so SorguGoster must return false.
void TestMessages::questionWindowShape()
{
    ModalDriver driver;
    bool checked = false;
    driver.once(QStringLiteral("TfrmSorgu"), [&](QDialog &w) {
        [&] {
            QCOMPARE(w.size(), QSize(326, 220));
            QCOMPARE(w.minimumSize(), w.maximumSize());
            QCOMPARE(w.windowTitle(), QStringLiteral("Onay"));
            QVERIFY((w.windowFlags() & Qt::Tool) == Qt::Tool);
            QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(ortada(w));
            auto *picture = findChildOrFail<QLabel>(&w, QStringLiteral("imgSorgu"));
            QVERIFY(picture);
            QVERIFY(picture->isVisible());
            QVERIFY(!picture->pixmap().isNull());
            auto *label = findChildOrFail<QLabel>(&w, QStringLiteral("lblMesaj"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Programdan çıkılacak eminmisiniz?."));
            QCOMPARE(label->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(label->font().pixelSize(), 15);
            QVERIFY(label->font().bold());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QVERIFY(label->wordWrap());
            auto *evet = findChildOrFail<QPushButton>(&w, QStringLiteral("btnEvet"));
            auto *hayir = findChildOrFail<QPushButton>(&w, QStringLiteral("btnHayir"));
            QVERIFY(evet && hayir);
            QCOMPARE(evet->text(), QStringLiteral("Evet"));
            QCOMPARE(hayir->text(), QStringLiteral("Hayır"));
            QVERIFY(evet->isDefault());
            QVERIFY(!hayir->isDefault());
            checked = true;
        }();
        return clickButton(w, QStringLiteral("btnHayir"));
    });
    QVERIFY(!SorguGoster(QStringLiteral("Programdan çıkılacak eminmisiniz?.")));
    QVERIFY(checked);
}

// how names either a key or a button to click. Enter must act as btnEvet because that is the
// default button, and Escape as btnHayir.
void TestMessages::questionAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Evet") << QStringLiteral("btnEvet") << true;
    QTest::newRow("Hayir") << QStringLiteral("btnHayir") << false;
    QTest::newRow("Escape") << QStringLiteral("Escape") << false;
    QTest::newRow("Enter") << QStringLiteral("Enter") << true;
}

void TestMessages::questionAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, expected);
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmSorgu"), [&](QDialog &w) {
        if (how == QLatin1String("Escape")) {
            QTest::keyClick(&w, Qt::Key_Escape);
            return w.result();
        }
        if (how == QLatin1String("Enter")) {
            QTest::keyClick(&w, Qt::Key_Return);
            return w.result();
        }
        // Any other value is a button's object name, clicked through clickButton.
        return clickButton(w, how);
    });
    QCOMPARE(SorguGoster(QStringLiteral("Devam edilsin mi?")), expected);
}

// The driver is keyed on QMessageBox here. Called with one argument, SistemHatasiGoster is
// expected to show a critical icon under the title Hata.
void TestMessages::systemErrorBox()
{
    ModalDriver driver;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    driver.once(QStringLiteral("QMessageBox"), [&](QDialog &w) {
        auto &box = static_cast<QMessageBox &>(w);
        icon = box.icon();
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
        return box.result();
    });
    SistemHatasiGoster(QStringLiteral("Ayarlar.ini okunamadı"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(title, QStringLiteral("Hata"));
    QCOMPARE(text, QStringLiteral("Ayarlar.ini okunamadı"));
}

void TestMessages::presenterReplacesWindows()
{
    // While a recorder is alive, no window may open: the driver has no handler, and opened() must
    // stay empty at the end.
    ModalDriver driver; // no handler: any window opened now would fail the test
    {
        MessageRecorder recorder;
        // Scripted answers are used in call order: true for soru 1, false for soru 2.
        recorder.answers({true, false});
        MesajGoster(QStringLiteral("bir"), MesajDikkat);
        MesajGoster(QStringLiteral("iki"), MesajOlumlu);
        QVERIFY(SorguGoster(QStringLiteral("soru 1")));
        QVERIFY(!SorguGoster(QStringLiteral("soru 2")));
        SistemHatasiGoster(QStringLiteral("bozuk"), QStringLiteral("Başlık"));

        QCOMPARE(recorder.messages().size(), 2);
        QCOMPARE(recorder.messages().at(0), (MessageRecorder::Message{QStringLiteral("bir"), 1}));
        QVERIFY(recorder.contains(QStringLiteral("iki"), MesajOlumlu));
        QVERIFY(!recorder.contains(QStringLiteral("iki"), MesajUyari));
        QCOMPARE(recorder.questions(), (QStringList{QStringLiteral("soru 1"), QStringLiteral("soru 2")}));
        QCOMPARE(recorder.systemErrors().size(), 1);
        QCOMPARE(recorder.systemErrors().at(0).title, QStringLiteral("Başlık"));
        // errors() collects script problems such as an unscripted question; it is empty here
        // because every question had an answer.
        QVERIFY(recorder.errors().isEmpty());

        // Recorders nest: the inner one sees only its own messages.
        {
            MessageRecorder inner;
            MesajGoster(QStringLiteral("iç"), MesajUyari);
            QCOMPARE(inner.texts(), QStringList{QStringLiteral("iç")});
        }
        MesajGoster(QStringLiteral("üç"), 7);
        // Kind 7 lies outside the known kinds, yet the recorder keeps it exactly as given.
        QCOMPARE(recorder.last(), (MessageRecorder::Message{QStringLiteral("üç"), 7}));
    }
    QVERIFY(driver.opened().isEmpty());
    // With the recorder gone the program's own windows come back.
    QCOMPARE(setMessagePresenter(nullptr), nullptr);
}

namespace {
// Only the variable's presence is checked, not its value.
bool runScenario()
{
    return qEnvironmentVariableIsSet("VELMORA_FIXTURE_SCENARIO");
}
} // namespace

void TestMessages::fixturesFailLoudly_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");
    QTest::newRow("unscripted question") << QStringLiteral("scenarioUnscriptedQuestion")
                                         << QStringLiteral("unscripted question \"Silinsin mi?\"");
    QTest::newRow("unused answer") << QStringLiteral("scenarioUnusedAnswer")
                                   << QStringLiteral("1 scripted answer(s) were never asked for");
    QTest::newRow("unexpected window") << QStringLiteral("scenarioUnexpectedWindow")
                                       << QStringLiteral("unexpected window TfrmUyari");
    QTest::newRow("window never opened") << QStringLiteral("scenarioExpectedWindowNeverOpened")
                                         << QStringLiteral("expected window(s) never opened: TfrmSorgu");
    QTest::newRow("missing child") << QStringLiteral("scenarioMissingChild")
                                   << QStringLiteral("no child \"btnYok\" of type QAbstractButton");
}

// The fixtures report a broken script as a failure of the running test, never silently.
void TestMessages::fixturesFailLoudly()
{
    // In the child this test skips, so the child never starts further children.
    if (runScenario())
        QSKIP("child process");
    QFETCH(QString, scenario);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMORA_FIXTURE_SCENARIO"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The child is this same test binary with one slot name as its argument, so only that scenario
    // runs, and with the variable set.
    child.start(QCoreApplication::applicationFilePath(), {scenario});
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // A failed QtTest run exits non-zero; the output must also carry FAIL! and the fixture's own
    // message, so the failure comes from the fixture and not from something else.
    QVERIFY2(child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL!")) && output.contains(message), qPrintable(output));
}

// A recorder with no scripted answers gets a question. The call returns false and one error is
// kept, yet the running test must still be failed with the quoted question.
void TestMessages::scenarioUnscriptedQuestion()
{
    if (!runScenario())
        QSKIP("runs only as a child process");
    MessageRecorder recorder;
    QVERIFY(!SorguGoster(QStringLiteral("Silinsin mi?")));
    QCOMPARE(recorder.errors().size(), 1);
}

// An answer that is scripted but never asked for must fail the test by the time the recorder is
// destroyed at the end of the slot.
void TestMessages::scenarioUnusedAnswer()
{
    if (!runScenario())
        QSKIP("runs only as a child process");
    MessageRecorder recorder;
    recorder.answer(true);
}

// A window opened with no handler must fail the test even though the call returns; the driver
// keeps one error for it.
void TestMessages::scenarioUnexpectedWindow()
{
    if (!runScenario())
        QSKIP("runs only as a child process");
    ModalDriver driver;
    MesajGoster(QStringLiteral("beklenmeyen"));
    QCOMPARE(driver.errors().size(), 1);
}

// A handler registered for a window that never opens must fail the test when the driver goes out
// of scope.
void TestMessages::scenarioExpectedWindowNeverOpened()
{
    if (!runScenario())
        QSKIP("runs only as a child process");
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmSorgu"), [](QDialog &w) { return clickButton(w, QStringLiteral("btnEvet")); });
}

// The handler asks for a button that does not exist, and clickButton must fail naming both the
// child and the type it looked for.
void TestMessages::scenarioMissingChild()
{
    if (!runScenario())
        QSKIP("runs only as a child process");
    ModalDriver driver;
    driver.once(QStringLiteral("TfrmUyari"), [](QDialog &w) { return clickButton(w, QStringLiteral("btnYok")); });
    MesajGoster(QStringLiteral("mesaj"));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
