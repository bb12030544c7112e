/*
 * Builds two pages of the representative area: a list of visits with their collected amounts over
 * a date range, and the share of returns and of each way of payment over a range of months. Each
 * page owns a TTahsilatHizmeti, passes it the values of its date or month boxes and shows the
 * returned row set in a Grid. On the list page, the record button and a double click both go
 * through formuAc, which opens the collection form and then refetches the list only after a first
 * "Getir" has set m_getirildi.
 */
#include "finance/tahsilatsayfalari.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/rowset.h"
#include "finance/frmtahsilat.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *dugme(QWidget *sayfa, const char *ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, sayfa);
    d->setObjectName(QLatin1String(ad));
    return d;
}

// The box starts at today as db::Clock gives it, with a calendar popup and day.month.year display.
QDateEdit *tarihKutusu(QWidget *sayfa, const char *ad)
{
    auto *kutu = new QDateEdit(db::Clock::today(), sayfa);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

// A read-only grid that selects whole rows; its table view is named after the grid plus "View",
// the prefix every column name built below starts with.
Grid *grid(QWidget *sayfa, const char *ad)
{
    auto *g = new Grid(sayfa);
    g->setObjectName(QLatin1String(ad));
    g->tableView()->setObjectName(QLatin1String(ad) + QStringLiteral("View"));
    g->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

} // namespace

// --- Tahsilat Listesi ---

TTahsilatListesiSayfasi::TTahsilatListesiSayfasi(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_hizmet(context)
{
    setObjectName(QStringLiteral("tabTahsilatListesi"));
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    dtTahsilatBas = tarihKutusu(this, "dtTahsilatBas");
    dtTahsilatBit = tarihKutusu(this, "dtTahsilatBit");
    btnTahsilatGetir = dugme(this, "btnTahsilatGetir", QStringLiteral("Getir"));
    btnTahsilatKayit = dugme(this, "btnTahsilatKayit", QStringLiteral("Tahsilat Kaydet"));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(dtTahsilatBas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(dtTahsilatBit);
    ust->addWidget(btnTahsilatGetir);
    ust->addStretch(1);
    ust->addWidget(btnTahsilatKayit);
    ana->addLayout(ust);

    grdTahsilatListesi = grid(this, "grdTahsilatListesi");
    grdTahsilatListesi->setHeaderHeight(30);
    // Binds a column to the row-set field `alan` and names it after the view plus the field, e.g.
    // "TARIH" gives "grdTahsilatListesiViewTARIH".
    const auto s = [](const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdTahsilatListesiView") + QLatin1String(alan), QLatin1String(alan), baslik,
                          genislik);
    };
    grdTahsilatListesi->setColumns({
        s("PLASIYER_KODU", QStringLiteral("Plasiyer Kodu"), 90),
        s("TARIH", QStringLiteral("Tarih"), 90).format(format::TarihFormati),
        s("CARI_KOD", QStringLiteral("Cari Kod"), 90),
        s("CARI_ISIM", QStringLiteral("Cari İsim"), 280),
        s("IL", QStringLiteral("İl"), 100),
        s("ILCE", QStringLiteral("İlçe"), 100),
        s("TAHSILAT", QStringLiteral("Tahsilat Miktarı"), 120)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
    });
    // Two footers: the sum of the collected amounts and a row count taken over PLASIYER_KODU.
    GridFooterItem toplam;
    toplam.field = QStringLiteral("TAHSILAT");
    toplam.kind = GridFooterItem::Kind::Sum;
    toplam.format = format::ToplamFormati;
    grdTahsilatListesi->addFooter(toplam);
    GridFooterItem adet;
    adet.field = QStringLiteral("PLASIYER_KODU");
    adet.kind = GridFooterItem::Kind::Count;
    adet.format = QStringLiteral("#,##0");
    grdTahsilatListesi->addFooter(adet);
    ana->addWidget(grdTahsilatListesi, 1);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ppTahsilatListesi"));
    mmTahsilatExcel = menu->addAction(QStringLiteral("Excel'e Aktar"));
    mmTahsilatExcel->setObjectName(QStringLiteral("mmTahsilatExcel"));
    // For a table view the context menu signal gives the click position in viewport coordinates,
    // so the lambda maps it from the viewport, not the view, before the menu pops up there.
    grdTahsilatListesi->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(grdTahsilatListesi->tableView(), &QWidget::customContextMenuRequested, this,
                  [this, menu](const QPoint &pos) {
                      menu->popup(grdTahsilatListesi->tableView()->viewport()->mapToGlobal(pos));
                  });

    sinir::baglan(btnTahsilatGetir, &QPushButton::clicked, this, &TTahsilatListesiSayfasi::btnTahsilatGetirClick);
    sinir::baglan(btnTahsilatKayit, &QPushButton::clicked, this, &TTahsilatListesiSayfasi::btnTahsilatKayitClick);
    sinir::baglan(mmTahsilatExcel, &QAction::triggered, this, &TTahsilatListesiSayfasi::mmTahsilatExcelClick);
    // Only the record index is used; the column that was hit is ignored, so any cell of a row
    // opens the same form.
    sinir::baglan(grdTahsilatListesi, &Grid::cellDoubleClicked, this,
                  [this](int record, const QString &) { grdTahsilatListesiViewDblClick(record); });
}

void TTahsilatListesiSayfasi::ekranAyarlariUygula()
{
    // Only the dates are reset; the grid keeps what it showed and m_getirildi stays as it was.
    dtTahsilatBas->setDate(db::Clock::today());
    dtTahsilatBit->setDate(db::Clock::today());
}

void TTahsilatListesiSayfasi::btnTahsilatGetirClick()
{
    // The new rows replace the grid's; setting m_getirildi after them lets formuAc refresh the
    // list from now on.
    grdTahsilatListesi->setRowSet(m_hizmet.ziyaretListesi(dtTahsilatBas->date(), dtTahsilatBit->date()));
    m_getirildi = true;
}

void TTahsilatListesiSayfasi::btnTahsilatKayitClick()
{
    const TProgramUser &user = m_context.user();
    formuAc(user.CariKodu, user.Cariisim, db::Clock::today());
}

void TTahsilatListesiSayfasi::grdTahsilatListesiViewDblClick(int record)
{
    // A record index outside the grid's rows, negative or past the last, opens nothing.
    if (record < 0 || record >= grdTahsilatListesi->rowCount())
        return;
    const db::RowSet &satirlar = grdTahsilatListesi->rowSet();
    formuAc(satirlar.text(record, QStringLiteral("CARI_KOD")), satirlar.text(record, QStringLiteral("CARI_ISIM")),
            satirlar.date(record, QStringLiteral("TARIH")));
}

// The refetch after the form reads the dates now in the boxes, which may no longer be those of the
// first fetch.
void TTahsilatListesiSayfasi::formuAc(const QString &cariKod, const QString &cariIsim, const QDate &tarih)
{
    TahsilatFormuAc(m_context, cariKod, cariIsim, tarih);
    // What the form wrote shows in a list already fetched.
    if (m_getirildi)
        btnTahsilatGetirClick();
}

void TTahsilatListesiSayfasi::mmTahsilatExcelClick()
{
    SaveToExcel(*grdTahsilatListesi);
}

// --- Tahsilat ve İade Analizi ---

TOdemeAnaliziSayfasi::TOdemeAnaliziSayfasi(AppContext &context, QWidget *parent) : QWidget(parent), m_hizmet(context)
{
    setObjectName(QStringLiteral("tabTahsilatAnalizi"));
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    // Twelve items: the name from format::ayAdlari() as text and the month number as data, so
    // index 0 carries 1; `ilk` is a month number, hence index ilk - 1, and the boxes start at 1
    // and 12, a whole year.
    const auto ayKutusu = [this](const char *ad, int ilk) {
        auto *kutu = new QComboBox(this);
        kutu->setObjectName(QLatin1String(ad));
        for (int ay = 1; ay <= 12; ++ay)
            kutu->addItem(format::ayAdlari().at(ay - 1), ay);
        kutu->setCurrentIndex(ilk - 1);
        return kutu;
    };
    cmbOdemeAnalizBas = ayKutusu("cmbOdemeAnalizBas", 1);
    cmbOdemeAnalizBit = ayKutusu("cmbOdemeAnalizBit", 12);
    btnOdemeAnalizGetir = dugme(this, "btnOdemeAnalizGetir", QStringLiteral("Getir"));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(cmbOdemeAnalizBas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(cmbOdemeAnalizBit);
    ust->addWidget(btnOdemeAnalizGetir);
    ust->addStretch(1);
    ana->addLayout(ust);

    grdOdemeAnaliz = grid(this, "grdOdemeAnaliz");
    // Sorting is off, so the rows keep the order the procedure returns them in.
    grdOdemeAnaliz->setSortable(false);
    // The column's object name ends in ISLEM but it shows ISLEM_ADI, the caption paired with each
    // code.
    grdOdemeAnaliz->setColumns({
        gridColumn(QStringLiteral("grdOdemeAnalizViewISLEM"), QStringLiteral("ISLEM_ADI"),
                   QStringLiteral("Tahsilat ve İadenin Toplam satışa Oranı"), 300),
        gridColumn(QStringLiteral("grdOdemeAnalizViewMIKTAR"), QStringLiteral("MIKTAR"), QStringLiteral("Yüzde"), 100)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
    });
    ana->addWidget(grdOdemeAnaliz, 1);
    sinir::baglan(btnOdemeAnalizGetir, &QPushButton::clicked, this, &TOdemeAnaliziSayfasi::btnOdemeAnalizGetirClick);
}

void TOdemeAnaliziSayfasi::btnOdemeAnalizGetirClick()
{
    // The months come from the items' data, not their index, and go to the procedure as they are,
    // with no check between them.
    grdOdemeAnaliz->setRowSet(
        m_hizmet.odemeAnalizi(cmbOdemeAnalizBas->currentData().toInt(), cmbOdemeAnalizBit->currentData().toInt()));
}
