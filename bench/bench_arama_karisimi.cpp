// The catalogue search's mix: every search of bench/arama_karisimi.txt (single criteria, pairs of
// criteria and a few triples) as the bare procedure call (ap_Liste / ap_ListeNew) on the
// 1,000,000-product catalogue. Per search it prints the rows found and the median and the 95th
// percentile of the call, by wall-clock and by the process's CPU time; at the end the 95th
// percentile over every call of the mix. Goal: every search under 30 ms at the 95th percentile
// (the page adds its own share on top).
//
// The catalogue is made once with the generator (velmora-katalog) and kept under the build folder
// (bench-katalog/, shared with bench_search); a catalogue of an older generator is made again.
// The clock is set to the catalogue's day of creation, so that its campaigns run as generated.
//
//   bench_arama_karisimi [--smoke] [--runs N] [--size N] [--mix FILE] [--database FILE] [--digest]
//   --smoke     the 10,000-product catalogue, a few runs, no verdict (registered as a test)
//   --size N    the catalogue of N products instead of 1,000,000
//   --database  an existing reference database instead of the generated catalogue
//   --digest    also print a digest of each answer (rows, columns and values), to compare answers
//               of two builds on the same catalogue

#include "bench/karisim.h"
#include "bench/katalog.h"
#include "bench/olcum.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

#ifndef VELMORA_ARAMA_KARISIMI
#define VELMORA_ARAMA_KARISIMI "arama_karisimi.txt"
#endif

namespace {

using bench::yuzdelik;
using bench::karisim::Arama;
using bench::karisim::karisimOku;
using bench::karisim::Parametreler;

constexpr double HedefMs = 30.0;

QString cumle(const QString &yordam)
{
    QStringList adlar;
    for (const QString &ad : Parametreler)
        adlar << QLatin1Char(':') + ad;
    return QStringLiteral("EXEC ") + yordam + QLatin1Char(' ') + adlar.join(QLatin1Char(','));
}

// Rows, column names and every value of an answer: two builds that print the same digest gave the
// same answer.
QString ozet(const db::RowSet &rs)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(rs.columns().join(QLatin1Char('|')).toUtf8());
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < rs.columnCount(); ++c) {
            const QVariant v = rs.at(r, c);
            const QByteArray bayt = v.isNull()                            ? QByteArray("\x01null")
                                    : v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                    : v.typeId() == QMetaType::Double     ? QByteArray::number(v.toDouble(), 'g', 15)
                                                                          : v.toString().toUtf8();
            h.addData(bayt);
            h.addData(QByteArrayView("\x02", 1));
        }
    }
    return QString::fromLatin1(h.result().toHex().left(12));
}

