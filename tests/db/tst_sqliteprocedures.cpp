/*
 * Tests the SQLite connection's support for stored procedures and functions whose parameter lists
 * and bodies are kept as rows in the sys_procedures and sys_functions tables of the database file.
 * Each test gets a fresh database file from init(), which creates those tables, a few data tables
 * with seed rows, and three procedures; cleanup() closes the connection, removes the directory and
 * resets the clock. Procedures are reached through the StoredProc object, through execute() with
 * an EXEC or bare-name statement, and through callProcedure(). The tests then check row sets,
 * output values and error kinds. snapshot() renders every table as text, so a test can show that a
 * failing call left the database unchanged.
 */
#include "db/clock.h"
#include "db/query.h"
#include "sqlitefixture.h"

using db::Direction;
using db::Error;
using db::Type;

// Procedures and functions stored in the database file, in the form of db/sqlite/PROCEDURES.md.
class TestSqliteProcedures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void procedureObjectReadsOutputsAfterTheRowSet();
    void execFormMatchesArgumentsByPosition();
    void callWithoutExecRunsTheProcedure();
    void execArgumentsMayBeLiteralsAndNamed();
    void severalRowSetsComeBackInOrder();
    void controlFlow_data();
    void controlFlow();
    void raiseCarriesItsTextAndUndoesTheCall();
    void failureHalfWayLeavesTheDatabaseAsItWas();
    void triggerFaultHalfWayLeavesTheDatabaseAsItWas();
    void timeoutInsideAProcedureUndoesIt();
    void nestedCallWritesOutputBack();
    void declareAndDefaults();
    void storedFunctionsAreCalledByName();
    void functionAddedByAnotherClientIsFound();
    void parameterErrorsNameTheParameter();
    void missingProcedureIsNamed();
    void badDefinitionNamesTheProcedure();
    void emptyTextArgumentStaysEmpty();
    void statementsAreValidatedWithoutRunning();

private:
    // Text dump of every table, compared before and after a call; take it after any addProcedure,
    // since sys_procedures is part of the dump.
    QString snapshot();
    // Stores or replaces a procedure row; params is the comma-separated "@NAME TYPE [= default]
    // [OUTPUT]" list the procedures below use.
    void addProcedure(const QString &name, const QString &params, const QString &body);

    // Owns the directory that holds the database file; cleanup resets it only after the
    // connection, so the connection is closed before the file is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept so a test can open a second connection to the same file and see what the first one
    // committed.
    QString m_path;
    std::unique_ptr<db::SqliteConnection> m_db;
};

