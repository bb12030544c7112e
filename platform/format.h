#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// The one place where numbers, money, dates and times become text for the user. Windows, grids,
// reports and exports call these helpers; none of them formats a number by hand.
//
// Display formats are written in the notation the system's settings and column definitions use:
//   numbers  ",0.00;-,0.00"  sections positive;negative;zero (an empty section falls back to the
//            positive one); ',' anywhere = thousands grouping; '0' a digit always shown, '#' a digit
//            shown only when significant; '.' the decimal point; "..." or '...' literal text; any
//            other character is copied as it stands. With one section a negative value gets a '-'.
//            A value that rounds to zero is shown by the zero (or positive) section, never as "-0".
//            "#,###.##" shows 0 as an empty text. Exponent formats are not supported.
//   dates    d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn
//            (minutes), s ss, z zzz, '/' the date separator ".", ':' the time separator, quoted
//            literals. An invalid date or time gives an empty text.
// Output uses the Turkish conventions: "1.234,56", "31.12.2024".
namespace format {

inline const QString ParaFormati = QStringLiteral(",0.00;-,0.00");    // money
inline const QString ToplamFormati = QStringLiteral("#,###.##");      // footer sums
inline const QString IpucuParaFormati = QStringLiteral("###,##0.00"); // money in hints and messages
inline const QString KurFormati = QStringLiteral("##.0000");          // exchange rates
inline const QString TarihFormati = QStringLiteral("dd.mm.yyyy");
inline const QString SaatFormati = QStringLiteral("hh:nn:ss");
inline const QString TarihSaatFormati = QStringLiteral("dd.mm.yyyy hh:nn");

// Turkish (Turkey) locale, the program's default.
QLocale turkish();

// The value in a numeric display format; an empty format gives the general form (up to 15
// significant digits, no grouping).
QString number(double value, const QString &displayFormat);
// The value with fixed decimals and grouping: number(1234.5, 2) == "1.234,50".
QString number(double value, int decimals);
// Money: number(value, ParaFormati).
QString money(double value);

QString dateTime(const QDateTime &value, const QString &displayFormat = TarihSaatFormati);
QString date(const QDate &value, const QString &displayFormat = TarihFormati);
QString time(const QTime &value, const QString &displayFormat = SaatFormati);

// Reads a number typed the Turkish way: optional sign, '.' as thousands separator (ignored),
// ',' as the decimal separator; surrounding blanks are allowed. "1.234,56" -> 1234.56,
// "-12" -> -12, ",5" -> 0.5. Anything else (letters, two commas, a bare sign, "") -> nullopt.
std::optional<double> parseNumber(const QString &text);

// The months' names for the month boxes, "Ocak" to "Aralık" (month 1 at index 0).
const QStringList &ayAdlari();

} // namespace format
