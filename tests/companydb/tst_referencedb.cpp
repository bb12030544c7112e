#include "referansfixture.h"

#include "db/sqlite/extensions.h"
#include "platform/crypto.h"
#include "velmora_version.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

// Creating, finding and refreshing the reference database, the copies tests use, and the shape of
// the demo company the client starts with.

namespace {

// A plain SQLite file with one table of its own, written without the data layer.
void yabanciDosya(const QString &yol)
{
    // sqlite3_open creates the file when it is missing. Nothing here sets user_version, so it
    // stays 0, which is the value schemaVersion is expected to report for this file.
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &db);
    // The table has nothing in common with the company schema, so ensureReferenceDatabase has to
    // treat the file as foreign rather than as empty or old.
    sqlite3_exec(db, "CREATE TABLE notlar (metin TEXT); INSERT INTO notlar VALUES ('kendi verim');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

// What the catalogue is made of, in one text (product rows, balances, OEM numbers, vehicles).
QString katalogOzeti(const QString &yol)
{
    // Each product becomes one text that joins its code, name, maker code, brand, prices,
    // equivalence id, two balances and its comma-joined OEM numbers with '|'. The rows are ordered
    // by STOK_ID and joined with ';', so two files yield equal texts only when their catalogues
    // match row for row. The ifnull turns a product without OEM numbers into an empty part instead
    // of a NULL.
    return dosyadanDeger(
               yol, QStringLiteral(
                        "SELECT group_concat(x, ';') FROM (SELECT s.STOK_KODU || '|' || s.STOK_ADI || '|' || "
                        "s.URETICI_KODU || '|' "
                        "|| s.MARKA || '|' || s.SATIS_FIAT1 || '|' || s.DOV_FIAT || '|' || s.MUADILID || '|' || "
                        "b.BAKIYE0 || '|' "
                        "|| b.BAKIYE3 || '|' || ifnull((SELECT group_concat(OEM_NO) FROM TB_STOKOEM o WHERE o.STOK_ID "
                        "= s.STOK_ID), '') "
                        "AS x FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID ORDER BY s.STOK_ID)"))
        .toString();
}

} // namespace

// One slot per behaviour of the reference database. QtTest runs the slots in declaration order,
// after initTestCase.
class TestReferenceDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void ilkAcilistaOlusturulur();
    void bosDosyaOlusturulur();
    void yabanciDosyaReddedilir();
    void yordamlarYenilenir();
    void yeniSemaDokunulmaz();
    void eskiAramaMetniYenilenir();
    void eskiDosyayaStokDurumuEklenir();
    void eskiDosyaninKilitSifreleriOzetlenir();
    void kopyalarBagimsizdir();
    void basarisizOlusturmaIzBirakmaz();
    void ayniTohumAyniKatalog();
    void karisimIcinBosStokDurumu();
    void demoSirketi();
    void istemcininYeri();

private:
    // One folder shared by every test. Each test picks its own file name so the tests never touch
    // each other's files, and the whole folder goes away when the test object is destroyed.
    QTemporaryDir m_klasor;
};

void TestReferenceDb::initTestCase()
{
    // The clock is fixed to the fixture's instant before any database is built here, so every
    // creation in this run sees the same time as the fixture's reference.
    db::Clock::setFixed(ReferansVeritabani::simdi());
    QVERIFY(m_klasor.isValid());
}

void TestReferenceDb::ilkAcilistaOlusturulur()
{
    // The parent folders do not exist yet, so creating the file also has to make them.
    const QString yol = m_klasor.filePath(QStringLiteral("ilk/acilis/referans-sirket.db"));
    // A true result means the file was built. On a later call, a false result means an existing
    // file was kept.
    QVERIFY(companydb::ensureReferenceDatabase(yol));
    QVERIFY(QFile::exists(yol));
    // The build goes through a sibling file with the ".building" suffix, and that file must be
    // gone once the build succeeds.
    QVERIFY(!QFile::exists(yol + QStringLiteral(".building")));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    // the next start finds it and keeps it
    dosyadanDeger(yol, QStringLiteral("INSERT INTO TB_ARAMA (KULLID, KISIT1, SONUC) VALUES ('B0009', 'kalır', 1)"));
    // The row inserted just before survives this second call, which shows the existing file was
    // opened and not rebuilt.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM TB_ARAMA WHERE KULLID = 'B0009' AND KISIT1 = "
                                               "'kalır'"))
                 .toInt(),
             1);
    // A build without options holds 5000 products.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM TB_STOKSABIT")).toInt(), 5000);
}

