#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh program folder in a temporary place (what the program's own folder is in a real run:
// "Ayarlar.ini", "Media", the log). Removed with everything in it when the fixture ends.
class TempProgramDir
{
public:
    TempProgramDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // Writes a file below the folder, making the folders on the way; false on failure.
    bool writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const; // empty when missing
    bool exists(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
