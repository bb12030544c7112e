/*
 * Opens one SQLite company database file and runs the client's statements and stored procedures
 * against it. execute() tokenizes a statement and hands a procedure call to runExecCall; other
 * text is translated, split into single statements and run by runStatement, which binds, steps and
 * collects rows through statements leased from an idle-statement cache. Procedures are read from
 * sys_procedures, compiled again only when their stored text changes, and run by runProcedure as
 * an instruction loop over a CallFrame of variables, inside runAtomically's transaction or
 * savepoint. CommandScope sets the deadline that progressHandler and busyHandler read, and raise()
 * turns engine result codes into Error kinds. Entry points first call requireOpen, which closes
 * the connection when the file at the path is no longer the one opened.
 */
#include "db/sqlite/sqliteconnection.h"

#include "db/sqlite/extensions.h"
#include "db/sqlite/routines.h"
#include "db/sqlite/tsql.h"
#include "db/sqlite/values.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>

namespace db {

namespace sqlite {

// Parameters and variables of one running procedure, by lower-cased name.
struct CallFrame
{
    // One variable of a running procedure; typed is true only when it came from declare, and then
    // every later set is coerced to its type, while a variable created by set alone keeps each
    // value as given.
    struct Var
    {
        QString name;
        QVariant value;
        RoutineParam::Type type = RoutineParam::Text;
        bool typed = false;
    };
    // Keyed by lower-cased name, so @Tutar and @TUTAR are one variable; Var.name keeps the
    // spelling of the declare or of the first set.
    QHash<QString, Var> vars;
    // Set only by a RETURN that has an expression; left null otherwise, which collectOutputs
    // reports to the client as 0.
    QVariant returnValue;

