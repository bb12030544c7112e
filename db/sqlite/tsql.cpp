/*
 * Turns a client's T-SQL statement into SQLite SQL by running a fixed sequence of passes over its
 * token list and joining the result back to text; TranslationCache keeps the result per exact
 * input text. Passes remove tokens by blanking them into empty Space tokens rather than deleting
 * them, so the indexes a pass holds stay valid and join emits nothing for them; only rewriteTop
 * inserts a token. The order matters: renames run before rewriteTextPlus, whose list of text
 * functions uses the SQLite names, and casts are rewritten before it, because it recognises CAST
 * .. AS TEXT.
 */
#include "db/sqlite/tsql.h"

#include <QSet>

namespace db::sqlite {

namespace {

// Builds a Word token with arbitrary text; rewriteTop uses it to insert " LIMIT n" as a single
// token.
Token word(const QString &text)
{
    return Token{Token::Word, text, false};
}

void erase(Token &t)
{
    // A blanked token is not significant, so the next/previousSignificant searches of later passes
    // skip it.
    t = Token{Token::Space, QString(), false};
}

bool isTableHint(const Token &t)
{
    static const QSet<QString> hints = {
        QStringLiteral("nolock"),         QStringLiteral("readuncommitted"), QStringLiteral("updlock"),
        QStringLiteral("rowlock"),        QStringLiteral("holdlock"),        QStringLiteral("nowait"),
        QStringLiteral("readpast"),       QStringLiteral("paglock"),         QStringLiteral("tablock"),
        QStringLiteral("tablockx"),       QStringLiteral("xlock"),           QStringLiteral("readcommitted"),
        QStringLiteral("repeatableread"), QStringLiteral("serializable"),
    };
    // Hints are matched case-insensitively against the lower-case set.
    return t.kind == Token::Word && hints.contains(t.text.toLower());
}

bool followedByParen(const Tokens &t, qsizetype i)
{
    const qsizetype n = nextSignificant(t, i);
    return n >= 0 && t.at(n).isPunct('(');
}

// "WITH (NOLOCK, ...)" or a bare "(NOLOCK)" after a table name: removed.
void removeTableHints(Tokens &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        qsizetype open = -1;
        qsizetype from = i;
        // For "WITH (" the removal starts at WITH itself, because from is i.
        if (t.at(i).isWord(QLatin1String("with")) && followedByParen(t, i)) {
            open = nextSignificant(t, i);
        } else if (t.at(i).isPunct('(')) {
            // A bare '(' counts only when it follows a name and its first inner token is a hint.
            const qsizetype prev = previousSignificant(t, i);
            if (prev >= 0 && (t.at(prev).kind == Token::Word || t.at(prev).kind == Token::QuotedName)) {
                const qsizetype inner = nextSignificant(t, i);
                if (inner >= 0 && isTableHint(t.at(inner))) {
                    // "table (NOLOCK)", but not "count(nolock)" style calls of a column.
                    open = i;
                }
            }
        }
        if (open < 0)
            continue;
        const qsizetype close = matchingParen(t, open);
        if (close < 0)
            continue;
        // Every significant token inside other than commas must be a hint, so "WITH (NOLOCK,
        // INDEX(ix))" is kept whole.
        bool allHints = true;
        bool any = false;
        for (qsizetype k = open + 1; k < close && allHints; ++k) {
            if (!t.at(k).isSignificant() || t.at(k).isPunct(','))
                continue;
            any = true;
            allHints = isTableHint(t.at(k));
        }
        if (!any || !allHints)
            continue;
        // For the bare form from is the '(', so the table name before it stays.
        for (qsizetype k = from; k <= close; ++k)
            erase(t[k]);
        i = close;
    }
}

void removeSchemaPrefix(Tokens &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Token &tok = t.at(i);
        // Matches dbo as a word or as a five-character quoted name such as "dbo" or [dbo].
        const bool dbo = tok.isWord(QLatin1String("dbo")) ||
                         (tok.kind == Token::QuotedName && tok.text.size() == 5 &&
                          tok.text.mid(1, 3).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0);
        if (!dbo)
            continue;
        const qsizetype dot = nextSignificant(t, i);
        // The '.' must follow directly with no space, so "dbo . T" is left alone.
        if (dot != i + 1 || !t.at(dot).isPunct('.'))
            continue;
        const qsizetype prev = previousSignificant(t, i);
        if (prev >= 0 && prev == i - 1 && t.at(prev).isPunct('.'))
            continue; // db.dbo.x keeps its middle part: not ours
        // Example: dbo.T leaves only T, since the word and its dot are blanked.
        erase(t[i]);
        erase(t[dot]);
    }
}

