#include "db/sqlite/extensions.h"

#include <QRandomGenerator>
#include <QtTest>
#include <sqlite3.h>

// The Turkish text functions of the embedded database work on the UTF-8 the file stores: the
// collation TR, LIKE and trfold must answer exactly as they did on the engine's UTF-16 conversion of
// the same bytes (dotted and dotless I, the Turkish alphabet, characters beyond the BMP, malformed
// bytes alike).

namespace {

int isaret(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// A handle only for asking the engine how it converts bytes to UTF-16 and what its functions answer.
class Motor
{
public:
    Motor()
    {
        sqlite3_open(":memory:", &m_db);
        db::sqlite::installExtensions(m_db);
    }
    ~Motor() { sqlite3_close(m_db); }
    Motor(const Motor &) = delete;
    Motor &operator=(const Motor &) = delete;

    // The text the engine gives the UTF-16 comparison for these bytes.
    QString utf16(const QByteArray &bytes)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        const auto *p = static_cast<const char16_t *>(sqlite3_column_text16(st, 0));
        const QString text = QString::fromUtf16(p, sqlite3_column_bytes16(st, 0) / 2);
        sqlite3_finalize(st);
        return text;
    }

    QByteArray metin(const char *sql, const QByteArray &a, const QByteArray &b = {})
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        if (sqlite3_bind_parameter_count(st) > 1)
            sqlite3_bind_text(st, 2, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        const QByteArray sonuc(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
        return sonuc;
    }

private:
    sqlite3 *m_db = nullptr;
};

// Pieces the random texts are made of: ASCII, the Turkish letters in both cases, other marked
// letters, a character beyond the BMP, one just below the surrogates' order, and malformed bytes.
const QList<QByteArray> &parcalar()
{
    static const QList<QByteArray> liste = {"a",
                                            "A",
                                            "i",
                                            "I",
                                            "z",
                                            "Z",
                                            "0",
                                            "9",
                                            " ",
                                            "-",
                                            "|",
                                            "\xC4\xB1" /* ı */,
                                            "\xC4\xB0" /* İ */,
                                            "\xC3\xA7" /* ç */,
                                            "\xC3\x87" /* Ç */,
                                            "\xC4\x9F" /* ğ */,
                                            "\xC5\x9E" /* Ş */,
                                            "\xC3\xB6" /* ö */,
                                            "\xC3\x9C" /* Ü */,
                                            "\xC3\xA9" /* é */,
                                            "\xC3\x9F" /* ß */,
                                            "\xF0\x9F\x98\x80" /* U+1F600 */,
                                            "\xEE\x80\x80" /* U+E000 */,
                                            "\xEF\xBF\xBD" /* U+FFFD */,
                                            "\x80" /* lone continuation */,
                                            "\xC3" /* cut sequence */,
                                            "\xC0\xAF" /* overlong */,
                                            "\xED\xA0\x80" /* surrogate */,
                                            "\xEF\xBF\xBF" /* U+FFFF */};
    return liste;
}

QByteArray rastgele(QRandomGenerator &zar, int enCok)
{
    QByteArray metin;
    const int n = int(zar.bounded(enCok + 1));
    for (int i = 0; i < n; ++i)
        metin += parcalar().at(int(zar.bounded(int(parcalar().size()))));
    return metin;
}

} // namespace

class TestTurkceMetin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void utf8KarsilastirmaUtf16Gibi_data();
    void utf8KarsilastirmaUtf16Gibi();
    void rastgeleMetinlerAyniSirada();
    void asciiLikeVeKatlamaAyni();
    void siralamaTurkAlfabesinde();
};

void TestTurkceMetin::utf8KarsilastirmaUtf16Gibi_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("beklenen");
    QTest::newRow("esit") << QByteArray("ZİRVE") << QByteArray("ZİRVE") << 0;
    QTest::newRow("i ve İ") << QByteArray("istanbul") << QByteArray("İSTANBUL") << 0;
    QTest::newRow("ı ve I") << QByteArray("ılgaz") << QByteArray("ILGAZ") << 0;
    QTest::newRow("i I degil") << QByteArray("irmak") << QByteArray("IRMAK") << 1;
    QTest::newRow("ç c'den sonra") << QByteArray("ça") << QByteArray("cz") << 1;
    QTest::newRow("kisa once") << QByteArray("FREN") << QByteArray("FRENLER") << -1;
    QTest::newRow("ASCII olmayan ayni onek") << QByteArray("ÖZKAN A") << QByteArray("özkan b") << -1;
    QTest::newRow("rakam harften once") << QByteArray("A1") << QByteArray("AA") << -1;
    QTest::newRow("BMP disi, U+E000 sonra") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xEE\x80\x80") << -1;
    QTest::newRow("yarim dizi") << QByteArray("a\xC3") << QByteArray("a\xC3\xA7") << 1;
    QTest::newRow("fazla devam bayti") << QByteArray("\xC3\xA7\xA7") << QByteArray("\xC3\xA7") << 1;
    QTest::newRow("bos") << QByteArray() << QByteArray("a") << -1;
}

