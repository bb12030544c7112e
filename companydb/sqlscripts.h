#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace companydb::detail {

// A stored procedure or scalar function as its file in sql/procedures or sql/functions gives it:
// the first line "-- @params: @A TEXT, @B REAL OUTPUT" declares the parameters, the rest is the
// body (comment lines dropped). A file may make several procedures of one body: a line
// "-- @variants: ap_A, ap_B" names them, and a body line ending in "-- @only ap_B" belongs to that
// one alone (the mark dropped); the other lines are every variant's.
struct StoredObject
{
    QString name;
    QString params;
    QString body;
};

QString script(const QString &name); // "schema", "views", "indexes", "search"
QList<StoredObject> procedures();
QList<StoredObject> functions();
// A digest of every procedure and function: tells whether a file holds this program's set.
QString storedObjectsDigest();

// Parses one object file named `name` (without ".sql"): its object, or one per variant. Throws
// db::Error naming the file for a file without "-- @params:" or a mark of no variant.
QList<StoredObject> parseStoredObjects(const QString &name, const QString &text);

} // namespace companydb::detail