    // Replaces any variable of the same name, so a parameter bound after initialiseFrame, or a
    // second DECLARE, starts afresh with its value coerced to the declared type.
    void declare(const QString &name, RoutineParam::Type type, const QVariant &value)
    {
        vars.insert(name.toLower(), Var{name, coerce(value, type), type, true});
    }
    // An unknown name is not an error here: it creates an untyped variable holding the value
    // unchanged.
    void set(const QString &name, const QVariant &value)
    {
        auto it = vars.find(name.toLower());
        if (it == vars.end())
            vars.insert(name.toLower(), Var{name, value, RoutineParam::Text, false});
        else
            it->value = it->typed ? coerce(value, it->type) : value;
    }
    // The pointer refers into the hash and holds only until the next insert of a new name, which
    // may rehash the table.
    const Var *find(const QString &name) const
    {
        auto it = vars.constFind(name.toLower());
        return it == vars.constEnd() ? nullptr : &*it;
    }
};

} // namespace sqlite

using namespace db::sqlite;

namespace {

// Deepest nesting runProcedure allows; the outermost call is level 0, so 33 levels run and the
// 34th throws.
constexpr int MaxNesting = 32;
// Above this many idle statements returnStatement finalizes what is handed back instead of keeping
// it.
constexpr int MaxIdleStatements = 400;
// How long a write of the connection's session row waits for another connection's write lock.
constexpr int SessionWriteWaitMs = 250;

// Used both when the row is missing and when the lookup itself fails with a General error.
QString noProcedure(const QString &name)
{
    return QStringLiteral("Saklı yordam bulunamadı: '%1'").arg(name);
}

Error parameterError(const QString &message)
{
    return Error(Error::Kind::Parameter, message);
}

// Case-insensitive linear search; with duplicate names the first one in the list wins.
const Param *findParam(const Params &params, const QString &name)
{
    for (const Param &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// Strips at most one leading ':' or '@': "@TARIH" and ":TARIH" both give "TARIH", "::X" gives
// ":X".
QString bareParamName(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
}

} // namespace

// An engine statement borrowed from the connection's cache, handed back (reset) when done.
struct StatementLease
{
    SqliteConnection *connection;
    QString sql;
    sqlite3_stmt *stmt;
    // Runs on every exit, thrown errors included, so a leased statement always goes back to the
    // cache (or is finalized) under the exact SQL text it was prepared from; a null statement,
    // from text with only comments, is skipped.
    ~StatementLease()
    {
        if (stmt)
            connection->returnStatement(sql, stmt);
    }
};

// The time-out of one call of the client, seen by the progress and busy handlers.
class SqliteConnection::CommandScope
{
public:
    // Saves the enclosing deadline and time-out so that a nested scope can restore them; a
    // time-out of 0 or less means no deadline, 30 gives a 30000 ms timer.
    CommandScope(SqliteConnection &c, int seconds) : m_c(c), m_deadline(c.m_deadline), m_seconds(c.m_timeoutSeconds)
    {
        c.m_deadline = seconds > 0 ? QDeadlineTimer(qint64(seconds) * 1000) : QDeadlineTimer(QDeadlineTimer::Forever);
        c.m_timeoutSeconds = seconds;
        // Cleared so that raise() reports a time-out only when this call's own deadline passed.
        c.m_timedOut = false;
        // Reset so that a busy error of this call reports only its own wait.
        c.m_busyWaited = 0;
        // A stop asked for an earlier call does not reach this one.
        if (c.m_commandDepth++ == 0)
            c.m_interrupted.store(false);
    }
    // Restores the enclosing call's deadline and time-out; m_timedOut and m_busyWaited keep this
    // call's values.
    ~CommandScope()
    {
        m_c.m_deadline = m_deadline;
        m_c.m_timeoutSeconds = m_seconds;
        --m_c.m_commandDepth;
    }
    CommandScope(const CommandScope &) = delete;
    CommandScope &operator=(const CommandScope &) = delete;

private:
    SqliteConnection &m_c;
    QDeadlineTimer m_deadline;
    int m_seconds;
};

// Only stores the options; nothing is opened until open() is called.
SqliteConnection::SqliteConnection(ConnectionOptions options)
    : m_options(std::move(options)), m_translations(std::make_unique<TranslationCache>())
{
}

// Goes through close(), so the session row is removed and cached statements are finalized before
// the handle is released.
SqliteConnection::~SqliteConnection()
{
    close();
}

namespace {

// The page cache and the memory map of a connection, from the size of its file: the whole file
// mapped (and room to grow), so that reading a page is no copy and no system call, within 2 GiB of
// address space; a cache of a sixteenth of the file, between 8 and 64 MiB, for the pages written
// and those beyond the map.
struct MemorySettings
{
    qint64 mmapBytes;
    qint64 cacheKib;
};

// Example: a 100 MiB file maps clamp(356 MiB) = 356 MiB and caches clamp(6.25 MiB) = 8 MiB, i.e.
// 8192 KiB; a 3 GiB file maps the 2048 MiB ceiling and caches the 64 MiB ceiling.
MemorySettings memorySettings(qint64 fileBytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    const qint64 mmap = std::clamp<qint64>(fileBytes + 256 * MiB, 64 * MiB, 2048 * MiB);
    const qint64 cache = std::clamp<qint64>(fileBytes / 16, 8 * MiB, 64 * MiB);
    return {mmap, cache / 1024};
}

} // namespace

// Calling open on an open connection first closes it, so a second call reopens whatever file is
// now at the path; the file is checked here because the engine is opened without the create flag.
void SqliteConnection::open()
{
    close();
    const QString path = m_options.sqlitePath;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    if (!info.isFile() || !info.isReadable())
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı dosyası okunamıyor: %1").arg(path));

    configureEngine();
    sqlite3 *db = nullptr;
    // A connection belongs to one thread (workers open their own), so SQLite need not lock it on
    // every call: without the connection's mutex a large result reads markedly faster. The file
    // must exist: a database that went away is a lost connection, never a new empty file.
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine may hand back a handle even on failure; its message is more specific than the
    // generic text for the code, and it must still be closed.
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, message));
    }
    // Extended codes let raise() tell SQLITE_READONLY_DBMOVED apart from other read-only failures;
    // the primary code is recovered by masking the low byte.
    sqlite3_extended_result_codes(db, 1);
    // Both handlers receive this object, so it must outlive the handle; the progress handler runs
    // every 1000 virtual-machine instructions to check for a stop request or a passed deadline.
    sqlite3_busy_handler(db, &SqliteConnection::busyHandler, this);
    sqlite3_progress_handler(db, 1000, &SqliteConnection::progressHandler, this);
    installExtensions(db);

    // The first statements read the file's header: a file that is not a database fails here.
    const MemorySettings memory = memorySettings(info.size());
    const QByteArray pragmas =
        QStringLiteral("PRAGMA journal_mode=WAL;PRAGMA foreign_keys=ON;PRAGMA synchronous=NORMAL;"
                       "PRAGMA mmap_size=%1;PRAGMA cache_size=-%2")
            .arg(memory.mmapBytes)
            .arg(memory.cacheKib)
            .toLatin1();
    // On failure the handle is closed before m_db is set, so the connection stays closed and
    // requireOpen keeps reporting it.
    rc = sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, message));
    }
    // The device and inode recorded here are what requireOpen compares against on every later
    // call.
    m_file = fileIdentity(path);
    if (!m_file.valid) {
        sqlite3_close_v2(db);
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    }
    // Assigned only after every check has passed; startSession below needs m_db set.
    m_db = db;
    installUserFunctions(db);
    startSession();
}

