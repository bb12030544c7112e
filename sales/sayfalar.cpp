/*
 * Builds the sales report pages. TRaporSayfasi gives each page a row of controls at the top, a
 * grid in a horizontal splitter with room for a chart, and a context menu that exports to Excel.
 * Subclasses add labels, date or month boxes and a button to that row, set columns and footers,
 * and fill the grid from PlasiyerRaporlari on click. Representatives' pages query with the user's
 * own code; desk variants use the code picked in a box filled by girisSonrasiYukle.
 * TIslemlerSayfasi is a button panel that opens other modules' windows through their services.
 */
#include "sales/sayfalar.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "sales/grafik.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

using namespace plasiyerrapor;

namespace {

constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The column's name is the view name followed by the field, e.g. view grdPAnalizView with field
// KOD1 gives grdPAnalizViewKOD1; the caption is read as UTF-8 so that Turkish letters survive.
GridColumn kolon(const QString &gorunum, const char *alan, const char *baslik, int genislik)
{
    const QString field = QLatin1String(alan);
    return gridColumn(gorunum + field, field, QString::fromUtf8(baslik), genislik).centredHeader();
}

GridColumn para(const QString &gorunum, const char *alan, const char *baslik, int genislik)
{
    return kolon(gorunum, alan, baslik, genislik).format(format::ParaFormati).align(Sag);
}

GridFooterItem toplam(const char *alan)
{
    return {QLatin1String(alan), GridFooterItem::Kind::Sum, format::ToplamFormati, QStringLiteral("Toplam")};
}

GridFooterItem adet(const char *alan, const QString &etiket = QString())
{
    // Counts the rows under the field; the label stays empty unless one is passed, as the online
    // page passes Adet.
    return {QLatin1String(alan), GridFooterItem::Kind::Count, format::ToplamFormati, etiket};
}

QDate yilBasi()
{
    // The whole-year range used by the bonus and search pages takes its year from
    // db::Clock::today().
    return QDate(db::Clock::today().year(), 1, 1);
}

QDate yilSonu()
{
    return QDate(db::Clock::today().year(), 12, 31);
}

} // namespace

// --- TRaporSayfasi ---

TRaporSayfasi::TRaporSayfasi(AppContext &context, const QString &gridAdi, const QString &gorunum, QWidget *parent)
    : QWidget(parent), m_context(context), m_raporlar(context.dataModul().dbSirket()), m_gorunum(gorunum)
{
    auto *ana = new QVBoxLayout(this);
    m_ust = new QWidget(this);
    auto *ust = new QHBoxLayout(m_ust);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->addStretch(1);
    ana->addWidget(m_ust);

    m_bolme = new QSplitter(Qt::Horizontal, this);
    // Neither the grid nor a chart can be collapsed to nothing by dragging the splitter handle.
    m_bolme->setChildrenCollapsible(false);
    ana->addWidget(m_bolme, 1);
    m_grid = new Grid(m_bolme);
    m_grid->setObjectName(gridAdi);
    // The view gets the same name that kolon() uses as the prefix of every column name for this
    // page.
    m_grid->tableView()->setObjectName(gorunum);
    m_grid->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setRowHeight(22);
    m_grid->setHeaderHeight(35);
    m_bolme->addWidget(m_grid);

    m_menu = new QMenu(this);
    // Menu and action names reuse the grid's name after its first three letters, e.g. grdPAnaliz
    // gives ppPAnaliz and mmPAnalizExcel.
    m_menu->setObjectName(QStringLiteral("pp") + gridAdi.mid(3));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mm") + gridAdi.mid(3) + QStringLiteral("Excel"));
    m_grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens where the right click fell; that position comes in viewport coordinates, so
    // it is mapped through the viewport.
    sinir::baglan(m_grid->tableView(), &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &yer) { m_menu->popup(m_grid->tableView()->viewport()->mapToGlobal(yer)); });
    sinir::baglan(excel, &QAction::triggered, this, [this] { excelAktar(); });
}

void TRaporSayfasi::ustEkle(QWidget *w)
{
    auto *ust = static_cast<QHBoxLayout *>(m_ust->layout());
    // The cast takes m_ust's layout to be the QHBoxLayout built in the constructor; count() - 1 is
    // the trailing stretch, so each widget goes just before it and the controls line up on the
    // left in the order they were added.
    ust->insertWidget(ust->count() - 1, w);
}

