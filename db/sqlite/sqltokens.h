#pragma once

#include <QList>
#include <QString>

namespace db {
struct Param;
}

namespace db::sqlite {

// A lexical token of a T-SQL or SQLite text. Rewrites work on tokens so that nothing inside a
// string literal, a quoted name or a comment is ever touched.
struct Token
{
    enum Kind { Space, Comment, String, QuotedName, Word, Param, Number, Punct };
    Kind kind = Space;
    QString text;
    bool nPrefix = false; // String written N'..'

    bool isSignificant() const { return kind != Space && kind != Comment; }
    bool isWord(QLatin1String word) const { return kind == Word && text.compare(word, Qt::CaseInsensitive) == 0; }
    bool isPunct(QLatin1String p) const { return kind == Punct && text == p; }
    bool isPunct(char c) const { return kind == Punct && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};

using Tokens = QList<Token>;

Tokens tokenize(const QString &sql);
QString join(const Tokens &tokens, qsizetype from = 0, qsizetype to = -1);

// Index of the next/previous significant token, or -1.
qsizetype nextSignificant(const Tokens &tokens, qsizetype from);
qsizetype previousSignificant(const Tokens &tokens, qsizetype from);
// The index of the ')' that closes the '(' at open, or -1.
qsizetype matchingParen(const Tokens &tokens, qsizetype open);
// The index of the '(' that the ')' at close closes, or -1.
qsizetype matchingOpenParen(const Tokens &tokens, qsizetype close);

// Names of the parameters written with the given prefix (':' or '@'), without it, in order of
// appearance, duplicates kept.
QStringList parameterNames(const Tokens &tokens, QChar prefix);

// Every ':NAME' of the statement must be given and every given parameter must occur in it;
// otherwise db::Error (Kind::Parameter) names it. With colonOnly, '@' words are the server's own
// variables; without it any other parameter form is one that was not given.
void checkParameters(const Tokens &tokens, const QList<db::Param> &params, bool colonOnly);

// Splits at the top-level ';' (outside parentheses); empty pieces are dropped.
QList<Tokens> splitStatements(const Tokens &tokens);

// The text of a string literal token without its quotes.
QString unquoteString(const Token &token);
QString quoteString(const QString &text);

} // namespace db::sqlite