void TestTurkceMetin::utf8KarsilastirmaUtf16Gibi()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, beklenen);
    Motor motor;
    const int utf16 = isaret(db::sqlite::trCompare(motor.utf16(a), motor.utf16(b)));
    QCOMPARE(isaret(db::sqlite::trCompareUtf8(a.constData(), int(a.size()), b.constData(), int(b.size()))), utf16);
    QCOMPARE(isaret(db::sqlite::trCompareUtf8(b.constData(), int(b.size()), a.constData(), int(a.size()))), -utf16);
    // the case the row names holds for the comparison of the engine's conversion too
    QCOMPARE(utf16, beklenen);
}

void TestTurkceMetin::rastgeleMetinlerAyniSirada()
{
    Motor motor;
    QRandomGenerator zar(20240917);
    int farkli = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray a = rastgele(zar, 6);
        // often a common start, so that the comparison is decided late in the texts
        QByteArray b =
            zar.bounded(2) ? a.left(int(zar.bounded(int(a.size()) + 1))) + rastgele(zar, 3) : rastgele(zar, 6);
        const int utf16 = isaret(db::sqlite::trCompare(motor.utf16(a), motor.utf16(b)));
        const int utf8 = isaret(db::sqlite::trCompareUtf8(a.constData(), int(a.size()), b.constData(), int(b.size())));
        if (utf8 != utf16)
            QFAIL(qPrintable(QStringLiteral("%1 <> %2: %3 instead of %4")
                                 .arg(QString::fromLatin1(a.toHex()), QString::fromLatin1(b.toHex()))
                                 .arg(utf8)
                                 .arg(utf16)));
        farkli += utf16 != 0;
    }
    QVERIFY(farkli > 10000);
}

void TestTurkceMetin::asciiLikeVeKatlamaAyni()
{
    // ASCII texts take a short way through LIKE and trfold: the same answers as the general one
    Motor motor;
    QRandomGenerator zar(7);
    const QByteArray harfler("aAiIzZ9 %_\\");
    auto ascii = [&](int enCok) {
        QByteArray m;
        const int n = int(zar.bounded(enCok + 1));
        for (int i = 0; i < n; ++i)
            m += harfler.at(int(zar.bounded(int(harfler.size()))));
        return m;
    };
    for (int i = 0; i < 5000; ++i) {
        const QByteArray desen = ascii(5), metin = ascii(7);
        const bool genel = db::sqlite::trLike(QString::fromLatin1(desen), QString::fromLatin1(metin));
        QCOMPARE(db::sqlite::trLikeAscii(desen.constData(), int(desen.size()), metin.constData(), int(metin.size())),
                 genel);
        QCOMPARE(motor.metin("SELECT ?2 LIKE ?1", desen, metin), QByteArray(genel ? "1" : "0"));
        const bool kacisli =
            db::sqlite::trLike(QString::fromLatin1(desen), QString::fromLatin1(metin), QLatin1Char('\\'));
        QCOMPARE(motor.metin("SELECT ?2 LIKE ?1 ESCAPE '\\'", desen, metin), QByteArray(kacisli ? "1" : "0"));
        QCOMPARE(motor.metin("SELECT trfold(?1)", metin), db::sqlite::trFold(QString::fromLatin1(metin)).toUtf8());
    }
}

void TestTurkceMetin::siralamaTurkAlfabesinde()
{
    // through the engine: a column of the collation TR sorts and compares by it
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    db::sqlite::installExtensions(db);
    sqlite3_exec(db,
                 "CREATE TABLE t (ad TEXT COLLATE TR);"
                 "INSERT INTO t VALUES ('şeker'), ('Sabun'), ('İğne'), ('ılık'), ('Işık'), ('ceviz'), ('Çorum'), "
                 "('ürün'), ('Uçak'), ('ödev'), ('Otel');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT group_concat(ad, ',') FROM (SELECT ad FROM t ORDER BY ad, rowid)", -1, &st, nullptr);
    sqlite3_step(st);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
             QStringLiteral("ceviz,Çorum,ılık,Işık,İğne,Otel,ödev,Sabun,şeker,Uçak,ürün"));
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT count(*) FROM t WHERE ad = 'IŞIK' OR ad = 'iğne'", -1, &st, nullptr);
    sqlite3_step(st);
    QCOMPARE(sqlite3_column_int(st, 0), 2);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

QTEST_GUILESS_MAIN(TestTurkceMetin)
#include "tst_turkcemetin.moc"
