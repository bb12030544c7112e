// The application object and the frame's error handler, and the small helpers of the frame
// (embedded resources, PNG pictures from a stream, minutes of a time).

#include "app/cerceve/hizmet/destek.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/kaynak.h"
#include "app/shell/listemain.h"
#include "app/shell/uygulama.h"
#include "db/error.h"
#include "platform/sinir.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/tempprogramdir.h"
#include "widgets/preloader.h"

#include <QBuffer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testsupport;

namespace {

// Raises the error it was given when it receives an event.
class Patlayan : public QObject
{
    Q_OBJECT
public:
    std::function<void()> at;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            at();
        return QObject::event(event);
    }
};

class KayitDestek : public HataHizmeti
{
public:
    QList<HataBilgisi> hatalar;
    void hataGoster(const HataBilgisi &hata) override { hatalar << hata; }
};

void olayGonder(QObject &receiver)
{
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
}

} // namespace

class TestFrameUygulama : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorsWithoutAFrameAreShown();
    void errorsReachTheFrameHandler();
    void connectionErrorsNeverReachTheErrorWindow();
    void errorInAModalLoopKeepsTheProgramRunning();
    void handlerGoesWithTheFrame();
    void errorsStopAtTheHandlerBoundary_data();
    void errorsStopAtTheHandlerBoundary();
    void timeToMinute_data();
    void timeToMinute();
    void pngFromAStream();
    void embeddedResources();
};

void TestFrameUygulama::errorsWithoutAFrameAreShown()
{
    QVERIFY(shell::Uygulama::instance());
    MessageRecorder recorder;
    Patlayan patlayan;
    patlayan.at = [] { throw std::runtime_error("Dosya bulunamadı"); };
    olayGonder(patlayan);
    QCOMPARE(recorder.messages(),
             (QList<MessageRecorder::Message>{{QStringLiteral("Dosya bulunamadı"), int(MesajDikkat)}}));

    // Something that is no std::exception is caught too.
    recorder.clear();
    patlayan.at = [] { throw 42; };
    olayGonder(patlayan);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Bilinmeyen hata")});
}

void TestFrameUygulama::errorsReachTheFrameHandler()
{
    TempProgramDir folder;
    AppContext context(folder.path());
    TfrmListeMain frame(context);
    frame.setBaslangicGosterimde(false);
    frame.setWindowTitle(QStringLiteral("Velmora B2B"));
    KayitDestek destek;
    context.hizmetler().sun<HataHizmeti>(&destek);
    frame.beklemeGoster();
    QVERIFY(frame.preloader()->isVisible());

    Patlayan patlayan;
    patlayan.at = [] { throw db::Error(db::Error::Kind::General, QStringLiteral("Geçersiz sütun adı 'STOK'")); };
    MessageRecorder recorder;
    olayGonder(patlayan);

    // The wait window goes first; the error window gets the classes, the text and the caption.
    QVERIFY(!frame.preloader()->isVisible());
    QCOMPARE(destek.hatalar.size(), 1);
    const HataBilgisi &hata = destek.hatalar.first();
    QCOMPARE(hata.mesaj, QStringLiteral("Geçersiz sütun adı 'STOK'"));
    QCOMPARE(hata.hataSinifi, QStringLiteral("db::Error"));
    QCOMPARE(hata.kaynakSinifi, QStringLiteral("Patlayan"));
    QCOMPARE(hata.pencereBasligi, QStringLiteral("Velmora B2B"));
    QVERIFY(recorder.messages().isEmpty());
}

void TestFrameUygulama::connectionErrorsNeverReachTheErrorWindow()
{
    TempProgramDir folder;
    AppContext context(folder.path());
    TfrmListeMain frame(context);
    frame.setBaslangicGosterimde(false);
    KayitDestek destek;
    context.hizmetler().sun<HataHizmeti>(&destek);
    frame.show();
    context.OturumAcik = true;
    Patlayan patlayan;
    patlayan.at = [] { throw db::Error(db::Error::Kind::Connection, QStringLiteral("[DBNETLIB][ConnectionRead]")); };
    // Without a company database to reach, the connection is lost for good: the user is told and
    // the program ends without the exit question.
    MessageRecorder recorder;
    olayGonder(patlayan);
    QVERIFY(destek.hatalar.isEmpty());
    QCOMPARE(recorder.texts(), QStringList{BaglantiKoptuMesaji});
    QVERIFY(recorder.questions().isEmpty());
    QVERIFY(!context.OturumAcik);
    QVERIFY(!frame.isVisible());
}

void TestFrameUygulama::errorInAModalLoopKeepsTheProgramRunning()
{
    TempProgramDir folder;
    AppContext context(folder.path());
    TfrmListeMain frame(context);
    frame.setBaslangicGosterimde(false);
    KayitDestek destek;
    context.hizmetler().sun<HataHizmeti>(&destek);

    // An error raised by a timer inside the message loop is handled there; the loop goes on.
    Patlayan patlayan;
    patlayan.at = [] { throw std::logic_error("zamanlayıcı hatası"); };
    QTimer::singleShot(0, &patlayan, [&patlayan] { olayGonder(patlayan); });
    bool ranAfter = false;
    QTimer::singleShot(20, [&ranAfter] { ranAfter = true; });
    QTRY_VERIFY(ranAfter);
    QCOMPARE(destek.hatalar.size(), 1);
    QCOMPARE(destek.hatalar.first().hataSinifi, QStringLiteral("std::logic_error"));
}

