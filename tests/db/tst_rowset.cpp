/*
 * Checks db::RowSet on its own, with no database. A row set is built from column names and filled
 * cell by cell in row-major order, and a row counts only once all its cells are in. The tests
 * cover case-insensitive column lookup, NULL versus empty text and boolean conversion. They also
 * check that each cell keeps its own QVariant type even in a mixed column, that cells can be
 * replaced in place, and that storage stays near the size of the raw data.
 */
#include "db/error.h"
#include "db/rowset.h"

#include <QtTest>

class TestRowSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsAreFoundCaseInsensitively();
    void nullStaysApartFromEmpty();
    void booleans_data();
    void booleans();
    void cellsKeepTheirKind_data();
    void cellsKeepTheirKind();
    void mixedColumnsKeepEveryValue();
    void partialRowIsNotCounted();
    void setCellReplacesOneCell();
    void textsCostAboutTheirBytes();
};

void TestRowSet::columnsAreFoundCaseInsensitively()
{
    // Columns are declared up front; appendCell fills them left to right, so two calls make one
    // row of two columns.
    db::RowSet rs({QStringLiteral("STOK_KODU"), QStringLiteral("stok_adi")});
    rs.appendCell(QStringLiteral("A1"));
    rs.appendCell(QStringLiteral("FREN BALATASI"));
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, QStringLiteral("stok_kodu")), QStringLiteral("A1"));
    QCOMPARE(rs.text(0, QStringLiteral("STOK_ADI")), QStringLiteral("FREN BALATASI"));
    // An unknown column name raises a db::Error of kind Column that names the column, rather than
    // giving an empty value.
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
    // QLatin1String("") gives a non-null empty QString, unlike QString().
    rs.appendCell(QString(QLatin1String("")));
    QVERIFY(rs.isNull(0, QStringLiteral("A")));
    QVERIFY(!rs.isNull(0, QStringLiteral("B")));
    // Typed readers of a NULL cell return the type's empty value: empty text, 0.0.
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
    // Text "True" reads as true and "0" as false.
    QTest::newRow("text True") << QVariant(QStringLiteral("True")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    // Other text, such as "E", reads as false rather than raising.
    QTest::newRow("text E is not a boolean") << QVariant(QStringLiteral("E")) << false;
}

void TestRowSet::booleans()
{
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    // toBoolean is static, so conversion is tested apart from any row set.
    QCOMPARE(db::RowSet::toBoolean(value), expected);
}

void TestRowSet::cellsKeepTheirKind_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("integer") << QVariant(qint64(-42));
    // 1 << 60 needs more than the 53 bits a double keeps exactly, so storing it as a double would
    // lose it.
    QTest::newRow("large integer") << QVariant(qint64(1) << 60);
    QTest::newRow("real") << QVariant(12.75);
    QTest::newRow("boolean") << QVariant(true);
    QTest::newRow("text") << QVariant(QStringLiteral("ŞĞÜİÖÇ ığüşöç"));
    QTest::newRow("empty text") << QVariant(QString(QLatin1String("")));
    // The zero byte and 0xff check that blobs are kept by length and byte for byte.
    QTest::newRow("blob") << QVariant(QByteArray("\xff\xd8\x00jpeg", 8));
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
    // The milliseconds (125) and, in the next row, the UTC spec must survive as well.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 125)));
    QTest::newRow("utc date-time") << QVariant(QDateTime(QDate(2023, 1, 2), QTime(3, 4), Qt::UTC));
    QTest::newRow("time") << QVariant(QTime(10, 30));
}

void TestRowSet::cellsKeepTheirKind()
{
    // Each value comes back with its own type and value, between NULLs, in any row.
    QFETCH(QVariant, value);
    db::RowSet rs({QStringLiteral("A"), QStringLiteral("B")});
    // Rows with r % 3 == 1 (1, 4, 7, …) hold NULL in column A, so values sit between NULLs. Column
    // B holds the row number, which checks that rows stay aligned.
    for (int r = 0; r < 200; ++r) {
        rs.appendCell(r % 3 == 1 ? QVariant() : value);
        rs.appendCell(qint64(r));
    }
    QCOMPARE(rs.rowCount(), 200);
    for (int r = 0; r < 200; ++r) {
        const QVariant got = rs.at(r, 0);
        if (r % 3 == 1) {
            QVERIFY(got.isNull());
            QVERIFY(rs.isNull(r, 0));
        } else {
            // The type id must match exactly, not merely compare equal after conversion.
            QCOMPARE(got.typeId(), value.typeId());
            QCOMPARE(got, value);
            QVERIFY(!rs.isNull(r, 0));
        }
        QCOMPARE(rs.integer(r, QStringLiteral("B")), qint64(r));
    }
    // For text, row 0 (not NULL) must give a non-null QString even when read by column index.
    if (value.typeId() == QMetaType::QString)
        QVERIFY(!rs.text(0, 0).isNull());
}

