/*
 * Tests the due-date calculator window on its own, with no database and a clock fixed at 17 March
 * 2025. The giris helper fills a due date and an amount, then calls numTutarExit, the step that
 * leaving the amount box runs, so each call adds at most one entry. Tests check grid rows, the
 * total, average days and average date texts, the hesap() row list, the base-date lock and the
 * recorded messages. Day counts are whole days from the base date; averages weight each entry's
 * days by its amount.
 */
#include "db/clock.h"
#include "finance/frmvade.h"
#include "finance/girdikutulari.h"
#include "tests/support/messagerecorder.h"
#include "widgets/grid.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::MessageRecorder;

// The due-date calculator window: entries added when the amount box is left, the running total,
// weighted days and average due date shown, the base date locked after the first entry and
// changed on purpose, rows deleted, the table cleared; an amount or a date that is not one is
// refused with a message and adds nothing. Today is 17 March 2025.

namespace {

QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

} // namespace

class TestFrmVade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void acilis();
    void girislerToplamVeOrtalama();
    void sifirTutarSatirEklemezAmaBazTarihiniKilitler();
    void gecersizGirislerReddedilir_data();
    void gecersizGirislerReddedilir();
    void bazTarihDegistir();
    void sonSatirSilinirkenSonuclarKalir();
    void temizle();
    void enterIleIlerlenir();

private:
    void giris(TFrmVade &w, const QString &vade, const QString &tutar);
};

