#pragma once

#include "db/connection.h"

#include <QList>
#include <QString>

namespace db {

// One "Key=Value" part of a connection text, with where its value stands in the text.
struct ConnectionTextPart
{
    QString key;   // as written, trimmed
    QString value; // unquoted
    qsizetype valueFrom = 0;
    qsizetype valueLength = 0;
    bool quoted = false; // written in quotes or braces
};

// Reads "Key=Value;Key=Value" in both forms the client meets: the OLE DB/ADO form (values may be
// quoted with '"' or '\'') and the ODBC form (values may be braced: {a;b}, with '}}' for '}').
QList<ConnectionTextPart> parseConnectionText(const QString &text);
// The value of a key, case-insensitively; empty when absent.
QString connectionTextValue(const QString &text, const QString &key);

// The company connection text ("Provider=SQLOLEDB.1;...;User ID=...;Initial Catalog=...;
// Data Source=host,port;Password=...;Application Name=...") as an ODBC connection string for the
// named driver: FreeTDS gets Server, Port, TDS_Version=7.4 and ClientCharset=UTF-8; any other
// driver gets Server=host,port. Values that need it are braced.
QString odbcConnectionString(const QString &companyText, const QString &driver = QStringLiteral("FreeTDS"));

// Options for Connection::create: for Engine::Sqlite the "Initial Catalog" is the database file.
ConnectionOptions connectionOptions(const QString &companyText, Engine engine,
                                    const QString &odbcDriver = QStringLiteral("FreeTDS"), int loginTimeoutSeconds = 5);

// The same text with every password value replaced by "***": the only form that may be shown
// or written to a log.
QString maskedConnectionText(const QString &text);

} // namespace db