void TestSqliteProcedures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = createDatabaseFile(*m_dir);
    m_db = openDatabase(m_path);
    // Seed data gives known sums: customer C1 has two basket rows (2 × 10.5 and 1 × 4, total 25)
    // and C2 has one, while tb_log starts with one row. Both sys_ tables key on name with NOCASE,
    // so a lookup like AP_IKILISTE can find ap_IkiListe.
    m_db->executeScript(QStringLiteral(R"(
        CREATE TABLE sys_procedures (name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL DEFAULT '', body TEXT NOT NULL);
        CREATE TABLE sys_functions (name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL DEFAULT '', body TEXT NOT NULL);
        CREATE TABLE tb_sepet (id INTEGER PRIMARY KEY, cari_kodu TEXT COLLATE TR, stok_kodu TEXT, miktar INTEGER, fiyat REAL);
        CREATE TABLE tb_log (id INTEGER PRIMARY KEY, mesaj TEXT);
        CREATE TABLE tb_ebelge (belge_no TEXT, cari TEXT);
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, fiyat) VALUES ('C1', 'S1', 2, 10.5), ('C1', 'S2', 1, 4), ('C2', 'S1', 5, 10.5);
        INSERT INTO tb_log (mesaj) VALUES ('ilk');
        INSERT INTO tb_ebelge VALUES ('F1', 'C1');
    )"));
    // Returns the customer's basket rows as one row set, then fills four outputs; for C1 that
    // gives @TOPLAM 25, @ADET 2 and @VARMI true, with @SONTARIH taken from getdate(), which
    // follows db::Clock.
    addProcedure(
        QStringLiteral("ap_Sepet"),
        QStringLiteral(
            "@CARIKOD TEXT, @TOPLAM REAL OUTPUT, @ADET INTEGER OUTPUT, @SONTARIH DATETIME OUTPUT, @VARMI BIT OUTPUT"),
        QStringLiteral(R"(
        SELECT stok_kodu, miktar, fiyat FROM tb_sepet WHERE cari_kodu = @CARIKOD ORDER BY id;
        SET @TOPLAM = (SELECT ifnull(sum(miktar * fiyat), 0) FROM tb_sepet WHERE cari_kodu = @CARIKOD);
        SET @ADET = (SELECT count(*) FROM tb_sepet WHERE cari_kodu = @CARIKOD);
        SET @SONTARIH = getdate();
        SET @VARMI = @ADET > 0;
    )"));
    // Classifies @N: negative raises, 0 sets 'sıfır' and RETURNs before the log INSERT and final
    // SELECT, 1–9 gives 'küçük', 10 and above 'büyük'. Only the last two add a tb_log row and
    // return a row set.
    addProcedure(QStringLiteral("ap_Kontrol"), QStringLiteral("@N INTEGER, @SONUC TEXT OUTPUT"), QStringLiteral(R"(
        -- negative numbers are refused; the others are classified and logged
        IF @N < 0 THEN
            RAISE 'Negatif sayı: ' || @N;
        END IF;
        IF @N = 0 THEN
            SET @SONUC = 'sıfır';
            RETURN;
        ELSE IF (CASE WHEN @N < 10 THEN 1 ELSE 0 END) = 1 THEN
            SET @SONUC = 'küçük';
        ELSE
            SET @SONUC = 'büyük';
        END IF;
        INSERT INTO tb_log (mesaj) VALUES (@SONUC);
        SELECT @SONUC AS sonuc;
    )"));
    // Inserts, updates and deletes before raise_error, which runs only when @HATA = 1, so a
    // failing call has already changed three things that must be undone; @HATA defaults to 0, so a
    // call without it reaches the final INSERT.
    addProcedure(QStringLiteral("ap_Yaz"), QStringLiteral("@KOD TEXT, @HATA BIT = 0"), QStringLiteral(R"(
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, fiyat) VALUES (@KOD, 'YENI', 1, 1);
        UPDATE tb_log SET mesaj = 'değişti';
        DELETE FROM tb_sepet WHERE cari_kodu = 'C2';
        SELECT raise_error('yarıda kaldı') WHERE @HATA = 1;
        INSERT INTO tb_log (mesaj) VALUES ('bitti');
    )"));
}

void TestSqliteProcedures::cleanup()
{
    // The connection goes first so it is closed before the temporary directory deletes its file.
    m_db.reset();
    m_dir.reset();
    // Undoes the clock pinned by procedureObjectReadsOutputsAfterTheRowSet so it cannot leak into
    // the next test.
    db::Clock::setFixed({});
}

void TestSqliteProcedures::addProcedure(const QString &name, const QString &params, const QString &body)
{
    // INSERT OR REPLACE lets a test redefine a procedure, and with the NOCASE key a name differing
    // only in case replaces the old row.
    m_db->execute(
        QStringLiteral("INSERT OR REPLACE INTO sys_procedures (name, params, body) VALUES (:N, :P, :B)"),
        {param(QStringLiteral("N"), name), param(QStringLiteral("P"), params), param(QStringLiteral("B"), body)});
}

QString TestSqliteProcedures::snapshot()
{
    QString out;
    // Tables come in name order and rows in rowid order, so two snapshots of identical data
    // compare equal.
    const db::RowSet tables =
        m_db->execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")).first();
    for (int t = 0; t < tables.rowCount(); ++t) {
        const QString table = tables.text(t, QStringLiteral("name"));
        // The table name is double-quoted so any name from sqlite_master can be used as an
        // identifier.
        const db::RowSet rows = m_db->execute(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)).first();
        out += table + QLatin1Char(':');
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < rows.columnCount(); ++c)
                out += rows.at(r, c).toString() + QLatin1Char(rows.at(r, c).isNull() ? '~' : ',');
        out += QLatin1Char('\n');
    }
    return out;
}