// endSession runs first because it needs the open handle to delete the session row and roll back
// an open transaction; compiled procedures are dropped so a reopened file is read afresh.
void SqliteConnection::close()
{
    if (!m_db)
        return;
    endSession();
    clearStatementCache();
    m_procedures.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Device and inode of the path from stat; valid stays false when stat fails, for example when the
// file is gone.
SqliteConnection::FileIdentity SqliteConnection::fileIdentity(const QString &path)
{
    FileIdentity identity;
    identity.path = QFile::encodeName(path);
    struct stat st = {};
    if (::stat(identity.path.constData(), &st) == 0) {
        identity.device = quint64(st.st_dev);
        identity.inode = quint64(st.st_ino);
        identity.valid = true;
    }
    return identity;
}

sqlite3 *SqliteConnection::requireOpen()
{
    if (!m_db)
        throw Error(Error::Kind::Connection, QStringLiteral("Veritabanı bağlantısı kapalı"));
    // The file the connection opened must still be the one at its path: removed or replaced (a
    // restore, a copy moved over it), the handle reads a file nobody sees and loses what it writes.
    // The connection is closed then and reported lost; opening again takes the file that is there,
    // or fails when there is none.
    struct stat st = {};
    if (::stat(m_file.path.constData(), &st) != 0) {
        close();
        throw Error(Error::Kind::Connection,
                    QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(m_options.sqlitePath));
    }
    if (quint64(st.st_dev) != m_file.device || quint64(st.st_ino) != m_file.inode) {
        close();
        throw Error(Error::Kind::Connection,
                    QStringLiteral("Veritabanı dosyası değişti: %1").arg(m_options.sqlitePath));
    }
    return m_db;
}

// A nonzero return makes the engine stop the statement with SQLITE_INTERRUPT; the interrupt flag
// is tested first, and only a passed deadline sets m_timedOut, which raise() uses to choose
// between a time-out and a stop.
int SqliteConnection::progressHandler(void *self)
{
    auto *c = static_cast<SqliteConnection *>(self);
    if (c->m_interrupted.load())
        return 1;
    if (!c->m_deadline.isForever() && c->m_deadline.hasExpired()) {
        c->m_timedOut = true;
        return 1;
    }
    return 0;
}

// count is 0 on the first retry of one lock wait, which starts the clock; the wait ends at the
// smaller of the configured busy time-out (capped at 250 ms while the session row is written) and
// what remains of the call's deadline. Example: a 5000 ms time-out during a session write, after
// 240 ms waited, leaves 10 ms, so at most a 10 ms sleep follows.
int SqliteConnection::busyHandler(void *self, int count)
{
    auto *c = static_cast<SqliteConnection *>(self);
    if (count == 0) {
        c->m_busySince.start();
    }
    const qint64 waited = c->m_busySince.elapsed();
    const qint64 limit = c->m_sessionWrite ? std::min(c->m_options.busyTimeoutMilliseconds, SessionWriteWaitMs)
                                           : c->m_options.busyTimeoutMilliseconds;
    const qint64 left = std::min<qint64>(limit - waited, c->m_deadline.isForever() ? std::numeric_limits<qint64>::max()
                                                                                   : c->m_deadline.remainingTime());
    // Returning 0 makes the engine give up with SQLITE_BUSY; the wait is kept so raise() can
    // report how long it lasted.
    if (left <= 0) {
        c->m_busyWaited = waited;
        return 0;
    }
    static const int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    // Delays grow from 1 ms to 100 ms; from the twelfth retry on each sleep is 100 ms.
    const int delay = delays[std::min<int>(count, int(std::size(delays)) - 1)];
    QThread::msleep(ulong(std::min<qint64>(delay, left)));
    return 1;
}

// Always throws. The checks run in order: a passed deadline, then a stop request, then lock
// errors, then the codes that mean the file itself is unusable; anything else is General.
void SqliteConnection::raise(int rc, const QString &context) const
{
    const QString engineMessage =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Example: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR, so every I/O variant
    // maps to a Connection error.
    const int primary = rc & 0xff;
    if (primary == SQLITE_INTERRUPT && m_timedOut)
        throw Error(Error::Kind::Timeout,
                    QStringLiteral("Sorgu zaman aşımına uğradı (%1 saniye)").arg(m_timeoutSeconds));
    if (primary == SQLITE_INTERRUPT && m_interrupted.load())
        throw Error(Error::Kind::General, QStringLiteral("Sorgu durduruldu"));
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw Error(Error::Kind::Timeout, QStringLiteral("Veritabanı kilitli: %1 ms beklendi, işlem yapılamadı (%2)")
                                              .arg(m_busyWaited)
                                              .arg(engineMessage));
    // SQLITE_READONLY_DBMOVED is compared with the full code because its primary code alone covers
    // other read-only cases that stay General.
    const Error::Kind kind = primary == SQLITE_CANTOPEN || primary == SQLITE_NOTADB || primary == SQLITE_IOERR ||
                                     primary == SQLITE_MISUSE || rc == SQLITE_READONLY_DBMOVED
                                 ? Error::Kind::Connection
                                 : Error::Kind::General;
    throw Error(kind, context.isEmpty() ? engineMessage : context + QStringLiteral(": ") + engineMessage);
}

// An idle statement is taken out of the cache while leased, so the same SQL run again during the
// lease, as in a procedure that calls itself, prepares a second copy. Text with only comments
// prepares to a null statement, which is returned as is.
sqlite3_stmt *SqliteConnection::takeStatement(const QString &sql)
{
    auto it = m_idleStatements.find(sql);
    if (it != m_idleStatements.end()) {
        sqlite3_stmt *stmt = it.value();
        m_idleStatements.erase(it);
        return stmt;
    }
    const QByteArray utf8 = sql.toUtf8();
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        const int rc =
            sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
        if (rc == SQLITE_OK) {
            // Only one statement per preparation: anything left after the first one other than
            // whitespace is refused rather than silently ignored.
            if (tail && QByteArray(tail).trimmed().size() > 0) {
                sqlite3_finalize(stmt);
                throw Error(Error::Kind::General, QStringLiteral("Bir komut bekleniyordu: %1").arg(sql));
            }
            return stmt;
        }
        // A function written into sys_functions by another connection: register and try again.
        if (attempt == 0 && QByteArray(sqlite3_errmsg(m_db)).startsWith("no such function")) {
            installUserFunctions(m_db);
            continue;
        }
        // raise() throws, so the loop ends after at most one retry.
        raise(rc);
    }
}