void literalsAndNames(Tokens &t)
{
    for (Token &tok : t) {
        // Dropping the flag makes join write a plain '...' literal.
        if (tok.kind == Token::String && tok.nPrefix) {
            tok.nPrefix = false;
        } else if (tok.kind == Token::QuotedName && tok.text.startsWith(QLatin1Char('['))) {
            // [name] becomes "name" with any '"' doubled, e.g. [a"b] gives "a""b"; without a
            // closing ']' only the '[' is stripped.
            QString name = tok.text.mid(1, tok.text.size() - (tok.text.endsWith(QLatin1Char(']')) ? 2 : 1));
            name.replace(QLatin1Char('"'), QLatin1String("\"\""));
            tok.text = QLatin1Char('"') + name + QLatin1Char('"');
        }
    }
}

void renameFunctions(Tokens &t)
{
    static const QHash<QString, QString> renames = {
        {QStringLiteral("isnull"), QStringLiteral("ifnull")},
        {QStringLiteral("getdate"), QStringLiteral("getdate")},
        {QStringLiteral("len"), QStringLiteral("length")},
        {QStringLiteral("substring"), QStringLiteral("substr")},
        {QStringLiteral("right"), QStringLiteral("rightstr")},
        {QStringLiteral("left"), QStringLiteral("leftstr")},
        {QStringLiteral("getutcdate"), QStringLiteral("getdate")},
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        Token &tok = t[i];
        // Only words followed by '(' are renamed, so a column named len or right stays as it is.
        if (tok.kind != Token::Word || !followedByParen(t, i))
            continue;
        const QString lower = tok.text.toLower();
        const auto it = renames.constFind(lower);
        if (it != renames.constEnd()) {
            tok.text = *it;
            continue;
        }
        // The name is lower-cased and the first argument, a bare date-part word, becomes a
        // lower-case string literal. Example: DATEADD(Day, 1, d) becomes dateadd('day', 1, d).
        if (lower == QLatin1String("dateadd") || lower == QLatin1String("datediff")) {
            tok.text = lower;
            // The first nextSignificant is the '(', the second is the date part.
            const qsizetype part = nextSignificant(t, nextSignificant(t, i));
            if (part >= 0 && t.at(part).kind == Token::Word)
                t[part] = Token{Token::String, quoteString(t.at(part).text.toLower()), false};
        }
    }
}

