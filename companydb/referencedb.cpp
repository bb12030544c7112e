#include "companydb/referencedb.h"

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"
#include "companydb/sqlscripts.h"

#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "platform/crypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <exception>
#include <memory>

namespace companydb {

namespace {

using detail::SqliteFile;
using detail::Statement;

void removeDatabaseFiles(const QString &path)
{
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

// Writes this program's procedures and functions over those of the same name; objects the file
// holds besides them stay.
void installStoredObjects(SqliteFile &file)
{
    Statement procedure(file, "INSERT OR REPLACE INTO sys_procedures (name, params, body) VALUES (?1, ?2, ?3)");
    for (const detail::StoredObject &o : detail::procedures())
        procedure.bind(1, o.name).bind(2, o.params).bind(3, o.body).run();
    Statement function(file, "INSERT OR REPLACE INTO sys_functions (name, params, body) VALUES (?1, ?2, ?3)");
    for (const detail::StoredObject &o : detail::functions())
        function.bind(1, o.name).bind(2, o.params).bind(3, o.body).run();
    Statement info(file, "INSERT OR REPLACE INTO sys_bilgi (anahtar, deger) VALUES ('prosedur_ozeti', ?1)");
    info.bind(1, detail::storedObjectsDigest()).run();
}

QString storedDigest(SqliteFile &file)
{
    return file.scalar(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'prosedur_ozeti'")).toString();
}

int userVersion(SqliteFile &file)
{
    return file.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

bool isReferenceDatabase(SqliteFile &file)
{
    return file.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                                      "('sys_procedures', 'sys_bilgi', 'tb_ayarlar')"))
               .toInt() == 3;
}

// Saves the demo orders the way a dealer does: the basket lines written for them (one terminal per
// order) go through ap_SiparisKaydetDepo.
void saveDemoOrders(const QString &path)
{
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = path;
    const std::unique_ptr<db::Connection> connection = db::Connection::create(options);
    connection->open();
    const QString statement =
        QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"
                       ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU");
    const db::RowSet lines =
        connection
            ->execute(QStringLiteral("SELECT DISTINCT cari_kodu, terminal_no FROM tb_sepet "
                                     "WHERE terminal_no >= :ILK ORDER BY terminal_no"),
                      {{QStringLiteral("ILK"), db::Type::Integer, db::Direction::Input, detail::DemoSiparisTerminali}})
            .first();
    for (int row = 0; row < lines.rowCount(); ++row) {
        const QString customer = lines.text(row, QStringLiteral("cari_kodu"));
        const qint64 terminal = lines.integer(row, QStringLiteral("terminal_no"));
        const db::Params params = {
            {QStringLiteral("CARIKOD"), db::Type::Text, db::Direction::Input, customer},
            {QStringLiteral("PLASIYERMI"), db::Type::Text, db::Direction::Input, QStringLiteral("H")},
            {QStringLiteral("PLASIYERKODU"), db::Type::Text, db::Direction::Input, QString(QLatin1String(""))},
            {QStringLiteral("TERMINALNO"), db::Type::Integer, db::Direction::Input, terminal},
            {QStringLiteral("TUMU"), db::Type::Boolean, db::Direction::Input, false},
            {QStringLiteral("SIPARISNOT"), db::Type::Text, db::Direction::Input,
             row % 3 == 0 ? QStringLiteral("Acil gönderim rica olunur.") : QString(QLatin1String(""))},
            {QStringLiteral("SEVKTIPI"), db::Type::Text, db::Direction::Input,
             row % 4 == 1 ? QStringLiteral("BYOK") : QStringLiteral("BVAR")},
            {QStringLiteral("SEVKFIRMA"), db::Type::Text, db::Direction::Input,
             row % 2 ? QStringLiteral("AMBAR") : QStringLiteral("ANLAŞMALI KARGO")},
            {QStringLiteral("GONDERENID"), db::Type::Text, db::Direction::Input, customer},
            {QStringLiteral("NAKLIYE"), db::Type::Boolean, db::Direction::Input, row % 5 == 2},
            {QStringLiteral("SUBEKODU"), db::Type::Text, db::Direction::Input, QString::number(row % 3)},
            {QStringLiteral("DEPOKODU"), db::Type::Integer, db::Direction::Input, row % 3},
        };
        connection->execute(statement, params);
    }
    connection->close();
}

// Version 2: the search text folds the dotless ı as i (a typed "FİLTRE" used to miss a stored
// "FILTRE"). The view that makes the text is replaced, the stored texts refolded and the trigram
// index rebuilt from them.
void searchTextFoldsDotlessI(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        file.exec("DROP VIEW IF EXISTS VW_STOKARAMA");
        file.exec(detail::script(QStringLiteral("searchtext")));
        file.exec("INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('delete-all')");
        file.exec("UPDATE TB_STOKSABIT SET ARAMA_KOD = replace(ARAMA_KOD, 'ı', 'i'), "
                  "ARAMA_METIN = replace(ARAMA_METIN, 'ı', 'i')");
        file.exec(
            "INSERT INTO TB_STOKARA(rowid, METIN) SELECT STOK_ID, ARAMA_METIN FROM TB_STOKSABIT ORDER BY STOK_ID");
        file.exec("INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('optimize')");
        file.exec("PRAGMA user_version = 2");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 3: the main warehouse's stock state is kept in TB_STOKSABIT.DEPO_DURUMU, indexed and
// written by triggers when balances change, so that a search by stock state reads an index instead
// of every product. The column is added and filled, the view, index and triggers made.
void stockStateKept(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        if (file.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('TB_STOKSABIT') "
                                       "WHERE name = 'DEPO_DURUMU'"))
                .toInt() == 0)
            file.exec("ALTER TABLE TB_STOKSABIT ADD COLUMN DEPO_DURUMU TEXT NOT NULL DEFAULT '5YOK'");
        file.exec(
            "DROP TRIGGER IF EXISTS TR_STOKSABIT_DURUM_EKLE; DROP TRIGGER IF EXISTS TR_STOKSABIT_DURUM_DEGISTIR;"
            "DROP TRIGGER IF EXISTS TR_STOKBAKIYE_DURUM_EKLE; DROP TRIGGER IF EXISTS TR_STOKBAKIYE_DURUM_DEGISTIR;"
            "DROP TRIGGER IF EXISTS TR_STOKBAKIYE_DURUM_SIL; DROP INDEX IF EXISTS IX_STOKSABIT_DURUM;"
            "DROP VIEW IF EXISTS VW_STOKDURUMU;");
        file.exec(detail::script(QStringLiteral("stockstate")));
        file.exec("PRAGMA analysis_limit = 1000; ANALYZE TB_STOKSABIT;");
        file.exec("PRAGMA user_version = 3");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 4: one basket row per customer and product, kept by a unique key. Rows written twice by
// clients racing each other are merged first: the newest row stays with the quantities added up.
void basketRowPerProduct(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        file.exec(
            "UPDATE tb_sepet SET miktar = (SELECT sum(d.miktar) FROM tb_sepet d WHERE d.cari_kodu = tb_sepet.cari_kodu "
            "AND d.stok_kodu = tb_sepet.stok_kodu) "
            "WHERE inckeyno IN (SELECT max(inckeyno) FROM tb_sepet GROUP BY cari_kodu, stok_kodu HAVING count(*) > 1)");
        file.exec("DELETE FROM tb_sepet WHERE inckeyno NOT IN (SELECT max(inckeyno) FROM tb_sepet GROUP BY cari_kodu, "
                  "stok_kodu)");
        file.exec("DROP INDEX IF EXISTS IX_SEPET_CARI");
        file.exec("CREATE UNIQUE INDEX IF NOT EXISTS UX_SEPET_CARI_STOK ON tb_sepet(cari_kodu, stok_kodu)");
        file.exec("PRAGMA user_version = 4");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 6: order management's watch list, balance requests, order views and the line price rule
// (siparis.sql, every object made only when missing), and the lock passwords of orders kept as
// salted hashes: a password an older file holds in the clear is replaced by its hash.
void siparisYonetimi(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        file.exec(detail::script(QStringLiteral("siparis")));
        std::vector<std::pair<qint64, QString>> acikSifreler;
        {
            Statement kilitli(file,
                              "SELECT siparis_no, kilit_sifre FROM tb_siparis WHERE ifnull(kilit_sifre, '') <> '' "
                              "AND kilit_sifre NOT LIKE 'pbkdf2-sha256$%'");
            while (kilitli.next())
                acikSifreler.emplace_back(kilitli.int64(0), kilitli.text(1));
        }
        Statement ozet(file, "UPDATE tb_siparis SET kilit_sifre = ?2 WHERE siparis_no = ?1");
        for (const auto &[siparis, sifre] : acikSifreler)
            ozet.bind(1, siparis).bind(2, crypto::saltedPasswordHash(sifre)).run();
        file.exec("PRAGMA user_version = 6");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 5: the accounts. The tables of electronic documents, regions, visits and collection notes
// and the open-debt view come in, and the demo company's account movements are written anew in the
// form the statement and the ageing read (movement kinds, two fiscal years up to today).
void hesaplar(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    // A rollback in a scope guard could throw while another error unwinds: undone here instead.
    try {
        file.exec(detail::script(QStringLiteral("finans")));
        const quint32 tohum =
            file.scalar(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'tohum'")).toUInt();
        detail::demoFinansVerisiYaz(file, tohum, db::Clock::today());
        file.exec("PRAGMA user_version = 5");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 7: the invoices and the customer's other lists. The ERP's invoice tables, card payment
// receipts, return requests, cheques and notes, tax identities, bank accounts and the second
// payment system come in (fatura.sql), and the demo company's invoices are written from its
// invoice movements.
void faturalar(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        file.exec(detail::script(QStringLiteral("fatura")));
        const quint32 tohum =
            file.scalar(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'tohum'")).toUInt();
        detail::demoFaturaVerisiYaz(file, tohum);
        file.exec("PRAGMA user_version = 7");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 8: the catalogue's further pictures (TB_STOKEVRAK, read through TBLEVRAK with the
// product's own picture) and the index of movements by date; the demo company's further pictures
// and its purchases and movements under previous codes are written. Needs nothing of version 7.
void katalogEkleri(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        // A file that has the table already has the data too (a file rolled back to an older
        // version by hand): it is written once.
        const bool yeni = file.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                                     "name = 'TB_STOKEVRAK'"))
                              .toInt() == 0;
        file.exec(detail::script(QStringLiteral("katalog")));
        if (yeni) {
            const quint32 tohum =
                file.scalar(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'tohum'")).toUInt();
            const bool resimler = file.scalar(QStringLiteral("SELECT count(*) FROM TB_RESIM")).toInt() > 0;
            detail::demoKatalogVerisiYaz(file, tohum, db::Clock::today(), resimler);
        }
        file.exec("PRAGMA user_version = 8");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// The columns version 9 adds to the ERP tables, each added when the table lacks it (a file rolled
// back to an older version by hand has them already).
void erpSutunlari(SqliteFile &file)
{
    static const char *const sutunlar[][3] = {{"TBLSIPAMAS", "BRUTTUTAR", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPAMAS", "SAT_ISKT", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPAMAS", "KDV", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPAMAS", "KDV_DAHILMI", "TEXT NOT NULL DEFAULT 'H'"},
                                              {"TBLSIPAMAS", "PLA_KODU", "TEXT NOT NULL DEFAULT '' COLLATE TR"},
                                              {"TBLSIPAMAS", "PROJE_KODU", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLSIPAMAS", "NAKLIYE_TUTARI", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPAMAS", "FATKALEM_ADEDI", "INTEGER NOT NULL DEFAULT 0"},
                                              {"TBLSIPAMAS", "KAYITTARIHI", "DATETIME"},
                                              {"TBLSIPAMAS", "KAYITYAPANKUL", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLSIPATRA", "STHAR_FIYAT", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPATRA", "STHAR_LISTEFIAT", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPATRA", "STHAR_DOVFIAT", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPATRA", "STHAR_KDV", "REAL NOT NULL DEFAULT 0"},
                                              {"TBLSIPATRA", "PLASIYER_KODU", "TEXT NOT NULL DEFAULT '' COLLATE TR"},
                                              {"TBLSIPATRA", "PROJE_KODU", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLSIPATRA", "YEDEK17", "DATETIME"},
                                              {"TBLSTHAR", "STRA_SIPKONT", "INTEGER NOT NULL DEFAULT 0"},
                                              {"TBLSTHAR", "VADE_TARIHI", "DATE"},
                                              {"TBLSTHAR", "PROJE_KODU", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK5", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK6", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK7", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK8", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK9", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK10", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK11", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK12", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK13", "TEXT NOT NULL DEFAULT ''"},
                                              {"TBLFATUEK", "ACIK14", "TEXT NOT NULL DEFAULT ''"}};
    for (const auto &s : sutunlar) {
        const QString tablo = QLatin1String(s[0]);
        const QString sutun = QLatin1String(s[1]);
        if (file.scalar(
                    QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'").arg(tablo, sutun))
                .toInt() == 0)
            file.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tablo, sutun, QString::fromUtf8(s[2])));
    }
}

// Version 9: the ERP layer. The numbering of document series, the branch's sales-document
// parameters and the head and line fields the transfer of web orders writes (erp.sql); the
// installation's ERP company becomes the company file itself. Needs the tables of versions 6 and 7.
void erpKatmani(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        erpSutunlari(file);
        file.exec(detail::script(QStringLiteral("erp")));
        file.exec("PRAGMA user_version = 9");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 10: the announcements. The banner and footer pictures, scrolling texts, notifications
// with their display records and the users' requests come in (duyuru.sql), with the demo
// company's announcements, which the settings row turns on.
void duyurular(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        // A file that has the tables already has the rows too: they are written once.
        const bool yeni = file.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                                     "name = 'TB_BANNER'"))
                              .toInt() == 0;
        file.exec(detail::script(QStringLiteral("duyuru")));
        if (yeni)
            detail::demoDuyuruVerisiYaz(file, db::Clock::today());
        file.exec("PRAGMA user_version = 10");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 11: the web catalogues offered beside the search (TB_KATALOG and the demo company's
// list). Needs nothing of the versions before it.
void webKataloglari(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        file.exec(detail::script(QStringLiteral("katalog")));
        file.exec("PRAGMA user_version = 11");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Version 12: the representatives' reports. Their announcements, the bonus rates, the sessions of
// the database and the indexes of the search log and of orders by date come in (plasiyer.sql),
// with the demo company's representative history, written once: the web orders behind the last
// year's sales invoices and today's, a year of searches and the announcements. Needs the invoices
// of version 7.
void plasiyerRaporlari(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        const bool yeni = file.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                                     "name = 'TB_PLSBILDIRIM'"))
                              .toInt() == 0;
        file.exec(detail::script(QStringLiteral("plasiyer")));
        if (yeni) {
            const quint32 tohum =
                file.scalar(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'tohum'")).toUInt();
            detail::demoPlasiyerVerisiYaz(file, tohum, db::Clock::today());
            detail::demoPlasiyerSiparisleriYaz(file, tohum, db::Clock::today());
        }
        file.exec("PRAGMA analysis_limit = 1000; ANALYZE TB_ARAMA; ANALYZE tb_siparis; ANALYZE tb_siparisdetay;");
        file.exec("PRAGMA user_version = 12");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

// Every ERP order line carries its line number within its order, which a delivery-note line names
// to deliver it; lines written without one are numbered in the order they were written. A line
// of a customer order without a delivery date is due a week after its order.
const char *const SiparisSatirNumarasi =
    "UPDATE TBLSIPATRA SET STRA_SIPKONT = n.sira FROM (SELECT INCKEYNO, row_number() OVER (PARTITION BY FISNO, "
    "STHAR_FTIRSIP ORDER BY INCKEYNO) AS sira FROM TBLSIPATRA) n WHERE n.INCKEYNO = TBLSIPATRA.INCKEYNO AND "
    "ifnull(TBLSIPATRA.STRA_SIPKONT, 0) = 0;"
    "UPDATE TBLSIPATRA SET STHAR_TESTAR = date(STHAR_TARIH, '+7 days') WHERE STHAR_FTIRSIP = '6' AND "
    "STHAR_TESTAR IS NULL AND "
    "STHAR_TARIH IS NOT NULL";

// Version 13: delivery notes from order balances and order closing. The ERP's views of its stock
// cards and customers, its tables under the query object's names, the link of a delivery-note line
// to its order line and the closing date of an order line (erp.sql again, which can run again).
void irsaliyeVeKapatma(SqliteFile &file)
{
    file.exec("BEGIN IMMEDIATE");
    try {
        erpSutunlari(file);
        file.exec(detail::script(QStringLiteral("erp")));
        file.exec(SiparisSatirNumarasi);
        file.exec("PRAGMA user_version = 13");
        file.exec("COMMIT");
    } catch (const std::exception &) { // undone, then passed on
        file.exec("ROLLBACK");
        throw;
    }
}

} // namespace

QString defaultReferencePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/referans-sirket.db");
}

QString clientReferencePath()
{
    // Qt's application folder is <data>/<organisation>/<application>; the client's organisation
    // and application are both "velmora".
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora/velmora/referans-sirket.db");
}

void createReferenceDatabase(const QString &path, const CreateOptions &options)
{
    const QFileInfo target(path);
    if (!target.dir().exists() && !QDir().mkpath(target.absolutePath()))
        throw db::Error(db::Error::Kind::General, QStringLiteral("cannot create the folder of ") + path);
    const QString building = path + QStringLiteral(".building");
    removeDatabaseFiles(building);
    const QDate today = db::Clock::today();
    try {
        {
            SqliteFile file(building, SqliteFile::Mode::Create);
            // Nothing else sees the file until it is renamed: no journal, no syncs while loading.
            file.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA locking_mode = EXCLUSIVE;"
                      "PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY;");
            file.exec(detail::script(QStringLiteral("schema")));
            file.exec(detail::script(QStringLiteral("views")));
            file.exec(detail::script(QStringLiteral("finans")));
            file.exec(detail::script(QStringLiteral("siparis")));
            file.exec(detail::script(QStringLiteral("fatura")));
            file.exec(detail::script(QStringLiteral("katalog")));
            erpSutunlari(file);
            file.exec(detail::script(QStringLiteral("erp")));
            file.exec(detail::script(QStringLiteral("duyuru")));
            file.exec(detail::script(QStringLiteral("plasiyer")));
            file.exec("BEGIN");
            detail::DemoSecenekleri demo;
            demo.urunSayisi = options.productCount;
            demo.tohum = options.seed;
            demo.bugun = today;
            demo.resimler = options.pictures;
            demo.malKabulYok = options.goodsReceiptUnused;
            detail::demoVerisiYaz(file, demo);
            detail::demoKatalogVerisiYaz(file, demo.tohum, demo.bugun, demo.resimler);
            detail::demoDuyuruVerisiYaz(file, demo.bugun);
            detail::demoPlasiyerVerisiYaz(file, demo.tohum, demo.bugun);
            file.exec(SiparisSatirNumarasi);
            file.exec(detail::script(QStringLiteral("indexes")));
            file.exec(detail::script(QStringLiteral("searchtext")));
            file.exec(detail::script(QStringLiteral("search")));
            file.exec(detail::script(QStringLiteral("stockstate")));
            installStoredObjects(file);
            Statement info(file, "INSERT OR REPLACE INTO sys_bilgi (anahtar, deger) VALUES (?1, ?2)");
            info.bind(1, "urun_sayisi").bind(2, QString::number(options.productCount)).run();
            info.bind(1, "tohum").bind(2, QString::number(options.seed)).run();
            info.bind(1, "olusturma_tarihi").bind(2, today.toString(Qt::ISODate)).run();
            if (options.goodsReceiptUnused)
                info.bind(1, "bos_stok_durumu").bind(2, "3MAL").run();
            file.exec("COMMIT");
            file.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
            file.exec("PRAGMA analysis_limit = 1000; ANALYZE;");
            file.exec("PRAGMA locking_mode = NORMAL; PRAGMA journal_mode = DELETE;");
        }
        saveDemoOrders(building);
        {
            SqliteFile file(building);
            file.exec("BEGIN");
            detail::demoSiparisleriniDuzenle(file, today);
            detail::demoPlasiyerSiparisleriYaz(file, options.seed, today);
            file.exec("COMMIT");
            file.exec("PRAGMA analysis_limit = 1000; ANALYZE tb_siparis; ANALYZE tb_siparisdetay;");
        }
        removeDatabaseFiles(path);
        if (!QFile::rename(building, path))
            throw db::Error(db::Error::Kind::General, QStringLiteral("cannot move the new database to ") + path);
    } catch (const std::exception &) { // undone, then passed on
        removeDatabaseFiles(building);
        throw;
    }
}

bool ensureReferenceDatabase(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0) {
        createReferenceDatabase(path);
        return true;
    }
    SqliteFile file(path);
    if (!isReferenceDatabase(file))
        throw db::Error(db::Error::Kind::General, path + QStringLiteral(" is not a reference company database"));
    const int version = userVersion(file);
    if (version > SchemaVersion)
        return false; // written by a newer program: leave it as it is
    // Migrations from older schema versions go here, one step at a time, each in its transaction.
    if (version < 2)
        searchTextFoldsDotlessI(file);
    if (version < 3)
        stockStateKept(file);
    if (version < 4)
        basketRowPerProduct(file);
    if (version < 5)
        hesaplar(file);
    if (version < 6)
        siparisYonetimi(file);
    if (version < 7)
        faturalar(file);
    if (version < 8)
        katalogEkleri(file);
    if (version < 9)
        erpKatmani(file);
    if (version < 10)
        duyurular(file);
    if (version < 11)
        webKataloglari(file);
    if (version < 12)
        plasiyerRaporlari(file);
    if (version < 13)
        irsaliyeVeKapatma(file);
    if (version < SchemaVersion)
        file.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (storedDigest(file) != detail::storedObjectsDigest()) {
        file.exec("BEGIN IMMEDIATE");
        try {
            installStoredObjects(file);
            file.exec("COMMIT");
        } catch (const std::exception &) { // undone, then passed on
            file.exec("ROLLBACK");
            throw;
        }
    }
    return false;
}

void copyFreshReferenceDatabase(const QString &path)
{
    static QMutex mutex;
    static std::unique_ptr<QTemporaryDir> folder;
    static QString templatePath;
    {
        const QMutexLocker lock(&mutex);
        if (templatePath.isEmpty()) {
            auto dir = std::make_unique<QTemporaryDir>();
            if (!dir->isValid())
                throw db::Error(db::Error::Kind::General,
                                QStringLiteral("no temporary folder for the template database"));
            const QString candidate = dir->filePath(QStringLiteral("sablon.db"));
            createReferenceDatabase(candidate);
            folder = std::move(dir);
            templatePath = candidate;
        }
    }
    removeDatabaseFiles(path);
    if (!QFile::copy(templatePath, path))
        throw db::Error(db::Error::Kind::General, QStringLiteral("cannot copy the template database to ") + path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

int schemaVersion(const QString &path)
{
    if (!QFileInfo::exists(path))
        return 0;
    SqliteFile file(path);
    return isReferenceDatabase(file) ? userVersion(file) : 0;
}

} // namespace companydb
