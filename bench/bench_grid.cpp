// How long a 100,000-row result takes to reach the screen in a grid, against the time to read it
// from the database (the embedded SQLite backend, a table of 40 text and number columns).
// Budget: (b) putting it into the grid and painting the first screen < 2 x (a) reading it.
//
//   bench_grid [rows] [runs]        (defaults 100000 and 5; run the release build offscreen)

#include "bench/olcum.h"
#include "db/connection.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"
#include "widgets/gridfooter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

// 16 text and 24 number columns, 40 in all. The CREATE, the INSERT and columns() all loop over
// these counts.
constexpr int TextColumns = 16;
constexpr int NumberColumns = 24;

// A product table of `rows` rows with 16 text and 24 number columns, made inside the database.
void createTable(db::Connection &connection, int rows)
{
    // The column declarations and the SQL expressions that fill them are kept in the same order.
    // The INSERT names no columns, so it relies on that order.
    QStringList declared, made;
    for (int c = 0; c < TextColumns; ++c) {
        declared << QStringLiteral("TEXT%1 TEXT").arg(c);
        // Column 0 gives each row its own code, from STK-100000 up. Column 1 gives four part names
        // with a suffix of i % 977. Column 2 gives only the two values that the icon column maps.
        if (c == 0)
            made << QStringLiteral("'STK-' || (100000 + i)");
        else if (c == 1)
            made << QStringLiteral("(CASE i % 4 WHEN 0 THEN 'FREN BALATASI ÖN ' WHEN 1 THEN 'YAĞ FİLTRESİ ' "
                                   "WHEN 2 THEN 'DEBRİYAJ SETİ ' ELSE 'AMORTİSÖR ARKA ' END) || (i % 977)");
        else if (c == 2)
            made << QStringLiteral("CASE WHEN i % 5 = 0 THEN '5YOK' ELSE '1VAR' END");
        else
            made << QStringLiteral("'K' || ((i * 31 + %1) % 10007)").arg(c);
    }
    for (int c = 0; c < NumberColumns; ++c) {
        declared << QStringLiteral("NUM%1 REAL").arg(c);
        // Every seventh number column (0, 7, 14 and 21) is shifted down by 100, so negative values
        // occur. For example, column 7 at i = 0 is 7 - 100 = -93, and column 0 ranges from -100 to
        // 1148.75.
        made << QStringLiteral("(i % 1000) * 1.25 + %1").arg(c % 7 == 0 ? c - 100 : c);
    }
    connection.execute(QStringLiteral("CREATE TABLE URUN (%1)").arg(declared.join(QStringLiteral(", "))));
    // The recursive count runs from 0 to rows - 1, so it makes exactly `rows` rows; 100000 gives i
    // = 0 to 99999. Any count of 0 or less still yields the single row i = 0.
    connection.execute(QStringLiteral("WITH RECURSIVE N(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM N WHERE i < %1) "
                                      "INSERT INTO URUN SELECT %2 FROM N")
                           .arg(rows - 1)
                           .arg(made.join(QStringLiteral(", "))));
}

QList<GridColumn> columns()
{
    QList<GridColumn> list;
    QPixmap green(16, 16), red(16, 16);
    green.fill(Qt::green);
    red.fill(Qt::red);
    for (int c = 0; c < TextColumns; ++c) {
        GridColumn column = gridColumn(QStringLiteral("grdText%1").arg(c), QStringLiteral("TEXT%1").arg(c),
                                       QStringLiteral("METİN %1").arg(c), c == 1 ? 200 : 80);
        // Maps the two values made for TEXT2 to a green and a red icon.
        if (c == 2)
            column.iconItems({{QStringLiteral("1VAR"), QIcon(green)}, {QStringLiteral("5YOK"), QIcon(red)}});
        list << column;
    }
    // Odd number columns are formatted with two decimals and even ones with none; all are
    // right-aligned.
    for (int c = 0; c < NumberColumns; ++c)
        list << gridColumn(QStringLiteral("grdNum%1").arg(c), QStringLiteral("NUM%1").arg(c),
                           QStringLiteral("SAYI %1").arg(c), 70)
                    .format(c % 2 ? QStringLiteral(",0.00;-,0.00") : QStringLiteral(",0.;-,0."))
                    .align(Qt::AlignRight | Qt::AlignVCenter);
    return list;
}

