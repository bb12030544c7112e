#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace companydb::detail {

// A stored procedure or scalar function as its file in sql/procedures or sql/functions gives it:
// the first line "-- @params: @A TEXT, @B REAL OUTPUT" declares the parameters, the rest is the
// body (comment lines dropped).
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

// Parses one object file (exposed for tests).
StoredObject parseStoredObject(const QString &name, const QString &text);

} // namespace companydb::detail
