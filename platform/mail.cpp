/*
 * Builds an HTML mail in ISO-8859-9 and hands it to libcurl's SMTP client. The mail namespace
 * holds the pure encoders: character set conversion, RFC 2047 encoded words for headers,
 * quoted-printable for the body, and the local-host test. SendMesaj first validates recipients,
 * sender, host and port. It then assembles the whole message with mesajMetni and feeds it to curl
 * through the oku callback, which moves an Okuyucu cursor over the finished bytes. Curl's global
 * setup runs once per process, and unique_ptr deleters free the easy handle and the recipient list
 * on every return path.
 */
#include "platform/mail.h"

#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace mail {

namespace {

// The six places where ISO-8859-9 differs from Latin-1: the Turkish letters.
struct Harf
{
    char16_t unicode;
    uchar byte;
};
// Each Turkish letter and the ISO-8859-9 byte that carries it.
constexpr Harf kTurkce[] = {{u'Ğ', 0xD0}, {u'İ', 0xDD}, {u'Ş', 0xDE}, {u'ğ', 0xF0}, {u'ı', 0xFD}, {u'ş', 0xFE}};
// These Latin-1 letters lose their byte positions to the Turkish ones, so the encoder turns them
// into '?'.
constexpr char16_t kLatin1Yerine[] = {u'Ð', u'Ý', u'Þ', u'ð', u'ý', u'þ'}; // what those bytes are in Latin-1

const char kHex[] = "0123456789ABCDEF";

} // namespace

// A Turkish letter uses its table byte. Any other character below U+0100 keeps its code as the
// byte unless it is one of the displaced Latin-1 letters. Everything else, such as '€', becomes
// '?'. For example "Şı" gives DE FD.
QByteArray iso88599(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char b = '?';
        bool found = false;
        for (const Harf &h : kTurkce) {
            if (h.unicode == u) {
                b = char(h.byte);
                found = true;
                break;
            }
        }
        if (!found && u < 0x100) {
            bool displaced = false;
            for (char16_t l : kLatin1Yerine)
                displaced = displaced || l == u;
            if (!displaced)
                b = char(u);
        }
        out.append(b);
    }
    return out;
}

// Reads each byte as Latin-1, then replaces the six Turkish positions, so 0xDE gives 'Ş', not 'Þ'.
QString fromIso88599(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        QChar c{char16_t(b)};
        for (const Harf &h : kTurkce) {
            if (h.byte == b)
                c = QChar(h.unicode);
        }
        out.append(c);
    }
    return out;
}

QByteArray kodluKelimeler(const QString &text)
{
    // 42 bytes give 56 Base64 characters: with "=?iso-8859-9?B?" and "?=" a word stays within 75.
    const QByteArray bytes = iso88599(text);
    QByteArray out;
    qsizetype at = 0;
    do {
        // Every word after the first goes on a folded continuation line: CRLF, then a blank.
        if (at > 0)
            out += "\r\n ";
        out += "=?iso-8859-9?B?" + bytes.mid(at, 42).toBase64() + "?=";
        at += 42;
    } while (at < bytes.size());
    return out;
}

