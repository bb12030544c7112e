/*
 * Runs the catalogue generator executable as a child process through calistir and checks its exit
 * codes and output. One run builds a 2500-product database and opens it over SQLite to check the
 * schema version, the row count and an ap_Liste search. Data-driven runs feed rejected arguments
 * and expect exit code 2. A folder as target expects exit code 1. Every case shares m_klasor, so
 * files written by one case stay visible to later ones.
 */
#include "referansfixture.h"

#include <QProcess>

// The catalogue generator as a program: a small catalogue, its arguments and its failures.

class TestKatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kucukKatalog();
    void hataliArgumanlar_data();
    void hataliArgumanlar();
    void yazilamayanHedef();

private:
    int calistir(const QStringList &argumanlar, QByteArray *cikti = nullptr);
    QTemporaryDir m_klasor;
};

// Returns -1 on timeout and on a crash, so a comparison with 0, 1 or 2 fails in either case;
// stdout then stderr go into one buffer, so a message on either stream is found.
int TestKatalog::calistir(const QStringList &argumanlar, QByteArray *cikti)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_KATALOG), argumanlar);
    // Waits at most 240000 ms, four minutes; an unfinished run returns before any output is read.
    if (!p.waitForFinished(240000))
        return -1;
    if (cikti)
        *cikti = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestKatalog::kucukKatalog()
{
    const QString yol = m_klasor.filePath(QStringLiteral("katalog.db"));
    QByteArray cikti;
    QCOMPARE(calistir({yol, QStringLiteral("2500"), QStringLiteral("77")}, &cikti), 0);
    QVERIFY2(cikti.contains("2500 products"), cikti.constData());
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);

    db::ConnectionOptions o;
    o.engine = db::Engine::Sqlite;
    o.sqlitePath = yol;
    auto c = db::Connection::create(o);
    c->open();
    QCOMPARE(c->execute(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT")).first().at(0, 0).toInt(), 2500);
    // its search answers a fragment of a code through the index
    const QString kod = c->execute(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' "
                                                  "ORDER BY STOK_ID DESC LIMIT 1"))
                            .first()
                            .at(0, 0)
                            .toString();
    // Eleven empty text parameters in the same order as the ap_Liste placeholders, so p[0] is
    // METIN and p[2] is CARIKOD.
    db::Params p;
    for (const char *ad : {"METIN", "MARKA", "CARIKOD", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL",
                           "MUADIL", "TAMAMLAYICI", "STOKDURUM"})
        p << metin(QLatin1String(ad), QString());
    // mid(2) drops the first two characters, so a code "AB123" is searched as "123".
    p[0].value = kod.mid(2);
    p[2].value = QStringLiteral("B0001");
    // The three flags follow the text parameters to match :KMP, :YENI, :ISPLASIYER.
    p << bit(QStringLiteral("KMP"), false) << bit(QStringLiteral("YENI"), false)
      << bit(QStringLiteral("ISPLASIYER"), false);
    const db::RowSet rs =
        c->execute(QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,"
                                  ":ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
                   p)
            .first();
    bool bulundu = false;
    // Every row is scanned, since the fragment may also match other codes.
    for (int i = 0; i < rs.rowCount(); ++i)
        bulundu = bulundu || rs.text(i, QStringLiteral("stok_kodu")) == kod;
    QVERIFY(bulundu);
}

void TestKatalog::hataliArgumanlar_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::newRow("hic") << QStringList();
    QTest::newRow("sayi degil") << QStringList{m_klasor.filePath(QStringLiteral("x.db")), QStringLiteral("cok")};
    QTest::newRow("sifir") << QStringList{m_klasor.filePath(QStringLiteral("x.db")), QStringLiteral("0")};
    QTest::newRow("fazla") << QStringList{m_klasor.filePath(QStringLiteral("x.db")), QStringLiteral("3000000")};
    QTest::newRow("tohum") << QStringList{m_klasor.filePath(QStringLiteral("x.db")), QStringLiteral("10"),
                                          QStringLiteral("-1")};
    QTest::newRow("yardim") << QStringList{QStringLiteral("--help")};
}

void TestKatalog::hataliArgumanlar()
{
    QFETCH(QStringList, argumanlar);
    QByteArray cikti;
    // Every row, --help included, must end with exit code 2 and the usage line.
    QCOMPARE(calistir(argumanlar, &cikti), 2);
    QVERIFY(cikti.contains("usage: velmora-katalog"));
    // x.db is used only by these rows, so its absence shows a rejected run created no file.
    QVERIFY(!QFile::exists(m_klasor.filePath(QStringLiteral("x.db"))));
}

void TestKatalog::yazilamayanHedef()
{
    // the output's place is a folder: the tool says why and fails
    const QString yol = m_klasor.filePath(QStringLiteral("klasor"));
    // The subfolder makes the target path an existing, non-empty directory.
    QVERIFY(QDir().mkpath(yol + QStringLiteral("/alt")));
    QByteArray cikti;
    // Exit code 1 keeps a write failure apart from the argument errors' 2.
    QCOMPARE(calistir({yol, QStringLiteral("100")}, &cikti), 1);
    QVERIFY(cikti.contains("velmora-katalog:"));
}

QTEST_GUILESS_MAIN(TestKatalog)
#include "tst_katalog.moc"