void TestSqliteProcedures::procedureObjectReadsOutputsAfterTheRowSet()
{
    // Pins the clock so getdate() inside ap_Sepet yields a value the test can compare.
    db::Clock::setFixed(QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
    db::StoredProc sp(*m_db, QStringLiteral("ap_Sepet"));
    // Lowercase 'c1' still matches the 'C1' rows, as the row count of 2 below shows, because
    // comparisons on cari_kodu use the column's TR collation.
    sp.addParam(QStringLiteral("@CARIKOD"), Type::Text, Direction::Input, QStringLiteral("c1"));
    sp.addParam(QStringLiteral("@TOPLAM"), Type::Real, Direction::Output);
    sp.addParam(QStringLiteral("@ADET"), Type::Integer, Direction::Output);
    sp.addParam(QStringLiteral("@SONTARIH"), Type::DateTime, Direction::Output);
    // Passed as InputOutput although the procedure declares @VARMI OUTPUT; the output is still
    // read back.
    sp.addParam(QStringLiteral("@VARMI"), Type::Boolean, Direction::InputOutput);
    // open() returns the first row set; outputs are read only after it has run.
    const db::RowSet &rows = sp.open();
    QCOMPARE(rows.rowCount(), 2);
    // Column names match case-insensitively: STOK_KODU finds stok_kodu.
    QCOMPARE(rows.text(1, QStringLiteral("STOK_KODU")), QStringLiteral("S2"));
    QCOMPARE(sp.output(QStringLiteral("@TOPLAM")).toDouble(), 25.0);
    // The output name matches without its '@' prefix as well.
    QCOMPARE(sp.output(QStringLiteral("ADET")).toLongLong(), 2);
    QCOMPARE(sp.output(QStringLiteral("@SONTARIH")).toDateTime(), QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
    QCOMPARE(sp.output(QStringLiteral("@VARMI")), QVariant(true));
}

void TestSqliteProcedures::execFormMatchesArgumentsByPosition()
{
    // Placeholders in an EXEC list bind by position, so :N feeds @N and :SONUC feeds @SONUC; 5 is
    // below 10, hence 'küçük'.
    const db::Result r =
        m_db->execute(QStringLiteral("EXEC ap_Kontrol :N,:SONUC"),
                      {param(QStringLiteral("N"), 5, Type::Integer), param(QStringLiteral("SONUC"), QVariant())});
    QCOMPARE(r.first().text(0, QStringLiteral("SONUC")), QStringLiteral("küçük"));
    // An output is read back under the placeholder name it was bound to.
    QCOMPARE(r.output(QStringLiteral("SONUC")).toString(), QStringLiteral("küçük"));
}

void TestSqliteProcedures::callWithoutExecRunsTheProcedure()
{
    // A statement that starts with a procedure name runs it like EXEC; 50 is not below 10, so
    // 'büyük'.
    const db::Result r =
        m_db->execute(QStringLiteral("ap_Kontrol :N,:S"),
                      {param(QStringLiteral("N"), 50, Type::Integer), param(QStringLiteral("S"), QString())});
    QCOMPARE(r.first().text(0, QStringLiteral("sonuc")), QStringLiteral("büyük"));
}

void TestSqliteProcedures::execArgumentsMayBeLiteralsAndNamed()
{
    // The dbo. prefix is accepted and arguments may be plain literals; 7 gives 'küçük'.
    QCOMPARE(m_db->execute(QStringLiteral("EXEC dbo.ap_Kontrol 7, NULL")).first().text(0, QStringLiteral("sonuc")),
             QStringLiteral("küçük"));
    // Named arguments can come in any order and take a placeholder as value; 11 gives 'büyük'.
    QCOMPARE(m_db->execute(QStringLiteral("EXEC ap_Kontrol @SONUC = NULL, @N = :X"),
                           {param(QStringLiteral("X"), 11, Type::Integer)})
                 .first()
                 .text(0, QStringLiteral("sonuc")),
             QStringLiteral("büyük"));
}

void TestSqliteProcedures::severalRowSetsComeBackInOrder()
{
    // Four statements, but the UPDATE returns no rows, so only the three SELECTs produce row sets;
    // the last one matches nothing yet still yields an empty set.
    addProcedure(
        QStringLiteral("ap_IkiListe"), QStringLiteral("@CARI TEXT"),
        QStringLiteral(
            "SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = @CARI ORDER BY id; SELECT count(*) AS n FROM tb_log; "
            "UPDATE tb_log SET mesaj = mesaj; SELECT 'son' AS son WHERE 0"));
    // The uppercase name finds the procedure through the NOCASE key.
    const db::Result r =
        m_db->callProcedure(QStringLiteral("AP_IKILISTE"), {param(QStringLiteral("CARI"), QStringLiteral("C1"))});
    QCOMPARE(r.rowSets.size(), 3);
    QCOMPARE(r.rowSets.at(0).rowCount(), 2);
    // tb_log holds just the row inserted by init, so count is 1.
    QCOMPARE(r.rowSets.at(1).integer(0, QStringLiteral("N")), 1);
    QCOMPARE(r.rowSets.at(2).rowCount(), 0);
    // An empty row set still carries its column names.
    QCOMPARE(r.rowSets.at(2).columnName(0), QStringLiteral("son"));
}

void TestSqliteProcedures::controlFlow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("logRows");
    // RETURN skips the log INSERT, so tb_log keeps only its seeded row; the other two rows add
    // one, giving 2.
    QTest::newRow("RETURN inside IF") << 0 << "sıfır" << 1;
    QTest::newRow("ELSE IF") << 3 << "küçük" << 2;
    // 10 fails the < 10 test, so the ELSE branch is taken at the boundary.
    QTest::newRow("ELSE") << 10 << "büyük" << 2;
}

void TestSqliteProcedures::controlFlow()
{
    QFETCH(int, n);
    QFETCH(QString, result);
    QFETCH(int, logRows);
    // SONUC is declared Output with a null value; the procedure fills it.
    const db::Result r = m_db->callProcedure(
        QStringLiteral("ap_Kontrol"), {param(QStringLiteral("N"), n, Type::Integer),
                                       param(QStringLiteral("SONUC"), QVariant(), Type::Text, Direction::Output)});
    QCOMPARE(r.output(QStringLiteral("SONUC")).toString(), result);
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM tb_log")).first().integer(0, QStringLiteral("n")),
             logRows);
}