// Reset and cleared bindings make the next lease start from a fresh state; when the cache is full,
// or the connection was closed while the statement was leased, it is finalized instead.
void SqliteConnection::returnStatement(const QString &sql, sqlite3_stmt *stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (m_idleStatements.size() >= MaxIdleStatements || !m_db)
        sqlite3_finalize(stmt);
    else
        m_idleStatements.insert(sql, stmt);
}

// Only idle statements are finalized here; leased ones are finalized when their lease ends after
// close, because m_db is null by then.
void SqliteConnection::clearStatementCache()
{
    for (sqlite3_stmt *stmt : std::as_const(m_idleStatements))
        sqlite3_finalize(stmt);
    m_idleStatements.clear();
}

// Runs one statement and appends to result. Inside a procedure (frame given) every named
// parameter, whatever its prefix, must be a variable of the frame; for a client statement only ':'
// names are looked up in params, so '@X' there is reported as not given.
void SqliteConnection::runStatement(const QString &sql, const Params *params, const CallFrame *frame, Result &result)
{
    StatementLease lease{this, sql, takeStatement(sql)};
    sqlite3_stmt *stmt = lease.stmt;
    if (!stmt)
        return; // only comments

    const int count = sqlite3_bind_parameter_count(stmt);
    for (int k = 1; k <= count; ++k) {
        const char *raw = sqlite3_bind_parameter_name(stmt, k);
        if (!raw)
            throw parameterError(QStringLiteral("Adsız parametre ('?') kullanılamaz"));
        // Skips the prefix character, so ":NAME" and "@NAME" both look up "NAME".
        const QString name = QString::fromUtf8(raw + 1);
        if (frame) {
            const CallFrame::Var *var = frame->find(name);
            if (!var)
                throw Error(Error::Kind::General, QStringLiteral("Tanımsız değişken: %1").arg(QString::fromUtf8(raw)));
            bindNative(stmt, k, var->value);
        } else {
            const Param *p = params && raw[0] == ':' ? findParam(*params, name) : nullptr;
            if (!p)
                throw parameterError(QStringLiteral("'%1' parametresine değer verilmedi").arg(QString::fromUtf8(raw)));
            bindNative(stmt, k, nativeFromParam(p->value, p->type));
        }
    }

    const int columns = sqlite3_column_count(stmt);
    // Procedures keep the engine's own values; the client gets dates and flags typed.
    const bool native = frame != nullptr;
    QStringList names;
    QList<ColumnKind> kinds;
    for (int c = 0; c < columns; ++c) {
        names.append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
        // Client results take dates and flags from the declared column type; procedure statements
        // keep the engine's plain values so variables compare and bind as the engine stored them.
        kinds.append(native ? ColumnKind::Plain : columnKind(sqlite3_column_decltype(stmt, c)));
    }
    RowSet rows(names);
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            raise(rc);
        for (int c = 0; c < columns; ++c)
            appendValue(rows, stmt, c, kinds.at(c));
        m_firstRows.rowRead(rows);
    }
    rows.squeeze();
    // Only statements that can write count rows; a negative rowsAffected is lifted to 0 before the
    // first count, then counts add up over every piece and procedure statement of one call.
    if (!sqlite3_stmt_readonly(stmt)) {
        if (result.rowsAffected < 0)
            result.rowsAffected = 0;
        result.rowsAffected += sqlite3_changes64(m_db);
    }
    // A statement with no result columns, such as a plain INSERT, adds no row set.
    if (columns > 0)
        result.rowSets.append(std::move(rows));
}

