/*
 * Checks the format module's number, date and parsing functions against Turkish output, where '.'
 * groups thousands and ',' separates decimals. Number rows pair a format string with a value and
 * the exact expected text, covering rounding, grouping, optional and required digits, quoted
 * literals and the three-section positive;negative;zero form. Date rows format one fixed moment
 * and check each token, including the Turkish day and month names. The parsing rows define what
 * parseNumber accepts, and the last test requires it to read back every money() string as the
 * value it came from.
 */
#include "platform/format.h"

#include <QTest>

class TestFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void fixedDecimals_data();
    void fixedDecimals();
    void dates_data();
    void dates();
    void invalidDatesAreEmpty();
    void parse_data();
    void parse();
    void parseReadsWhatMoneyWrites();
};

void TestFormat::numbers_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The money format rows expect two fixed decimals, '.' groups, and rounding half away from
    // zero on the decimal that is shown.
    const QString para = format::ParaFormati;
    QTest::newRow("para") << para << 1234.56 << QStringLiteral("1.234,56");
    QTest::newRow("para million") << para << 1234567.891 << QStringLiteral("1.234.567,89");
    QTest::newRow("para negative") << para << -1234.5 << QStringLiteral("-1.234,50");
    QTest::newRow("para zero") << para << 0.0 << QStringLiteral("0,00");
    QTest::newRow("para small") << para << 0.5 << QStringLiteral("0,50");
    // 999.994 rounds down to 999,99, while 999.995 rounds up and carries into a new group:
    // 1.000,00.
    QTest::newRow("para under 1000") << para << 999.994 << QStringLiteral("999,99");
    QTest::newRow("para carry into group") << para << 999.995 << QStringLiteral("1.000,00");
    // Rounding works on the decimal the user sees, not on the binary neighbour (2.675 is
    // stored as 2.67499999...).
    QTest::newRow("para half up") << para << 2.675 << QStringLiteral("2,68");
    QTest::newRow("para half up negative") << para << -2.675 << QStringLiteral("-2,68");
    // A negative value that rounds to zero is shown without a minus sign.
    QTest::newRow("para negative rounds to zero") << para << -0.001 << QStringLiteral("0,00");
    QTest::newRow("para big") << para << 123456789012.34 << QStringLiteral("123.456.789.012,34");

    const QString toplam = format::ToplamFormati;
    // The total format keeps at most two decimals, drops trailing zeros and has optional integer
    // digits: zero comes out empty and 0.25 as ",25".
    QTest::newRow("toplam") << toplam << 1234.5 << QStringLiteral("1.234,5");
    QTest::newRow("toplam whole") << toplam << 1234.0 << QStringLiteral("1.234");
    QTest::newRow("toplam zero is empty") << toplam << 0.0 << QString();
    QTest::newRow("toplam fraction only") << toplam << 0.25 << QStringLiteral(",25");
    QTest::newRow("toplam negative") << toplam << -5000.126 << QStringLiteral("-5.000,13");

    // The rate format keeps four decimals padded with zeros, with no grouping and no leading zero:
    // 38.12345 becomes 38,1235.
    QTest::newRow("kur") << format::KurFormati << 38.12345 << QStringLiteral("38,1235");
    QTest::newRow("kur under one") << format::KurFormati << 0.5 << QStringLiteral(",5000");
    QTest::newRow("kur many digits") << format::KurFormati << 1234.5 << QStringLiteral("1234,5000");

    // A bare "0" rounds half away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    QTest::newRow("0") << QStringLiteral("0") << 12.5 << QStringLiteral("13");
    QTest::newRow("0 negative") << QStringLiteral("0") << -12.5 << QStringLiteral("-13");
    QTest::newRow("0 zero") << QStringLiteral("0") << 0.0 << QStringLiteral("0");
    // A ',' in the format turns on grouping with '.', and '#' digits are optional while the final
    // '0' keeps zero from coming out empty.
    QTest::newRow("#,##0") << QStringLiteral("#,##0") << 1234567.0 << QStringLiteral("1.234.567");
    QTest::newRow("#,##0 small") << QStringLiteral("#,##0") << 7.0 << QStringLiteral("7");
    QTest::newRow("#,##0 zero") << QStringLiteral("#,##0") << 0.0 << QStringLiteral("0");
    // Each '0' is a required digit, so 7 fills three places as "007".
    QTest::newRow("000 pads") << QStringLiteral("000") << 7.0 << QStringLiteral("007");
    // After the point, '0' places are always written and '#' places only when not zero: 1.5 shows
    // one decimal, 1.2345 rounds to three.
    QTest::newRow("0.0## trims hashes only") << QStringLiteral("0.0##") << 1.5 << QStringLiteral("1,5");
    QTest::newRow("0.0## keeps three") << QStringLiteral("0.0##") << 1.2345 << QStringLiteral("1,235");

    // Sections split at ';' serve positive, negative and zero values in that order; a negative
    // section prints the value without its own minus sign.
    QTest::newRow("three sections zero") << QStringLiteral("0.00;(0.00);'yok'") << 0.0 << QStringLiteral("yok");
    QTest::newRow("three sections negative") << QStringLiteral("0.00;(0.00);'yok'") << -3.0 << QStringLiteral("(3,00)");
    // An empty negative section falls back to the first section with a minus sign.
    QTest::newRow("empty negative section") << QStringLiteral("0.00;;'yok'") << -3.0 << QStringLiteral("-3,00");
    // Double quotes work like single quotes, and a leading ',' still turns on grouping.
    QTest::newRow("quoted literal") << QStringLiteral(",0.00\" TL\"") << 1500.0 << QStringLiteral("1.500,00 TL");
    QTest::newRow("single quotes") << QStringLiteral("'%'0") << 15.0 << QStringLiteral("%15");
    // A ';' inside quotes is literal text, not a section break.
    QTest::newRow("semicolon in quotes") << QStringLiteral("0' ; '") << 1.0 << QStringLiteral("1 ; ");
    QTest::newRow("plain literal") << QStringLiteral("0 adet") << 4.0 << QStringLiteral("4 adet");
    // The minus sign goes directly before the digits, after any leading literal.
    QTest::newRow("minus after prefix") << QStringLiteral("'TL '0") << -4.0 << QStringLiteral("TL -4");
    // An empty format gives the general form, with a comma for the decimal point and no grouping.
    QTest::newRow("general") << QString() << 1234.5 << QStringLiteral("1234,5");
}