void TestSqliteProcedures::raiseCarriesItsTextAndUndoesTheCall()
{
    const QString before = snapshot();
    // The message is the RAISE expression evaluated with @N = -4, and the error kind is General.
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Kontrol"), {param(QStringLiteral("N"), -4, Type::Integer)}),
                 Error::Kind::General, QStringLiteral("Negatif sayı: -4"));
    // The raise comes before any write, so equality here shows the call adds nothing, not even a
    // log row.
    QCOMPARE(snapshot(), before);
}

void TestSqliteProcedures::failureHalfWayLeavesTheDatabaseAsItWas()
{
    const QString before = snapshot();
    // ap_Yaz has already inserted, updated and deleted when raise_error fires.
    const db::Error e = expectError([&] {
        m_db->callProcedure(QStringLiteral("ap_Yaz"), {param(QStringLiteral("KOD"), QStringLiteral("C9")),
                                                       param(QStringLiteral("HATA"), true, Type::Boolean)});
    });
    QCOMPARE(e.message(), QStringLiteral("yarıda kaldı"));
    // Equal snapshots prove all three earlier writes were rolled back.
    QCOMPARE(snapshot(), before);
    // The same through the EXEC form, and a successful call writes everything.
    VERIFY_ERROR(
        m_db->execute(QStringLiteral("EXEC ap_Yaz :KOD, 1"), {param(QStringLiteral("KOD"), QStringLiteral("C9"))}),
        Error::Kind::General, QStringLiteral("yarıda kaldı"));
    QCOMPARE(snapshot(), before);
    // Without @HATA the default 0 applies, the raise_error SELECT returns nothing, and the call
    // runs to the end.
    m_db->execute(QStringLiteral("EXEC ap_Yaz :KOD"), {param(QStringLiteral("KOD"), QStringLiteral("C9"))});
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM tb_log WHERE mesaj = 'bitti'"))
                 .first()
                 .integer(0, QStringLiteral("n")),
             1);
    // The DELETE of C2 took effect, so the count is 0 where it was 1.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT count(*) AS n FROM tb_sepet WHERE cari_kodu = 'C2'"))
                 .first()
                 .integer(0, QStringLiteral("n")),
             0);
}

