#pragma once

#include "db/connection.h"
#include "db/sqlite/extensions.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <atomic>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

namespace sqlite {
struct Procedure;
struct ExecCall;
class TranslationCache;
struct CallFrame;
} // namespace sqlite

// The embedded reference company database: one SQLite file, opened in WAL mode with a busy
// time-out, foreign keys on, a page cache and memory map sized for the file and the engine's
// functions installed. Every call checks that the file at the path is still the one it opened. Statements arrive in the
// client's T-SQL and are translated; procedures and functions are stored in the file itself
// (db/sqlite/PROCEDURES.md) and each procedure call is atomic.
class SqliteConnection : public Connection
{
public:
    explicit SqliteConnection(ConnectionOptions options);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    void open() override;
    void close() override;
    bool isOpen() const override { return m_db != nullptr; }
    Engine engine() const override { return Engine::Sqlite; }

    Result execute(const QString &statement, const Params &params = {},
                   int timeoutSeconds = DefaultCommandTimeout) override;
    Result callProcedure(const QString &name, const Params &params,
                         int timeoutSeconds = DefaultCommandTimeout) override;

    // Runs several statements as they stand (no translation, no parameters); the tools that
    // build a database use it. Registers the functions of sys_functions again afterwards.
    void executeScript(const QString &sql);

    // Checks a statement of the client without running it: translated and prepared (a missing
    // table, column or function fails), or for "EXEC name ..." the procedure found, compiled and
    // its arguments matched. Throws db::Error as execute() would. The contract test uses it.
    void validate(const QString &statement);
    // The same for a stored-procedure object: the procedure exists, compiles and declares every
    // parameter name given (names with or without '@').
    void validateProcedure(const QString &name, const QStringList &parameterNames);

    void interrupt() override { m_interrupted.store(true); }

    sqlite3 *handle() const { return m_db; }
    const ConnectionOptions &options() const { return m_options; }

private:
    friend struct StatementLease;
    class CommandScope;

    // The open handle; throws db::Error (Connection) when the connection is closed or its file was
    // removed or replaced since it opened (the connection is closed then).
    sqlite3 *requireOpen();
    sqlite3_stmt *takeStatement(const QString &sql);
    void returnStatement(const QString &sql, sqlite3_stmt *stmt);
    void clearStatementCache();

    std::shared_ptr<sqlite::Procedure> loadProcedure(const QString &name);
    Result runExecCall(const sqlite::ExecCall &call, const Params &params);
    void matchArguments(const sqlite::Procedure &proc, const sqlite::ExecCall &call) const;
    void runProcedure(const sqlite::Procedure &proc, sqlite::CallFrame &frame, Result &result, int nesting);
    void runAtomically(bool writes, const std::function<void()> &body);
    QVariant evaluate(const QString &expression, const sqlite::CallFrame &frame);
    QVariant evaluateQuery(const QString &query, const sqlite::CallFrame &frame);
    void runStatement(const QString &sql, const Params *params, const sqlite::CallFrame *frame, Result &result);
    [[noreturn]] void raise(int rc, const QString &context = {}) const;

    // The connection's row in TB_OTURUM, kept when the options name an application and the file
    // has the table: written on open (after removing the rows of processes that are gone), its
    // statement count and last activity written now and then, removed on close. Failures of these
    // writes never fail the caller's work.
    void startSession();
    void countStatement();
    void endSession();

    static int progressHandler(void *self);
    static int busyHandler(void *self, int count);

    // Which file the connection opened: its device and inode, checked at every call.
    struct FileIdentity
    {
        QByteArray path;
        quint64 device = 0;
        quint64 inode = 0;
        bool valid = false;
    };
    static FileIdentity fileIdentity(const QString &path);

    ConnectionOptions m_options;
    sqlite3 *m_db = nullptr;
    FileIdentity m_file;
    std::unique_ptr<sqlite::TranslationCache> m_translations;
    QHash<QString, std::shared_ptr<sqlite::Procedure>> m_procedures; // lower-cased name
    QMultiHash<QString, sqlite3_stmt *> m_idleStatements;
    QDeadlineTimer m_deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    int m_timeoutSeconds = 0;
    bool m_timedOut = false;
    std::atomic<bool> m_interrupted{false}; // set by interrupt(), from any thread
    int m_commandDepth = 0;
    QElapsedTimer m_busySince;
    qint64 m_busyWaited = 0;
    qint64 m_sessionId = 0; // 0: no session row
    qint64 m_statements = 0;
    QDateTime m_sessionWritten;  // when the row was last written
    bool m_sessionWrite = false; // a session write waits briefly for a lock, never the full time-out
};

} // namespace db
