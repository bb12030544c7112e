// The catalogue's windows at scale, each against its bare procedure call in the same run:
//   (a) ap_MuadilStok for an equivalence group of 200 products of the catalogue, and (b) the
//       equivalents window "Muadil" filled with that group (its show handler), the window's own
//       first showing left out;
//   (c) ap_BUGUNGIREN for ten days over the movements table (1,000,000 movements at full size),
//       and (d) the stock tab's "Bugün Giren Ürünler" filled by "Getir";
//   (e), (f) (b) and (d) again with the first screen painted after them.
// Budget: (b)/(a) and (d)/(c) each at most 1.2, by wall-clock and by CPU time (medians); the
// painted ratios are given beside them.
//
// The catalogue is the generator's (velmora-katalog, kept under bench-katalog/ and shared with the
// search benchmarks); the run works on a copy, adds the group and the movements to it, and leaves
// the cached catalogue as it was.
//
//   bench_katalog [--smoke] [--runs N] [--size N] [--movements N]
//   --smoke     10,000 products and 50,000 movements, a few runs, no verdict (a test)

#include "app/core/context.h"
#include "app/core/user.h"
#include "bench/katalog.h"
#include "bench/olcum.h"
#include "catalogue/muadil.h"
#include "catalogue/stoklisteleri.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int GrupBuyuklugu = 200;
constexpr qint64 GrupNo = 987654;