QByteArray baslikKodla(const QString &text)
{
    // Mail readers would decode a literal "=?" as an encoded word, so such a text is encoded even
    // when it is pure ASCII; so is any control or non-ASCII character.
    bool plain = !text.contains(QLatin1String("=?"));
    for (const QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    return plain ? text.toLatin1() : kodluKelimeler(text);
}

// Splits on LF and drops a trailing CR, so both CRLF and LF input come out with CRLF hard breaks.
QByteArray quotedPrintable(const QByteArray &bytes)
{
    QByteArray out;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        qsizetype width = 0;
        for (qsizetype j = 0; j < line.size(); ++j) {
            const uchar b = uchar(line.at(j));
            const bool last = j == line.size() - 1;
            QByteArray token;
            // Blanks at a line's end and a dot at its start are encoded: mail servers change both.
            if ((b >= 33 && b <= 126 && b != '=' && !(b == '.' && j == 0)) || ((b == ' ' || b == '\t') && !last))
                token = QByteArray(1, char(b));
            else
                token = QByteArray("=") + kHex[b >> 4] + kHex[b & 0x0F];
            // A token is never split, so "=C3" moves whole to the next line. The limit of 75
            // leaves room for the break's '=': 80 plain letters give 75, a soft break, then 5.
            if (width + token.size() > 75) {
                out += "=\r\n";
                width = 0;
            }
            out += token;
            width += token.size();
        }
        // There is no break after the last piece, so input ending in "\n" ends with CRLF and input
        // without one ends without it.
        if (i + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

// Undoes quotedPrintable: "=\r\n" and "=\n" soft breaks vanish, "=XX" becomes one byte, and an '='
// not followed by two hex digits is kept as it is.
QByteArray quotedPrintableCoz(const QByteArray &encoded)
{
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c != '=') {
            out.append(c);
            continue;
        }
        if (encoded.mid(i + 1, 2) == "\r\n") {
            i += 2;
            continue;
        }
        if (i + 1 < encoded.size() && encoded.at(i + 1) == '\n') {
            i += 1;
            continue;
        }
        bool ok = false;
        const int value = encoded.mid(i + 1, 2).toInt(&ok, 16);
        if (ok && i + 2 < encoded.size()) {
            out.append(char(value));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

// Accepts "localhost" in any case, or any literal QHostAddress classes as loopback. Brackets are
// removed first, so "[::1]" counts. Other host names are not resolved and never count.
bool yerelSunucu(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QString h = host;
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    const QHostAddress address(h);
    return !address.isNull() && address.isLoopback();
}

} // namespace mail

namespace {

// call_once runs the global init exactly once per process, whichever sender or thread gets here
// first.
void curlHazirla()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlSil
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListeSil
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

// A read cursor over the message: data is not owned and must outlive the transfer, and at counts
// the bytes already handed over.
struct Okuyucu
{
    const QByteArray *data = nullptr;
    qsizetype at = 0;
};

// Copies up to size*count bytes from the cursor and advances it. Returning 0 once everything is
// out tells curl the upload is complete.
size_t oku(char *buffer, size_t size, size_t count, void *user)
{
    auto *okuyucu = static_cast<Okuyucu *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, okuyucu->data->size() - okuyucu->at);
    if (n <= 0)
        return 0;
    memcpy(buffer, okuyucu->data->constData() + okuyucu->at, size_t(n));
    okuyucu->at += n;
    return size_t(n);
}

// A host name, an IPv4 address or an IPv6 address (bare or in brackets); nothing that could change
// what the URL says.
bool sunucuGecerli(const QString &host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (name.match(host).hasMatch())
        return true;
    QString h = host;
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    // Past the name test, only a literal parsing as IPv6 is accepted; "host:25" parses as no
    // address and is refused.
    return QHostAddress(h).protocol() == QAbstractSocket::IPv6Protocol;
}

QString urlSunucusu(const QString &host)
{
    // An IPv6 literal needs brackets in the URL so its colons are not read as the port: "::1"
    // becomes "[::1]".
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        return QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

// A display name stands as it is only when it is made of letters, digits and blanks; anything else
// (a comma, a quote, a Turkish letter) would change the address list or the header: encoded.
QByteArray gorunenAdKodla(const QString &ad)
{
    static const QRegularExpression sade(QStringLiteral("^[A-Za-z0-9 ._-]*$"));
    if (sade.match(ad).hasMatch() && !ad.startsWith(QLatin1Char('.')))
        return ad.toLatin1();
    return mail::kodluKelimeler(ad);
}

} // namespace

// The host and user name are trimmed; the display name and password are kept exactly.
TMailSend::TMailSend(QString host, QString displayName, QString password, QString userName)
    : m_host(std::move(host).trimmed()), m_displayName(std::move(displayName)), m_password(std::move(password)),
      m_userName(std::move(userName).trimmed())
{
}

TMailSend::~TMailSend() = default;

TMailSend::Guvenlik TMailSend::etkinGuvenlik() const
{
    if (m_guvenlik == Guvenlik::DuzYerelIzinli && mail::yerelSunucu(m_host))
        return Guvenlik::DuzYerelIzinli;
    return Guvenlik::StartTlsZorunlu;
}

void TMailSend::setZamanAsimi(int baglantiSaniye, int toplamSaniye)
{
    m_baglantiSaniye = baglantiSaniye;
    m_toplamSaniye = toplamSaniye;
}

QStringList TMailSend::adresleriAyir(const QString &recipients)
{
    // An address is local@domain with no blanks, brackets, quotes, separators or second '@'.
    static const QRegularExpression address(
        QStringLiteral("^[^\\s<>(),;:\"@\\[\\]\\\\]+@[^\\s<>(),;:\"@\\[\\]\\\\]+$"));
    QStringList list;
    for (const QString &part : recipients.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString a = part.trimmed();
        if (a.isEmpty())
            continue;
        // One bad piece empties the whole list: "a@b; ;c@d" gives two addresses, "a@b, x" gives
        // none.
        if (!address.match(a).hasMatch())
            return {};
        list << a;
    }
    return list;
}

QByteArray TMailSend::mesajMetni(const QString &gonderen, const QString &gorunenAd, const QStringList &alicilar,
                                 const QString &konu, const QStringList &govdeSatirlari, const QDateTime &tarih)
{
    // Dates in mail headers use English names and the numeric zone, whatever the user's language.
    const QDateTime t = tarih.isValid() ? tarih : QDateTime::currentDateTime();
    const int offset = t.offsetFromUtc();
    const int dakika = qAbs(offset) / 60;
    // The offset in seconds becomes ±HHMM: +10800 gives "+0300", and -16200 gives "-0430".
    const QString zone = QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', dakika / 60, dakika % 60);
    const QString date = QLocale::c().toString(t, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone;
    // The Message-ID's domain is the text after the sender's '@'; a sender without '@' falls back
    // to "velmora" below.
    const QString domain = gonderen.section(QLatin1Char('@'), 1);

    QByteArray m;
    m += "Date: " + date.toLatin1() + "\r\n";
    m += "From: " + gorunenAdKodla(gorunenAd) + " <" + gonderen.toLatin1() + ">\r\n";
    m += "To: " + alicilar.join(QStringLiteral(", ")).toLatin1() + "\r\n";
    m += "Subject: " + mail::baslikKodla(konu) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
         (domain.isEmpty() ? QByteArray("velmora") : domain.toLatin1()) + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=iso-8859-9\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    QString body = govdeSatirlari.join(QStringLiteral("\r\n"));
    // The joined lines are converted to ISO-8859-9 before quoted-printable, matching the charset
    // header. The CRLF joins survive as hard breaks.
    m += mail::quotedPrintable(mail::iso88599(body));
    m += "\r\n";
    return m;
}

// Checks recipients, sender, then host and port, each with its own message; nothing touches the
// network until all of them pass.
bool TMailSend::SendMesaj(const QString &recipients, const QString &subject, const QStringList &bodyLines)
{
    m_sonHata.clear();
    const QStringList alicilar = adresleriAyir(recipients);
    if (alicilar.isEmpty()) {
        m_sonHata = QStringLiteral("Alıcı adresi geçersiz");
        return false;
    }
    // The sender must be exactly one valid address, because it serves as both the envelope sender
    // and the login.
    if (adresleriAyir(m_userName).size() != 1) {
        m_sonHata = QStringLiteral("Gönderen adresi geçersiz");
        return false;
    }
    if (!sunucuGecerli(m_host) || m_port < 1 || m_port > 65535) {
        m_sonHata = QStringLiteral("Posta sunucusu geçersiz");
        return false;
    }

    curlHazirla();
    std::unique_ptr<CURL, CurlSil> curl(curl_easy_init());
    if (!curl) {
        m_sonHata = QStringLiteral("Posta gönderici hazırlanamadı");
        return false;
    }
    curl_slist *liste = nullptr;
    for (const QString &a : alicilar) {
        // Each recipient goes to curl in angle brackets. On a failed append the partial list is
        // freed by hand, because rcpt does not own it yet.
        curl_slist *next = curl_slist_append(liste, QByteArray("<" + a.toLatin1() + ">").constData());
        if (!next) {
            curl_slist_free_all(liste);
            m_sonHata = QStringLiteral("Posta gönderici hazırlanamadı");
            return false;
        }
        liste = next;
    }
    const std::unique_ptr<curl_slist, ListeSil> rcpt(liste);

    const QByteArray message =
        mesajMetni(m_userName, m_displayName, alicilar, subject, bodyLines, QDateTime::currentDateTime());
    // okuyucu, rcpt and errors are used by curl during curl_easy_perform, so they live in this
    // frame until it returns.
    Okuyucu okuyucu{&message, 0};
    const QByteArray url = "smtp://" + urlSunucusu(m_host).toLatin1() + ":" + QByteArray::number(m_port);
    const QByteArray from = "<" + m_userName.toLatin1() + ">";
    const QByteArray user = m_userName.toUtf8();
    const QByteArray password = m_password.toUtf8();
    char errors[CURL_ERROR_SIZE] = {};

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Restricts the handle to SMTP, whatever the URL says.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // CURLUSESSL_ALL fails when the server offers no STARTTLS. CURLUSESSL_TRY goes on in plain
    // text, and it is chosen only for a loopback host.
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(etkinGuvenlik() == Guvenlik::StartTlsZorunlu ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &oku);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_baglantiSaniye));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(m_toplamSaniye));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);

    const CURLcode sonuc = curl_easy_perform(c);
    if (sonuc != CURLE_OK) {
        // Prefers curl's detailed text in the error buffer; when the buffer is empty, uses the
        // generic text for the code.
        m_sonHata = QString::fromLatin1(errors[0] ? errors : curl_easy_strerror(sonuc));
        return false;
    }
    return true;
}