void TRaporSayfasi::etiketle(const QString &metin)
{
    ustEkle(new QLabel(metin, m_ust));
}

QPushButton *TRaporSayfasi::dugme(const QString &ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, m_ust);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    ustEkle(d);
    return d;
}

QDateEdit *TRaporSayfasi::tarihKutusu(const QString &ad)
{
    // Starts at today; pages that want another default set it in ekranAyarlariUygula.
    auto *kutu = new QDateEdit(db::Clock::today(), m_ust);
    kutu->setObjectName(ad);
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ustEkle(kutu);
    return kutu;
}

QComboBox *TRaporSayfasi::ayKutusu(const QString &ad, int ilkAy)
{
    auto *kutu = new QComboBox(m_ust);
    kutu->setObjectName(ad);
    // Each item's data is the month number from 1 to 12, which the Getir handlers read back; the
    // text is the month name.
    for (int ay = 1; ay <= 12; ++ay)
        kutu->addItem(format::ayAdlari().at(ay - 1), ay);
    // ilkAy counts from 1: 1 selects January at index 0, and 12 selects December.
    kutu->setCurrentIndex(ilkAy - 1);
    ustEkle(kutu);
    return kutu;
}

QComboBox *TRaporSayfasi::plasiyerKutusu(const QString &ad)
{
    auto *kutu = new QComboBox(m_ust);
    kutu->setObjectName(ad);
    kutu->setMinimumWidth(120);
    ustEkle(kutu);
    return kutu;
}

void TRaporSayfasi::plasiyerleriDoldur(QComboBox *kutu) const
{
    // Clearing first means that a second fill does not duplicate the items.
    kutu->clear();
    for (const PlasiyerRaporlari::Secenek &s : m_raporlar.plasiyerKodlari())
        kutu->addItem(s.metin, s.deger);
    // No representative is chosen after a fill, and the Getir handlers return early while the
    // index is -1.
    kutu->setCurrentIndex(-1);
}

void TRaporSayfasi::grafikEkle(TGridGrafigi *grafik)
{
    // The chart becomes the splitter's second widget; factors 3 and 2 share the space three fifths
    // to the grid and two fifths to the chart.
    m_bolme->addWidget(grafik);
    m_bolme->setStretchFactor(0, 3);
    m_bolme->setStretchFactor(1, 2);
}

QVariant TRaporSayfasi::kendiKodu() const
{
    // The user's CariPlasiyerKodu, passed through kodDegeri so that an empty code reaches the
    // reports as NULL.
    return PlasiyerRaporlari::kodDegeri(m_context.user().CariPlasiyerKodu);
}

void TRaporSayfasi::excelAktar()
{
    SaveToExcel(*m_grid);
}

// --- Plasiyer Sipariş Analiz ---

