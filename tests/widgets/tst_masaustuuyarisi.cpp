#include "widgets/masaustuuyarisi.h"
#include "widgets/uyarisesi.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtEndian>
#include <QtTest>

// The desktop alert: at the bottom right of the screen, fading in, staying and fading out by
// itself; a click runs its action once and takes it away; alerts stand above each other.

class TestMasaustuUyarisi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fadesInStaysAndFadesOutByItself();
    void clickRunsTheActionOnce();
    void laterAlertsStandAboveEarlierOnes();
    void soundGoesToThePlayerInPlace();
    void waveImageRead_data();
    void waveImageRead();
    void theProgramsSoundIsReadable();
};

namespace {

// A wave image: the format chunk (kind, channels, rate, bits), other chunks before the samples, and
// a data chunk whose stated length may differ from the bytes that follow.
QByteArray dalga(quint16 tur, quint16 kanal, quint32 hiz, quint16 bit, const QByteArray &araParcalar,
                 quint32 bildirilenVeri, qsizetype gercekVeri)
{
    QByteArray b;
    auto u32 = [&b](quint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    };
    auto u16 = [&b](quint16 v) {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    };
    b.append("RIFF");
    u32(0);
    b.append("WAVE");
    b.append("fmt ");
    u32(16);
    u16(tur);
    u16(kanal);
    u32(hiz);
    u32(hiz * kanal * bit / 8);
    u16(quint16(kanal * bit / 8));
    u16(bit);
    b.append(araParcalar);
    b.append("data");
    u32(bildirilenVeri);
    b.append(QByteArray(gercekVeri, '\x01'));
    return b;
}

} // namespace

void TestMasaustuUyarisi::cleanup()
{
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
}

