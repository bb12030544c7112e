/*
 * Checks that a file taken back to schema version 8 upgrades to the same ERP shape a new reference
 * database has. The test builds a fresh copy and removes with raw sqlite3 statements what versions
 * 9 and 13 add. It marks the copy as version 8 and lets ensureReferenceDatabase upgrade it. It
 * then compares a one-string summary of that file with the summary of a new file. A second upgrade
 * call must leave the summary as it was, so the upgrade steps take effect only once.
 */
#include "referansfixture.h"

#include "db/sqlite/extensions.h"

#include <QFile>
#include <sqlite3.h>

// The ERP layer's additions to the reference database (versions 9 and 13): an older file gets the
// same tables, columns, views, branch parameters, ERP company setting and numbered order lines as a
// new file, once.

class TestErpSurumu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eskiDosyaAyniSemayiAlir();
};

namespace {

// The shape of what version 9 brings: the columns of the ERP tables it widens, its own tables, the
// branch parameters and the ERP company setting.
QString ozet(const QString &yol)
{
    // Joins every part with '|' in a fixed order, so a change in any column list, count or object
    // name changes the string, and QCOMPARE prints both versions. The object names are sorted by
    // name, so the order in which they were created does not matter. The last part counts order
    // lines whose STRA_SIPKONT is 0.
    return dosyadanDeger(
               yol,
               QStringLiteral("SELECT (SELECT group_concat(name, ',') FROM pragma_table_info('TBLSIPAMAS')) || '|' || "
                              "(SELECT group_concat(name, ',') FROM pragma_table_info('TBLSIPATRA')) || '|' || "
                              "(SELECT group_concat(name, ',') FROM pragma_table_info('TBLFATUEK')) || '|' || "
                              "(SELECT group_concat(name, ',') FROM pragma_table_info('TBLSERINO')) || '|' || "
                              "(SELECT group_concat(SUBE_KODU || C_YEDEK16, ',') FROM TBLSFATUPRM) || '|' || "
                              "(SELECT count(*) FROM sqlite_schema WHERE name = 'IX_SIPAMAS_ACIKLAMA') || '|' || "
                              "(SELECT '[' || vtsunucu_dbase || ']' FROM tb_ayarlar) || '|' || "
                              "(SELECT count(*) FROM TBLSIPATRA) || '|' || (SELECT count(*) FROM TBLSIPAMAS) || '|' || "
                              "(SELECT group_concat(name, ',') FROM pragma_table_info('TBLSTHAR')) || '|' || "
                              "(SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_schema WHERE type IN "
                              "('view', 'trigger', 'table') AND name IN ('SIPATRA', 'STHAR', 'KVZ_VW_STOKSABIT', "
                              "'KVZ_VW_STOKBAKIYE', 'TBLSTSABIT', 'TBLSTSABITEK', 'TBLCASABIT', 'tb_siparis_temp', "
                              "'TR_SIPATRA_DEGISTIR', 'TR_STHAR_DEGISTIR') ORDER BY name)) || '|' || "
                              "(SELECT count(*) FROM TBLSIPATRA WHERE STRA_SIPKONT = 0)"))
        .toString();
}

} // namespace

