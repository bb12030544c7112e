/*
 * Keeps a UTF-8 copy of the message so what() can return it.
 */
#include "db/error.h"

namespace db {

Error::Error(Kind kind, QString message, QString sqlState)
    : m_kind(kind), m_message(std::move(message)), m_sqlState(std::move(sqlState)), m_utf8(m_message.toUtf8())
{
}

} // namespace db
