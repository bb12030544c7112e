/*
 * Builds the product list pages. StokListeleriHizmeti runs each list's statement, mostly with the
 * logged-in customer's code plus a date range, month range or day count, and returns the first
 * result set in a shared row set. TStokSayfasi is a three-tab page: arrivals in a date range, best
 * sellers, and brand sales with a per-brand detail level. TStokListesiSayfasi is a single-list
 * page; the kind chosen at construction picks its widgets, columns and query. Shared helpers build
 * the columns, the Excel context menu and the double-click and Enter behaviour, which opens the
 * picture, the equivalents or the add-to-basket dialog.
 */
#include "catalogue/stoklisteleri.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/aramakolonlari.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/griddetail.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

db::Param tamsayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

db::Param tarih(const char *ad, const QDate &deger)
{
    return {QString::fromLatin1(ad), db::Type::Date, db::Direction::Input, deger};
}

// The column name is the grid prefix plus the field, for example "grdBugunView" + "stok_kodu".
// urunListesiBagla and aracSutunu find columns by these suffixes.
GridColumn kolon(const QString &grid, const char *alan, const char *baslik, int genislik)
{
    return gridColumn(grid + QString::fromLatin1(alan), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

GridColumn resimKolonu(const QString &grid)
{
    // The picture column is named prefix + "Resim". Every prefix here ends in "View", so the click
    // handler matches it by "ViewResim".
    GridColumn c = gridColumn(grid + QStringLiteral("Resim"), QStringLiteral("IMG"), QStringLiteral("Resim"), 42);
    ResimKolonunuAyarla(c, false);
    return c;
}

GridColumn durumKolonu(const QString &grid)
{
    // The status column shows the icons from StokDurumSimgeleri in place of its value.
    return kolon(grid, "stok_durum", "Stok Durum", 60).iconItems(StokDurumSimgeleri());
}

GridColumn fiyatKolonu(const QString &grid, const char *alan, const char *baslik)
{
    // Money columns share the para format and right alignment.
    return kolon(grid, alan, baslik, 90).format(format::ParaFormati).align(Qt::AlignRight | Qt::AlignVCenter);
}

// The list's "Excel'e Aktar" on the grid's context menu.
QMenu *excelMenusu(Grid *grid, const char *ad, bool gorunur)
{
    // The menu is a child of the grid, so both are deleted together.
    auto *menu = new QMenu(grid);
    QAction *excel = menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QString::fromLatin1(ad));
    // A hidden action also hides the whole menu: the handler below checks the first action's
    // visibility. The TStokSayfasi lists pass false; the single-list pages pass true.
    excel->setVisible(gorunur);
    grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(excel, &QAction::triggered, grid, [grid] { SaveToExcel(*grid); });
    sinir::baglan(grid->tableView(), &QWidget::customContextMenuRequested, grid, [grid, menu](const QPoint &yer) {
        if (!menu->actions().first()->isVisible())
            return;
        // The position arrives in the table view's viewport coordinates, so it is mapped through
        // the viewport.
        menu->popup(grid->tableView()->viewport()->mapToGlobal(yer));
    });
    return menu;
}

// A product list's double click and Enter: the picture (with the list to step through), in the
// arrivals the equivalents, otherwise the add-to-basket dialog for the row.
void urunListesiBagla(AppContext &context, Grid *grid, bool muadilKolonu)
{
    sinir::baglan(
        grid, &Grid::cellDoubleClicked, grid, [&context, grid, muadilKolonu](int kayit, const QString &kolon) {
            // A click on an empty list, or without a row, does nothing.
            if (kayit < 0 || grid->rowCount() == 0)
                return;
            const db::RowSet &rs = grid->rowSet();
            const QString kod = rs.text(kayit, QStringLiteral("stok_kodu"));
            UrunPencereleriHizmeti *pencereler = context.hizmetler().bul<UrunPencereleriHizmeti>();
            if (kolon.endsWith(QLatin1String("ViewResim"))) {
                // The picture opens only when IMG is "1". The service gets its own copy of the row
                // set, so later reloads of the grid do not change the list it steps through.
                if (pencereler && rs.text(kayit, QStringLiteral("IMG")) == QLatin1String("1"))
                    pencereler->resimGoster(kod, rs.text(kayit, QStringLiteral("stok_adi")),
                                            std::make_shared<const db::RowSet>(rs), kayit);
                return;
            }
            if (muadilKolonu && kolon.endsWith(QLatin1String("Viewmuadil"))) {
                // Equivalents open only when the count is above 0. The catalogue's column layout
                // is used when that service is present, otherwise the default layout.
                if (rs.real(kayit, QStringLiteral("muadil")) > 0 && pencereler) {
                    const KatalogHizmeti *katalog = context.hizmetler().bul<KatalogHizmeti>();
                    pencereler->muadilleriGoster(rs.integer(kayit, QStringLiteral("muadil_kod")),
                                                 katalog ? muadilKolonGorunumu(*katalog) : MuadilKolonGorunumu());
                }
                return;
            }
            // Any other column, or the equivalents column where it is not enabled, opens the
            // add-to-basket dialog for the row's code with the source "liste".
            context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(kod, QStringLiteral("liste"));
        });
    // Enter opens the dialog for the focused row; an empty list has none.
    sinir::baglan(grid, &Grid::enterPressed, grid, [&context, grid](int kayit) {
        if (kayit < 0 || grid->rowCount() == 0)
            return;
        context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(
            grid->rowSet().text(kayit, QStringLiteral("stok_kodu")), QStringLiteral("liste"));
    });
}

Grid *yeniGrid(const char *ad, QWidget *parent)
{
    auto *g = new Grid(parent);
    g->setObjectName(QString::fromLatin1(ad));
    // Lists are read-only and select whole rows.
    g->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

QPushButton *dugme(const char *ad, const QString &yazi, QWidget *parent)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    // With auto-default off, Enter in the page does not press the button.
    b->setAutoDefault(false);
    return b;
}

void aracSutunu(Grid *grid, const AppContext &context)
{
    // The vehicle column follows the AracMarka setting. It is applied at each fetch, so a changed
    // setting shows at the next Getir.
    for (const QString &ad : grid->columnNames()) {
        if (ad.endsWith(QLatin1String("Viewarac_marka")))
            grid->setColumnVisible(ad, context.properties().AracMarka());
    }
}

} // namespace

