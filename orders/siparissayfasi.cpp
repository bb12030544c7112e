/*
 * Builds the orders tab of the main window: an inner tab widget with four pages. The pages are
 * pending orders, approved orders (both with the order lines as a second grid level), the stock
 * watch list, and order balances filtered by a date range. Pages load only when shown:
 * icSayfaGosterildi maps the current page to its loader and does nothing while the orders tab
 * itself is hidden, and each loader needs an open session. Rows come from m_takip and
 * m_takipListesi. Context menus and double-clicks hand work to the basket service, the
 * product-window service, the balance-operations dialog, the watch-list dialog and Excel export.
 */
#include "orders/siparissayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "basket/stokdurumu.h"
#include "catalogue/aramasorgulari.h"
#include "db/clock.h"
#include "orders/arayuz.h"
#include "orders/bakiyeislemleri.h"
#include "orders/siparisbakiyeislem.h"
#include "orders/sorgu.h"
#include "orders/takippencereleri.h"
#include "platform/format.h"
#include "widgets/excelexport.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Display format shared by every quantity column of the grids.
const QString MiktarFormati = QStringLiteral(",0.;-,0.");
// Display format for the date-and-time columns of the order grids.
const QString TarihSaat = QStringLiteral("dd.mm.yyyy hh:nn");
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The field name is taken as Latin-1, but the caption is decoded as UTF-8 so that Turkish captions
// such as "Stok Adı" display correctly.
GridColumn sutun(const QString &ad, const char *alan, const char *baslik, int genislik)
{
    return gridColumn(ad, QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

// Money columns share one format and are right-aligned.
GridColumn para(const QString &ad, const char *alan, const char *baslik, int genislik)
{
    return sutun(ad, alan, baslik, genislik).format(format::ParaFormati).align(Sag);
}

// Shown when no product-window service is registered.
const QString MuadilYok = QStringLiteral("Muadil ürünler bu kurulumda gösterilemiyor.");

} // namespace

// Both trackers use the same context and connection as the page. The widgets are built at once,
// but nothing loads until a page is shown.
TSiparisSayfasi::TSiparisSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_dbSirket(dbSirket), m_takip(context, dbSirket),
      m_takipListesi(context, dbSirket)
{
    setObjectName(QStringLiteral("tabSiparis"));
    arayuzuKur();
}

void TSiparisSayfasi::arayuzuKur()
{
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(2, 2, 2, 2);
    pgcSiparis = new QTabWidget(this);
    pgcSiparis->setObjectName(QStringLiteral("pgcSiparis"));
    duzen->addWidget(pgcSiparis);

    // The pages are built before they are added, and the tab order fixes their indices.
    // currentChanged is connected last, so adding the first tab does not trigger a load.
    tab_bekleyensiparistakibi = siparisSayfasiKur(false);
    tab_onaylanmissiparistakibi = siparisSayfasiKur(true);
    tab_stoktakibi = takipSayfasiKur();
    tab_SiparisBakiye = bakiyeSayfasiKur();
    pgcSiparis->addTab(tab_bekleyensiparistakibi, QStringLiteral("Onaylanmamış Siparişler"));
    pgcSiparis->addTab(tab_onaylanmissiparistakibi, QStringLiteral("Onaylanmış Siparişler"));
    pgcSiparis->addTab(tab_stoktakibi, QStringLiteral("Takip Edilecek Stok Listesi"));
    pgcSiparis->addTab(tab_SiparisBakiye, QStringLiteral("Sipariş Bakiyeleri"));
    sinir::baglan(pgcSiparis, &QTabWidget::currentChanged, this, &TSiparisSayfasi::icSayfaGosterildi);
}

// Builds the pending or the approved page. The column-name prefix differs between the two grids,
// so their column names stay distinct.
QWidget *TSiparisSayfasi::siparisSayfasiKur(bool onayli)
{
    auto *sayfa = new QWidget(pgcSiparis);
    sayfa->setObjectName(onayli ? QStringLiteral("tab_onaylanmissiparistakibi")
                                : QStringLiteral("tab_bekleyensiparistakibi"));
    auto *duzen = new QVBoxLayout(sayfa);
    const QString on = onayli ? QStringLiteral("grdvOnaylanmis") : QStringLiteral("grdvBekleyen");
    Grid *grid =
        arayuz::grid(sayfa, onayli ? QStringLiteral("grdOnaylanmisSiparis") : QStringLiteral("grdBekleyenSiparis"), on);
    duzen->addWidget(grid);

    QList<GridColumn> basliklar{sutun(on + QStringLiteral("SiparisNo"), "siparis_no", "Siparis No", 80),
                                sutun(on + QStringLiteral("Tarih"), "tarih", "Tarih", 120).format(TarihSaat)};
    // Only the approved grid shows the integration number, the approver, who transferred the
    // order, and when.
    if (onayli) {
        basliklar << sutun(on + QStringLiteral("EntegreNo"), "entegre_no", "Entegre No", 130)
                  << sutun(on + QStringLiteral("Onaylayan"), "onaylayan", "Onaylayan", 90)
                  << sutun(on + QStringLiteral("Aktaran"), "AKTARAN", "Aktaran", 90)
                  << sutun(on + QStringLiteral("AktarimTarihi"), "onay_tarih", "Aktarım Tarihi", 120).format(TarihSaat);
    }
    basliklar << para(on + QStringLiteral("GenelToplam"), "genel_toplam", "Genel Toplam", 110)
              << sutun(on + QStringLiteral("Mesaj"), "siparis_not", "Mesaj", 260);
    if (onayli)
        basliklar << sutun(on + QStringLiteral("Yanit"), "siparis_yanit", "Yanıt", 260);
    grid->setColumns(basliklar);

    // The order's lines as the second level, linked by the order number.
    GridDetailLevel satirlar;
    const QString d = on + QStringLiteral("Detay");
    satirlar.name = d;
    satirlar.caption = QStringLiteral("Stok Bilgileri");
    // The lines attach to their head through siparis_no on both levels.
    satirlar.masterField = satirlar.detailField = QStringLiteral("siparis_no");
    satirlar.columns = {sutun(d + QStringLiteral("StokKodu"), "stok_kodu", "Stok Kodu", 120),
                        sutun(d + QStringLiteral("StokAdi"), "stok_adi", "Stok Adı", 240),
                        sutun(d + QStringLiteral("UreticiKodu"), "URETICI_KODU", "Üretici Kodu", 110),
                        sutun(d + QStringLiteral("Miktar"), "miktar", "Miktar", 60).format(MiktarFormati).align(Sag),
                        para(d + QStringLiteral("NetFiyat"), "net_fiat", "Net Fiyat", 90),
                        para(d + QStringLiteral("NetTutar"), "nettutar", "Net Tutar", 100),
                        para(d + QStringLiteral("KdvNetTutar"), "kdvnettutar", "Kdv Dahil Net Tutar ", 120)};
    if (onayli) {
        satirlar.columns << sutun(d + QStringLiteral("Kaydeden"), "KAYIT_ID", "Kaydeden", 80)
                         << sutun(d + QStringLiteral("Gonderen"), "GONDEREN_ID", "Gönderen", 80);
    }
    grid->setDetailLevel(satirlar);

    // Only the approved grid gets a context menu, whose single item adds an earlier order's
    // contents to the basket.
    if (onayli) {
        grdOnaylanmisSiparis = grid;
        ppSiparisler = arayuz::acilirMenu(this, grid, QStringLiteral("ppSiparisler"));
        mmOncekiSiparis = arayuz::menuOgesi(ppSiparisler, QStringLiteral("mmOncekiSiparis"),
                                            QStringLiteral("Sipariş içeriğini sepete ekle"));
        sinir::baglan(mmOncekiSiparis, &QAction::triggered, this, &TSiparisSayfasi::mmOncekiSiparisClick);
    } else {
        grdBekleyenSiparis = grid;
    }
    return sayfa;
}

QWidget *TSiparisSayfasi::takipSayfasiKur()
{
    auto *sayfa = new QWidget(pgcSiparis);
    sayfa->setObjectName(QStringLiteral("tab_stoktakibi"));
    auto *duzen = new QVBoxLayout(sayfa);
    // Grid of the stock watch list. Its context menu deletes a row, and a double-click opens the
    // basket's order entry for that stock.
    grdStokTakip = arayuz::grid(sayfa, QStringLiteral("grdStokTakip"), QStringLiteral("view_bakiye_takip"));
    duzen->addWidget(grdStokTakip);
    const QString v = QStringLiteral("view_bakiye_takip");
    grdStokTakip->setColumns(
        {sutun(v + QStringLiteral("StokKodu"), "stok_kodu", "Stok Kodu", 120),
         sutun(v + QStringLiteral("StokAdi"), "stok_Adi", "Stok Adı", 260),
         sutun(v + QStringLiteral("Marka"), "MARKA", "Marka", 110),
         sutun(v + QStringLiteral("UreticiKodu"), "URETICI_KODU", "Üretici Kodu", 110),
         sutun(v + QStringLiteral("Miktar"), "miktar", "Miktar", 70).format(MiktarFormati).align(Sag),
         sutun(v + QStringLiteral("StokDurum"), "stok_durum", "Stok Durumu", 80).iconItems(stokdurumu::ikonlar())});
    ppStokTakip = arayuz::acilirMenu(this, grdStokTakip, QStringLiteral("ppStokTakip"));
    MenuItem1 = arayuz::menuOgesi(ppStokTakip, QStringLiteral("MenuItem1"), QStringLiteral("Satır Sil"));
    sinir::baglan(MenuItem1, &QAction::triggered, this, &TSiparisSayfasi::MenuItem1Click);
    // The column name is ignored: a double-click anywhere on a row opens that row's stock.
    sinir::baglan(grdStokTakip, &Grid::cellDoubleClicked, this,
                  [this](int record, const QString &) { view_bakiye_takipDblClick(record); });
    return sayfa;
}

QWidget *TSiparisSayfasi::bakiyeSayfasiKur()
{
    auto *sayfa = new QWidget(pgcSiparis);
    sayfa->setObjectName(QStringLiteral("tab_SiparisBakiye"));
    auto *duzen = new QVBoxLayout(sayfa);
    auto *ust = new QHBoxLayout;
    auto tarihKutusu = [sayfa](const char *ad) {
        auto *kutu = new QDateEdit(sayfa);
        kutu->setObjectName(QLatin1String(ad));
        kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        kutu->setCalendarPopup(true);
        return kutu;
    };
    dtSipBas = tarihKutusu("dtSipBas");
    dtSipBit = tarihKutusu("dtSipBit");
    // The range defaults come from the database clock, not the local one, through the tracker's
    // first-date and last-date rules.
    const QDate bugun = db::Clock::today();
    dtSipBas->setDate(TSiparisTakibi::ilkTarih(bugun));
    dtSipBit->setDate(TSiparisTakibi::sonTarih(bugun));
    btnSiparisGetir = arayuz::dugme(sayfa, QStringLiteral("btnSiparisGetir"), QStringLiteral("Getir"));
    btnSiparisIslem = arayuz::dugme(sayfa, QStringLiteral("btnSiparisIslem"), QStringLiteral("Sipariş İşlemleri"));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), sayfa));
    ust->addWidget(dtSipBas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), sayfa));
    ust->addWidget(dtSipBit);
    ust->addWidget(btnSiparisGetir);
    ust->addWidget(btnSiparisIslem);
    ust->addStretch(1);
    duzen->addLayout(ust);

    grdSiparisBakiye = arayuz::grid(sayfa, QStringLiteral("grdSiparisBakiye"), QStringLiteral("cxGridDBTableView1"));
    duzen->addWidget(grdSiparisBakiye, 1);
    grdSiparisBakiye->setColumns(
        {sutun(QStringLiteral("grdv_sb_FisNo"), "FISNO", "Sipariş No", 100),
         sutun(QStringLiteral("grdv_sb_Tarih"), "sthar_tarih", "Tarihi", 85),
         sutun(QStringLiteral("grdv_sb_StokKodu"), "stok_kodu", "Stok Kodu", 120),
         sutun(QStringLiteral("grdv_sb_StokAdi"), "stok_Adi", "Stok Adı", 230),
         sutun(QStringLiteral("grdv_sb_UreticiKodu"), "URETICI_KODU", "Üretici Kodu", 100),
         sutun(QStringLiteral("grdv_sb_Marka"), "MARKA", "Marka", 100),
         sutun(QStringLiteral("grdv_sb_Muadil"), "muadil", "Muadil", 50).iconItems(stokdurumu::muadilIkonlari()),
         sutun(QStringLiteral("grdv_sb_stokdurum"), "STOK_DURUM", "Stok Durumu", 70).iconItems(stokdurumu::ikonlar()),
         sutun(QStringLiteral("grdv_sb_StokBakiye"), "STOK_BAKIYE", "Bakiye", 60).format(MiktarFormati).align(Sag),
         sutun(QStringLiteral("grdv_sb_SiparisMiktari"), "STHAR_GCMIK", "Sipariş Miktarı", 80)
             .format(MiktarFormati)
             .align(Sag),
         sutun(QStringLiteral("grdv_sb_GonderilenMiktar"), "TESLIMMIK", "Gönderilen Miktar", 80)
             .format(MiktarFormati)
             .align(Sag),
         sutun(QStringLiteral("grdv_sb_KalanMiktar"), "KALANMIK", "Kalan Miktar", 80)
             .format(MiktarFormati)
             .align(Sag)});
    // The stock-state hint is computed per record only when it is asked for, and each request runs
    // its own queries.
    grdSiparisBakiye->setColumnHint(QStringLiteral("grdv_sb_stokdurum"),
                                    [this](int record) { return grdv_sb_stokdurumGetCellHint(record); });
    // Every double-click reaches the handler, which itself filters down to the alternatives
    // column.
    sinir::baglan(grdSiparisBakiye, &Grid::cellDoubleClicked, this, &TSiparisSayfasi::cxGridDBTableView1CellDblClick);

    ppSiparisBakiye = arayuz::acilirMenu(this, grdSiparisBakiye, QStringLiteral("ppSiparisBakiye"));
    mmSiparisBakiyeExcel =
        arayuz::menuOgesi(ppSiparisBakiye, QStringLiteral("mmSiparisBakiyeExcel"), QStringLiteral("Excel'e Aktar"));
    akipListesineEkle2 = arayuz::menuOgesi(ppSiparisBakiye, QStringLiteral("akipListesineEkle2"),
                                           QStringLiteral("Takip Listesine Ekle"));
    SepeteekleSipariptalKayddaoluturur1 =
        arayuz::menuOgesi(ppSiparisBakiye, QStringLiteral("SepeteekleSipariptalKayddaoluturur1"),
                          QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"));
    sinir::baglan(mmSiparisBakiyeExcel, &QAction::triggered, this, &TSiparisSayfasi::mmSiparisBakiyeExcelClick);
    sinir::baglan(akipListesineEkle2, &QAction::triggered, this, &TSiparisSayfasi::akipListesineEkle2Click);
    sinir::baglan(SepeteekleSipariptalKayddaoluturur1, &QAction::triggered, this,
                  &TSiparisSayfasi::SepeteekleSipariptalKayddaoluturur1Click);
    sinir::baglan(btnSiparisGetir, &QPushButton::clicked, this, &TSiparisSayfasi::btnSiparisGetirClick);
    sinir::baglan(btnSiparisIslem, &QPushButton::clicked, this, &TSiparisSayfasi::btnSiparisIslemClick);
    return sayfa;
}

