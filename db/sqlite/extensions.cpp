#include "db/sqlite/extensions.h"

#include "db/clock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace db::sqlite {

namespace {

// Position of a folded letter in the Turkish alphabet (q, w and x where Latin puts them).
int letterRank(QChar c)
{
    // The rank is the index in this string: ç (3) falls between c (2) and d (4), and ı (10) comes
    // before i (11). Characters not in the string give -1.
    static const QString alphabet = QStringLiteral("abcçdefgğhıijklmnoöpqrsştuüvwxyz");
    return int(alphabet.indexOf(c));
}

// There are three bands that never overlap. ASCII non-letters keep their code (below 0x80),
// alphabet letters get 0x10000 + rank, and other characters get 0x10100 + code. So digits and
// punctuation sort before every letter, and a non-ASCII character outside the alphabet, such as é,
// sorts after all letters. Different folded characters always get different weights.
uint weight(QChar folded)
{
    const int rank = letterRank(folded);
    if (rank >= 0)
        return 0x10000u + uint(rank);
    if (folded.unicode() < 0x80)
        return folded.unicode();
    return 0x10100u + folded.unicode();
}

// The folded letter of each ASCII character ('I' folds to the dotless ı) and its weight, so that the
// common case of the UTF-8 comparison needs no lookup beyond these tables.
struct AsciiTables
{
    char16_t fold[128];
    uint weight[128];
    // Calls trFoldChar and weight for each of the 128 codes, so the tables agree with them by
    // construction.
    AsciiTables()
    {
        for (int c = 0; c < 128; ++c) {
            fold[c] = trFoldChar(QChar(char16_t(c))).unicode();
            weight[c] = db::sqlite::weight(QChar(fold[c]));
        }
    }
};

const AsciiTables &asciiTables()
{
    // A function-local static, built once on first use even with several threads, as the language
    // guarantees.
    static const AsciiTables tables;
    return tables;
}

// The UTF-16 code units of UTF-8 text, one at a time, exactly as the engine's own conversion to
// UTF-16 gives them (a malformed sequence becomes U+FFFD as there, a character beyond the BMP a
// surrogate pair), so that comparing on UTF-8 orders as comparing the converted texts did.
class Utf8Units
{
public:
    // Reads the bytes [p, end) without copying them; the caller keeps them alive.
    Utf8Units(const unsigned char *p, const unsigned char *end) : m_p(p), m_end(end) {}
    // Done only when no low surrogate is still owed, so a final character beyond the BMP yields
    // both its units.
    bool atEnd() const { return m_low == 0 && m_p >= m_end; }
    char16_t next()
    {
        if (m_low) {
            const char16_t low = m_low;
            m_low = 0;
            return low;
        }
        static const unsigned char lead[64] = {
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00};
        // A byte below 0xC0 is returned as its own value: this covers ASCII, and also a
        // continuation byte with no lead byte before it.
        uint c = *m_p++;
        if (c >= 0xc0) {
            // A lead byte is looked up in the table; then each following continuation byte
            // (10xxxxxx) shifts in six more bits, stopping at the first other byte or at the end.
            c = lead[c - 0xc0];
            while (m_p < m_end && (*m_p & 0xc0) == 0x80)
                c = (c << 6) + (0x3f & *m_p++);
            // An overlong form (a value under 0x80, such as C0 80), a surrogate value, or U+FFFE
            // and U+FFFF becomes U+FFFD.
            if (c < 0x80 || (c & 0xFFFFF800u) == 0xD800 || (c & 0xFFFFFFFEu) == 0xFFFE)
                c = 0xFFFD;
        }
        if (c <= 0xFFFF)
            return char16_t(c);
        // Above the BMP the high surrogate is returned now and the low one is kept for the next
        // call: U+1F600 gives D83D, then DE00.
        m_low = char16_t(0xDC00 | (c & 0x3FF));
        return char16_t(0xD800 | (((c - 0x10000) >> 10) & 0x3FF));
    }

private:
    const unsigned char *m_p;
    const unsigned char *m_end;
    char16_t m_low = 0;
};

QString argText(sqlite3_value *v)
{
    // The engine converts the value to UTF-16. The byte count is read after the pointer, the order
    // the engine requires, and halved to get units; a null pointer gives a null QString.
    const auto *p = static_cast<const char16_t *>(sqlite3_value_text16(v));
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString::fromUtf16(p, bytes / 2) : QString();
}

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because utf8 is freed on
    // return.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    // The engine copies the message, and the statement fails with it.
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// Lengths arrive in bytes; halving them gives UTF-16 units.
int collateTr16(void *, int lenA, const void *a, int lenB, const void *b)
{
    return trCompare(QStringView(static_cast<const char16_t *>(a), lenA / 2),
                     QStringView(static_cast<const char16_t *>(b), lenB / 2));
}

int collateTr8(void *, int lenA, const void *a, int lenB, const void *b)
{
    return trCompareUtf8(static_cast<const char *>(a), lenA, static_cast<const char *>(b), lenB);
}

bool isAscii(const unsigned char *p, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        if (p[i] & 0x80)
            return false;
    return true;
}

// The argument's UTF-8 bytes when every one of them is ASCII (the codes, flags and most names the
// functions see), so that they are read without converting to UTF-16.
bool asciiArg(sqlite3_value *v, const unsigned char *&p, int &bytes)
{
    // The length is read after the text pointer so that it counts the UTF-8 form; a null pointer
    // gives false.
    p = sqlite3_value_text(v);
    bytes = sqlite3_value_bytes(v);
    return p && isAscii(p, bytes);
}

void fnTrFold(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *p = nullptr;
    int bytes = 0;
    // An ASCII fast path with the same result as trFold: 'I' becomes the two UTF-8 bytes of ı,
    // other capitals gain 32, and everything else is copied. The output can be longer than the
    // input ('ILK' gives 'ılk'), so the reserve is only a hint.
    if (asciiArg(argv[0], p, bytes)) {
        QByteArray out;
        out.reserve(bytes + 8);
        for (int i = 0; i < bytes; ++i) {
            if (p[i] == 'I')
                out.append("\xC4\xB1", 2); // ı
            else if (p[i] >= 'A' && p[i] <= 'Z')
                out.append(char(p[i] + 32));
            else
                out.append(char(p[i]));
        }
        sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        return;
    }
    resultText(ctx, trFold(argText(argv[0])));
}

// Takes like(pattern, text[, escape]), pattern first, which is the order in which the engine calls
// a like() function for the LIKE operator. Any NULL argument gives NULL.
void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc > 2 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *pattern = nullptr, *text = nullptr, *escape = nullptr;
    int patternBytes = 0, textBytes = 0, escapeBytes = 0;
    // An all-ASCII pattern and text with a one-byte, non-zero escape go to the byte matcher. A
    // zero escape byte is excluded because trLikeAscii reads '\0' as no escape.
    if (asciiArg(argv[0], pattern, patternBytes) && asciiArg(argv[1], text, textBytes) &&
        (argc < 3 || (asciiArg(argv[2], escape, escapeBytes) && escapeBytes == 1 && escape[0] != 0))) {
        sqlite3_result_int(ctx, trLikeAscii(reinterpret_cast<const char *>(pattern), patternBytes,
                                            reinterpret_cast<const char *>(text), textBytes,
                                            argc > 2 ? char(escape[0]) : '\0')
                                    ? 1
                                    : 0);
        return;
    }
    // Otherwise the arguments are converted to UTF-16, and an escape that is not exactly one
    // UTF-16 unit is an error.
    QChar escapeChar;
    if (argc > 2) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escapeChar = e.at(0);
    }
    sqlite3_result_int(ctx, trLike(argText(argv[0]), argText(argv[1]), escapeChar) ? 1 : 0);
}

