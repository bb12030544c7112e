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
    void odemeTutariSiparisToplamidir_data();
    void odemeTutariSiparisToplamidir();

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

void TestSiparisVerme::odemeTutariSiparisToplamidir_data()
{
    QTest::addColumn<bool>("nakliye");
    QTest::newRow("kargo ucreti") << true;
    QTest::newRow("kargosuz") << false;
}

void TestSiparisVerme::odemeTutariSiparisToplamidir()
{
    // What a customer who pays first is asked to pay is what the order, once saved, says it costs:
    // with the cargo fee both carry it.
    QFETCH(bool, nakliye);
    AppContext &context = m_sirket->context();
    db::Connection &dbSirket = context.dataModul().dbSirket();
    const db::Param cari{QStringLiteral("C"), db::Type::Text, db::Direction::Input, context.user().CariKodu};
    dbSirket.execute(QStringLiteral("update tb_ayarlar set KARGO_UCRETI = 45.5"));
    dbSirket.execute(QStringLiteral("update TB_CARISABIT set ODEME_TIPI = 'P' where cari_kod = :C"), {cari});

    // the basket's grand total as the page shows it
    db::Params params = kullaniciParametreleri(context.user());
    params << db::Params{
        {QStringLiteral("TUMU"), db::Type::Boolean, db::Direction::Input, true},
        {QStringLiteral("BRUTTUTAR"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("SATIRISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("TOPLAMISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("KDV"), db::Type::Real, db::Direction::Output, 0.0},
    };
    const db::Result sepet = dbSirket.callProcedure(QStringLiteral("ap_Sepet"), params);
    const double genelToplam = sepet.outputs.value(QStringLiteral("bruttutar")).toDouble() -
                               sepet.outputs.value(QStringLiteral("toplamisk")).toDouble() +
                               sepet.outputs.value(QStringLiteral("kdv")).toDouble();
    QVERIFY(genelToplam > 0);

    TSiparisVerme verme(context, dbSirket);
    const std::optional<double> odenecek = verme.odemeTutari(genelToplam, nakliye);
    QVERIFY(odenecek.has_value());
    QCOMPARE(*odenecek, genelToplam + (nakliye ? 45.5 : 0.0));

    // the same basket saved as an order (the customer pays on account from now on)
    dbSirket.execute(QStringLiteral("update TB_CARISABIT set ODEME_TIPI = 'V' where cari_kod = :C"), {cari});
    QVERIFY(!verme.odemeTutari(genelToplam, nakliye).has_value());
    SiparisKaydi kayit;
    kayit.tumu = true;
    kayit.sevkTipi = QStringLiteral("AMBAR");
    kayit.nakliye = nakliye;
    QCOMPARE(verme.siparisKaydet(kayit), TSiparisVerme::Sonuc::Kaydedildi);
    const db::RowSet siparis =
        dbSirket
            .execute(
                QStringLiteral("select * from tb_siparis where siparis_no = (select max(siparis_no) from tb_siparis)"))
            .first();
    QCOMPARE(siparis.real(0, QStringLiteral("NAKLIYE_TUTAR")), nakliye ? 45.5 : 0.0);
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), *odenecek);
}

QTEST_MAIN(TestSiparisVerme)
#include "tst_siparisverme.moc"