void TestRowSet::mixedColumnsKeepEveryValue()
{
    // SQLite gives a column integers in one row and reals in another (ifnull(x, 0)); a column may
    // even mix texts and numbers. Nothing is lost or converted.
    const QList<QVariant> values = {QVariant(),      qint64(0),           2.5, qint64(7),     QVariant(), -1.25,
                                    qint64(1) << 55, QStringLiteral("x"), 3.0, QVariant(true)};
    db::RowSet rs({QStringLiteral("N")});
    for (const QVariant &v : values)
        rs.appendCell(v);
    QCOMPARE(rs.rowCount(), int(values.size()));
    for (int r = 0; r < values.size(); ++r) {
        QCOMPARE(rs.at(r, 0).typeId(), values.at(r).typeId());
        QCOMPARE(rs.at(r, 0), values.at(r));
    }

    db::RowSet numbers({QStringLiteral("N")});
    numbers.appendCell(qint64(3));
    numbers.appendCell(0.5);
    numbers.appendCell(qint64(-4));
    // A column that starts with an integer and then gets a real keeps each cell's own type.
    // Reading converts on demand: integer -4 reads as -4.0, and real 0.5 reads as integer 0.
    QCOMPARE(numbers.at(0, 0).typeId(), QMetaType::LongLong);
    QCOMPARE(numbers.at(1, 0).typeId(), QMetaType::Double);
    QCOMPARE(numbers.real(2, 0), -4.0);
    QCOMPARE(numbers.integer(1, 0), qint64(0));
}

void TestRowSet::partialRowIsNotCounted()
{
    db::RowSet rs({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // appendText takes a char pointer and a byte length. After two of three cells the row is
    // incomplete and rowCount stays 0; the third cell, a NULL, completes it.
    rs.appendText("a", 1);
    rs.appendInteger(1);
    QCOMPARE(rs.rowCount(), 0);
    rs.appendNull();
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, QStringLiteral("a")), QStringLiteral("a"));
}

void TestRowSet::setCellReplacesOneCell()
{
    db::RowSet rs({QStringLiteral("T"), QStringLiteral("N")});
    for (int r = 0; r < 3; ++r) {
        rs.appendText(QStringLiteral("satır %1").arg(r));
        rs.appendReal(r + 0.5);
    }
    // setCell replaces one cell, including its type or nullness, and leaves its neighbours alone:
    // (0,1) goes from real 0.5 to integer 9, while (1,1) keeps 1.5.
    rs.setCell(1, 0, QStringLiteral("değişti"));
    rs.setCell(2, 1, QVariant());
    rs.setCell(0, 1, qint64(9));
    QCOMPARE(rs.text(0, 0), QStringLiteral("satır 0"));
    QCOMPARE(rs.text(1, 0), QStringLiteral("değişti"));
    QCOMPARE(rs.text(2, 0), QStringLiteral("satır 2"));
    QVERIFY(rs.isNull(2, 1));
    QCOMPARE(rs.at(0, 1), QVariant(qint64(9)));
    QCOMPARE(rs.at(1, 1), QVariant(1.5));
    // A cell set to NULL can be given a value again.
    rs.setCell(2, 1, 4.0);
    QVERIFY(!rs.isNull(2, 1));
    QCOMPARE(rs.real(2, 1), 4.0);
}

void TestRowSet::textsCostAboutTheirBytes()
{
    // 100,000 rows of an eight-letter code and a number: the cells' data is 16 bytes a row; the
    // row set keeps them in little more (offsets, the NULL bitmap), not in a QVariant per cell.
    db::RowSet rs({QStringLiteral("KOD"), QStringLiteral("FIYAT")});
    constexpr int rows = 100000;
    // Room for all rows is reserved before the loop fills them.
    rs.reserveRows(rows);
    for (int r = 0; r < rows; ++r) {
        // 10000000 + r stays eight digits for r below 100000 (up to 10099999). Each code is 8
        // bytes, and with the 8-byte double that makes 16 bytes a row.
        const QByteArray code = QByteArray::number(10000000 + r);
        rs.appendText(code.constData(), code.size());
        rs.appendReal(r * 0.25);
    }
    const qsizetype data = qsizetype(rows) * 16;
    // Allows up to twice the raw data: 3,200,000 bytes for 1,600,000 bytes of cells.
    QVERIFY2(rs.memoryUsage() <= 2 * data, qPrintable(QString::number(rs.memoryUsage())));
    // Row 12345 holds 10000000 + 12345.
    QCOMPARE(rs.text(12345, 0), QStringLiteral("10012345"));
}

QTEST_GUILESS_MAIN(TestRowSet)
#include "tst_rowset.moc"