// Each loader checks this first, so without a session the grids keep whatever they last showed.
bool TSiparisSayfasi::oturumAcik() const
{
    return m_context.OturumAcik;
}

// --- Loading ---

void TSiparisSayfasi::sayfaGosterildi()
{
    // Reloads whichever inner page is current when the orders tab becomes visible.
    icSayfaGosterildi(pgcSiparis->currentIndex());
}

void TSiparisSayfasi::icSayfaGosterildi(int index)
{
    // Only the page the user can see loads; the frame calls again when the tab itself is shown.
    const AnaPencere *cerceve = m_context.anaPencere();
    // With no main window, loading goes ahead.
    if (cerceve && !cerceve->gosteriliyor(sayfa::Siparis))
        return;
    // Pages are matched by widget identity, not by index, so the match survives a change in tab
    // order.
    QWidget *sayfa = pgcSiparis->widget(index);
    if (sayfa == tab_bekleyensiparistakibi)
        tab_bekleyensiparistakibiShow();
    else if (sayfa == tab_onaylanmissiparistakibi)
        tab_onaylanmissiparistakibiShow();
    else if (sayfa == tab_stoktakibi)
        tab_stoktakibiShow();
    else if (sayfa == tab_SiparisBakiye)
        tab_SiparisBakiyeShow();
}

