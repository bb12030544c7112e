/*
 * Builds two ageing pages. The first runs the ageing of the logged-in user's own customer code,
 * fills the grid and three labels with the debt total, the delay days and the acceptable payment
 * date, and prints the ageing report on request. The second lists the regional ageing with sums
 * under the balance and the day ranges; its context menu runs CariHareketDokumYazdir or
 * YaslandirmaRaporu for the focused row's customer, or exports the grid. Both pages reach the
 * ageing service and the reports through the shared TCariRaporlari.
 */
#include "finance/yaslandirmasayfasi.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "finance/carirapor.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Right alignment for the number columns of both grids.
const Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

QPushButton *dugme(QWidget *sayfa, const char *ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, sayfa);
    d->setObjectName(QLatin1String(ad));
    return d;
}

// Read-only with whole-row selection; the view is named after the grid plus "View", the prefix of
// every column name below.
Grid *grid(QWidget *sayfa, const char *ad)
{
    auto *g = new Grid(sayfa);
    g->setObjectName(QLatin1String(ad));
    g->tableView()->setObjectName(QLatin1String(ad) + QStringLiteral("View"));
    g->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// For a table view the context menu signal gives the position in viewport coordinates, so the
// lambda maps it from the viewport before the menu pops up there.
void menuBagla(Grid *g, QMenu *menu, QWidget *sayfa)
{
    g->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(g->tableView(), &QWidget::customContextMenuRequested, sayfa,
                  [g, menu](const QPoint &pos) { menu->popup(g->tableView()->viewport()->mapToGlobal(pos)); });
}

} // namespace

// --- Yaşlandırma Hesaplama ---

TYaslandirmaSayfasi::TYaslandirmaSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent)
    : QWidget(parent), m_context(context), m_raporlar(raporlar)
{
    setObjectName(QStringLiteral("tabYaslandirma"));
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYaslandirmaHesapla = dugme(this, "btnYaslandirmaHesapla", QStringLiteral("Yaşlandırma Hesapla"));
    btnYaslandirmaYazdir = dugme(this, "btnYaslandirmaYazdir", QStringLiteral("Yaşlandırma Yazdır"));
    ust->addWidget(btnYaslandirmaHesapla);
    ust->addWidget(btnYaslandirmaYazdir);
    ust->addStretch(1);
    ana->addLayout(ust);

    grdCariYaslandirma = grid(this, "grdCariYaslandirma");
    // Sorting is off, so the rows keep the order the procedure returns them in.
    grdCariYaslandirma->setSortable(false);
    const auto s = [](const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdCariYaslandirmaView") + QLatin1String(alan), QLatin1String(alan), baslik,
                          genislik);
    };
    // ADAT, which the result must carry, has no column here.
    grdCariYaslandirma->setColumns({
        s("TARIH", QStringLiteral("Tarih"), 90).format(format::TarihFormati),
        s("FISNO", QStringLiteral("Fiş No"), 140),
        s("ACIKLAMA", QStringLiteral("Açıklama"), 260),
        s("VADE", QStringLiteral("Vade Tarihi"), 90).format(format::TarihFormati),
        s("TUTAR", QStringLiteral("Tutar"), 110).format(format::ParaFormati).align(Sag),
        s("GUN", QStringLiteral("Gün"), 60).align(Sag),
        s("TOPLAM", QStringLiteral("Toplam"), 110).format(format::ParaFormati).align(Sag),
    });
    ana->addWidget(grdCariYaslandirma, 1);

    auto *alt = new QHBoxLayout;
    lblBorcToplami = new QLabel(this);
    lblBorcToplami->setObjectName(QStringLiteral("lblBorcToplami"));
    lblGecikmeGun = new QLabel(this);
    lblGecikmeGun->setObjectName(QStringLiteral("lblGecikmeGun"));
    lblOdemeTarihi = new QLabel(this);
    lblOdemeTarihi->setObjectName(QStringLiteral("lblOdemeTarihi"));
    alt->addWidget(lblBorcToplami);
    alt->addWidget(lblGecikmeGun);
    alt->addWidget(lblOdemeTarihi);
    alt->addStretch(1);
    ana->addLayout(alt);
    // Runs once the labels exist, so the page opens with a zero total, zero delay and no date.
    temizle();

    sinir::baglan(btnYaslandirmaHesapla, &QPushButton::clicked, this, &TYaslandirmaSayfasi::btnYaslandirmaHesaplaClick);
    sinir::baglan(btnYaslandirmaYazdir, &QPushButton::clicked, this, &TYaslandirmaSayfasi::btnYaslandirmaYazdirClick);
}

