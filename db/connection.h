#pragma once

#include "db/error.h"
#include "db/rowset.h"
#include "db/value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace db {

// What one call gave back: its row sets in order, the rows a write touched and,
// for procedure calls, the output parameters by name (without '@', case-insensitive keys).
struct Result
{
    QList<RowSet> rowSets;
    qint64 rowsAffected = -1;
    QHash<QString, QVariant> outputs; // keys lower-cased

    const RowSet &first() const; // an empty row set when there is none
    QVariant output(const QString &name) const;
};

enum class Engine { Sqlite, Odbc };

struct ConnectionOptions
{
    Engine engine = Engine::Sqlite;
    QString sqlitePath;           // Sqlite: the database file
    QString odbcConnectionString; // Odbc: the full ODBC connection string
    int loginTimeoutSeconds = 5;
    int busyTimeoutMilliseconds = 5000; // Sqlite: how long a locked database is waited for
    // The connection text's "Application Name" (the client's "<user>.t<terminal>.v<version>"). The
    // server sees it in the ODBC string; the embedded database keeps a session row under it.
    QString applicationName;
};

constexpr int DefaultCommandTimeout = 5;

// A look at the first rows of a large answer while the rest is still being read.
struct FirstRowsWatch
{
    int rows = 0; // 0: off
    std::function<void(const RowSet &soFar)> seen;

    // Backends: after each complete row read into `set`.
    void rowRead(const RowSet &set) const
    {
        if (rows > 0 && set.rowCount() == rows && seen)
            seen(set);
    }
};

// One connection to the company database. A connection belongs to the thread that opened it;
// background workers open their own.
class Connection
{
public:
    virtual ~Connection() = default;

    static std::unique_ptr<Connection> create(const ConnectionOptions &options);

    virtual void open() = 0; // throws db::Error (Kind::Connection) when it cannot connect
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual Engine engine() const = 0;

    // Call forms 1 and 2: a statement with colon-named parameters (":NAME"), which may be
    // "EXEC name :A,:B". Every parameter of the statement must be given and every given
    // parameter must occur in the statement; otherwise db::Error (Kind::Parameter) names it.
    virtual Result execute(const QString &statement, const Params &params = {},
                           int timeoutSeconds = DefaultCommandTimeout) = 0;

    // Call form 3: a stored procedure by name with "@" parameters (names given without '@').
    // Output and input-output parameters are read after the row sets and returned in
    // Result::outputs. The whole call is atomic.
    virtual Result callProcedure(const QString &name, const Params &params,
                                 int timeoutSeconds = DefaultCommandTimeout) = 0;

    // Stops the call running now on this connection; the call ends with a db::Error. The one
    // method another thread may call (a search stopped from the window while its worker reads).
    virtual void interrupt() {}

    // The calls that follow hand `watch.seen` each row set being read as soon as it holds
    // `watch.rows` rows: on the calling thread, inside the call, before the rest is read. A row set
    // that never reaches that size is not handed out. A default FirstRowsWatch turns it off.
    void watchFirstRows(FirstRowsWatch watch) { m_firstRows = std::move(watch); }

protected:
    FirstRowsWatch m_firstRows;
};

} // namespace db