void TestFormat::numbers()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(format::number(value, format), expected);
}

void TestFormat::fixedDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two") << 1234.5 << 2 << QStringLiteral("1.234,50");
    // With no decimals, 1234.5 rounds up to 1.235.
    QTest::newRow("none") << 1234.5 << 0 << QStringLiteral("1.235");
    QTest::newRow("four") << -0.12345 << 4 << QStringLiteral("-0,1235");
}

void TestFormat::fixedDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(format::number(value, decimals), expected);
    // money() must equal the two-decimal form of number().
    if (decimals == 2)
        QCOMPARE(format::money(value), expected);
}

void TestFormat::dates_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    // The moment is Tuesday 5 March 2024, 07:04:09.045; every part is below ten, so padded and
    // unpadded tokens give different text.
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 4, 9, 45));
    QTest::newRow("tarih") << format::TarihFormati << at << QStringLiteral("05.03.2024");
    QTest::newRow("saat") << format::SaatFormati << at << QStringLiteral("07:04:09");
    QTest::newRow("tarih saat") << format::TarihSaatFormati << at << QStringLiteral("05.03.2024 07:04");
    // After an hour token "mm" means minutes, not months; "n" means minutes as well.
    QTest::newRow("m after h is minutes") << QStringLiteral("hh:mm") << at << QStringLiteral("07:04");
    QTest::newRow("short parts") << QStringLiteral("d.m.yy h:n:s") << at << QStringLiteral("5.3.24 7:4:9");
    // '/' is written as the Turkish date separator '.'.
    QTest::newRow("slash is the date separator") << QStringLiteral("dd/mm/yyyy") << at << QStringLiteral("05.03.2024");
    QTest::newRow("names") << QStringLiteral("dddd, d mmmm yyyy") << at << QStringLiteral("Salı, 5 Mart 2024");
    // Three-letter day and month tokens give the first three letters of the Turkish names.
    QTest::newRow("short names") << QStringLiteral("ddd mmm") << at << QStringLiteral("Sal Mar");
    QTest::newRow("milliseconds") << QStringLiteral("ss.zzz") << at << QStringLiteral("09.045");
    QTest::newRow("quoted") << QStringLiteral("'Saat' hh") << at << QStringLiteral("Saat 07");
    // Tokens are recognised in either case.
    QTest::newRow("upper case") << QStringLiteral("DD.MM.YYYY") << at << QStringLiteral("05.03.2024");
}

