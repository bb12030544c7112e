/*
 * Checks VadeHesabi together with the helpers vade::gunFarki and vade::yuvarla. VadeHesabi takes
 * dated amounts against a base date and keeps a row for each accepted entry. Each row holds the
 * entry's number, the running total, the amount-weighted days and the average due date. The
 * table-driven test feeds entries in order and checks each returned row at once, so every row
 * reflects only the entries up to it. The other tests check that deleting rows, moving the base
 * date or clearing recomputes what remains while the row counter keeps counting, and that refused
 * amounts use up no number.
 */
#include "finance/vadehesabi.h"

#include <QtTest>

// The arithmetic of the due-date calculator, on cases worked out by hand: whole days from the base
// date (the fraction cut towards zero), the running total, the amount-weighted days rounded half to
// the even day, the average due date, across a leap day and a year's end.

namespace {

// One input entry for the table: the due date and the amount handed to ekle.
struct Giris
{
    QDate vade;
    double tutar;
};

// The expected row after each entry: total, weighted days, average due date.
struct Beklenen
{
    double toplam;
    qint64 gun;
    QDate ortVade;
};

} // namespace

// Lets the two list types travel in QVariant, which QTest::addColumn and QFETCH need; without
// these declarations the data table does not compile.
Q_DECLARE_METATYPE(QList<Giris>)
Q_DECLARE_METATYPE(QList<Beklenen>)

class TestVadeHesabi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void satirlar_data();
    void satirlar();
    void gunFarki_data();
    void gunFarki();
    void yuvarla_data();
    void yuvarla();
    void sifirVeEksiTutarSatirEklemez();
    void silmeKalanlariYenidenHesaplar();
    void bazTarihiDegisinceHerSatirYenilenir();
    void temizlemeNumaralariTekrarKullanmaz();
};

void TestVadeHesabi::satirlar_data()
{
    QTest::addColumn<QDate>("baz");
    QTest::addColumn<QList<Giris>>("girisler");
    QTest::addColumn<QList<Beklenen>>("beklenen");

    // 1,000 x 10 days = 10,000; then 3,000 x 0: 10,000 / 4,000 = 2.5, the even 2.
    QTest::newRow("iki giriş, buçuk çifte")
        << QDate(2025, 3, 1) << QList<Giris>{{QDate(2025, 3, 11), 1000}, {QDate(2025, 3, 1), 3000}}
        << QList<Beklenen>{{1000, 10, QDate(2025, 3, 11)}, {4000, 2, QDate(2025, 3, 3)}};
    // 3.5 rounds up to the even 4.
    QTest::newRow("buçuk yukarı çifte") << QDate(2025, 1, 1)
                                        << QList<Giris>{{QDate(2025, 1, 4), 1000}, {QDate(2025, 1, 5), 1000}}
                                        << QList<Beklenen>{{1000, 3, QDate(2025, 1, 4)}, {2000, 4, QDate(2025, 1, 5)}};
    // 27 Feb 2024 to 1 Mar 2024 passes 29 Feb: 3 days. Then 500 x 2 (29 Feb): 2,500 / 1,000 = 2.5 -> 2.
    QTest::newRow("artık gün") << QDate(2024, 2, 27)
                               << QList<Giris>{{QDate(2024, 3, 1), 500}, {QDate(2024, 2, 29), 500}}
                               << QList<Beklenen>{{500, 3, QDate(2024, 3, 1)}, {1000, 2, QDate(2024, 2, 29)}};
    // The same days in 2025 have no 29 February: 2 days.
    QTest::newRow("artık olmayan yıl") << QDate(2025, 2, 27) << QList<Giris>{{QDate(2025, 3, 1), 500}}
                                       << QList<Beklenen>{{500, 2, QDate(2025, 3, 1)}};
    // 20 Dec 2024: 1,000 due 10 Jan 2025 (21 days), 3,000 due 31 Dec (11 days):
    // (21,000 + 33,000) / 4,000 = 13.5 -> 14, 3 Jan 2025.
    QTest::newRow("yıl sonu") << QDate(2024, 12, 20)
                              << QList<Giris>{{QDate(2025, 1, 10), 1000}, {QDate(2024, 12, 31), 3000}}
                              << QList<Beklenen>{{1000, 21, QDate(2025, 1, 10)}, {4000, 14, QDate(2025, 1, 3)}};
    // Due before the base date: -9, then (-9,000 - 6,000) / 2,000 = -7.5 -> the even -8.
    QTest::newRow("baz tarihinden önce") << QDate(2025, 3, 10)
                                         << QList<Giris>{{QDate(2025, 3, 1), 1000}, {QDate(2025, 3, 4), 1000}}
                                         << QList<Beklenen>{{1000, -9, QDate(2025, 3, 1)},
                                                            {2000, -8, QDate(2025, 3, 2)}};
    // Kuruş amounts: 0.10 x 30 + 0.20 x 60 = 15 over 0.30 = 50 days.
    QTest::newRow("kuruşlar") << QDate(2025, 1, 1)
                              << QList<Giris>{{QDate(2025, 1, 31), 0.10}, {QDate(2025, 3, 2), 0.20}}
                              << QList<Beklenen>{{0.10, 30, QDate(2025, 1, 31)}, {0.30, 50, QDate(2025, 2, 20)}};
}

