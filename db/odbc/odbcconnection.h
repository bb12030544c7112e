#pragma once

#include "db/connection.h"

namespace db {

// A connection through unixODBC with the wide-character functions (UTF-16 on unixODBC), to the
// company's SQL Server through FreeTDS in production. Statements go to the server as they stand;
// ':NAME' parameters become positional markers bound in order of appearance.
class OdbcConnection : public Connection
{
public:
    explicit OdbcConnection(ConnectionOptions options);
    ~OdbcConnection() override;
    OdbcConnection(const OdbcConnection &) = delete;
    OdbcConnection &operator=(const OdbcConnection &) = delete;

    void open() override;
    void close() override;
    bool isOpen() const override { return m_dbc != nullptr; }
    void interrupt() override;
    Engine engine() const override { return Engine::Odbc; }

    Result execute(const QString &statement, const Params &params = {},
                   int timeoutSeconds = DefaultCommandTimeout) override;
    Result callProcedure(const QString &name, const Params &params,
                         int timeoutSeconds = DefaultCommandTimeout) override;

    // The statement text and the order of its markers, as sent to the driver.
    struct Prepared
    {
        QString text;
        Params params; // one entry per '?', in order
    };
    static Prepared prepareStatement(const QString &statement, const Params &params);
    static Prepared prepareProcedureCall(const QString &name, const Params &params);

private:
    Result run(const Prepared &prepared, int timeoutSeconds);

    ConnectionOptions m_options;
    void *m_env = nullptr;
    void *m_dbc = nullptr;
};

} // namespace db
