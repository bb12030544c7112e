#pragma once

// What the benchmarks measure with: process CPU time and the bytes a result's values take.

#include "db/rowset.h"

#include <QVariant>
#include <ctime>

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

} // namespace bench
