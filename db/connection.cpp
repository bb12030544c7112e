/*
 * Builds the backend for the options' engine, SQLite or ODBC, and hands it the options. An engine
 * value outside the enum falls through to the connection error at the end.
 */
#include "db/connection.h"

#include "db/odbc/odbcconnection.h"
#include "db/sqlite/sqliteconnection.h"

namespace db {

std::unique_ptr<Connection> Connection::create(const ConnectionOptions &options)
{
    switch (options.engine) {
    case Engine::Sqlite:
        return std::make_unique<SqliteConnection>(options);
    case Engine::Odbc:
        return std::make_unique<OdbcConnection>(options);
    }
    throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı sürücüsü yok"));
}

} // namespace db
