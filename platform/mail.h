#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The small SMTP sender of the error reports (libcurl). One sender is made for one mail:
//
//   TMailSend posta(sunucu, QStringLiteral("Firma - Velmora"), sifre, kullanici);
//   if (posta.SendMesaj(alici, QStringLiteral("Hata Kaydı"), satirlar)) ...
//
// The connection goes to port 587 and must be raised to TLS with STARTTLS before anything else is
// said; the login is the user name and password (the server picks the method). The sender address
// is the user name. The body is HTML in ISO-8859-9 (Turkish Latin), quoted-printable; the subject
// and the sender's display name are encoded words of the same character set.
class TMailSend
{
public:
    // How the connection is protected.
    enum class Guvenlik {
        StartTlsZorunlu, // STARTTLS required: a server that does not offer it gets no mail
        // STARTTLS when offered, plain otherwise. Only for a server on this computer (127.0.0.0/8,
        // ::1, "localhost"), such as a local relay or a test server; toward any other host the
        // sender keeps requiring STARTTLS.
        DuzYerelIzinli,
    };

    static constexpr int VarsayilanPort = 587;

    TMailSend(QString host, QString displayName, QString password, QString userName);
    ~TMailSend();
    TMailSend(const TMailSend &) = delete;
    TMailSend &operator=(const TMailSend &) = delete;

    void setPort(int port) { m_port = port; }
    int port() const { return m_port; }
    void setGuvenlik(Guvenlik guvenlik) { m_guvenlik = guvenlik; }
    // The security actually used for the configured host (DuzYerelIzinli falls back to
    // StartTlsZorunlu for a host that is not on this computer).
    Guvenlik etkinGuvenlik() const;
    // Connection and whole-transfer limits, in seconds.
    void setZamanAsimi(int baglantiSaniye, int toplamSaniye);

    // Sends the body lines as one HTML mail to the recipients (addresses separated by ',' or ';').
    // True when the server took the mail; false on any error (bad address, no connection, refused
    // login, no STARTTLS...), with the reason in sonHata().
    bool SendMesaj(const QString &recipients, const QString &subject, const QStringList &bodyLines);

    // Why the last SendMesaj failed; never carries the password.
    const QString &sonHata() const { return m_sonHata; }

    // --- The pieces of a message, for the sender and its tests ---

    // The recipients' addresses, or an empty list when one of them is not a plain address.
    static QStringList adresleriAyir(const QString &recipients);
    // The whole message (headers, blank line, body) with CRLF line ends.
    static QByteArray mesajMetni(const QString &gonderen, const QString &gorunenAd, const QStringList &alicilar,
                                 const QString &konu, const QStringList &govdeSatirlari, const QDateTime &tarih);

private:
    QString m_host;
    QString m_displayName;
    QString m_password;
    QString m_userName;
    int m_port = VarsayilanPort;
    Guvenlik m_guvenlik = Guvenlik::StartTlsZorunlu;
    int m_baglantiSaniye = 15;
    int m_toplamSaniye = 60;
    QString m_sonHata;
};

namespace mail {

// The text in ISO-8859-9; a character the set does not have becomes '?'.
QByteArray iso88599(const QString &text);
QString fromIso88599(const QByteArray &bytes);
// The text as RFC 2047 encoded words of ISO-8859-9 ("=?iso-8859-9?B?...?="), several joined by a
// folding blank where one would be longer than 75 characters.
QByteArray kodluKelimeler(const QString &text);
// A header text: an RFC 2047 encoded word ("=?iso-8859-9?B?...?="), split into several words joined by a folding
// blank where one would be too long; plain ASCII without specials stays as it is.
QByteArray baslikKodla(const QString &text);
// Quoted-printable of the bytes (RFC 2045), lines ending in CRLF kept as line breaks, soft breaks
// so that no line is longer than 76 characters.
QByteArray quotedPrintable(const QByteArray &bytes);
QByteArray quotedPrintableCoz(const QByteArray &encoded);

// True for "localhost", 127.0.0.0/8 and ::1.
bool yerelSunucu(const QString &host);

} // namespace mail
