// The basket page against the bare basket procedure, on the reference company database with a
// basket of 200 lines:
//   (a) the bare ap_Sepet call (rows and the four totals) on the same connection;
//   (b) reloading the basket page: ap_Sepet into the grid, the focused line found again, the
//       columns measured, the totals formatted;
//   (c) adding a line through the add-to-basket dialog (product record, basket check, the dialog
//       filled and written; its window not shown) and the reload that follows;
//   (d) the dialog's own window alone: made, polished as showing polishes it, and taken down;
//   (e), (f) (b) and (c) again with the first screen painted after them.
// The verdicts are b/a (budget 1.2) and (c - d)/a (budget 1.5), on the medians, by wall-clock and
// by the process's CPU time; the painted ratios are given beside them.
//
//   bench_sepet [lines] [runs]        (defaults 200 and 30; run the release build offscreen)

#include "app/core/context.h"
#include "app/core/user.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisekle.h"
#include "basket/siparisekleac.h"
#include "bench/olcum.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "widgets/grid.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Answers every message and question without a window (a basket line that exists is "changed").
class SessizSunucu final : public MessagePresenter
{
public:
    void showMessage(const QString &, int) override {}
    bool ask(const QString &) override { return true; }
    void showSystemError(const QString &, const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int satirSayisi = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 30;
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

    AppContext context(klasor.path());
    TProgramUser &user = context.user();
    user.CariKodu = QStringLiteral("B0016");
    user.KullaniciKodu = user.CariKodu;
    user.Plasiyermi = QStringLiteral("H");
    user.TerninalNo = 1;
    context.OturumAcik = true;

    // A basket of `satirSayisi` lines of priced products, and the products the runs of (c) and (e) add.
    const QString urunler = QStringLiteral("select STOK_KODU from VW_CARIFIYAT where CARI_KOD = 'B0016' and "
                                           "LISTE_FIAT > 0 order by STOK_KODU limit %1")
                                .arg(satirSayisi + 2 * runs);
    const db::RowSet kodlar = baglanti->execute(urunler).first();
    if (kodlar.rowCount() < satirSayisi + 2 * runs) {
        std::printf("not enough products\n");
        return 2;
    }
    baglanti->execute(QStringLiteral("delete from tb_sepet where cari_kodu = 'B0016'"));
    for (int i = 0; i < satirSayisi; ++i) {
        baglanti->execute(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, kayit_id, "
                                         "terminal_no, sp_onay) values ('B0016', :S, :M, 'H', 'B0016', 1, :O)"),
                          {{QStringLiteral("S"), db::Type::Text, db::Direction::Input, kodlar.at(i, 0)},
                           {QStringLiteral("M"), db::Type::Real, db::Direction::Input, double(1 + i % 7)},
                           {QStringLiteral("O"), db::Type::Integer, db::Direction::Input, i % 5 == 0 ? 0 : 1}});
    }

    TSepetSayfasi sayfa(context, *baglanti);
    sayfa.resize(1280, 720);
    sayfa.show();
    QCoreApplication::processEvents();

    const db::Params params = {
        {QStringLiteral("CARIKOD"), db::Type::Text, db::Direction::Input, user.CariKodu},
        {QStringLiteral("PLASIYERMI"), db::Type::Text, db::Direction::Input, user.Plasiyermi},
        {QStringLiteral("PLASIYERKODU"), db::Type::Text, db::Direction::Input, user.PlasiyerKodu},
        {QStringLiteral("TERMINALNO"), db::Type::Integer, db::Direction::Input, user.TerninalNo},
        {QStringLiteral("TUMU"), db::Type::Boolean, db::Direction::Input, true},
        {QStringLiteral("BRUTTUTAR"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("SATIRISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("TOPLAMISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("KDV"), db::Type::Real, db::Direction::Output, 0.0}};

    // warm-up: the statements prepared, the page built once
    baglanti->callProcedure(SpSepet, params, SepetZamanAsimi);
    sayfa.actSepetOpenExecute();

    bench::Olcum a, b, c, d, e, f;
    for (int r = 0; r < runs; ++r) {
        int satir = 0;
        double toplam = 0;
        a.ekle([&] {
            const db::Result sonuc = baglanti->callProcedure(SpSepet, params, SepetZamanAsimi);
            satir = sonuc.first().rowCount();
            toplam = sonuc.output(QStringLiteral("BRUTTUTAR")).toDouble();
        });
        if (satir < satirSayisi || toplam <= 0)
            return 3;
        sayfa.GridSepet->setCurrentRecord(satirSayisi / 2);
        b.ekle([&] { sayfa.actSepetOpenExecute(); });
        sayfa.GridSepet->setCurrentRecord(satirSayisi / 2);
        e.ekle([&] {
            sayfa.actSepetOpenExecute();
            sayfa.GridSepet->tableView()->viewport()->repaint();
        });
    }

    // The dialog is not shown: its show handler's work (the basket check, the fields) runs as on
    // showing, after the window is polished as showing polishes it, but the window's own showing
    // and painting are left out of (c).
    SessizSunucu sunucu;
    setMessagePresenter(&sunucu);
    ModalRunnerGuard dolduran([](QDialog &dialog) {
        auto &pencere = static_cast<TfrmSiparisEkle &>(dialog);
        pencere.ensurePolished();
        pencere.FormShow();
        pencere.numMiktar->setText(QStringLiteral("2"));
        pencere.btnSepeteEkle->click();
        return pencere.result();
    });
    int eklenen = 0;
    const auto satirEkle = [&](bench::Olcum &olcum, bool boya) {
        const QString kod = kodlar.at(satirSayisi + eklenen, 0).toString();
        bool yazildi = false;
        olcum.ekle([&] {
            yazildi = sayfa.SiparisEkleAc(kod, QStringLiteral("liste"));
            sayfa.actSepetOpenExecute();
            if (boya)
                sayfa.GridSepet->tableView()->viewport()->repaint();
        });
        ++eklenen;
        return yazildi && sayfa.GridSepet->rowCount() == satirSayisi + eklenen;
    };
    for (int r = 0; r < runs; ++r) {
        if (!satirEkle(c, false))
            return 4;
        d.ekle([&] {
            TfrmSiparisEkle pencere(context, *baglanti, aramaSutunlari(context), &sayfa);
            pencere.ensurePolished();
        });
        if (!satirEkle(f, true))
            return 4;
    }
    setMessagePresenter(nullptr);

    std::printf("basket lines %d, runs %d\n", satirSayisi, runs);
    bench::yaz("(a) bare ap_Sepet call", a);
    bench::yaz("(b) basket page reload", b);
    bench::yaz("(c) add a line (dialog not shown) + reload", c);
    bench::yaz("(d) the dialog's window alone", d);
    bench::yaz("(e) basket page reload, painted", e);
    bench::yaz("(f) add a line + reload, painted", f);
    const bool yenile = bench::karar("b/a", b, a, 1.2);
    const bool ekle =
        bench::kararFark("(c-d)/a", {c.duvarMedyan() - d.duvarMedyan(), c.cpuMedyan() - d.cpuMedyan()}, a, 1.5);
    bench::oran("e/a", e, a);
    bench::oran("f/a", f, a);
    return yenile && ekle ? 0 : 1;
}