void TestSqliteProcedures::triggerFaultHalfWayLeavesTheDatabaseAsItWas()
{
    // The recursive CTE inserts rows S1 through S@N for customer C5, after a log insert and an
    // update of every basket row.
    addProcedure(QStringLiteral("ap_Coklu"), QStringLiteral("@N INTEGER"), QStringLiteral(R"(
        INSERT INTO tb_log (mesaj) VALUES ('başladı');
        UPDATE tb_sepet SET miktar = miktar + 1;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < @N)
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, fiyat) SELECT 'C5', 'S' || i, i, 1 FROM n;
    )"));
    // An injected fault: the third inserted row fails, after two have gone in.
    m_db->executeScript(QStringLiteral("CREATE TEMP TRIGGER ariza BEFORE INSERT ON tb_sepet WHEN NEW.stok_kodu = 'S3' "
                                       "BEGIN SELECT RAISE(ABORT, 'disk arızası'); END;"));
    // Taken after the trigger exists, so only the procedure's effects are compared.
    const QString before = snapshot();
    // With N = 5 the trigger aborts on S3, after the log row, the update and S1, S2 are written;
    // all of it must be undone.
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Coklu"), {param(QStringLiteral("N"), 5, Type::Integer)}),
                 Error::Kind::General, QStringLiteral("disk arızası"));
    QCOMPARE(snapshot(), before);
    // The connection is in no transaction afterwards: a later call commits on its own.
    m_db->callProcedure(QStringLiteral("ap_Coklu"), {param(QStringLiteral("N"), 2, Type::Integer)});
    auto other = openDatabase(m_path);
    // A separate connection counting the two C5 rows proves the earlier failure left no open
    // transaction holding this call's writes uncommitted.
    QCOMPARE(other->execute(QStringLiteral("SELECT count(*) AS n FROM tb_sepet WHERE cari_kodu = 'C5'"))
                 .first()
                 .integer(0, QStringLiteral("n")),
             2);
}

