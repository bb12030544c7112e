/*
 * The basket page lists the current customer's basket lines, loaded through the basket procedure,
 * with the totals under them. It also holds the approval box, the view choice, the send and delete
 * buttons and a context menu. actSepetOpenExecute is the reload path: nearly every action writes
 * to tb_sepet and then calls it. A reload refreshes the grid, removes lines the view hides, syncs
 * the approval box and writes the totals. m_acik marks that the grid holds a loaded basket, and
 * the line actions return early until it is set. rdoSepet picks between the user's lines and the
 * whole basket, and that choice feeds the parameters of each query. Screen settings and the user's
 * column layout change captions and visibility after construction.
 */
#include "basket/sepetsayfasi.h"

#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "basket/radyogrubu.h"
#include "basket/sayikutusu.h"
#include "basket/sepetdenetimi.h"
#include "basket/siparisekleac.h"
#include "basket/stokbilgi.h"
#include "basket/stokdurumu.h"
#include "catalogue/rehber.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QSignalBlocker>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Money columns share the program's money format. Fiyat is a positive;negative pair with three
// decimals, used only by the two net price columns.
const QString &Para = format::ParaFormati;
const QString Fiyat = QStringLiteral(",0.000;-,0.000");

// ad is the grid column's name, the one that layout keys, hints, colours and visibility use. alan
// is the field of the basket row set.
GridColumn sutun(const char *ad, const char *alan, const QString &baslik, int genislik)
{
    return gridColumn(QLatin1String(ad), QLatin1String(alan), baslik, genislik);
}

// A money column is formatted and right-aligned, and bicim defaults to the money format.
GridColumn para(const char *ad, const char *alan, const QString &baslik, int genislik, const QString &bicim = Para)
{
    return sutun(ad, alan, baslik, genislik).format(bicim).align(Qt::AlignRight | Qt::AlignVCenter);
}

// The basket columns each key of the user's column layout drives (keys in lower case).
const QHash<QString, QStringList> &kolonAnahtarlari()
{
    // The table is built once on the first call. kl_kdv_dahil_net_maliyet drives two columns and
    // every other key drives one; a key not listed here changes nothing in kolonDuzeniUygula.
    static const QHash<QString, QStringList> tablo = {
        {QStringLiteral("kl_ureticikodu"), {QStringLiteral("grdv_spt_ureticikodu")}},
        {QStringLiteral("kl_birim"), {QStringLiteral("grdv_Spt_birim")}},
        {QStringLiteral("kl_stok_durumu"), {QStringLiteral("grdv_Spt_stokdurum")}},
        {QStringLiteral("kl_bakiye"), {QStringLiteral("Grdv_Spt_Bakiye")}},
        {QStringLiteral("kl_liste_fiyati"), {QStringLiteral("Grdv_Spt_ListeFiyati")}},
        {QStringLiteral("kl_isk1"), {QStringLiteral("grdv_Spt_isk1")}},
        {QStringLiteral("kl_isk2"), {QStringLiteral("grdv_spt_isk2")}},
        {QStringLiteral("kl_isk3"), {QStringLiteral("grdv_spt_isk3")}},
        {QStringLiteral("kl_isk4"), {QStringLiteral("grdv_spt_isk4")}},
        {QStringLiteral("kl_isk5"), {QStringLiteral("grdv_spt_isk5")}},
        {QStringLiteral("kl_isk6"), {QStringLiteral("grdv_spt_KmpIsk")}},
        {QStringLiteral("kl_isk7"), {QStringLiteral("grdv_spt_isk7")}},
        {QStringLiteral("kl_net_maliyet"), {QStringLiteral("Grdv_Spt_NetFiyat")}},
        {QStringLiteral("kl_kdv_dahil_net_maliyet"),
         {QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("Grdv_Spt_KDVNetToplam")}},
        {QStringLiteral("kl_rafkodu"), {QStringLiteral("grdSepetViewRafKodu")}},
        {QStringLiteral("kl_tedarikcidurum"), {QStringLiteral("grdSepetViewFabrikaStok")}},
    };
    return tablo;
}

// Total boxes are read-only and never take focus, so tabbing skips them and only setValue writes
// them.
SayiKutusu *toplamKutusu(const char *ad, QWidget *parent)
{
    auto *kutu = new SayiKutusu(QLatin1String(ad), Para, SayiKutusu::Tur::Ondalik, parent);
    kutu->setReadOnly(true);
    kutu->setFocusPolicy(Qt::NoFocus);
    return kutu;
}

} // namespace

// The order of these calls matters: gridKur configures GridSepet and eylemleriKur connects the
// buttons, and both need the widgets that arayuzuKur creates.
TSepetSayfasi::TSepetSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_dbSirket(dbSirket), m_siparisVerme(context, dbSirket)
{
    setObjectName(QStringLiteral("tabSepet"));
    arayuzuKur();
    gridKur();
    eylemleriKur();
}

TSepetSayfasi::~TSepetSayfasi() = default;

