/*
 * Data-driven tests for three announcement helpers: the banner page count from a row count, the
 * check that turns a stored text into an openable address, and the chat link built from a phone
 * number. Each _data slot fills rows that its matching slot fetches and compares. Addresses are
 * compared as their encoded bytes, so percent-encoding is checked exactly. No GUI is needed.
 */
#include "announcements/bannerthread.h"
#include "announcements/webadresi.h"

#include <QtTest>

// The pages a loader asks for, and the addresses a banner or the contact card may open.
class TestAdresler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sayfaSayisi_data();
    void sayfaSayisi();
    void kayitliAdres_data();
    void kayitliAdres();
    void sohbetAdresi_data();
    void sohbetAdresi();
};

void TestAdresler::sayfaSayisi_data()
{
    QTest::addColumn<qint64>("adet");
    QTest::addColumn<int>("sayfa");
    // Even zero rows still give one page.
    QTest::newRow("none") << qint64(0) << 1;
    QTest::newRow("ten: one page") << qint64(10) << 1;
    QTest::newRow("eleven: two pages") << qint64(11) << 2;
    // These rows pin the exact counts, including a third page at twenty that holds no rows.
    QTest::newRow("twenty: three, the last empty") << qint64(20) << 3;
}

void TestAdresler::sayfaSayisi()
{
    QFETCH(qint64, adet);
    QFETCH(int, sayfa);
    QCOMPARE(bannerSayfaSayisi(adet), sayfa);
}

void TestAdresler::kayitliAdres_data()
{
    QTest::addColumn<QString>("metin");
    // A refused text gives a QUrl whose encoded form is empty, hence the empty byte array.
    QTest::addColumn<QByteArray>("adres"); // empty: refused
    QTest::newRow("https as stored") << QStringLiteral("https://katalog.tevraoto.example/kampanya?ay=mart&dil=tr")
                                     << QByteArray("https://katalog.tevraoto.example/kampanya?ay=mart&dil=tr");
    QTest::newRow("spaces and Turkish letters encoded")
        << QStringLiteral("http://www.tevraoto.example/ürün listesi?marka=ŞAHİN")
        << QByteArray("http://www.tevraoto.example/%C3%BCr%C3%BCn%20listesi?marka=%C5%9EAH%C4%B0N");
    // Going by these rows, only web addresses with a host pass: script, file, Windows path and
    // hostless addresses are all refused.
    QTest::newRow("javascript refused") << QStringLiteral("javascript:alert(1)") << QByteArray();
    QTest::newRow("file refused") << QStringLiteral("file:///etc/passwd") << QByteArray();
    QTest::newRow("a program refused") << QStringLiteral("C:\\Windows\\system32\\cmd.exe") << QByteArray();
    QTest::newRow("no host refused") << QStringLiteral("https://") << QByteArray();
}

void TestAdresler::kayitliAdres()
{
    QFETCH(QString, metin);
    QFETCH(QByteArray, adres);
    // Compared encoded, so the Turkish letters and spaces above must come out as UTF-8 percent
    // escapes.
    const QUrl url = duyuruadres::kayitliAdres(metin);
    QCOMPARE(url.toEncoded(), adres);
}

void TestAdresler::sohbetAdresi_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("sayfa"); // null: the service's own page
    QTest::addColumn<QByteArray>("adres");
    QTest::newRow("spaces dropped, 9 in front") << QStringLiteral("0532 111 22 33") << QString()
                                                << QByteArray("https://api.whatsapp.com/send?phone=905321112233");
    // The & and = are percent-encoded inside the phone value, so a number cannot add its own query
    // key.
    QTest::newRow("an ampersand stays in the number")
        << QStringLiteral("0532&text=x") << QString()
        << QByteArray("https://api.whatsapp.com/send?phone=90532%26text%3Dx");
    // A "9" is put before the number as typed with its spaces removed; the plus is kept and
    // encoded rather than dropped.
    QTest::newRow("a plus is encoded") << QStringLiteral("+90 532") << QString()
                                       << QByteArray("https://api.whatsapp.com/send?phone=9%2B90532");
    // The given page is trimmed of surrounding spaces, keeps its own query keys, and gets phone
    // appended after them.
    QTest::newRow("the installation's page keeps its keys")
        << QStringLiteral("0532 111") << QStringLiteral(" https://sohbet.tevraoto.example/gonder?kaynak=b2b ")
        << QByteArray("https://sohbet.tevraoto.example/gonder?kaynak=b2b&phone=90532111");
}

void TestAdresler::sohbetAdresi()
{
    QFETCH(QString, cep);
    QFETCH(QString, sayfa);
    QFETCH(QByteArray, adres);
    // A null sayfa selects the one-argument call, the service's default page; any other value,
    // even empty, is passed on.
    const QUrl url = sayfa.isNull() ? duyuruadres::sohbetAdresi(cep) : duyuruadres::sohbetAdresi(cep, sayfa);
    QCOMPARE(url.toEncoded(), adres);
}

// Runs with a non-GUI application object; none of these helpers opens a window.
QTEST_GUILESS_MAIN(TestAdresler)
#include "tst_adresler.moc"
