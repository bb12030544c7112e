#include "widgets/masaustuuyarisi.h"
#include "widgets/uyarisesi.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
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
};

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
    const qint64 kaldi = saat.elapsed() - girdi;
    QVERIFY2(kaldi >= 2900, qPrintable(QString::number(kaldi)));
    QTRY_VERIFY_WITH_TIMEOUT(uyari.isNull(), 2000);
    QVERIFY(saat.elapsed() - girdi - kaldi >= 450);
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

QTEST_MAIN(TestMasaustuUyarisi)
#include "tst_masaustuuyarisi.moc"