void TestReferenceDb::bosDosyaOlusturulur()
{
    const QString yol = m_klasor.filePath(QStringLiteral("bos.db"));
    QFile dosya(yol);
    // Opening with WriteOnly and closing at once leaves a zero-byte file at the path.
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    // A zero-byte file counts as absent: it is built over and reaches the current schema version.
    QVERIFY(companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
}

void TestReferenceDb::yabanciDosyaReddedilir()
{
    const QString yol = m_klasor.filePath(QStringLiteral("yabanci.db"));
    yabanciDosya(yol);
    // A file with foreign content raises db::Error instead of being overwritten or extended.
    QVERIFY_THROWS_EXCEPTION(db::Error, companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), 0);
    // the file is left as it was
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT metin FROM notlar", -1, &st, nullptr);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
             QStringLiteral("kendi verim"));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void TestReferenceDb::yordamlarYenilenir()
{
    // a file written by another build of the program: a procedure differs, one of its own was added
    const QString yol = m_klasor.filePath(QStringLiteral("eski.db"));
    // The fresh copy is taken first so the expected procedure body can be read before anything
    // changes it.
    companydb::copyFreshReferenceDatabase(yol);
    const QString govde =
        dosyadanDeger(yol, QStringLiteral("SELECT body FROM sys_procedures WHERE name = 'ap_Marka'")).toString();
    {
        // The changes go through the data layer inside a block, so the connection is closed before
        // ensureReferenceDatabase opens the file.
        db::ConnectionOptions o;
        o.engine = db::Engine::Sqlite;
        o.sqlitePath = yol;
        auto c = db::Connection::create(o);
        c->open();
        c->execute(QStringLiteral("UPDATE sys_procedures SET body = 'SELECT 1 AS MARKA' WHERE name = 'ap_Marka'"));
        c->execute(
            QStringLiteral("INSERT INTO sys_procedures (name, params, body) VALUES ('ap_Ozel', '', 'SELECT 2 AS X')"));
        // The stored procedure summary is changed as well, as a file written by another build
        // would carry a different one.
        c->execute(QStringLiteral("UPDATE sys_bilgi SET deger = 'eski' WHERE anahtar = 'prosedur_ozeti'"));
        c->execute(QStringLiteral("INSERT INTO TB_ARAMA (KULLID, KISIT1, SONUC) VALUES ('B0001', 'kalır', 3)"));
    }
    // Refreshing procedures still counts as keeping the file, so the call returns false.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT body FROM sys_procedures WHERE name = 'ap_Marka'")).toString(),
             govde);
    // Running ap_Marka proves the restored body is the one executed, since the replaced body would
    // have answered 1.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("EXEC ap_Marka")).toString(), QStringLiteral("AKSAN"));
    // what the file holds besides stays: its own procedure and its data
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("EXEC ap_Ozel")).toInt(), 2);
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM TB_ARAMA WHERE KULLID = 'B0001' AND KISIT1 = "
                                               "'kalır'"))
                 .toInt(),
             1);
}

// A schema newer than this program knows is left untouched, procedures included.
void TestReferenceDb::yeniSemaDokunulmaz()
{
    const QString yol = m_klasor.filePath(QStringLiteral("yeni.db"));
    companydb::copyFreshReferenceDatabase(yol);
    // The procedure is changed before the version is raised, so the check at the end can tell
    // whether a refresh happened.
    dosyadanDeger(yol, QStringLiteral("UPDATE sys_procedures SET body = 'SELECT 9 AS MARKA' WHERE name = 'ap_Marka'"));
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        // user_version is written through raw sqlite3 because 99 is the value schemaVersion reads
        // back.
        sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // The call neither throws nor rebuilds, and version 99 stays as it was.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), 99);
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("EXEC ap_Marka")).toInt(), 9);
}

