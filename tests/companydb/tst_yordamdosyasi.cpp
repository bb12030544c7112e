/*
 * Checks how companydb::detail::parseStoredObjects turns one procedure file's text into
 * StoredObject entries, each with a name, a parameter list and a body. Each row of
 * dosyadanYordamlar passes the file name ap_Dosya with a text, then compares the names, the shared
 * parameters and the bodies. Each row of hataliDosyalar expects a db::Error whose message starts
 * with the file name and names the fault. aramaninIkiGorunumu compares two entries from the
 * procedure set that companydb::detail::procedures() returns.
 */
#include "companydb/sqlscripts.h"
#include "db/error.h"

#include <QtTest>

// How a procedure file of sql/procedures becomes stored procedures: its declaration, its body without
// comment lines and, for a file of several variants, one body per variant from the one text.

using companydb::detail::StoredObject;

class TestYordamDosyasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dosyadanYordamlar_data();
    void dosyadanYordamlar();
    void hataliDosyalar_data();
    void hataliDosyalar();
    void aramaninIkiGorunumu();
};

void TestYordamDosyasi::dosyadanYordamlar_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("adlar");
    QTest::addColumn<QStringList>("govdeler");
    const QString params = QStringLiteral("-- @params: @A TEXT, @B BIT\n");
    // With no @variants line the one procedure takes the file name. The @params line, the "-- what
    // it does" line, the indented "  -- inside" line and the blank lines all leave the body, so
    // exactly two lines remain.
    QTest::newRow("tek yordam") << params +
                                       QStringLiteral("-- what it does\n\nSET @X = 1;\n  -- inside\nSELECT @X;\n\n")
                                << QStringList{QStringLiteral("ap_Dosya")}
                                << QStringList{QStringLiteral("SET @X = 1;\nSELECT @X;")};
    // A trailing "-- @only ap_Iki" keeps a line for that variant only and is cut off along with
    // the spaces before it. Unmarked lines go to both variants with their indentation, so ap_Bir
    // loses "SET @S = 2;" and "  , c".
    QTest::newRow("iki cesit") << params + QStringLiteral("-- @variants: ap_Bir, ap_Iki\n"
                                                          "SET @S = 1; -- @only ap_Bir\n"
                                                          "SET @S = 2;   -- @only ap_Iki\n"
                                                          "SELECT a,\n"
                                                          "  b\n"
                                                          "  , c -- @only ap_Iki\n"
                                                          "FROM t;\n")
                               << QStringList{QStringLiteral("ap_Bir"), QStringLiteral("ap_Iki")}
                               << QStringList{QStringLiteral("SET @S = 1;\nSELECT a,\n  b\nFROM t;"),
                                              QStringLiteral("SET @S = 2;\nSELECT a,\n  b\n  , c\nFROM t;")};
    // A trailing comment that is not an @only marker stays in the body as written. A @variants
    // list of one name still renames the procedure from ap_Dosya to ap_Tek.
    QTest::newRow("isaretsiz satir hepsinin")
        << params + QStringLiteral("-- @variants: ap_Tek\nSELECT 1 -- a plain comment stays\n")
        << QStringList{QStringLiteral("ap_Tek")} << QStringList{QStringLiteral("SELECT 1 -- a plain comment stays")};
}

void TestYordamDosyasi::dosyadanYordamlar()
{
    QFETCH(QString, metin);
    QFETCH(QStringList, adlar);
    QFETCH(QStringList, govdeler);
    // The first argument plays the file name: it is the expected procedure name when the text has
    // no @variants line.
    const QList<StoredObject> nesneler = companydb::detail::parseStoredObjects(QStringLiteral("ap_Dosya"), metin);
    // Comparing the counts first keeps the at(i) lookups on adlar and govdeler in range.
    QCOMPARE(nesneler.size(), adlar.size());
    for (qsizetype i = 0; i < nesneler.size(); ++i) {
        QCOMPARE(nesneler.at(i).name, adlar.at(i));
        // Every variant carries the same parameter list, taken from the one @params line.
        QCOMPARE(nesneler.at(i).params, QStringLiteral("@A TEXT, @B BIT"));
        QCOMPARE(nesneler.at(i).body, govdeler.at(i));
    }
}

void TestYordamDosyasi::hataliDosyalar_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("ileti");
    // The rows cover a text with no @params line, an @only naming a name absent from @variants, an
    // @only in a file without @variants, and a @variants list holding only a comma. Each row's
    // second column is the token the message must contain.
    QTest::newRow("bildirimsiz") << QStringLiteral("SELECT 1;\n") << QStringLiteral("@params");
    QTest::newRow("bilinmeyen cesit") << QStringLiteral(
                                             "-- @params:\n-- @variants: ap_A, ap_B\nSELECT 1 -- @only ap_C\n")
                                      << QStringLiteral("ap_C");
    QTest::newRow("cesitsiz isaret") << QStringLiteral("-- @params:\nSELECT 1 -- @only ap_B\n")
                                     << QStringLiteral("ap_B");
    QTest::newRow("bos cesit listesi") << QStringLiteral("-- @params:\n-- @variants: ,\nSELECT 1\n")
                                       << QStringLiteral("@variants");
}

void TestYordamDosyasi::hataliDosyalar()
{
    QFETCH(QString, metin);
    QFETCH(QString, ileti);
    try {
        companydb::detail::parseStoredObjects(QStringLiteral("ap_Dosya"), metin);
        // Reached only when parsing returned normally.
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().startsWith(QLatin1String("ap_Dosya")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(ileti), qPrintable(e.message()));
    }
}

void TestYordamDosyasi::aramaninIkiGorunumu()
{
    // the list and the catalogue view of the search come from one file and differ only by the cap
    // and the picture
    QString liste, katalog;
    // Picks out the two bodies by name; if either is absent its string stays empty and the next
    // check fails.
    for (const StoredObject &o : companydb::detail::procedures()) {
        if (o.name == QLatin1String("ap_Liste"))
            liste = o.body;
        if (o.name == QLatin1String("ap_ListeNew"))
            katalog = o.body;
    }
    QVERIFY(!liste.isEmpty() && !katalog.isEmpty());
    QVERIFY(!liste.contains(QLatin1String("@only")) && !katalog.contains(QLatin1String("@only")));
    QStringList yalnizListe, yalnizKatalog;
    // Line-level difference: a line counts as shared when it appears anywhere in the other body,
    // so moved or repeated lines are not reported.
    const QStringList l = liste.split(QLatin1Char('\n')), k = katalog.split(QLatin1Char('\n'));
    for (const QString &satir : l)
        if (!k.contains(satir))
            yalnizListe << satir;
    for (const QString &satir : k)
        if (!l.contains(satir))
            yalnizKatalog << satir;
    // Exactly one line is only in ap_Liste (the ARAMA_SINIR cap). Two are only in ap_ListeNew, in
    // body order: the KATALOG_SINIR cap first and the AS STOK_IMG column last.
    QCOMPARE(yalnizListe.size(), 1);
    QVERIFY(yalnizListe.first().contains(QLatin1String("ARAMA_SINIR")));
    QCOMPARE(yalnizKatalog.size(), 2);
    QVERIFY(yalnizKatalog.first().contains(QLatin1String("KATALOG_SINIR")));
    QVERIFY(yalnizKatalog.last().contains(QLatin1String("AS STOK_IMG")));
}

QTEST_GUILESS_MAIN(TestYordamDosyasi)
#include "tst_yordamdosyasi.moc"
