#pragma once

// The large catalogues of the benchmarks: made once with the generator (velmora-katalog) and kept
// under the build folder (bench-katalog/), shared by every benchmark that needs one.

#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/rowset.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <cstdio>

#ifndef VELMORA_BENCH_KATALOG_DIR
#define VELMORA_BENCH_KATALOG_DIR "bench-katalog"
#endif
#ifndef VELMORA_KATALOG_PROGRAM
#define VELMORA_KATALOG_PROGRAM "velmora-katalog"
#endif

namespace bench {

inline QString katalogYolu(int urun)
{
    return QDir(QStringLiteral(VELMORA_BENCH_KATALOG_DIR)).filePath(QStringLiteral("katalog-%1.db").arg(urun));
}

// A catalogue made by the generator of this program (it writes the stock state no product has); an
// older catalogue is made again.
inline bool katalogGuncel(const QString &yol)
{
    if (!QFileInfo::exists(yol))
        return false;
    try {
        db::ConnectionOptions o;
        o.sqlitePath = yol;
        auto c = db::Connection::create(o);
        c->open();
        const db::RowSet rs =
            c->execute(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'bos_stok_durumu'")).first();
        return !rs.isEmpty();
    } catch (const db::Error &) {
        return false;
    }
}

// The cached catalogue at yol, made with the generator when it is missing or old, and brought to
// the program's schema and procedures.
inline bool katalogHazirla(const QString &yol, int urun)
{
    if (!katalogGuncel(yol)) {
        QDir().mkpath(QFileInfo(yol).path());
        std::printf("making the catalogue of %d products with velmora-katalog (once)...\n", urun);
        std::fflush(stdout);
        const int rc = QProcess::execute(QStringLiteral(VELMORA_KATALOG_PROGRAM), {yol, QString::number(urun)});
        if (rc != 0 || !QFileInfo::exists(yol)) {
            std::fprintf(stderr, "velmora-katalog failed (%d)\n", rc);
            return false;
        }
    }
    companydb::ensureReferenceDatabase(yol);
    return true;
}

// The catalogue's day of creation at half past ten (the demo's hour), or no fixed clock.
inline void saatiKur(db::Connection &c)
{
    const db::RowSet rs =
        c.execute(QStringLiteral("SELECT deger FROM sys_bilgi WHERE anahtar = 'olusturma_tarihi'")).first();
    const QDate gun = rs.isEmpty() ? QDate() : QDate::fromString(rs.text(0, 0), Qt::ISODate);
    if (gun.isValid())
        db::Clock::setFixed(QDateTime(gun, QTime(10, 30)));
}

} // namespace bench