void TestVadeHesabi::satirlar()
{
    QFETCH(QDate, baz);
    QFETCH(QList<Giris>, girisler);
    QFETCH(QList<Beklenen>, beklenen);
    VadeHesabi hesap(baz);
    for (int i = 0; i < girisler.size(); ++i) {
        // startOfDay turns the date into local midnight, so every day count here runs midnight to
        // midnight.
        const VadeSatiri *satir = hesap.ekle(girisler.at(i).vade.startOfDay(), girisler.at(i).tutar);
        QVERIFY(satir);
        // Numbers start at 1 and follow entry order, so the i-th accepted entry gets i + 1.
        QCOMPARE(satir->INC_KEYNO, i + 1);
        // The amount is stored as given, so an exact comparison holds.
        QCOMPARE(satir->VD_TUTAR, girisler.at(i).tutar);
        // A tolerance instead of QCOMPARE, since in binary floating point 0.10 + 0.20 is not
        // exactly 0.30, which the kuruş row would expose.
        QVERIFY(qAbs(satir->VD_TOPLAM - beklenen.at(i).toplam) < 1e-9);
        QCOMPARE(satir->VD_GUN, beklenen.at(i).gun);
        QCOMPARE(satir->VD_ORTVADE, beklenen.at(i).ortVade);
    }
    // Every amount in these rows is positive, so each entry added exactly one row.
    QCOMPARE(hesap.satirlar().size(), girisler.size());
}

void TestVadeHesabi::gunFarki_data()
{
    QTest::addColumn<QDateTime>("baz");
    QTest::addColumn<QDateTime>("vade");
    QTest::addColumn<qint64>("gun");
    const QDateTime mart1(QDate(2025, 3, 1), QTime(0, 0));
    QTest::newRow("aynı gün") << mart1 << mart1 << qint64(0);
    // Whole days are cut toward zero: 1.5 days later gives 1, and the next rows give -1 for 1.5
    // days earlier and 0 for half a day earlier, not -2 and -1.
    QTest::newRow("bir buçuk gün sonra") << mart1 << QDateTime(QDate(2025, 3, 2), QTime(12, 0)) << qint64(1);
    QTest::newRow("bir buçuk gün önce") << mart1 << QDateTime(QDate(2025, 2, 27), QTime(12, 0)) << qint64(-1);
    QTest::newRow("yarım gün önce") << mart1 << QDateTime(QDate(2025, 2, 28), QTime(12, 0)) << qint64(0);
    QTest::newRow("artık yıl şubatı") << QDateTime(QDate(2024, 2, 28), QTime(0, 0))
                                      << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << qint64(2);
    // Both ends fall at 23:00 on either side of the year's end, exactly one day apart.
    QTest::newRow("yıl dönümü") << QDateTime(QDate(2024, 12, 31), QTime(23, 0))
                                << QDateTime(QDate(2025, 1, 1), QTime(23, 0)) << qint64(1);
    QTest::newRow("bir yıl, artık günle")
        << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << qint64(366);
    // The clocks go forward on 30 March in Türkiye's neighbours; the calendar counts days.
    QTest::newRow("yaz saati") << QDateTime(QDate(2025, 3, 29), QTime(12, 0))
                               << QDateTime(QDate(2025, 3, 31), QTime(12, 0)) << qint64(2);
}

void TestVadeHesabi::gunFarki()
{
    QFETCH(QDateTime, baz);
    QFETCH(QDateTime, vade);
    QFETCH(qint64, gun);
    QCOMPARE(vade::gunFarki(baz, vade), gun);
}

void TestVadeHesabi::yuvarla_data()
{
    QTest::addColumn<double>("deger");
    QTest::addColumn<qint64>("sonuc");
    // Halves go to the even whole number: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4; anything off the
    // half goes to the nearest, so 2.4999 gives 2 and 2.5001 gives 3.
    QTest::newRow("0.5") << 0.5 << qint64(0);
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("3.5") << 3.5 << qint64(4);
    QTest::newRow("2.4999") << 2.4999 << qint64(2);
    QTest::newRow("2.5001") << 2.5001 << qint64(3);
    // Negative halves also go to the even value (-2.5 to -2, -3.5 to -4), while -2.6 goes to the
    // nearest, -3.
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("-3.5") << -3.5 << qint64(-4);
    QTest::newRow("-2.6") << -2.6 << qint64(-3);
    QTest::newRow("7") << 7.0 << qint64(7);
}

void TestVadeHesabi::yuvarla()
{
    QFETCH(double, deger);
    QFETCH(qint64, sonuc);
    QCOMPARE(vade::yuvarla(deger), sonuc);
}

