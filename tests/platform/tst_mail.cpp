/*
 * Checks the mail code from the outside. Table-driven slots pin the ISO-8859-9 conversion, header
 * encoded words, quoted-printable bodies, recipient-list splitting and when plain mode takes
 * effect. The remaining slots drive TMailSend::SendMesaj against a YerelSmtp server on 127.0.0.1.
 * Results are read back with YerelSmtp's own kodluCoz and qpCoz as well as the mail code's
 * decoder, so output must also satisfy a separate reader and not only its own inverse. The server
 * slots are skipped when aiosmtpd cannot start, and each slot builds its own TMailSend, so no
 * state passes between slots.
 */
#include "platform/mail.h"
#include "tests/platform/yerelsmtp.h"

#include <QtTest>

using testsupport::YerelSmtp;

// Each _data slot fills the table that its namesake runs once per row. The four slots without
// tables need either a live server or a port that nothing listens on.
class TestMail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iso88599_data();
    void iso88599();
    void encodedWordsStayShortAndDecode_data();
    void encodedWordsStayShortAndDecode();
    void quotedPrintableRoundTrip_data();
    void quotedPrintableRoundTrip();
    void addresses_data();
    void addresses();
    void plainModeOnlyTowardThisComputer_data();
    void plainModeOnlyTowardThisComputer();

    void sendsHtmlInTurkishLatinToLocalServer();
    void refusesServerWithoutStartTls();
    void closedPortFails();
    void badRecipientFailsWithoutConnecting();
};

void TestMail::iso88599_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The expected bytes are the exact output the conversion must give. Rows whose bytes hold no
    // '?' are also converted back by fromIso88599.
    QTest::newRow("subject") << QStringLiteral("Hata Kaydı") << QByteArray("Hata Kayd\xFD");
    QTest::newRow("six letters") << QStringLiteral("ĞİŞğış") << QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE");
    QTest::newRow("shared with latin-1") << QStringLiteral("ÇçÖöÜü") << QByteArray("\xC7\xE7\xD6\xF6\xDC\xFC");
    // Latin-1 letters whose places the Turkish letters took, and signs outside the set.
    QTest::newRow("not in the set") << QStringLiteral("Þý€") << QByteArray("???");
}

void TestMail::iso88599()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(mail::iso88599(text), bytes);
    // A '?' marks a character that had no place in the set, so such a row cannot round-trip and
    // only the forward direction is checked. Only the last row contains one.
    if (!bytes.contains('?'))
        QCOMPARE(mail::fromIso88599(bytes), text);
}

void TestMail::encodedWordsStayShortAndDecode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encoded");
    // Pure ASCII is expected to pass through unencoded. kodluCoz then returns it unchanged because
    // no encoded word matches.
    QTest::newRow("ascii") << QStringLiteral("Error report") << false;
    QTest::newRow("turkish") << QStringLiteral("Hata Kaydı") << true;
    // The text is long enough that its base64 form alone is far past 76 characters, so the header
    // must be split into several encoded words on folded lines.
    QTest::newRow("long") << QStringLiteral(
                                 "Şirket Adı Uzun Bir Ünvan Taşıyan Dağıtıcı - Velmora Hata Bildirim Sistemi")
                          << true;
    // A line break must never start a header of its own.
    QTest::newRow("line break") << QStringLiteral("Konu\r\nBcc: x@y.z") << true;
    // Text that already has encoded-word syntax must be encoded itself, or a reader would decode
    // it into something other than what was given.
    QTest::newRow("looks encoded") << QStringLiteral("=?utf-8?B?eA==?=") << true;
}

