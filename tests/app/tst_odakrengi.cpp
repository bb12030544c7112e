// The focused editor's colour of the main window: given through the editor's palette while it has
// the focus, and its own palette back when the focus leaves.

#include "app/shell/odakrengi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

class TestOdakRengi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void odaklananDuzenleyiciBoyanir();
};

void TestOdakRengi::odaklananDuzenleyiciBoyanir()
{
    const QColor sari(255, 255, 160);
    QWidget pencere;
    auto *yerlesim = new QVBoxLayout(&pencere);
    auto *satir = new QLineEdit(&pencere);
    auto *sayi = new QSpinBox(&pencere);
    auto *tarih = new QDateEdit(&pencere);
    auto *metin = new QPlainTextEdit(&pencere);
    auto *secim = new QComboBox(&pencere);
    secim->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
    auto *dugme = new QPushButton(QStringLiteral("Tamam"), &pencere);
    auto *kendiPaleti = new QLineEdit(&pencere);
    QPalette mavi = kendiPaleti->palette();
    mavi.setColor(QPalette::Base, Qt::cyan);
    kendiPaleti->setPalette(mavi);
    for (QWidget *w : std::initializer_list<QWidget *>{satir, sayi, tarih, metin, secim, dugme, kendiPaleti})
        yerlesim->addWidget(w);
    QLineEdit disarida; // another window's editor is not coloured
    pencere.show();
    QVERIFY(QTest::qWaitForWindowActive(&pencere));

    dugme->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dugme));
    auto *odak = new OdakRengi(&pencere);
    odak->setRenk(sari);
    const QColor olagan = satir->palette().color(QPalette::Base);
    QVERIFY(olagan != sari);

    for (QWidget *w : std::initializer_list<QWidget *>{satir, sayi, tarih, metin, secim}) {
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget()), true);
        QCOMPARE(w->palette().color(QPalette::Base), sari);
        dugme->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dugme));
        QCOMPARE(w->palette().color(QPalette::Base), olagan);
        QVERIFY(!w->testAttribute(Qt::WA_SetPalette)); // it inherits again
    }
    QCOMPARE(dugme->palette().color(QPalette::Base), olagan); // a button is not an editor

    // An editor with a palette of its own gets that one back.
    kendiPaleti->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(kendiPaleti));
    QCOMPARE(kendiPaleti->palette().color(QPalette::Base), sari);
    satir->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(satir));
    QCOMPARE(kendiPaleti->palette().color(QPalette::Base), QColor(Qt::cyan));

    // A new colour applies at once to the editor that has the focus.
    odak->setRenk(Qt::green);
    QCOMPARE(satir->palette().color(QPalette::Base), QColor(Qt::green));

    disarida.show();
    disarida.activateWindow();
    disarida.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&disarida));
    QVERIFY(disarida.palette().color(QPalette::Base) != QColor(Qt::green));
    QCOMPARE(satir->palette().color(QPalette::Base), olagan);
}

QTEST_MAIN(TestOdakRengi)
#include "tst_odakrengi.moc"
