#include "app/core/context.h"
#include "app/core/settings.h"
#include "basket/sanalpos.h"
#include "catalogue/kataloglar.h"
#include "finance/fatura.h"
#include "finance/iade.h"
#include "widgets/tarayici.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

// The web pages the program opens, against a small page served on the loopback by the test
// (Python's http.server, which writes down every address it was asked for): the embedded browser
// (Qt WebEngine, when the program is built with it) and the address handed to the system browser
// arrive with their query keys intact, values with "&", "#", "+", spaces and Turkish letters
// included.

namespace {

QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// Answers every GET with a small page and prints "ISTEK <path with query>" for it.
const char *SunucuBetigi = R"(
import http.server, sys
class Isleyici(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        print("ISTEK " + self.path, flush=True)
        govde = b"<html><body>tamam</body></html>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(govde)))
        self.end_headers()
        self.wfile.write(govde)
    def log_message(self, *args):
        pass
sunucu = http.server.HTTPServer(("127.0.0.1", 0), Isleyici)
print("PORT %d" % sunucu.server_address[1], flush=True)
sunucu.serve_forever()
)";

} // namespace

class TestWebSayfalari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void gomuluTarayici_data();
    void gomuluTarayici();
    void sistemTarayicisi_data();
    void sistemTarayicisi();
    void disKatalogSayfasi();

private:
    // The paths the server was asked for since the last call.
    QStringList istekler();
    QString taban() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

    QProcess m_sunucu;
    int m_port = 0;
    QByteArray m_okunan;
};

void TestWebSayfalari::initTestCase()
{
    m_sunucu.setProcessChannelMode(QProcess::SeparateChannels);
    m_sunucu.start(s("python3"), {s("-u"), s("-c"), QString::fromUtf8(SunucuBetigi)});
    QVERIFY2(m_sunucu.waitForStarted(10000), "python3 did not start");
    QTRY_VERIFY_WITH_TIMEOUT((m_okunan += m_sunucu.readAllStandardOutput()).contains('\n'), 10000);
    const QList<QByteArray> satirlar = m_okunan.split('\n');
    QVERIFY(satirlar.first().startsWith("PORT "));
    m_port = satirlar.first().mid(5).trimmed().toInt();
    QVERIFY(m_port > 0);
    m_okunan = m_okunan.mid(m_okunan.indexOf('\n') + 1);
}

void TestWebSayfalari::cleanupTestCase()
{
    m_sunucu.kill();
    m_sunucu.waitForFinished(5000);
}

void TestWebSayfalari::init()
{
    istekler();
}

QStringList TestWebSayfalari::istekler()
{
    m_okunan += m_sunucu.readAllStandardOutput();
    QStringList yollar;
    qsizetype son;
    while ((son = m_okunan.indexOf('\n')) >= 0) {
        const QByteArray satir = m_okunan.left(son);
        m_okunan.remove(0, son + 1);
        // A browser's own icon request (the embedded one may send it late, into the next test) is
        // never a page a test asked for.
        if (satir.startsWith("ISTEK ") && !satir.startsWith("ISTEK /favicon"))
            yollar << QString::fromUtf8(satir.mid(6));
    }
    return yollar;
}

void TestWebSayfalari::gomuluTarayici_data()
{
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("cari");
    QTest::newRow("düz") << s("P01") << s("B0001");
    QTest::newRow("işaretler") << s("A&B=C #1+2") << s("Şİ ĞÜ&ÖÇ");
}

void TestWebSayfalari::gomuluTarayici()
{
    if (!tarayici::gomuluVar())
        QSKIP("built without Qt WebEngine: the pages open in the system browser");
    QFETCH(QString, kullanici);
    QFETCH(QString, cari);
    tarayici::setGomuluYukleyici({});
    WebTarayici tarayici(s("WebBrowserPos2"));
    tarayici.resize(400, 300);
    tarayici.show();
    tarayici.yukle(ikinciOdemeSayfasiAdresi(taban(), kullanici, cari));
    QStringList gelen;
    QTRY_VERIFY_WITH_TIMEOUT(!(gelen += istekler()).isEmpty(), 30000);
    const QUrl istenen(taban().chopped(1) + gelen.first());
    QCOMPARE(istenen.path(), s("/sanalpos3"));
    const QUrlQuery sorgu(istenen);
    QCOMPARE(sorgu.queryItemValue(s("KullId"), QUrl::FullyDecoded), kullanici);
    QCOMPARE(sorgu.queryItemValue(s("CariKod"), QUrl::FullyDecoded), cari);
    QCOMPARE(sorgu.queryItemValue(s("Tutar")), s("0"));
    QCOMPARE(sorgu.queryItemValue(s("SabitTutar")), s("false"));
}

