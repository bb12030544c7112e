/*
 * Collects every contract entry that the libraries in kKutuphaneler declare. It resolves
 * {ornek:role} placeholders in their texts and string samples to demo-company values, then checks
 * each entry against a copy of the reference company database. initTestCase copies a fresh
 * reference file into a temporary folder, opens an SQLite connection and builds the record list.
 * everyRecord_data numbers the same list so each row can fetch its entry by index. denetle does
 * the checking: it validates without running, then runs the entry in a transaction that it always
 * rolls back, and reports missing row sets, columns or output parameters. checkerSeesDrift feeds
 * denetle broken entries and a write to show it catches drift and undoes writes.
 */
#include "announcements/sozlesme.h"
#include "app/core/sozlesme.h"
#include "app/giris/sozlesme.h"
#include "app/shell/sirketsorgulari.h"
#include "basket/sozlesme.h"
#include "catalogue/sozlesme.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/connection.h"
#include "db/contract.h"
#include "db/error.h"
#include "db/sqlite/sqliteconnection.h"
#include "erp/sozlesme.h"
#include "finance/sozlesme.h"
#include "orders/sozlesme.h"
#include "platform/crypto.h"
#include "sales/sozlesme.h"
#include "support/sozlesme.h"

#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Every statement text and procedure call of the client runs here against a fresh reference
// company database, with its sample parameters, inside a transaction that is rolled back; the
// columns (and output parameters) the client reads must come back. A library that adds statements
// adds its list to kKutuphaneler.