// CAST(x AS BIT) -> tobit(x); the server's text, date and number types -> SQLite's.
void rewriteCasts(Tokens &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t.at(i).isWord(QLatin1String("cast")) || !followedByParen(t, i))
            continue;
        const qsizetype open = nextSignificant(t, i);
        const qsizetype close = matchingParen(t, open);
        if (close < 0)
            continue;
        qsizetype as = -1;
        int depth = 0;
        // Looks for AS at depth 0 inside the CAST's parentheses; if there are several, the last
        // one wins.
        for (qsizetype k = open + 1; k < close; ++k) {
            if (t.at(k).isPunct('('))
                ++depth;
            else if (t.at(k).isPunct(')'))
                --depth;
            else if (depth == 0 && t.at(k).isWord(QLatin1String("as")))
                as = k;
        }
        const qsizetype type = as < 0 ? -1 : nextSignificant(t, as);
        // The type must be a word inside the parentheses, otherwise the CAST is left unchanged.
        if (type < 0 || type >= close || t.at(type).kind != Token::Word)
            continue;
        const QString name = t.at(type).text.toLower();
        // Blanks everything between the type word and the closing ')', such as the (50) of
        // varchar(50), and writes the new type.
        auto replaceType = [&](const QString &with) {
            for (qsizetype k = type + 1; k < close; ++k)
                erase(t[k]);
            t[type].text = with;
        };
        if (name == QLatin1String("bit")) {
            t[i].text = QStringLiteral("tobit");
            // Blanks from just after the expression through the type, so CAST(x AS BIT) becomes
            // tobit(x).
            for (qsizetype k = previousSignificant(t, as) + 1; k < close; ++k)
                erase(t[k]);
        } else if (name.contains(QLatin1String("char")) || name == QLatin1String("ntext") ||
                   name == QLatin1String("date") || name.startsWith(QLatin1String("datetime")) ||
                   name == QLatin1String("smalldatetime")) {
            replaceType(QStringLiteral("TEXT"));
        } else if (name == QLatin1String("decimal") || name == QLatin1String("numeric")) {
            // The server rounds to the declared scale.
            QString scale;
            // The scale is the token after the last comma in the size parentheses. Example: CAST(p
            // AS DECIMAL(18,2)) becomes round(CAST(p AS REAL), 2); DECIMAL(18) or a plain DECIMAL
            // becomes REAL alone.
            const qsizetype sizeOpen = nextSignificant(t, type);
            if (sizeOpen >= 0 && sizeOpen < close && t.at(sizeOpen).isPunct('(')) {
                const qsizetype sizeClose = matchingParen(t, sizeOpen);
                for (qsizetype k = sizeOpen; k < sizeClose; ++k)
                    if (t.at(k).isPunct(','))
                        scale = t.at(nextSignificant(t, k)).text;
            }
            if (scale.isEmpty()) {
                replaceType(QStringLiteral("REAL"));
            } else {
                t[i].text = QStringLiteral("round(CAST");
                replaceType(QStringLiteral("REAL), ") + scale);
            }
        } else if (name == QLatin1String("float") || name == QLatin1String("money") ||
                   name == QLatin1String("smallmoney")) {
            replaceType(QStringLiteral("REAL"));
        } else if (name == QLatin1String("int") || name == QLatin1String("bigint") ||
                   name == QLatin1String("smallint") || name == QLatin1String("tinyint")) {
            // Any type not listed keeps the CAST as written.
            replaceType(QStringLiteral("INTEGER"));
        }
    }
}