// What a stat() of the file costs, the check every call of the embedded database makes.
double statMikrosaniye(const QString &yol)
{
    const QByteArray ad = QFile::encodeName(yol);
    struct stat st = {};
    QElapsedTimer t;
    t.start();
    constexpr int N = 100000;
    for (int i = 0; i < N; ++i)
        ::stat(ad.constData(), &st);
    return double(t.nsecsElapsed()) / 1e3 / N;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool duman = args.removeAll(QStringLiteral("--smoke")) > 0;
    const bool ozetli = args.removeAll(QStringLiteral("--digest")) > 0;
    int tekrar = duman ? 3 : 30;
    int urun = duman ? 10000 : 1000000;
    QString karisim = QStringLiteral(VELMORA_ARAMA_KARISIMI);
    QString veritabani;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const QString sonraki = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--runs") && !sonraki.isEmpty())
            tekrar = std::max(1, sonraki.toInt()), ++i;
        else if (a == QLatin1String("--size") && !sonraki.isEmpty())
            urun = std::max(1, sonraki.toInt()), ++i;
        else if (a == QLatin1String("--mix") && !sonraki.isEmpty())
            karisim = sonraki, ++i;
        else if (a == QLatin1String("--database") && !sonraki.isEmpty())
            veritabani = sonraki, ++i;
        else {
            std::fprintf(stderr, "usage: bench_arama_karisimi [--smoke] [--runs N] [--size N] [--mix FILE] "
                                 "[--database FILE] [--digest]\n");
            return 2;
        }
    }
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    QString hata;
    const QList<Arama> aramalar = karisimOku(karisim, hata);
    if (aramalar.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return 2;
    }
    if (veritabani.isEmpty()) {
        veritabani = bench::katalogYolu(urun);
        if (!bench::katalogHazirla(veritabani, urun))
            return 2;
    }
    try {
        companydb::ensureReferenceDatabase(veritabani);
        db::ConnectionOptions secenek;
        secenek.sqlitePath = veritabani;
        auto baglanti = db::Connection::create(secenek);
        baglanti->open();
        bench::saatiKur(*baglanti);

        struct Olcum
        {
            std::vector<double> duvar, cpu;
            int satir = -1;
            QString ozet;
        };
        std::vector<Olcum> olcumler(size_t(aramalar.size()));
        // Warm: statements prepared, the pages each search reads in the cache.
        for (qsizetype i = 0; i < aramalar.size(); ++i) {
            const db::Result r = baglanti->execute(cumle(aramalar.at(i).yordam), aramalar.at(i).parametreler, 600);
            olcumler[size_t(i)].satir = r.first().rowCount();
            if (ozetli)
                olcumler[size_t(i)].ozet = ozet(r.first());
        }
        // The searches take turns, so that a load on the machine that comes and goes falls on all alike.
        std::vector<double> hepsiDuvar, hepsiCpu;
        for (int t = 0; t < tekrar; ++t) {
            for (qsizetype i = 0; i < aramalar.size(); ++i) {
                Olcum &o = olcumler[size_t(i)];
                QElapsedTimer saat;
                saat.start();
                const double c = bench::cpuMs();
                const db::Result r = baglanti->execute(cumle(aramalar.at(i).yordam), aramalar.at(i).parametreler, 600);
                o.cpu.push_back(bench::cpuMs() - c);
                o.duvar.push_back(double(saat.nsecsElapsed()) / 1e6);
                if (r.first().rowCount() != o.satir) {
                    std::printf("!! %s: %d rows, then %d\n", qPrintable(aramalar.at(i).ad), o.satir,
                                r.first().rowCount());
                    return 3;
                }
                hepsiDuvar.push_back(o.duvar.back());
                hepsiCpu.push_back(o.cpu.back());
            }
        }

        std::printf("\n%s: %lld searches, %d runs each\n", qPrintable(QFileInfo(veritabani).fileName()),
                    qlonglong(aramalar.size()), tekrar);
        std::printf("  %-34s %5s  %9s %9s  %9s %9s%s\n", "search", "rows", "wall med", "wall p95", "cpu med", "cpu p95",
                    ozetli ? "  digest" : "");
        bool hedefDuvar = true, hedefCpu = true;
        QString enYavas;
        double enYavasMs = 0;
        for (qsizetype i = 0; i < aramalar.size(); ++i) {
            const Olcum &o = olcumler[size_t(i)];
            const double d95 = yuzdelik(o.duvar, 0.95), c95 = yuzdelik(o.cpu, 0.95);
            std::printf("  %-34s %5d  %9.2f %9.2f  %9.2f %9.2f%s%s\n", qPrintable(aramalar.at(i).ad.left(34)), o.satir,
                        yuzdelik(o.duvar, 0.5), d95, yuzdelik(o.cpu, 0.5), c95, ozetli ? "  " : "", qPrintable(o.ozet));
            hedefDuvar = hedefDuvar && d95 < HedefMs;
            hedefCpu = hedefCpu && c95 < HedefMs;
            if (d95 > enYavasMs)
                enYavasMs = d95, enYavas = aramalar.at(i).ad;
        }
        std::printf("  %-34s %5s  %9.2f %9.2f  %9.2f %9.2f\n", "every call of the mix", "", yuzdelik(hepsiDuvar, 0.5),
                    yuzdelik(hepsiDuvar, 0.95), yuzdelik(hepsiCpu, 0.5), yuzdelik(hepsiCpu, 0.95));
        std::printf("  slowest at p95: %s (%.2f ms); the file check: %.2f us a call\n", qPrintable(enYavas), enYavasMs,
                    statMikrosaniye(veritabani));
        if (duman)
            return 0;
        std::printf("\ngoal (every search under %.0f ms at p95) on wall-clock time %s; on CPU time %s\n", HedefMs,
                    hedefDuvar ? "met" : "NOT met", hedefCpu ? "met" : "NOT met");
        return hedefDuvar ? 0 : 1;
    } catch (const db::Error &e) {
        std::fprintf(stderr, "bench_arama_karisimi: %s\n", e.what());
        return 2;
    }
}