TPlsSiparisAnalizSayfasi::TPlsSiparisAnalizSayfasi(AppContext &context, QWidget *parent)
    : TRaporSayfasi(context, QStringLiteral("grdPAnaliz"), QStringLiteral("grdPAnalizView"), parent)
{
    etiketle(QStringLiteral("Başlangıç"));
    dtPAnalizBas = tarihKutusu(QStringLiteral("dtPAnalizBas"));
    etiketle(QStringLiteral("Bitiş"));
    dtPAnalizBit = tarihKutusu(QStringLiteral("dtPAnalizBit"));
    btnPAnalizGetir = dugme(QStringLiteral("btnPAnalizGetir"), QStringLiteral("Getir"));
    grdPAnaliz = grid();

    const QString &v = m_gorunum;
    grdPAnaliz->setColumns({kolon(v, "KOD1", "Bölge", 80), kolon(v, "siparis_no", "Siparis No", 80),
                            kolon(v, "PLSKODU", "Cari Plasiyer Kodu", 90), kolon(v, "cari_kod", "Cari Kod", 90),
                            kolon(v, "cari_isim", "Cari İsim", 220),
                            kolon(v, "tarih", "Tarih", 120).format(format::TarihSaatFormati),
                            kolon(v, "SEVKTIPI", "Sevk Tipi", 90), kolon(v, "SEVKFIRMA", "Sevk Firma", 100),
                            kolon(v, "entegre_no", "Entegre No", 100), kolon(v, "onaylanmis", "Onaylanmışmı?", 80),
                            kolon(v, "plasiyermi", "Plasiyermi?", 70), kolon(v, "plasiyer_kodu", "Plasiyer Kodu", 80),
                            para(v, "genel_toplam", "Genel Toplam", 110), kolon(v, "siparis_not", "Mesaj", 200),
                            kolon(v, "siparis_yanit", "Yanıt", 200)});
    grdPAnaliz->addFooter(toplam("genel_toplam"));
    grdPAnaliz->addFooter(adet("siparis_no"));

    // The detail level shows an order's stock lines under it.
    GridDetailLevel satirlar;
    const QString d = QStringLiteral("grdPAnalizDetay");
    satirlar.name = d;
    satirlar.caption = QStringLiteral("Stok Bilgileri");
    // siparis_no must be present in both result sets; a line shows under the order whose
    // siparis_no matches its own.
    satirlar.masterField = satirlar.detailField = QStringLiteral("siparis_no");
    satirlar.columns = {kolon(d, "stok_kodu", "Stok Kodu", 110), kolon(d, "stok_adi", "Stok Adı", 220),
                        kolon(d, "CARI_KODU", "Cari Kodu", 90), kolon(d, "miktar", "Miktar", 60).align(Sag),
                        kolon(d, "STOK_DURUM", "Stok Durumu", 80)};
    const char *const iskontolar[][2] = {{"ISK1", "İsk 1"}, {"ISK2", "İsk 2"}, {"ISK3", "İsk 3"},
                                         {"ISK4", "İsk 4"}, {"ISK5", "İsk 5"}, {"ISK6", "İsk 6"}};
    for (const auto &isk : iskontolar)
        satirlar.columns << kolon(d, isk[0], isk[1], 50).align(Sag);
    satirlar.columns << kolon(d, "KAYIT_ID", "Kaydeden", 80) << kolon(d, "GONDEREN_ID", "Gönderen", 80)
                     << para(d, "net_fiat", "Net Fiyat", 90) << para(d, "nettutar", "Net Tutar", 100)
                     << para(d, "kdvnettutar", "Kdv Dahil Net Tutar ", 120);
    grdPAnaliz->setDetailLevel(satirlar);

    sinir::baglan(btnPAnalizGetir, &QPushButton::clicked, this, &TPlsSiparisAnalizSayfasi::btnPAnalizGetirClick);
}

void TPlsSiparisAnalizSayfasi::ekranAyarlariUygula()
{
    // Order analysis defaults to today alone, while the bonus and search pages take the whole
    // year.
    dtPAnalizBas->setDate(db::Clock::today());
    dtPAnalizBit->setDate(db::Clock::today());
}

void TPlsSiparisAnalizSayfasi::btnPAnalizGetirClick()
{
    const QVariant kod = kendiKodu();
    // The result is made shared so that the row count check below reads the same row set the grid
    // now shows.
    auto siparisler =
        std::make_shared<const db::RowSet>(m_raporlar.siparisAnaliz(kod, dtPAnalizBas->date(), dtPAnalizBit->date()));
    grdPAnaliz->setRowSet(siparisler);
    // Without orders the lines of the last result stay as they were.
    if (siparisler->rowCount() > 0)
        grdPAnaliz->setDetailRowSet(m_raporlar.siparisAnalizDetay(kod, dtPAnalizBas->date(), dtPAnalizBit->date()));
}

void TPlsSiparisAnalizSayfasi::excelAktar()
{
    // The level that has the focus: an open order's lines, or the orders.
    const QWidget *odak = QApplication::focusWidget();
    // Only expanded orders have a detail grid; the first one that contains the focused widget is
    // exported, and otherwise the orders grid is.
    for (int kayit : grdPAnaliz->expandedRecords()) {
        Grid *satirlar = grdPAnaliz->detailGrid(kayit);
        // When no widget has focus, the orders grid is exported.
        if (satirlar && odak && satirlar->isAncestorOf(odak)) {
            SaveToExcel(*satirlar);
            return;
        }
    }
    SaveToExcel(*grdPAnaliz);
}

// --- Plasiyer Bildirim Ekranı ---