void transactionWords(Tokens &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t.at(i).isWord(QLatin1String("tran")))
            continue;
        const qsizetype prev = previousSignificant(t, i);
        // Only TRAN directly after BEGIN, COMMIT or ROLLBACK is expanded; TRAN elsewhere is left
        // as it is.
        if (prev >= 0 && (t.at(prev).isWord(QLatin1String("begin")) || t.at(prev).isWord(QLatin1String("commit")) ||
                          t.at(prev).isWord(QLatin1String("rollback"))))
            t[i].text = QStringLiteral("TRANSACTION");
    }
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n at the end of that SELECT.
void rewriteTop(Tokens &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t.at(i).isWord(QLatin1String("select")))
            continue;
        qsizetype top = nextSignificant(t, i);
        // DISTINCT or ALL may stand between SELECT and TOP.
        if (top >= 0 && (t.at(top).isWord(QLatin1String("distinct")) || t.at(top).isWord(QLatin1String("all"))))
            top = nextSignificant(t, top);
        if (top < 0 || !t.at(top).isWord(QLatin1String("top")))
            continue;
        qsizetype value = nextSignificant(t, top);
        if (value < 0)
            continue;
        QString limit;
        qsizetype last = value;
        // The count is either a parenthesised expression, kept with its parentheses, or a single
        // number or parameter; any other form leaves the SELECT unchanged.
        if (t.at(value).isPunct('(')) {
            last = matchingParen(t, value);
            if (last < 0)
                continue;
            limit = join(t, value, last + 1);
        } else if (t.at(value).kind == Token::Number || t.at(value).kind == Token::Param) {
            limit = t.at(value).text;
        } else {
            continue;
        }
        // Where this SELECT ends: a ')' closing its parenthesis, a ';' or the end.
        int depth = 0;
        qsizetype end = t.size();
        // The scan stops at a ')' that drops below its starting depth, i.e. the one closing a
        // subquery, or at a ';' outside parentheses.
        for (qsizetype k = last + 1; k < t.size(); ++k) {
            if (t.at(k).isPunct('('))
                ++depth;
            else if (t.at(k).isPunct(')') && --depth < 0) {
                end = k;
                break;
            } else if (depth == 0 && t.at(k).isPunct(';')) {
                end = k;
                break;
            }
        }
        // The last significant token before the end, so LIMIT goes ahead of any trailing comment.
        // Example: SELECT TOP 5 a FROM t -- x gives SELECT  a FROM t LIMIT 5 -- x.
        const qsizetype insertAfter = previousSignificant(t, end);
        for (qsizetype k = top; k <= last; ++k)
            erase(t[k]);
        // The insertion lies after last, so resuming at last still reaches any SELECT nested in
        // the rest, and its TOP is rewritten too.
        t.insert(insertAfter + 1, word(QStringLiteral(" LIMIT ") + limit));
        i = last;
    }
}

// Functions whose value is a text: '+' next to one of them joins texts.
bool isTextFunction(const QString &name)
{
    // Holds the SQLite names (rightstr, leftstr, substr) because renameFunctions has already run.
    static const QSet<QString> names = {
        QStringLiteral("upper"),   QStringLiteral("lower"),    QStringLiteral("ltrim"),     QStringLiteral("rtrim"),
        QStringLiteral("trim"),    QStringLiteral("rightstr"), QStringLiteral("leftstr"),   QStringLiteral("substr"),
        QStringLiteral("replace"), QStringLiteral("trfold"),   QStringLiteral("getdate"),   QStringLiteral("char"),
        QStringLiteral("nchar"),   QStringLiteral("space"),    QStringLiteral("replicate"), QStringLiteral("str"),
    };
    return names.contains(name.toLower());
}

// A text-valued operand ends at `i` (a literal, a text function call, CAST .. AS TEXT, ifnull(.., '')).
bool textOperandEndsAt(const Tokens &t, qsizetype i)
{
    if (i < 0)
        return false;
    if (t.at(i).kind == Token::String)
        return true;
    if (!t.at(i).isPunct(')'))
        return false;
    // For a ')' the word before its '(' decides whether the call yields text.
    const qsizetype open = matchingOpenParen(t, i);
    const qsizetype fn = previousSignificant(t, open);
    if (fn < 0 || t.at(fn).kind != Token::Word)
        return false;
    const QString name = t.at(fn).text.toLower();
    if (isTextFunction(name))
        return true;
    // ifnull, isnull and coalesce count as text when their last argument does, checked
    // recursively, e.g. ifnull(a, '').
    if (name == QLatin1String("ifnull") || name == QLatin1String("isnull") || name == QLatin1String("coalesce")) {
        const qsizetype lastArg = previousSignificant(t, i);
        return textOperandEndsAt(t, lastArg);
    }
    // A CAST yields text when the word before its ')' is TEXT, as rewriteCasts writes for
    // character and date types.
    if (name == QLatin1String("cast")) {
        const qsizetype type = previousSignificant(t, i);
        return type >= 0 && t.at(type).isWord(QLatin1String("text"));
    }
    return false;
}