void TestErpSurumu::eskiDosyaAyniSemayiAlir()
{
    ReferansVeritabani yeni;
    const QString beklenen = ozet(yeni.yol());
    // ACIK14 shows that the new file has TBLFATUEK's widest extra column. |[]| shows that
    // vtsunucu_dbase is empty there, so an upgraded file that kept the 'TEVRA' written below would
    // not match.
    QVERIFY2(beklenen.contains(QStringLiteral("ACIK14")) && beklenen.contains(QStringLiteral("|[]|")),
             qPrintable(beklenen));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("surum8.db"));
    // The downgrade starts from a fresh copy, so whatever it does not remove is already what a new
    // file has.
    companydb::copyFreshReferenceDatabase(yol);
    {
        // The file as version 8 left it.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        db::sqlite::installExtensions(db);
        // What version 13 added first: the ERP's views and tables under its own names go before
        // the columns they read.
        QStringList cumleler = {
            QStringLiteral("DROP TRIGGER TR_SIPATRA_DEGISTIR"), QStringLiteral("DROP TRIGGER TR_STHAR_DEGISTIR"),
            QStringLiteral("DROP INDEX IX_SIPATRA_FIS"), QStringLiteral("DROP INDEX IX_STHAR_SIPNUM"),
            QStringLiteral("DROP TABLE tb_siparis_temp")};
        for (const char *v :
             {"SIPATRA", "STHAR", "KVZ_VW_STOKSABIT", "KVZ_VW_STOKBAKIYE", "TBLSTSABIT", "TBLSTSABITEK", "TBLCASABIT"})
            cumleler << QStringLiteral("DROP VIEW %1").arg(QLatin1String(v));
        // SQLite refuses to drop a column while a view, trigger or index still uses it, which is
        // why those objects are dropped first.
        cumleler << QStringLiteral("ALTER TABLE TBLSIPATRA DROP COLUMN YEDEK17");
        for (const char *s : {"STRA_SIPKONT", "VADE_TARIHI", "PROJE_KODU"})
            cumleler << QStringLiteral("ALTER TABLE TBLSTHAR DROP COLUMN %1").arg(QLatin1String(s));
        // Every line is reset to 0, so the summary's last count matches the new file only if the
        // upgrade numbers the lines again.
        cumleler << QStringLiteral("UPDATE TBLSIPATRA SET STRA_SIPKONT = 0");
        // The ERP company setting gets a value that a new file does not have, so the upgrade must
        // reset it.
        cumleler << QStringLiteral("DROP TABLE TBLSERINO") << QStringLiteral("DROP TABLE TBLSFATUPRM")
                 << QStringLiteral("DROP INDEX IX_SIPAMAS_ACIKLAMA")
                 << QStringLiteral("UPDATE tb_ayarlar SET vtsunucu_dbase = 'TEVRA'");
        for (const char *s : {"BRUTTUTAR", "SAT_ISKT", "KDV", "KDV_DAHILMI", "PLA_KODU", "PROJE_KODU", "NAKLIYE_TUTARI",
                              "FATKALEM_ADEDI", "KAYITTARIHI", "KAYITYAPANKUL"})
            cumleler << QStringLiteral("ALTER TABLE TBLSIPAMAS DROP COLUMN %1").arg(QLatin1String(s));
        for (const char *s :
             {"STHAR_FIYAT", "STHAR_LISTEFIAT", "STHAR_DOVFIAT", "STHAR_KDV", "PLASIYER_KODU", "PROJE_KODU"})
            cumleler << QStringLiteral("ALTER TABLE TBLSIPATRA DROP COLUMN %1").arg(QLatin1String(s));
        // Drops ACIK5 through ACIK14, ten columns.
        for (int i = 5; i <= 14; ++i)
            cumleler << QStringLiteral("ALTER TABLE TBLFATUEK DROP COLUMN ACIK%1").arg(i);
        cumleler << QStringLiteral("PRAGMA user_version = 8");
        // Each statement runs on its own, so a failure reports that statement together with
        // SQLite's message.
        for (const QString &cumle : cumleler) {
            char *hata = nullptr;
            const int rc = sqlite3_exec(db, cumle.toUtf8().constData(), nullptr, nullptr, &hata);
            QVERIFY2(rc == SQLITE_OK, qPrintable(cumle + QStringLiteral(": ") + QString::fromUtf8(hata)));
        }
        sqlite3_close(db);
    }
    // Confirms the two version-9 tables are gone before the upgrade, so the comparison afterwards
    // shows that the upgrade created them.
    QCOMPARE(dosyadanDeger(yol, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('TBLSERINO', "
                                               "'TBLSFATUPRM')"))
                 .toInt(),
             0);
    // The upgrade's result is expected to test false here, and the file must then carry the
    // current schema version.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(companydb::schemaVersion(yol), companydb::SchemaVersion);
    QCOMPARE(ozet(yol), beklenen);
    // Opened again: nothing happens twice.
    QVERIFY(!companydb::ensureReferenceDatabase(yol));
    QCOMPARE(ozet(yol), beklenen);
}

QTEST_GUILESS_MAIN(TestErpSurumu)
#include "tst_erpsurumu.moc"
