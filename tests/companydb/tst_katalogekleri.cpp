#include "referansfixture.h"

#include "db/sqlite/extensions.h"

#include <QFile>
#include <sqlite3.h>

// The catalogue's additions to the reference database (version 8): an older file gets the further
// pictures, the price changes, the purchases and the movements under previous codes on its next
// start, the same as a new file has them, and only once; the pictures' view reads both sources.

class TestKatalogEkleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eskiDosyaAyniVeriyiAlir();
    void evrakGorunumu();
    void webKataloglariEskiDosyaya();
};

namespace {

// One value of a statement on the file at yol.
QString ozet(const QString &yol)
{
    return dosyadanDeger(
               yol, QStringLiteral(
                        "SELECT (SELECT count(*) FROM TBLSTHAR) || '|' || (SELECT total(STHAR_GCMIK) FROM TBLSTHAR) "
                        "|| '|' || (SELECT count(*) FROM TB_FIYATDEGISIM) || '|' || (SELECT total(ESKI_FIAT) FROM "
                        "TB_FIYATDEGISIM) || '|' || (SELECT count(*) FROM TB_STOKEVRAK) || '|' || (SELECT "
                        "count(*) FROM TBLEVRAK)"))
        .toString();
}

} // namespace

void TestKatalogEkleri::eskiDosyaAyniVeriyiAlir()
{
    ReferansVeritabani yeni;
    const QString beklenen = ozet(yeni.yol());
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("surum6.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        // The file as version 6 left it: no further pictures, no price changes, only the dealers'
        // sales, the pictures' view over the products' own pictures.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        db::sqlite::installExtensions(db); // the schema's collation and functions
        for (const char *cumle :
             {"DROP VIEW TBLEVRAK", "DROP TABLE TB_STOKEVRAK", "DROP TABLE TB_FIYATDEGISIM",
              "DROP INDEX IX_STHAR_TARIH", "DELETE FROM TBLSTHAR WHERE FISNO LIKE 'A%'",
              "CREATE VIEW TBLEVRAK AS SELECT s.STOK_KODU AS KOD, r.DOSYAADI, r.BILGI FROM TB_STOKSABIT s JOIN "
              "TB_RESIM r ON r.RESIM_ID = s.RESIM_ID WHERE s.RESIM_ID > 0",
              "PRAGMA user_version = 6"})
            QCOMPARE(sqlite3_exec(db, cumle, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('TB_STOKEVRAK', "
                                               "'TB_FIYATDEGISIM')"))
                 .toInt(),
             0);
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    QCOMPARE(ozet(yol), beklenen);
    // Opened again (or rolled back by hand to an older number): written once.
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(ozet(yol), beklenen);
    QCOMPARE(
        dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'IX_STHAR_TARIH'")).toInt(),
        1);
}

void TestKatalogEkleri::evrakGorunumu()
{
    ReferansVeritabani r;
    // A product with a picture of its own and two further attachments: its own first, then the
    // others in the order they came; their contents are the files made for the demo.
    const QString kod = r.deger(QStringLiteral("SELECT KOD FROM TB_STOKEVRAK ORDER BY EVRAK_ID LIMIT 1")).toString();
    const db::RowSet rs = r.satirlar(QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI, BILGI FROM TBLEVRAK "
                                                    "WHERE KOD = :KOD"),
                                     {metin(QStringLiteral("KOD"), kod)});
    QCOMPARE(rs.rowCount(), 3);
    QCOMPARE(rs.text(0, QStringLiteral("UZANTI")), QStringLiteral("JPG"));
    QCOMPARE(rs.text(1, QStringLiteral("UZANTI")), QStringLiteral("PNG"));
    QCOMPARE(rs.text(2, QStringLiteral("UZANTI")), QStringLiteral("PNG"));
    for (int i = 0; i < 3; ++i) {
        const QByteArray bilgi = rs.value(i, QStringLiteral("BILGI")).toByteArray();
        QVERIFY(bilgi.startsWith(i == 0 ? QByteArray("\xFF\xD8") : QByteArray("\x89PNG")));
    }
    // Products without a picture have no attachment.
    QCOMPARE(r.deger(QStringLiteral("SELECT count(*) FROM TBLEVRAK e JOIN TB_STOKSABIT s ON s.STOK_KODU = e.KOD "
                                    "WHERE s.RESIM_ID = 0"))
                 .toInt(),
             0);
}

// Version 11 brings the web catalogues: a file of version 10 gets the demo company's list on its
// next start, once, and the list procedure reads it in the distributor's order.
void TestKatalogEkleri::webKataloglariEskiDosyaya()
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("surum10.db"));
    companydb::copyFreshReferenceDatabase(yol);
    const QString liste = QStringLiteral("SELECT group_concat(KATALOG_ISIM || '=' || KATALOG_ADRES, '|') FROM "
                                         "(SELECT * FROM TB_KATALOG ORDER BY SIRA)");
    const QString beklenen = dosyadanDeger(yol, liste).toString();
    QVERIFY(beklenen.contains(
        QStringLiteral("Filtre Uygulama Listesi=https://katalog.tevraoto.example/filtre?yil=2025&dil=tr")));
    for (int tur = 0; tur < 2; ++tur) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        // First the file as version 10 left it; then one that has the table already (rolled back by hand).
        if (tur == 0)
            QCOMPARE(sqlite3_exec(db, "DROP TABLE TB_KATALOG", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 10", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(!companydb::ensureReferenceDatabase(yol));
        QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
        QCOMPARE(dosyadanDeger(yol, liste).toString(), beklenen);
    }

    db::ConnectionOptions o;
    o.engine = db::Engine::Sqlite;
    o.sqlitePath = yol;
    auto c = db::Connection::create(o);
    c->open();
    const db::RowSet rs = c->execute(QStringLiteral("EXEC ap_KatalogListesi")).first();
    QCOMPARE(rs.rowCount(), 4);
    QCOMPARE(rs.text(0, QStringLiteral("katalogisim")), QStringLiteral("TEVRA OTO Ürün Kataloğu 2025"));
    QCOMPARE(rs.text(0, QStringLiteral("katalogadres")), QStringLiteral("https://katalog.tevraoto.example/urun/2025"));
}

QTEST_GUILESS_MAIN(TestKatalogEkleri)
#include "tst_katalogekleri.moc"
