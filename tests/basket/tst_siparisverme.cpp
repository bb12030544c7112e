#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "basket/siparisverme.h"
#include "companydb/demologins.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite/sqliteconnection.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using testsupport::SirketVeritabani;

// The ordering service without its page: what it answers when the connection goes while an order
// is on its way. The order is written atomically or not at all; after a reconnect the basket tells
// which, and the user is told the truth.

namespace {

const QString KopukMesaj = QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]General network error.");

// The company connection as the service sees it: the order call reaches the database, then the
// answer is lost on the way back (the network went after the server committed).
class CevapsizBaglanti final : public db::Connection
{
public:
    explicit CevapsizBaglanti(db::Connection &gercek) : m_gercek(gercek) {}
    void open() override { m_gercek.open(); }
    void close() override { m_gercek.close(); }
    bool isOpen() const override { return m_gercek.isOpen(); }
    db::Engine engine() const override { return m_gercek.engine(); }
    db::Result execute(const QString &statement, const db::Params &params, int timeoutSeconds) override
    {
        db::Result sonuc = m_gercek.execute(statement, params, timeoutSeconds);
        if (statement == SqlSiparisKaydetDepo)
            throw db::Error(db::Error::Kind::Connection, KopukMesaj, QStringLiteral("08S01"));
        return sonuc;
    }
    db::Result callProcedure(const QString &name, const db::Params &params, int timeoutSeconds) override
    {
        return m_gercek.callProcedure(name, params, timeoutSeconds);
    }

private:
    db::Connection &m_gercek;
};

} // namespace

class TestSiparisVerme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void baglantiKoparsaSiparisinDurumuSoylenir_data();
    void baglantiKoparsaSiparisinDurumuSoylenir();
    void baglantiGeriGelmezse();

private:
    int siparisSayisi() { return deger(QStringLiteral("select count(*) from tb_siparis")); }
    int onayliSatirSayisi()
    {
        return deger(QStringLiteral("select count(*) from tb_sepet where cari_kodu='%1' and sp_onay=1")
                         .arg(QString::fromLatin1(companydb::demo::Bayi)));
    }
    // A trigger on the file (every connection sees it) that refuses the order's lines.
    void satirlariReddet(const QString &mesaj)
    {
        auto baglanti = m_sirket->baglan();
        dynamic_cast<db::SqliteConnection &>(*baglanti).executeScript(
            QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON tb_siparisdetay BEGIN SELECT "
                           "RAISE(ABORT, '%1'); END")
                .arg(mesaj));
    }
    int deger(const QString &cumle)
    {
        auto baglanti = m_sirket->baglan();
        return int(baglanti->execute(cumle).first().integer(0, 0));
    }

    std::unique_ptr<SirketVeritabani> m_sirket;
};

void TestSiparisVerme::init()
{
    m_sirket = std::make_unique<SirketVeritabani>();
    QVERIFY(
        m_sirket->girisYap(QString::fromLatin1(companydb::demo::Bayi), QString::fromLatin1(companydb::demo::Parola)));
    QVERIFY(onayliSatirSayisi() > 0);
}

void TestSiparisVerme::cleanup()
{
    m_sirket.reset();
}

void TestSiparisVerme::baglantiKoparsaSiparisinDurumuSoylenir_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<int>("yeniSiparis");
    // the connection goes before the order is committed: nothing was written
    QTest::newRow("kayittan once") << QStringLiteral("once") << int(TSiparisVerme::Sonuc::Kaydedilemedi) << 0;
    // the connection goes after the commit: the order exists and must not be sent again
    QTest::newRow("kayittan sonra") << QStringLiteral("sonra") << int(TSiparisVerme::Sonuc::Kaydedildi) << 1;
    // an error of the database that is no lost connection: nothing was written
    QTest::newRow("baska hata") << QStringLiteral("hata") << int(TSiparisVerme::Sonuc::Kaydedilemedi) << 0;
}

void TestSiparisVerme::baglantiKoparsaSiparisinDurumuSoylenir()
{
    QFETCH(QString, durum);
    QFETCH(int, sonuc);
    QFETCH(int, yeniSiparis);
    AppContext &context = m_sirket->context();
    db::Connection &dbSirket = context.dataModul().dbSirket();
    if (durum == QLatin1String("once"))
        satirlariReddet(KopukMesaj);
    else if (durum == QLatin1String("hata"))
        satirlariReddet(QStringLiteral("disk dolu"));
    CevapsizBaglanti cevapsiz(dbSirket);
    TSiparisVerme verme(context, durum == QLatin1String("sonra") ? static_cast<db::Connection &>(cevapsiz) : dbSirket);
    QSignalSpy koptu(&context, &AppContext::baglantiKoptu);
    const int once = siparisSayisi();
    const int satirlar = onayliSatirSayisi();

    SiparisKaydi kayit;
    kayit.tumu = true;
    kayit.sevkTipi = QStringLiteral("AMBAR");
    QCOMPARE(int(verme.siparisKaydet(kayit)), sonuc);
    QCOMPARE(siparisSayisi(), once + yeniSiparis);
    QCOMPARE(onayliSatirSayisi(), yeniSiparis ? 0 : satirlar);
    QCOMPARE(koptu.count(), 0);
    QVERIFY(dbSirket.isOpen());
}

void TestSiparisVerme::baglantiGeriGelmezse()
{
    // the database is gone: the reconnect fails, the frame is told (it ends the program)
    AppContext &context = m_sirket->context();
    db::Connection &dbSirket = context.dataModul().dbSirket();
    satirlariReddet(KopukMesaj);
    for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(m_sirket->veritabaniYolu() + ek);
    TSiparisVerme verme(context, dbSirket);
    QSignalSpy koptu(&context, &AppContext::baglantiKoptu);
    SiparisKaydi kayit;
    kayit.tumu = true;
    QCOMPARE(verme.siparisKaydet(kayit), TSiparisVerme::Sonuc::BaglantiYok);
    QCOMPARE(koptu.count(), 1);
    QVERIFY(!context.OturumAcik);
}

QTEST_MAIN(TestSiparisVerme)
#include "tst_siparisverme.moc"
