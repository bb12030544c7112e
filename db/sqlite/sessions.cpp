// The sessions of the embedded company database. A server lists its connections with the client's
// application name; the file has no server, so each connection that names an application keeps a
// row of its own in TB_OTURUM while it is open (ap_OnlineMusteri reads them).

#include "db/clock.h"
#include "db/sqlite/sqliteconnection.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

// Statements counted between two writes of the session row, at most this often (by the database's
// clock, which GETDATE() reads too).
constexpr qint64 SessionWriteIntervalSeconds = 30;
// A row of another machine whose last activity is older than this is taken as left behind: an open
// client runs statements on its timers far more often.
constexpr int AbandonedAfterHours = 24;

QByteArray now()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
}

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return !(::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
}

// One statement with its values bound, run to its end; false when the engine refused it.
class Write
{
public:
    Write(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Write() { sqlite3_finalize(m_stmt); }
    Write(const Write &) = delete;
    Write &operator=(const Write &) = delete;

    Write &text(int index, const QByteArray &value)
    {
        m_texts.push_back(value);
        sqlite3_bind_text(m_stmt, index, m_texts.back().constData(), int(m_texts.back().size()), SQLITE_TRANSIENT);
        return *this;
    }
    Write &integer(int index, qint64 value)
    {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    bool run()
    {
        if (!m_stmt)
            return false;
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        return rc == SQLITE_DONE;
    }
    // The first column of the first row, 0 when there is none.
    qint64 value()
    {
        qint64 v = 0;
        if (m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW)
            v = sqlite3_column_int64(m_stmt, 0);
        sqlite3_reset(m_stmt);
        return v;
    }
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
    std::vector<QByteArray> m_texts;
};

} // namespace

void SqliteConnection::startSession()
{
    m_sessionId = 0;
    m_statements = 0;
    if (m_options.applicationName.isEmpty() || !m_db)
        return;
    if (Write(m_db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'TB_OTURUM'").value() == 0)
        return; // a file of an older schema, or not a company database

    // "<user>.t<terminal>.v<version>"; another name is the user as a whole.
    static const QRegularExpression form(QStringLiteral("^(.+?)\\.t(\\d+)\\.v(.*)$"));
    const QRegularExpressionMatch m = form.match(m_options.applicationName);
    const QString user = m.hasMatch() ? m.captured(1) : m_options.applicationName;
    const QByteArray machine = QSysInfo::machineHostName().toUtf8();
    const qint64 pid = QCoreApplication::applicationPid();

    m_sessionWrite = true;
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_sessionWrite = false;
        return;
    }
    bool ok = true;
    {
        // Rows of this machine's processes that ended without closing, and old rows of others.
        std::vector<qint64> gone;
        Write mine(m_db, "SELECT OTURUM_ID, SUREC FROM TB_OTURUM WHERE MAKINE = ?1");
        mine.text(1, machine);
        if (mine.handle()) {
            while (sqlite3_step(mine.handle()) == SQLITE_ROW)
                if (!processAlive(sqlite3_column_int64(mine.handle(), 1)))
                    gone.push_back(sqlite3_column_int64(mine.handle(), 0));
            sqlite3_reset(mine.handle());
        }
        Write remove(m_db, "DELETE FROM TB_OTURUM WHERE OTURUM_ID = ?1");
        for (const qint64 id : gone)
            ok = ok && remove.integer(1, id).run();
        const QByteArray limit = Clock::now()
                                     .addSecs(-qint64(AbandonedAfterHours) * 3600)
                                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                     .toLatin1();
        ok = ok && Write(m_db, "DELETE FROM TB_OTURUM WHERE MAKINE <> ?1 AND SON_ISLEM < ?2")
                       .text(1, machine)
                       .text(2, limit)
                       .run();

        const QByteArray started = now();
        Write add(m_db, "INSERT INTO TB_OTURUM (UYGULAMA, KULLANICI, TERMINAL, VERSIYON, MAKINE, SUREC, BASLAMA, "
                        "SON_ISLEM, SORGU_SAYISI) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, 0)");
        add.text(1, m_options.applicationName.toUtf8()).text(2, user.toUtf8());
        if (m.hasMatch())
            add.integer(3, m.captured(2).toLongLong());
        add.text(4, m.hasMatch() ? m.captured(3).toUtf8() : QByteArray("")).text(5, machine).integer(6, pid);
        add.text(7, started);
        ok = ok && add.run();
    }
    if (ok && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_sessionId = sqlite3_last_insert_rowid(m_db);
        m_sessionWritten = Clock::now();
    } else {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    m_sessionWrite = false;
}

void SqliteConnection::countStatement()
{
    if (m_sessionId == 0)
        return;
    ++m_statements;
    // Only between the caller's transactions: the row is written on its own, never as part of them.
    const QDateTime moment = Clock::now();
    if (qAbs(m_sessionWritten.secsTo(moment)) < SessionWriteIntervalSeconds || !sqlite3_get_autocommit(m_db))
        return;
    m_sessionWrite = true;
    Write(m_db, "UPDATE TB_OTURUM SET SON_ISLEM = ?2, SORGU_SAYISI = ?3 WHERE OTURUM_ID = ?1")
        .integer(1, m_sessionId)
        .text(2, moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1())
        .integer(3, m_statements)
        .run();
    m_sessionWrite = false;
    m_sessionWritten = moment;
}

void SqliteConnection::endSession()
{
    if (m_sessionId == 0 || !m_db)
        return;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_sessionWrite = true;
    Write(m_db, "DELETE FROM TB_OTURUM WHERE OTURUM_ID = ?1").integer(1, m_sessionId).run();
    m_sessionWrite = false;
    m_sessionId = 0;
}

} // namespace db
