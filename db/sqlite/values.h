#pragma once

#include "db/rowset.h"
#include "db/sqlite/routines.h"
#include "db/value.h"

#include <QVariant>

struct sqlite3_stmt;

namespace db::sqlite {

// Values inside the engine are SQLite's own: NULL (invalid QVariant), qint64, double, QString
// (dates as ISO text) and QByteArray.

// A parameter of the client in the engine's form; an empty text stays an empty text.
QVariant nativeFromParam(const QVariant &value, Type type);
void bindNative(sqlite3_stmt *stmt, int index, const QVariant &value);

enum class ColumnKind { Plain, Boolean, Date, DateTime };
ColumnKind columnKind(const char *declaredType);
QVariant readNative(sqlite3_stmt *stmt, int column);
// The value as the client reads it: DATE and DATETIME columns as QDate/QDateTime, BIT as bool.
QVariant readClient(sqlite3_stmt *stmt, int column, ColumnKind kind);

// Appends the column's value to the row set's next cell as readClient gives it, straight from
// the engine's buffers (no QVariant for numbers and plain texts).
void appendValue(RowSet &rows, sqlite3_stmt *stmt, int column, ColumnKind kind);

// A value given to a declared parameter or variable, brought to its type.
QVariant coerce(const QVariant &native, RoutineParam::Type type);
// An output parameter as the client reads it.
QVariant toClient(const QVariant &native, RoutineParam::Type type);

} // namespace db::sqlite