void TestWebSayfalari::sistemTarayicisi_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::newRow("düz") << s("6F1C2A84-3D0B-4C8E");
    QTest::newRow("işaretler") << s("a&b#c d+e=ş ğüİ");
}

void TestWebSayfalari::sistemTarayicisi()
{
    QFETCH(QString, uuid);
    // The address the system browser is handed is fetched as a browser would.
    QList<QUrl> verilen;
    tarayici::setSistemAcici([&](const QUrl &adres) { verilen << adres; });
    QVERIFY(tarayici::sistemdeAc(eBelgeAdresi(taban(), s("22"), uuid, s("EFATURA"))));
    QVERIFY(tarayici::sistemdeAc(iadeSayfasiAdresi(taban() + s("iade?kaynak=b2b"), 41)));
    tarayici::setSistemAcici({});
    QCOMPARE(verilen.size(), 2);
    QNetworkAccessManager ag;
    for (const QUrl &adres : std::as_const(verilen)) {
        QNetworkReply *cevap = ag.get(QNetworkRequest(adres));
        QTRY_VERIFY_WITH_TIMEOUT(cevap->isFinished(), 10000);
        QCOMPARE(cevap->error(), QNetworkReply::NoError);
        cevap->deleteLater();
    }
    // Only the two fetches made here: a browser of an earlier test may still be asking for its page.
    QStringList gelen;
    const auto verilenler = [&] {
        gelen += istekler();
        gelen.removeIf([](const QString &yol) {
            return !yol.startsWith(QLatin1String("/home/index")) && !yol.startsWith(QLatin1String("/iade"));
        });
        return gelen.size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(verilenler(), 2, 10000);
    const QUrl belge(taban().chopped(1) + gelen.at(0));
    QCOMPARE(belge.path(), s("/home/index"));
    QCOMPARE(QUrlQuery(belge).queryItemValue(s("uuid"), QUrl::FullyDecoded), uuid);
    QCOMPARE(QUrlQuery(belge).queryItemValue(s("MusteriId")), s("22"));
    QCOMPARE(QUrlQuery(belge).queryItemValue(s("Tip")), s("EFATURA"));
    const QUrl iade(taban().chopped(1) + gelen.at(1));
    QCOMPARE(iade.path(), s("/iade"));
    QCOMPARE(QUrlQuery(iade).queryItemValue(s("iadegirisid")), s("41"));
    QCOMPARE(QUrlQuery(iade).queryItemValue(s("kaynak")), s("b2b"));
}

// The external catalogue page fetches the settings' address once, with its Turkish letters and
// spaces encoded; "Sayfayı Yenile" fetches it again.
void TestWebSayfalari::disKatalogSayfasi()
{
    if (!tarayici::gomuluVar())
        QSKIP("built without Qt WebEngine: the pages open in the system browser");
    tarayici::setGomuluYukleyici({});
    QTemporaryDir klasor;
    AppContext context(klasor.path());
    context.ayar().katalogAdresi = taban() + s("katalog/ürün listesi?marka=ŞAHİN");
    TTeccatSayfasi sayfa(context);
    sayfa.resize(600, 400);
    sayfa.show();
    sayfa.sayfaGosterildi();
    QStringList gelen;
    QTRY_VERIFY_WITH_TIMEOUT(!(gelen += istekler()).isEmpty(), 30000);
    const QUrl istenen(taban().chopped(1) + gelen.first());
    QCOMPARE(istenen.path(), s("/katalog/ürün listesi"));
    QCOMPARE(QUrlQuery(istenen).queryItemValue(s("marka"), QUrl::FullyDecoded), s("ŞAHİN"));
    sayfa.sayfaGosterildi(); // kept between visits
    sayfa.btnTeccatRefreshClick();
    QStringList yeniden;
    QTRY_VERIFY_WITH_TIMEOUT(!(yeniden += istekler()).isEmpty(), 30000);
    QCOMPARE(yeniden, QStringList{gelen.first()}); // one fetch for the refresh, none for the second showing
}

int main(int argc, char **argv)
{
    // The embedded browser shares the window's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebSayfalari test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_websayfalari.moc"
