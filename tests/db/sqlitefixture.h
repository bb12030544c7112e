/*
 * Provides shared helpers for SQLite backend tests. They create a database file in a temporary
 * folder, open a db::SqliteConnection on it with a busy timeout, and build a db::Param. The error
 * helpers run a call and capture the db::Error it raises, and VERIFY_ERROR checks that error's
 * kind and message fragment.
 */
#pragma once

#include "db/sqlite/sqliteconnection.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

// An empty database file in a temporary folder (the backend opens only files that exist).
inline QString createDatabaseFile(const QTemporaryDir &dir, const QString &name = QStringLiteral("sirket.db"))
{
    const QString path = dir.filePath(name);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

inline std::unique_ptr<db::SqliteConnection> openDatabase(const QString &path, int busyMs = 5000)
{
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = path;
    options.busyTimeoutMilliseconds = busyMs;
    // Opened before returning, so callers receive a ready connection.
    auto c = std::make_unique<db::SqliteConnection>(options);
    c->open();
    return c;
}

inline db::Param param(const QString &name, const QVariant &value, db::Type type = db::Type::Text,
                       db::Direction direction = db::Direction::Input)
{
    return db::Param{name, type, direction, value};
}

// Runs the call and returns the error it raised; fails the test when it raised none.
template <typename F> db::Error expectError(F &&call)
{
    try {
        call();
    } catch (const db::Error &e) {
        return e;
    }
    // When the call raises nothing, a General error with this marker message comes back;
    // VERIFY_ERROR checks for the marker first, so the failure reads "no error raised" rather than
    // a kind mismatch.
    return db::Error(db::Error::Kind::General, QStringLiteral("<no error raised>"));
}

// The do/while(false) makes the macro a single statement. The call runs inside a lambda that
// captures by reference, while the QVERIFY2 and QCOMPARE checks run in the enclosing test function
// and return from it on failure.
#define VERIFY_ERROR(call, expectedKind, fragment)                                                                     \
    do {                                                                                                               \
        const db::Error e_ = expectError([&] { call; });                                                               \
        QVERIFY2(e_.message() != QLatin1String("<no error raised>"), "no error raised");                               \
        QCOMPARE(e_.kind(), expectedKind);                                                                             \
        QVERIFY2(e_.message().contains(fragment), qPrintable(e_.message()));                                           \
    } while (false)