namespace {

// ad labels the test rows and qualifies entry names in the uniqueness check; liste returns that
// library's entries.
struct Kutuphane
{
    const char *ad;
    db::contract::Entries (*liste)();
};

// One library a line.
// clang-format off
const Kutuphane kKutuphaneler[] = {
    {"announcements", &AnnouncementsSozlesmesi},
    {"app/core", &AppCoreSozlesmesi},
    {"app/giris", &AppGirisSozlesmesi},
    {"app/shell", &AppShellSozlesmesi},
    {"basket", &SepetSozlesmesi},
    {"catalogue", &CatalogueSozlesmesi},
    {"finance", &FinanceSozlesmesi},
    {"orders", &SiparisSozlesmesi},
    {"erp", &ErpSozlesmesi},
    {"sales", &SatisSozlesmesi},
    {"support", &SupportSozlesmesi},
};
// clang-format on

struct Kayit
{
    QString kutuphane;
    db::contract::Entry entry;
};

// The demo company's records that the libraries' samples name by role (db::contract::ornek).
QString ornekDegeri(const QString &rol)
{
    namespace demo = companydb::demo;
    // Built once on first use. parolaOzeti is the digest of the demo password from
    // crypto::passwordDigest, not the password itself.
    static const QHash<QString, QString> degerler = {
        {QStringLiteral("bayi"), QString::fromLatin1(demo::Bayi)},
        {QStringLiteral("gecikmeliBayi"), QString::fromLatin1(demo::GecikmeliBayi)},
        {QStringLiteral("kisitliTerminalBayisi"), QString::fromLatin1(demo::KisitliTerminalBayisi)},
        {QStringLiteral("temsilci"), QString::fromLatin1(demo::Temsilci)},
        {QStringLiteral("merkez"), QString::fromLatin1(demo::MerkezKullanicisi)},
        {QStringLiteral("parolaOzeti"), crypto::passwordDigest(QString::fromLatin1(demo::Parola))},
    };
    // An unknown role aborts the whole run through qFatal rather than failing one row, so a
    // misspelt role in any library stops every check.
    if (!degerler.contains(rol))
        qFatal("no demo record for the sample role %s", qPrintable(rol));
    return degerler.value(rol);
}

QString ornekleriCoz(QString metin)
{
    // The role is letters only, so "{ornek:bayi}" captures "bayi".
    static const QRegularExpression ornek(QStringLiteral("\\{ornek:([A-Za-z]+)\\}"));
    QRegularExpressionMatch m;
    // Each pass searches from the start and replaces the first placeholder it finds, so
    // "a={ornek:bayi} b={ornek:temsilci}" takes two passes.
    while ((m = ornek.match(metin)).hasMatch())
        metin.replace(m.capturedStart(), m.capturedLength(), ornekDegeri(m.captured(1)));
    return metin;
}

QList<Kayit> tumKayitlar()
{
    QList<Kayit> kayitlar;
    for (const Kutuphane &kutuphane : kKutuphaneler) {
        // Taken by value, so resolving the placeholders changes only this copy, never what the
        // library returns.
        for (db::contract::Entry entry : kutuphane.liste()) {
            entry.text = ornekleriCoz(entry.text);
            for (db::Param &param : entry.sample) {
                // Only string samples are resolved; numbers, dates and other types pass through
                // unchanged.
                if (param.value.typeId() == QMetaType::QString)
                    param.value = ornekleriCoz(param.value.toString());
            }
            kayitlar.append({QString::fromLatin1(kutuphane.ad), entry});
        }
    }
    return kayitlar;
}

// Checks one record and lists what does not hold: first without running it (the whole statement or
// procedure compiles, whatever branch the sample takes), then run inside a transaction that is
// rolled back, for the columns it gives.
QStringList denetle(db::Connection &baglanti, const db::contract::Entry &entry)
{
    QStringList sorunlar;
    // Validation without running happens only on the SQLite backend; on another connection the
    // entry goes straight to being run.
    if (auto *sqlite = dynamic_cast<db::SqliteConnection *>(&baglanti)) {
        try {
            if (entry.form == db::contract::CallForm::Procedure) {
                QStringList adlar;
                // A procedure is validated together with the sample's parameter names; a statement
                // text is validated alone.
                for (const db::Param &param : entry.sample)
                    adlar << param.name;
                sqlite->validateProcedure(entry.text, adlar);
            } else {
                sqlite->validate(entry.text);
            }
        } catch (const db::Error &hata) {
            sorunlar << QStringLiteral("the call failed validation: %1").arg(hata.message());
            // Returns early so a text that fails validation is never run.
            return sorunlar;
        }
    }
    baglanti.execute(QStringLiteral("BEGIN TRANSACTION"));
    // The guard rolls back on every way out, including the early return after a failed call, so no
    // row's writes reach later rows.
    const auto geriAl = qScopeGuard([&baglanti] { baglanti.execute(QStringLiteral("ROLLBACK TRANSACTION")); });
    db::Result sonuc;
    try {
        sonuc = entry.form == db::contract::CallForm::Procedure ? baglanti.callProcedure(entry.text, entry.sample)
                                                                : baglanti.execute(entry.text, entry.sample);
    } catch (const db::Error &hata) {
        sorunlar << QStringLiteral("the call failed: %1").arg(hata.message());
        return sorunlar;
    }
    if (!entry.columns.isEmpty() && sonuc.rowSets.isEmpty())
        sorunlar << QStringLiteral("no row set came back");
    const db::RowSet &satirlar = sonuc.first();
    for (const QString &sutun : entry.columns) {
        if (!satirlar.hasColumn(sutun))
            sorunlar << QStringLiteral("no column %1").arg(sutun);
    }
    for (const QString &cikti : entry.outputs) {
        // The lookup uses the lower-cased name, while the message keeps the name as the entry
        // declares it.
        if (!sonuc.outputs.contains(cikti.toLower()))
            sorunlar << QStringLiteral("no output parameter %1").arg(cikti);
    }
    return sorunlar;
}

} // namespace

class TestContract : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void everyRecord_data();
    void everyRecord();
    void namesAreUnique();
    void checkerSeesDrift_data();
    void checkerSeesDrift();

private:
    // Holds the database file.
    QTemporaryDir m_klasor;
    std::unique_ptr<db::Connection> m_baglanti;
    // Built once in initTestCase; everyRecord indexes it with the row numbers that
    // everyRecord_data assigns.
    QList<Kayit> m_kayitlar;
};

void TestContract::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    const QString yol = m_klasor.filePath(QStringLiteral("sirket.db"));
    // Each run starts from an untouched copy of the reference database.
    companydb::copyFreshReferenceDatabase(yol);
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = yol;
    m_baglanti = db::Connection::create(options);
    m_baglanti->open();
    m_kayitlar = tumKayitlar();
    QVERIFY(!m_kayitlar.isEmpty());
}

void TestContract::cleanupTestCase()
{
    // Releases the connection before the temporary folder holding its file is removed along with
    // the test object.
    m_baglanti.reset();
}

