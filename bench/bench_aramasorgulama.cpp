// The representative's search-log report on a log of 1,000,000 searches spread over a year and
// 3,000 customers of 100 representatives (the reference company database grown with them):
//   (a) the bare call "ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH" for one representative over
//       the year;
//   (b) the same call with its rows filled into a grid of the grid kit (the report's five columns
//       and its count footer), first screen painted;
//   (c) the same without painting: the page's fill.
// Each by wall-clock and by process CPU time; the verdict is the ratio c/a of the medians (budget:
// 1.2), with the painted ratio b/a beside it.
//
//   bench_aramasorgulama [runs]     (default 15; run the release build offscreen)
//   bench_aramasorgulama --smoke    (a log of 20,000 searches, 3 runs, no verdict)

#include "bench/olcum.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/sqlite/sqliteconnection.h"
#include "widgets/grid.h"
#include "widgets/gridfooter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int MusteriSayisi = 3000;
constexpr int PlasiyerSayisi = 100;
const QString Plasiyer = QStringLiteral("R042");
const QString Sorgu = QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH");

using bench::karar;
using bench::Olcum;
using bench::oran;
using bench::yaz;

// The customers of the benchmark's representatives and their searches of 2024, written straight into
// the file in one transaction. (No SQL printf here: QString::arg would take its "%04d" for a place
// marker.)
void aramalariYaz(db::SqliteConnection &baglanti, int aramaSayisi)
{
    baglanti.executeScript(QStringLiteral(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO TB_CARISABIT (cari_kod, cari_isim, il, PLASIYER_KODU)
SELECT 'K' || substr('00000' || i, -5), 'ÖRNEK OTOMOTİV ' || i, 'ANKARA', 'R' || substr('000' || (i % %2), -3)
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %3)
INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, KAYIT_ZAMANI)
SELECT 'K' || substr('00000' || (1 + (i * 7919) % %1), -5), 1 + i % 2,
       '[Hızlı Arama]->{' || (100000 + (i * 31) % 90000) || '} ', i % 37, i % 30,
       datetime('2024-01-01 08:00:00', '+' || (i * 31536 / %3) || ' seconds', '+' || (i % 600) || ' minutes')
FROM n;
COMMIT;
ANALYZE;
)")
                               .arg(MusteriSayisi)
                               .arg(PlasiyerSayisi)
                               .arg(aramaSayisi));
}

QList<GridColumn> kolonlar()
{
    return {
        gridColumn(QStringLiteral("grdAramaKULLID"), QStringLiteral("KULLID"), QStringLiteral("Cari Kodu"), 100),
        gridColumn(QStringLiteral("grdAramacari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 250),
        gridColumn(QStringLiteral("grdAramaZAMANI"), QStringLiteral("ZAMANI"), QStringLiteral("Arama Zamanı"), 140),
        gridColumn(QStringLiteral("grdAramaKISIT1"), QStringLiteral("KISIT1"), QStringLiteral("Arama Kısıtı"), 300),
        gridColumn(QStringLiteral("grdAramaSONUC"), QStringLiteral("SONUC"), QStringLiteral("Sonuç"), 60)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int runs = smoke ? 3 : argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    const int aramaSayisi = smoke ? 20000 : 1000000;
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("sirket.db"));
    companydb::copyFreshReferenceDatabase(yol);
    db::ConnectionOptions options;
    options.sqlitePath = yol;
    auto baglanti = db::Connection::create(options);
    baglanti->open();
    QElapsedTimer yazim;
    yazim.start();
    aramalariYaz(dynamic_cast<db::SqliteConnection &>(*baglanti), aramaSayisi);
    std::printf("%d searches of %d customers written in %.1f s\n", aramaSayisi, MusteriSayisi,
                double(yazim.elapsed()) / 1000.0);

    Grid grid;
    grid.setColumns(kolonlar());
    grid.addFooter({QStringLiteral("KULLID"), GridFooterItem::Kind::Count, QStringLiteral("#,###.##"), QString()});
    grid.resize(1280, 720);
    grid.show();
    QCoreApplication::processEvents();

    const db::Params parametreler = {
        {QStringLiteral("PLAKODU"), db::Type::Text, db::Direction::Input, Plasiyer},
        {QStringLiteral("BASTARIH"), db::Type::Date, db::Direction::Input, QDate(2024, 1, 1)},
        {QStringLiteral("BITTARIH"), db::Type::Date, db::Direction::Input, QDate(2024, 12, 31)}};

    // warm-up: the statement prepared, the grid filled once
    grid.setRowSet(db::RowSet(baglanti->execute(Sorgu, parametreler).first()));

    Olcum a, b, c;
    int satirlar = 0;
    for (int r = 0; r < runs; ++r) {
        a.ekle([&] { satirlar = baglanti->execute(Sorgu, parametreler).first().rowCount(); });
        b.ekle([&] {
            db::Result sonuc = baglanti->execute(Sorgu, parametreler);
            grid.setRowSet(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
            grid.footer()->repaint();
            grid.tableView()->viewport()->repaint();
        });
        c.ekle([&] {
            db::Result sonuc = baglanti->execute(Sorgu, parametreler);
            grid.setRowSet(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
        });
    }
    if (satirlar == 0 || grid.rowCount() != satirlar) {
        std::printf("the grid did not show what the call gave (%d rows, %d in the grid)\n", satirlar, grid.rowCount());
        return 3;
    }
    std::printf("search log: %d searches; representative %s: %d rows over the year; runs %d\n", aramaSayisi,
                qPrintable(Plasiyer), satirlar, runs);
    yaz("(a) bare ap_AramaSorgulama", a);
    yaz("(b) the grid filled, painted", b);
    yaz("(c) the grid filled, not painted", c);
    const bool tamam = karar("c/a", c, a, 1.2);
    oran("b/a", b, a);
    return smoke || tamam ? 0 : 1;
}
