// The account statement page against the bare statement procedure, on the reference company
// database with a customer of many movements (20,000 by default, all in the current fiscal year):
//   (a) the bare ap_CariHareket call (rows and the two totals) on the page's own connection;
//   (b) "Cari Hesap Getir" on the statement page: the call, the grid filled, the totals and the
//       balance shown, the first screen painted;
//   (c) the printed statement: ap_CariHareketDokumu, the report laid out on its pages and written
//       as a PDF file.
// Wall-clock and CPU medians are printed; the budget is b/a <= 1.2 (both).
//
//   bench_carihareket [movements] [runs]      (defaults 20000 and 15; run the release build offscreen)

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "bench/olcum.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "finance/carihareket.h"
#include "finance/carihareketsayfasi.h"
#include "finance/carirapor.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Stats
{
    double min, median, max;
};

// Sorts its own copy and picks the element at size/2, so for an even count the median is the upper
// of the two middle values: with 4 runs it is the third smallest. The vector must not be empty;
// main keeps every sample list at three or more runs.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// The customer whose movements are rewritten; the same code is also the login user code and the
// customer loaded for the page.
const QString Cari = QStringLiteral("B0016");

// The customer's movements replaced by `adet` of this year: invoices, returns and payments of every
// kind, a few a day from 1 January, most invoices with an e-document.
void hareketleriYaz(db::Connection &c, int adet)
{
    // Builds an input parameter named `ad`, typed as text unless a type is given.
    const auto p = [](const char *ad, const QVariant &v, db::Type t = db::Type::Text) {
        return db::Param{QString::fromLatin1(ad), t, db::Direction::Input, v};
    };
    // All deletes and inserts run in one transaction that is committed at the end, so the rows are
    // written in a single commit.
    c.execute(QStringLiteral("BEGIN"));
    // The customer's earlier movements and e-documents are removed first, so the statement
    // afterwards holds exactly the `adet` rows written here.
    c.execute(QStringLiteral("DELETE FROM TBLCAHAR WHERE CARI_KOD = :C"), {p("C", Cari)});
    c.execute(QStringLiteral("DELETE FROM TB_EBELGE WHERE CARI_KOD = :C"), {p("C", Cari)});
    const QString ekle = QStringLiteral(
        "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC, ALACAK, "
        "PLASIYER_KODU) VALUES (:C, :T, :V, :B, :H, :A, :BORC, :ALACAK, 'P03')");
    const QString belge = QStringLiteral("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES (:B, :C, :U, "
                                         "'EFATURA')");
    // With the fixed clock of 17 March 2025, the movements run from 1 January 2025, and gunler is
    // 75. On 1 January itself the day count would be 0; the max keeps it at 1.
    const QDate bas(db::Clock::today().year(), 1, 1);
    const int gunler = std::max(1, int(bas.daysTo(db::Clock::today())));
    // Ten type letters, cycled by i % 10: four of every ten movements are 'B', the only debit
    // type, and the rest are credits.
    static const char *const turler = "BBBBCHGEDK";
    for (int i = 0; i < adet; ++i) {
        // Spreads the movements evenly over the days. For example, i = 10000 of 20000 with 75 days
        // gives day 37, which is 7 February. The qint64 product keeps i * gunler from overflowing
        // int.
        const QDate gun = bas.addDays(qint64(i) * gunler / adet);
        const char tur = turler[i % 10];
        const bool borc = tur == 'B';
        // Amounts range from 100.00 to 1099.99; i = 1 gives 100 + 7919 / 100 = 179.19.
        const double tutar = 100.0 + (i * 7919 % 100000) / 100.0;
        // Document numbers are zero-padded to eight digits, so i = 42 gives BN00000042 and each
        // movement gets its own number.
        const QString no = QStringLiteral("BN%1").arg(i, 8, 10, QLatin1Char('0'));
        c.execute(ekle,
                  {p("C", Cari), p("T", gun, db::Type::Date), p("V", gun.addDays(borc ? 60 : 0), db::Type::Date),
                   p("B", no), p("H", QString(QLatin1Char(tur))),
                   p("A", borc ? QStringLiteral("Satış faturası") : QStringLiteral("Tahsilat")),
                   p("BORC", borc ? tutar : 0.0, db::Type::Real), p("ALACAK", borc ? 0.0 : tutar, db::Type::Real)});
        // Of the five 'B' and 'C' rows in each ten, only the 'B' row at i % 10 == 0 falls on i % 5
        // == 0. So four of the five get an e-document.
        if ((tur == 'B' || tur == 'C') && i % 5 != 0)
            c.execute(belge, {p("B", no), p("C", Cari), p("U", QStringLiteral("UUID-%1").arg(i))});
    }
    c.execute(QStringLiteral("COMMIT"));
}

