// velmora-katalog OUTPUT [PRODUCTS] [SEED]
//
// Builds a reference company database with a catalogue of PRODUCTS products (default 100,000),
// the demo company's dealers, representatives and orders around it, for benchmarks of the search
// on large catalogues. The same seed gives the same catalogue. Its stock states are spread as the
// demo's, but no product is in goods receipt: the benchmarks search a state no product has.

#include "companydb/referencedb.h"

#include "db/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: velmora-katalog OUTPUT [PRODUCTS] [SEED]\n"
                         "  OUTPUT    the database file to write (replaced when it exists)\n"
                         "  PRODUCTS  number of products, 1 to 2000000 (default 100000)\n"
                         "  SEED      seed of the generator (default 20240917)\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > 3 || args.first().startsWith(QLatin1Char('-')))
        return usage();

    companydb::CreateOptions options;
    options.productCount = 100000;
    options.goodsReceiptUnused = true;
    if (args.size() >= 2) {
        bool ok = false;
        options.productCount = args.at(1).toInt(&ok);
        if (!ok || options.productCount < 1 || options.productCount > 2000000)
            return usage();
    }
    if (args.size() == 3) {
        bool ok = false;
        options.seed = args.at(2).toUInt(&ok);
        if (!ok)
            return usage();
    }

    QElapsedTimer timer;
    timer.start();
    try {
        companydb::createReferenceDatabase(args.first(), options);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "velmora-katalog: %s\n", e.what());
        return 1;
    }
    std::printf("%s: %d products, %.1f MB, %.1f s\n", qPrintable(args.first()), options.productCount,
                double(QFileInfo(args.first()).size()) / 1048576.0, double(timer.elapsed()) / 1000.0);
    return 0;
}