// Resets the balance range to today's defaults and selects the pending page. Signals are blocked,
// so this step loads nothing.
void TSiparisSayfasi::ekranAyarlariUygula()
{
    const QDate bugun = db::Clock::today();
    dtSipBas->setDate(TSiparisTakibi::ilkTarih(bugun));
    dtSipBit->setDate(TSiparisTakibi::sonTarih(bugun));
    // The tab opens on the orders waiting for approval; they load when the tab is shown.
    const QSignalBlocker sessiz(pgcSiparis);
    pgcSiparis->setCurrentWidget(tab_bekleyensiparistakibi);
}

void TSiparisSayfasi::siparisleriYukle(bool onayli)
{
    if (!oturumAcik())
        return;
    Grid *grid = onayli ? grdOnaylanmisSiparis : grdBekleyenSiparis;
    // The head rows are replaced on every showing.
    grid->setRowSet(m_takip.basliklar(onayli));
    // Without an order the lines stay as they were (nothing of them can be seen).
    if (grid->rowCount() > 0)
        grid->setDetailRowSet(m_takip.satirlar(onayli));
}

void TSiparisSayfasi::tab_bekleyensiparistakibiShow()
{
    siparisleriYukle(false);
}

void TSiparisSayfasi::tab_onaylanmissiparistakibiShow()
{
    siparisleriYukle(true);
}