// The clock's moment as text, formatted once a second: a view that compares every row with the day
// (the running campaigns of the price views) asks for it row after row.
// contains(text, part): 1 when the bytes of part occur in text, 0 when not, NULL when either is NULL.
// The catalogue search checks its folded text on a candidate's search text with it: the engine's
// instr() compares at every position with a call of its own.
void fnContains(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Raw UTF-8 bytes are compared, so the match is exact: case and accents must agree.
    const auto *text = sqlite3_value_text(argv[0]);
    const int textBytes = sqlite3_value_bytes(argv[0]);
    const auto *part = sqlite3_value_text(argv[1]);
    const int partBytes = sqlite3_value_bytes(argv[1]);
    // A non-NULL value with no text pointer means the conversion ran out of memory.
    if (!text || !part) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    sqlite3_result_int(ctx, memmem(text, size_t(textBytes), part, size_t(partBytes)) != nullptr ? 1 : 0);
}

void fnGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    struct Formatted
    {
        bool valid = false;
        bool fixed = false;
        qint64 second = 0;
        QByteArray text;
    };
    // One cache per thread, keyed by the second and by whether the clock is fixed, so calls within
    // the same second format only once; no lock is needed.
    thread_local Formatted last;
    const bool fixed = Clock::isFixed();
    const QDateTime fixedMoment = fixed ? Clock::now() : QDateTime();
    const qint64 second = fixed ? fixedMoment.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    if (!last.valid || last.fixed != fixed || last.second != second) {
        last.text = formatDateTime(fixed ? fixedMoment : QDateTime::fromSecsSinceEpoch(second)).toUtf8();
        last.fixed = fixed;
        last.second = second;
        last.valid = true;
    }
    // The text is copied into the result because a later call may rewrite the cache. Since the
    // value changes between calls, the function is registered without SQLITE_DETERMINISTIC.
    sqlite3_result_text(ctx, last.text.constData(), int(last.text.size()), SQLITE_TRANSIENT);
}

