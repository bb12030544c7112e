/*
 * Answers the compiled-in version for an empty path or for a path that resolves to this program's
 * own file, and an empty text for any other path.
 */
#include "platform/version.h"

#include "velmora_version.h"

#include <QCoreApplication>
#include <QFileInfo>

QString VersiyonBilgisi(const QString &programPath)
{
    const QString own = QStringLiteral(VELMORA_VERSION_TEXT);
    if (programPath.isEmpty())
        return own;
    const QString self = QCoreApplication::applicationFilePath();
    if (!self.isEmpty() && QFileInfo(programPath).canonicalFilePath() == QFileInfo(self).canonicalFilePath())
        return own;
    return QString();
}