// Writes the installation ini that AppContext reads from the program folder: the SQLite engine,
// terminal 1, and the database path. The database path and the credentials are encrypted with a
// password derived from the same encoded key that is stored as the program key.
void kurulumYaz(const QString &klasor, const QString &veritabani)
{
    const QString anahtar = QStringLiteral("Bnch7Ekstre3Krlm");
    const QString parola = ParolaUret(KodYaz(anahtar));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::ProgramKey, KodYaz(anahtar));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::UserName, Sifrele3DES(QStringLiteral("bench"), parola));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::Password, Sifrele3DES(QStringLiteral("bench"), parola));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::Database, Sifrele3DES(veritabani, parola));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::Engine, ini::EngineSqlite);
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::TerminalNo, QStringLiteral("1"));
    IniYaz(klasor, ini::FileName, ini::Kurulum, ini::GirisModu, QStringLiteral("1"));
    IniYaz(klasor, ini::FileName, ini::Connect, ini::Host, SifreleAES(QStringLiteral("127.0.0.1"), parola));
    IniYaz(klasor, ini::FileName, ini::Connect, ini::Port, SifreleAES(QStringLiteral("1433"), parola));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // At least 10 movements and 3 runs, whatever the arguments say.
    const int adet = argc > 1 ? std::max(10, std::atoi(argv[1])) : 20000;
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 15;
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    // The fixed clock pins "this year" and the day span of hareketleriYaz, so every run writes the
    // same dates.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("sirket.db"));
    companydb::copyFreshReferenceDatabase(yol);
    {
        db::ConnectionOptions secenek;
        secenek.sqlitePath = yol;
        auto yazici = db::Connection::create(secenek);
        yazici->open();
        hareketleriYaz(*yazici, adet);
    }

    // A logged-in dealer; the page works on the context's connection, the bare call too.
    QTemporaryDir program;
    kurulumYaz(program.path(), yol);
    AppContext context(program.path());
    // The terminal number is set before the login, matching the TerminalNo written to the ini.
    context.user().TerninalNo = 1;
    // Logs in with the customer code and the demo password; any result other than GirisBasarili
    // ends the bench with status 2.
    if (context.dataModul().KullaniciGirisTest(Cari, QString::fromLatin1(companydb::demo::Parola), 1, true) !=
        GirisBasarili) {
        std::fprintf(stderr, "login failed\n");
        return 2;
    }
    context.user().KullaniciKodu = Cari;
    MusteriYukle(context, Cari, 1);
    // Both the bare call (a) and the page (b) use this connection, so they share its prepared
    // statements.
    db::Connection &dbSirket = context.dataModul().dbSirket();

    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    sayfa.resize(1280, 720);
    sayfa.show();
    QCoreApplication::processEvents();

    // TBORC and TALACAK are output parameters that the procedure fills with the two totals. The
    // 0.0 values only give them a type.
    const db::Params params = {{QStringLiteral("CARIKOD"), db::Type::Text, db::Direction::Input, Cari},
                               {QStringLiteral("TBORC"), db::Type::Real, db::Direction::Output, 0.0},
                               {QStringLiteral("TALACAK"), db::Type::Real, db::Direction::Output, 0.0}};

    // warm-up: the statements prepared, the page filled once
    dbSirket.callProcedure(SpCariHareket, params, CariHareketZamanAsimi);
    // The page is filled once here, so the first timed run does not pay for the statements being
    // prepared.
    sayfa.btnCariHesapClick();

    std::vector<double> aDuvar, aCpu, bDuvar, bCpu, cDuvar, cCpu;
    QElapsedTimer saat;
    for (int r = 0; r < runs; ++r) {
        saat.start();
        double cpu = bench::cpuMs();
        const db::Result sonuc = dbSirket.callProcedure(SpCariHareket, params, CariHareketZamanAsimi);
        const int satir = sonuc.first().rowCount();
        const double borc = sonuc.output(QStringLiteral("TBORC")).toDouble();
        aCpu.push_back(bench::cpuMs() - cpu);
        aDuvar.push_back(saat.nsecsElapsed() / 1e6);
        // With at least 10 movements, at least four in ten are debits of 100 or more, so a debit
        // total of zero or less, or fewer rows than written, means the call went wrong; the bench
        // exits with status 3.
        if (satir < adet || borc <= 0)
            return 3;

        // Emptying the grid and flushing pending events makes each (b) run refill from an empty
        // grid, with no leftover paint counted in its time.
        sayfa.grdCarihareket->clear();
        QCoreApplication::processEvents();
        saat.start();
        cpu = bench::cpuMs();
        sayfa.btnCariHesapClick();
        // A synchronous repaint, so the first screen is drawn inside the timed span rather than in
        // a later event.
        sayfa.grdCarihareket->tableView()->viewport()->repaint();
        bCpu.push_back(bench::cpuMs() - cpu);
        bDuvar.push_back(saat.nsecsElapsed() / 1e6);
        // The page must show exactly as many rows as the bare call returned, or the bench exits
        // with status 4.
        if (sayfa.grdCarihareket->rowCount() != satir)
            return 4;
    }

    int sayfaSayisi = 0;
    const QString pdf = klasor.filePath(QStringLiteral("ekstre.pdf"));
    // The PDF runs are a third of the runs, at least 3: 15 runs give 5.
    const int pdfRuns = std::max(3, runs / 3);
    for (int r = 0; r < pdfRuns; ++r) {
        saat.start();
        const double cpu = bench::cpuMs();
        // An empty result means there was no statement data; the bench exits with status 5.
        std::optional<rapor::RaporVerisi> veri = raporlar.cariHareket().dokumVerisi(Cari);
        if (!veri)
            return 5;
        const rapor::Rapor rapor(rapor::Sablon::yukle(OncekiSeneHareketSablonu), std::move(*veri));
        rapor.pdfYaz(pdf);
        cCpu.push_back(bench::cpuMs() - cpu);
        cDuvar.push_back(saat.nsecsElapsed() / 1e6);
        // The page count is taken from the last run's report.
        sayfaSayisi = rapor.sayfaSayisi();
    }

    const Stats a = stats(aDuvar), ac = stats(aCpu), b = stats(bDuvar), bc = stats(bCpu), c = stats(cDuvar),
                cc = stats(cCpu);
    std::printf("statement of %d movements, runs %d\n", adet, runs);
    std::printf("(a) bare ap_CariHareket call     wall min %8.2f median %8.2f max %8.2f ms; cpu median %8.2f ms\n",
                a.min, a.median, a.max, ac.median);
    std::printf("(b) page fill, first screen      wall min %8.2f median %8.2f max %8.2f ms; cpu median %8.2f ms\n",
                b.min, b.median, b.max, bc.median);
    // The file size is shown in whole KB, rounded down by integer division.
    std::printf("(c) statement to PDF (%d pages, %lld KB)  wall min %8.2f median %8.2f max %8.2f ms; cpu median "
                "%8.2f ms (%d runs)\n",
                sayfaSayisi, QFileInfo(pdf).size() / 1024, c.min, c.median, c.max, cc.median, pdfRuns);
    std::printf("ratio b/a wall (medians) %.3f\n", b.median / a.median);
    std::printf("ratio b/a cpu  (medians) %.3f\n", bc.median / ac.median);
    // The ratios are only printed; the exit status is 0 whenever all the checks above pass.
    return 0;
}