void TestSqliteProcedures::timeoutInsideAProcedureUndoesIt()
{
    // The CTE has no stop condition, so the call runs until the timeout passed to callProcedure
    // ends it.
    addProcedure(
        QStringLiteral("ap_Uzun"), QString(),
        QStringLiteral("INSERT INTO tb_log (mesaj) VALUES ('yarım'); "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n;"));
    const QString before = snapshot();
    // The third argument is the time limit; exceeding it gives a Timeout error rather than
    // General.
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Uzun"), {}, 1), Error::Kind::Timeout,
                 QStringLiteral("zaman aşımı"));
    // The 'yarım' log row written before the timeout is rolled back.
    QCOMPARE(snapshot(), before);
}

void TestSqliteProcedures::nestedCallWritesOutputBack()
{
    addProcedure(QStringLiteral("ap_Ic"), QStringLiteral("@A INTEGER, @B INTEGER OUTPUT"),
                 QStringLiteral("SET @B = @A * 2; SELECT @B AS ic"));
    // ap_Dis passes its own @Y as an OUTPUT argument, so ap_Ic's assignment lands in @Y.
    addProcedure(QStringLiteral("ap_Dis"), QStringLiteral("@X INTEGER, @Y INTEGER OUTPUT"),
                 QStringLiteral("EXEC ap_Ic @X, @Y OUTPUT; SET @Y = @Y + 1; SELECT @Y AS dis"));
    // Trace: ap_Ic sets @B = 20 × 2 = 40 and returns a row set; ap_Dis then makes @Y = 41 and
    // returns a second set.
    const db::Result r = m_db->callProcedure(QStringLiteral("ap_Dis"), {param(QStringLiteral("X"), 20, Type::Integer)});
    // The nested procedure's row set comes back too, before the outer one.
    QCOMPARE(r.rowSets.size(), 2);
    QCOMPARE(r.rowSets.at(0).integer(0, QStringLiteral("ic")), 40);
    // Y is readable as an output even though the caller never bound it.
    QCOMPARE(r.output(QStringLiteral("Y")).toLongLong(), 41);
}

void TestSqliteProcedures::declareAndDefaults()
{
    addProcedure(
        QStringLiteral("ap_Varsayilan"), QStringLiteral("@A INTEGER = 5, @B TEXT = 'yok', @C DATE"),
        QStringLiteral(
            "DECLARE @I INTEGER = @A + 1, @T TEXT; SET @T = @B || '/' || ifnull(@C, '-'); SELECT @I AS i, @T AS t"));
    // All defaults: @I = 5 + 1 = 6 and @T = 'yok/-'.
    const db::RowSet rows = m_db->callProcedure(QStringLiteral("ap_Varsayilan"), {}).first();
    QCOMPARE(rows.integer(0, QStringLiteral("i")), 6);
    QCOMPARE(rows.text(0, QStringLiteral("t")), QStringLiteral("yok/-"));
    // Named arguments need not follow the declared order; the date renders as 2024-01-02 text.
    const db::RowSet given =
        m_db->callProcedure(QStringLiteral("ap_Varsayilan"), {param(QStringLiteral("C"), QDate(2024, 1, 2), Type::Date),
                                                              param(QStringLiteral("A"), 1, Type::Integer)})
            .first();
    QCOMPARE(given.integer(0, QStringLiteral("i")), 2);
    QCOMPARE(given.text(0, QStringLiteral("t")), QStringLiteral("yok/2024-01-02"));
}

void TestSqliteProcedures::storedFunctionsAreCalledByName()
{
    // A function body is a single expression over its parameters, here a scalar subquery or a
    // concatenation.
    m_db->executeScript(QStringLiteral(
        "INSERT INTO sys_functions VALUES ('kv_EBelge', '@BELGENO TEXT, @CARI TEXT', "
        "'(SELECT count(*) FROM tb_ebelge WHERE belge_no = @BELGENO AND cari = @CARI)');"
        "INSERT INTO sys_functions VALUES ('kv_EngChange', '@METIN TEXT, @BOS TEXT', 'trfold(@METIN) || @BOS');"));
    // With F1 and C1, tb_ebelge has the one seeded row; F2 matches none, giving 0.
    const db::RowSet rows =
        m_db->execute(
                QStringLiteral("SELECT dbo.kv_EBelge(:NO, :KOD) as EBELGEMI, dbo.kv_EBelge('F2', :KOD) AS YOK"),
                {param(QStringLiteral("NO"), QStringLiteral("F1")), param(QStringLiteral("KOD"), QStringLiteral("C1"))})
            .first();
    QCOMPARE(rows.integer(0, QStringLiteral("EBELGEMI")), 1);
    QCOMPARE(rows.integer(0, QStringLiteral("YOK")), 0);
    // The function may wrap both sides of LIKE; '%c1%' matches the two C1 basket rows and not the
    // C2 one.
    QCOMPARE(
        m_db->execute(
                QStringLiteral(
                    "SELECT count(*) FROM tb_sepet WHERE dbo.kv_EngChange(cari_kodu,'') LIKE dbo.kv_EngChange(:X,'')"),
                {param(QStringLiteral("X"), QStringLiteral("%c1%"))})
            .first()
            .integer(0, QStringLiteral("count(*)")),
        2);
    // Procedures reach them too.
    addProcedure(QStringLiteral("ap_Belge"), QStringLiteral("@NO TEXT"),
                 QStringLiteral("SELECT kv_EBelge(@NO, 'C1') AS var"));
    QCOMPARE(m_db->callProcedure(QStringLiteral("ap_Belge"), {param(QStringLiteral("NO"), QStringLiteral("F1"))})
                 .first()
                 .integer(0, QStringLiteral("var")),
             1);
}

void TestSqliteProcedures::functionAddedByAnotherClientIsFound()
{
    // A second connection to the same file adds a function after m_db was opened.
    auto other = openDatabase(m_path);
    other->executeScript(QStringLiteral("INSERT INTO sys_functions VALUES ('kv_Iki', '@X INTEGER', '@X * 2');"));
    // m_db still finds it when called: 21 × 2 = 42.
    QCOMPARE(m_db->execute(QStringLiteral("SELECT dbo.kv_Iki(21) AS x")).first().integer(0, QStringLiteral("x")), 42);
}

void TestSqliteProcedures::parameterErrorsNameTheParameter()
{
    // An argument name the procedure does not declare fails as a Parameter error naming that
    // argument.
    VERIFY_ERROR(
        m_db->callProcedure(QStringLiteral("ap_Sepet"), {param(QStringLiteral("@CARIKODU"), QStringLiteral("C1"))}),
        Error::Kind::Parameter, QLatin1String("@CARIKODU"));
    // ap_Kontrol declares two parameters, so three positional arguments fail, naming the
    // procedure.
    VERIFY_ERROR(
        m_db->execute(QStringLiteral("EXEC ap_Kontrol :A, :B, :C"),
                      {param(QStringLiteral("A"), 1), param(QStringLiteral("B"), 1), param(QStringLiteral("C"), 1)}),
        Error::Kind::Parameter, QLatin1String("ap_Kontrol"));
    // A bound value that the statement never uses is reported by its name.
    VERIFY_ERROR(m_db->execute(QStringLiteral("EXEC ap_Kontrol :N"),
                               {param(QStringLiteral("N"), 1), param(QStringLiteral("FAZLA"), 1)}),
                 Error::Kind::Parameter, QLatin1String("FAZLA"));
    // A named argument the procedure lacks is reported with its '@' name.
    VERIFY_ERROR(m_db->execute(QStringLiteral("EXEC ap_Kontrol @YOK = 1")), Error::Kind::Parameter,
                 QLatin1String("@YOK"));
}

void TestSqliteProcedures::missingProcedureIsNamed()
{
    // Both routes report an unknown procedure as a General error containing its name.
    VERIFY_ERROR(m_db->execute(QStringLiteral("EXEC ap_Olmayan :A"), {param(QStringLiteral("A"), 1)}),
                 Error::Kind::General, QLatin1String("ap_Olmayan"));
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Olmayan"), {}), Error::Kind::General,
                 QLatin1String("ap_Olmayan"));
}

