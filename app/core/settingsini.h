#pragma once

#include <QString>
#include <QStringList>

// The settings file in the plain form the installations already have: "[Section]" lines and
// "key=value" lines, UTF-8 (a file that is not valid UTF-8 is read as Windows-1254). Values are kept exactly as they
// stand ("-1", "False", Base64 with
// "="); only the blanks around keys and values are dropped, as the system's own ini reader does.
// Section and key names match case-insensitively; the first of two equal keys wins. Writing one
// key keeps every other line, comment and blank line in place.
class IniFile
{
public:
    enum class Status {
        Ok,        // read
        Missing,   // no such file: every key gives its default
        Unreadable // a file (or a folder) stands there but cannot be read
    };

    IniFile() = default;

    // Reads the file; on Missing and Unreadable the object is empty.
    static IniFile load(const QString &path, Status *status = nullptr);

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // Replaces the key's value or adds the key at the end of its section (adding the section at
    // the end of the file when it is missing). A section, key or value that would break the line
    // form (line breaks, "=" or "[" in a key, "]" in a section) is refused with false.
    bool setValue(const QString &section, const QString &key, const QString &value);

    // Writes the whole file (through a temporary file where the folder allows it). False on any error.
    bool save(const QString &path) const;

    QString toText() const;

private:
    // Index of the section's header line, -1 when missing.
    qsizetype findSection(const QString &section) const;
    // Index of the key's line within the section starting after header, -1 when missing.
    qsizetype findKey(qsizetype header, const QString &key) const;
    // One past the last line of the section whose header is at header.
    qsizetype sectionEnd(qsizetype header) const;

    QStringList m_lines;
    bool m_crlf = false;
    bool m_bom = false;
    enum class Utf16 { No, LittleEndian, BigEndian };
    Utf16 m_utf16 = Utf16::No;
};
