// The catalogue search on large catalogues: for 10,000, 100,000 and 1,000,000 products it measures
//   (a) the bare ap_Liste call on the company connection, and
//   (b) the same search from actBulExecute of the search page to a filled grid (offscreen): the
//       criteria read from the controls, the call, the rows into the grid, the product-information
//       panel, the search log row and the history,
// for a part-number fragment, a word of the product names and a supplier, and prints each figure
// and the ratio b/a (by wall-clock and by CPU time; the two are measured alternately). Budgets: b/a at most 1.2; at
// 1,000,000 products a fragment search under 20 ms end to end. It also reads a 100,000-row search result and compares
// what the row set holds in memory with the size of its values (budget: at most twice).
//
// The catalogues are made once with the generator (velmora-katalog) and kept under the build
// folder (bench-katalog/); later runs reuse them.
//
//   bench_search [--smoke] [--runs N] [--sizes 10000,100000,1000000] [--mix [FILE]]
//   --mix: at the largest size, also every search of the mix file (bench/arama_karisimi.txt by
//          default) through the page in a 1280x720 window, from "Bul" to the first screen of rows
//          painted; the median and the 95th percentile of each (goal: under 30 ms at the 95th
//          percentile for every single criterion and every pair).
//   --smoke: the 10,000-product catalogue only, a few runs, no budget verdict (a quick check that
//            the whole path works; registered as a test).

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "bench/karisim.h"
#include "bench/katalog.h"
#include "bench/olcum.h"
#include "catalogue/aramaisi.h"
#include "catalogue/aramakriterpaneli.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/aramasorgulari.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/connection.h"
#include "db/error.h"
#include "platform/crypto.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Messages of the page (a search without rows) are counted, not shown.
class SessizSunucu final : public MessagePresenter
{
public:
    void showMessage(const QString &, int) override { ++mesajlar; }
    bool ask(const QString &) override { return true; }
    void showSystemError(const QString &, const QString &) override {}
    int mesajlar = 0;
};

using bench::cpuMs;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Olcum
{
    double duvar = 0; // wall-clock milliseconds, median
    double cpu = 0;   // CPU milliseconds of the process, median
    int satir = 0;
};

// Runs the two alternately, so that a load on the machine that comes and goes falls on both alike.
template <class A, class B> std::pair<Olcum, Olcum> olcIkisi(int tekrar, A &&a, B &&b)
{
    std::vector<double> duvarA, cpuA, duvarB, cpuB;
    int satirA = a(), satirB = b(); // warm: statements prepared, pages in the cache
    auto bir = [](auto &&calistir, std::vector<double> &duvar, std::vector<double> &cpu, int &satir) {
        QElapsedTimer t;
        t.start();
        const double c = cpuMs();
        satir = calistir();
        cpu.push_back(cpuMs() - c);
        duvar.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    // Each search starts from a window at rest, as the dealer's does: what the search before left
    // to paint is painted first, not inside the next search's wait.
    const auto dinlen = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < tekrar; ++i) {
        dinlen();
        // The page's log row, written through the search's connection, makes the bare call's
        // connection map the file anew once: that once is not the call's.
        a();
        bir(a, duvarA, cpuA, satirA);
        dinlen();
        bir(b, duvarB, cpuB, satirB);
    }
    return {{median(duvarA), median(cpuA), satirA}, {median(duvarB), median(cpuB), satirB}};
}

