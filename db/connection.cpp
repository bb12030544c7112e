#include "db/connection.h"

namespace db {

std::unique_ptr<Connection> Connection::create(const ConnectionOptions &)
{
    throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı sürücüsü yok"));
}

} // namespace db