// Lays the page out in three bands: the approval box and view choice on top, the grid stretching
// in the middle, and notes, delivery place, totals and actions at the bottom.
void TSepetSayfasi::arayuzuKur()
{
    auto *duzen = new QVBoxLayout(this);

    auto *ust = new QHBoxLayout;
    chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    // The box starts checked, which matches how onayDurumunuGoster shows an empty basket.
    chkSepetOnay->setChecked(true);
    ust->addWidget(chkSepetOnay);
    rdoSepet = new RadyoGrubu(QStringLiteral("rdoSepet"), QString(), 2, this);
    rdoSepet->ekle(QStringLiteral("Kullanıcı Sepeti"));
    rdoSepet->ekle(QStringLiteral("Tüm Sepet"));
    // Index 1 is "Tüm Sepet", so the page opens on the customer's whole basket. tumu() reads this
    // index.
    rdoSepet->setItemIndex(1);
    ust->addWidget(rdoSepet);
    ust->addStretch();
    duzen->addLayout(ust);

    GridSepet = new Grid(this);
    GridSepet->setObjectName(QStringLiteral("GridSepet"));
    GridSepet->tableView()->setObjectName(QStringLiteral("grdSepetView"));
    GridSepet->setSortable(false);
    duzen->addWidget(GridSepet, 1);

    auto *alt = new QHBoxLayout;
    auto *grpNot = new QGroupBox(QStringLiteral("Notlar"), this);
    grpNot->setObjectName(QStringLiteral("grpNotlar"));
    auto *notDuzen = new QVBoxLayout(grpNot);
    edtNot = new QLineEdit(grpNot);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(280);
    notDuzen->addWidget(edtNot);
    alt->addWidget(grpNot, 1);

    rdoSevkiyatYeri = new RadyoGrubu(QStringLiteral("rdoSevkiyatYeri"), QStringLiteral("Sevkiyat Yeri"), 2, this);
    rdoSevkiyatYeri->hide();
    alt->addWidget(rdoSevkiyatYeri);

    grpAltToplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    grpAltToplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *toplamDuzen = new QGridLayout(grpAltToplamlar);
    numBrutTutar = toplamKutusu("numBrutTutar", grpAltToplamlar);
    numIskonto = toplamKutusu("numIskonto", grpAltToplamlar);
    numAraToplam = toplamKutusu("numAraToplam", grpAltToplamlar);
    numKDV = toplamKutusu("numKDV", grpAltToplamlar);
    numGenelToplam = toplamKutusu("numGenelToplam", grpAltToplamlar);
    numSatirIskTutar = toplamKutusu("numSatirIskTutar", grpAltToplamlar);
    // The line-discount total has a box but no label and is not placed in the layout. It is
    // hidden, yet toplamlariYaz still writes it.
    numSatirIskTutar->hide();
    const QList<QPair<QString, SayiKutusu *>> toplamlar = {{QStringLiteral("Brüt Tutar"), numBrutTutar},
                                                           {QStringLiteral("İskonto"), numIskonto},
                                                           {QStringLiteral("Ara Toplam"), numAraToplam},
                                                           {QStringLiteral("KDV"), numKDV},
                                                           {QStringLiteral("Genel Toplam"), numGenelToplam}};
    // Row i holds the caption in column 0 and its box in column 1.
    for (int i = 0; i < toplamlar.size(); ++i) {
        toplamDuzen->addWidget(new QLabel(toplamlar.at(i).first, grpAltToplamlar), i, 0);
        toplamDuzen->addWidget(toplamlar.at(i).second, i, 1);
    }
    alt->addWidget(grpAltToplamlar);

    auto *grpIslem = new QGroupBox(QStringLiteral("İşlem"), this);
    grpIslem->setObjectName(QStringLiteral("grpIslem"));
    auto *islemDuzen = new QVBoxLayout(grpIslem);
    btnHemenGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), grpIslem);
    btnHemenGonder->setObjectName(QStringLiteral("btnHemenGonder"));
    btnSepetSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), grpIslem);
    btnSepetSil->setObjectName(QStringLiteral("btnSepetSil"));
    islemDuzen->addWidget(btnHemenGonder);
    islemDuzen->addWidget(btnSepetSil);
    alt->addWidget(grpIslem);
    duzen->addLayout(alt);
}

