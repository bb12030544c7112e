#pragma once

#include "db/sqlite/sqltokens.h"

#include <QHash>
#include <QString>

namespace db::sqlite {

// Rewrites the T-SQL the client sends into SQLite: ISNULL, GETDATE, LEN, SUBSTRING, DATEADD and
// DATEDIFF date parts, table hints such as WITH (NOLOCK), the dbo. schema, N'..' literals,
// [bracketed] names, TOP n, CAST .. AS BIT and the other server types, RIGHT/LEFT, '+' joining
// texts, BEGIN/COMMIT/ROLLBACK TRAN. Only tokens outside literals and comments are touched.
QString translateTsql(const QString &tsql);
Tokens translateTsql(Tokens tokens);

// Keeps the translations of the texts a connection has seen (the client sends the same
// statement texts over and over).
class TranslationCache
{
public:
    const QString &translate(const QString &tsql);

private:
    QHash<QString, QString> m_cache;
};

} // namespace db::sqlite