void TYaslandirmaSayfasi::btnYaslandirmaHesaplaClick()
{
    // A db::Error for a missing column is not caught here; the grid and labels are set only after
    // this call returns, so they then keep what they showed before.
    const YaslandirmaSonucu sonuc = m_raporlar.yaslandirma().yaslandirma(m_context.user().CariKodu);
    grdCariYaslandirma->setRowSet(sonuc.satirlar);
    lblBorcToplami->setText(QStringLiteral("Borç Toplamı : ") +
                            format::number(sonuc.borcToplami(), format::ParaFormati));
    lblGecikmeGun->setText(QStringLiteral("Toplam Gecikme Günü : ") + QString::number(sonuc.gecikmeGun));
    lblOdemeTarihi->setText(QStringLiteral("Kabul Edilebilir Ödeme Tarihi : ") + format::date(sonuc.odemeTarihi));
    // At most one message shows: ciktiHatasi is set only when rows exist, so the read error and
    // the no-debt message never meet.
    if (!sonuc.ciktiHatasi.isEmpty())
        MesajGoster(hataMesaji(sonuc.ciktiHatasi), MesajDikkat);
    else if (sonuc.bos())
        MesajGoster(BorcYokMesaji, MesajOlumlu);
}

void TYaslandirmaSayfasi::btnYaslandirmaYazdirClick()
{
    // Only the customer code goes to the report; what the button above computed is not handed
    // over.
    m_raporlar.YaslandirmaRaporu(m_context.user().CariKodu);
}

// Resets to the no-result state: empty grid, total 0 in the money format, delay 0, no date.
void TYaslandirmaSayfasi::temizle()
{
    grdCariYaslandirma->clear();
    lblBorcToplami->setText(QStringLiteral("Borç Toplamı : ") + format::number(0, format::ParaFormati));
    lblGecikmeGun->setText(QStringLiteral("Toplam Gecikme Günü : 0"));
    lblOdemeTarihi->setText(QStringLiteral("Kabul Edilebilir Ödeme Tarihi : "));
}

// --- Bölge Yaşlandırma Listesi ---

