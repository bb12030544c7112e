#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace db::sqlite {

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
// SQL LIKE ('%', '_', optional escape) with Turkish case folding.
bool trLike(QStringView pattern, QStringView text, QChar escape = QChar());

// 'YYYY-MM-DD HH:MM:SS', the stored form of date-times.
QString formatDateTime(const QDateTime &moment);

} // namespace db::sqlite
