/*
 * Splits SQL text into tokens in one left-to-right scan and provides the token-list helpers that
 * the T-SQL rewrites use: joining back to text, finding the neighbouring significant token,
 * matching parentheses, listing and checking parameters, splitting at top-level semicolons and
 * quoting string literals. Every character of the input lands in exactly one token, so
 * join(tokenize(s)) gives s back, except that an n'..' prefix comes back as N. Unterminated
 * comments, literals and quoted names run to the end of the text instead of failing.
 */
#include "db/sqlite/sqltokens.h"

#include "db/error.h"
#include "db/value.h"

#include <QSet>

namespace db::sqlite {

namespace {

// A word may begin with '#', so a name such as #t stays a single Word token.
bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#');
}

bool isWordPart(QChar c)
{
    // '$' and '#' may continue a word; '$' cannot start one, because a leading '$' before a word
    // part makes a Param instead.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

} // namespace

Tokens tokenize(const QString &sql)
{
    Tokens tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Token::Kind kind, qsizetype from, qsizetype to) {
        tokens.append(Token{kind, sql.mid(from, to - from), false});
    };
    while (i < n) {
        const QChar c = sql.at(i);
        // At the last character next is a null QChar, which matches none of the two-character
        // checks below.
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            push(Token::Space, start, i);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // A line comment stops before the newline, so the newline becomes its own Space token;
            // without a newline it runs to the end.
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            push(Token::Comment, start, i);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // An unterminated block comment takes the rest of the text.
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            push(Token::Comment, start, i);
        } else if (c == QLatin1Char('\'') ||
                   ((c == QLatin1Char('N') || c == QLatin1Char('n')) && next == QLatin1Char('\''))) {
            // For N'..' or n'..' the prefix is left out of the token text and kept in nPrefix, so
            // join writes it back as an upper-case N.
            const bool nPrefix = c != QLatin1Char('\'');
            if (nPrefix)
                ++i;
            ++i; // opening quote
            while (i < n) {
                if (sql.at(i) == QLatin1Char('\'')) {
                    // A doubled quote is an escaped quote inside the literal. An unterminated
                    // literal runs to the end, and unquoteString then strips only its opening
                    // quote.
                    if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            // Example: N'ab' at start 0 ends with i = 5, so the text is mid(1, 4) = 'ab' with its
            // quotes, and nPrefix is true.
            Token t{Token::String, sql.mid(start + (nPrefix ? 1 : 0), i - start - (nPrefix ? 1 : 0)), nPrefix};
            tokens.append(t);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            ++i;
            while (i < n) {
                // The same delimiter doubled stays inside the name, as with string literals.
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(Token::QuotedName, start, i);
        } else if (c == QLatin1Char('[')) {
            // A bracketed name ends at the first ']'; a doubled ']]' gets no special handling, and
            // a missing ']' runs to the end.
            const qsizetype end = sql.indexOf(QLatin1Char(']'), i + 1);
            i = end < 0 ? n : end + 1;
            push(Token::QuotedName, start, i);
        } else if ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) && i + 1 < n &&
                   (isWordPart(next) || (c == QLatin1Char('@') && next == QLatin1Char('@')))) {
            // A Param is ':', '@' or '$' followed by a word part, or '@@'; '@' may recur inside,
            // so @@ROWCOUNT is one token.
            ++i;
            while (i < n && (isWordPart(sql.at(i)) || sql.at(i) == QLatin1Char('@')))
                ++i;
            push(Token::Param, start, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && next.isDigit())) {
            // Letters, digits and dots continue a number, as do '+' or '-' right after e or E,
            // except in a number that begins with 0x. Example: 1e-5 is one token, while 0xE-1
            // gives Number 0xE, Punct '-' and Number 1.
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('.') ||
                             ((sql.at(i) == QLatin1Char('+') || sql.at(i) == QLatin1Char('-')) &&
                              (sql.at(i - 1) == QLatin1Char('e') || sql.at(i - 1) == QLatin1Char('E')) &&
                              !sql.mid(start, i - start).startsWith(QLatin1String("0x"), Qt::CaseInsensitive))))
                ++i;
            push(Token::Number, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordPart(sql.at(i)))
                ++i;
            push(Token::Word, start, i);
        } else {
            // Only these pairs form two-character operators; every other character, including one
            // no branch above knows, becomes a one-character Punct.
            static const char *const twoChar[] = {"<>", "<=", ">=", "!=", "||", "==", "<<", ">>", "!<", "!>"};
            i += 1;
            for (const char *op : twoChar) {
                if (c == QLatin1Char(op[0]) && next == QLatin1Char(op[1])) {
                    i += 1;
                    break;
                }
            }
            push(Token::Punct, start, i);
        }
    }
    return tokens;
}