// The second field of /proc/self/statm is the resident page count. It is turned into KiB with the
// page size: 4096-byte pages give 4 KiB each. An unreadable or short file gives 0.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

struct Stats
{
    double min, median, max;
};

using bench::cpuMs;
using bench::dataBytes;

// Sorts a copy; for an odd count the middle run is the median. Five runs give the third smallest,
// and one run gives that run for min, median and max.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rowCount = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif

    QTemporaryDir folder;
    db::ConnectionOptions options;
    options.sqlitePath = folder.filePath(QStringLiteral("bench.db"));
    {
        // An empty file is an empty SQLite database; the backend opens only existing files.
        QFile file(options.sqlitePath);
        // If the file cannot be created, the bench exits with status 2.
        if (!file.open(QIODevice::WriteOnly))
            return 2;
    }
    auto connection = db::Connection::create(options);
    connection->open();
    createTable(*connection, rowCount);
    const QString select = QStringLiteral("SELECT * FROM URUN");

    // The page exists before the search runs: the grid, its columns, styles and a footer.
    Grid grid;
    grid.setColumns(columns());
    grid.setNamedStyle(GridStyleName::EvenRow, {QColor(250, 250, 250), Qt::black, {}});
    grid.setNamedStyle(GridStyleName::OddRow, {QColor(230, 240, 250), Qt::black, {}});
    grid.setNamedStyle(GridStyleName::Campaign, {QColor(255, 255, 160), {}, {}});
    // Rows whose NUM5 is above 1000 get the Campaign style. NUM5 is (i % 1000) * 1.25 + 5, which
    // passes 1000 from i % 1000 = 797 (1001.25), so about a fifth of the rows are styled.
    grid.addStyleRule(
        QStringLiteral("NUM5"), [](const QVariant &v) { return v.toDouble() > 1000; }, GridStyleName::Campaign);
    grid.setColumnColours(QStringLiteral("grdNum3"), [&grid](int record) -> std::optional<GridCellColours> {
        if (grid.rowSet().real(record, QStringLiteral("NUM3")) > 0)
            return GridCellColours{QColor(121, 255, 121), Qt::black};
        return GridCellColours{QColor(255, 91, 91), Qt::white};
    });
    grid.setHeaderHeight(35);
    grid.setGridLineColor(QColor(235, 235, 235));
    grid.addFooter(
        {QStringLiteral("NUM1"), GridFooterItem::Kind::Sum, QStringLiteral("#,###.##"), QStringLiteral("Toplam")});
    grid.resize(1600, 900);
    grid.show();
    QCoreApplication::processEvents();

    std::vector<double> build, buildCpu, show;
    long modelKiB = 0, rowSetKiB = 0;
    qint64 rowSetBytes = 0, valueBytes = 0;
    // Each run starts from an emptied grid with events flushed, so the resident size read before
    // the run does not include the previous row set.
    for (int run = 0; run < runs; ++run) {
        grid.clear();
        QCoreApplication::processEvents();
        const long before = residentKiB();

        QElapsedTimer timer;
        timer.start();
        const double cpu = cpuMs();
        db::Result result = connection->execute(select, {}, 600);
        // The row set is moved into a shared pointer to const, so the grid can hold it. The move
        // is inside the read time (a).
        auto rows = std::make_shared<const db::RowSet>(std::move(result.rowSets.first()));
        build.push_back(double(timer.nsecsElapsed()) / 1e6);
        buildCpu.push_back(cpuMs() - cpu);
        const long built = residentKiB();

        // (b) covers the grid taking the row set and a synchronous paint of the body, the header
        // and the footer.
        timer.restart();
        grid.setRowSet(rows);
        grid.tableView()->viewport()->repaint();
        grid.tableView()->horizontalHeader()->viewport()->repaint();
        grid.footer()->repaint();
        show.push_back(double(timer.nsecsElapsed()) / 1e6);
        const long shown = residentKiB();

        // The first run measures on a fresh heap; later runs reuse what the previous one freed.
        if (run == 0) {
            // Both figures are differences in resident memory: the growth from reading the rows,
            // then the growth from the grid taking them.
            rowSetKiB = built - before;
            modelKiB = shown - built;
            rowSetBytes = rows->memoryUsage();
            valueBytes = dataBytes(*rows);
        }
        // Drops the bench's reference, so the row set is kept only while the grid holds it.
        rows.reset();
    }

    // VELMORA_BENCH_SHOT=prefix saves the first screen of both views as pictures, to look at.
    const QString shot = qEnvironmentVariable("VELMORA_BENCH_SHOT");
    // Setting VELMORA_BENCH_SHOT saves the table view as a PNG file.
    if (!shot.isEmpty())
        grid.grab().save(shot + QStringLiteral("-table.png"));

    // Not part of the budget, but what a user does next with a large result.
    QElapsedTimer timer;
    timer.start();
    // Each sort is timed together with the repaint that shows its result. The columns are looked
    // up by grid column name, not by field name.
    grid.tableView()->sortByColumn(grid.model()->columnIndex(QStringLiteral("grdText1")), Qt::AscendingOrder);
    grid.tableView()->viewport()->repaint();
    const double sortText = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    grid.tableView()->sortByColumn(grid.model()->columnIndex(QStringLiteral("grdNum3")), Qt::DescendingOrder);
    grid.tableView()->viewport()->repaint();
    const double sortNumber = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    // Switching to the card view is timed through its first synchronous paint.
    grid.setViewMode(Grid::ViewMode::Cards);
    grid.cardView()->viewport()->repaint();
    const double cards = double(timer.nsecsElapsed()) / 1e6;
    if (!shot.isEmpty())
        grid.grab().save(shot + QStringLiteral("-cards.png"));

    const Stats a = stats(build), aCpu = stats(buildCpu), b = stats(show);
    std::printf("rows %d, columns %d, runs %d\n", rowCount, TextColumns + NumberColumns, runs);
    std::printf("(a) read it from the database     min %8.1f  median %8.1f  max %8.1f ms\n", a.min, a.median, a.max);
    std::printf("    CPU time of (a)                min %8.1f  median %8.1f  max %8.1f ms\n", aCpu.min, aCpu.median,
                aCpu.max);
    std::printf("(b) into the grid, 1st screen     min %8.1f  median %8.1f  max %8.1f ms\n", b.min, b.median, b.max);
    std::printf("ratio b/a (medians) %.3f   (budget < 2)\n", b.median / a.median);
    std::printf("memory: row set (read) %ld KiB, added by the grid %ld KiB (first run, resident)\n", rowSetKiB,
                modelKiB);
    // If the values add up to zero bytes, the ratio is printed as 0 rather than divided by zero.
    std::printf("memory: the row set holds %.1f MiB for %.1f MiB of values: %.2f x its data (budget <= 2)\n",
                double(rowSetBytes) / 1048576.0, double(valueBytes) / 1048576.0,
                valueBytes ? double(rowSetBytes) / double(valueBytes) : 0.0);
    // Prints the footer's Sum of NUM1 as the grid formatted it, so the result can be checked
    // against the data.
    std::printf("footer: %s\n", qPrintable(grid.footerText(QStringLiteral("grdNum1"))));
    std::printf("sort by a text column %.1f ms, by a number column %.1f ms; card view %.1f ms\n", sortText, sortNumber,
                cards);
    // The exit status is 0 only if the median of (b) is below twice the median of (a), and 1
    // otherwise.
    return b.median < 2 * a.median ? 0 : 1;
}