bool textOperandStartsAt(const Tokens &t, qsizetype i)
{
    if (i < 0)
        return false;
    // An operand starts as text when it is a literal, or a call whose closing parenthesis is a
    // text operand by the rules above.
    if (t.at(i).kind == Token::String)
        return true;
    if (t.at(i).kind != Token::Word || !followedByParen(t, i))
        return false;
    const qsizetype close = matchingParen(t, nextSignificant(t, i));
    return close >= 0 && textOperandEndsAt(t, close);
}

// The index just after the operand that starts at i (a name, a.b, a call, a parenthesis).
qsizetype operandEnd(const Tokens &t, qsizetype i)
{
    // Returns the index of the operand's last token: the closing ')' of a parenthesis or call, or
    // the last part of a dotted name, e.g. c in a.b.c.
    if (i < 0)
        return -1;
    if (t.at(i).isPunct('('))
        return matchingParen(t, i);
    if (t.at(i).kind == Token::Word && followedByParen(t, i))
        return matchingParen(t, nextSignificant(t, i));
    qsizetype end = i;
    for (;;) {
        const qsizetype dot = nextSignificant(t, end);
        if (dot < 0 || !t.at(dot).isPunct('.'))
            break;
        const qsizetype part = nextSignificant(t, dot);
        if (part < 0)
            break;
        end = part;
    }
    return end;
}

void rewriteTextPlus(Tokens &t)
{
    QList<qsizetype> converted;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t.at(i).isPunct('+'))
            continue;
        // First pass: a '+' becomes '||' when the operand just before it ends as text or the one
        // after it starts as text.
        if (textOperandEndsAt(t, previousSignificant(t, i)) || textOperandStartsAt(t, nextSignificant(t, i))) {
            t[i].text = QStringLiteral("||");
            converted.append(i);
        }
    }
    // The rest of a chain "a + ' / ' + b + c" joins texts too.
    while (!converted.isEmpty()) {
        // Each converted '+' looks past its right operand, and a '+' found there is converted and
        // queued in turn. Example: in a + ' / ' + b + c the first pass converts both '+' around
        // the literal, and the '+' before c follows from b. Propagation only runs rightward, so in
        // 1 + 2 + 'x' the first '+' stays an addition.
        const qsizetype i = converted.takeLast();
        const qsizetype end = operandEnd(t, nextSignificant(t, i));
        const qsizetype after = end < 0 ? -1 : nextSignificant(t, end);
        if (after >= 0 && t.at(after).isPunct('+')) {
            t[after].text = QStringLiteral("||");
            converted.append(after);
        }
    }
}

} // namespace

Tokens translateTsql(Tokens t)
{
    // Brackets become double quotes first, and removeSchemaPrefix accepts a five-character quoted
    // dbo in either form.
    literalsAndNames(t);
    removeSchemaPrefix(t);
    removeTableHints(t);
    renameFunctions(t);
    rewriteCasts(t);
    transactionWords(t);
    rewriteTop(t);
    rewriteTextPlus(t);
    return t;
}

QString translateTsql(const QString &tsql)
{
    // Tokenizes, rewrites and joins; the result is cached by TranslationCache::translate.
    return join(translateTsql(tokenize(tsql)));
}

const QString &TranslationCache::translate(const QString &tsql)
{
    // The key is the exact input text, so the same statement spelled differently is translated
    // again.
    auto it = m_cache.constFind(tsql);
    if (it != m_cache.constEnd())
        return *it;
    // Past 2000 entries the whole cache is emptied before inserting, so it never holds more than
    // 2001 entries.
    if (m_cache.size() > 2000)
        m_cache.clear();
    // The returned reference points into the hash; copy it before the next call, which may clear
    // or rehash the cache.
    return *m_cache.insert(tsql, translateTsql(tsql));
}

} // namespace db::sqlite