// The statement is counted before the scope exists; a procedure call is recognised and parameters
// checked on the text as written, before translation. The pieces are not wrapped in a transaction:
// each one commits on its own unless the caller has one open.
Result SqliteConnection::execute(const QString &statement, const Params &params, int timeoutSeconds)
{
    requireOpen();
    countStatement();
    CommandScope scope(*this, timeoutSeconds);
    const Tokens tokens = tokenize(statement);
    if (std::optional<ExecCall> call = parseExecCall(tokens, true))
        return runExecCall(*call, params);

    checkParameters(tokens, params, false);
    Result result;
    const QString &translated = m_translations->translate(statement);
    const QList<Tokens> pieces = splitStatements(tokenize(translated));
    for (const Tokens &piece : pieces)
        runStatement(join(piece).trimmed(), &params, nullptr, result);
    return result;
}

// The row is read on every call; compilation is redone only when the stored declaration or body
// differs from the cached one, keyed by the lower-cased name.
std::shared_ptr<Procedure> SqliteConnection::loadProcedure(const QString &name)
{
    Result found;
    static const QString lookup = QStringLiteral("SELECT params, body FROM sys_procedures WHERE name = :NAME");
    const Params key{Param{QStringLiteral("NAME"), Type::Text, Direction::Input, name}};
    try {
        runStatement(lookup, &key, nullptr, found);
    } catch (const Error &e) {
        // A General error here is read as a database without procedures; Connection and Timeout
        // errors pass through unchanged.
        if (e.kind() == Error::Kind::General) // no sys_procedures table
            throw Error(Error::Kind::General, noProcedure(name));
        throw;
    }
    const RowSet &rows = found.first();
    if (rows.isEmpty())
        throw Error(Error::Kind::General, noProcedure(name));
    const QString declaration = rows.text(0, QStringLiteral("params"));
    const QString body = rows.text(0, QStringLiteral("body"));
    std::shared_ptr<Procedure> &cached = m_procedures[name.toLower()];
    if (!cached || cached->declaration != declaration || cached->body != body)
        cached = compileProcedure(name, declaration, body);
    return cached;
}

QVariant SqliteConnection::evaluate(const QString &expression, const CallFrame &frame)
{
    return evaluateQuery(expressionQuery(expression), frame);
}

// Gives the first column of the first row; no row or no column gives null, and further rows are
// ignored.
QVariant SqliteConnection::evaluateQuery(const QString &query, const CallFrame &frame)
{
    Result r;
    runStatement(query, nullptr, &frame, r);
    const RowSet &rows = r.first();
    return rows.isEmpty() || rows.columnCount() == 0 ? QVariant() : rows.at(0, 0);
}

