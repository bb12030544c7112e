/*
 * Loads the SQL texts compiled into Qt resources under :/companydb/sql/: whole scripts by name,
 * and procedures and functions parsed from one file per object. parseStoredObjects turns one
 * file's text into one StoredObject per variant. objectsIn applies it to every .sql file of a
 * folder in name order. storedObjectsDigest hashes both lists, so two sets can be compared by a
 * single string. Every read goes through readResource, which throws db::Error for a resource that
 * is not there.
 */
#include "companydb/sqlscripts.h"

#include "db/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace companydb::detail {

namespace {

using db::Error;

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
    // Sorting by name fixes the order of the objects, and the digest depends on that order.
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        objects.append(parseStoredObjects(QFileInfo(file).completeBaseName(), readResource(dir.filePath(file))));
    return objects;
}

Error definitionError(const QString &name, const QString &what)
{
    return Error(Error::Kind::General, name + QStringLiteral(": ") + what);
}

} // namespace

QList<StoredObject> parseStoredObjects(const QString &name, const QString &text)
{
    // These patterns are matched against the trimmed line. Only the first @params line is taken;
    // any later one falls through to the comment check and is dropped.
    static const QRegularExpression params(QStringLiteral("^--\\s*@params:(.*)$"));
    static const QRegularExpression variants(QStringLiteral("^--\\s*@variants:(.*)$"));
    // This pattern is tested on the untrimmed line and anchors at its end, so a mark only counts
    // when it comes last on a line.
    static const QRegularExpression only(QStringLiteral("\\s*--\\s*@only\\s+(\\S+)\\s*$"));
    QString declaration;
    QStringList names;
    bool paramsSeen = false;
    // The body's lines, each with the variant it belongs to (empty: every variant).
    QList<std::pair<QString, QString>> lines;
    // The line is taken by value because a trailing @only mark is cut off it below.
    for (QString line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!paramsSeen) {
            const QRegularExpressionMatch match = params.match(trimmed);
            if (match.hasMatch()) {
                declaration = match.captured(1).trimmed();
                paramsSeen = true;
                continue;
            }
        }
        // Only the first @variants line is read; any later one is dropped as a comment. A line
        // that names no procedure throws at once.
        if (names.isEmpty()) {
            const QRegularExpressionMatch match = variants.match(trimmed);
            if (match.hasMatch()) {
                for (const QString &variant : match.captured(1).split(QLatin1Char(',')))
                    if (!variant.trimmed().isEmpty())
                        names << variant.trimmed();
                if (names.isEmpty())
                    throw definitionError(name, QStringLiteral("\"-- @variants:\" names no procedure"));
                continue;
            }
        }
        // This drops every other comment line. A line made only of "-- @only name" also ends here,
        // so it marks nothing.
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        QString owner;
        const QRegularExpressionMatch mark = only.match(line);
        if (mark.hasMatch()) {
            owner = mark.captured(1);
            // Truncating at the start of the match also removes the spaces before the mark, so
            // "SELECT 1;   -- @only ap_B" becomes "SELECT 1;".
            line.truncate(mark.capturedStart(0));
        }
        lines.append({line, owner});
    }
    // This check runs after the whole text is read, so the @params line is accepted on any line.
    if (!paramsSeen)
        throw definitionError(name, QStringLiteral("the file has no \"-- @params:\" line"));
    // Without @variants, the single object takes the file's name.
    if (names.isEmpty())
        names << name;
    // Every mark is checked before any object is built, so one unknown variant name fails the
    // whole file.
    for (const auto &[line, owner] : std::as_const(lines))
        if (!owner.isEmpty() && !names.contains(owner))
            throw definitionError(name, QStringLiteral("\"-- @only %1\" names no variant of the file").arg(owner));
    QList<StoredObject> objects;
    for (const QString &variant : std::as_const(names)) {
        QStringList body;
        for (const auto &[line, owner] : std::as_const(lines)) {
            if (!owner.isEmpty() && owner != variant)
                continue;
            // Blank lines at the start are skipped, and those at the end are removed below. Blank
            // lines inside the body become empty strings. Example: variants ap_A, ap_B with lines
            // "X" and "Y -- @only ap_B" give ap_A the body "X" and ap_B the body "X\nY".
            if (line.trimmed().isEmpty() && body.isEmpty())
                continue;
            body.append(line.trimmed().isEmpty() ? QString() : line);
        }
        while (!body.isEmpty() && body.constLast().isEmpty())
            body.removeLast();
        objects.append({variant, declaration, body.join(QLatin1Char('\n'))});
    }
    return objects;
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
    // Procedures are hashed before functions. 0x01 separates the fields, 0x02 ends each object and
    // 0x03 ends each list, so moving text across a field or object boundary changes the digest.
    // Each call reads all the resources again.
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
    // Lowercase hex of the SHA-256, 64 characters long.
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace companydb::detail
