/*
 * Parses ";"-separated "key=value" connection text and builds from it an ODBC connection string or
 * a SQLite path, or a copy with the passwords masked. parseConnectionText underlies all of these.
 * It records each value both as text and as its span in the original, and masking uses that span
 * to replace the value in place. Key lookups are case-insensitive, and the first occurrence of a
 * key wins.
 */
#include "db/connectiontext.h"

namespace db {

namespace {

bool isPasswordKey(const QString &key)
{
    // Both spellings count as a password key, compared without regard to case.
    return key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0;
}

// An ODBC attribute value, braced when it could be misread (';', braces, '=' or outer spaces).
QString odbcValue(const QString &value)
{
    // Examples: "a;b" becomes "{a;b}", "x}y" becomes "{x}}y}" and " p" becomes "{ p}". An empty
    // value stays plain.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
                       !value.contains(QLatin1Char('}')) && !value.contains(QLatin1Char('=')) &&
                       value.trimmed() == value;
    if (plain)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

QString attribute(const QString &key, const QString &value)
{
    return key + QLatin1Char('=') + odbcValue(value) + QLatin1Char(';');
}

// The driver is recognised by a substring of its name or library file, in any case.
bool isFreeTds(const QString &driver)
{
    return driver.contains(QLatin1String("freetds"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("libtdsodbc"), Qt::CaseInsensitive);
}

} // namespace

QList<ConnectionTextPart> parseConnectionText(const QString &text)
{
    QList<ConnectionTextPart> parts;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // The key runs to '='.
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        // A ';' before the next '=' means the piece has no key. Example: in "Password=a;b;UID=u"
        // the piece "b" is joined to the password, whose value becomes "a;b".
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A piece without '=' belongs to the value before it: the login assembles the text
            // from raw values, so a password may contain ';'.
            const qsizetype end = semi < 0 ? n : semi;
            const bool emptyPiece = text.mid(i, end - i).trimmed().isEmpty();
            if (!parts.isEmpty() && !parts.last().quoted &&
                (!emptyPiece || (semi >= 0 && isPasswordKey(parts.last().key)))) {
                ConnectionTextPart &last = parts.last();
                last.valueLength = end - last.valueFrom;
                last.value = text.mid(last.valueFrom, last.valueLength).trimmed();
            }
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        ConnectionTextPart part;
        part.key = text.mid(i, eq - i).trimmed();
        qsizetype v = eq + 1;
        // Only spaces are skipped before a value; tabs are not.
        while (v < n && text.at(v) == QLatin1Char(' '))
            ++v;
        const QChar open = v < n ? text.at(v) : QChar();
        qsizetype end = v;
        // A brace value closes at '}' and a quoted value at its own quote character. A doubled
        // closer stands for one literal character, so "{a}}b}" gives "a}b". Text after the closer,
        // up to the next ';', is ignored, and an unclosed value runs to the end of the text.
        if (open == QLatin1Char('{') || open == QLatin1Char('"') || open == QLatin1Char('\'')) {
            const QChar close = open == QLatin1Char('{') ? QLatin1Char('}') : open;
            QString value;
            end = v + 1;
            while (end < n) {
                if (text.at(end) == close) {
                    if (end + 1 < n && text.at(end + 1) == close) {
                        value += close;
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                value += text.at(end++);
            }
            part.value = value;
            part.quoted = true;
            part.valueFrom = v;
            // The span includes the braces or quotes, so masking replaces them as well.
            part.valueLength = end - v;
            const qsizetype next = text.indexOf(QLatin1Char(';'), end);
            i = next < 0 ? n : next + 1;
        } else {
            end = semi < 0 ? n : semi;
            part.value = text.mid(v, end - v).trimmed();
            part.valueFrom = v;
            part.valueLength = end - v;
            i = semi < 0 ? n : semi + 1;
        }
        // A piece with an empty key, such as "=x", is dropped.
        if (!part.key.isEmpty())
            parts.append(part);
    }
    return parts;
}

QString connectionTextValue(const QString &text, const QString &key)
{
    for (const ConnectionTextPart &p : parseConnectionText(text))
        if (p.key.compare(key, Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

QString odbcConnectionString(const QString &companyText, const QString &driver)
{
    const QString dataSource = connectionTextValue(companyText, QStringLiteral("Data Source"));
    // The split is at the last comma: "srv,1433" gives host "srv" and port "1433", and "srv" alone
    // gives no port.
    const qsizetype comma = dataSource.lastIndexOf(QLatin1Char(','));
    const QString host = (comma < 0 ? dataSource : dataSource.left(comma)).trimmed();
    const QString port = comma < 0 ? QString() : dataSource.mid(comma + 1).trimmed();

    // The driver name is always braced, with each '}' doubled.
    QString out = QStringLiteral("Driver={") + QString(driver).replace(QLatin1Char('}'), QLatin1String("}}")) +
                  QStringLiteral("};");
    // FreeTDS receives the host and port as separate attributes. Other drivers keep "host,port" in
    // Server.
    if (isFreeTds(driver)) {
        out += attribute(QStringLiteral("Server"), host);
        if (!port.isEmpty())
            out += attribute(QStringLiteral("Port"), port);
    } else {
        out += attribute(QStringLiteral("Server"), port.isEmpty() ? host : host + QLatin1Char(',') + port);
    }
    // Database, UID and PWD are always written, even when empty ("Database=;"). APP is added only
    // when an application name is given.
    out += attribute(QStringLiteral("Database"), connectionTextValue(companyText, QStringLiteral("Initial Catalog")));
    out += attribute(QStringLiteral("UID"), connectionTextValue(companyText, QStringLiteral("User ID")));
    out += attribute(QStringLiteral("PWD"), connectionTextValue(companyText, QStringLiteral("Password")));
    const QString application = connectionTextValue(companyText, QStringLiteral("Application Name"));
    if (!application.isEmpty())
        out += attribute(QStringLiteral("APP"), application);
    // FreeTDS is given the TDS protocol version and UTF-8 as its client character set.
    if (isFreeTds(driver))
        out += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
    return out;
}

ConnectionOptions connectionOptions(const QString &companyText, Engine engine, const QString &odbcDriver,
                                    int loginTimeoutSeconds)
{
    ConnectionOptions options;
    options.engine = engine;
    options.loginTimeoutSeconds = loginTimeoutSeconds;
    options.applicationName = connectionTextValue(companyText, QStringLiteral("Application Name"));
    // For SQLite, the Initial Catalog value is the database file path.
    if (engine == Engine::Sqlite)
        options.sqlitePath = connectionTextValue(companyText, QStringLiteral("Initial Catalog"));
    else
        options.odbcConnectionString = odbcConnectionString(companyText, odbcDriver);
    return options;
}

QString maskedConnectionText(const QString &text)
{
    QString out = text;
    const QList<ConnectionTextPart> parts = parseConnectionText(text);
    // Spans are replaced from last to first, so the offsets of earlier spans stay valid when "***"
    // changes the length. Example: "PWD=secret;UID=u" becomes "PWD=***;UID=u".
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
        if (isPasswordKey(it->key))
            out.replace(it->valueFrom, it->valueLength, QStringLiteral("***"));
    return out;
}

} // namespace db
