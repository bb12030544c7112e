/*
 * Checks the core utilities with Qt Test data-driven slots: amounts written out in Turkish words
 * in three modes, the error raised for amounts that cannot be written, the mapping of Turkish
 * letters to single-byte code page equivalents, and in-place character replacement. Each `_data`
 * slot fills a table that its matching slot reads row by row with QFETCH.
 */
#include "app/core/utilities.h"

#include <QTest>

class TestUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountInWords_data();
    void amountInWords();
    void amountOutParameter();
    void badAmountsRaise_data();
    void badAmountsRaise();
    void unknownModeIsEmpty();
    void turkishLetters_data();
    void turkishLetters();
    void replaceCharacter();
};

void TestUtilities::amountInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    // Zero gives empty words but keeps both suffixes. Mode 0 writes lira and kuruş, mode 1 only
    // lira and mode 2 only kuruş, as the rows below show.
    QTest::newRow("zero") << 0.0 << 0 << QStringLiteral(".TL / .KR ");
    // A thousands group of exactly one is written BİN without a leading BİR, while 2000 and
    // 1000000 keep their multiplier word.
    QTest::newRow("1000") << 1000.0 << 1 << QStringLiteral("BİN.TL ");
    QTest::newRow("2000") << 2000.0 << 1 << QStringLiteral("İKİBİN.TL ");
    QTest::newRow("1000000") << 1000000.0 << 1 << QStringLiteral("BİRMİLYON.TL ");
    // The BİN rule looks only at the thousands group: in 1001000 that group is 1, but in 101000 it
    // is 101, so the BİR stays.
    QTest::newRow("1001000 keeps BİN") << 1001000.0 << 1 << QStringLiteral("BİRMİLYONBİN.TL ");
    QTest::newRow("101000 is not BİN") << 101000.0 << 1 << QStringLiteral("YÜZBİRBİN.TL ");
    // Kuruş are the first two decimals, so .07 reads YEDİ (7) and .7 reads YETMİŞ (70).
    QTest::newRow("100.07") << 100.07 << 0 << QStringLiteral("YÜZ.TL / YEDİ.KR ");
    QTest::newRow("100.7") << 100.7 << 0 << QStringLiteral("YÜZ.TL / YETMİŞ.KR ");
    QTest::newRow("1250.5") << 1250.5 << 0 << QStringLiteral("BİNİKİYÜZELLİ.TL / ELLİ.KR ");
    // (100.07 + 412) - 412 is 100.06999999999994 in binary: still seven kuruş.
    QTest::newRow("computed sum") << (100.07 + 412.0) - 412.0 << 0 << QStringLiteral("YÜZ.TL / YEDİ.KR ");
    QTest::newRow("kuruş only") << 0.99 << 2 << QStringLiteral("DOKSANDOKUZ.KR ");
    // 12.349 gives 34 kuruş, not 35: the third decimal is dropped.
    QTest::newRow("kuruş are cut, not rounded") << 12.349 << 0 << QStringLiteral("ONİKİ.TL / OTUZDÖRT.KR ");
    QTest::newRow("one") << 1.0 << 0 << QStringLiteral("BİR.TL / .KR ");
    QTest::newRow("hundreds") << 999.0 << 1 << QStringLiteral("DOKUZYÜZDOKSANDOKUZ.TL ");
    QTest::newRow("milyar") << 2000000000.0 << 1 << QStringLiteral("İKİMİLYAR.TL ");
    QTest::newRow("trilyon") << 3004000000000.0 << 1 << QStringLiteral("ÜÇTRİLYONDÖRTMİLYAR.TL ");
    QTest::newRow("katrilyon") << 1e15 << 1 << QStringLiteral("BİRKATRİLYON.TL ");
    // 512 katrilyon is still written; 1e18, one group higher, must raise instead.
    QTest::newRow("largest group") << 512000000000000000.0 << 1 << QStringLiteral("BEŞYÜZONİKİKATRİLYON.TL ");
    QTest::newRow("every group")
        << 123456789012.34 << 0
        << QStringLiteral("YÜZYİRMİÜÇMİLYARDÖRTYÜZELLİALTIMİLYONYEDİYÜZSEKSENDOKUZBİNONİKİ.TL / OTUZDÖRT.KR ");
}

void TestUtilities::amountInWords()
{
    QFETCH(double, amount);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    // This overload returns the text.
    QCOMPARE(TutarYaziyla(amount, mode), expected);
}

void TestUtilities::amountOutParameter()
{
    // The output overload must replace what the string held, not append to it.
    QString text = QStringLiteral("eski");
    TutarYaziyla(20.05, 0, text);
    QCOMPARE(text, QStringLiteral("YİRMİ.TL / BEŞ.KR "));
}

void TestUtilities::badAmountsRaise_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("negative") << -1.5;
    QTest::newRow("small negative") << -0.01;
    QTest::newRow("too large") << 1e18;
    QTest::newRow("infinite") << qInf();
    QTest::newRow("nan") << qQNaN();
}

void TestUtilities::badAmountsRaise()
{
    QFETCH(double, amount);
    // A bad amount must raise in every known mode, including kuruş-only mode 2.
    for (int mode : {0, 1, 2}) {
        try {
            const QString text = TutarYaziyla(amount, mode);
            QFAIL(qPrintable(QStringLiteral("no error, text \"%1\"").arg(text)));
        } catch (const DonusumHatasi &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("Tutar yazıya çevrilemedi")));
            // what() must carry the same message as message(), encoded as UTF-8.
            QCOMPARE(QString::fromUtf8(error.what()), error.message());
        }
    }
}

void TestUtilities::unknownModeIsEmpty()
{
    // Modes outside 0 to 2 give a null string rather than raising.
    QCOMPARE(TutarYaziyla(10.0, 3), QString());
    QCOMPARE(TutarYaziyla(10.0, -1), QString());
}

void TestUtilities::turkishLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Ş, İ, ı and ğ map to Þ, Ý, ý and ð. Digits, punctuation and other letters pass through
    // unchanged.
    QTest::newRow("ŞİŞLİ") << QStringLiteral("ŞİŞLİ") << QStringLiteral("ÞÝÞLÝ");
    QTest::newRow("small") << QStringLiteral("şığ") << QStringLiteral("þýð");
    QTest::newRow("Ğ") << QStringLiteral("DAĞ") << QStringLiteral("DAÐ");
    // Ç, ç, Ö, ö, Ü and ü sit at the same place in both code pages, so they stay as they are.
    QTest::newRow("same in both pages") << QStringLiteral("ÇçÖöÜü") << QStringLiteral("ÇçÖöÜü");
    QTest::newRow("stock code") << QStringLiteral("BŞ-104/ığ%") << QStringLiteral("BÞ-104/ýð%");
    QTest::newRow("empty") << QString() << QString();
}

void TestUtilities::turkishLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TurkceHarfCevir(text), expected);
}

void TestUtilities::replaceCharacter()
{
    QString text = QStringLiteral("12.345.678");
    // Every occurrence is replaced in place, and a character that is absent leaves the text
    // unchanged.
    KarakterDegistir(text, QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(text, QStringLiteral("12,345,678"));
    KarakterDegistir(text, QLatin1Char('x'), QLatin1Char('y'));
    QCOMPARE(text, QStringLiteral("12,345,678"));
    QString turkish = QStringLiteral("ıİı");
    // Only the dotless ı matches; the dotted capital İ is left alone, so no case folding takes
    // place.
    KarakterDegistir(turkish, QChar(0x0131), QLatin1Char('i'));
    QCOMPARE(turkish, QStringLiteral("iİi"));
}

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