TPlsBildirimSayfasi::TPlsBildirimSayfasi(AppContext &context, QWidget *parent)
    : TRaporSayfasi(context, QStringLiteral("grdPlsBildirim"), QStringLiteral("grdPlsBildirimView"), parent)
{
    // The announcements take no input, so the top row is hidden and the list is loaded from
    // sayfaGosterildi.
    ustSatir()->hide();
    grdPlsBildirim = grid();
    grdPlsBildirim->setColumns(
        {kolon(m_gorunum, "BASLIK", "Başlık", 250), kolon(m_gorunum, "ACIKLAMA", "Açıklama", 600)});
    grdPlsBildirim->addFooter(adet("BASLIK"));
}

void TPlsBildirimSayfasi::sayfaGosterildi()
{
    // Each call queries again and replaces the grid's rows.
    grdPlsBildirim->setRowSet(m_raporlar.bildirimler());
}

// --- Prim ---

TPrimSayfasi::TPrimSayfasi(AppContext &context, Tur tur, QWidget *parent)
    : TRaporSayfasi(context, tur == Tur::Plasiyer ? QStringLiteral("grdPlsPrim") : QStringLiteral("grdPrim"),
                    tur == Tur::Plasiyer ? QStringLiteral("grdPlsPrimView") : QStringLiteral("grdPrimView"), parent),
      m_tur(tur)
{
    // One class serves both areas: the desk variant adds a representative box ahead of the dates
    // and uses its own object names, and the representative's variant adds a double click that
    // opens invoices.
    const bool plasiyer = tur == Tur::Plasiyer;
    if (!plasiyer) {
        etiketle(QStringLiteral("Plasiyer Kodu"));
        cmbPlsPrim = plasiyerKutusu(QStringLiteral("cmbPlsPrim"));
    }
    etiketle(QStringLiteral("Başlangıç"));
    dtPrimBas = tarihKutusu(plasiyer ? QStringLiteral("dtPlsPrimBas") : QStringLiteral("dtTumPrimBas"));
    etiketle(QStringLiteral("Bitiş"));
    dtPrimBit = tarihKutusu(plasiyer ? QStringLiteral("dtPlsPrimBit") : QStringLiteral("dtTumPrimBit"));
    btnGetir =
        dugme(plasiyer ? QStringLiteral("btnPlasiyerPrim") : QStringLiteral("btnTumPlsPrim"), QStringLiteral("Getir"));
    grdPrim = grid();
    // The bonus columns are the frame's, made with the main window.
    grfPrim = new TGridGrafigi(grdPrim, QStringLiteral("TARIH"), QStringLiteral("PRIM"), TGridGrafigi::Gruplama::Ay,
                               QStringLiteral("Aylık Prim"));
    // The chart sums PRIM by the month of TARIH, so a row whose TARIH is not a valid date adds to
    // no month.
    grfPrim->setObjectName(plasiyer ? QStringLiteral("grfPlsPrim") : QStringLiteral("grfPrim"));
    grafikEkle(grfPrim);

    sinir::baglan(btnGetir, &QPushButton::clicked, this, &TPrimSayfasi::btnGetirClick);
    // Only the representative's own bonus page opens invoices on a double click.
    if (plasiyer)
        sinir::baglan(grdPrim, &Grid::cellDoubleClicked, this,
                      [this](int kayit, const QString &) { grdPrimViewCellDblClick(kayit); });
}

void TPrimSayfasi::ekranAyarlariUygula()
{
    dtPrimBas->setDate(yilBasi());
    dtPrimBit->setDate(yilSonu());
}

void TPrimSayfasi::girisSonrasiYukle()
{
    // cmbPlsPrim exists only on the desk variant, so the representative's page skips the fill.
    if (cmbPlsPrim)
        plasiyerleriDoldur(cmbPlsPrim);
}

void TPrimSayfasi::btnGetirClick()
{
    // Nothing is queried without an open session; the desk variant also waits until a
    // representative is chosen.
    if (!m_context.OturumAcik)
        return;
    QVariant kod;
    if (m_tur == Tur::Plasiyer) {
        kod = kendiKodu();
    } else {
        if (cmbPlsPrim->currentIndex() < 0)
            return;
        // The chosen item's data is the code from column 0 of the representative list.
        kod = cmbPlsPrim->currentData();
    }
    grdPrim->setRowSet(m_raporlar.prim(kod, dtPrimBas->date(), dtPrimBit->date()));
}