// Sets the columns, footers, hint and colour callbacks and the row styles. Every callback reads
// the grid's current row set by record index, so it follows each reload.
void TSepetSayfasi::gridKur()
{
    const QHash<QString, QIcon> durumlar = stokdurumu::ikonlar();
    GridColumn onay = sutun("grdv_spt_onay", "sp_onay", QStringLiteral("Onay"), 40).align(Qt::AlignCenter);
    onay.kind = GridColumn::Kind::CheckBox;
    // Ticking a line's box writes its approval at once and reloads the basket through onayYaz.
    onay.write = [this](int record, int deger) { onayYaz(record, deger); };
    GridColumn resim = sutun("grdSepetViewResim", "IMG", QString(), 30).hintText(QStringLiteral("Resim"));
    // The picture column shows an icon only for IMG = "1", the same value the double click checks
    // before opening the picture.
    resim.iconItems({{QStringLiteral("1"), stokdurumu::resimIkonu()}});
    resim.headerIcon = stokdurumu::resimIkonu();

    QList<GridColumn> sutunlar = {
        onay,
        sutun("grdv_Spt_StokKodu", "stok_kodu", QStringLiteral("Stok Kodu"), 110),
        sutun("Grdv_Spt_StokAdi", "STOK_ADI", QStringLiteral("Ürün Adı"), 220),
        resim,
        sutun("grdv_spt_not", "sp_not", QStringLiteral("Not"), 120),
        sutun("grdv_spt_kullanici", "sepet_kayit", QStringLiteral("Sepete atan"), 80),
        sutun("grdv_spt_ureticikodu", "uretici_kodu", QStringLiteral("ORJİNAL KODU"), 110),
        sutun("grdv_spt_tarih", "kayit_zamani", QStringLiteral("Tarih Saat"), 110).format(format::TarihSaatFormati),
        sutun("Grdv_Spt_Marka", "marka", QStringLiteral("Tedarikçi"), 90),
        sutun("grdv_spt_Muadil", "muadil", QStringLiteral("M"), 30)
            .hintText(QStringLiteral("Muadil"))
            .iconItems(stokdurumu::muadilIkonlari()),
        sutun("Grdv_Spt_Miktar", "miktar", QStringLiteral("Miktar"), 60).align(Qt::AlignRight | Qt::AlignVCenter),
        sutun("grdv_Spt_stokdurum", "stok_durum", QStringLiteral("Stok Durumu"), 70).iconItems(durumlar),
        sutun("grdv_Spt_stokdurum1", "stok_durum1", QString(), 70).iconItems(durumlar).hidden(),
        sutun("grdv_Spt_stokdurum2", "stok_durum2", QString(), 70).iconItems(durumlar).hidden(),
        sutun("grdv_Spt_stokdurum3", "stok_durum3", QString(), 70).iconItems(durumlar).hidden(),
        sutun("grdSepetViewFabrikaStok", "TSTOKDURUM", QStringLiteral("Fabrika Stok"), 70)
            .iconItems(stokdurumu::fabrikaIkonlari()),
        sutun("Grdv_Spt_Bakiye", "STOK_BAKIYE", QStringLiteral("Bakiye"), 60).align(Qt::AlignRight).hidden(),
        sutun("Grdv_Spt_Bakiye1", "STOK_BAKIYE1", QString(), 60).align(Qt::AlignRight).hidden(),
        sutun("Grdv_Spt_Bakiye2", "STOK_BAKIYE2", QString(), 60).align(Qt::AlignRight).hidden(),
        sutun("Grdv_Spt_Bakiye3", "STOK_BAKIYE3", QString(), 60).align(Qt::AlignRight).hidden(),
        sutun("grdv_Spt_birim", "olcu_br1", QStringLiteral("Birim"), 50),
        para("Grdv_Spt_ListeFiyati", "Liste_fiat", QStringLiteral("Liste Fiyatı"), 80),
        para("grdv_Spt_isk1", "ORAN1", QStringLiteral("İsk1 %"), 50).hidden(),
        para("grdv_spt_isk2", "ORAN2", QStringLiteral("İsk2 %"), 50).hidden(),
        para("grdv_spt_isk3", "ORAN3", QStringLiteral("İsk3 %"), 50).hidden(),
        para("grdv_spt_isk4", "ORAN4", QStringLiteral("İsk1 %"), 50),
        para("grdv_spt_isk5", "ORAN5", QStringLiteral("Kmp %"), 50),
        para("grdv_spt_KmpIsk", "ORAN6", QStringLiteral("KMP %"), 50).hidden(),
        para("grdv_spt_isk7", "ORAN7", QString(), 50),
        para("grdv_spt_CepIsk", "cep_isk", QStringLiteral("CEP %"), 50),
        para("grdv_spt_OzelFiyat", "OZELFIYAT", QStringLiteral("Özel Fiyat"), 70).hidden(),
        para("Grdv_Spt_NetFiyat", "NETMALIYET", QStringLiteral("Net Fiyat"), 80, Fiyat),
        para("grdv_Spt_KDVNetFiyat", "KDVNETMALIYET", QStringLiteral("KDV'li Net Fiyat"), 90, Fiyat),
        para("Grdv_Spt_NetToplam", "NETTOPLAM", QStringLiteral("Net Toplam"), 90),
        para("Grdv_Spt_KDVNetToplam", "KDVLINETTOPLAM", QStringLiteral("KDV'li Net Toplam"), 100),
        sutun("grdSepetViewRafKodu", "raf_kodu", QStringLiteral("Raf Kodu"), 70),
        sutun("grdSepetViewKampanya", "KAMPANYA", QString(), 30).hidden(),
    };
    // Every header is centred, whatever the cell alignment is.
    for (GridColumn &c : sutunlar)
        c.centredHeader();
    GridSepet->setColumns(sutunlar);

    GridFooterItem miktar;
    miktar.field = QStringLiteral("miktar");
    miktar.kind = GridFooterItem::Kind::Sum;
    miktar.format = QStringLiteral("#,##0.");
    miktar.label = QStringLiteral("T.Miktar");
    // The two footers are the summed quantity and the count of stock codes, which is the number of
    // lines.
    GridSepet->addFooter(miktar);
    GridFooterItem adet;
    adet.field = QStringLiteral("stok_kodu");
    adet.kind = GridFooterItem::Kind::Count;
    adet.format = QStringLiteral("#,##0.");
    GridSepet->addFooter(adet);

    // Hints are computed per record when asked for. The stock-state and factory-stock hints query
    // the database each time.
    GridSepet->setColumnHint(QStringLiteral("grdv_Spt_stokdurum"),
                             [this](int record) { return grdv_Spt_stokdurumGetCellHint(record); });
    GridSepet->setColumnHint(QStringLiteral("grdv_spt_Muadil"),
                             [this](int record) { return grdv_spt_MuadilGetCellHint(record); });
    GridSepet->setColumnHint(QStringLiteral("grdSepetViewFabrikaStok"),
                             [this](int record) { return grdSepetViewFabrikaStokGetCellHint(record); });

    // Balances: green while there is stock, red from 0 down.
    const auto bakiyeRengi = [this](const char *alan) {
        // The inner lambda keeps the field name pointer. The arguments are string literals, which
        // live for the whole program, so the pointer stays valid.
        return [this, alan](int record) -> std::optional<GridCellColours> {
            return BakiyeRengi(GridSepet->rowSet().real(record, QLatin1String(alan)));
        };
    };
    GridSepet->setColumnColours(QStringLiteral("Grdv_Spt_Bakiye"), bakiyeRengi("STOK_BAKIYE"));
    GridSepet->setColumnColours(QStringLiteral("Grdv_Spt_Bakiye1"), bakiyeRengi("STOK_BAKIYE1"));
    GridSepet->setColumnColours(QStringLiteral("Grdv_Spt_Bakiye2"), bakiyeRengi("STOK_BAKIYE2"));
    GridSepet->setColumnColours(QStringLiteral("Grdv_Spt_Bakiye3"), bakiyeRengi("STOK_BAKIYE3"));

    // Rows of products on campaign take the campaign style.
    const TProperties &ayarlar = m_context.properties();
    GridSepet->setNamedStyle(GridStyleName::EvenRow, {colorFromBgr(ayarlar.P_GridFirstColor()), {}, {}});
    GridSepet->setNamedStyle(GridStyleName::OddRow, {colorFromBgr(ayarlar.P_GridNextColor()), {}, {}});
    GridSepet->setNamedStyle(
        GridStyleName::Selection,
        {colorFromBgr(ayarlar.P_GridActiveColor()), colorFromBgr(ayarlar.P_GridActiveTextColor()), {}});
    GridSepet->setNamedStyle(GridStyleName::Campaign, {colorFromBgr(ayarlar.P_GridKmpColor()), {}, {}});
    // The rule reads KAMPANYA as a number, so an empty or non-numeric value reads as 0 and gives
    // no campaign style. The KAMPANYA column itself is hidden.
    GridSepet->addStyleRule(
        QStringLiteral("KAMPANYA"), [](const QVariant &deger) { return deger.toDouble() > 0; },
        GridStyleName::Campaign);
}