void TestMail::encodedWordsStayShortAndDecode()
{
    QFETCH(QString, text);
    QFETCH(bool, encoded);
    const QByteArray header = mail::baslikKodla(text);
    // Only the start of the header is tested: an encoded header must open with an ISO-8859-9
    // base64 word, and an unencoded one must not.
    QCOMPARE(header.startsWith("=?iso-8859-9?B?"), encoded);
    // Splitting on LF gives each folded line. A line may keep its trailing CR, which the 76 limit
    // includes, but trimmed() removes that CR, so any CR still found sits inside the line.
    for (const QByteArray &line : header.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData());
        QVERIFY(!line.trimmed().contains('\r'));
    }
    QString charset;
    // Removing every CRLF unfolds the header. kodluCoz drops the blank between two adjacent
    // encoded words, so the pieces join back into exactly the original text.
    QCOMPARE(YerelSmtp::kodluCoz(QString::fromLatin1(header).remove(QStringLiteral("\r\n")), &charset), text);
    // kodluCoz leaves the charset of the last word it saw, so the value only means something when
    // at least one word was found.
    if (encoded)
        QCOMPARE(charset, QStringLiteral("iso-8859-9"));
}

void TestMail::quotedPrintableRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Rows are raw bytes and the round trip compares bytes, so no character conversion is involved
    // here.
    QTest::newRow("plain") << QByteArray("<html>\r\n<Title>Hata Bildirim Raporu</Title>");
    QTest::newRow("equals and high bytes") << QByteArray("a=b \xDE\xFD\xF0");
    // Blanks at the end of a line can be stripped in transit, so the encoder must leave no line
    // ending in a space or tab.
    QTest::newRow("trailing blank") << QByteArray("satir   \r\nsonraki\t");
    // A leading dot clashes with SMTP dot handling, so no encoded line may begin with '.'.
    QTest::newRow("leading dot") << QByteArray(".\r\n.nokta");
    // The 340 bytes on one line force several soft breaks, and each of the 40 high bytes becomes a
    // three-character escape that the breaks must not cut apart.
    QTest::newRow("long line") << QByteArray(300, 'x') + QByteArray(40, '\xFE');
}

void TestMail::quotedPrintableRoundTrip()
{
    QFETCH(QByteArray, bytes);
    const QByteArray qp = mail::quotedPrintable(bytes);
    // Each output line, with its CR removed, must fit in 76 characters, have no trailing blank or
    // leading dot, and hold only 7-bit bytes.
    for (const QByteArray &line : qp.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        QVERIFY2(l.size() <= 76, l.constData());
        QVERIFY(!l.endsWith(' ') && !l.endsWith('\t') && !l.startsWith('.'));
        for (const char c : l)
            QVERIFY(uchar(c) < 0x80);
    }
    // qpCoz treats '=' as a soft break only when CRLF follows it. A soft break before a bare LF
    // would turn into a stray byte and fail this comparison.
    QCOMPARE(YerelSmtp::qpCoz(qp), bytes);
    QCOMPARE(mail::quotedPrintableCoz(qp), bytes);
}

void TestMail::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("one") << QStringLiteral("hata@velmora.test") << QStringList{QStringLiteral("hata@velmora.test")};
    // Either ';' or ',' separates addresses. Blanks around each address are trimmed, and the empty
    // piece after a trailing separator is dropped.
    QTest::newRow("two") << QStringLiteral(" a@b.c ; d@e.f,")
                         << QStringList{QStringLiteral("a@b.c"), QStringLiteral("d@e.f")};
    // Input that yields no address comes back as an empty list.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no at") << QStringLiteral("hata") << QStringList();
    // An angle bracket or a CRLF inside an address could carry extra SMTP commands, so the whole
    // input is rejected.
    QTest::newRow("angle") << QStringLiteral("a@b.c>\r\nRCPT TO:<x@y.z") << QStringList();
    // One invalid entry empties the whole result rather than leaving a partial list, so a send
    // never goes to only some of the recipients.
    QTest::newRow("one bad of two") << QStringLiteral("a@b.c, d e@f.g") << QStringList();
}

void TestMail::addresses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);
    QCOMPARE(TMailSend::adresleriAyir(text), list);
}

