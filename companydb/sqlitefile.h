#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace companydb::detail {

// One raw SQLite connection used to build a reference database: bulk loading goes past the data
// layer on purpose (one transaction, prepared statements reused for every row). The engine's
// functions and the TR collation are installed on it, so the schema, its views and defaults work.
class SqliteFile
{
public:
    // Create makes the file when it is missing (a database being built); Existing opens only a file
    // that is there, so that one removed meanwhile is an error, never a new empty database.
    enum class Mode { Existing, Create };
    explicit SqliteFile(const QString &path, Mode mode = Mode::Existing);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Runs one or more statements without parameters; throws db::Error with SQLite's message.
    void exec(const QString &sql);
    void exec(const char *sql);
    qint64 lastInsertRowId() const;
    // The first column of the first row of a statement without parameters (null QVariant if none).
    QVariant scalar(const QString &sql);

private:
    sqlite3 *m_db = nullptr;
};

// A prepared statement whose parameters are bound by position (1-based) and that is reset after
// every step, so that the same statement writes row after row.
class Statement
{
public:
    Statement(const SqliteFile &file, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, qint64 value);
    Statement &bind(int index, int value) { return bind(index, qint64(value)); }
    Statement &bind(int index, double value);
    Statement &bind(int index, const QString &text);
    Statement &bind(int index, const char *latin1Text);
    Statement &bindBlob(int index, const QByteArray &bytes);
    Statement &bindNull(int index);

    // Executes a statement that returns no rows.
    void run();
    // Steps once; true while a row is there. Call reset() when done with the rows.
    bool next();
    void reset();
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;

private:
    void check(int rc);

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace companydb::detail