TBolgeYaslandirmaSayfasi::TBolgeYaslandirmaSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent)
    : QWidget(parent), m_context(context), m_raporlar(raporlar)
{
    setObjectName(QStringLiteral("tabBolgeYaslandirma"));
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYaslandirmaYenile = dugme(this, "btnYaslandirmaYenile", QStringLiteral("Yenile"));
    ust->addWidget(btnYaslandirmaYenile);
    ust->addStretch(1);
    ana->addLayout(ust);

    grdYaslandirma = grid(this, "grdYaslandirma");
    const auto s = [](const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdYaslandirmaView") + QLatin1String(alan), QLatin1String(alan), baslik,
                          genislik);
    };
    // Money columns: width 95, money format, right-aligned.
    const auto para = [&s](const char *alan, const QString &baslik) {
        return s(alan, baslik, 95).format(format::ParaFormati).align(Sag);
    };
    grdYaslandirma->setColumns({
        s("KOD_ACIKLAMA", QStringLiteral("Bölge"), 150),
        s("PLASIYER_KODU", QStringLiteral("Plasiyer Kodu"), 80),
        s("IL", QStringLiteral("İl"), 90),
        s("ILCE", QStringLiteral("İlçe"), 90),
        s("CARI_KOD", QStringLiteral("Cari Kod"), 80),
        s("CARI_ISIM", QStringLiteral("Cari İsim"), 220),
        s("KOSUL_KODU", QStringLiteral("Koşul Kodu"), 70),
        s("VADE", QStringLiteral("Vade"), 55).format(QStringLiteral(",0.;-,0.")).align(Sag),
        para("BAKIYE", QStringLiteral("Bakiye")),
        s("KILIT", QStringLiteral("Kilit"), 45).align(Qt::AlignCenter),
        para("S1", QStringLiteral("[-60..0]")),
        para("S2", QStringLiteral("[1..15]")),
        para("S3", QStringLiteral("[16..30]")),
        para("S4", QStringLiteral("[31..45]")),
        para("S5", QStringLiteral("[46..90]")),
        para("S6", QStringLiteral("[91..360]")),
    });
    // A sum footer under the balance and each of the six ranges, e.g. the S3 footer adds every
    // row's [16..30] amount.
    for (const char *alan : {"BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"}) {
        GridFooterItem toplam;
        toplam.field = QLatin1String(alan);
        toplam.kind = GridFooterItem::Kind::Sum;
        toplam.format = QStringLiteral("###,###,##0.00");
        grdYaslandirma->addFooter(toplam);
    }
    ana->addWidget(grdYaslandirma, 1);

    ppYaslandirma = new QMenu(this);
    ppYaslandirma->setObjectName(QStringLiteral("ppYaslandirma"));
    mmCariHareketGoster = ppYaslandirma->addAction(QStringLiteral("Cari Hareket Göster"));
    mmCariHareketGoster->setObjectName(QStringLiteral("mmCariHareketGoster"));
    mmYaslandirmaGoster = ppYaslandirma->addAction(QStringLiteral("Yaşlandırma Göster"));
    mmYaslandirmaGoster->setObjectName(QStringLiteral("mmYaslandirmaGoster"));
    mmYaslandirmaExcel = ppYaslandirma->addAction(QStringLiteral("Excel'e Aktar"));
    mmYaslandirmaExcel->setObjectName(QStringLiteral("mmYaslandirmaExcel"));
    // The menu's actions use the grid's current record, which odaktakiCari reads, not necessarily
    // the row under the cursor.
    menuBagla(grdYaslandirma, ppYaslandirma, this);

    sinir::baglan(btnYaslandirmaYenile, &QPushButton::clicked, this,
                  &TBolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick);
    sinir::baglan(mmCariHareketGoster, &QAction::triggered, this, &TBolgeYaslandirmaSayfasi::mmCariHareketGosterClick);
    sinir::baglan(mmYaslandirmaGoster, &QAction::triggered, this, &TBolgeYaslandirmaSayfasi::mmYaslandirmaGosterClick);
    sinir::baglan(mmYaslandirmaExcel, &QAction::triggered, this, &TBolgeYaslandirmaSayfasi::mmYaslandirmaExcelClick);
}

void TBolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick()
{
    // Without an open session Yenile does nothing and the grid keeps its rows.
    if (!m_context.OturumAcik)
        return;
    grdYaslandirma->setRowSet(m_raporlar.yaslandirma().bolgeListesi());
}

QString TBolgeYaslandirmaSayfasi::odaktakiCari() const
{
    // No current record gives an empty code.
    const int kayit = grdYaslandirma->currentRecord();
    return kayit < 0 ? QString() : grdYaslandirma->rowSet().text(kayit, QStringLiteral("CARI_KOD"));
}

void TBolgeYaslandirmaSayfasi::mmCariHareketGosterClick()
{
    const QString cari = odaktakiCari();
    // An empty code, from no current record or an empty CARI_KOD, runs no report.
    if (!cari.isEmpty())
        m_raporlar.CariHareketDokumYazdir(cari);
}

void TBolgeYaslandirmaSayfasi::mmYaslandirmaGosterClick()
{
    const QString cari = odaktakiCari();
    // Same rule as the movements report: no customer, no report.
    if (!cari.isEmpty())
        m_raporlar.YaslandirmaRaporu(cari);
}

void TBolgeYaslandirmaSayfasi::mmYaslandirmaExcelClick()
{
    SaveToExcel(*grdYaslandirma);
}