void fnIsNull(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Returns the second argument when the first is NULL and otherwise the first, keeping its
    // type: isnull(NULL, 0) gives 0.
    sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void fnSide(sqlite3_context *ctx, sqlite3_value **argv, bool right)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Lengths count UTF-16 units, and a count past the end returns the whole text.
    const QString s = argText(argv[0]);
    // The engine's conversion reads a non-numeric length as 0, which gives an empty text.
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        sqlite3_result_error(ctx, "Invalid length parameter passed to the RIGHT or LEFT function.", -1);
        return;
    }
    resultText(ctx, right ? s.right(qsizetype(n)) : s.left(qsizetype(n)));
}

void fnRight(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    fnSide(ctx, argv, true);
}

void fnLeft(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    fnSide(ctx, argv, false);
}

void fnMd5Hex(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Hashes the UTF-8 bytes of the text form; the 16-byte digest comes back as 32 upper-case hex
    // digits.
    const QByteArray digest = QCryptographicHash::hash(argText(argv[0]).toUtf8(), QCryptographicHash::Md5);
    resultText(ctx, QString::fromLatin1(digest.toHex().toUpper()));
}

void fnRaiseError(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QString message = sqlite3_value_type(argv[0]) == SQLITE_NULL ? QStringLiteral("Hata") : argText(argv[0]);
    // Always fails the statement, with the given message or with a fixed one for NULL.
    resultError(ctx, message);
}

void fnToBit(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Integers and reals give 1 when non-zero. Text is trimmed, then checked for 'true' or 'false'
    // in any case, then for any number: ' 0.0 ' gives 0 and '2' gives 1, while 'yes' raises an
    // error.
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int(ctx, sqlite3_value_int64(argv[0]) != 0);
        return;
    case SQLITE_FLOAT:
        sqlite3_result_int(ctx, sqlite3_value_double(argv[0]) != 0.0);
        return;
    default: {
        const QString s = argText(argv[0]).trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            sqlite3_result_int(ctx, 1);
            return;
        }
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            sqlite3_result_int(ctx, 0);
            return;
        }
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok) {
            resultError(
                ctx,
                QStringLiteral("Conversion failed when converting the varchar value '%1' to data type bit.").arg(s));
            return;
        }
        sqlite3_result_int(ctx, d != 0.0);
    }
    }
}

enum class Part { Year, Month, Day, Week, Hour, Minute, Second, Invalid };

Part parsePart(const QString &text)
{
    // Matches names and abbreviations after trimming, in any case. Day-of-year and weekday names,
    // 'y' included, count as Day, since adding them adds days; 'm' is Month and 'n' is Minute.
    // Anything else is Invalid.
    const QString p = text.trimmed().toLower();
    if (p == QLatin1String("year") || p == QLatin1String("yy") || p == QLatin1String("yyyy"))
        return Part::Year;
    if (p == QLatin1String("month") || p == QLatin1String("mm") || p == QLatin1String("m"))
        return Part::Month;
    if (p == QLatin1String("day") || p == QLatin1String("dd") || p == QLatin1String("d") ||
        p == QLatin1String("dayofyear") || p == QLatin1String("dy") || p == QLatin1String("y") ||
        p == QLatin1String("weekday") || p == QLatin1String("dw"))
        return Part::Day;
    if (p == QLatin1String("week") || p == QLatin1String("wk") || p == QLatin1String("ww"))
        return Part::Week;
    if (p == QLatin1String("hour") || p == QLatin1String("hh"))
        return Part::Hour;
    if (p == QLatin1String("minute") || p == QLatin1String("mi") || p == QLatin1String("n"))
        return Part::Minute;
    if (p == QLatin1String("second") || p == QLatin1String("ss") || p == QLatin1String("s"))
        return Part::Second;
    return Part::Invalid;
}