void TPrimSayfasi::grdPrimViewCellDblClick(int kayit)
{
    if (kayit < 0)
        return;
    const db::RowSet &rs = grdPrim->rowSet();
    // Only rows whose TIPI equals SatisPrim are invoices; a double click on any other bonus row
    // does nothing.
    if (rs.text(kayit, QStringLiteral("TIPI")) != SatisPrim)
        return;
    // The invoice window belongs to another module; when no module offers FaturaHizmeti, the user
    // sees a warning instead.
    FaturaHizmeti *fatura = m_context.hizmetler().bul<FaturaHizmeti>();
    if (!fatura) {
        MesajGoster(FaturaPenceresiYokMesaji, MesajDikkat);
        return;
    }
    // The invoice is opened with the document number, customer code, date and customer name of the
    // clicked row.
    fatura->faturaGoster(rs.text(kayit, QStringLiteral("BELGE_NO")), rs.text(kayit, QStringLiteral("CARI_KOD")),
                         rs.dateTime(kayit, QStringLiteral("TARIH")), rs.text(kayit, QStringLiteral("CARI_ISIM")));
}

// --- Marka satış analizi ---

TMarkaAnalizSayfasi::TMarkaAnalizSayfasi(AppContext &context, Tur tur, QWidget *parent)
    : TRaporSayfasi(context, tur == Tur::Plasiyer ? QStringLiteral("grdPlsMarka") : QStringLiteral("grdMarkaAnaliz"),
                    tur == Tur::Plasiyer ? QStringLiteral("grdPlsMarkaView") : QStringLiteral("grdMarkaAnalizView"),
                    parent),
      m_tur(tur)
{
    // As on the bonus page, the desk variant adds a representative box; the month boxes start at
    // January and December.
    const bool plasiyer = tur == Tur::Plasiyer;
    if (!plasiyer) {
        etiketle(QStringLiteral("Plasiyer Kodu"));
        cmbPlasiyer = plasiyerKutusu(QStringLiteral("cmbPlasiyer"));
    }
    etiketle(QStringLiteral("Başlangıç"));
    cmbAyBas = ayKutusu(plasiyer ? QStringLiteral("cmbPlsMarkaBas") : QStringLiteral("cmbMarkaAnalizBas"), 1);
    etiketle(QStringLiteral("Bitiş"));
    cmbAyBit = ayKutusu(plasiyer ? QStringLiteral("cmbPlsMarkaBit") : QStringLiteral("cmbMarkaAnalizBit"), 12);
    btnGetir = dugme(plasiyer ? QStringLiteral("btnMarkaPlasiyer") : QStringLiteral("btnMarkaAnaliz"),
                     QStringLiteral("Getir"));
    grdMarka = grid();
    grdMarka->setColumns(
        {kolon(m_gorunum, "marka", "MARKA", 180), para(m_gorunum, "satis_tutari", "SATIŞ TUTARI", 140)});
    grdMarka->addFooter(toplam("satis_tutari"));
    // One bar for each grid row in the grid's current order, with marka as the label and
    // satis_tutari as the length.
    grfMarka = new TGridGrafigi(grdMarka, QStringLiteral("marka"), QStringLiteral("satis_tutari"),
                                TGridGrafigi::Gruplama::Satir, QStringLiteral("Marka Satışları"));
    grfMarka->setObjectName(plasiyer ? QStringLiteral("grfPlsMarka") : QStringLiteral("grfMarkaAnaliz"));
    grafikEkle(grfMarka);
    sinir::baglan(btnGetir, &QPushButton::clicked, this, &TMarkaAnalizSayfasi::btnGetirClick);
}

void TMarkaAnalizSayfasi::girisSonrasiYukle()
{
    if (cmbPlasiyer)
        plasiyerleriDoldur(cmbPlasiyer);
}

