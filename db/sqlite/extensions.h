#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace db::sqlite {

// Process-wide settings of the engine, made once before the first handle opens (later calls do
// nothing): no memory statistics, whose global mutex every allocation of every connection would
// otherwise take. Every opener of a handle calls it first.
void configureEngine();

// Installs on a raw handle what the reference database's schema, views and procedures rely on:
// the collation TR (Turkish case-insensitive, Turkish alphabet order), LIKE with Turkish case
// folding, and the helper functions getdate, dateadd, datediff, isnull, rightstr/leftstr, trfold,
// trlike, md5hex, tobit and raise_error. Every connection of the SQLite backend gets them when it
// opens; tools that build a database on their own handle call this first.
void installExtensions(sqlite3 *handle);

// Registers the scalar functions stored in sys_functions (if the table exists) under their names
// and arities. Called on open and after scripts; a second call replaces the earlier registration.
void installUserFunctions(sqlite3 *handle);

// Turkish case folding: 'I' and 'ı' are a pair, so are 'İ' and 'i'; every other letter is
// lower-cased by Unicode's simple mapping.
QChar trFoldChar(QChar c);
QString trFold(QStringView text);
// <0, 0, >0 by the Turkish alphabet, case-insensitively.
int trCompare(QStringView a, QStringView b);
// The same on UTF-8 texts as they are stored, without converting them: the answer is the one
// trCompare gives for the texts the engine's conversion to UTF-16 would make (malformed bytes
// included). The collation TR runs this.
int trCompareUtf8(const char *a, int lenA, const char *b, int lenB);
// SQL LIKE ('%', '_', optional escape) with Turkish case folding.
bool trLike(QStringView pattern, QStringView text, QChar escape = QChar());
// The same for ASCII pattern and text (escape '\0': none).
bool trLikeAscii(const char *pattern, int patternBytes, const char *text, int textBytes, char escape = '\0');

// 'YYYY-MM-DD HH:MM:SS', the stored form of date-times.
QString formatDateTime(const QDateTime &moment);

} // namespace db::sqlite