const QDate &dayZero()
{
    // Day zero for numeric date arguments.
    static const QDate zero(1900, 1, 1);
    return zero;
}

// A date argument: ISO text, or a number of days since 1900-01-01 (fractions are the time of day).
bool dateArg(sqlite3_value *v, QDateTime &out, bool &dateOnly)
{
    // Set only for a ten-character date text, which lets dateadd answer in the same shape.
    dateOnly = false;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        out = QDateTime(dayZero().addDays(sqlite3_value_int64(v)), QTime(0, 0));
        return true;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        const qint64 days = qint64(std::floor(d));
        // The fraction becomes rounded milliseconds: 1.5 is day 1 at 12:00, and -0.25 floors to
        // day -1 at 18:00.
        out = QDateTime(dayZero().addDays(days), QTime(0, 0)).addMSecs(qint64((d - double(days)) * 86400000.0 + 0.5));
        return true;
    }
    default: {
        const QString s = argText(v).trimmed();
        // Ten characters must form a whole ISO date. Anything else is read as a date-time, with a
        // space at index 10 turned into 'T' so that ISO parsing accepts the 'yyyy-MM-dd HH:mm:ss'
        // form that formatDateTime writes.
        if (s.size() == 10) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (!d.isValid())
                return false;
            out = QDateTime(d, QTime(0, 0));
            dateOnly = true;
            return true;
        }
        QString norm = s;
        if (norm.size() > 10 && norm.at(10) == QLatin1Char(' '))
            norm[10] = QLatin1Char('T');
        out = QDateTime::fromString(norm, Qt::ISODateWithMs);
        return out.isValid();
    }
    }
}

void fnDateAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A NULL count or date gives NULL; a NULL part reads as empty text and fails as an invalid
    // part.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const Part part = parsePart(argText(argv[0]));
    QDateTime d;
    bool dateOnly = false;
    if (part == Part::Invalid || !dateArg(argv[2], d, dateOnly)) {
        resultError(ctx, QStringLiteral("dateadd: geçersiz tarih parçası veya tarih"));
        return;
    }
    const qint64 n = sqlite3_value_int64(argv[1]);
    switch (part) {
    case Part::Year:
        // Year and month counts are narrowed to int, and Qt moves a day past the month's end back
        // to that month's last day.
        d = d.addYears(int(n));
        break;
    case Part::Month:
        d = d.addMonths(int(n));
        break;
    case Part::Day:
        d = d.addDays(n);
        break;
    case Part::Week:
        d = d.addDays(7 * n);
        break;
    case Part::Hour:
        d = d.addSecs(3600 * n);
        // Time units make the result a full date-time, even for a date-only input.
        dateOnly = false;
        break;
    case Part::Minute:
        d = d.addSecs(60 * n);
        dateOnly = false;
        break;
    case Part::Second:
        d = d.addSecs(n);
        dateOnly = false;
        break;
    case Part::Invalid:
        break;
    }
    // A date-only input stays date-only for year, month, day and week.
    resultText(ctx, dateOnly ? d.date().toString(Qt::ISODate) : formatDateTime(d));
}

void fnDateDiff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const Part part = parsePart(argText(argv[0]));
    QDateTime a, b;
    bool dateOnly = false;
    if (part == Part::Invalid || !dateArg(argv[1], a, dateOnly) || !dateArg(argv[2], b, dateOnly)) {
        resultError(ctx, QStringLiteral("datediff: geçersiz tarih parçası veya tarih"));
        return;
    }
    // Like the server: the number of part boundaries crossed, not elapsed whole parts.
    qint64 result = 0;
    // The day difference by calendar date, ignoring the times; it is positive when the third
    // argument is later.
    const qint64 days = a.date().daysTo(b.date());
    switch (part) {
    case Part::Year:
        // Only the years are compared, so the last day of one year and the first day of the next
        // differ by 1.
        result = b.date().year() - a.date().year();
        break;
    case Part::Month:
        result = (b.date().year() - a.date().year()) * 12 + (b.date().month() - a.date().month());
        break;
    case Part::Day:
        result = days;
        break;
    case Part::Week: {
        // Weeks start on Sunday.
        const QDate sa = a.date().addDays(-(a.date().dayOfWeek() % 7));
        const QDate sb = b.date().addDays(-(b.date().dayOfWeek() % 7));
        result = sa.daysTo(sb) / 7;
        break;
    }
    case Part::Hour:
        // Minutes are ignored: 10:59 to 11:00 counts as 1 hour, and the minute and second cases
        // work the same way.
        result = days * 24 + (b.time().hour() - a.time().hour());
        break;
    case Part::Minute:
        result = (days * 24 + (b.time().hour() - a.time().hour())) * 60 + (b.time().minute() - a.time().minute());
        break;
    case Part::Second:
        result =
            ((days * 24 + (b.time().hour() - a.time().hour())) * 60 + (b.time().minute() - a.time().minute())) * 60 +
            (b.time().second() - a.time().second());
        break;
    case Part::Invalid:
        break;
    }
    sqlite3_result_int64(ctx, result);
}