db::Param metin(const char *ad, const QVariant &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// The setup's statements write a million rows: they are not held to a user's command time-out.
constexpr int KurulumSuresi = 600;

// Movements up to `hedef` in all, spread over the two years before the catalogue's day: every
// product in turn, entries and sales, so that any ten days hold a share of them.
void hareketleriTamamla(db::Connection &c, qint64 hedef)
{
    const qint64 var = c.execute(QStringLiteral("SELECT count(*) FROM TBLSTHAR")).first().integer(0, 0);
    const qint64 eksik = hedef - var;
    if (eksik <= 0)
        return;
    const qint64 enBuyuk = c.execute(QStringLiteral("SELECT max(STOK_ID) FROM TB_STOKSABIT")).first().integer(0, 0);
    c.execute(QStringLiteral("BEGIN"));
    c.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :N) "
                       "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, "
                       "STHAR_CARIKOD) "
                       "SELECT s.STOK_KODU, 'B' || n.i, 1 + n.i % 9, CASE WHEN n.i % 3 = 0 THEN 'C' ELSE 'G' END, "
                       "date(:GUN, '-' || (n.i % 730) || ' days'), 10 + n.i % 90, "
                       "CASE WHEN n.i % 3 = 0 THEN 'B0001' ELSE '' END "
                       "FROM n JOIN TB_STOKSABIT s ON s.STOK_ID = 1 + (n.i * 7919) % :ENBUYUK"),
        {{QStringLiteral("N"), db::Type::Integer, db::Direction::Input, eksik},
         metin("GUN", db::Clock::today().toString(Qt::ISODate)),
         {QStringLiteral("ENBUYUK"), db::Type::Integer, db::Direction::Input, enBuyuk}},
        KurulumSuresi);
    c.execute(QStringLiteral("COMMIT"));
    c.execute(QStringLiteral("ANALYZE TBLSTHAR"), {}, KurulumSuresi);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool duman = args.removeAll(QStringLiteral("--smoke")) > 0;
    int urun = duman ? 10000 : 1000000;
    qint64 hareket = duman ? 50000 : 1000000;
    int runs = duman ? 3 : 15;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(3, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--size"))
            urun = std::max(1000, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--movements"))
            hareket = std::max<qint64>(1000, args.at(i + 1).toLongLong());
    }
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    const QString kaynak = bench::katalogYolu(urun);
    if (!bench::katalogHazirla(kaynak, urun))
        return 2;
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("katalog.db"));
    if (!QFile::copy(kaynak, yol)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(kaynak));
        return 2;
    }
    db::ConnectionOptions options;
    options.sqlitePath = yol;
    auto baglanti = db::Connection::create(options);
    baglanti->open();
    bench::saatiKur(*baglanti);

    // The group: 200 products shown on the web, spread over the catalogue.
    baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = %1 WHERE STOK_ID IN (SELECT STOK_ID FROM "
                                     "TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY (STOK_ID * 7919) % 1000003 "
                                     "LIMIT %2)")
                          .arg(GrupNo)
                          .arg(GrupBuyuklugu),
                      {}, KurulumSuresi);
    hareketleriTamamla(*baglanti, hareket);

    AppContext context(klasor.path());
    TProgramUser &user = context.user();
    user.CariKodu = QStringLiteral("B0001");
    user.KullaniciKodu = user.CariKodu;
    user.Plasiyermi = QStringLiteral("H");
    user.TerninalNo = 1;
    context.OturumAcik = true;

    const db::Params muadilParametreleri = {
        metin("CARIKOD", user.CariKodu),
        metin("MUADILID", QString::number(GrupNo)),
        {QStringLiteral("ISPLASIYER"), db::Type::Boolean, db::Direction::Input, false}};
    const QDate son = db::Clock::today();
    const QDate ilk = son.addDays(-10);
    const db::Params bugunParametreleri = {metin("CARIKOD", user.CariKodu), metin("ILK", ilk.toString(Qt::ISODate)),
                                           metin("SON", son.toString(Qt::ISODate))};

    TStokSayfasi stok(context, *baglanti);
    stok.resize(1280, 720);
    stok.show();
    stok.dtBaslangic->setDate(ilk);
    stok.dtBitis->setDate(son);
    // warm-up: statements prepared, pages built once
    baglanti->execute(SqlMuadilStok, muadilParametreleri);
    baglanti->execute(SqlBugunGiren, bugunParametreleri);
    stok.btnGetirClick();

    bench::Olcum a, b, c, d, e, f;
    int grup = 0, grupPencere = 0, gelen = 0, gelenSayfa = 0;
    for (int r = 0; r < runs; ++r) {
        // The arrivals run before leaves the caches cold; the bare call is timed warm, as the
        // window's call after it is.
        baglanti->execute(SqlMuadilStok, muadilParametreleri);
        a.ekle([&] { grup = baglanti->execute(SqlMuadilStok, muadilParametreleri).first().rowCount(); });
        // The window's own first showing (its native window, layout, style) is left out: it is
        // shown once, then its fill is measured as its show handler runs it.
        TfrmMuadilSiparis pencere(context, *baglanti);
        pencere.fMuadilID = QString::number(GrupNo);
        pencere.resize(1100, 600);
        pencere.show();
        QCoreApplication::processEvents();
        b.ekle([&] { pencere.FormShow(); });
        e.ekle([&] {
            pencere.FormShow();
            pencere.grdMuadilView->viewport()->repaint();
        });
        grupPencere = pencere.satirSayisi();
        pencere.hide();
        c.ekle([&] { gelen = baglanti->execute(SqlBugunGiren, bugunParametreleri).first().rowCount(); });
        d.ekle([&] { stok.btnGetirClick(); });
        f.ekle([&] {
            stok.btnGetirClick();
            stok.grdBugun->tableView()->viewport()->repaint();
        });
        gelenSayfa = stok.grdBugun->rowCount();
    }
    if (grup != GrupBuyuklugu || grupPencere != grup || gelenSayfa != gelen || gelen == 0) {
        std::fprintf(stderr, "unexpected rows: group %d, window %d, arrivals %d, page %d\n", grup, grupPencere, gelen,
                     gelenSayfa);
        return 3;
    }
    const qint64 toplam = baglanti->execute(QStringLiteral("SELECT count(*) FROM TBLSTHAR")).first().integer(0, 0);
    std::printf("products %d, equivalence group %d, movements %lld, arrivals in ten days %d, runs %d\n", urun, grup,
                static_cast<long long>(toplam), gelen, runs);
    bench::yaz("(a) ap_MuadilStok, group of 200", a);
    bench::yaz("(b) equivalents window filled", b);
    bench::yaz("(c) ap_BUGUNGIREN, ten days", c);
    bench::yaz("(d) arrivals page filled", d);
    bench::yaz("(e) equivalents window filled, painted", e);
    bench::yaz("(f) arrivals page filled, painted", f);
    const bool muadil = bench::karar("b/a", b, a, 1.2);
    const bool liste = bench::karar("d/c", d, c, 1.2);
    bench::oran("e/a", e, a);
    bench::oran("f/c", f, c);
    if (duman)
        return 0;
    return muadil && liste ? 0 : 1;
}