void TestMail::plainModeOnlyTowardThisComputer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("plainAllowed");
    QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << true;
    QTest::newRow("127.8.9.10") << QStringLiteral("127.8.9.10") << true;
    QTest::newRow("::1") << QStringLiteral("::1") << true;
    QTest::newRow("localhost") << QStringLiteral("LocalHost") << true;
    QTest::newRow("remote name") << QStringLiteral("smtp.velmora.test") << false;
    QTest::newRow("lan address") << QStringLiteral("192.168.1.10") << false;
    // A name that only begins with a loopback address is a remote name, so matching by prefix
    // would wrongly allow plain mode.
    QTest::newRow("name starting like loopback") << QStringLiteral("127.0.0.1.example.com") << false;
}

void TestMail::plainModeOnlyTowardThisComputer()
{
    QFETCH(QString, host);
    QFETCH(bool, plainAllowed);
    TMailSend posta(host, QStringLiteral("Velmora"), QStringLiteral("pw"), QStringLiteral("a@b.c"));
    // A new TMailSend is in StartTlsZorunlu. After DuzYerelIzinli is asked for, etkinGuvenlik
    // reports it only for a loopback host and otherwise keeps StartTlsZorunlu.
    QCOMPARE(posta.etkinGuvenlik(), TMailSend::Guvenlik::StartTlsZorunlu);
    posta.setGuvenlik(TMailSend::Guvenlik::DuzYerelIzinli);
    QCOMPARE(posta.etkinGuvenlik(),
             plainAllowed ? TMailSend::Guvenlik::DuzYerelIzinli : TMailSend::Guvenlik::StartTlsZorunlu);
}

void TestMail::sendsHtmlInTurkishLatinToLocalServer()
{
    YerelSmtp sunucu;
    // Without aiosmtpd the slot is skipped rather than failed, and the reason appears in the test
    // log.
    if (!sunucu.calisiyor())
        QSKIP(qPrintable(QStringLiteral("aiosmtpd did not start: ") + sunucu.hata()));

    // The sender name has a comma and Turkish letters, so From is decoded with kodluCoz before it
    // is compared.
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("Tevra Oto, Ltd. Şti. - Velmora"),
                    QStringLiteral("gizli-şifre"), QStringLiteral("hata@velmora.test"));
    posta.setPort(sunucu.port());
    // The local server offers no STARTTLS, so plain mode is needed. It takes effect only because
    // the host is 127.0.0.1.
    posta.setGuvenlik(TMailSend::Guvenlik::DuzYerelIzinli);
    // The lines cover Turkish letters, a line that starts with a dot and a 200-character line, so
    // dot handling and soft breaks in the body are tested end to end.
    const QStringList satirlar = {QStringLiteral("<html>"),
                                  QStringLiteral("<Body style=\"font-family: verdana;\">"),
                                  QStringLiteral("Tespit Edilen hata türü : ĞÜŞİÖÇ ğüşıöç"),
                                  QStringLiteral(".nokta ile başlayan satır"),
                                  QString(200, QLatin1Char('x')),
                                  QStringLiteral("</html>")};
    // The Date header is accepted from one minute before the send until one minute after the
    // check. This allows for whole-second dates and a slow run.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-60);
    // The recipients are given with ';' and expected back in To joined by ', '.
    QVERIFY2(posta.SendMesaj(QStringLiteral("destek@velmora.test; ikinci@velmora.test"), QStringLiteral("Hata Kaydı"),
                             satirlar),
             qPrintable(posta.sonHata()));

    // mesajBekle waits up to 15 seconds for aiosmtpd to print the message it received.
    const auto mesaj = sunucu.mesajBekle();
    QVERIFY(mesaj);
    QVERIFY2(mesaj->baslik(QStringLiteral("From")).endsWith(QStringLiteral("<hata@velmora.test>")),
             qPrintable(mesaj->baslik(QStringLiteral("From"))));
    QCOMPARE(YerelSmtp::kodluCoz(mesaj->baslik(QStringLiteral("From"))),
             QStringLiteral("Tevra Oto, Ltd. Şti. - Velmora <hata@velmora.test>"));
    QCOMPARE(mesaj->baslik(QStringLiteral("To")), QStringLiteral("destek@velmora.test, ikinci@velmora.test"));
    QString charset;
    QCOMPARE(YerelSmtp::kodluCoz(mesaj->baslik(QStringLiteral("Subject")), &charset), QStringLiteral("Hata Kaydı"));
    QCOMPARE(charset, QStringLiteral("iso-8859-9"));
    QCOMPARE(mesaj->baslik(QStringLiteral("Content-Type")), QStringLiteral("text/html; charset=iso-8859-9"));
    QCOMPARE(mesaj->baslik(QStringLiteral("Content-Transfer-Encoding")), QStringLiteral("quoted-printable"));
    QCOMPARE(mesaj->baslik(QStringLiteral("MIME-Version")), QStringLiteral("1.0"));
    const QDateTime tarih = QDateTime::fromString(mesaj->baslik(QStringLiteral("Date")), Qt::RFC2822Date);
    QVERIFY2(tarih.isValid(), qPrintable(mesaj->baslik(QStringLiteral("Date"))));
    QVERIFY(tarih >= once && tarih <= QDateTime::currentDateTime().addSecs(60));
    // The body is compared after quoted-printable decoding and ISO-8859-9 reading, with the sent
    // lines joined by CRLF.
    QCOMPARE(mesaj->govde, satirlar.join(QStringLiteral("\r\n")));
    // The password never travels in a message.
    QVERIFY(!mesaj->govdeHam.contains("gizli"));
}