void createFunction(sqlite3 *db, const char *name, int nArg, int flags,
                    void (*fn)(sqlite3_context *, int, sqlite3_value **))
{
    // Every function takes UTF-8 arguments, and no user data or destructor is passed.
    sqlite3_create_function_v2(db, name, nArg, SQLITE_UTF8 | flags, nullptr, fn, nullptr, nullptr, nullptr);
}

} // namespace

QString formatDateTime(const QDateTime &moment)
{
    // The text shape that getdate and dateadd return, which dateArg reads back.
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ASCII is folded by hand so that 'I' becomes dotless ı rather than i, while 'İ' becomes i. Other
// characters go through QChar::toLower, one unit in and one out, so folded text keeps its length.
QChar trFoldChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        if (u == u'I')
            return QChar(u'ı');
        if (u >= u'A' && u <= u'Z')
            return QChar(char16_t(u + 32));
        return c;
    }
    if (u == u'İ')
        return QChar(u'i');
    return c.toLower();
}

QString trFold(QStringView text)
{
    QString out;
    out.resize(text.size());
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = trFoldChar(text.at(i));
    return out;
}

// Units that fold equal count as equal, and the first differing weight decides; when one text is a
// prefix of the other, the shorter comes first. 'Istanbul' against 'istanbul' compares ı (10) with
// i (11) and returns -1.
int trCompare(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar fa = trFoldChar(a.at(i));
        const QChar fb = trFoldChar(b.at(i));
        if (fa == fb)
            continue;
        const uint wa = weight(fa);
        const uint wb = weight(fb);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int trCompareUtf8(const char *a, int lenA, const char *b, int lenB)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    // Equal bytes are equal units: skip them. The comparison goes on from a character's start: the
    // byte before it is ASCII (or there is none), whatever follows in either text.
    const int n = std::min(lenA, lenB);
    int start = 0;
    // Skips the common byte prefix, so two byte-identical texts return 0 at once.
    while (start < n && pa[start] == pb[start])
        ++start;
    if (start == lenA && start == lenB)
        return 0;
    // The first differing byte may sit inside a multi-byte character: 'ç' (C3 A7) and 'é' (C3 A9)
    // differ at byte 1. Stepping back over bytes with the top bit set restarts at byte 0, so both
    // characters are decoded whole.
    while (start > 0 && (pa[start - 1] & 0x80))
        --start;
    const AsciiTables &t = asciiTables();
    Utf8Units ua(pa + start, pa + lenA);
    Utf8Units ub(pb + start, pb + lenB);
    while (!ua.atEnd() && !ub.atEnd()) {
        const char16_t ca = ua.next();
        const char16_t cb = ub.next();
        if (ca == cb)
            continue;
        // The tables serve ASCII units; any other unit goes through trFoldChar and weight.
        const char16_t fa = ca < 128 ? t.fold[ca] : trFoldChar(QChar(ca)).unicode();
        const char16_t fb = cb < 128 ? t.fold[cb] : trFoldChar(QChar(cb)).unicode();
        if (fa == fb)
            continue;
        const uint wa = fa < 128 ? t.weight[fa] : weight(QChar(fa));
        const uint wb = fb < 128 ? t.weight[fb] : weight(QChar(fb));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // If both ran out together the texts are equal; otherwise the one that ended first sorts
    // first.
    return ua.atEnd() && ub.atEnd() ? 0 : (ua.atEnd() ? -1 : 1);
}

namespace {

// The one LIKE matcher: back-tracking to the last '%', characters compared folded. `pattern(i)` and
// `text(i)` read the i-th character as a QChar.
template <class Pattern, class Text, class Fold>
bool likeMatch(const Pattern &pattern, qsizetype patternSize, const Text &text, qsizetype textSize, QChar escape,
               Fold fold)
{
    // p and t index the pattern and the text, while starP and starT remember where the last '%'
    // was met. A failed match then retries with that '%' taking one more text character. With
    // 'a%c' on 'abbc', 'a' matches, 'c' fails against 'b' twice, and the third try matches 'c' at
    // the end.
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    const bool hasEscape = !escape.isNull();
    while (t < textSize) {
        if (p < patternSize) {
            const QChar pc = pattern(p);
            // An escape followed by a character matches that character literally, and a mismatch
            // there backtracks like any other; an escape at the pattern's end falls to the plain
            // comparison below.
            if (hasEscape && pc == escape && p + 1 < patternSize) {
                if (fold(pattern(p + 1)) == fold(text(t))) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == QLatin1Char('%')) {
                starP = ++p;
                starT = t;
                continue;
            } else if (pc == QLatin1Char('_') || fold(pc) == fold(text(t))) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    // Once the text is used up, trailing '%' signs match nothing, so the pattern matches only if
    // nothing else is left in it.
    while (p < patternSize && pattern(p) == QLatin1Char('%'))
        ++p;
    return p == patternSize;
}

} // namespace

bool trLike(QStringView pattern, QStringView text, QChar escape)
{
    return likeMatch([&](qsizetype i) { return pattern.at(i); }, pattern.size(),
                     [&](qsizetype i) { return text.at(i); }, text.size(), escape, trFoldChar);
}

bool trLikeAscii(const char *pattern, int patternBytes, const char *text, int textBytes, char escape)
{
    const AsciiTables &t = asciiTables();
    // Bytes are read as Latin-1 QChars and folded through the ASCII table; & 0x7f keeps the index
    // inside the table, and the caller has already checked that every byte is ASCII.
    return likeMatch([&](qsizetype i) { return QChar(QLatin1Char(pattern[i])); }, patternBytes,
                     [&](qsizetype i) { return QChar(QLatin1Char(text[i])); }, textBytes,
                     escape ? QChar(QLatin1Char(escape)) : QChar(),
                     [&](QChar c) { return QChar(t.fold[c.unicode() & 0x7f]); });
}

void configureEngine()
{
    static std::once_flag once;
    // The engine refuses a setting once it has started (another part of the process opened a
    // handle first): the statistics then stay on, which only costs time.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

void installExtensions(sqlite3 *db)
{
    // The database is UTF-8: the UTF-8 comparison is the one the engine calls; the UTF-16 one serves
    // a database kept in UTF-16, where converting would otherwise be needed the other way.
    sqlite3_create_collation_v2(db, "TR", SQLITE_UTF8, nullptr, collateTr8, nullptr);
    sqlite3_create_collation_v2(db, "TR", SQLITE_UTF16_ALIGNED, nullptr, collateTr16, nullptr);

    // SQLITE_DETERMINISTIC lets the engine reuse a result and use the function in indexed
    // expressions; SQLITE_INNOCUOUS allows use from the schema. getdate and raise_error are not
    // marked deterministic.
    const int pure = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Registering like with two and three arguments replaces the engine's LIKE operator, with and
    // without ESCAPE, by the Turkish folding match.
    createFunction(db, "like", 2, pure, fnLike);
    createFunction(db, "like", 3, pure, fnLike);
    createFunction(db, "trlike", 2, pure, fnLike);
    createFunction(db, "trlike", 3, pure, fnLike);
    createFunction(db, "trfold", 1, pure, fnTrFold);
    createFunction(db, "contains", 2, pure, fnContains);
    createFunction(db, "getdate", 0, SQLITE_INNOCUOUS, fnGetDate);
    createFunction(db, "isnull", 2, pure, fnIsNull);
    createFunction(db, "rightstr", 2, pure, fnRight);
    createFunction(db, "leftstr", 2, pure, fnLeft);
    createFunction(db, "right", 2, pure, fnRight);
    createFunction(db, "left", 2, pure, fnLeft);
    createFunction(db, "md5hex", 1, pure, fnMd5Hex);
    createFunction(db, "raise_error", 1, SQLITE_INNOCUOUS, fnRaiseError);
    createFunction(db, "tobit", 1, pure, fnToBit);
    createFunction(db, "dateadd", 3, pure, fnDateAdd);
    createFunction(db, "datediff", 3, pure, fnDateDiff);
}

} // namespace db::sqlite