// Inside a transaction a savepoint makes the call undo only its own work on failure, leaving the
// caller's transaction open.
void SqliteConnection::runAtomically(bool writes, const std::function<void()> &body)
{
    // Outside a transaction the call is one: a writer takes the write lock at once, so that it
    // waits for another writer instead of failing half-way. Inside one it is a savepoint.
    const bool outer = sqlite3_get_autocommit(m_db) != 0;
    const char *begin = outer ? (writes ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED") : "SAVEPOINT velmora_call";
    int rc = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(rc);
    try {
        body();
    } catch (...) {
        // Without this a passed deadline would make the progress handler interrupt the rollback as
        // well.
        m_deadline = QDeadlineTimer(QDeadlineTimer::Forever); // the undo must not time out itself
        if (outer) {
            // The engine may already have rolled the transaction back on some errors, in which
            // case ROLLBACK is not issued again.
            if (!sqlite3_get_autocommit(m_db))
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            sqlite3_exec(m_db, "ROLLBACK TO velmora_call; RELEASE velmora_call", nullptr, nullptr, nullptr);
        }
        throw;
    }
    rc = sqlite3_exec(m_db, outer ? "COMMIT" : "RELEASE velmora_call", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // raise() reads the engine message, so the error is built before ROLLBACK can replace that
        // message, then thrown after the rollback.
        const Error failure = [&] {
            try {
                raise(rc);
            } catch (const Error &e) {
                return e;
            }
        }();
        if (outer && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw failure;
    }
}

namespace {

// Values of the declared parameters before a call: defaults, then what the caller gave.
void initialiseFrame(const Procedure &proc, CallFrame &frame,
                     const std::function<QVariant(const QString &)> &evaluateDefault)
{
    // Every declared parameter exists in the frame afterwards, null when it has no default;
    // defaults are evaluated with an empty frame, so they cannot refer to other parameters.
    for (const RoutineParam &p : proc.params)
        frame.declare(p.name, p.type,
                      p.defaultExpression.isEmpty() ? QVariant() : evaluateDefault(p.defaultExpression));
}

const RoutineParam *declaredParam(const Procedure &proc, const QString &name)
{
    for (const RoutineParam &p : proc.params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// Relies on initialiseFrame having created every declared parameter, so find never returns null
// here; output names are lower-cased and return_value is 0 when the procedure returned nothing.
void collectOutputs(const Procedure &proc, const CallFrame &frame, Result &result)
{
    for (const RoutineParam &p : proc.params)
        if (p.output)
            result.outputs.insert(p.name.toLower(), toClient(frame.find(p.name)->value, p.type));
    result.outputs.insert(QStringLiteral("return_value"),
                          frame.returnValue.isNull() ? QVariant(qint64(0)) : frame.returnValue);
}

} // namespace

// Runs the compiled instructions with pc as the index; the loop ends at the end of the code or at
// a Return, which ends only this procedure. Every row set and row count of nested calls goes into
// the same result.
void SqliteConnection::runProcedure(const Procedure &proc, CallFrame &frame, Result &result, int nesting)
{
    if (nesting > MaxNesting)
        throw Error(Error::Kind::General, QStringLiteral("%1: iç içe yordam çağrısı sınırı aşıldı").arg(proc.name));
    int pc = 0;
    const int size = int(proc.code.size());
    while (pc < size) {
        const Instruction &in = proc.code.at(pc);
        switch (in.op) {
        case Instruction::Sql:
            runStatement(in.text, nullptr, &frame, result);
            ++pc;
            break;
        case Instruction::Set:
            frame.set(in.variable, evaluateQuery(in.query, frame));
            ++pc;
            break;
        case Instruction::Declare:
            frame.declare(in.variable, in.type, in.text.isEmpty() ? QVariant() : evaluateQuery(in.query, frame));
            ++pc;
            break;
        case Instruction::JumpIfFalse: {
            const QVariant v = evaluateQuery(in.query, frame);
            // Example: for IF @N > 5 with @N = 3 the query yields 0 and pc jumps to target; a NULL
            // condition also reads as 0 and jumps.
            pc = v.toLongLong() != 0 ? pc + 1 : in.target;
            break;
        }
        case Instruction::Jump:
            pc = in.target;
            break;
        case Instruction::Return:
            if (!in.text.isEmpty())
                frame.returnValue = evaluateQuery(in.query, frame);
            return;
        case Instruction::Raise: {
            const QVariant message = evaluateQuery(in.query, frame);
            // A RAISE whose message evaluates to NULL reports the procedure's name instead.
            throw Error(Error::Kind::General, message.isNull() ? proc.name : message.toString());
        }
        case Instruction::Exec: {
            const std::shared_ptr<Procedure> callee = loadProcedure(in.call.procedure);
            CallFrame inner;
            // The callee's defaults see an empty frame, never the caller's variables.
            initialiseFrame(*callee, inner, [&](const QString &e) { return evaluate(e, CallFrame{}); });
            int position = 0;
            for (const ExecCall::Arg &arg : in.call.args) {
                const RoutineParam *target = nullptr;
                if (arg.name.isEmpty()) {
                    if (position >= callee->params.size())
                        throw parameterError(QStringLiteral("%1 yordamına fazla parametre verildi").arg(callee->name));
                    target = &callee->params.at(position++);
                } else if (!(target = declaredParam(*callee, arg.name))) {
                    throw parameterError(
                        QStringLiteral("%1 yordamının '@%2' adlı parametresi yok").arg(callee->name, arg.name));
                }
                // Each argument is evaluated on its own in the caller's frame, overriding the
                // callee's default.
                inner.declare(target->name, target->type, evaluate(arg.expression, frame));
            }
            runProcedure(*callee, inner, result, nesting + 1);
            // "EXEC p @A OUTPUT" writes the callee's value back into the caller's variable.
            position = 0;
            // Positions are counted again in the same order as above; only an OUTPUT argument that
            // is a single variable token is written back, so "EXEC p 5 OUTPUT" returns nothing.
            for (const ExecCall::Arg &arg : in.call.args) {
                const RoutineParam *target =
                    arg.name.isEmpty() ? &callee->params.at(position++) : declaredParam(*callee, arg.name);
                const Tokens expr = tokenize(arg.expression);
                if (arg.output && expr.size() == 1 && expr.at(0).kind == Token::Param)
                    frame.set(expr.at(0).text.mid(1), inner.find(target->name)->value);
            }
            ++pc;
            break;
        }
        }
    }
}

// Arguments are evaluated in one SELECT with the client's parameters: "EXEC p :A, 5" runs "SELECT
// :A, 5" and value i is the value of argument i. The OUTPUT flag of an argument is not used here;
// outputs come from collectOutputs.
Result SqliteConnection::runExecCall(const ExecCall &call, const Params &params)
{
    const std::shared_ptr<Procedure> proc = loadProcedure(call.procedure);

    // The arguments are evaluated together, with the caller's parameters bound.
    Tokens argTokens;
    QStringList expressions;
    for (const ExecCall::Arg &arg : call.args) {
        const Tokens t = tokenize(arg.expression);
        argTokens += t;
        expressions.append(join(translateTsql(t)));
    }
    checkParameters(argTokens, params, false);
    QList<QVariant> values;
    if (!expressions.isEmpty()) {
        Result r;
        runStatement(QStringLiteral("SELECT ") + expressions.join(QStringLiteral(", ")), &params, nullptr, r);
        const RowSet &row = r.first();
        for (int c = 0; c < row.columnCount(); ++c)
            values.append(row.at(0, c));
    }

    CallFrame frame;
    initialiseFrame(*proc, frame, [&](const QString &e) { return evaluate(e, CallFrame{}); });
    int position = 0;
    for (qsizetype i = 0; i < call.args.size(); ++i) {
        const ExecCall::Arg &arg = call.args.at(i);
        const RoutineParam *target = nullptr;
        if (arg.name.isEmpty()) {
            if (position >= proc->params.size())
                throw parameterError(QStringLiteral("%1 yordamına fazla parametre verildi").arg(proc->name));
            target = &proc->params.at(position++);
        } else if (!(target = declaredParam(*proc, arg.name))) {
            throw parameterError(QStringLiteral("%1 yordamının '@%2' adlı parametresi yok").arg(proc->name, arg.name));
        }
        QVariant v = values.value(i);
        // That SELECT ran as a client statement and typed dates and flags for the client, so they
        // are turned back into the engine's form before they enter the frame.
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::Bool)
            v = nativeFromParam(v, v.typeId() == QMetaType::QDate  ? Type::Date
                                   : v.typeId() == QMetaType::Bool ? Type::Boolean
                                                                   : Type::DateTime);
        frame.declare(target->name, target->type, v);
    }

    Result result;
    runAtomically(proc->writes, [&] { runProcedure(*proc, frame, result, 0); });
    collectOutputs(*proc, frame, result);
    return result;
}

// Parameters may be named with or without ':' or '@'; RETURN_VALUE is accepted without being
// declared, and an output parameter given as null is left at its default.
Result SqliteConnection::callProcedure(const QString &name, const Params &params, int timeoutSeconds)
{
    requireOpen();
    countStatement();
    CommandScope scope(*this, timeoutSeconds);
    const std::shared_ptr<Procedure> proc = loadProcedure(bareParamName(name));

    CallFrame frame;
    initialiseFrame(*proc, frame, [&](const QString &e) { return evaluate(e, CallFrame{}); });
    for (const Param &p : params) {
        const QString pname = bareParamName(p.name);
        const RoutineParam *target = declaredParam(*proc, pname);
        if (!target) {
            if (pname.compare(QLatin1String("RETURN_VALUE"), Qt::CaseInsensitive) == 0)
                continue;
            throw parameterError(QStringLiteral("%1 yordamının '@%2' adlı parametresi yok").arg(proc->name, pname));
        }
        if (p.direction == Direction::Output && p.value.isNull())
            continue;
        frame.declare(target->name, target->type, nativeFromParam(p.value, p.type));
    }

    Result result;
    runAtomically(proc->writes, [&] { runProcedure(*proc, frame, result, 0); });
    collectOutputs(*proc, frame, result);
    // Parameters the caller asked back that the procedure does not mark OUTPUT read their last value.
    for (const Param &p : params) {
        const QString pname = bareParamName(p.name);
        // Input parameters and names already reported by collectOutputs are skipped.
        if (p.direction == Direction::Input || result.outputs.contains(pname.toLower()))
            continue;
        if (const RoutineParam *target = declaredParam(*proc, pname))
            result.outputs.insert(pname.toLower(), toClient(frame.find(target->name)->value, target->type));
    }
    return result;
}

// The same argument checks as a call, without evaluating anything; position++ compares its value
// before the increment, so with two parameters a third positional argument throws.
void SqliteConnection::matchArguments(const Procedure &proc, const ExecCall &call) const
{
    int position = 0;
    for (const ExecCall::Arg &arg : call.args) {
        if (arg.name.isEmpty()) {
            if (position++ >= proc.params.size())
                throw parameterError(QStringLiteral("%1 yordamına fazla parametre verildi").arg(proc.name));
        } else if (!declaredParam(proc, arg.name)) {
            throw parameterError(QStringLiteral("%1 yordamının '@%2' adlı parametresi yok").arg(proc.name, arg.name));
        }
    }
}

// Prepares each statement without running it, so syntax, unknown tables and unknown functions fail
// here; the prepared statements stay in the idle cache and a later execute of the same text reuses
// them. Nothing is counted and no time-out scope is set.
void SqliteConnection::validate(const QString &statement)
{
    requireOpen();
    const Tokens tokens = tokenize(statement);
    QStringList sqlPieces;
    if (std::optional<ExecCall> call = parseExecCall(tokens, true)) {
        const std::shared_ptr<Procedure> proc = loadProcedure(call->procedure);
        matchArguments(*proc, *call);
        QStringList expressions;
        for (const ExecCall::Arg &arg : call->args)
            expressions.append(join(translateTsql(tokenize(arg.expression))));
        if (!expressions.isEmpty())
            sqlPieces.append(QStringLiteral("SELECT ") + expressions.join(QStringLiteral(", ")));
    } else {
        for (const Tokens &piece : splitStatements(tokenize(m_translations->translate(statement))))
            sqlPieces.append(join(piece).trimmed());
    }
    for (const QString &sql : std::as_const(sqlPieces))
        StatementLease lease{this, sql, takeStatement(sql)};
}

// Checks only that the procedure exists and that each name is a declared parameter or
// RETURN_VALUE.
void SqliteConnection::validateProcedure(const QString &name, const QStringList &parameterNames)
{
    requireOpen();
    const std::shared_ptr<Procedure> proc = loadProcedure(bareParamName(name));
    for (const QString &p : parameterNames) {
        const QString bare = bareParamName(p);
        if (!declaredParam(*proc, bare) && bare.compare(QLatin1String("RETURN_VALUE"), Qt::CaseInsensitive) != 0)
            throw parameterError(QStringLiteral("%1 yordamının '@%2' adlı parametresi yok").arg(proc->name, bare));
    }
}

// Runs the text as a whole through sqlite3_exec: no translation, no parameters, no statement cache
// and no deadline, since a time-out of 0 means none.
void SqliteConnection::executeScript(const QString &sql)
{
    requireOpen();
    CommandScope scope(*this, 0);
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        // Lock errors go through raise() to be reported as a time-out with the time waited; other
        // failures keep the engine's message.
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            raise(rc);
        throw Error(Error::Kind::General, text);
    }
    // Registers the user functions again after the script, as takeStatement does when it meets an
    // unknown function.
    installUserFunctions(m_db);
}

} // namespace db