// The buttons trigger the actions rather than the slots, so actHemenSiparis and actSepetSil are
// the single entry points for sending the order and deleting the basket.
void TSepetSayfasi::eylemleriKur()
{
    actHemenSiparis = new QAction(QStringLiteral("Sipariş Gönder"), this);
    actHemenSiparis->setObjectName(QStringLiteral("actHemenSiparis"));
    actSepetSil = new QAction(QStringLiteral("Tüm Sepeti Sil"), this);
    actSepetSil->setObjectName(QStringLiteral("actSepetSil"));
    sinir::baglan(btnHemenGonder, &QPushButton::clicked, actHemenSiparis, &QAction::trigger);
    sinir::baglan(btnSepetSil, &QPushButton::clicked, actSepetSil, &QAction::trigger);
    sinir::baglan(actHemenSiparis, &QAction::triggered, this, &TSepetSayfasi::actHemenSiparisExecute);
    sinir::baglan(actSepetSil, &QAction::triggered, this, &TSepetSayfasi::actSepetSilExecute);

    ppSepet = new QMenu(this);
    ppSepet->setObjectName(QStringLiteral("ppSepet"));
    SattrSil1 = ppSepet->addAction(QStringLiteral("Satır Sil"));
    SattrSil1->setObjectName(QStringLiteral("SattrSil1"));
    MiktarDeitir1 = ppSepet->addAction(QStringLiteral("Miktar Değiştir"));
    MiktarDeitir1->setObjectName(QStringLiteral("MiktarDeitir1"));
    mnItemSepet_Excel = ppSepet->addAction(QStringLiteral("Excel'e Aktar"));
    mnItemSepet_Excel->setObjectName(QStringLiteral("mnItemSepet_Excel"));
    // Export starts hidden; ekranAyarlariUygula shows it for central users.
    mnItemSepet_Excel->setVisible(false);
    mmStokKoduKopyalaSpt = ppSepet->addAction(QStringLiteral("Stok Kodu Kopyala"));
    mmStokKoduKopyalaSpt->setObjectName(QStringLiteral("mmStokKoduKopyalaSpt"));
    // Ctrl+C copies the focused cell only while focus is inside this page. For that reason the
    // action is also added to the page itself.
    mmStokKoduKopyalaSpt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mmStokKoduKopyalaSpt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mmStokKoduKopyalaSpt);
    sinir::baglan(SattrSil1, &QAction::triggered, this, &TSepetSayfasi::SattrSil1Click);
    sinir::baglan(MiktarDeitir1, &QAction::triggered, this, &TSepetSayfasi::MiktarDeitir1Click);
    sinir::baglan(mnItemSepet_Excel, &QAction::triggered, this, &TSepetSayfasi::mnItemSepet_ExcelClick);
    sinir::baglan(mmStokKoduKopyalaSpt, &QAction::triggered, this, &TSepetSayfasi::mmStokKoduKopyalaClick);

    // The menu opens at the click point, mapped from the viewport to screen coordinates.
    GridSepet->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(GridSepet->tableView(), &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &yer) { ppSepet->popup(GridSepet->tableView()->viewport()->mapToGlobal(yer)); });
    sinir::baglan(GridSepet, &Grid::cellDoubleClicked, this, &TSepetSayfasi::grdSepetViewCellDblClick);
    // The handler is tied to clicked rather than to state changes, so the states
    // onayDurumunuGoster sets in code never write to the database.
    sinir::baglan(chkSepetOnay, &QCheckBox::clicked, this, &TSepetSayfasi::chkSepetOnayClick);
    // Changing the view reloads the basket.
    sinir::baglan(rdoSepet, &RadyoGrubu::secimDegisti, this, &TSepetSayfasi::rdoSepetClick);
}

// Index 1 means the customer's whole basket; index 0 limits the basket to this user's lines.
bool TSepetSayfasi::tumu() const
{
    return rdoSepet->itemIndex() == 1;
}