void TestVadeHesabi::sifirVeEksiTutarSatirEklemez()
{
    VadeHesabi hesap(QDate(2025, 3, 1));
    // A refused entry yields a null pointer instead of a row.
    QVERIFY(!hesap.ekle(QDate(2025, 3, 5).startOfDay(), 0));
    QVERIFY(!hesap.ekle(QDate(2025, 3, 5).startOfDay(), -100));
    QVERIFY(hesap.satirlar().isEmpty());
    QCOMPARE(hesap.toplam(), 0.0);
    // the next row still gets number 1
    QCOMPARE(hesap.ekle(QDate(2025, 3, 5).startOfDay(), 100)->INC_KEYNO, 1);
}

void TestVadeHesabi::silmeKalanlariYenidenHesaplar()
{
    VadeHesabi hesap(QDate(2025, 3, 1));
    hesap.ekle(QDate(2025, 3, 11).startOfDay(), 1000); // 10 days
    hesap.ekle(QDate(2025, 3, 1).startOfDay(), 3000);  // 0 days
    hesap.ekle(QDate(2025, 3, 21).startOfDay(), 1000); // 20 days
    // sil takes a position in satirlar(), not a row number: 0 removes the 1,000 entry numbered 1.
    hesap.sil(0);
    // left: 3,000 x 0 and 1,000 x 20 = 20,000 / 4,000 = 5
    QCOMPARE(hesap.satirlar().size(), 2);
    // The remaining rows keep their numbers, so the first is now 2, and its total and days are
    // recomputed from itself alone.
    QCOMPARE(hesap.satirlar().at(0).INC_KEYNO, 2);
    QCOMPARE(hesap.satirlar().at(0).VD_TOPLAM, 3000.0);
    QCOMPARE(hesap.satirlar().at(0).VD_GUN, qint64(0));
    QCOMPARE(hesap.satirlar().at(1).VD_TOPLAM, 4000.0);
    QCOMPARE(hesap.satirlar().at(1).VD_GUN, qint64(5));
    QCOMPARE(hesap.satirlar().at(1).VD_ORTVADE, QDate(2025, 3, 6));
    QCOMPARE(hesap.toplam(), 4000.0);
    // The sum of amount times days: 3,000 x 0 + 1,000 x 20.
    QCOMPARE(hesap.gunTutarToplami(), 20000.0);
    hesap.sil(5); // no such row: nothing changes
    QCOMPARE(hesap.satirlar().size(), 2);
    hesap.sil(1);
    hesap.sil(0);
    QVERIFY(hesap.satirlar().isEmpty());
    QCOMPARE(hesap.toplam(), 0.0);
    // Emptying the list does not reset the counter: three numbers were used, so the next is 4.
    QCOMPARE(hesap.ekle(QDate(2025, 3, 5).startOfDay(), 10)->INC_KEYNO, 4);
}

void TestVadeHesabi::bazTarihiDegisinceHerSatirYenilenir()
{
    VadeHesabi hesap(QDate(2025, 3, 1));
    hesap.ekle(QDate(2025, 3, 11).startOfDay(), 1000);
    hesap.ekle(QDate(2025, 3, 1).startOfDay(), 3000);
    // from 25 Feb 2025 (no leap day): 14 and 4 days, (14,000 + 12,000) / 4,000 = 6.5 -> 6
    hesap.setBazTarihi(QDate(2025, 2, 25));
    QCOMPARE(hesap.satirlar().at(0).VD_GUN, qint64(14));
    QCOMPARE(hesap.satirlar().at(0).VD_ORTVADE, QDate(2025, 3, 11));
    QCOMPARE(hesap.satirlar().at(1).VD_GUN, qint64(6));
    // Six days after 25 February 2025 is 3 March.
    QCOMPARE(hesap.satirlar().at(1).VD_ORTVADE, QDate(2025, 3, 3));
    QCOMPARE(hesap.satirlar().at(1).VD_TOPLAM, 4000.0);
}

void TestVadeHesabi::temizlemeNumaralariTekrarKullanmaz()
{
    VadeHesabi hesap(QDate(2025, 3, 1));
    hesap.ekle(QDate(2025, 3, 11).startOfDay(), 1000);
    hesap.ekle(QDate(2025, 3, 12).startOfDay(), 1000);
    // temizle empties the rows and both totals but, like sil, keeps the counter, so the next row
    // is number 3.
    hesap.temizle();
    QVERIFY(hesap.satirlar().isEmpty());
    QCOMPARE(hesap.toplam(), 0.0);
    QCOMPARE(hesap.gunTutarToplami(), 0.0);
    const VadeSatiri *satir = hesap.ekle(QDate(2025, 3, 3).startOfDay(), 500);
    QCOMPARE(satir->INC_KEYNO, 3);
    // From 1 to 3 March is 2 days.
    QCOMPARE(satir->VD_GUN, qint64(2));
}

// Builds only a QCoreApplication, enough since no widget is created here.
QTEST_GUILESS_MAIN(TestVadeHesabi)
#include "tst_vadehesabi.moc"
