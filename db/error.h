#pragma once

#include <QString>
#include <exception>

namespace db {

// Every failure of the data layer is a db::Error carrying the server's (or the engine's)
// own message text, so that callers and the error window show what the server said.
class Error : public std::exception
{
public:
    enum class Kind {
        General,    // the statement failed on the server
        Connection, // the connection could not be made or was lost (ODBC SQLSTATE 08xxx, closed SQLite handle)
        Timeout,    // the command time-out ran out (a locked reference database ends here too)
        Parameter,  // a parameter name that the statement does not have, or one it needs and did not get
        Column,     // a column that the row set does not have
    };

    Error(Kind kind, QString message, QString sqlState = {});

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const QString &sqlState() const { return m_sqlState; }
    bool isConnectionError() const { return m_kind == Kind::Connection; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Kind m_kind;
    QString m_message;
    QString m_sqlState;
    QByteArray m_utf8;
};

} // namespace db
