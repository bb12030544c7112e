#include "referansfixture.h"

#include "db/sqlite/extensions.h"

#include <QFile>
#include <sqlite3.h>

// The announcements in the reference database (version 10): an older file gets the tables, the demo
// company's banners, footer, scrolling texts and notifications and the settings that show them on
// its next start, the same as a new file has them, and only once.

class TestDuyuruVerisi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eskiDosyaAyniVeriyiAlir();
};

namespace {

QString ozet(const QString &yol)
{
    return dosyadanDeger(
               yol,
               QStringLiteral("SELECT (SELECT count(*) FROM TB_BANNER) || '|' || (SELECT count(*) FROM TB_BANNER WHERE "
                              "length(RESIM) > 1000) || '|' || (SELECT count(*) FROM TB_FOOTER) || '|' || (SELECT "
                              "count(*) FROM TB_YURUYENYAZI) || '|' || (SELECT count(*) FROM TB_REKLAM) || '|' || "
                              "(SELECT count(*) FROM tb_reklamdetay) || '|' || (SELECT USTBANNER || ALTBANNER || "
                              "YURUYENYAZI FROM tb_ayarlar)"))
        .toString();
}

} // namespace

void TestDuyuruVerisi::eskiDosyaAyniVeriyiAlir()
{
    ReferansVeritabani yeni;
    const QString beklenen = ozet(yeni.yol());
    QCOMPARE(beklenen, QStringLiteral("5|5|2|5|3|1|EEE"));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("surum8.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        // The file as version 8 left it: no announcements, banners and scrolling text off.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        db::sqlite::installExtensions(db);
        for (const char *cumle :
             {"DROP TABLE TB_BANNER", "DROP TABLE TB_FOOTER", "DROP TABLE TB_YURUYENYAZI", "DROP TABLE TB_REKLAM",
              "DROP TABLE tb_reklamdetay", "DROP TABLE TB_ISTEKSIKAYET",
              "UPDATE tb_ayarlar SET USTBANNER = 'H', ALTBANNER = 'H', YURUYENYAZI = 'H'", "PRAGMA user_version = 8"})
            QCOMPARE(sqlite3_exec(db, cumle, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    QCOMPARE(ozet(yol), beklenen);
    // Rolled back to an older number by hand: the rows are not written twice.
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(ozet(yol), beklenen);
}

QTEST_GUILESS_MAIN(TestDuyuruVerisi)
#include "tst_duyuruverisi.moc"