void TSiparisSayfasi::tab_stoktakibiShow()
{
    if (!oturumAcik())
        return;
    // The watch list is reloaded every time its page is shown.
    grdStokTakip->setRowSet(m_takipListesi.liste());
}

void TSiparisSayfasi::tab_SiparisBakiyeShow()
{
    // The balances reload every time the page is shown, using the dates currently in the boxes.
    btnSiparisGetirClick();
}

void TSiparisSayfasi::btnSiparisGetirClick()
{
    if (!oturumAcik())
        return;
    // Both ends of the range are read from the date boxes at click time.
    grdSiparisBakiye->setRowSet(m_takip.bakiyeler(dtSipBas->date(), dtSipBit->date()));
}

// Loads the balances. Only when some rows come back does it switch to the balance page, with
// signals blocked so the load is not repeated, and return true. Otherwise the current page stays
// selected.
bool TSiparisSayfasi::acilistaBakiyeleriGetir()
{
    btnSiparisGetirClick();
    if (grdSiparisBakiye->rowCount() == 0)
        return false;
    const QSignalBlocker sessiz(pgcSiparis);
    pgcSiparis->setCurrentWidget(tab_SiparisBakiye);
    return true;
}

// --- Orders ---

void TSiparisSayfasi::mmOncekiSiparisClick()
{
    // The user confirms before anything is added.
    if (!SorguGoster(siparistakibi::SepeteEklensinMi))
        return;
    const int kayit = grdOnaylanmisSiparis->currentRecord();
    if (kayit >= 0) {
        // The order number is read from the approved grid's current record, and the tracker adds
        // its contents to the basket.
        m_takip.sepeteEkle(grdOnaylanmisSiparis->rowSet().integer(kayit, QStringLiteral("siparis_no")));
    }
    MesajGoster(siparistakibi::SepeteEklendi, MesajOlumlu);
}