// An installation of the client on that database file, as a dealer on terminal 1.
void kurulumYaz(const QString &klasor, const QString &veritabani)
{
    const QString anahtar = QStringLiteral("Bnch4Arama9Kurlm");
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

struct Arama
{
    QString ad;
    QString metin;
    QString marka;
};

// The three searches, taken from the catalogue itself: a fragment of a manufacturer code, a word
// of a product name, a supplier. The same catalogue gives the same searches.
QList<Arama> aramalar(db::Connection &baglanti, int urun)
{
    auto ilk = [&](const QString &sql) {
        const db::Result r = baglanti.execute(sql);
        return r.first().isEmpty() ? QString() : r.first().text(0, 0);
    };
    QString kod = ilk(QStringLiteral("SELECT URETICI_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' AND STOK_ID >= %1 "
                                     "ORDER BY STOK_ID LIMIT 1")
                          .arg(urun / 2));
    kod.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    const QString parca = kod.mid(2, 6);
    const QString ad = ilk(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' AND STOK_ID >= %1 "
                                          "ORDER BY STOK_ID LIMIT 1")
                               .arg(urun / 3));
    const QString kelime = ad.section(QLatin1Char(' '), 0, 0);
    const QString marka = ilk(
        QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_ID >= %1 ORDER BY STOK_ID LIMIT 1").arg(urun / 4));
    return {{QStringLiteral("fragment"), parca, {}},
            {QStringLiteral("name word"), kelime, {}},
            {QStringLiteral("supplier"), {}, marka}};
}

db::Params parametreler(const Arama &a)
{
    auto metin = [](const char *ad, const QString &deger) {
        return db::Param{QString::fromLatin1(ad), db::Type::Text, db::Direction::Input,
                         deger.isNull() ? QString(QLatin1String("")) : deger};
    };
    auto mantik = [](const char *ad, bool deger) {
        return db::Param{QString::fromLatin1(ad), db::Type::Boolean, db::Direction::Input, deger};
    };
    return {metin("METIN", a.metin),  metin("MARKA", a.marka),    metin("CARIKOD", QStringLiteral("B0001")),
            metin("ANAGRUP", {}),     metin("ALTGRUP1", {}),      metin("ALTGRUP2", {}),
            metin("ARACMARKA", {}),   metin("ARACMODEL", {}),     metin("MUADIL", {}),
            metin("TAMAMLAYICI", {}), metin("STOKDURUM", {}),     mantik("KMP", false),
            mantik("YENI", false),    mantik("ISPLASIYER", false)};
}

// Every search of the mix through the page: its criteria put into the controls (and checked
// against what the file gives), then "Bul" to the first screen of rows painted, from a window at
// rest each time. Searches the page's dealer can not make as the file gives them (another
// customer, the representative mark) are named and left out.
using bench::yuzdelik;

bool karisimSayfada(TAramaSayfasi &sayfa, db::Connection &dbSirket, const QString &dosya, int tekrar, bool duman)
{
    QString hata;
    const QList<bench::karisim::Arama> liste = bench::karisim::karisimOku(dosya, hata);
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return false;
    }
    const QSize onceki = sayfa.size();
    sayfa.resize(1280, 720);
    QCoreApplication::processEvents();
    auto *panel = sayfa.findChild<TAramaKriterPaneli *>();
    const auto kutu = [&sayfa](const char *ad) { return sayfa.findChild<QComboBox *>(QString::fromLatin1(ad)); };
    const auto dinlen = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    std::printf("\n  the mix through the page (1280x720), \"Bul\" to the first screen painted, %d runs each\n", tekrar);
    std::printf("  %-34s %5s  %9s %9s   %s\n", "search", "rows", "wall med", "wall p95",
                "(the bare call on the page's connection: med, p95)");
    bool tamam = true;
    double enKotu = 0;
    QString enKotuAd;
    std::vector<double> hepsi;
    for (const bench::karisim::Arama &a : liste) {
        const auto d = [&a](const char *k) { return a.degerler.value(QString::fromLatin1(k)); };
        if (d("CARIKOD") != QLatin1String("B0001") || d("ISPLASIYER") == QLatin1String("E")) {
            std::printf("  %-34s (left out: made by a representative or for another customer)\n", qPrintable(a.ad));
            continue;
        }
        panel->temizle();
        dinlen();
        panel->edtHizliArama()->setText(d("METIN"));
        panel->cmbMarka()->setCurrentText(d("MARKA"));
        const auto veriyle = [&](const char *ad, QString deger) {
            if (deger.isEmpty())
                return;
            QComboBox *c = kutu(ad);
            c->setCurrentIndex(c->findData(deger));
            dinlen(); // a category fills the next list
        };
        QString ana = d("ANAGRUP");
        if (ana.endsWith(QLatin1Char('%')))
            ana.chop(1);
        veriyle("cmbAna", ana);
        veriyle("cmbAlt1", d("ALTGRUP1"));
        veriyle("cmbAlt2", d("ALTGRUP2"));
        if (!d("ARACMARKA").isEmpty()) {
            kutu("cmbAracMarka")->setCurrentIndex(kutu("cmbAracMarka")->findText(d("ARACMARKA")));
            dinlen(); // the make fills the models
            kutu("cmbModel")->setCurrentIndex(kutu("cmbModel")->findText(d("ARACMODEL")));
        }
        panel->setMuadil(d("MUADIL"));
        panel->setTamamlayici(d("TAMAMLAYICI"));
        if (a.degerler.contains(QStringLiteral("STOKDURUM"))) {
            const int durum = kutu("cmbDurum")->findData(d("STOKDURUM"));
            if (durum < 0) {
                std::printf("  %-34s (left out: the state list has no such state)\n", qPrintable(a.ad));
                continue;
            }
            kutu("cmbDurum")->setCurrentIndex(durum);
        }
        sayfa.findChild<QCheckBox *>(QStringLiteral("chkKmp"))->setChecked(d("KMP") == QLatin1String("E"));
        sayfa.findChild<QCheckBox *>(QStringLiteral("chkYeni"))->setChecked(d("YENI") == QLatin1String("E"));
        const bool katalog = a.yordam == QLatin1String("ap_ListeNew");
        if ((sayfa.aramaYordami() == QLatin1String("ap_ListeNew")) != katalog)
            sayfa.findChild<QPushButton *>(QStringLiteral("btnGorunum"))->click();
        dinlen();

        // The controls must make the file's parameters, or the figure is of another search.
        const AramaKriterleri k = panel->kriterler();
        const QStringList farklar = [&] {
            QStringList f;
            const auto bak = [&](const char *ad, const QString &sayfada) {
                if (sayfada != d(ad))
                    f << QStringLiteral("%1 \"%2\" (file \"%3\")").arg(QLatin1String(ad), sayfada, d(ad));
            };
            bak("METIN", k.METIN);
            bak("MARKA", k.MARKA);
            bak("ANAGRUP", k.ANAGRUP);
            bak("ALTGRUP1", k.ALTGRUP1);
            bak("ALTGRUP2", k.ALTGRUP2);
            bak("ARACMARKA", k.ARACMARKA);
            bak("ARACMODEL", k.ARACMODEL);
            bak("MUADIL", k.MUADIL);
            bak("TAMAMLAYICI", k.TAMAMLAYICI);
            bak("STOKDURUM", k.STOKDURUM);
            if (k.KMP != (d("KMP") == QLatin1String("E")) || k.YENI != (d("YENI") == QLatin1String("E")))
                f << QStringLiteral("KMP/YENI");
            return f;
        }();
        if (!farklar.isEmpty()) {
            std::printf("  %-34s !! the controls give %s\n", qPrintable(a.ad),
                        qPrintable(farklar.join(QStringLiteral(", "))));
            tamam = false;
            continue;
        }
        std::vector<double> sureler;
        sayfa.actBulExecute(); // warm
        for (int i = 0; i < tekrar; ++i) {
            dinlen();
            QElapsedTimer saat;
            saat.start();
            sayfa.actBulExecute();
            sayfa.grdArama()->tableView()->viewport()->repaint();
            sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
        }
        hepsi.insert(hepsi.end(), sureler.begin(), sureler.end());
        std::vector<double> ciplak;
        const QString cumle = arama::SqlListe(a.yordam);
        dbSirket.execute(cumle, a.parametreler); // the file mapped anew after the page's log rows
        for (int i = 0; i < tekrar; ++i) {
            QElapsedTimer saat;
            saat.start();
            dbSirket.execute(cumle, a.parametreler);
            ciplak.push_back(double(saat.nsecsElapsed()) / 1e6);
        }
        const double p95 = yuzdelik(sureler, 0.95);
        std::printf("  %-34s %5d  %9.2f %9.2f   (%.2f, %.2f)\n", qPrintable(a.ad), sayfa.grdArama()->rowCount(),
                    yuzdelik(sureler, 0.5), p95, yuzdelik(ciplak, 0.5), yuzdelik(ciplak, 0.95));
        if (p95 > enKotu) {
            enKotu = p95;
            enKotuAd = a.ad;
        }
        // The goal is for every single criterion and every pair (a name with two '+' is a triple).
        if (a.ad.count(QLatin1Char('+')) < 2 && p95 >= 30.0)
            tamam = false;
    }
    panel->temizle();
    if (sayfa.aramaYordami() == QLatin1String("ap_ListeNew"))
        sayfa.findChild<QPushButton *>(QStringLiteral("btnGorunum"))->click();
    sayfa.resize(onceki);
    std::printf("  every search of the mix: median %.2f ms, p95 %.2f ms; slowest at p95: %s (%.2f ms)\n",
                yuzdelik(hepsi, 0.5), yuzdelik(hepsi, 0.95), qPrintable(enKotuAd), enKotu);
    std::printf("  goal (single criteria and pairs under 30 ms at p95, first screen painted) %s\n",
                tamam ? "met" : "NOT met");
    return duman || tamam;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool duman = args.removeAll(QStringLiteral("--smoke")) > 0;
    int tekrar = duman ? 3 : 15;
    QList<int> boyutlar = duman ? QList<int>{10000} : QList<int>{10000, 100000, 1000000};
    QString karisim;
    if (const qsizetype yer = args.indexOf(QStringLiteral("--mix")); yer >= 0) {
        karisim = QStringLiteral(VELMORA_ARAMA_KARISIMI);
        if (yer + 1 < args.size() && !args.at(yer + 1).startsWith(QLatin1String("--")))
            karisim = args.takeAt(yer + 1);
        args.removeAt(yer);
    }
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs"))
            tekrar = std::max(1, args.at(i + 1).toInt());
        if (args.at(i) == QLatin1String("--sizes")) {
            boyutlar.clear();
            for (const QString &s : args.at(i + 1).split(QLatin1Char(',')))
                boyutlar << s.toInt();
        }
    }
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    SessizSunucu sunucu;
    setMessagePresenter(&sunucu);

    bool butce = true;    // judged on wall-clock time
    bool butceCpu = true; // judged on the process's CPU time (steadier on a shared machine)
    bool tutarli = true;  // the page found what the bare call found
    for (const int urun : boyutlar) {
        if (!bench::katalogHazirla(bench::katalogYolu(urun), urun))
            return 2;
        const QString yol = bench::katalogYolu(urun);

        // A connection of its own picks the searches and reads the large result below.
        db::ConnectionOptions secenek;
        secenek.sqlitePath = yol;
        auto baglanti = db::Connection::create(secenek);
        baglanti->open();
        bench::saatiKur(*baglanti); // the catalogue's campaigns run as generated
        const QList<Arama> liste = aramalar(*baglanti, urun);

        // (b) the page of a logged-in dealer, in a window of its own size
        QTemporaryDir program;
        kurulumYaz(program.path(), yol);
        AppContext context(program.path());
        context.user().TerninalNo = 1;
        if (context.dataModul().KullaniciGirisTest(
                QStringLiteral("B0001"), QString::fromLatin1(companydb::demo::Parola), 1, true) != GirisBasarili) {
            std::fprintf(stderr, "login failed on %s\n", qPrintable(yol));
            return 2;
        }
        context.user().KullaniciKodu = QStringLiteral("B0001");
        MusteriYukle(context, QStringLiteral("B0001"), 1);
        // The dealer's rights row (the search right among them), as the start-up reads it.
        context.dataModul().YetkiYukle(QStringLiteral("B0001"), 1);
        {
            db::Connection &dbSirket = context.dataModul().dbSirket();
            TAramaSayfasi sayfa(context);
            sayfa.resize(1600, 900);
            sayfa.show();
            sayfa.girisSonrasiYukle();
            // The product-information panel on: each search also reads the focused row's note.
            sayfa.ackIskontoExecute();
            QCoreApplication::processEvents();
            auto *hizli = sayfa.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
            auto *marka = sayfa.findChild<QComboBox *>(QStringLiteral("cmbMarka"));

            std::printf("\n%d products (%s)\n", urun, qPrintable(QFileInfo(yol).fileName()));
            std::printf("  %-10s %-14s %5s  %9s %9s  %9s %9s  %6s %6s  %9s\n", "search", "criterion", "rows", "(a) ms",
                        "cpu", "(b) ms", "cpu", "b/a", "cpu", "paint ms");
            for (const Arama &a : liste) {
                const db::Params p = parametreler(a);
                const QString sql = arama::SqlListe(arama::ListeYordami);
                hizli->setText(a.metin);
                marka->setCurrentText(a.marka);
                const auto [ciplak, sayfada] = olcIkisi(
                    tekrar,
                    [&] {
                        // (a) on the page's own connection (dbSirket): the same cache, the same statements.
                        const db::Result r = dbSirket.execute(sql, p);
                        return r.first().rowCount();
                    },
                    [&] {
                        sayfa.actBulExecute();
                        return sayfa.grdArama()->rowCount();
                    });
                // Not part of the budget: the first screen of the filled grid, painted.
                std::vector<double> boya;
                for (int i = 0; i < std::min(tekrar, 5); ++i) {
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::processEvents();
                    sayfa.actBulExecute();
                    QElapsedTimer t;
                    t.start();
                    sayfa.grdArama()->tableView()->viewport()->repaint();
                    boya.push_back(double(t.nsecsElapsed()) / 1e6);
                }
                const double oran = sayfada.duvar / ciplak.duvar;
                const double cpuOran = sayfada.cpu / ciplak.cpu;
                std::printf("  %-10s %-14s %5d  %9.2f %9.2f  %9.2f %9.2f  %6.3f %6.3f  %9.2f\n", qPrintable(a.ad),
                            qPrintable((a.metin.isEmpty() ? a.marka : a.metin).left(14)), ciplak.satir, ciplak.duvar,
                            ciplak.cpu, sayfada.duvar, sayfada.cpu, oran, cpuOran, median(boya));
                if (ciplak.satir != sayfada.satir || sunucu.mesajlar > 0) {
                    // Not the same search: the figures mean nothing (also in the smoke run).
                    std::printf("  !! the page shows %d rows (%d messages), the call gives %d\n", sayfada.satir,
                                sunucu.mesajlar, ciplak.satir);
                    tutarli = false;
                }
                const bool parca1M = urun >= 1000000 && a.ad == QLatin1String("fragment");
                if (!duman && (oran > 1.2 || (parca1M && sayfada.duvar >= 20.0)))
                    butce = false;
                if (!duman && (cpuOran > 1.2 || (parca1M && sayfada.cpu >= 20.0)))
                    butceCpu = false;
            }
            hizli->clear();
            marka->setCurrentText(QString());

            if (!karisim.isEmpty() && urun == boyutlar.last() &&
                !karisimSayfada(sayfa, dbSirket, karisim, tekrar, duman))
                butce = butceCpu = false;

            // A result above the usual row cap (the cap raised to 100,000 for this part, then put
            // back): the bare call against the page, which shows the first rows while the rest is
            // read and then adds the rest under them. Budget: the whole fill at most twice the call.
            if (urun == 100000 || (duman && urun == boyutlar.last())) {
                const QVariant sinir =
                    dbSirket.execute(QStringLiteral("SELECT ARAMA_SINIR FROM tb_ayarlar")).first().at(0, 0);
                dbSirket.execute(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
                auto *durum = sayfa.findChild<QComboBox *>(QStringLiteral("cmbDurum"));
                durum->setCurrentIndex(0); // the blank state: every product
                Arama hepsi{QStringLiteral("all"), {}, {}};
                db::Params p = parametreler(hepsi);
                for (db::Param &param : p) {
                    if (param.name == QLatin1String("STOKDURUM"))
                        param.value = QStringLiteral(" ");
                }
                const QString sql = arama::SqlListe(arama::ListeYordami);
                QElapsedTimer saat;
                std::vector<double> ilkSatirlar;
                QObject::connect(sayfa.grdArama()->model(), &QAbstractItemModel::modelReset, &sayfa, [&] {
                    if (sayfa.grdArama()->rowCount() > 0)
                        ilkSatirlar.push_back(double(saat.nsecsElapsed()) / 1e6);
                });
                const int buyukTekrar = std::min(tekrar, 5);
                const auto [ciplak, sayfada] = olcIkisi(
                    buyukTekrar, [&] { return dbSirket.execute(sql, p, 600).first().rowCount(); },
                    [&] {
                        saat.start();
                        sayfa.actBulExecute();
                        return sayfa.grdArama()->rowCount();
                    });
                const double oran = sayfada.duvar / ciplak.duvar;
                std::printf("  large result: %d rows; bare call %.1f ms (cpu %.1f); page %.1f ms (cpu %.1f), first %d "
                            "rows on screen after %.1f ms; page/call %.2f wall, %.2f cpu (budget <= 2)\n",
                            ciplak.satir, ciplak.duvar, ciplak.cpu, sayfada.duvar, sayfada.cpu,
                            TAramaIscisi::IlkSatirSayisi, median(ilkSatirlar), oran, sayfada.cpu / ciplak.cpu);
                if (ciplak.satir != sayfada.satir) {
                    std::printf("  !! the page shows %d rows, the call gives %d\n", sayfada.satir, ciplak.satir);
                    tutarli = false;
                }
                if (!duman && oran > 2.0)
                    butce = false;
                durum->setCurrentIndex(-1);
                dbSirket.execute(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = :S"),
                                 {{QStringLiteral("S"), db::Type::Integer, db::Direction::Input, sinir}});
            }
        }

        // Memory: a 100,000-row search result (the cap raised for this one call, then put back).
        if (urun == 100000 || (duman && urun == boyutlar.last())) {
            baglanti->execute(QStringLiteral("BEGIN"));
            baglanti->execute(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
            Arama hepsi{QStringLiteral("all"), {}, {}};
            db::Params p = parametreler(hepsi);
            for (db::Param &param : p) {
                if (param.name == QLatin1String("STOKDURUM"))
                    param.value = QStringLiteral(" ");
            }
            QElapsedTimer t;
            t.start();
            db::Result r = baglanti->execute(arama::SqlListe(arama::ListeYordami), p, 600);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            baglanti->execute(QStringLiteral("ROLLBACK"));
            const db::RowSet &rs = r.first();
            const qint64 veri = bench::dataBytes(rs);
            const double kat = veri ? double(rs.memoryUsage()) / double(veri) : 0.0;
            std::printf("  memory: a result of %d rows x %d columns read in %.0f ms holds %.1f MiB for %.1f MiB of "
                        "values: %.2f x its data (budget <= 2)\n",
                        rs.rowCount(), rs.columnCount(), ms, double(rs.memoryUsage()) / 1048576.0,
                        double(veri) / 1048576.0, kat);
            if (!duman && kat > 2.0)
                butce = false;
        }
    }
    setMessagePresenter(nullptr);
    if (!tutarli) {
        std::printf("\nthe page's searches differ from the bare calls\n");
        return 3;
    }
    if (!duman)
        std::printf("\nbudgets on wall-clock time %s; on CPU time %s\n", butce ? "met" : "NOT met",
                    butceCpu ? "met" : "NOT met");
    return butce ? 0 : 1;
}