QString join(const Tokens &tokens, qsizetype from, qsizetype to)
{
    // A negative or too-large end means the end of the list.
    if (to < 0 || to > tokens.size())
        to = tokens.size();
    QString out;
    for (qsizetype i = from; i < to; ++i) {
        const Token &t = tokens.at(i);
        // The token text excludes the N prefix, so it is written back here.
        if (t.nPrefix)
            out += QLatin1Char('N');
        out += t.text;
    }
    return out;
}

qsizetype nextSignificant(const Tokens &tokens, qsizetype from)
{
    // The search starts after from; from itself is never returned.
    for (qsizetype i = from + 1; i < tokens.size(); ++i)
        if (tokens.at(i).isSignificant())
            return i;
    return -1;
}

qsizetype previousSignificant(const Tokens &tokens, qsizetype from)
{
    for (qsizetype i = from - 1; i >= 0; --i)
        if (tokens.at(i).isSignificant())
            return i;
    return -1;
}

qsizetype matchingParen(const Tokens &tokens, qsizetype open)
{
    // Nesting is counted from the token at open; -1 is returned when that parenthesis is never
    // closed.
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (tokens.at(i).isPunct('('))
            ++depth;
        else if (tokens.at(i).isPunct(')') && --depth == 0)
            return i;
    }
    return -1;
}

qsizetype matchingOpenParen(const Tokens &tokens, qsizetype close)
{
    int depth = 0;
    // Mirror of matchingParen, walking backwards and counting ')' as opening.
    for (qsizetype i = close; i >= 0; --i) {
        if (tokens.at(i).isPunct(')'))
            ++depth;
        else if (tokens.at(i).isPunct('(') && --depth == 0)
            return i;
    }
    return -1;
}

QStringList parameterNames(const Tokens &tokens, QChar prefix)
{
    QStringList names;
    // text.at(0) is always present, because a Param token has at least two characters.
    for (const Token &t : tokens)
        if (t.kind == Token::Param && t.text.at(0) == prefix)
            names.append(t.text.mid(1));
    return names;
}

void checkParameters(const Tokens &tokens, const QList<db::Param> &params, bool colonOnly)
{
    // Given parameter names may carry ':' or '@' or neither, and names are compared
    // case-insensitively. Example: a parameter "@Id" satisfies ":id" in the statement.
    const auto bare = [](const QString &name) {
        return name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
    };
    const auto given = [&](const QString &name) {
        for (const db::Param &p : params)
            if (bare(p.name).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QSet<QString> used;
    for (const Token &t : tokens) {
        if (t.kind != Token::Param)
            continue;
        const bool colon = t.text.at(0) == QLatin1Char(':');
        // With colonOnly, '@' and '$' tokens are skipped. Without it they throw below as not
        // given, even if a parameter of that name was passed.
        if (!colon && colonOnly)
            continue;
        const QString name = t.text.mid(1);
        if (!colon || !given(name))
            throw Error(Error::Kind::Parameter, QStringLiteral("'%1' parametresine değer verilmedi").arg(t.text));
        // Kept lower-cased so that the check of the given parameters matches case-insensitively;
        // repeated uses are harmless.
        used.insert(name.toLower());
    }
    // A parameter that was passed but never used in the statement is an error too.
    for (const db::Param &p : params)
        if (!used.contains(bare(p.name).toLower()))
            throw Error(Error::Kind::Parameter, QStringLiteral("Komutta ':%1' adlı parametre yok").arg(bare(p.name)));
}

QList<Tokens> splitStatements(const Tokens &tokens)
{
    QList<Tokens> pieces;
    Tokens current;
    // Depth keeps a ';' inside parentheses in its piece. It is reset at each split, so surplus ')'
    // cannot carry over into the next statement.
    int depth = 0;
    // A piece made only of spaces and comments is dropped; the ';' tokens themselves are never
    // kept.
    auto flush = [&] {
        for (const Token &t : current) {
            if (t.isSignificant()) {
                pieces.append(current);
                break;
            }
        }
        current.clear();
    };
    for (const Token &t : tokens) {
        if (t.isPunct('('))
            ++depth;
        else if (t.isPunct(')'))
            --depth;
        if (depth <= 0 && t.isPunct(';')) {
            flush();
            depth = 0;
            continue;
        }
        current.append(t);
    }
    flush();
    return pieces;
}

QString unquoteString(const Token &token)
{
    QString s = token.text;
    // The second branch handles an unterminated literal from tokenize, which has an opening quote
    // but no closing one.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))
        s = s.mid(1, s.size() - 2);
    else if (s.startsWith(QLatin1Char('\'')))
        s = s.mid(1);
    return s.replace(QLatin1String("''"), QLatin1String("'"));
}

QString quoteString(const QString &text)
{
    QString s = text;
    // Quotes are doubled, so it's becomes 'it''s'.
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace db::sqlite
