// The order pages against their bare procedure calls, on the reference company database grown
// with 5,000 transferred orders of 20 lines each for one customer and 2,000 orders waiting for
// approval:
//   (a) the bare calls of the order tab's approved page: ap_Siparis and ap_SiparisDetay for the
//       customer, on the page's own connection;
//   (b) that page filled: heads and lines into the grid and its second level;
//   (c) the bare ap_BekleyenSiparis call of the approval desk;
//   (d) the desk reloaded ("Yenile"): the waiting orders into its grid with the footers;
//   (e) one head of the order page opened with its lines, painted;
//   (f), (g) (b) and (d) again with the first screen painted after them.
// Each by wall-clock and by process CPU time; the verdicts are the ratios b/a and d/c of the
// medians (budget: 1.2), with the painted ratios f/a and g/c beside them.
//
//   bench_siparis [runs]        (default 15; run the release build offscreen)

#include "app/cerceve/adlar.h"
#include "app/cerceve/calismaalani.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "bench/olcum.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/sqlite/sqliteconnection.h"
#include "orders/onaymasasi.h"
#include "orders/onaysayfasi.h"
#include "orders/siparissayfasi.h"
#include "orders/siparistakibi.h"
#include "widgets/grid.h"
#include "widgets/gridfooter.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int SiparisSayisi = 5000;
constexpr int SatirSayisi = 20;
constexpr int BekleyenSayisi = 2000;
const QString Cari = QStringLiteral("B0016");

using bench::karar;
using bench::Olcum;
using bench::oran;
using bench::yaz;

// The orders of the benchmark, written straight into the file in one transaction. (No SQL printf
// here: QString::arg would take its "%04d" for a place marker.)
void siparisleriYaz(db::SqliteConnection &baglanti)
{
    baglanti.executeScript(QStringLiteral(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, gonderen_id, terminal_no,
                        onaylanmis, onaylayan, onay_tarih, aktaran, entegre, entegre_no, genel_toplam, siparis_not,
                        siparis_yanit, kilitli)
SELECT '%2', '%2', datetime('2024-01-01 09:00:00', '+' || (i % 400) || ' days'), 'H', 'P03', '%2', 1,
       'E', 'MERKEZ', datetime('2024-01-02 10:00:00', '+' || (i % 400) || ' days'), 'MERKEZ', 'E',
       'W' || substr('00000000000000' || i, -14), 1000 + i, 'Sipariş notu ' || i, 'Hazırlanıyor', 'H'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %3)
INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, gonderen_id, terminal_no, onaylanmis,
                        genel_toplam, siparis_not, SUBE_KODU, DEPO_KODU, SEVKTIPI, SEVKFIRMA, kilitli)
SELECT 'B' || substr('0000' || (1 + i % 29), -4), 'B' || substr('0000' || (1 + i % 29), -4), datetime('2025-03-01 08:00:00', '+' || (i % 900) || ' minutes'),
       'H', 'B' || substr('0000' || (1 + i % 29), -4), 1, 'H', 500 + i, CASE WHEN i % 3 = 0 THEN 'Acil' ELSE '' END,
       CAST(i % 3 AS TEXT), i % 3, 'BVAR', 'AMBAR', CASE WHEN i % 50 = 0 THEN 'E' ELSE 'H' END
FROM n;
WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < %4),
     m(adet) AS (SELECT max(STOK_ID) FROM TB_STOKSABIT)
INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani,
                             isk1, isk2, isk3, isk4, isk5, isk6, kayit_id)
SELECT s.siparis_no, k.j, s.cari_kodu, p.STOK_KODU, 1 + k.j % 5, p.SATIS_FIAT1, round(p.SATIS_FIAT1 * 0.7, 4), 20,
       10, 5, 0, 0, 0, 17.5, s.cari_kodu
