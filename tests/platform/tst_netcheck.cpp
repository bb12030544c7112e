/*
 * Tests AdresErisilebilir against StatusServer, a loopback HTTP server whose request path picks
 * the status line it answers with. Each slot starts its own server and reads its heads list to
 * count the requests and inspect what was sent. Together the slots pin which statuses count as
 * reachable, that redirects are not followed, which headers go out, how addresses are normalised,
 * and that bad addresses or a silent server fail within bounded time.
 */
#include "platform/netcheck.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A tiny HTTP server on loopback: the path names the status it answers with ("/302"), "/hang"
// never answers. Every request's head is kept for the checks.
class StatusServer : public QObject
{
public:
    StatusServer()
    {
        // Each accepted socket is parented to the server object, so it is deleted with it. A
        // request may arrive over several readyRead calls, so reading is left to read().
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    QList<QByteArray> heads;

private:
    void read(QTcpSocket *socket)
    {
        // Bytes are collected per socket until the blank line that ends the head arrives. Only
        // then is the request recorded and answered.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        heads << head;
        // The second space-separated field of the request line is the path. For example, 'GET /302
        // HTTP/1.1' gives '/302', and dropping the slash gives the status code '302'.
        const QByteArray path = head.split(' ').value(1);
        // /hang records the head but never answers, so the client waits until its own time limit
        // runs out.
        if (path == "/hang")
            return;
        const QByteArray code = path.mid(1);
        QByteArray answer = "HTTP/1.1 " + code + " Test\r\nConnection: close\r\n";
        // Every 3xx answer points to /200, so a client that followed redirects would send a second
        // head.
        if (code.startsWith('3'))
            answer += "Location: /200\r\n";
        const QByteArray body = QByteArray(200000, 'x'); // a page body the check need not read
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace

class TestNetcheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void status_data();
    void status();
    void requestHead();
    void addressForms();
    void failures();
};

void TestNetcheck::status_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200") << QStringLiteral("/200") << true;
    // 302 counts as reachable while 301 and 204 do not, so the rule is not a plain 2xx or 3xx
    // range.
    QTest::newRow("302 counts") << QStringLiteral("/302") << true;
    QTest::newRow("301 does not") << QStringLiteral("/301") << false;
    QTest::newRow("404") << QStringLiteral("/404") << false;
    QTest::newRow("500") << QStringLiteral("/500") << false;
    QTest::newRow("204") << QStringLiteral("/204") << false;
}

void TestNetcheck::status()
{
    QFETCH(QString, path);
    QFETCH(bool, reachable);
    StatusServer server;
    QVERIFY(server.listen());
    QCOMPARE(AdresErisilebilir(QStringLiteral("http://") + server.base() + path), reachable);
    // The redirect is never followed: the server sees exactly one request.
    QCOMPARE(server.heads.size(), 1);
}

void TestNetcheck::requestHead()
{
    StatusServer server;
    QVERIFY(server.listen());
    QVERIFY(AdresErisilebilir(server.base() + QStringLiteral("/200")));
    QCOMPARE(server.heads.size(), 1);
    // The head is lowercased so names and values compare without case. The user agent must form a
    // whole header line, either in the middle of the head or as its last line.
    const QByteArray head = server.heads.first().toLower();
    QVERIFY(head.startsWith("get /200 http/1.1"));
    QVERIFY2(head.contains("\r\nuser-agent: ineturl:/1.0\r\n") || head.endsWith("\r\nuser-agent: ineturl:/1.0"),
             head.constData());
    QVERIFY2(head.contains("cache-control: no-cache"), head.constData());
    QVERIFY2(head.contains("pragma: no-cache"), head.constData());
}

void TestNetcheck::addressForms()
{
    StatusServer server;
    QVERIFY(server.listen());
    // No scheme: "http://" goes in front. Upper-case schemes are recognised as they are.
    QVERIFY(AdresErisilebilir(server.base() + QStringLiteral("/302")));
    QVERIFY(AdresErisilebilir(QStringLiteral("HTTP://") + server.base() + QStringLiteral("/200")));
    QVERIFY(AdresErisilebilir(QStringLiteral("  http://") + server.base() + QStringLiteral("/200  ")));
    // Three calls give three heads, one request for each address form.
    QCOMPARE(server.heads.size(), 3);
}

void TestNetcheck::failures()
{
    // A closed port: refused at once.
    quint16 closedPort = 0;
    {
        // The probe takes a free port and releases it when the block ends, leaving a port that
        // nothing listens on.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    QVERIFY(!AdresErisilebilir(QStringLiteral("http://127.0.0.1:%1/200").arg(closedPort)));

    // A server that never answers: the wait is bounded.
    StatusServer server;
    QVERIFY(server.listen());
    QElapsedTimer clock;
    clock.start();
    // The second argument bounds the wait at 500. The 5 second ceiling allows for a slow machine
    // but fails if the call hangs with the server.
    QVERIFY(!AdresErisilebilir(server.base() + QStringLiteral("/hang"), 500));
    QVERIFY(clock.elapsed() < 5000);

    // Addresses that are no addresses.
    QVERIFY(!AdresErisilebilir(QString()));
    QVERIFY(!AdresErisilebilir(QStringLiteral("http://")));
    QVERIFY(!AdresErisilebilir(QStringLiteral("http://bad host name/")));
}

QTEST_GUILESS_MAIN(TestNetcheck)
#include "tst_netcheck.moc"