void TMarkaAnalizSayfasi::btnGetirClick()
{
    // The month numbers come from the boxes' item data, 1 to 12.
    const int bas = cmbAyBas->currentData().toInt();
    const int bit = cmbAyBit->currentData().toInt();
    // The desk variant needs a chosen representative and returns early without one.
    if (m_tur == Tur::TumPlasiyerler) {
        if (cmbPlasiyer->currentIndex() < 0)
            return;
        grdMarka->setRowSet(m_raporlar.markaAnalizi(cmbPlasiyer->currentData(), bas, bit));
        return;
    }
    // The representative's own analysis runs behind the wait window.
    AnaPencere *frame = m_context.anaPencere();
    // The wait window is shown only when a main window exists; the scope guard hides it when the
    // function returns, and also during unwinding if the query throws.
    if (frame)
        frame->beklemeGoster();
    const auto gizle = qScopeGuard([frame] {
        if (frame)
            frame->beklemeGizle();
    });
    // The wait window stays up while the grid takes the new rows, because the guard fires only at
    // return.
    grdMarka->setRowSet(m_raporlar.markaAnalizi(kendiKodu(), bas, bit));
}

// --- Arama Sorgulama ---

TAramaSorgulamaSayfasi::TAramaSorgulamaSayfasi(AppContext &context, QWidget *parent)
    : TRaporSayfasi(context, QStringLiteral("grdAramaSorgu"), QStringLiteral("grdAramaSorguView"), parent)
{
    etiketle(QStringLiteral("Başlangıç"));
    dtSorguBas = tarihKutusu(QStringLiteral("dtSorguBas"));
    etiketle(QStringLiteral("Bitiş"));
    dtSorguBit = tarihKutusu(QStringLiteral("dtSorguBit"));
    btnSorguGetir = dugme(QStringLiteral("btnSorguGetir"), QStringLiteral("Getir"));
    grdAramaSorgu = grid();
    const QString &v = m_gorunum;
    grdAramaSorgu->setColumns({kolon(v, "KULLID", "Cari Kodu", 100), kolon(v, "cari_isim", "Cari İsim", 250),
                               kolon(v, "ZAMANI", "Arama Zamanı", 140).format(format::TarihSaatFormati),
                               kolon(v, "KISIT1", "Arama Kısıtı", 350), kolon(v, "SONUC", "Sonuç", 70).align(Sag)});
    grdAramaSorgu->addFooter(adet("KULLID"));
    sinir::baglan(btnSorguGetir, &QPushButton::clicked, this, &TAramaSorgulamaSayfasi::btnSorguGetirClick);
}

void TAramaSorgulamaSayfasi::ekranAyarlariUygula()
{
    dtSorguBas->setDate(yilBasi());
    dtSorguBit->setDate(yilSonu());
}

void TAramaSorgulamaSayfasi::btnSorguGetirClick()
{
    grdAramaSorgu->setRowSet(m_raporlar.aramaSorgulama(kendiKodu(), dtSorguBas->date(), dtSorguBit->date()));
}

// --- Online Müşteri ---

TOnlineMusteriSayfasi::TOnlineMusteriSayfasi(AppContext &context, QWidget *parent)
    : TRaporSayfasi(context, QStringLiteral("grdOnline"), QStringLiteral("grdOnlineView"), parent)
{
    // The online customer list has no filter: Yenile queries again with the user's code and the
    // installation's company code.
    btnUpdate = dugme(QStringLiteral("btnUpdate"), QStringLiteral("Yenile"));
    grdOnline = grid();
    const QString &v = m_gorunum;
    grdOnline->setColumns({kolon(v, "cari_kod", "Cari Kodu", 100), kolon(v, "cari_isim", "Cari Adı", 250),
                           kolon(v, "UIP", "İp Adresi", 110), kolon(v, "UTERM", "Terminal", 70),
                           kolon(v, "UVERSIYON", "Versiyon", 80),
                           kolon(v, "SORGU_SAYISI", "Sorgu Adedi", 80).align(Sag),
                           kolon(v, "AKTIF_SURE", "Aktif Sure (dk)", 90).align(Sag),
                           kolon(v, "UTIME", "Bağlantı Başlangıcı", 140).format(format::TarihSaatFormati),
                           kolon(v, "PERIOD", "Süre", 90)});
    grdOnline->addFooter(adet("cari_kod", QStringLiteral("Adet")));
    sinir::baglan(btnUpdate, &QPushButton::clicked, this, &TOnlineMusteriSayfasi::btnUpdateClick);
}

