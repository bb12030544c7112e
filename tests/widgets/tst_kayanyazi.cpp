#include "widgets/kayanyazi.h"

#include <QLabel>
#include <QtTest>

// The news strip's scrolling: a new text starts readable at the left edge, moves left a step a
// tick, comes back in from the right once gone, and the label keeps its text throughout.

class TestKayanYazi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kayarVeDoner();
    void gecikmeYoksaDurur();
};

void TestKayanYazi::kayarVeDoner()
{
    QLabel etiket;
    etiket.resize(300, 30);
    etiket.setText(QStringLiteral("Yeni kampanya: fren balatalarında %10 indirim"));
    KayanYazi kayan(&etiket);
    kayan.setGecikme(50);
    etiket.show();
    QVERIFY(QTest::qWaitForWindowExposed(&etiket));
    const int bas = kayan.konum();
    QCOMPARE(bas, etiket.contentsRect().left());
    kayan.adim();
    kayan.adim();
    QVERIFY(kayan.konum() < bas);
    // Off to the left, it comes in again from the right edge.
    const int genislik = etiket.fontMetrics().horizontalAdvance(etiket.text());
    int onceki = kayan.konum();
    for (int adimlar = 0; adimlar < 10000; ++adimlar) {
        kayan.adim();
        if (kayan.konum() > onceki)
            break;
        onceki = kayan.konum();
    }
    QCOMPARE(kayan.konum(), etiket.width());
    QVERIFY(onceki + genislik >= 0);  // the last place before it came round still showed a piece
    QVERIFY(onceki + genislik < 3);   // and only a last step's worth
    QVERIFY(!etiket.grab().isNull()); // painted at its place without harm
    QCOMPARE(etiket.text(), QStringLiteral("Yeni kampanya: fren balatalarında %10 indirim"));
    // A new text starts at the left edge again; the timer moves it on its own.
    etiket.setText(QStringLiteral("Bayram tatili duyurusu"));
    kayan.bastan();
    QCOMPARE(kayan.konum(), bas);
    QTRY_VERIFY(kayan.konum() < bas);
}

void TestKayanYazi::gecikmeYoksaDurur()
{
    QLabel etiket(QStringLiteral("Duyuru"));
    KayanYazi kayan(&etiket);
    kayan.setGecikme(20);
    QCOMPARE(kayan.gecikme(), 20);
    kayan.setGecikme(0);
    const int yer = kayan.konum();
    QTest::qWait(100);
    QCOMPARE(kayan.konum(), yer);
    kayan.setGecikme(100000); // a 16-bit delay at the most
    QCOMPARE(kayan.gecikme(), 0xFFFF);
}

QTEST_MAIN(TestKayanYazi)
#include "tst_kayanyazi.moc"