void TestContract::everyRecord_data()
{
    QTest::addColumn<int>("index");
    // Rows are numbered from a fresh tumKayitlar() list, so the numbers match m_kayitlar only
    // while building the list gives the same order every time.
    for (int i = 0; i < tumKayitlar().size(); ++i) {
        const Kayit kayit = tumKayitlar().at(i);
        QTest::newRow(qPrintable(kayit.kutuphane + QStringLiteral(": ") + kayit.entry.name)) << i;
    }
}

void TestContract::everyRecord()
{
    QFETCH(int, index);
    const db::contract::Entry &entry = m_kayitlar.at(index).entry;
    QVERIFY2(!entry.text.trimmed().isEmpty(), "a record without a text");
    const QStringList sorunlar = denetle(*m_baglanti, entry);
    QVERIFY2(sorunlar.isEmpty(), qPrintable(sorunlar.join(QStringLiteral("; "))));
}

void TestContract::namesAreUnique()
{
    QSet<QString> adlar;
    for (const Kayit &kayit : std::as_const(m_kayitlar)) {
        // Qualified by library, so two libraries may use the same entry name.
        const QString ad = kayit.kutuphane + QLatin1Char('/') + kayit.entry.name;
        QVERIFY2(!adlar.contains(ad), qPrintable(QStringLiteral("listed twice: ") + ad));
        adlar.insert(ad);
    }
}

// The checker itself: a record that drifted from the database must fail it, and the rollback must
// undo what a record wrote.
void TestContract::checkerSeesDrift_data()
{
    using namespace db::contract;
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("sutunlar");
    QTest::addColumn<QString>("sorun");
    // A real view with one absent column reaches the column check. An unknown table or procedure
    // is stopped at validation. A text without the cari_kod placeholder, while the sample still
    // binds it, is expected to fail with a message starting "the call failed".
    QTest::newRow("missing column") << QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod")
                                    << QStringList{QStringLiteral("cari_isim"), QStringLiteral("CARI_YOK")}
                                    << QStringLiteral("no column CARI_YOK");
    QTest::newRow("missing table") << QStringLiteral("select * from TB_YOK where cari_kod=:cari_kod") << QStringList{}
                                   << QStringLiteral("the call failed validation");
    QTest::newRow("unknown procedure") << QStringLiteral("EXEC ap_Yok :cari_kod") << QStringList{}
                                       << QStringLiteral("the call failed validation");
    QTest::newRow("parameter not in text")
        << QStringLiteral("select * from VW_CARI") << QStringList{} << QStringLiteral("the call failed");
}

void TestContract::checkerSeesDrift()
{
    QFETCH(QString, metin);
    QFETCH(QStringList, sutunlar);
    QFETCH(QString, sorun);
    db::contract::Entry entry;
    entry.name = QStringLiteral("drift");
    entry.text = metin;
    // Every drift row binds the same single sample, cari_kod = B0001.
    entry.sample = {db::contract::text(QStringLiteral("cari_kod"), QStringLiteral("B0001"))};
    entry.columns = sutunlar;
    const QStringList sorunlar = denetle(*m_baglanti, entry);
    QVERIFY2(!sorunlar.isEmpty(), "the drift went unnoticed");
    // Only the first problem is compared, and only by its prefix.
    QVERIFY2(sorunlar.first().startsWith(sorun), qPrintable(sorunlar.join(QStringLiteral("; "))));

    // A write is undone.
    db::contract::Entry yaz;
    // Has no expected columns, so denetle only runs the update and rolls it back.
    yaz.text = QStringLiteral("update tb_carisabit set sifre1=:sifre where cari_kod=:cari_kod");
    yaz.sample = {db::contract::text(QStringLiteral("sifre"), QStringLiteral("X")),
                  db::contract::text(QStringLiteral("cari_kod"), QStringLiteral("B0001"))};
    QVERIFY(denetle(*m_baglanti, yaz).isEmpty());
    const db::Result sonra =
        m_baglanti->execute(QStringLiteral("select sifre1 from tb_carisabit where cari_kod=:cari_kod"),
                            {db::contract::text(QStringLiteral("cari_kod"), QStringLiteral("B0001"))});
    // Read after denetle has returned, outside its transaction; a value other than X shows the
    // rollback undid the update.
    QVERIFY(sonra.first().text(0, QStringLiteral("sifre1")) != QLatin1String("X"));
}

QTEST_GUILESS_MAIN(TestContract)
#include "tst_contract.moc"
