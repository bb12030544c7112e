#include "basket/siparisekle.h"
#include "companydb/demologins.h"
#include "db/connection.h"
#include "db/query.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using testsupport::SirketVeritabani;

// Two clients on one company database add the same products at the same moment: the basket keeps
// one row per customer and product. Each client is a process of its own (this test's executable
// started again with --yazici), writing through the add-to-basket dialog's statement.

namespace {

constexpr int Tur = 60;       // rounds per client
constexpr int UrunSayisi = 6; // products both clients write, in turn

const QString Cari = QStringLiteral("B0005");

QString urun(int i)
{
    return QStringLiteral("YARIS-%1").arg(i);
}

// The child: writes every product Tur times, as the dialog does.
int yaziciCalistir(const QString &yol, const QString &ad)
{
    db::ConnectionOptions secenek;
    secenek.engine = db::Engine::Sqlite;
    secenek.sqlitePath = yol;
    secenek.busyTimeoutMilliseconds = 20000;
    auto baglanti = db::Connection::create(secenek);
    baglanti->open();
    for (int tur = 0; tur < Tur; ++tur) {
        for (int i = 0; i < UrunSayisi; ++i) {
            db::Query q(*baglanti, SqlSepetYaz);
            q.bindText(QStringLiteral("cari_kodu"), Cari);
            q.bindText(QStringLiteral("stok_kodu"), urun(i));
            q.bindReal(QStringLiteral("miktar"), tur + 1);
            q.bindText(QStringLiteral("plasiyermi"), QStringLiteral("H"));
            q.bindText(QStringLiteral("plasiyer_kodu"), QString());
            q.bindInt(QStringLiteral("terminal_no"), ad == QLatin1String("a") ? 1 : 2);
            q.bindReal(QStringLiteral("cep_isk"), 0);
            q.bindText(QStringLiteral("kayit_id"), ad);
            q.bindText(QStringLiteral("sp_not"), QString());
            q.bindReal(QStringLiteral("OZELFIYAT"), 0);
            q.exec();
        }
    }
    return 0;
}

} // namespace

class TestSepetYarisi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ikiIstemciAyniUrunuEkler();
    void eklemeMiktariToplar();
};

void TestSepetYarisi::ikiIstemciAyniUrunuEkler()
{
    SirketVeritabani sirket;
    QList<QProcess *> yazicilar;
    for (const QString &ad : {QStringLiteral("a"), QStringLiteral("b")}) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--yazici"), sirket.veritabaniYolu(), ad});
        yazicilar << p;
    }
    for (QProcess *p : yazicilar) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    auto baglanti = sirket.baglan();
    const db::RowSet satirlar =
        baglanti
            ->execute(QStringLiteral("SELECT stok_kodu, count(*), max(miktar) FROM tb_sepet WHERE cari_kodu = :C "
                                     "AND stok_kodu LIKE 'YARIS-%' GROUP BY stok_kodu ORDER BY stok_kodu"),
                      {{QStringLiteral("C"), db::Type::Text, db::Direction::Input, Cari}})
            .first();
    QCOMPARE(satirlar.rowCount(), UrunSayisi);
    for (int i = 0; i < satirlar.rowCount(); ++i) {
        QCOMPARE(satirlar.integer(i, 1), 1);        // one row per product
        QCOMPARE(satirlar.real(i, 2), double(Tur)); // the last write's quantity
    }
}

void TestSepetYarisi::eklemeMiktariToplar()
{
    // A product put in from a list adds to the row already there; the dialog's write replaces it.
    SirketVeritabani sirket;
    auto baglanti = sirket.baglan();
    const auto yaz = [&](const QString &cumle, double miktar) {
        db::Query q(*baglanti, cumle);
        q.bindText(QStringLiteral("cari_kodu"), Cari);
        q.bindText(QStringLiteral("stok_kodu"), urun(0));
        q.bindReal(QStringLiteral("miktar"), miktar);
        q.bindText(QStringLiteral("plasiyermi"), QStringLiteral("H"));
        q.bindText(QStringLiteral("plasiyer_kodu"), QString());
        q.bindInt(QStringLiteral("terminal_no"), 1);
        q.bindReal(QStringLiteral("cep_isk"), 0);
        q.bindText(QStringLiteral("kayit_id"), Cari);
        q.bindText(QStringLiteral("sp_not"), QString());
        q.bindReal(QStringLiteral("OZELFIYAT"), 0);
        q.exec();
        return baglanti
            ->execute(
                QStringLiteral("SELECT count(*), sum(miktar) FROM tb_sepet WHERE cari_kodu = :C AND stok_kodu = :S"),
                {{QStringLiteral("C"), db::Type::Text, db::Direction::Input, Cari},
                 {QStringLiteral("S"), db::Type::Text, db::Direction::Input, urun(0)}})
            .first();
    };
    db::RowSet r = yaz(SqlSepetInsert, 3);
    QCOMPARE(r.integer(0, 0), 1);
    QCOMPARE(r.real(0, 1), 3.0);
    r = yaz(SqlSepetInsert, 2);
    QCOMPARE(r.integer(0, 0), 1);
    QCOMPARE(r.real(0, 1), 5.0);
    r = yaz(SqlSepetYaz, 4);
    QCOMPARE(r.integer(0, 0), 1);
    QCOMPARE(r.real(0, 1), 4.0);
    // and no second row can be made by a plain insert either
    QVERIFY_THROWS_EXCEPTION(
        db::Error, baglanti->execute(QStringLiteral(
                       "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('B0005', 'YARIS-0', 1)")));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--yazici") == 0) {
        QCoreApplication app(argc, argv);
        return yaziciCalistir(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestSepetYarisi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sepetyarisi.moc"
