#include "db/rowset.h"
#include "db/error.h"

#include <QtTest>

class TestRowSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsAreFoundCaseInsensitively();
    void nullStaysApartFromEmpty();
    void booleans_data();
    void booleans();
};

void TestRowSet::columnsAreFoundCaseInsensitively()
{
    db::RowSet rs({QStringLiteral("STOK_KODU"), QStringLiteral("stok_adi")});
    rs.appendCell(QStringLiteral("A1"));
    rs.appendCell(QStringLiteral("FREN BALATASI"));
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, QStringLiteral("stok_kodu")), QStringLiteral("A1"));
    QCOMPARE(rs.text(0, QStringLiteral("STOK_ADI")), QStringLiteral("FREN BALATASI"));
    try {
        rs.value(0, QStringLiteral("MARKA"));
        QFAIL("a missing column must raise");
    } catch (const db::Error &e) {
        QCOMPARE(e.kind(), db::Error::Kind::Column);
        QVERIFY(e.message().contains(QLatin1String("MARKA")));
    }
}

void TestRowSet::nullStaysApartFromEmpty()
{
    db::RowSet rs({QStringLiteral("A"), QStringLiteral("B")});
    rs.appendCell(QVariant());
    rs.appendCell(QString(QLatin1String("")));
    QVERIFY(rs.isNull(0, QStringLiteral("A")));
    QVERIFY(!rs.isNull(0, QStringLiteral("B")));
    QCOMPARE(rs.text(0, QStringLiteral("A")), QString());
    QCOMPARE(rs.real(0, QStringLiteral("A")), 0.0);
}

void TestRowSet::booleans_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("int 1") << QVariant(1) << true;
    QTest::newRow("int 0") << QVariant(0) << false;
    QTest::newRow("bool") << QVariant(true) << true;
    QTest::newRow("text True") << QVariant(QStringLiteral("True")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("text E is not a boolean") << QVariant(QStringLiteral("E")) << false;
}

void TestRowSet::booleans()
{
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(db::RowSet::toBoolean(value), expected);
}

QTEST_GUILESS_MAIN(TestRowSet)
#include "tst_rowset.moc"