void TestReferenceDb::eskiAramaMetniYenilenir()
{
    // A file of version 1 folded the dotless ı apart from i in its search texts: a product named
    // "KABIN FILTRESI" was not found by a typed "FİLTRESİ". Opening it brings texts and index up.
    const QString yol = m_klasor.filePath(QStringLiteral("surum1.db"));
    companydb::copyFreshReferenceDatabase(yol);
    db::ConnectionOptions o;
    o.engine = db::Engine::Sqlite;
    o.sqlitePath = yol;
    // Each call opens a new connection, so every search sees the file as it is at that moment.
    // Only the search text and a customer code are filled in; the other filters are empty and the
    // three flags are false. The result is the stok_kodu of every row ap_Liste returns.
    auto bul = [&o](const QString &metin) {
        auto c = db::Connection::create(o);
        c->open();
        auto t = [](const char *ad, const QString &deger) {
            return db::Param{QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
        };
        auto b = [](const char *ad) {
            return db::Param{QString::fromLatin1(ad), db::Type::Boolean, db::Direction::Input, false};
        };
        const QString bos(QLatin1String(""));
        const db::RowSet rs =
            c->execute(QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
                       {t("METIN", metin), t("MARKA", bos), t("CARIKOD", QStringLiteral("B0001")), t("ANAGRUP", bos),
                        t("ALTGRUP1", bos), t("ALTGRUP2", bos), t("ARACMARKA", bos), t("ARACMODEL", bos),
                        t("MUADIL", bos), t("TAMAMLAYICI", bos), t("STOKDURUM", bos), b("KMP"), b("YENI"),
                        b("ISPLASIYER")})
                .first();
        QStringList kodlar;
        for (int r = 0; r < rs.rowCount(); ++r)
            kodlar << rs.text(r, QStringLiteral("stok_kodu"));
        return kodlar;
    };
    // The first product with WEB_GOSTER = 'E' is taken, so the renamed product is one the list
    // search can return.
    const QString kod =
        dosyadanDeger(
            yol, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // The rare token XQZ narrows the search to the renamed product.
    dosyadanDeger(
        yol, QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = 'KABIN FILTRESI XQZ' WHERE STOK_KODU = '%1'").arg(kod));
    // Before the file is aged, a dotted search already finds the product, which gives the later
    // failure its meaning.
    QVERIFY(bul(QStringLiteral("FİLTRESİ XQZ")).contains(kod));
    // Back to how version 1 kept it: ı in the texts and in the index.
    dosyadanDeger(yol, QStringLiteral("INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('delete-all')"));
    // Every i becomes a dotless ı, so "FILTRESI" is stored as "fıltresı", as version 1 would have
    // kept it.
    dosyadanDeger(yol, QStringLiteral("UPDATE TB_STOKSABIT SET ARAMA_METIN = replace(ARAMA_METIN, 'i', 'ı')"));
    // The index is rebuilt from the aged texts, with the rowid matching STOK_ID.
    dosyadanDeger(yol,
                  QStringLiteral("INSERT INTO TB_STOKARA(rowid, METIN) SELECT STOK_ID, ARAMA_METIN FROM TB_STOKSABIT"));
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // At version 1 the dotted query no longer matches the aged text, so finding it afterwards must
    // come from the upgrade.
    QVERIFY(!bul(QStringLiteral("FİLTRESİ XQZ")).contains(kod));
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    // Both the dotted and the plain spelling must match after the upgrade, and the count that
    // follows shows no ı is left in any search text.
    QVERIFY(bul(QStringLiteral("FİLTRESİ XQZ")).contains(kod));
    QVERIFY(bul(QStringLiteral("FILTRESI XQZ")).contains(kod));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE instr(ARAMA_METIN, 'ı') > 0"))
                 .toInt(),
             0);
}

void TestReferenceDb::eskiDosyayaStokDurumuEklenir()
{
    // A file of version 2 computed every product's stock state when asked: a search by state read
    // every product. Opening it adds the kept state, its index and its triggers.
    const QString yol = m_klasor.filePath(QStringLiteral("surum2.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        db::sqlite::installExtensions(db); // the schema's collation, for dropping the column
        // QCOMPARE inside the loop stops the test at the first statement that fails, so a
        // half-aged file is never upgraded.
        for (const char *cumle :
             {"DROP TRIGGER TR_STOKSABIT_DURUM_EKLE", "DROP TRIGGER TR_STOKSABIT_DURUM_DEGISTIR",
              "DROP TRIGGER TR_STOKBAKIYE_DURUM_EKLE", "DROP TRIGGER TR_STOKBAKIYE_DURUM_DEGISTIR",
              "DROP TRIGGER TR_STOKBAKIYE_DURUM_SIL", "DROP INDEX IX_STOKSABIT_DURUM", "DROP VIEW VW_STOKDURUMU",
              "ALTER TABLE TB_STOKSABIT DROP COLUMN DEPO_DURUMU", "PRAGMA user_version = 2"})
            QCOMPARE(sqlite3_exec(db, cumle, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // a balance changed while the file was at version 2
    dosyadanDeger(yol, QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 0 WHERE STOK_ID = 10"));
    // The file really reads as version 2 before the upgrade runs.
    QCOMPARE(companydb::schemaVersion(yol), 2);
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    // All 5000 products agree, including product 10, whose balance changed at version 2. So the
    // kept state is computed during the upgrade, not copied from somewhere stale.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM TB_STOKSABIT s JOIN VW_LISTE v ON v.STOK_ID = "
                                               "s.STOK_ID WHERE v.STOK_DURUM = s.DEPO_DURUMU"))
                 .toInt(),
             5000);
    // The index, one of the balance triggers and the view are all back after the upgrade.
    QCOMPARE(
        dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('IX_STOKSABIT_DURUM', "
                                          "'TR_STOKBAKIYE_DURUM_DEGISTIR', 'VW_STOKDURUMU')"))
            .toInt(),
        3);
    // and keeps it from now on
    dosyadanDeger(yol, QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 500 WHERE STOK_ID = 10"));
    // Only the update trigger can have changed DEPO_DURUMU here, since the balance was changed
    // after the upgrade.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT DEPO_DURUMU FROM TB_STOKSABIT WHERE STOK_ID = 10")).toString(),
             QStringLiteral("1VAR"));
    // the search procedures of the file are this program's
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM sys_procedures WHERE name IN ('ap_Liste', "
                                               "'ap_ListeNew')"))
                 .toInt(),
             2);
}

void TestReferenceDb::eskiDosyaninKilitSifreleriOzetlenir()
{
    // A file of version 3 kept an order's lock password as typed. Opening it keeps only a salted
    // hash that still opens the lock with the same password; an order without a password stays so.
    const QString yol = m_klasor.filePath(QStringLiteral("surum3.db"));
    companydb::copyFreshReferenceDatabase(yol);
    // The lowest unlocked order is chosen, so locking it with a typed password changes only that
    // one order.
    const qint64 no =
        dosyadanDeger(yol, QStringLiteral("SELECT min(siparis_no) FROM tb_siparis WHERE kilitli = 'H'")).toLongLong();
    dosyadanDeger(
        yol,
        QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = 'gizli-7' WHERE siparis_no = %1").arg(no));
    // Orders without a password are counted before the upgrade and compared afterwards, so no
    // empty password turns into a hash.
    const int sifresiz =
        dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM tb_siparis WHERE ifnull(kilit_sifre, '') = ''"))
            .toInt();
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    const QString saklanan =
        dosyadanDeger(yol, QStringLiteral("SELECT kilit_sifre FROM tb_siparis WHERE siparis_no = %1").arg(no))
            .toString();
    // The stored value differs from the typed password, yet it matches that password and rejects a
    // near one.
    QVERIFY(saklanan != QStringLiteral("gizli-7"));
    QVERIFY(crypto::saltedPasswordMatches(QStringLiteral("gizli-7"), saklanan));
    QVERIFY(!crypto::saltedPasswordMatches(QStringLiteral("gizli-8"), saklanan));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM tb_siparis WHERE ifnull(kilit_sifre, '') = ''"))
                 .toInt(),
             sifresiz);
    // opened again, the hash is not hashed a second time
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT kilit_sifre FROM tb_siparis WHERE siparis_no = %1").arg(no))
                 .toString(),
             saklanan);
}

