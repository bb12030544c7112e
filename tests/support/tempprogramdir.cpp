/*
 * Writes, reads and checks files inside a temporary program folder by paths relative to it, so
 * tests can set up and inspect installation files.
 */
#include "tests/support/tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempProgramDir::TempProgramDir() : m_dir(QDir::tempPath() + QStringLiteral("/velmora-program-XXXXXX"))
{
}

bool TempProgramDir::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString path = filePath(relative);
    // Missing parent folders are created first, so "a/b/c.ini" works in an empty folder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte was written; a short write counts as failure.
    return file.write(content) == content.size();
}

QByteArray TempProgramDir::readFile(const QString &relative) const
{
    QFile file(filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempProgramDir::exists(const QString &relative) const
{
    return QFileInfo::exists(filePath(relative));
}

} // namespace testsupport