// --- Watch list ---

void TSiparisSayfasi::MenuItem1Click()
{
    const int kayit = grdStokTakip->currentRecord();
    // With an empty grid or no current record the click does nothing, and no confirmation is
    // asked.
    if (grdStokTakip->rowCount() == 0 || kayit < 0)
        return;
    if (!SorguGoster(takiplistesi::SatirSilinsinMi))
        return;
    // The row is deleted by its INCKEYNO, and the page then reloads the list.
    m_takipListesi.sil(grdStokTakip->rowSet().integer(kayit, QStringLiteral("INCKEYNO")));
    tab_stoktakibiShow();
}

void TSiparisSayfasi::view_bakiye_takipDblClick(int record)
{
    if (record < 0)
        return;
    // Requires the basket service, which opens the order entry for the stock with the source tag
    // "liste".
    m_context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(
        grdStokTakip->rowSet().text(record, QStringLiteral("stok_kodu")), QStringLiteral("liste"));
}

// --- Order balances ---

void TSiparisSayfasi::cxGridDBTableView1CellDblClick(int record, const QString &sutun)
{
    // Reacts only on the alternatives column, and only when the row's alternative count is above
    // 0.
    if (record < 0 || sutun != QLatin1String("grdv_sb_Muadil"))
        return;
    const db::RowSet &satirlar = grdSiparisBakiye->rowSet();
    if (satirlar.integer(record, QStringLiteral("muadil")) <= 0)
        return;
    const Hizmetler &hizmetler = m_context.hizmetler();
    // The product-window service is optional: without it a warning is shown instead. The catalogue
    // service, in contrast, is required.
    UrunPencereleriHizmeti *pencereler = hizmetler.bul<UrunPencereleriHizmeti>();
    if (!pencereler) {
        MesajGoster(MuadilYok, MesajDikkat);
        return;
    }
    // The alternatives are looked up by the row's muadil_kod.
    pencereler->muadilleriGoster(satirlar.integer(record, QStringLiteral("muadil_kod")),
                                 muadilKolonGorunumu(hizmetler.gerekli<KatalogHizmeti>()));
}