FROM tb_siparis s JOIN k JOIN m
JOIN TB_STOKSABIT p ON p.STOK_ID = 1 + (s.siparis_no * 7 + k.j * 13) % m.adet
WHERE s.cari_kodu = '%2' AND s.onaylanmis = 'E' AND s.entegre_no LIKE 'W0%';
COMMIT;
ANALYZE;
)")
                               .arg(SiparisSayisi)
                               .arg(Cari)
                               .arg(BekleyenSayisi)
                               .arg(SatirSayisi));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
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
    siparisleriYaz(dynamic_cast<db::SqliteConnection &>(*baglanti));

    AppContext context(klasor.path());
    TProgramUser &user = context.user();
    user.CariKodu = Cari;
    user.KullaniciKodu = QStringLiteral("MERKEZ");
    user.PlasiyerKodu = QStringLiteral("MERKEZ");
    user.Plasiyermi = QStringLiteral("E");
    user.KullaniciTipi = 2;
    user.TerninalNo = 1;
    context.OturumAcik = true;
    context.UygulamaAktif = true; // the desk is looked at: no alert while it is measured

    TSiparisSayfasi siparis(context, *baglanti);
    siparis.resize(1280, 720);
    siparis.show();
    siparis.pgcSiparis->setCurrentWidget(siparis.tab_onaylanmissiparistakibi);
    TCalismaAlani destek(context, sayfa::SatisDestek, QStringLiteral("pgcSatisDestek"), icsayfa::SiparisOnay);
    auto *masa = new TSiparisOnaySayfasi(context, *baglanti, destek);
    destek.sayfaEkle(icsayfa::SiparisOnay, QStringLiteral("Sipariş Onay"), masa);
    destek.resize(1280, 720);
    destek.show();
    masa->chkKilit->setChecked(false);
    QCoreApplication::processEvents();

    const db::Params siparisParametreleri = {
        {QStringLiteral("CARIKOD"), db::Type::Text, db::Direction::Input, Cari},
        {QStringLiteral("ONAY"), db::Type::Text, db::Direction::Input, QStringLiteral("E")}};
    const db::Params masaParametreleri = {{QStringLiteral("KILIT"), db::Type::Text, db::Direction::Input, QVariant()}};

    // warm-up: the statements prepared, the pages filled once
    baglanti->execute(siparistakibi::SqlSiparis, siparisParametreleri);
    baglanti->execute(siparistakibi::SqlSiparisDetay, siparisParametreleri);
    siparis.tab_onaylanmissiparistakibiShow();
    masa->btnYenileClick();

    Olcum a, b, c, d, f, g;
    int basliklar = 0, satirlar = 0, bekleyen = 0;
    for (int r = 0; r < runs; ++r) {
        a.ekle([&] {
            const db::Result h = baglanti->execute(siparistakibi::SqlSiparis, siparisParametreleri);
            const db::Result l = baglanti->execute(siparistakibi::SqlSiparisDetay, siparisParametreleri);
            basliklar = h.first().rowCount();
            satirlar = l.first().rowCount();
        });
        b.ekle([&] { siparis.tab_onaylanmissiparistakibiShow(); });
        f.ekle([&] {
            siparis.tab_onaylanmissiparistakibiShow();
            siparis.grdOnaylanmisSiparis->tableView()->viewport()->repaint();
        });
        c.ekle([&] {
            bekleyen = baglanti->execute(onaymasasi::SqlBekleyenSiparis, masaParametreleri).first().rowCount();
        });
        d.ekle([&] { masa->btnYenileClick(); });
        g.ekle([&] {
            masa->btnYenileClick();
            masa->grdSiparisKontrol->footer()->repaint();
            masa->grdSiparisKontrol->tableView()->viewport()->repaint();
        });
    }
    // The demo company's own approved orders of the customer come with the benchmark's.
    if (basliklar < SiparisSayisi || satirlar < SiparisSayisi * SatirSayisi ||
        siparis.grdOnaylanmisSiparis->rowCount() != basliklar ||
        siparis.grdOnaylanmisSiparis->detailRowSet().rowCount() != satirlar || bekleyen < BekleyenSayisi ||
        masa->grdSiparisKontrol->rowCount() != bekleyen) {
        std::printf("the pages did not show what the calls gave (%d heads, %d lines, %d waiting)\n", basliklar,
                    satirlar, bekleyen);
        return 3;
    }
    // An opened head reads its lines from the index made on the first opening.
    Olcum e;
    siparis.grdOnaylanmisSiparis->setExpanded(0, true);
    siparis.grdOnaylanmisSiparis->collapseAll();
    for (int r = 0; r < runs; ++r) {
        e.ekle([&] {
            siparis.grdOnaylanmisSiparis->setExpanded(r % basliklar, true);
            siparis.grdOnaylanmisSiparis->tableView()->viewport()->repaint();
        });
        siparis.grdOnaylanmisSiparis->collapseAll();
    }

    std::printf("order tab: %d orders, %d lines; approval desk: %d waiting orders; runs %d\n", basliklar, satirlar,
                bekleyen, runs);
    yaz("(a) bare ap_Siparis + ap_SiparisDetay", a);
    yaz("(b) approved orders page filled", b);
    yaz("(c) bare ap_BekleyenSiparis", c);
    yaz("(d) approval desk reloaded", d);
    yaz("(e) one head opened with its lines", e);
    yaz("(f) approved orders page filled, painted", f);
    yaz("(g) approval desk reloaded, painted", g);
    const bool sayfa = karar("b/a", b, a, 1.2);
    const bool masaKarari = karar("d/c", d, c, 1.2);
    oran("f/a", f, a);
    oran("g/c", g, c);
    return sayfa && masaKarari ? 0 : 1;
}
