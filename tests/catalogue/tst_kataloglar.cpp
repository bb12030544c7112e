/*
 * Checks the catalogue list page and the external catalogue page without starting a browser: init
 * installs a loader through tarayici::setGomuluYukleyici that only appends each requested URL to
 * m_yuklenen, and cleanup removes it. katalogListesi is data driven; each row may overwrite one
 * stored catalogue address and states the URL expected from a double click, or none, and whether
 * one refusal message is expected. The TTeccatSayfasi tests check that the configured address
 * loads on the first showing and on the refresh button only, and that an empty address loads
 * nothing and raises no message.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "catalogue/kataloglar.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/tarayici.h"

#include <QPushButton>
#include <QtTest>

// The web catalogues beside the search and the external catalogue page: what each loads into its
// browser (the loading is recorded, no browser starts), when, and what is refused.

using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::SirketVeritabani;

class TestKataloglar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void katalogListesi_data();
    void katalogListesi();
    void disKatalogSayfasiniKorur();
    void bosAdresHicbirSeyYuklemez();

private:
    // URLs the installed loader received during one test, in request order.
    QList<QUrl> m_yuklenen;
};

void TestKataloglar::init()
{
    m_yuklenen.clear();
    tarayici::setGomuluYukleyici([this](const QUrl &adres) { m_yuklenen << adres; });
}

void TestKataloglar::cleanup()
{
    // An empty loader is installed so nothing calls into this test object after the test.
    tarayici::setGomuluYukleyici({});
}

void TestKataloglar::katalogListesi_data()
{
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<QString>("yuklenen"); // empty: nothing loaded
    // True when exactly one message, tarayici::GecersizAdresMesaji, is expected.
    QTest::addColumn<bool>("reddedildi");
    // A null kayitli leaves the database's stored address untouched.
    QTest::newRow("demo") << QString() << QStringLiteral("https://katalog.tevraoto.example/filtre?yil=2025&dil=tr")
                          << false;
    // Spaces and Turkish letters must reach the loader percent-encoded as UTF-8.
    QTest::newRow("boşluk ve Türkçe") << QStringLiteral("https://katalog.tevraoto.example/ürün listesi?marka=ŞAHİN")
                                      << QStringLiteral("https://katalog.tevraoto.example/%C3%BCr%C3%BCn%20listesi?"
                                                        "marka=%C5%9EAH%C4%B0N")
                                      << false;
    // Addresses that are not web pages are refused with a message and never loaded.
    QTest::newRow("web sayfası değil") << QStringLiteral("javascript:alert(1)") << QString() << true;
    QTest::newRow("dosya") << QStringLiteral("file:///etc/passwd") << QString() << true;
    // A blank address loads nothing and raises no message either.
    QTest::newRow("boş") << QStringLiteral("   ") << QString() << false;
}

void TestKataloglar::katalogListesi()
{
    QFETCH(QString, kayitli);
    QFETCH(QString, yuklenen);
    QFETCH(bool, reddedildi);
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    auto baglanti = sirket.baglan();
    // isNull tells QString() apart from the blank "   " row, which is written.
    if (!kayitli.isNull())
        baglanti->execute(QStringLiteral("UPDATE TB_KATALOG SET KATALOG_ADRES = :A WHERE SIRA = 3"),
                          {{QStringLiteral("A"), db::Type::Text, db::Direction::Input, kayitli}});
    MessageRecorder mesajlar;
    TKatalogSayfasi sayfa(sirket.context().dataModul().dbSirket());
    sayfa.resize(1000, 600);
    sayfa.show();
    // Showing the page alone loads nothing; only sayfaGosterildi fills the list.
    QVERIFY(m_yuklenen.isEmpty()); // the browser starts empty
    sayfa.sayfaGosterildi();
    auto *liste = findChildOrFail<Grid>(&sayfa, QStringLiteral("view_kataloglar"));
    QCOMPARE(liste->rowCount(), 4);
    QCOMPARE(liste->rowSet().text(0, QStringLiteral("katalogisim")), QStringLiteral("TEVRA OTO Ürün Kataloğu 2025"));
    QVERIFY(!liste->tableView()->isColumnHidden(0));
    QVERIFY(liste->tableView()->isColumnHidden(1)); // the address column is hidden
    // The test relies on index 2 being the row the UPDATE on SIRA = 3 changed.
    liste->setCurrentRecord(2);
    sayfa.view_kataloglarDblClick();
    if (yuklenen.isEmpty()) {
        QVERIFY(m_yuklenen.isEmpty());
    } else {
        QCOMPARE(m_yuklenen.size(), 1);
        // Compared in fully encoded form, so the escaping itself is checked.
        QCOMPARE(m_yuklenen.first().toString(QUrl::FullyEncoded), yuklenen);
    }
    QCOMPARE(mesajlar.messages().size(), reddedildi ? 1 : 0);
    if (reddedildi)
        QCOMPARE(mesajlar.messages().first().text, tarayici::GecersizAdresMesaji);
}

void TestKataloglar::disKatalogSayfasiniKorur()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    // The settings row as the main window reads it when it shows.
    AppContext &context = sirket.context();
    // AyarlariYukle must return a value for the settings to be in place.
    QVERIFY(AyarlariYukle(context.dataModul().dbSirket(), context.properties(), context.ayar()).has_value());
    QCOMPARE(sirket.context().ayar().katalogAdresi, QStringLiteral("https://katalog.tevraoto.example/"));
    TTeccatSayfasi sayfa(sirket.context());
    sayfa.show();
    sayfa.sayfaGosterildi();
    // The first showing loads the configured address exactly once.
    QCOMPARE(m_yuklenen, QList<QUrl>{QUrl(QStringLiteral("https://katalog.tevraoto.example/"))});
    // Later showings keep the page the user reached; only the button loads it again.
    sayfa.sayfaGosterildi();
    sayfa.sayfaGosterildi();
    QCOMPARE(m_yuklenen.size(), 1);
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnTeccatRefresh"))->click();
    QCOMPARE(m_yuklenen.size(), 2);
    // The button reloads the same address, not a different one.
    QCOMPARE(m_yuklenen.last(), m_yuklenen.first());
}

void TestKataloglar::bosAdresHicbirSeyYuklemez()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    // The address is cleared in the context's settings directly.
    sirket.context().ayar().katalogAdresi.clear();
    MessageRecorder mesajlar;
    TTeccatSayfasi sayfa(sirket.context());
    // With an empty address, neither showing nor the refresh button loads anything.
    sayfa.sayfaGosterildi();
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnTeccatRefresh"))->click();
    QVERIFY(m_yuklenen.isEmpty());
    QVERIFY(mesajlar.messages().isEmpty());
    // An address set later (the settings read again) is loaded on the next showing.
    sirket.context().ayar().katalogAdresi = QStringLiteral("https://katalog.tevraoto.example/yeni");
    sayfa.sayfaGosterildi();
    QCOMPARE(m_yuklenen, QList<QUrl>{QUrl(QStringLiteral("https://katalog.tevraoto.example/yeni"))});
}

QTEST_MAIN(TestKataloglar)
#include "tst_kataloglar.moc"
