#pragma once

// What the benchmarks measure with: process CPU time and the bytes a result's values take.

#include "db/rowset.h"

#include <QElapsedTimer>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// CPU time of the process in milliseconds: the figure that holds on a machine shared with other work.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What the values themselves take: 8 bytes a number, the UTF-8 bytes of a text, the bytes of a blob.
inline qint64 dataBytes(const db::RowSet &rows)
{
    qint64 total = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QVariant v = rows.at(r, c);
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::QString)
                total += v.toString().toUtf8().size();
            else if (v.typeId() == QMetaType::QByteArray)
                total += v.toByteArray().size();
            else
                total += 8;
        }
    }
    return total;
}

// Nearest rank: the smallest value at or above the given share of the values.
inline double yuzdelik(std::vector<double> v, double pay)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t sira = size_t(std::ceil(pay * double(v.size())));
    return v[std::min(v.size(), std::max<size_t>(sira, 1)) - 1];
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Repeated runs of one piece of work, by wall-clock and by the process's CPU time.
struct Olcum
{
    std::vector<double> duvar, cpu;
    void ekle(const std::function<void()> &is)
    {
        QElapsedTimer saat;
        const double c0 = cpuMs();
        saat.start();
        is();
        duvar.push_back(double(saat.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
    }
    double duvarMedyan() const { return median(duvar); }
    double cpuMedyan() const { return median(cpu); }
};

inline void yaz(const char *ad, const Olcum &o)
{
    std::printf("%-44s wall median %8.2f ms   cpu median %8.2f ms\n", ad, o.duvarMedyan(), o.cpuMedyan());
}

// The ratio of two medians, by wall-clock and by CPU time, judged against a budget on both.
inline bool karar(const char *ad, const Olcum &sayfa, const Olcum &cagri, double sinir)
{
    const double duvar = sayfa.duvarMedyan() / cagri.duvarMedyan();
    const double cpu = sayfa.cpuMedyan() / cagri.cpuMedyan();
    const bool tamam = duvar <= sinir && cpu <= sinir;
    std::printf("ratio %s  wall %.3f  cpu %.3f  %s %.1f\n", ad, duvar, cpu, tamam ? "within" : "OVER", sinir);
    return tamam;
}

// The same ratio given for information, not judged: the first screen painted after a fill. A
// page's budget holds its fill (the statements, the rows into the grid, the grid's own measuring);
// painting a full 1280x720 screen of rows is Qt's and costs several milliseconds whatever the
// procedure takes.
inline void oran(const char *ad, const Olcum &sayfa, const Olcum &cagri)
{
    std::printf("ratio %s  wall %.3f  cpu %.3f  (painted, for information)\n", ad,
                sayfa.duvarMedyan() / cagri.duvarMedyan(), sayfa.cpuMedyan() / cagri.cpuMedyan());
}

// Two measured pieces of work less a third (medians), as one figure for a verdict.
struct Fark
{
    double duvar = 0, cpu = 0;
};

inline bool kararFark(const char *ad, const Fark &sayfa, const Olcum &cagri, double sinir)
{
    const double duvar = sayfa.duvar / cagri.duvarMedyan();
    const double cpu = sayfa.cpu / cagri.cpuMedyan();
    const bool tamam = duvar <= sinir && cpu <= sinir;
    std::printf("ratio %s  wall %.3f  cpu %.3f  %s %.1f\n", ad, duvar, cpu, tamam ? "within" : "OVER", sinir);
    return tamam;
}

} // namespace bench
