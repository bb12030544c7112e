#pragma once

#include "tests/support/yerelsunucu.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <optional>

// A plain SMTP server on the loopback interface for the mail tests: Debian's aiosmtpd with its
// printing handler, started by the fixture and stopped when it ends. The messages it received are
// read back from its output, headers and body apart.
namespace testsupport {

// A port on 127.0.0.1 that nothing listens on (taken and given back at once).
inline quint16 bosPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

class YerelSmtp
{
public:
    static QString python() { return QStringLiteral("/usr/bin/python3"); }

    // Starts the server and waits until it accepts connections.
    YerelSmtp()
    {
        if (!QFile::exists(python())) {
            m_hata = QStringLiteral("no %1").arg(python());
            return;
        }
        for (int deneme = 0; deneme < 3 && !m_calisiyor; ++deneme) {
            m_port = bosPort();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
            m_process.setProcessEnvironment(env);
            m_process.setProcessChannelMode(QProcess::SeparateChannels);
            m_process.start(python(), {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                                       QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(m_port)});
            if (!m_process.waitForStarted(5000)) {
                m_hata = m_process.errorString();
                return;
            }
            m_calisiyor = sunucuDinliyor(m_process, QHostAddress::LocalHost, m_port, m_hata);
            if (!m_calisiyor)
                durdur();
        }
    }
    ~YerelSmtp() { durdur(); }
    YerelSmtp(const YerelSmtp &) = delete;
    YerelSmtp &operator=(const YerelSmtp &) = delete;

    bool calisiyor() const { return m_calisiyor; }
    quint16 port() const { return m_port; }
    const QString &hata() const { return m_hata; }

    struct Mesaj
    {
        QHash<QString, QString> basliklar; // lower-cased names, folded lines joined, encoded words kept
        QByteArray govdeHam;               // the transferred body, lines joined with CRLF
        QString govde;                     // quoted-printable decoded, ISO-8859-9 read
        QString baslik(const QString &ad) const { return basliklar.value(ad.toLower()); }
    };

    // The next message the server received, waiting up to the given time.
    std::optional<Mesaj> mesajBekle(int ms = 15000)
    {
        static const QByteArray bas = "---------- MESSAGE FOLLOWS ----------\n";
        static const QByteArray son = "------------ END MESSAGE ------------\n";
        QElapsedTimer timer;
        timer.start();
        while (true) {
            m_cikti += m_process.readAllStandardOutput();
            const qsizetype b = m_cikti.indexOf(bas);
            const qsizetype e = b >= 0 ? m_cikti.indexOf(son, b) : -1;
            if (e >= 0) {
                const QByteArray metin = m_cikti.mid(b + bas.size(), e - b - bas.size());
                m_cikti.remove(0, e + son.size());
                return ayristir(metin);
            }
            if (timer.elapsed() > ms || m_process.state() != QProcess::Running)
                return std::nullopt;
            m_process.waitForReadyRead(100);
        }
    }

    // Joins the encoded words of a header ("=?iso-8859-9?B?...?=" and "?Q?") into plain text.
    static QString kodluCoz(const QString &deger, QString *charset = nullptr);

private:
    void durdur()
    {
        sunucuyuDurdur(m_process);
        m_calisiyor = false;
    }

    static Mesaj ayristir(const QByteArray &metin);

public:
    // ISO-8859-9: Latin-1 with the six Turkish letters in place of Ð Ý Þ ð ý þ.
    static QString isoOku(const QByteArray &bytes)
    {
        QString out;
        for (const char ch : bytes) {
            switch (uchar(ch)) {
            case 0xD0:
                out += QChar(u'Ğ');
                break;
            case 0xDD:
                out += QChar(u'İ');
                break;
            case 0xDE:
                out += QChar(u'Ş');
                break;
            case 0xF0:
                out += QChar(u'ğ');
                break;
            case 0xFD:
                out += QChar(u'ı');
                break;
            case 0xFE:
                out += QChar(u'ş');
                break;
            default:
                out += QChar(char16_t(uchar(ch)));
            }
        }
        return out;
    }
    // Quoted-printable: "=XX" a byte, "=" at a line's end a soft break.
    static QByteArray qpCoz(const QByteArray &in)
    {
        QByteArray out;
        for (qsizetype j = 0; j < in.size(); ++j) {
            if (in.at(j) != '=') {
                out += in.at(j);
            } else if (in.mid(j + 1, 2) == "\r\n") {
                j += 2;
            } else {
                out += char(in.mid(j + 1, 2).toInt(nullptr, 16));
                j += 2;
            }
        }
        return out;
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
    bool m_calisiyor = false;
    QString m_hata;
    QByteArray m_cikti;
};

inline YerelSmtp::Mesaj YerelSmtp::ayristir(const QByteArray &metin)
{
    Mesaj mesaj;
    QList<QByteArray> satirlar = metin.split('\n');
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    qsizetype i = 0;
    // The printing handler puts the MAIL options (SIZE=...) and a blank line first.
    if (i < satirlar.size() && satirlar.at(i).startsWith("mail options:")) {
        ++i;
        if (i < satirlar.size() && satirlar.at(i).isEmpty())
            ++i;
    }
    QString son;
    for (; i < satirlar.size(); ++i) {
        const QByteArray &s = satirlar.at(i);
        if (s.startsWith("X-Peer:"))
            continue;
        if (s.isEmpty()) {
            ++i;
            break;
        }
        if ((s.startsWith(' ') || s.startsWith('\t')) && !son.isEmpty()) {
            mesaj.basliklar[son] += QString::fromLatin1(s);
            continue;
        }
        const qsizetype colon = s.indexOf(':');
        son = QString::fromLatin1(s.left(colon)).trimmed().toLower();
        mesaj.basliklar.insert(son, QString::fromLatin1(s.mid(colon + 1)).trimmed());
    }
    QList<QByteArray> govde;
    for (; i < satirlar.size(); ++i)
        govde << satirlar.at(i);
    mesaj.govdeHam = govde.join("\r\n");
    mesaj.govde = isoOku(qpCoz(mesaj.govdeHam));
    return mesaj;
}

inline QString YerelSmtp::kodluCoz(const QString &deger, QString *charset)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    QString out;
    qsizetype at = 0;
    auto it = word.globalMatch(deger);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = deger.mid(at, m.capturedStart() - at);
        if (at == 0 || !between.trimmed().isEmpty())
            out += between;
        if (charset)
            *charset = m.captured(1);
        const QByteArray kod = m.captured(3).toLatin1();
        const bool base64 = m.captured(2).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
        out += isoOku(base64 ? QByteArray::fromBase64(kod) : qpCoz(QByteArray(kod).replace('_', ' ')));
        at = m.capturedEnd();
    }
    out += deger.mid(at);
    return out;
}

} // namespace testsupport