void TestReferenceDb::kopyalarBagimsizdir()
{
    const QString a = m_klasor.filePath(QStringLiteral("a.db"));
    const QString b = m_klasor.filePath(QStringLiteral("b.db"));
    companydb::copyFreshReferenceDatabase(a);
    companydb::copyFreshReferenceDatabase(b);
    // Emptying the basket in a affects only a, since b still has rows.
    dosyadanDeger(a, QStringLiteral("DELETE FROM tb_sepet"));
    QCOMPARE(dosyadanDeger(a, QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), 0);
    QVERIFY(dosyadanDeger(b, QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt() > 0);
    // a copy over a used file is fresh again
    companydb::copyFreshReferenceDatabase(a);
    QCOMPARE(dosyadanDeger(a, QStringLiteral("SELECT count(*) FROM tb_sepet")),
             dosyadanDeger(b, QStringLiteral("SELECT count(*) FROM tb_sepet")));
}

void TestReferenceDb::basarisizOlusturmaIzBirakmaz()
{
    // the place of the file is taken by a folder: nothing half-built is left behind
    const QString yol = m_klasor.filePath(QStringLiteral("klasor.db"));
    // The path is a folder with content inside, so creating the database file there has to fail.
    QVERIFY(QDir().mkpath(yol + QStringLiteral("/icerik")));
    companydb::CreateOptions kucuk;
    // A small catalogue keeps this failing build short.
    kucuk.productCount = 200;
    // The failure is raised as db::Error, leaves no ".building" file, and leaves the folder in
    // place.
    QVERIFY_THROWS_EXCEPTION(db::Error, companydb::createReferenceDatabase(yol, kucuk));
    QVERIFY(!QFile::exists(yol + QStringLiteral(".building")));
    QVERIFY(QFileInfo(yol).isDir());
}

void TestReferenceDb::ayniTohumAyniKatalog()
{
    companydb::CreateOptions secenek;
    // Two builds with seed 5 must match each other, and a build with seed 6 must differ from them.
    secenek.productCount = 700;
    secenek.seed = 5;
    const QString a = m_klasor.filePath(QStringLiteral("t5a.db"));
    const QString b = m_klasor.filePath(QStringLiteral("t5b.db"));
    const QString c = m_klasor.filePath(QStringLiteral("t6.db"));
    companydb::createReferenceDatabase(a, secenek);
    companydb::createReferenceDatabase(b, secenek);
    secenek.seed = 6;
    companydb::createReferenceDatabase(c, secenek);
    QCOMPARE(dosyadanDeger(a, QStringLiteral("SELECT count(*) FROM TB_STOKSABIT")).toInt(), 700);
    // every product's code is in the search index
    QCOMPARE(dosyadanDeger(
                 a, QStringLiteral("SELECT count(*) FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM TB_STOKARA "
                                   "WHERE TB_STOKARA MATCH '\"' || s.ARAMA_KOD || '\"' AND rowid = s.STOK_ID)"))
                 .toInt(),
             0);
    QCOMPARE(katalogOzeti(a), katalogOzeti(b));
    QVERIFY(katalogOzeti(a) != katalogOzeti(c));
}

void TestReferenceDb::karisimIcinBosStokDurumu()
{
    // the benchmarks' catalogues: the demo's stock states, but no product in goods receipt
    companydb::CreateOptions secenek;
    // With goodsReceiptUnused set, no product is put in the goods-receipt state.
    secenek.productCount = 1500;
    secenek.goodsReceiptUnused = true;
    const QString yol = m_klasor.filePath(QStringLiteral("karisim.db"));
    companydb::createReferenceDatabase(yol, secenek);
    QCOMPARE(
        dosyadanDeger(yol, QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'bos_stok_durumu'")).toString(),
        QStringLiteral("3MAL"));
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM VW_LISTE WHERE STOK_DURUM = '3MAL'")).toInt(), 0);
    // Six distinct states remain here, against seven in the demo, whose sys_bilgi has no such key
    // and so gives a null value.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(DISTINCT STOK_DURUM) FROM VW_LISTE")).toInt(), 6);
    // the demo has products in every state
    ReferansVeritabani demo;
    QCOMPARE(demo.deger(QStringLiteral("SELECT count(DISTINCT STOK_DURUM) FROM VW_LISTE")).toInt(), 7);
    QVERIFY(demo.deger(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'bos_stok_durumu'")).isNull());
}

void TestReferenceDb::demoSirketi()
{
    ReferansVeritabani ref;
    // Each query goes to the fixture's ready reference database and is read back as an int.
    const auto sayi = [&](const char *cumle) { return ref.deger(QLatin1String(cumle)).toInt(); };
    QCOMPARE(sayi("SELECT count(*) FROM TB_STOKSABIT"), 5000);
    QCOMPARE(sayi("SELECT count(DISTINCT MARKA) FROM TB_STOKSABIT"), 40);
    QCOMPARE(sayi("SELECT count(*) FROM TB_TEDARIKCI"), 40);
    QCOMPARE(sayi("SELECT count(*) FROM TB_CARISABIT"), 30);
    QCOMPARE(sayi("SELECT count(*) FROM tb_plasiyer"), 6);
    QCOMPARE(sayi("SELECT count(*) FROM TB_ANAGRUP"), 11);
    QCOMPARE(sayi("SELECT count(*) FROM TB_ALTGRUP"), 41);
    QCOMPARE(sayi("SELECT count(*) FROM TB_DEPO"), 4);
    QCOMPARE(sayi("SELECT count(*) FROM TB_SUBELER"), 3);
    QCOMPARE(ref.deger(QStringLiteral("SELECT DOVIZ_ADI FROM TB_DOVIZ WHERE DOVIZ_ID = 1")).toString(),
             QStringLiteral("USD"));
    QCOMPARE(ref.deger(QStringLiteral("SELECT DOVIZ_ADI FROM TB_DOVIZ WHERE DOVIZ_ID = 2")).toString(),
             QStringLiteral("EUR"));
    QVERIFY(sayi("SELECT count(DISTINCT MARKA) FROM TB_ARAC") >= 10);
    // Both campaign types are present in numbers, so list and campaign tests have rows to find.
    QVERIFY(sayi("SELECT count(*) FROM TB_KAMPANYA WHERE KMP_TIPI = 1") > 20);
    QVERIFY(sayi("SELECT count(*) FROM TB_KAMPANYA WHERE KMP_TIPI = 2") > 20);
    QVERIFY(sayi("SELECT count(DISTINCT MUADILID) FROM TB_STOKSABIT WHERE MUADILID > 0") > 500);
    QVERIFY(sayi("SELECT count(*) FROM tb_tamamlayici_urun") > 20);
    QVERIFY(sayi("SELECT count(*) FROM TB_STOKOEM") > 5000);
    QVERIFY(sayi("SELECT count(*) FROM TBLSTOKBIL") > 100);
    QVERIFY(sayi("SELECT count(*) FROM TB_STOKSABIT WHERE RESIM_ID > 0") > 1000);
    QCOMPARE(sayi("SELECT count(*) FROM TB_RESIM"), 11);
    // dealers share an account group, are locked, owe, pay first
    QCOMPARE(sayi("SELECT count(*) FROM VW_CARI WHERE AYNICARI = 'OZKAN'"), 2);
    QCOMPARE(sayi("SELECT count(*) FROM VW_CARI WHERE cari_durumu IN ('B', 'C')"), 2);
    QVERIFY(sayi("SELECT count(*) FROM VW_CARIBAKIYE WHERE BAKIYE_R > 0") > 20);
    QVERIFY(sayi("SELECT count(*) FROM TB_CARIYETKI") >= 4);
    // orders in every state, each with its lines, and open baskets
    QCOMPARE(sayi("SELECT count(DISTINCT onaylanmis) FROM tb_siparis"), 4);
    QCOMPARE(sayi("SELECT count(*) FROM tb_siparis WHERE kilitli = 'E'"), 2);
    QCOMPARE(sayi("SELECT count(*) FROM tb_siparis s WHERE NOT EXISTS (SELECT 1 FROM tb_siparisdetay d WHERE "
                  "d.siparis_no = s.siparis_no)"),
             0);
    // The open baskets all sit on terminal 1, belong to three customers, and exactly one of them
    // is unapproved.
    QCOMPARE(sayi("SELECT count(*) FROM tb_sepet WHERE terminal_no > 1"), 0);
    QCOMPARE(sayi("SELECT count(DISTINCT cari_kodu) FROM tb_sepet"), 3);
    QCOMPARE(sayi("SELECT count(*) FROM tb_sepet WHERE sp_onay = 0"), 1);
    // the search index is sound
    ref.calistir(QStringLiteral("INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('integrity-check')"));
    // the settings row names this program's version
    QCOMPARE(ref.deger(QStringLiteral("SELECT VERSIYON FROM tb_ayarlar")).toString(),
             QStringLiteral(VELMORA_VERSION_TEXT));
}

void TestReferenceDb::istemcininYeri()
{
    // The tools find the database where the client, with its own names, keeps it.
    const QString kurulus = QCoreApplication::organizationName();
    const QString uygulama = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    // The client's path is read while the client's own organization and application names are set.
    const QString istemcininki = companydb::defaultReferencePath();
    // The names are restored before the comparison, so clientReferencePath has to reach the
    // client's place without them.
    QCoreApplication::setOrganizationName(kurulus);
    QCoreApplication::setApplicationName(uygulama);
    QCOMPARE(companydb::clientReferencePath(), istemcininki);
    // Under the test's own names the default path is a different one, which shows the client path
    // does not come from the current names.
    QVERIFY(companydb::defaultReferencePath() != istemcininki);
}

// A QCoreApplication without GUI runs the slots. The moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReferenceDb)
#include "tst_referencedb.moc"