// --- StokListeleriHizmeti ---

std::shared_ptr<db::RowSet> StokListeleriHizmeti::calistir(const QString &sql, const QList<db::Param> &p) const
{
    db::Result sonuc = m_dbSirket.execute(sql, p);
    // The row set is shared, so the grid can hold it after the call returns; with no result set
    // the grid gets an empty one.
    return std::make_shared<db::RowSet>(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::bugunGiren(const QDate &ilk, const QDate &son) const
{
    // Arrivals for the logged-in customer between the two dates.
    return calistir(SqlBugunGiren, {metin("CARIKOD", m_context.user().CariKodu), tarih("ILK", ilk), tarih("SON", son)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::cokSatan() const
{
    return calistir(SqlCokSatan, {metin("CARIKOD", m_context.user().CariKodu)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::markaSatis(int ilkAy, int sonAy) const
{
    // The months arrive as 1 to 12, from the combos' data.
    return calistir(SqlMarkaSatis, {metin("CARIKOD", m_context.user().CariKodu), tamsayi("STARTMONTH", ilkAy),
                                    tamsayi("ENDMONTH", sonAy)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::markaSatisDetay(int ilkAy, int sonAy) const
{
    return calistir(SqlMarkaSatisDetay, {metin("CARIKOD", m_context.user().CariKodu), tamsayi("STARTMONTH", ilkAy),
                                         tamsayi("ENDMONTH", sonAy)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::hareketsizStok(int gun) const
{
    return calistir(SqlHareketsizStok, {metin("CARIKOD", m_context.user().CariKodu), tamsayi("DAY", gun)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::fiyatDegisen(int gun) const
{
    return calistir(SqlFiyatDegisen, {metin("CARIKOD", m_context.user().CariKodu), tamsayi("DAY", gun)});
}

std::shared_ptr<db::RowSet> StokListeleriHizmeti::kritikStok() const
{
    // The critical-stock list takes no parameters and is not filtered by customer.
    return calistir(SqlKritikStok, {});
}

// --- TStokSayfasi ---

TStokSayfasi::TStokSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_hizmet(context, dbSirket)
{
    setObjectName(QStringLiteral("tabStok"));
    auto *yerlesim = new QVBoxLayout(this);
    pgcStok = new QTabWidget(this);
    pgcStok->setObjectName(QStringLiteral("pgcStok"));
    yerlesim->addWidget(pgcStok);

    // Arrivals.
    auto *bugun = new QWidget;
    bugun->setObjectName(QStringLiteral("tabBugunGiren"));
    auto *bl = new QVBoxLayout(bugun);
    auto *bk = new QHBoxLayout;
    // Both dates start at the clock's today, so the first load shows a single day.
    dtBaslangic = new QDateEdit(db::Clock::today(), bugun);
    dtBaslangic->setObjectName(QStringLiteral("dtBaslangic"));
    dtBaslangic->setCalendarPopup(true);
    dtBitis = new QDateEdit(db::Clock::today(), bugun);
    dtBitis->setObjectName(QStringLiteral("dtBitis"));
    dtBitis->setCalendarPopup(true);
    btnGetir = dugme("btnGetir", QStringLiteral("Getir"), bugun);
    bk->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), bugun));
    bk->addWidget(dtBaslangic);
    bk->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), bugun));
    bk->addWidget(dtBitis);
    bk->addWidget(btnGetir);
    bk->addStretch(1);
    bl->addLayout(bk);
    grdBugun = yeniGrid("grdBugun", bugun);
    const QString b = QStringLiteral("grdBugunView");
    // This column reads STHAR_GCMIK but is renamed grdBugunViewBugunMiktar; it is added hidden.
    GridColumn bakiye = kolon(b, "STHAR_GCMIK", "Bakiye", 70).format(QStringLiteral(",0;-,0"));
    bakiye.name = QStringLiteral("grdBugunViewBugunMiktar");
    grdBugun->setColumns({resimKolonu(b), kolon(b, "stok_kodu", "Stok Kodu", 120),
                          kolon(b, "stok_adi", "Ürün Adı", 280), kolon(b, "uretici_kodu", "Üretici Kodu", 110),
                          bakiye.hidden(), kolon(b, "muadil", "Muadil", 50), durumKolonu(b),
                          kolon(b, "marka", "Marka", 100), kolon(b, "arac_marka", "Araç", 90),
                          fiyatKolonu(b, "LISTE_FIAT", "Liste Fiyatı ")});
    // The equivalents column's icons depend on the MuadilVarYok setting. They are set by name
    // after setColumns created the column.
    grdBugun->updateColumn(b + QStringLiteral("muadil"), [&context](GridColumn &c) {
        MuadilSimgeleriniAyarla(c, context.properties().MuadilVarYok);
    });
    bl->addWidget(grdBugun, 1);
    excelMenusu(grdBugun, "mmBugungiren", false);
    // Only the arrivals list opens equivalents on a click in their column.
    urunListesiBagla(context, grdBugun, true);
    pgcStok->addTab(bugun, QStringLiteral("Bugün Giren Ürünler"));

    // Best sellers.
    auto *cok = new QWidget;
    cok->setObjectName(QStringLiteral("tabEnCokSatan"));
    auto *cl = new QVBoxLayout(cok);
    auto *ck = new QHBoxLayout;
    btnEnCokSatan = dugme("btnEnCokSatan", QStringLiteral("Getir"), cok);
    ck->addWidget(btnEnCokSatan);
    ck->addStretch(1);
    cl->addLayout(ck);
    const QString e = QStringLiteral("grdEnCokSatanView");
    grdEnCokSatan = yeniGrid("grdEnCokSatan", cok);
    grdEnCokSatan->setColumns({resimKolonu(e), kolon(e, "stok_kodu", "Stok Kodu", 120),
                               kolon(e, "stok_adi", "Ürün Adı", 280), kolon(e, "URETICI_KODU", "Üretici Kodu", 110),
                               durumKolonu(e), kolon(e, "marka", "Marka", 100), kolon(e, "arac_marka", "Araç", 90),
                               fiyatKolonu(e, "LISTE_FIAT", "Liste Fiyatı ")});
    cl->addWidget(grdEnCokSatan, 1);
    excelMenusu(grdEnCokSatan, "mmEnCokSatan", false);
    urunListesiBagla(context, grdEnCokSatan, false);
    pgcStok->addTab(cok, QStringLiteral("En Çok Satan Ürünler"));

    // Brand sales.
    auto *marka = new QWidget;
    marka->setObjectName(QStringLiteral("tabMarkaSatis"));
    auto *ml = new QVBoxLayout(marka);
    auto *mk = new QHBoxLayout;
    cmbMarkaILK = new QComboBox(marka);
    cmbMarkaILK->setObjectName(QStringLiteral("cmbMarkaILK"));
    cmbMarkaSon = new QComboBox(marka);
    cmbMarkaSon->setObjectName(QStringLiteral("cmbMarkaSon"));
    // Each month shows its name, taken from format::ayAdlari at index ay - 1, and carries its
    // number 1 to 12 as data.
    for (int ay = 1; ay <= 12; ++ay) {
        cmbMarkaILK->addItem(format::ayAdlari().at(ay - 1), ay);
        cmbMarkaSon->addItem(format::ayAdlari().at(ay - 1), ay);
    }
    cmbMarkaILK->setCurrentIndex(0);
    // The default range is the first to the twelfth month.
    cmbMarkaSon->setCurrentIndex(11);
    btnMarkaSatis = dugme("btnMarkaSatis", QStringLiteral("Getir"), marka);
    mk->addWidget(new QLabel(QStringLiteral("Başlangıç"), marka));
    mk->addWidget(cmbMarkaILK);
    mk->addWidget(new QLabel(QStringLiteral("Bitiş"), marka));
    mk->addWidget(cmbMarkaSon);
    mk->addWidget(btnMarkaSatis);
    mk->addStretch(1);
    ml->addLayout(mk);
    const QString m = QStringLiteral("grdSatisRaporuView");
    grdSatisRaporu = yeniGrid("grdSatisRaporu", marka);
    grdSatisRaporu->setColumns({kolon(m, "marka", "MARKA", 200), fiyatKolonu(m, "satis_tutari", "SATIŞ TUTARI")});
    GridFooterItem toplam;
    toplam.field = QStringLiteral("satis_tutari");
    toplam.format = format::ToplamFormati;
    grdSatisRaporu->addFooter(toplam);
    GridDetailLevel detay;
    detay.name = QStringLiteral("grdSatisRaporuDetay");
    detay.caption = QStringLiteral("Stok Bilgileri");
    // Detail rows belong to the master row whose marka equals their MARKA.
    detay.masterField = QStringLiteral("marka");
    detay.detailField = QStringLiteral("MARKA");
    const QString d = QStringLiteral("grdSatisRaporuDetay");
    detay.columns = {kolon(d, "STOK_KODU", "Stok Kodu", 120), kolon(d, "STOK_ADI", "Stok Adı", 280),
                     kolon(d, "MIKTAR", "Toplam Miktar", 90).format(QStringLiteral(",0;-,0"))};
    grdSatisRaporu->setDetailLevel(detay);
    ml->addWidget(grdSatisRaporu, 1);
    excelMenusu(grdSatisRaporu, "mmMarkaSatis", false);
    pgcStok->addTab(marka, QStringLiteral("Marka Satış Analizi"));
    pgcStok->setCurrentIndex(0);

    sinir::baglan(btnGetir, &QPushButton::clicked, this, &TStokSayfasi::btnGetirClick);
    sinir::baglan(btnEnCokSatan, &QPushButton::clicked, this, &TStokSayfasi::btnEnCokSatanClick);
    sinir::baglan(btnMarkaSatis, &QPushButton::clicked, this, &TStokSayfasi::btnMarkaSatisClick);
}

void TStokSayfasi::sayfaGosterildi()
{
    // Showing the page loads the arrivals for the current date range, today to today at first.
    btnGetirClick();
}

void TStokSayfasi::btnGetirClick()
{
    aracSutunu(grdBugun, m_context);
    // When the range check fails, a warning is shown and the grid keeps its previous rows.
    if (!StokListeleriHizmeti::tarihAraligiUygun(dtBaslangic->date(), dtBitis->date())) {
        MesajGoster(TarihAraligiMesaji, MesajDikkat);
        return;
    }
    grdBugun->setRowSet(m_hizmet.bugunGiren(dtBaslangic->date(), dtBitis->date()));
}

void TStokSayfasi::btnEnCokSatanClick()
{
    // Only for a logged-in user.
    if (!m_context.OturumAcik)
        return;
    // Without an open session the method returns above and the grid keeps what it showed.
    aracSutunu(grdEnCokSatan, m_context);
    grdEnCokSatan->setRowSet(m_hizmet.cokSatan());
}

void TStokSayfasi::btnMarkaSatisClick()
{
    // The months are read from the combos' data, not from their index.
    const int ilk = cmbMarkaILK->currentData().toInt();
    const int son = cmbMarkaSon->currentData().toInt();
    AnaPencere *ana = m_context.anaPencere();
    if (ana)
        ana->beklemeGoster();
    // The wait window goes also when the query fails.
    const auto gizle = qScopeGuard([ana] {
        if (ana)
            ana->beklemeGizle();
    });
    // The detail set is cleared first, so new master rows are never paired with the previous
    // detail rows.
    grdSatisRaporu->setDetailRowSet(db::RowSet());
    const std::shared_ptr<db::RowSet> ana_ = m_hizmet.markaSatis(ilk, son);
    grdSatisRaporu->setRowSet(ana_);
    // The detail statement runs only when there are brands to show, which saves a second query on
    // an empty month range.
    if (!ana_->isEmpty())
        grdSatisRaporu->setDetailRowSet(m_hizmet.markaSatisDetay(ilk, son));
}

// --- TStokListesiSayfasi ---

TStokListesiSayfasi::TStokListesiSayfasi(AppContext &context, db::Connection &dbSirket, Tur tur, QWidget *parent)
    : QWidget(parent), m_context(context), m_hizmet(context, dbSirket), m_tur(tur)
{
    auto *yerlesim = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    yerlesim->addLayout(ust);
    QString g;
    const char *menu = nullptr;
    // The kind decides the spin box, the button, the grid's columns and the Excel action's name.
    switch (tur) {
    case Tur::Hareketsiz:
        gun = new QSpinBox(this);
        gun->setObjectName(QStringLiteral("numGun"));
        // Up to 3650 days; 30 by default for idle stock and 10 for price changes.
        gun->setRange(0, 3650);
        gun->setValue(30);
        ust->addWidget(new QLabel(QStringLiteral("Belirtilen gün içinde hareketsiz stok"), this));
        btnGetir = dugme("btnHareketsiz", QStringLiteral("Getir"), this);
        g = QStringLiteral("grdHareketsizStokView");
        grid = yeniGrid("grdHareketsizStok", this);
        grid->setColumns({resimKolonu(g), kolon(g, "stok_kodu", "Stok Kodu", 120),
                          kolon(g, "stok_adi", "Ürün Adı", 280), kolon(g, "URETICI_KODU", "Üretici Kodu", 110),
                          kolon(g, "stok_bakiye", "Stok Bakiye", 80).format(QStringLiteral(",0;-,0")),
                          kolon(g, "marka", "Marka", 100), kolon(g, "arac_marka", "Araç", 90),
                          fiyatKolonu(g, "LISTE_FIAT", "Liste Fiyatı ")});
        menu = "mmHareketsizStok";
        break;
    case Tur::FiyatDegisen:
        gun = new QSpinBox(this);
        gun->setObjectName(QStringLiteral("spnGUN"));
        gun->setRange(0, 3650);
        gun->setValue(10);
        ust->addWidget(new QLabel(QStringLiteral("Belirtilen Gün içinde Fiyatı değişenler"), this));
        btnGetir = dugme("btnDegisenGetir", QStringLiteral("Getir"), this);
        g = QStringLiteral("grdFiyatDegisenView");
        grid = yeniGrid("grdFiyatDegisen", this);
        grid->setColumns({resimKolonu(g), kolon(g, "stok_kodu", "Stok Kodu", 120),
                          kolon(g, "stok_adi", "Ürün Adı", 280), kolon(g, "URETICI_KODU", "Üretici Kodu", 110),
                          durumKolonu(g), kolon(g, "marka", "Marka", 100), kolon(g, "arac_marka", "Araç", 90),
                          fiyatKolonu(g, "FIAT1", "Önceki Fiyat"), fiyatKolonu(g, "LISTE_FIAT", "Liste Fiyatı ")});
        menu = "mmFiyatDegisen";
        break;
    case Tur::KritikStok: {
        // Critical stock has no day count, only a "Yenile" button, so gun gets no spin box here.
        btnGetir = dugme("btnKritikStok", QStringLiteral("Yenile"), this);
        g = QStringLiteral("grdKritikStokView");
        grid = yeniGrid("grdKritikStok", this);
        const QString miktar = QStringLiteral(",0.;-,0.");
        auto m = [&](const char *alan, const char *baslik) {
            return kolon(g, alan, baslik, 80).format(miktar).align(Qt::AlignRight | Qt::AlignVCenter);
        };
        grid->setColumns(
            {kolon(g, "stok_kodu", "Stok Kodu", 120), kolon(g, "stok_adi", "Stok Adı", 260),
             kolon(g, "URETICI_KODU", "Üretici Kodu", 110), kolon(g, "marka", "Marka", 100),
             kolon(g, "KOD_2", "Kod 2", 60), kolon(g, "KOD_3", "Kod 3", 60), m("GIRIS_MIK", "Giriş Mik."),
             m("CIKIS_MIK", "Çıkış Mik."), m("STOK_BAKIYE", "Stok Bakiye"), m("asgari_stok", "Asgari Miktar"),
             m("AZAMI_STOK", "Azami Miktar"), m("STOK_MUSSIPMIK", "Müşteri Sipariş"),
             m("stok_satsipmik", "Satıcı Sipariş"), fiyatKolonu(g, "SATIS_FIAT1", "Liste Fiyatı"),
             fiyatKolonu(g, "SATIS_FIAT2", "Kampanya Fiyat"), fiyatKolonu(g, "ALIS_FIAT1", "Alış Fiyatı 1"),
             fiyatKolonu(g, "ALIS_FIAT2", "Alış Fiyatı 2")});
        menu = "mmKritikStok";
        break;
    }
    }
    // Only the kinds that created a spin box add it to the header.
    if (gun)
        ust->addWidget(gun);
    ust->addWidget(btnGetir);
    ust->addStretch(1);
    yerlesim->addWidget(grid, 1);
    // On these pages the Excel action is visible, so the context menu opens.
    excelMenusu(grid, menu, true);
    // The critical-stock grid has no picture, status or equivalents columns and no basket dialog
    // on click or Enter.
    if (tur != Tur::KritikStok)
        urunListesiBagla(context, grid, false);
    sinir::baglan(btnGetir, &QPushButton::clicked, this, &TStokListesiSayfasi::getir);
}

void TStokListesiSayfasi::getir()
{
    // Only idle stock needs an open session. The critical list has no vehicle column, so it skips
    // aracSutunu.
    switch (m_tur) {
    case Tur::Hareketsiz:
        if (!m_context.OturumAcik)
            return; // only for a logged-in user
        aracSutunu(grid, m_context);
        // The day count is read from the spin box at each fetch.
        grid->setRowSet(m_hizmet.hareketsizStok(gun->value()));
        return;
    case Tur::FiyatDegisen:
        aracSutunu(grid, m_context);
        grid->setRowSet(m_hizmet.fiyatDegisen(gun->value()));
        return;
    case Tur::KritikStok:
        grid->setRowSet(m_hizmet.kritikStok());
        return;
    }
}