void TOnlineMusteriSayfasi::btnUpdateClick()
{
    grdOnline->setRowSet(m_raporlar.onlineMusteri(kendiKodu(), m_context.properties().CompanyBr()));
}

// --- İşlemler ---

TIslemlerSayfasi::TIslemlerSayfasi(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    auto *yerlesim = new QGridLayout(this);
    // Local helper: each button is at least 240 by 48 and goes into the given cell of a two-row,
    // three-column panel.
    const auto dugme = [this, yerlesim](const char *ad, const char *baslik, int satir, int sutun) {
        auto *d = new QPushButton(QString::fromUtf8(baslik), this);
        d->setObjectName(QLatin1String(ad));
        d->setMinimumSize(240, 48);
        d->setAutoDefault(false);
        yerlesim->addWidget(d, satir, sutun);
        return d;
    };
    btnTamamlayici = dugme("btnTamamlayici", "Tamamlayıcı Ürün Tanımlama", 0, 0);
    btnRobot = dugme("btnRobot", "Robot Kelime Kayıtları", 0, 1);
    btnMuadil = dugme("btnMuadil", "Muadil Ürün Tanımlama", 0, 2);
    btnSiparisKapatma = dugme("btnSiparisKapatma", "Sipariş Kapatma", 1, 0);
    btnIrsaliyelestirme = dugme("btnIrsaliyelestirme", "Sipariş İrsaliyeleştirme", 1, 1);
    btnMarkaSiparisKapatma = dugme("btnMarkaSiparisKapatma", "Marka Bazında Sipariş Kapatma", 1, 2);
    // Stretch in the empty third row and fourth column keeps the buttons packed at the top left.
    yerlesim->setRowStretch(2, 1);
    yerlesim->setColumnStretch(3, 1);

    // Turns a UrunTanimHizmeti member into a click handler; the service is looked up again on each
    // click, not when the page is built.
    const auto tanim = [this](void (UrunTanimHizmeti::*pencere)()) {
        return [this, pencere] { (m_context.hizmetler().gerekli<UrunTanimHizmeti>().*pencere)(); };
    };
    sinir::baglan(btnTamamlayici, &QPushButton::clicked, this, tanim(&UrunTanimHizmeti::tamamlayiciTanimla));
    sinir::baglan(btnRobot, &QPushButton::clicked, this, tanim(&UrunTanimHizmeti::robotKelimeleri));
    sinir::baglan(btnMuadil, &QPushButton::clicked, this, tanim(&UrunTanimHizmeti::muadilTanimla));
    // The three order actions go through erp(), which warns instead of calling when no module
    // offers SiparisBakiyeIslemHizmeti; both of the first two pass an empty QString as the first
    // argument.
    sinir::baglan(btnSiparisKapatma, &QPushButton::clicked, this,
                  [this] { erp([](SiparisBakiyeIslemHizmeti &e) { e.siparisKapat(QString()); }); });
    sinir::baglan(btnIrsaliyelestirme, &QPushButton::clicked, this,
                  [this] { erp([](SiparisBakiyeIslemHizmeti &e) { e.irsaliyeyeCevir(QString(), true); }); });
    sinir::baglan(btnMarkaSiparisKapatma, &QPushButton::clicked, this,
                  [this] { erp([](SiparisBakiyeIslemHizmeti &e) { e.markaBazindaKapat(); }); });
}

void TIslemlerSayfasi::erp(const std::function<void(SiparisBakiyeIslemHizmeti &)> &pencere)
{
    // The lookup runs on every click, so ErpIslemYok appears whenever no module offers the
    // service.
    SiparisBakiyeIslemHizmeti *erp = m_context.hizmetler().bul<SiparisBakiyeIslemHizmeti>();
    if (!erp) {
        MesajGoster(ErpIslemYok, MesajDikkat);
        return;
    }
    pencere(*erp);
}

void TIslemlerSayfasi::sayfaGosterildi()
{
    // Each call asks the bank accounts service to refresh when one is offered; without it, nothing
    // happens.
    if (BankaHesaplariHizmeti *banka = m_context.hizmetler().bul<BankaHesaplariHizmeti>())
        banka->bankaHesaplariniYenile();
}