void TestMasaustuUyarisi::fadesInStaysAndFadesOutByItself()
{
    QElapsedTimer saat;
    saat.start();
    QPointer<MasaustuUyarisi> uyari =
        MasaustuUyarisi::goster(QStringLiteral("Uyari (3)"), QStringLiteral("B0001 ÖZKAN OTO YEDEK PARÇA"));
    QCOMPARE(uyari->baslik(), QStringLiteral("Uyari (3)"));
    QCOMPARE(uyari->findChild<QLabel *>(QStringLiteral("lblMesaj"))->text(),
             QStringLiteral("B0001 ÖZKAN OTO YEDEK PARÇA"));
    QVERIFY(!uyari->isActiveWindow());
    // at the bottom right of the screen's free area
    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(alan.contains(uyari->geometry()));
    QVERIFY(alan.right() - uyari->geometry().right() < 20);
    QVERIFY(alan.bottom() - uyari->geometry().bottom() < 20);

    QCOMPARE(uyari->durum(), MasaustuUyarisi::Durum::Giriyor);
    QVERIFY(uyari->windowOpacity() < 0.5);
    QTRY_COMPARE_WITH_TIMEOUT(uyari->durum(), MasaustuUyarisi::Durum::Gorunuyor, 1000);
    QCOMPARE(uyari->windowOpacity(), 1.0);
    const qint64 girdi = saat.elapsed();
    QVERIFY2(girdi >= 200, qPrintable(QString::number(girdi)));
    QTRY_COMPARE_WITH_TIMEOUT(uyari->durum(), MasaustuUyarisi::Durum::Cikiyor, 5000);
    // measured from the start: the moment the test saw the alert fully shown may lag behind it
    QVERIFY2(saat.elapsed() >= MasaustuUyarisi::GirisSuresi + MasaustuUyarisi::GorunmeSuresi,
             qPrintable(QString::number(saat.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(uyari.isNull(), 2000);
    QVERIFY2(saat.elapsed() >=
                 MasaustuUyarisi::GirisSuresi + MasaustuUyarisi::GorunmeSuresi + MasaustuUyarisi::CikisSuresi - 20,
             qPrintable(QString::number(saat.elapsed())));
    QVERIFY(MasaustuUyarisi::acikUyarilar().isEmpty());
}

void TestMasaustuUyarisi::clickRunsTheActionOnce()
{
    int tiklama = 0;
    QPointer<MasaustuUyarisi> uyari =
        MasaustuUyarisi::goster(QStringLiteral("Uyari (1)"), QStringLiteral("B0002"), [&tiklama] { ++tiklama; });
    QTest::mouseClick(uyari, Qt::LeftButton);
    QCOMPARE(tiklama, 1);
    QTRY_VERIFY(uyari.isNull());
    QCOMPARE(tiklama, 1);

    // without an action a click only takes it away
    QPointer<MasaustuUyarisi> sessiz = MasaustuUyarisi::goster(QStringLiteral("Uyari"), QStringLiteral("metin"));
    QTest::mouseClick(sessiz, Qt::LeftButton);
    QTRY_VERIFY(sessiz.isNull());
}

void TestMasaustuUyarisi::laterAlertsStandAboveEarlierOnes()
{
    MasaustuUyarisi *ilk = MasaustuUyarisi::goster(QStringLiteral("Uyari (1)"), QStringLiteral("bir"));
    MasaustuUyarisi *ikinci = MasaustuUyarisi::goster(QStringLiteral("Uyari (2)"), QStringLiteral("iki"));
    QCOMPARE(MasaustuUyarisi::acikUyarilar(), (QList<MasaustuUyarisi *>{ilk, ikinci}));
    QVERIFY(ikinci->geometry().bottom() < ilk->geometry().top());
    QCOMPARE(ikinci->geometry().right(), ilk->geometry().right());
}

void TestMasaustuUyarisi::soundGoesToThePlayerInPlace()
{
    QList<QByteArray> calinan;
    {
        uyarisesi::CaliciKorumasi koruma([&calinan](const QByteArray &wav) { calinan << wav; });
        uyarisesi::cal(QByteArrayLiteral("RIFF...."));
    }
    QCOMPARE(calinan, QList<QByteArray>{QByteArrayLiteral("RIFF....")});
}

void TestMasaustuUyarisi::waveImageRead_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<bool>("okunur");
    QTest::addColumn<int>("kanal");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("kayan");
    QTest::addColumn<qsizetype>("veriUzunlugu");

    // header 12 + fmt 24 + data header 8 = 44 bytes before the samples
    QTest::newRow("16-bit mono") << dalga(1, 1, 22050, 16, {}, 100, 100) << true << 1 << 16 << false << qsizetype(100);
    QTest::newRow("8-bit stereo") << dalga(1, 2, 8000, 8, {}, 10, 10) << true << 2 << 8 << false << qsizetype(10);
    QTest::newRow("float") << dalga(3, 1, 44100, 32, {}, 16, 16) << true << 1 << 32 << true << qsizetype(16);
    // an odd-length chunk is padded: the samples start after the pad byte
    QTest::newRow("odd chunk before the data") << dalga(1, 1, 8000, 16, QByteArray("LIST\x03\0\0\0abc\0", 12), 8, 8)
                                               << true << 1 << 16 << false << qsizetype(8);
    // a data chunk longer than the file: only what is there, in whole frames
    QTest::newRow("cut short") << dalga(1, 2, 8000, 16, {}, 1000, 9) << true << 2 << 16 << false << qsizetype(8);
    QTest::newRow("compressed") << dalga(2, 1, 8000, 4, {}, 8, 8) << false << 0 << 0 << false << qsizetype(0);
    QTest::newRow("not a wave") << QByteArrayLiteral("RIFF....AVI LIST") << false << 0 << 0 << false << qsizetype(0);
    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << false << qsizetype(0);
    QByteArray kesik = dalga(1, 1, 8000, 16, {}, 8, 8);
    kesik.truncate(30); // inside the format chunk
    QTest::newRow("header cut") << kesik << false << 0 << 0 << false << qsizetype(0);
}

void TestMasaustuUyarisi::waveImageRead()
{
    QFETCH(QByteArray, wav);
    QFETCH(bool, okunur);
    const std::optional<uyarisesi::WavBilgisi> bilgi = uyarisesi::wavCoz(wav);
    QCOMPARE(bilgi.has_value(), okunur);
    if (!okunur)
        return;
    QTEST(bilgi->kanal, "kanal");
    QTEST(bilgi->bit, "bit");
    QTEST(bilgi->kayan, "kayan");
    QTEST(bilgi->veriUzunlugu, "veriUzunlugu");
    // the samples are the filler bytes, right after the data chunk's header
    QCOMPARE(wav.mid(bilgi->veriBasi - 8, 4), QByteArrayLiteral("data"));
    QCOMPARE(wav.mid(bilgi->veriBasi, bilgi->veriUzunlugu), QByteArray(bilgi->veriUzunlugu, '\x01'));
}

void TestMasaustuUyarisi::theProgramsSoundIsReadable()
{
    QFile dosya(QStringLiteral(VELMORA_UYARI_SESI));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    const QByteArray wav = dosya.readAll();
    const std::optional<uyarisesi::WavBilgisi> bilgi = uyarisesi::wavCoz(wav);
    QVERIFY(bilgi.has_value());
    QVERIFY(bilgi->veriUzunlugu > 0);
    QVERIFY(bilgi->veriBasi + bilgi->veriUzunlugu <= wav.size());
}

QTEST_MAIN(TestMasaustuUyarisi)
#include "tst_masaustuuyarisi.moc"
