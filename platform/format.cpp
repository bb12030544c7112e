/*
 * Formats numbers, dates and times as text for the Turkish locale from display formats, and parses
 * typed numbers back. A numeric format is split at unquoted ';' into up to three sections
 * (positive, negative, zero). Each section is parsed into '0' and '#' placeholders and literal
 * text, and the parsed result is cached per thread. number() picks a section by sign and by
 * whether the value rounds to zero, rounds in decimal to that section's fraction placeholders, and
 * fills the placeholders from the right. Date formats are read left to right in one pass, with
 * runs of letters giving the fields.
 */
#include "platform/format.h"

#include <QHash>
#include <charconv>
#include <cmath>

namespace format {

namespace {

// ---------------------------------------------------------------------------------------------
// Numbers

// Decimal digits of |value| rounded half away from zero to `decimals` places, taken from the
// shortest text that reads back as the same double, so that 2.675 rounds to 2.68 as the user
// expects and not to 2.67 as its binary neighbour would.
struct Digits
{
    QString integer;  // no leading zeros; empty for zero
    QString fraction; // exactly `decimals` digits
    // True when every kept digit is 0. For example -0.004 to two places gives integer "" and
    // fraction "00", which counts as zero, so number() switches to the zero section and shows no
    // minus sign.
    bool isZero() const
    {
        for (QChar c : integer)
            if (c != QLatin1Char('0'))
                return false;
        for (QChar c : fraction)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }
};

// std::to_chars in fixed form without a precision gives the shortest text that reads back as the
// same value. Example: 2.675 to 2 places gives "2.675". The third fraction digit '5' rounds up, so
// "267" becomes "268", split into "2" and "68". With 9.996, "999" carries all the way to "1000",
// split into "10" and "00".
Digits roundedDigits(double value, int decimals)
{
    // 400 characters hold any double in fixed form: about 309 integer digits at the top of the
    // range, and about 326 characters for the smallest subnormal.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    QString integer = text.section(QLatin1Char('.'), 0, 0);
    QString fraction = text.section(QLatin1Char('.'), 1);

    const bool roundUp = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    if (roundUp) {
        QString all = integer + fraction;
        int i = int(all.size()) - 1;
        while (i >= 0 && all.at(i) == QLatin1Char('9')) {
            all[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0)
            all[i] = QChar(all.at(i).unicode() + 1);
        else
            all.prepend(QLatin1Char('1'));
        integer = all.left(all.size() - decimals);
        fraction = all.right(decimals);
    }
    // 0.5 leaves an empty integer, so a '#' in front of the point prints nothing while a '0' is
    // filled by applySection.
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    return {integer, fraction};
}

struct Token
{
    enum Kind { Zero, Hash, Literal } kind;
    QString text; // for literals
};

// Any ',' anywhere in the section turns grouping on and is not kept as a token; empty marks a
// section whose text is empty, as in "0;;0".
struct Section
{
    QList<Token> integer;  // tokens before the decimal point
    QList<Token> fraction; // tokens after it
    bool hasPoint = false;
    bool grouping = false;
    bool empty = true;
};

// A ';' inside a quoted run stays in the section, and the quote characters are kept so
// parseSection can read them as literals. An unclosed quote takes in the rest of the format. "0;"
// gives a second, empty section.
QList<QString> splitSections(const QString &format)
{
    QList<QString> sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Only the first '.' switches to the fraction list; any later one becomes literal text. Adjacent
// literals merge into one token, so "TL " stays one piece. A quoted run loses its quotes, and the
// loop's ++i steps past the closing one.
Section parseSection(const QString &text)
{
    Section section;
    section.empty = text.isEmpty();
    QList<Token> *target = &section.integer;
    auto literal = [&](const QString &s) {
        if (!target->isEmpty() && target->last().kind == Token::Literal)
            target->last().text += s;
        else
            target->append(Token{Token::Literal, s});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('0')) {
            target->append(Token{Token::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            target->append(Token{Token::Hash, {}});
        } else if (c == QLatin1Char(',')) {
            section.grouping = true;
        } else if (c == QLatin1Char('.') && !section.hasPoint) {
            section.hasPoint = true;
            target = &section.fraction;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            literal(text.mid(i + 1, stop - i - 1));
            i = stop;
        } else {
            literal(QString(c));
        }
    }
    return section;
}

// Counts '0' and '#' alike; for the fraction this is the number of decimals the value is rounded
// to.
int placeholders(const QList<Token> &tokens)
{
    int count = 0;
    for (const Token &token : tokens)
        if (token.kind != Token::Literal)
            ++count;
    return count;
}

QString applySection(const Section &section, const Digits &digits, bool minus, const QLocale &locale)
{
    // Integer part: the placeholders from the first '0' on are always filled.
    int minimum = 0;
    {
        // Example: "#00" gives a minimum of 2, so 5 shows as "05", while "0#" gives 2 as well
        // because a '#' after the first '0' counts too.
        bool seenZero = false;
        for (const Token &token : section.integer) {
            if (token.kind == Token::Zero)
                seenZero = true;
            if (seenZero && token.kind != Token::Literal)
                ++minimum;
        }
    }
    QString integer = digits.integer.rightJustified(minimum, QLatin1Char('0'));
    const int integerSlots = placeholders(section.integer);

    // The digits are handed to the placeholders from the right; the leftmost placeholder takes
    // every digit that is left over. Group separators go between every three digits.
    QString out;
    qsizetype remaining = integer.size();
    int emitted = 0;
    int slot = integerSlots;
    const QString group = locale.groupSeparator();
    auto emitDigit = [&](QChar d) {
        if (section.grouping && emitted > 0 && emitted % 3 == 0)
            out.prepend(group);
        out.prepend(d);
        ++emitted;
    };
    // Example: "#,##0.00" with 1234567.5 has four integer slots. Working from the right, slots 3,
    // 2 and 1 take 7, 6 and 5, and slot 0 takes the rest "4321". A group separator goes in before
    // every fourth digit, so with the Turkish separators the result is "1.234.567,50".
    for (qsizetype t = section.integer.size() - 1; t >= 0; --t) {
        const Token &token = section.integer.at(t);
        if (token.kind == Token::Literal) {
            out.prepend(token.text);
            continue;
        }
        --slot;
        if (slot == 0) {
            while (remaining > 0)
                emitDigit(integer.at(--remaining));
        } else if (remaining > 0) {
            emitDigit(integer.at(--remaining));
        }
    }
    if (integerSlots == 0 && !integer.isEmpty() && placeholders(section.fraction) > 0) {
        // A format like ".00" still shows the integer digits in front of the point.
        QString grouped;
        for (qsizetype i = 0; i < integer.size(); ++i) {
            if (section.grouping && i > 0 && (integer.size() - i) % 3 == 0)
                grouped += group;
            grouped += integer.at(i);
        }
        out += grouped;
    }

    // Fraction: '#' placeholders at the end drop their zeros.
    int required = 0;
    {
        int index = 0;
        for (const Token &token : section.fraction) {
            if (token.kind == Token::Literal)
                continue;
            ++index;
            if (token.kind == Token::Zero)
                required = index;
        }
    }
    QString fraction = digits.fraction;
    // Only zeros beyond the last '0' placeholder are dropped: "0.0#" with 1.50 keeps "5" and shows
    // "1,5".
    while (fraction.size() > required && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString tail;
    int index = 0;
    for (const Token &token : section.fraction) {
        if (token.kind == Token::Literal) {
            tail += token.text;
            continue;
        }
        if (index < fraction.size())
            tail += fraction.at(index);
        ++index;
    }
    // The decimal point appears only when a fraction digit remains, so "0.##" with 3 shows "3"
    // without one.
    if (!fraction.isEmpty())
        out += locale.decimalPoint();
    out += tail;

    if (minus) {
        // The sign stands in front of the first digit, after any leading literal text.
        qsizetype at = 0;
        // The scan stops at the first digit or decimal point. Example: "TL 0" with -5 builds "TL
        // 5" and inserts the sign at position 3, giving "TL -5".
        while (at < out.size() && !out.at(at).isDigit() &&
               out.mid(at, locale.decimalPoint().size()) != locale.decimalPoint())
            ++at;
        out.insert(at, QLatin1Char('-'));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Dates and times

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Letters match in either case. 'm' means minutes only in runs of one or two right after an hour.
// Literal characters and 'z' leave afterHour as it is, so "hh:mm" prints minutes while "hh:dd:mm"
// prints the month. A 'y' run of up to two gives the year modulo 100, and a longer one gives four
// padded digits. Unhandled characters are copied as they are, and a quoted run is copied without
// its quotes.
QString applyDateFormat(const QDate &d, const QTime &t, const QString &format, const QLocale &locale)
{
    QString out;
    bool afterHour = false; // 'm' right after an hour means minutes
    const qsizetype size = format.size();
    auto run = [&](qsizetype i, QChar c) {
        qsizetype n = 0;
        while (i + n < size && format.at(i + n).toLower() == c)
            ++n;
        return n;
    };
    for (qsizetype i = 0; i < size;) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? size : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lower == QLatin1Char('d')) {
            const qsizetype n = run(i, lower);
            if (n == 1)
                out += QString::number(d.day());
            else if (n == 2)
                out += twoDigits(d.day());
            else if (n == 3)
                out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('m')) {
            const qsizetype n = run(i, lower);
            if (afterHour && n <= 2) {
                out += n == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            } else if (n == 1) {
                out += QString::number(d.month());
            } else if (n == 2) {
                out += twoDigits(d.month());
            } else if (n == 3) {
                out += locale.monthName(d.month(), QLocale::ShortFormat);
            } else {
                out += locale.monthName(d.month(), QLocale::LongFormat);
            }
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('y')) {
            const qsizetype n = run(i, lower);
            out += n <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('h') || lower == QLatin1Char('n') || lower == QLatin1Char('s')) {
            const qsizetype n = run(i, lower);
            const int part = lower == QLatin1Char('h') ? t.hour() : lower == QLatin1Char('n') ? t.minute() : t.second();
            out += n == 1 ? QString::number(part) : twoDigits(part);
            i += n;
            afterHour = lower == QLatin1Char('h');
            continue;
        }
        if (lower == QLatin1Char('z')) {
            const qsizetype n = run(i, lower);
            out += n >= 3 ? QString::number(t.msec()).rightJustified(3, QLatin1Char('0')) : QString::number(t.msec());
            i += n;
            continue;
        }
        // A '/' takes the form of the locale's short date format: '.' when that format uses dots,
        // '/' otherwise.
        if (c == QLatin1Char('/')) {
            out += locale.dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                      : QStringLiteral("/");
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

} // namespace

QLocale turkish()
{
    // Built once on first use and returned by value to each caller.
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

namespace {

// A grid formats every cell of a column with the same few formats: each is parsed once per thread.
const QList<Section> &parsedSections(const QString &displayFormat)
{
    // Each thread keeps its own cache, so no locking is needed; at 256 formats the whole cache is
    // dropped to bound its size. number() uses the returned reference before any further lookup,
    // which matters because a later insertion or the clear can move or drop the entry.
    thread_local QHash<QString, QList<Section>> parsed;
    auto it = parsed.constFind(displayFormat);
    if (it == parsed.constEnd()) {
        if (parsed.size() >= 256)
            parsed.clear();
        QList<Section> sections;
        for (const QString &text : splitSections(displayFormat))
            sections << parseSection(text);
        it = parsed.insert(displayFormat, sections);
    }
    return *it;
}

} // namespace

QString number(double value, const QString &displayFormat)
{
    const QLocale locale = turkish();
    if (std::isnan(value) || std::isinf(value))
        return locale.toString(value);

    const QList<Section> &sections = parsedSections(displayFormat);
    // An empty format shows up to 15 significant digits in the locale's form without group
    // separators.
    if (sections.isEmpty() || sections.first().empty) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(value, 'g', 15);
    }

    const bool negative = value < 0;
    // The negative section is used only when it exists and is not empty; it gets no minus sign
    // added, so its own literals show the sign. "0.00;(0.00)" with -3.456 gives "(3,46)".
    int chosen = negative && sections.size() > 1 && !sections.at(1).empty ? 1 : 0;
    Digits digits = roundedDigits(value, placeholders(sections.at(chosen).fraction));
    // A value that rounds to zero in the chosen section goes to the zero section when there is a
    // non-empty third one, otherwise to the first; it is rounded again to that section's decimals
    // and shown without a sign.
    if (digits.isZero()) {
        chosen = sections.size() > 2 && !sections.at(2).empty ? 2 : 0;
        digits = roundedDigits(0.0, placeholders(sections.at(chosen).fraction));
        return applySection(sections.at(chosen), digits, false, locale);
    }
    return applySection(sections.at(chosen), digits, negative && chosen == 0, locale);
}

QString number(double value, int decimals)
{
    // The leading ',' turns grouping on, and the single '0' keeps one integer digit; 2 decimals
    // give ",0.00", so 1234.5 shows as "1.234,50".
    QString pattern = QStringLiteral(",0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return number(value, pattern);
}

QString money(double value)
{
    return number(value, ParaFormati);
}

QString dateTime(const QDateTime &value, const QString &displayFormat)
{
    // An invalid value gives an empty text instead of formatting null fields.
    if (!value.isValid())
        return {};
    return applyDateFormat(value.date(), value.time(), displayFormat, turkish());
}

QString date(const QDate &value, const QString &displayFormat)
{
    if (!value.isValid())
        return {};
    // The time is midnight, so hour, minute and second letters print zeros.
    return applyDateFormat(value, QTime(0, 0), displayFormat, turkish());
}

QString time(const QTime &value, const QString &displayFormat)
{
    if (!value.isValid())
        return {};
    // A fixed date stands in, so date letters in a time format print that day instead of nothing.
    return applyDateFormat(QDate(1899, 12, 30), value, displayFormat, turkish());
}

// Reads the Turkish style. A sign is allowed only first and digits must be ASCII. Each '.' before
// the comma is skipped as a thousands separator wherever it stands, and the first ',' becomes the
// decimal point. A second comma, a '.' after the comma, spaces inside the text or an exponent give
// nullopt. Example: "1.234,5" becomes "1234.5"; "-" alone has no digit and gives nullopt.
std::optional<double> parseNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString plain;
    bool comma = false;
    bool digit = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
            plain += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            plain += c;
            digit = true;
        } else if (c == QLatin1Char('.') && !comma) {
            continue; // thousands separator
        } else if (c == QLatin1Char(',') && !comma) {
            comma = true;
            plain += QLatin1Char('.');
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

const QStringList &ayAdlari()
{
    // The Turkish month names in calendar order, index 0 for January, built once on first use.
    static const QStringList adlar = {QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                                      QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                                      QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                                      QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return adlar;
}

} // namespace format
