#include "app/core/settingsini.h"

#include "platform/crypto.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The section name of a header line, or a null string when the line is no header.
QString headerName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return {};
    QString name = t.mid(1, close - 1).trimmed();
    if (name.isNull())
        name = QLatin1String(""); // "[]" is a header too
    return name;
}

// Splits a key line at its first "="; false for comments and lines without "=".
bool splitKeyLine(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (key)
        *key = t.left(eq).trimmed();
    if (value)
        *value = t.mid(eq + 1).trimmed();
    return true;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

IniFile IniFile::load(const QString &path, Status *status)
{
    IniFile ini;
    auto report = [status](Status s) {
        if (status)
            *status = s;
    };
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        report(Status::Missing);
        return ini;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        report(Status::Unreadable);
        return ini;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(Status::Unreadable);
        return ini;
    }
    QString text;
    // Notepad saves "Unicode" as UTF-16 with its byte-order mark: read, and written back, as such.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        ini.m_utf16 = bytes.startsWith("\xFF\xFE") ? Utf16::LittleEndian : Utf16::BigEndian;
        QStringDecoder utf16(ini.m_utf16 == Utf16::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        text = utf16.decode(bytes.mid(2));
        if (utf16.hasError()) {
            report(Status::Unreadable);
            return ini;
        }
        ini.m_crlf = text.contains(QLatin1String("\r\n"));
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            ini.m_bom = true;
            bytes.remove(0, 3);
        }
        ini.m_crlf = bytes.contains("\r\n");
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        // Files written by older tools are in the Turkish Windows code page; they are read as such
        // (and written back as UTF-8) rather than losing their letters.
        if (utf8.hasError())
            text = crypto::fromWindows1254(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ini.m_lines = text.split(QLatin1Char('\n'));
    // A final line break leaves one empty piece behind; it is written back by toText().
    if (!ini.m_lines.isEmpty() && ini.m_lines.constLast().isEmpty())
        ini.m_lines.removeLast();
    report(Status::Ok);
    return ini;
}

qsizetype IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString name = headerName(m_lines.at(i));
        if (!name.isNull() && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && headerName(m_lines.at(i)).isNull())
        ++i;
    return i;
}

qsizetype IniFile::findKey(qsizetype header, const QString &key) const
{
    const qsizetype end = sectionEnd(header);
    QString name;
    for (qsizetype i = header + 1; i < end; ++i)
        if (splitKeyLine(m_lines.at(i), &name, nullptr) && name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const qsizetype header = findSection(section);
    return header >= 0 && findKey(header, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return defaultValue;
    const qsizetype line = findKey(header, key);
    if (line < 0)
        return defaultValue;
    QString value;
    splitKeyLine(m_lines.at(line), nullptr, &value);
    return value;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString k = key.trimmed();
    if (k.isEmpty() || hasLineBreak(k) || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char('[')) ||
        isComment(k) || hasLineBreak(value) || hasLineBreak(section) || section.contains(QLatin1Char(']')))
        return false;
    qsizetype header = findSection(section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        header = m_lines.size() - 1;
    }
    const qsizetype line = findKey(header, k);
    if (line >= 0) {
        // The key keeps the spelling it had in the file.
        QString name;
        splitKeyLine(m_lines.at(line), &name, nullptr);
        m_lines[line] = name + QLatin1Char('=') + value.trimmed();
        return true;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays.
    qsizetype insertAt = sectionEnd(header);
    while (insertAt > header + 1 && m_lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, k + QLatin1Char('=') + value.trimmed());
    return true;
}

QString IniFile::toText() const
{
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &line : m_lines)
        text += line + eol;
    return text;
}

bool IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    // A program folder may let the file be written but not a new file created beside it.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    if (m_utf16 != Utf16::No) {
        QStringEncoder utf16(m_utf16 == Utf16::LittleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                             QStringEncoder::Flag::Stateless);
        bytes = m_utf16 == Utf16::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        bytes += QByteArray(utf16.encode(toText()));
    } else {
        bytes = m_bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        bytes += toText().toUtf8();
    }
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
