#include "companydb/sqlscripts.h"

#include "db/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace companydb::detail {

namespace {

const QString Root = QStringLiteral(":/companydb/sql/");

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(db::Error::Kind::General, QStringLiteral("missing resource ") + path);
    return QString::fromUtf8(file.readAll());
}

QList<StoredObject> objectsIn(const QString &folder)
{
    QList<StoredObject> objects;
    const QDir dir(Root + folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        objects.append(parseStoredObject(QFileInfo(file).completeBaseName(), readResource(dir.filePath(file))));
    return objects;
}

} // namespace

StoredObject parseStoredObject(const QString &name, const QString &text)
{
    static const QRegularExpression header(QStringLiteral("^--\\s*@params:(.*)$"));
    StoredObject object;
    object.name = name;
    QStringList body;
    bool headerSeen = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!headerSeen) {
            const QRegularExpressionMatch match = header.match(trimmed);
            if (match.hasMatch()) {
                object.params = match.captured(1).trimmed();
                headerSeen = true;
                continue;
            }
        }
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        if (trimmed.isEmpty() && body.isEmpty())
            continue;
        body.append(line.trimmed().isEmpty() ? QString() : line);
    }
    while (!body.isEmpty() && body.constLast().isEmpty())
        body.removeLast();
    if (!headerSeen)
        throw db::Error(db::Error::Kind::General, name + QStringLiteral(": the file has no \"-- @params:\" line"));
    object.body = body.join(QLatin1Char('\n'));
    return object;
}

QString script(const QString &name)
{
    return readResource(Root + name + QStringLiteral(".sql"));
}

QList<StoredObject> procedures()
{
    return objectsIn(QStringLiteral("procedures"));
}

QList<StoredObject> functions()
{
    return objectsIn(QStringLiteral("functions"));
}

QString storedObjectsDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QList<StoredObject> &list : {procedures(), functions()}) {
        for (const StoredObject &o : list) {
            hash.addData(o.name.toUtf8());
            hash.addData(QByteArrayView("\x01", 1));
            hash.addData(o.params.toUtf8());
            hash.addData(QByteArrayView("\x01", 1));
            hash.addData(o.body.toUtf8());
            hash.addData(QByteArrayView("\x02", 1));
        }
        hash.addData(QByteArrayView("\x03", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace companydb::detail
