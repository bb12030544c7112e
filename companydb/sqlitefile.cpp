/*
 * Wraps one SQLite connection and its prepared statements, and turns every failing SQLite call
 * into a db::Error that carries SQLite's message. SqliteFile opens the connection and owns it.
 * Statement borrows the raw handle from the file, prepares its text once, then binds, steps and
 * resets so the same statement can be run again. scalar is built on a short-lived Statement for
 * queries that give back one value.
 */
#include "companydb/sqlitefile.h"

#include "db/error.h"
#include "db/sqlite/extensions.h"

#include <QVariant>
#include <sqlite3.h>

namespace companydb::detail {

namespace {

// Appends SQLite's latest error text for the connection to `what`. Callers pass at most the first
// 80 characters of the statement so the message stays short.
[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    throw db::Error(db::Error::Kind::General, what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

SqliteFile::SqliteFile(const QString &path, Mode mode)
{
    // configureEngine runs before every open, ahead of the first use of the engine.
    db::sqlite::configureEngine();
    const QByteArray name = path.toUtf8();
    // Existing mode leaves out SQLITE_OPEN_CREATE, so opening a missing file fails instead of
    // creating an empty one.
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, and that handle still has to be
        // closed. A null handle means SQLite could not allocate the connection object.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw db::Error(db::Error::Kind::Connection, path + QStringLiteral(": ") + message);
    }
    // Extended result codes let error codes tell sub-cases apart, such as SQLITE_CONSTRAINT_UNIQUE
    // rather than plain SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(m_db, 1);
    db::sqlite::installExtensions(m_db);
}

SqliteFile::~SqliteFile()
{
    // sqlite3_close_v2 puts off the real close while unfinalized statements remain.
    sqlite3_close_v2(m_db);
}

void SqliteFile::exec(const QString &sql)
{
    exec(sql.toUtf8().constData());
}

void SqliteFile::exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // sqlite3_exec hands over an error string allocated by SQLite, which must be released with
        // sqlite3_free. When it gives none, the connection's last message is used instead.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw db::Error(db::Error::Kind::General, message);
    }
}

qint64 SqliteFile::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

// Column 0 is always read as text, so a number comes back as a QString. With no row the QVariant
// is invalid. A NULL column gives a QVariant holding a null QString.
QVariant SqliteFile::scalar(const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    Statement statement(*this, text.constData());
    QVariant value;
    if (statement.next())
        value = statement.text(0);
    statement.reset();
    return value;
}

Statement::Statement(const SqliteFile &file, const char *sql) : m_db(file.handle())
{
    // The persistent flag tells SQLite the statement will be reused many times. The length -1
    // reads up to the terminating NUL, and only the first statement of the text is prepared.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
        fail(m_db, QString::fromUtf8(sql).left(80));
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::check(int rc)
{
    if (rc != SQLITE_OK)
        fail(m_db, QString::fromUtf8(sqlite3_sql(m_stmt)).left(80));
}

Statement &Statement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement &Statement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement &Statement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `utf8` is destroyed
    // when this method returns.
    check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int index, const char *latin1Text)
{
    // Each Latin-1 byte becomes one character, which the QString overload then encodes as UTF-8.
    return bind(index, QString::fromLatin1(latin1Text));
}

Statement &Statement::bindBlob(int index, const QByteArray &bytes)
{
    check(sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

void Statement::run()
{
    const int rc = sqlite3_step(m_stmt);
    // The reset happens right after the step, on success and on error alike, so the statement is
    // ready for the next set of binds. A SQLITE_ROW result counts as success, and any further rows
    // are discarded.
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(m_db, QString::fromUtf8(sqlite3_sql(m_stmt)).left(80));
}

// Unlike run, this does not reset on SQLITE_DONE, so the caller must call reset(). On an error it
// resets before throwing.
bool Statement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        fail(m_db, QString::fromUtf8(sqlite3_sql(m_stmt)).left(80));
    }
    return false;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString Statement::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // A NULL column gives a null QString. The byte count is taken after sqlite3_column_text, so it
    // measures the UTF-8 text that call produced.
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column)) : QString();
}

} // namespace companydb::detail