void TestFrameUygulama::handlerGoesWithTheFrame()
{
    {
        TempProgramDir folder;
        AppContext context(folder.path());
        TfrmListeMain frame(context);
    }
    MessageRecorder recorder;
    Patlayan patlayan;
    patlayan.at = [] { throw std::runtime_error("çerçeveden sonra"); };
    olayGonder(patlayan);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("çerçeveden sonra")});
}

void TestFrameUygulama::errorsStopAtTheHandlerBoundary_data()
{
    QTest::addColumn<int>("yol");
    QTest::newRow("button clicked") << 0;
    QTest::newRow("timer") << 1;
    QTest::newRow("registered command") << 2;
}

void TestFrameUygulama::errorsStopAtTheHandlerBoundary()
{
    // A handler's error never reaches Qt's frames: it stops at the boundary, where the frame's
    // handler hands it to the error service; the code that emitted the signal goes on.
    QFETCH(int, yol);
    TempProgramDir folder;
    AppContext context(folder.path());
    TfrmListeMain frame(context);
    frame.setBaslangicGosterimde(false);
    KayitDestek destek;
    context.hizmetler().sun<HataHizmeti>(&destek);
    const auto patla = [] { throw db::Error(db::Error::Kind::General, QStringLiteral("yazılamadı")); };
    bool devam = false;
    if (yol == 0) {
        QPushButton dugme;
        sinir::baglan(&dugme, &QPushButton::clicked, &dugme, patla);
        dugme.click();
        devam = true;
    } else if (yol == 1) {
        QTimer zaman;
        zaman.setSingleShot(true);
        sinir::baglan(&zaman, &QTimer::timeout, &zaman, patla);
        zaman.start(0);
        QTRY_COMPARE(destek.hatalar.size(), 1);
        devam = true;
    } else {
        frame.eylemIsle(eylem::Help, &frame, patla);
        frame.eylem(eylem::Help)->trigger();
        devam = true;
    }
    QVERIFY(devam);
    QCOMPARE(destek.hatalar.size(), 1);
    QCOMPARE(destek.hatalar.first().mesaj, QStringLiteral("yazılamadı"));
    QCOMPARE(destek.hatalar.first().hataSinifi, QStringLiteral("db::Error"));
}

void TestFrameUygulama::timeToMinute_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("minutes");
    QTest::newRow("midnight") << QTime(0, 0) << 0;
    QTest::newRow("seconds dropped") << QTime(0, 1, 59) << 1;
    QTest::newRow("afternoon") << QTime(14, 35, 10) << 875;
    QTest::newRow("last minute") << QTime(23, 59, 59, 999) << 1439;
    QTest::newRow("invalid") << QTime() << 0;
}

void TestFrameUygulama::timeToMinute()
{
    QFETCH(QTime, time);
    QFETCH(int, minutes);
    QCOMPARE(TimeToMinute(time), minutes);
}

void TestFrameUygulama::pngFromAStream()
{
    QImage source(12, 7, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QByteArray png;
    {
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&out, "PNG"));
    }

    // The stream is rewound first: a stream read to its end still gives the picture.
    QBuffer stream(&png);
    stream.open(QIODevice::ReadOnly);
    stream.readAll();
    QImage image = PNGLoadImage(stream);
    QCOMPARE(image.size(), QSize(12, 7));
    QCOMPARE(QColor(image.pixel(3, 3)), QColor(Qt::red));

    // Bytes that are no PNG, an empty stream, a closed stream: an empty picture, no error.
    QByteArray jpeg;
    {
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        source.save(&out, "JPG");
    }
    QBuffer notPng(&jpeg);
    notPng.open(QIODevice::ReadOnly);
    QVERIFY(PNGLoadImage(notPng).isNull());
    QByteArray nothing;
    QBuffer empty(&nothing);
    empty.open(QIODevice::ReadOnly);
    QVERIFY(PNGLoadImage(empty).isNull());
    QBuffer closed(&png);
    QVERIFY(PNGLoadImage(closed).isNull());
    QVERIFY(PNGLoadImage(png.left(30)).isNull());
}

void TestFrameUygulama::embeddedResources()
{
    const QByteArray sound = GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("wave"));
    QVERIFY(sound.size() > 44);
    QVERIFY(sound.startsWith("RIFF"));
    QCOMPARE(sound.mid(8, 4), QByteArray("WAVE"));

    QVERIFY_THROWS_EXCEPTION(KaynakHatasi, GetResourceAsPointer(QStringLiteral("yok_wav"), QStringLiteral("wave")));
    try {
        GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("JPEG"));
        QFAIL("a resource of another type was found");
    } catch (const KaynakHatasi &hata) {
        QVERIFY(hata.message().contains(QStringLiteral("bulunamıyor")));
    }
}

int main(int argc, char **argv)
{
    shell::Uygulama app(argc, argv);
    TestFrameUygulama test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frame_uygulama.moc"