void TestSqliteProcedures::badDefinitionNamesTheProcedure()
{
    // The IF lacks its END IF, and the error names both the procedure and the missing keyword.
    addProcedure(QStringLiteral("ap_Bozuk"), QStringLiteral("@A INTEGER"), QStringLiteral("IF @A > 0 THEN SELECT 1;"));
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Bozuk"), {}), Error::Kind::General,
                 QLatin1String("ap_Bozuk: END IF"));
    // An unknown parameter type is reported by the type name.
    addProcedure(QStringLiteral("ap_Bozuk2"), QStringLiteral("@A FOO"), QStringLiteral("SELECT 1"));
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Bozuk2"), {}), Error::Kind::General, QLatin1String("FOO"));
    // A variable that is neither a parameter nor declared is reported by name.
    addProcedure(QStringLiteral("ap_Bozuk3"), QString(), QStringLiteral("SELECT @TANIMSIZ"));
    VERIFY_ERROR(m_db->callProcedure(QStringLiteral("ap_Bozuk3"), {}), Error::Kind::General,
                 QLatin1String("@TANIMSIZ"));
}

void TestSqliteProcedures::emptyTextArgumentStaysEmpty()
{
    addProcedure(QStringLiteral("ap_Bos"), QStringLiteral("@T TEXT"),
                 QStringLiteral("SELECT @T IS NULL AS bos, length(@T) AS n"));
    // An empty QString must arrive as empty text, not NULL: IS NULL gives 0 and length gives 0.
    const db::RowSet empty =
        m_db->callProcedure(QStringLiteral("ap_Bos"), {param(QStringLiteral("T"), QString())}).first();
    QCOMPARE(empty.integer(0, QStringLiteral("bos")), 0);
    QCOMPARE(empty.integer(0, QStringLiteral("n")), 0);
    const db::RowSet viaExec =
        m_db->execute(QStringLiteral("EXEC ap_Bos :T"), {param(QStringLiteral("T"), QString())}).first();
    QCOMPARE(viaExec.integer(0, QStringLiteral("bos")), 0);
    // A null QVariant does arrive as NULL, so IS NULL gives 1.
    const db::RowSet null =
        m_db->callProcedure(QStringLiteral("ap_Bos"), {param(QStringLiteral("T"), QVariant())}).first();
    QCOMPARE(null.integer(0, QStringLiteral("bos")), 1);
}