void TestMail::refusesServerWithoutStartTls()
{
    YerelSmtp sunucu;
    if (!sunucu.calisiyor())
        QSKIP(qPrintable(QStringLiteral("aiosmtpd did not start: ") + sunucu.hata()));
    // The default asks for STARTTLS: a server that does not offer it gets nothing, not a plain mail.
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("Velmora"), QStringLiteral("gizli-şifre"),
                    QStringLiteral("hata@velmora.test"));
    posta.setPort(sunucu.port());
    // The default setting asks for STARTTLS, and this server offers none, so SendMesaj must return
    // false.
    QVERIFY(!posta.SendMesaj(QStringLiteral("destek@velmora.test"), QStringLiteral("Hata Kaydı"),
                             {QStringLiteral("<html></html>")}));
    // The error text must explain the failure without echoing any part of the password.
    QVERIFY(!posta.sonHata().isEmpty());
    QVERIFY(!posta.sonHata().contains(QStringLiteral("gizli")));
    // A 1.5 second wait confirms that no message reached the server after all.
    QVERIFY(!sunucu.mesajBekle(1500));
}

void TestMail::closedPortFails()
{
    // bosPort releases its port at once, so nothing listens there when SendMesaj connects. A zero
    // means no port could be taken at all.
    const quint16 port = testsupport::bosPort();
    QVERIFY(port);
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("Velmora"), QStringLiteral("pw"),
                    QStringLiteral("hata@velmora.test"));
    posta.setPort(port);
    posta.setGuvenlik(TMailSend::Guvenlik::DuzYerelIzinli);
    QVERIFY(!posta.SendMesaj(QStringLiteral("destek@velmora.test"), QStringLiteral("Hata Kaydı"),
                             {QStringLiteral("<html></html>")}));
    QVERIFY(!posta.sonHata().isEmpty());
}

void TestMail::badRecipientFailsWithoutConnecting()
{
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("Velmora"), QStringLiteral("pw"),
                    QStringLiteral("hata@velmora.test"));
    posta.setPort(testsupport::bosPort());
    posta.setGuvenlik(TMailSend::Guvenlik::DuzYerelIzinli);
    // The recipient carries an angle bracket and CRLF, so it must be rejected before any
    // connection. The exact error text shows it was this check that failed and not the connection
    // to the closed port.
    QVERIFY(!posta.SendMesaj(QStringLiteral("destek@velmora.test>\r\nDATA"), QStringLiteral("x"), {}));
    QCOMPARE(posta.sonHata(), QStringLiteral("Alıcı adresi geçersiz"));
}

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