const db::RowSet &TSepetSayfasi::sepet() const
{
    return GridSepet->rowSet();
}

// Calls the basket procedure and puts its first row set in the grid. It then deletes lines the
// view hides, refreshes the approval box and writes the totals from the procedure's output
// parameters.
void TSepetSayfasi::actSepetOpenExecute()
{
    const TProgramUser &user = m_context.user();
    // The focused line is found again by its key after the reload.
    QVariant yer;
    // Only a grid already loaded has a meaningful current line. On the first open the cursor goes
    // to row 0.
    if (m_acik && GridSepet->currentRecord() >= 0)
        yer = GridSepet->fieldValue(QStringLiteral("INCKEYNO"));

    // m_acik is cleared during the call: if the procedure throws, it stays false and the line
    // actions refuse to act on a stale grid.
    m_acik = false;
    db::Params params = kullaniciParametreleri(user);
    params << db::Params{
        {QStringLiteral("TUMU"), db::Type::Boolean, db::Direction::Input, tumu()},
        {QStringLiteral("BRUTTUTAR"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("SATIRISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("TOPLAMISK"), db::Type::Real, db::Direction::Output, 0.0},
        {QStringLiteral("KDV"), db::Type::Real, db::Direction::Output, 0.0},
    };
    db::Result sonuc = m_dbSirket.callProcedure(SpSepet, params, SepetZamanAsimi);
    // A result with no row set gives an empty basket rather than an error.
    db::RowSet satirlar = sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets[0]);
    int kayit = 0;
    if (yer.isValid()) {
        const int sutunNo = satirlar.column(QStringLiteral("INCKEYNO"));
        // If the INCKEYNO column is missing or the key is gone because the line was deleted, row 0
        // stays current. For example, key 57 found at row 3 after the reload makes row 3 current.
        for (int i = 0; sutunNo >= 0 && i < satirlar.rowCount(); ++i) {
            if (satirlar.at(i, sutunNo) == yer) {
                kayit = i;
                break;
            }
        }
    }
    GridSepet->setRowSet(std::move(satirlar), kayit);
    m_acik = true;
    // The database count is compared with the rows just shown. The grid is not reloaded
    // afterwards, because the removed lines were never in it.
    const QStringList cikanlar = gorunmeyenSatirlariCikar(m_dbSirket, user, tumu(), GridSepet->rowCount());
    if (!cikanlar.isEmpty())
        MesajGoster(gorunmeyenSatirMesaji(cikanlar), MesajDikkat);

    // The approval box is updated before the empty check, so an empty basket also shows it
    // checked.
    onayDurumunuGoster();
    // An empty basket clears the totals instead of reading the output parameters.
    if (GridSepet->rowCount() == 0) {
        actSepetAltBosaltExecute();
        return;
    }
    // A failure while writing the totals is shown as a warning and does not undo the reload.
    try {
        QVariantHash ciktilar;
        for (auto it = sonuc.outputs.cbegin(); it != sonuc.outputs.cend(); ++it)
            ciktilar.insert(it.key(), it.value());
        toplamlariYaz(ciktilar);
    } catch (const std::exception &hata) {
        MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(hata.what()), MesajDikkat);
    }
}

// Ara Toplam is gross minus discount, and Genel Toplam adds VAT to that. For example, 1000 gross,
// 150 discount and 153 VAT give 850 and 1003. A missing key reads as 0.
void TSepetSayfasi::toplamlariYaz(const QVariantHash &ciktilar)
{
    const double brut = ciktilar.value(QStringLiteral("bruttutar")).toDouble();
    const double iskonto = ciktilar.value(QStringLiteral("toplamisk")).toDouble();
    const double kdv = ciktilar.value(QStringLiteral("kdv")).toDouble();
    numBrutTutar->setValue(brut);
    numIskonto->setValue(iskonto);
    numSatirIskTutar->setValue(ciktilar.value(QStringLiteral("satirisk")).toDouble());
    numAraToplam->setValue(brut - iskonto);
    numKDV->setValue(kdv);
    numGenelToplam->setValue(brut - iskonto + kdv);
}

// Clears the five visible totals; the hidden line-discount box keeps its last value.
void TSepetSayfasi::actSepetAltBosaltExecute()
{
    for (SayiKutusu *kutu : {numBrutTutar, numIskonto, numAraToplam, numKDV, numGenelToplam})
        kutu->setValue(0);
}

// Reloads only while a session is open; before login the page keeps what it shows.
void TSepetSayfasi::tabSepetShow()
{
    if (m_context.OturumAcik)
        actSepetOpenExecute();
}

void TSepetSayfasi::rdoSepetClick()
{
    actSepetOpenExecute();
}

// Writes one line's approval by its INCKEYNO, then reloads so the grid and the approval box show
// the database's state.
void TSepetSayfasi::onayYaz(int record, int onay)
{
    db::Query query(m_dbSirket, SqlSepetSatirOnay);
    query.bindInt(QStringLiteral("onay"), onay);
    query.bindInt(QStringLiteral("inckeyno"), GridSepet->rowSet().integer(record, QStringLiteral("INCKEYNO")));
    query.exec();
    actSepetOpenExecute();
}

void TSepetSayfasi::onayDurumunuGoster()
{
    // The box tells what the lines are: all approved, none, or some (partly checked; a click then
    // approves every line).
    const db::RowSet &satirlar = GridSepet->rowSet();
    const int sutunNo = satirlar.column(QStringLiteral("sp_onay"));
    int onayli = 0;
    for (int i = 0; sutunNo >= 0 && i < satirlar.rowCount(); ++i)
        onayli += satirlar.at(i, sutunNo).toInt() != 0 ? 1 : 0;
    const int toplam = satirlar.rowCount();
    // Signals are blocked so that the state set here reaches no listener of the box.
    QSignalBlocker sessiz(chkSepetOnay);
    // Some lines approved, for example 3 of 5, shows partly checked. setCheckState with
    // PartiallyChecked turns tristate on.
    if (toplam > 0 && onayli > 0 && onayli < toplam) {
        chkSepetOnay->setCheckState(Qt::PartiallyChecked);
        chkSepetOnay->setText(QStringLiteral("Tümünü Seç"));
        return;
    }
    // Tristate is turned off again, so a user click toggles only between checked and unchecked.
    chkSepetOnay->setTristate(false);
    // An empty basket counts as all approved.
    const bool hepsi = toplam == 0 || onayli == toplam;
    chkSepetOnay->setChecked(hepsi);
    chkSepetOnay->setText(hepsi ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
}

void TSepetSayfasi::chkSepetOnayClick()
{
    // Without a loaded basket nothing is written, and the box is reset to the lines' state, which
    // undoes the click.
    if (!m_acik || GridSepet->rowCount() == 0) {
        onayDurumunuGoster();
        return;
    }
    const TProgramUser &user = m_context.user();
    // secili is true only for Checked. From the partly checked state a click lands on Checked,
    // which approves every line, while Unchecked clears every line.
    const bool secili = chkSepetOnay->checkState() == Qt::Checked;
    chkSepetOnay->setText(secili ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    db::Query query(m_dbSirket);
    // In the whole view the statement covers every line of the customer. In the user view
    // SqlSepetOnayKullanici is appended on a new line, with the representative flag, code and
    // terminal it uses bound.
    if (tumu()) {
        query.setStatement(SqlSepetOnayHepsi);
    } else {
        query.setStatement(SqlSepetOnayHepsi + QLatin1Char('\n') + SqlSepetOnayKullanici);
        query.bindText(QStringLiteral("plasiyermi"), user.Plasiyermi);
        query.bindText(QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu);
        query.bindInt(QStringLiteral("terminal_no"), user.TerninalNo);
    }
    query.bindInt(QStringLiteral("onay"), secili ? 1 : 0);
    query.bindText(QStringLiteral("cari_kodu"), user.CariKodu);
    query.exec();
    actSepetOpenExecute();
}

// Deletes the current line by its INCKEYNO after the user confirms.
void TSepetSayfasi::SattrSil1Click()
{
    if (!m_acik || GridSepet->rowCount() == 0)
        return;
    if (!SorguGoster(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    const qint64 anahtar = GridSepet->fieldValue(QStringLiteral("INCKEYNO")).toLongLong();
    try {
        db::Query query(m_dbSirket, SqlSepetDeleteID);
        query.bindInt(QStringLiteral("KEY"), anahtar);
        query.exec();
    } catch (const std::exception &) {
        // The grid shows what the basket holds now, also when the delete failed.
        actSepetOpenExecute();
        // The error is rethrown after the reload, so the caller still sees the failure.
        throw;
    }
    actSepetOpenExecute();
}

void TSepetSayfasi::actSepetSilExecute()
{
    if (!m_acik || GridSepet->rowCount() == 0)
        return;
    if (!SorguGoster(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    const TProgramUser &user = m_context.user();
    try {
        db::Query query(m_dbSirket, SqlSepetDelete);
        kullaniciParametreleriniBagla(query, user);
        // TUMU passes the current view choice to the delete statement, together with the user
        // parameters.
        query.bindBool(QStringLiteral("TUMU"), tumu());
        query.exec();
    } catch (const std::exception &) {
        actSepetOpenExecute();
        throw;
    }
    actSepetOpenExecute();
}

// Opens the add-to-basket dialog and refreshes the search result only when the dialog wrote a
// line. Returns whether it wrote one.
bool TSepetSayfasi::SiparisEkleAc(const QString &stokKodu, const QString &kaynak)
{
    const bool yazildi = ::SiparisEkleAc(m_context, m_dbSirket, stokKodu, kaynak, window());
    if (yazildi)
        katalogSonucunuTazele();
    return yazildi;
}

void TSepetSayfasi::katalogSonucunuTazele()
{
    // The search grid marks the products in the basket: it shows the new state at once.
    if (KatalogHizmeti *katalog = m_context.hizmetler().bul<KatalogHizmeti>())
        katalog->sonucuTazele();
}

// Reopens the dialog for the current line's stock code with source "sepet", then reloads whether
// or not anything changed.
void TSepetSayfasi::MiktarDeitir1Click()
{
    if (!m_acik || GridSepet->rowCount() == 0)
        return;
    SiparisEkleAc(GridSepet->fieldValue(QStringLiteral("stok_kodu")).toString(), QStringLiteral("sepet"));
    actSepetOpenExecute();
}

// The action depends on the column: equivalents open when muadil > 0, the picture opens when IMG
// is "1", and any other column opens the add-to-basket dialog for that line.
void TSepetSayfasi::grdSepetViewCellDblClick(int record, const QString &sutun)
{
    // record may be -1 or outside the loaded rows, and then nothing happens.
    if (!m_acik || record < 0 || record >= GridSepet->rowCount())
        return;
    const db::RowSet &satirlar = GridSepet->rowSet();
    UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>();
    if (sutun == QLatin1String("grdv_spt_Muadil")) {
        if (satirlar.integer(record, QStringLiteral("muadil")) > 0 && pencereler) {
            const KatalogHizmeti *katalog = m_context.hizmetler().bul<KatalogHizmeti>();
            // The equivalents window follows the search page's column view when a catalogue
            // service is registered, and the default view otherwise.
            pencereler->muadilleriGoster(satirlar.integer(record, QStringLiteral("muadil_kod")),
                                         katalog ? muadilKolonGorunumu(*katalog) : MuadilKolonGorunumu());
            // The grid is reloaded after the window so it shows whatever changed while the window
            // was open.
            actSepetOpenExecute();
        }
        return;
    }
    if (sutun == QLatin1String("grdSepetViewResim")) {
        if (satirlar.text(record, QStringLiteral("IMG")) == QLatin1String("1") && pencereler)
            pencereler->resimGoster(satirlar.text(record, QStringLiteral("stok_kodu")),
                                    satirlar.text(record, QStringLiteral("STOK_ADI")), nullptr, -1);
        return;
    }
    SiparisEkleAc(satirlar.text(record, QStringLiteral("stok_kodu")), QStringLiteral("sepet"));
    actSepetOpenExecute();
}

// Applies the same limit rules as the hook built in SepetSayfalariniKur, shows the lookup and
// returns the code it leaves in deger.
QString TSepetSayfasi::acikSepetSec(const AcikSepetRehberi &rehber)
{
    RehberKisitlari kisitlar;
    if (rehber.tur == AcikSepetRehberi::PlasiyerAcikSepet)
        kisitlar << RehberKisit::plasiyer(rehber.plasiyerKodu);
    else if (rehber.tur == AcikSepetRehberi::MusteriAcikSepet)
        kisitlar = rehberKisitlari(rehber.cariKisitlari);
    QString deger;
    TRehber::RehberCreate(m_dbSirket, TRehberListType(rehber.tur), false, deger, kisitlar, &m_context.properties(),
                          window());
    return deger;
}

void TSepetSayfasi::musteriYukle(const QString &cariKodu, int terminalNo)
{
    // The frame hears of the new customer and brings the basket up to date.
    MusteriYukle(m_context, m_dbSirket, cariKodu, terminalNo);
}

// Runs for representatives only. The lookup lists open baskets under the user's code, and a chosen
// customer is loaded on terminal 1.
void TSepetSayfasi::ackSepetSecimExecute()
{
    const TProgramUser &user = m_context.user();
    if (!user.plasiyer())
        return;
    AcikSepetRehberi rehber;
    rehber.tur = AcikSepetRehberi::PlasiyerAcikSepet;
    rehber.plasiyerKodu = user.KullaniciKodu;
    const QString kod = acikSepetSec(rehber);
    if (!kod.isEmpty())
        musteriYukle(kod, 1);
}

// Runs for central users only and lists every open basket, with no limit.
void TSepetSayfasi::ackTumSepetSecimExecute()
{
    if (!m_context.user().merkezKullanicisi())
        return;
    AcikSepetRehberi rehber;
    rehber.tur = AcikSepetRehberi::TumAcikSepet;
    const QString kod = acikSepetSec(rehber);
    if (!kod.isEmpty())
        musteriYukle(kod, 1);
}

// Runs for representatives only and lists the baskets of customers within the user's customer
// limits.
void TSepetSayfasi::ackMusteriSepetSecimExecute()
{
    const TProgramUser &user = m_context.user();
    if (!user.plasiyer())
        return;
    AcikSepetRehberi rehber;
    rehber.tur = AcikSepetRehberi::MusteriAcikSepet;
    rehber.cariKisitlari = user.PlasiyerCariKisit;
    const QString kod = acikSepetSec(rehber);
    if (!kod.isEmpty())
        musteriYukle(kod, 1);
}

bool TSepetSayfasi::BasketHasLines()
{
    // Asked while the program closes: a basket that can not be read does not hold it open.
    try {
        // The view is forced to the whole basket without firing rdoSepetClick, which would reload
        // a second time. The choice stays changed after the call.
        const QSignalBlocker sessiz(rdoSepet);
        rdoSepet->setItemIndex(1);
        actSepetOpenExecute();
        return GridSepet->rowCount() > 0;
    } catch (const db::Error &) {
        return false;
    }
}

void TSepetSayfasi::mmStokKoduKopyalaClick()
{
    // The shortcut copies only while the page is shown.
    if (isVisible())
        GridSepet->copyFocusedCell();
}

void TSepetSayfasi::mnItemSepet_ExcelClick()
{
    SaveToExcel(*GridSepet);
}

// For bayi users the hint is only the stock state's own text. Other users get the last incoming
// order (date and quantity) and, for representatives, the customer order quantity, joined by a
// newline even when one of them is empty.
QString TSepetSayfasi::grdv_Spt_stokdurumGetCellHint(int record)
{
    const TProgramUser &user = m_context.user();
    const db::RowSet &satirlar = GridSepet->rowSet();
    if (user.bayi())
        return stokdurumu::ipucu(satirlar.text(record, QStringLiteral("stok_durum")));
    const QString stokKodu = satirlar.text(record, QStringLiteral("stok_kodu"));
    QString gelen;
    {
        db::Query query(m_dbSirket, SqlGelenSiparis);
        query.bindText(QStringLiteral("STOKKODU"), stokKodu);
        const db::RowSet &rs = query.open();
        // Only the first row is used: column 0 holds the date and column 1 the quantity.
        if (!rs.isEmpty())
            gelen = QStringLiteral("Siparis Tarihi:") + format::date(db::RowSet::toDateTime(rs.at(0, 0)).date()) +
                    QLatin1Char(' ') + miktarMetni(rs.at(0, 1).toDouble()) + QStringLiteral(" Adet");
    }
    QString musteri;
    {
        db::Query query(m_dbSirket, SqlMusteriSiparisi);
        query.bindText(QStringLiteral("STOKKODU"), stokKodu);
        const db::RowSet &rs = query.open();
        // The customer-order query runs for every user, but its text is kept only for
        // representatives.
        if (!rs.isEmpty() && user.plasiyer())
            musteri =
                QStringLiteral("Müşteri Siparişi :") + miktarMetni(rs.at(0, 0).toDouble()) + QStringLiteral(" Adet");
    }
    return gelen + QLatin1Char('\n') + musteri;
}

QString TSepetSayfasi::grdv_spt_MuadilGetCellHint(int record)
{
    // muadil 1 and 2 have texts; 0 or any other value gives no hint.
    const qint64 muadil = GridSepet->rowSet().integer(record, QStringLiteral("muadil"));
    if (muadil == 1)
        return QStringLiteral("Muadili var, stokta mevcut");
    if (muadil == 2)
        return QStringLiteral("Muadili var, stokta mevcut değil");
    return QString();
}

QString TSepetSayfasi::grdSepetViewFabrikaStokGetCellHint(int record)
{
    // Queries the supplier stock text each time a hint is asked for, with the user's plasiyer flag
    // as a parameter. It uses the first column of the first row and returns empty when there is no
    // row.
    db::Query query(m_dbSirket, SqlTedarikciStokAciklama);
    query.bindText(QStringLiteral("STOKKODU"), GridSepet->rowSet().text(record, QStringLiteral("stok_kodu")));
    query.bindBool(QStringLiteral("PLASIYERMI"), m_context.user().plasiyer());
    const db::RowSet &rs = query.open();
    return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
}

void TSepetSayfasi::kolonDuzeniUygula(const QString &anahtar, int deger)
{
    // Values 0 and 2 hide the columns and any other value shows them, so 1 shows. Keys are
    // compared in lower case, and an unknown key matches no column.
    const bool goster = deger != 0 && deger != 2;
    for (const QString &ad : kolonAnahtarlari().value(anahtar.toLower()))
        GridSepet->setColumnVisible(ad, goster);
}

void TSepetSayfasi::nesneGorunurluguUygula(const QList<NesneGorunurlugu> &nesneler)
{
    // Each name is tried first as a grid column, then as a child action such as actSepetSil or
    // mnItemSepet_Excel. A name that matches neither is ignored.
    for (const NesneGorunurlugu &nesne : nesneler) {
        if (GridSepet->hasColumn(nesne.nesneAdi))
            GridSepet->setColumnVisible(nesne.nesneAdi, nesne.gorunur);
        else if (auto *eylem = findChild<QAction *>(nesne.nesneAdi))
            eylem->setVisible(nesne.gorunur);
    }
}

QStringList TSepetSayfasi::kolonDuzeniAnahtarlari()
{
    QStringList anahtarlar = kolonAnahtarlari().keys();
    // Sorted because QHash keys come in no fixed order.
    anahtarlar.sort();
    return anahtarlar;
}

void TSepetSayfasi::ekranAyarlariUygula()
{
    const TProperties &ayarlar = m_context.properties();
    const TProgramUser &user = m_context.user();
    // A non-empty caption from the settings replaces the column header; an empty one keeps the
    // default.
    const auto baslik = [this](const QString &ad, const QString &metin) {
        if (!metin.isEmpty())
            GridSepet->setColumnCaption(ad, metin);
    };
    baslik(QStringLiteral("grdv_Spt_stokdurum"), ayarlar.StokDurumCaption);
    // The stock-state and balance columns share a caption, and the numbered ones 1 to 3 take
    // StokDurumCaption1 to 3.
    baslik(QStringLiteral("Grdv_Spt_Bakiye"), ayarlar.StokDurumCaption);
    const QStringList ekler = {ayarlar.StokDurumCaption1, ayarlar.StokDurumCaption2, ayarlar.StokDurumCaption3};
    for (int i = 0; i < 3; ++i) {
        baslik(QStringLiteral("grdv_Spt_stokdurum") + QString::number(i + 1), ekler.at(i));
        baslik(QStringLiteral("Grdv_Spt_Bakiye") + QString::number(i + 1), ekler.at(i));
    }
    // IskKolon1 to 7 map in order onto the seven discount columns; the sixth is grdv_spt_KmpIsk.
    const QStringList iskontolar = {ayarlar.IskKolon1, ayarlar.IskKolon2, ayarlar.IskKolon3, ayarlar.IskKolon4,
                                    ayarlar.IskKolon5, ayarlar.IskKolon6, ayarlar.IskKolon7};
    const QStringList iskontoSutunlari = {QStringLiteral("grdv_Spt_isk1"), QStringLiteral("grdv_spt_isk2"),
                                          QStringLiteral("grdv_spt_isk3"), QStringLiteral("grdv_spt_isk4"),
                                          QStringLiteral("grdv_spt_isk5"), QStringLiteral("grdv_spt_KmpIsk"),
                                          QStringLiteral("grdv_spt_isk7")};
    for (int i = 0; i < iskontoSutunlari.size(); ++i)
        baslik(iskontoSutunlari.at(i), iskontolar.at(i));
    // The CEP discount column shows only for representatives, and export only for central users.
    GridSepet->setColumnVisible(QStringLiteral("grdv_spt_CepIsk"), user.plasiyer());
    mnItemSepet_Excel->setVisible(user.merkezKullanicisi());
}