void TestSqliteProcedures::statementsAreValidatedWithoutRunning()
{
    // Validation must not run anything; ap_Yaz would otherwise change three tables.
    const QString before = snapshot();
    m_db->validate(QStringLiteral("EXEC ap_Yaz :KOD, :HATA"));
    m_db->validate(QStringLiteral("ap_Kontrol :N,:S"));
    // Table hints such as WITH (NOLOCK) and the ISNULL and GETDATE spellings pass validation.
    m_db->validate(QStringLiteral(
        "UPDATE tb_sepet WITH (NOLOCK) SET miktar = ISNULL(:M, 0) WHERE cari_kodu = :K; SELECT GETDATE()"));
    // Parameter names are accepted with or without '@', and @RETURN_VALUE is accepted although
    // ap_Sepet does not declare it.
    m_db->validateProcedure(QStringLiteral("ap_Sepet"),
                            {QStringLiteral("@CARIKOD"), QStringLiteral("TOPLAM"), QStringLiteral("@RETURN_VALUE")});
    QCOMPARE(snapshot(), before);

    // An unknown column is still reported, so validation checks names against the schema.
    VERIFY_ERROR(m_db->validate(QStringLiteral("SELECT stok_adi FROM tb_sepet")), Error::Kind::General,
                 QLatin1String("stok_adi"));
    VERIFY_ERROR(m_db->validate(QStringLiteral("EXEC ap_Yok :A")), Error::Kind::General, QLatin1String("ap_Yok"));
    // Argument count is checked against the declaration without running the procedure.
    VERIFY_ERROR(m_db->validate(QStringLiteral("EXEC ap_Yaz :A, :B, :C")), Error::Kind::Parameter,
                 QLatin1String("ap_Yaz"));
    VERIFY_ERROR(m_db->validateProcedure(QStringLiteral("ap_Sepet"), {QStringLiteral("@CARI")}), Error::Kind::Parameter,
                 QLatin1String("@CARI"));
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSqliteProcedures)
#include "tst_sqliteprocedures.moc"