QString TSiparisSayfasi::grdv_sb_stokdurumGetCellHint(int record)
{
    // As the basket's stock-state hint: a dealer reads the state, the others the open purchase
    // orders and (representatives) the customers' open orders of the product.
    const TProgramUser &user = m_context.user();
    const db::RowSet &satirlar = grdSiparisBakiye->rowSet();
    // A dealer sees only the text for the stock state and triggers no queries.
    if (user.bayi())
        return stokdurumu::ipucu(satirlar.text(record, QStringLiteral("STOK_DURUM")));
    // The stock code is read through the field bound to the stock-code column, so it follows that
    // column's binding.
    const QString stokKodu = satirlar.text(record, grdSiparisBakiye->column(QStringLiteral("grdv_sb_StokKodu"))->field);
    const db::Params stok{sorgu::metin(QStringLiteral("STOKKODU"), stokKodu)};
    QString gelen;
    // From the first row of open purchase orders: the order date, then its quantity with "Adet".
    if (const auto rs = sorgu::satirlar(m_dbSirket, arama::SqlAcikSatinAlma, stok); !rs->isEmpty())
        gelen = QStringLiteral("Siparis Tarihi:") + format::date(db::RowSet::toDateTime(rs->at(0, 0)).date()) +
                QLatin1Char(' ') + format::number(rs->at(0, 1).toDouble(), QString()) + QStringLiteral(" Adet");
    QString musteri;
    // The customers' open orders are queried for every non-dealer, but the text is filled in only
    // for a sales representative.
    if (const auto rs = sorgu::satirlar(m_dbSirket, arama::SqlAcikMusteriSiparisi, stok);
        !rs->isEmpty() && user.plasiyer())
        musteri = QStringLiteral("Müşteri Siparişi :") + format::number(rs->at(0, 0).toDouble(), QString()) +
                  QStringLiteral(" Adet");
    // The two parts are always joined by a line break, even when one or both of them are empty.
    return gelen + QLatin1Char('\n') + musteri;
}

void TSiparisSayfasi::btnSiparisIslemClick()
{
    // With no balance rows the dialog is not opened.
    if (grdSiparisBakiye->rowCount() == 0)
        return;
    // The dialog receives the loaded balance rows and whether the stock-balance column is visible,
    // and runs modally.
    TfrmSiparisBakiyeIslem pencere(m_context, m_dbSirket, grdSiparisBakiye->rowSet(),
                                   grdSiparisBakiye->isColumnVisible(QStringLiteral("grdv_sb_StokBakiye")), this);
    runModal(pencere);
}

void TSiparisSayfasi::akipListesineEkle2Click()
{
    const int kayit = grdSiparisBakiye->currentRecord();
    // Needs a current record in a non-empty grid.
    if (grdSiparisBakiye->rowCount() == 0 || kayit < 0)
        return;
    const db::RowSet &satirlar = grdSiparisBakiye->rowSet();
    // Opens the watch-list entry dialog prefilled with the row's stock code and name.
    TakipListesiEkleAc(m_context, m_dbSirket, satirlar.text(kayit, QStringLiteral("stok_kodu")),
                       satirlar.text(kayit, QStringLiteral("stok_Adi")), this);
}

void TSiparisSayfasi::SepeteekleSipariptalKayddaoluturur1Click()
{
    const int kayit = grdSiparisBakiye->currentRecord();
    if (grdSiparisBakiye->rowCount() == 0 || kayit < 0)
        return;
    // Asks for confirmation before adding to the basket.
    if (!SorguGoster(bakiyeislem::SepeteEklensinMi))
        return;
    const db::RowSet &satirlar = grdSiparisBakiye->rowSet();
    const QString stokKodu = satirlar.text(kayit, QStringLiteral("stok_kodu"));
    const double kalan = satirlar.real(kayit, QStringLiteral("KALANMIK"));
    // Passes the stock code, the order number from FISNO and the remaining quantity KALANMIK. The
    // confirmation message repeats the code and the quantity.
    TBakiyeIslemleri(m_context, m_dbSirket).sepeteEkle(stokKodu, satirlar.text(kayit, QStringLiteral("FISNO")), kalan);
    MesajGoster(bakiyeislem::sepeteEklendi(stokKodu, kalan), MesajOlumlu);
}

void TSiparisSayfasi::mmSiparisBakiyeExcelClick()
{
    // Exports the balance grid as it is shown.
    SaveToExcel(*grdSiparisBakiye);
}