void TestFormat::dates()
{
    QFETCH(QString, format);
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    QCOMPARE(format::dateTime(value, format), expected);
}

void TestFormat::invalidDatesAreEmpty()
{
    // Invalid date and time values give empty text, for each of the three functions.
    QCOMPARE(format::dateTime(QDateTime()), QString());
    QCOMPARE(format::date(QDate()), QString());
    QCOMPARE(format::time(QTime()), QString());
    // Without a format, date() and time() use the day.month.year and 24-hour hh:mm:ss forms.
    QCOMPARE(format::date(QDate(2023, 12, 31)), QStringLiteral("31.12.2023"));
    QCOMPARE(format::time(QTime(23, 59, 1)), QStringLiteral("23:59:01"));
    // turkish() returns a locale whose toString groups with '.' and writes ',' for decimals.
    QCOMPARE(format::turkish().toString(1234.56, 'f', 2), QStringLiteral("1.234,56"));
}

void TestFormat::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    // Dots are read as group separators, so "1.234.567" is a whole number, but a dot after the
    // comma makes the text invalid.
    QTest::newRow("grouped") << QStringLiteral("1.234,56") << true << 1234.56;
    QTest::newRow("plain") << QStringLiteral("1234,56") << true << 1234.56;
    QTest::newRow("integer") << QStringLiteral("42") << true << 42.0;
    QTest::newRow("millions") << QStringLiteral("1.234.567") << true << 1234567.0;
    QTest::newRow("negative") << QStringLiteral("-12,5") << true << -12.5;
    QTest::newRow("plus") << QStringLiteral("+3") << true << 3.0;
    QTest::newRow("leading comma") << QStringLiteral(",5") << true << 0.5;
    // Blanks at either end are ignored, but a blank inside the number is not.
    QTest::newRow("blanks") << QStringLiteral("  7,25 ") << true << 7.25;
    // Failure is an empty optional; the expected value of an invalid row is never read.
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("sign only") << QStringLiteral("-") << false << 0.0;
    QTest::newRow("letters") << QStringLiteral("12a") << false << 0.0;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << false << 0.0;
    QTest::newRow("dot after comma") << QStringLiteral("1,2.3") << false << 0.0;
    QTest::newRow("inner sign") << QStringLiteral("1-2") << false << 0.0;
    QTest::newRow("inner blank") << QStringLiteral("1 2") << false << 0.0;
}

void TestFormat::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value = format::parseNumber(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
}

void TestFormat::parseReadsWhatMoneyWrites()
{
    for (double value : {0.0, 0.01, 12.5, -999.99, 1234567.89}) {
        // Every money() string, grouped and negative ones included, must parse back to the value
        // it was made from.
        const std::optional<double> back = format::parseNumber(format::money(value));
        QVERIFY(back);
        QCOMPARE(*back, value);
    }
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