void TestFrmVade::init()
{
    // The default base and due dates, 17.03.2025, come from this fixed day.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestFrmVade::giris(TFrmVade &w, const QString &vade, const QString &tutar)
{
    w.dtVade->setText(vade);
    w.numTutar->setText(tutar);
    // Stands in for the user leaving the amount box; all entries in these tests go through it.
    w.numTutarExit();
}

void TestFrmVade::acilis()
{
    TFrmVade w;
    QCOMPARE(w.windowTitle(), s("Vade Tarihi Hesaplama"));
    // The window opens at a fixed 555 by 393 size.
    QCOMPARE(w.size(), QSize(555, 393));
    QCOMPARE(w.dtBAZ->text(), s("17.03.2025"));
    QCOMPARE(w.dtVade->text(), s("17.03.2025"));
    QCOMPARE(w.numTutar->text(), s("0,00"));
    QVERIFY(w.dtBAZ->isEnabled());
    QCOMPARE(w.grdVade->rowCount(), 0);
    QCOMPARE(w.grdVade->columnCaption(s("grdVadeViewVD_ORTVADE")), s("Adat Tarihi"));
    QCOMPARE(w.mmSatirSil->text(), s("Satır Sil"));
}

void TestFrmVade::girislerToplamVeOrtalama()
{
    MessageRecorder mesajlar;
    TFrmVade w;
    // Set before the first entry, which locks the base date.
    w.dtBAZ->setText(s("01.03.2025"));
    giris(w, s("11.03.2025"), s("1.000"));
    QCOMPARE(w.numToplam->text(), s("1.000,00"));
    // 1000 due 10 days after 01.03, so the average is 10 days, on 11.03.
    QCOMPARE(w.numOrtGun->text(), s("10"));
    QCOMPARE(w.dtOrtVade->text(), s("11.03.2025"));
    // the base date is locked, the entry boxes start again
    QVERIFY(!w.dtBAZ->isEnabled());
    QCOMPARE(w.dtVade->text(), s("17.03.2025"));
    QCOMPARE(w.numTutar->text(), s("0,00"));
    giris(w, s("01.03.2025"), s("3000"));
    QCOMPARE(w.numToplam->text(), s("4.000,00"));
    // (1000 × 10 + 3000 × 0) / 4000 = 2.5 days, shown as 2, so the average date is 01.03 + 2 =
    // 03.03.
    QCOMPARE(w.numOrtGun->text(), s("2"));
    QCOMPARE(w.dtOrtVade->text(), s("03.03.2025"));
    QCOMPARE(w.grdVade->rowCount(), 2);
    QCOMPARE(w.grdVade->value(0, s("grdVadeViewVD_GUN")).toLongLong(), 10);
    // The second row's VD_TOPLAM is the running total after both entries.
    QCOMPARE(w.grdVade->value(1, s("grdVadeViewVD_TOPLAM")).toDouble(), 4000.0);
    QCOMPARE(w.grdVade->value(1, s("grdVadeViewVD_ORTVADE")).toDate(), QDate(2025, 3, 3));
    // Entry keys count from 1, so the second entry gets 2.
    QCOMPARE(w.hesap().satirlar().at(1).INC_KEYNO, 2);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestFrmVade::sifirTutarSatirEklemezAmaBazTarihiniKilitler()
{
    MessageRecorder mesajlar;
    TFrmVade w;
    w.dtBAZ->setText(s("10.03.2025"));
    // Zero and negative amounts add no row, yet they still lock the base date.
    giris(w, s("20.03.2025"), s("0"));
    giris(w, s("20.03.2025"), s("-50"));
    QCOMPARE(w.grdVade->rowCount(), 0);
    QVERIFY(!w.dtBAZ->isEnabled());
    // the base date typed before the lock counts
    giris(w, s("20.03.2025"), s("100"));
    // 10.03 to 20.03 is 10 days: the base typed before the lock is the one used.
    QCOMPARE(w.numOrtGun->text(), s("10"));
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestFrmVade::gecersizGirislerReddedilir_data()
{
    QTest::addColumn<QString>("baz");
    QTest::addColumn<QString>("vade");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("mesaj");
    // An amount with a letter, two commas, a date that does not exist, an empty due date and an
    // impossible base date each have their own message.
    QTest::newRow("harfli tutar") << s("01.03.2025") << s("11.03.2025") << s("12a") << GecersizTutarMesaji;
    QTest::newRow("iki virgül") << s("01.03.2025") << s("11.03.2025") << s("1,2,3") << GecersizTutarMesaji;
    QTest::newRow("31 şubat") << s("01.03.2025") << s("31.02.2025") << s("100") << GecersizVadeMesaji;
    QTest::newRow("boş vade") << s("01.03.2025") << QString() << s("100") << GecersizVadeMesaji;
    QTest::newRow("yanlış baz") << s("32.01.2025") << s("11.03.2025") << s("100") << GecersizBazTarihiMesaji;
}

void TestFrmVade::gecersizGirislerReddedilir()
{
    QFETCH(QString, baz);
    QFETCH(QString, vade);
    QFETCH(QString, tutar);
    QFETCH(QString, mesaj);
    MessageRecorder mesajlar;
    TFrmVade w;
    w.dtBAZ->setText(baz);
    giris(w, vade, tutar);
    // Exactly one message is recorded, with the case's text.
    QCOMPARE(mesajlar.messages(), (QList<MessageRecorder::Message>{{mesaj, 1}}));
    QCOMPARE(w.grdVade->rowCount(), 0);
    QVERIFY(w.hesap().satirlar().isEmpty());
    // nothing was reset or locked: the user corrects what he typed
    QVERIFY(w.dtBAZ->isEnabled());
    // The amount is left as typed, so it can be corrected.
    QCOMPARE(w.numTutar->text(), tutar);
}

void TestFrmVade::bazTarihDegistir()
{
    TFrmVade w;
    w.dtBAZ->setText(s("01.03.2025"));
    giris(w, s("11.03.2025"), s("1000"));
    giris(w, s("01.03.2025"), s("3000"));
    // The button is the only way to unlock the base date.
    w.btnBazTarihDegistir->click();
    QVERIFY(w.dtBAZ->isEnabled());
    // 25 Feb: 14 and 4 days, (14,000 + 12,000) / 4,000 = 6.5 -> 6
    w.dtBAZ->setText(s("25.02.2025"));
    w.dtBAZExit();
    QVERIFY(!w.dtBAZ->isEnabled());
    QCOMPARE(w.grdVade->value(0, s("grdVadeViewVD_GUN")).toLongLong(), 14);
    // The second row shows the average up to that row, 6 days, not its own 4 days.
    QCOMPARE(w.grdVade->value(1, s("grdVadeViewVD_GUN")).toLongLong(), 6);
    QCOMPARE(w.numOrtGun->text(), s("6"));
    QCOMPARE(w.dtOrtVade->text(), s("03.03.2025"));
    // leaving the base date box without the button does nothing
    w.dtBAZ->setText(s("01.01.2025"));
    w.dtBAZExit();
    // The typed 01.01 is ignored; the base stays 25.02.
    QCOMPARE(w.hesap().bazTarihi(), QDate(2025, 2, 25));
}

void TestFrmVade::sonSatirSilinirkenSonuclarKalir()
{
    TFrmVade w;
    w.dtBAZ->setText(s("01.03.2025"));
    giris(w, s("11.03.2025"), s("1000"));
    giris(w, s("01.03.2025"), s("3000"));
    w.grdVade->setCurrentRecord(0);
    // Deleting the 1000 entry leaves 3000 due on the base date: 0 days, average date 01.03.
    w.mmSatirSil->trigger();
    QCOMPARE(w.grdVade->rowCount(), 1);
    QCOMPARE(w.numToplam->text(), s("3.000,00"));
    QCOMPARE(w.numOrtGun->text(), s("0"));
    QCOMPARE(w.dtOrtVade->text(), s("01.03.2025"));
    w.grdVade->setCurrentRecord(0);
    // Deleting the last row empties the grid, but the total and averages keep their values.
    w.mmSatirSil->trigger();
    QCOMPARE(w.grdVade->rowCount(), 0);
    QCOMPARE(w.numToplam->text(), s("3.000,00"));
    QCOMPARE(w.numOrtGun->text(), s("0"));
    QCOMPARE(w.dtOrtVade->text(), s("01.03.2025"));
}

void TestFrmVade::temizle()
{
    TFrmVade w;
    giris(w, s("27.03.2025"), s("1000"));
    QVERIFY(!w.dtBAZ->isEnabled());
    w.btnTemizle->click();
    QCOMPARE(w.grdVade->rowCount(), 0);
    QCOMPARE(w.numToplam->text(), s("0,00"));
    QCOMPARE(w.numOrtGun->text(), s("0"));
    // Clearing returns the average date to today and unlocks the base date.
    QCOMPARE(w.dtOrtVade->text(), s("17.03.2025"));
    QVERIFY(w.dtBAZ->isEnabled());
    giris(w, s("20.03.2025"), s("10"));
    // Keys are not reset by clearing: the first new entry gets 2, because 1 was used before.
    QCOMPARE(w.hesap().satirlar().constFirst().INC_KEYNO, 2);
}

void TestFrmVade::enterIleIlerlenir()
{
    // Typed as a user does: Enter leaves the amount box, which adds the entry.
    MessageRecorder mesajlar;
    TFrmVade w;
    w.show();
    // Key presses reach the focused box only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.dtVade->setFocus();
    w.dtVade->selectAll();
    QTest::keyClicks(w.dtVade, s("22.03.2025"));
    // Return in the due-date box moves focus to the amount box.
    QTest::keyClick(w.dtVade, Qt::Key_Return);
    QTRY_VERIFY(w.numTutar->hasFocus());
    w.numTutar->selectAll();
    QTest::keyClicks(w.numTutar, s("500"));
    QTest::keyClick(w.numTutar, Qt::Key_Return);
    QTRY_COMPARE(w.grdVade->rowCount(), 1);
    // 17.03 to 22.03 is 5 days.
    QCOMPARE(w.numOrtGun->text(), s("5"));
    QCOMPARE(w.dtOrtVade->text(), s("22.03.2025"));
    // After the entry is added, focus returns to the due-date box for the next one.
    QTRY_VERIFY(w.dtVade->hasFocus());
    QVERIFY(mesajlar.messages().isEmpty());
}

QTEST_MAIN(TestFrmVade)
#include "tst_frmvade.moc"
