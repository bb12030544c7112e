/*
 * Loads and shows the finance area's simple lists: pending cheques and notes, BA/BS, bank accounts
 * and earned points. TFinansListeleri runs each fixed query on the company connection and returns
 * a new shared row set, which the pages place in their grids. BA/BS works differently: babsYukle
 * keeps its result and emits babsYuklendi, and each BA/BS page connected to that signal refills
 * its grid from sonBabs(). Every grid here is read-only with whole-row selection, and all but the
 * bank list get a right-click menu that exports the grid to a spreadsheet.
 */
#include "finance/finanslisteleri.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "db/query.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Alignment for numeric columns: right-aligned and vertically centred.
const Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The view's object name is the grid's name plus "View", for example "grdEvrakView". sutun builds
// the column names on this same prefix.
Grid *listeGridi(QWidget *sayfa, const char *ad)
{
    auto *g = new Grid(sayfa);
    g->setObjectName(QLatin1String(ad));
    g->tableView()->setObjectName(QLatin1String(ad) + QStringLiteral("View"));
    g->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// A column's name joins the grid, "View" and the short name, so "grdPuan" and "Puan" give
// "grdPuanViewPuan". The field alan is the row-set column, kept separate from that name.
GridColumn sutun(const char *grid, const char *ad, const char *alan, const QString &baslik, int genislik)
{
    return gridColumn(QLatin1String(grid) + QStringLiteral("View") + QLatin1String(ad), QLatin1String(alan), baslik,
                      genislik);
}

// Puts a "Getir" button in its own row above the grid, pushed to the left by a stretch.
QPushButton *getirDugmesi(QWidget *sayfa, const char *ad, QVBoxLayout *duzen)
{
    auto *d = new QPushButton(QStringLiteral("Getir"), sayfa);
    d->setObjectName(QLatin1String(ad));
    auto *ust = new QHBoxLayout;
    ust->addWidget(d);
    ust->addStretch(1);
    duzen->addLayout(ust);
    return d;
}

} // namespace

// The menu is owned by sahibi and named "pm" plus menuAdi, and its action is named menuAdi, so
// "mmEvrakExcel" gives "pmmmEvrakExcel". Both connections use sahibi as their context.
void excelMenusuBagla(Grid *grid, QWidget *sahibi, const QString &menuAdi)
{
    auto *menu = new QMenu(sahibi);
    menu->setObjectName(QStringLiteral("pm") + menuAdi);
    QAction *excel = menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(menuAdi);
    grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click point arrives in viewport coordinates and is mapped to the screen before the menu
    // pops up.
    sinir::baglan(grid->tableView(), &QWidget::customContextMenuRequested, sahibi,
                  [grid, menu](const QPoint &p) { menu->popup(grid->tableView()->viewport()->mapToGlobal(p)); });
    // Exports whatever the grid holds at the moment of the click.
    sinir::baglan(excel, &QAction::triggered, sahibi, [grid] { SaveToExcel(*grid); });
}

TFinansListeleri::TFinansListeleri(db::Connection &dbSirket) : m_dbSirket(dbSirket)
{
}

void TFinansListeleri::babsYukle(const QVariant &cariKodu)
{
    // The result is stored before the signal goes out, so the connected pages read the new set
    // from sonBabs().
    m_babs = ac(SqlBABS, QStringLiteral("CARIKOD"), cariKodu);
    Q_EMIT babsYuklendi();
}

std::shared_ptr<const db::RowSet> TFinansListeleri::ac(const QString &cumle, const QString &parametre,
                                                       const QVariant &deger)
{
    db::Query q(m_dbSirket, cumle);
    // A value is bound only when a parameter name is given, and always as text. banka passes an
    // empty name, so its query runs without parameters.
    if (!parametre.isEmpty())
        q.bind(parametre, deger, db::Type::Text);
    // Each call opens the query again and returns a new row set.
    return std::make_shared<const db::RowSet>(q.open());
}

std::shared_ptr<const db::RowSet> TFinansListeleri::evrak(const QString &cariKodu)
{
    return ac(SqlCekSenet, QStringLiteral("CARIKOD"), cariKodu);
}

std::shared_ptr<const db::RowSet> TFinansListeleri::banka()
{
    return ac(SqlBankaBilgileri, QString(), QVariant());
}

std::shared_ptr<const db::RowSet> TFinansListeleri::puan(const QString &cariKodu)
{
    return ac(SqlPuan, QStringLiteral("CARIKOD"), cariKodu);
}

// --- Beklemedeki Evrak Listesi ---

TEvrakListesiSayfasi::TEvrakListesiSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent)
    : QWidget(parent), m_context(context), m_listeler(listeler)
{
    setObjectName(QStringLiteral("tabEvrakListesi"));
    auto *duzen = new QVBoxLayout(this);
    btnEvrakGetir = getirDugmesi(this, "btnEvrakGetir", duzen);
    grdEvrak = listeGridi(this, "grdEvrak");
    const char *g = "grdEvrak";
    grdEvrak->setColumns({
        sutun(g, "EvrakTipi", "EVRAK_TIPI", QStringLiteral("Evrak Tipi"), 70),
        sutun(g, "EvrakNo", "EVRAKNO", QStringLiteral("Evrak No"), 110),
        sutun(g, "VadeTarihi", "VADETARIH", QStringLiteral("Vade Tarihi"), 90).format(format::TarihFormati),
        sutun(g, "AsilBorclu", "ASIL_BORCLU", QStringLiteral("Asıl Borçlu"), 200),
        sutun(g, "Tutar", "TUTAR", QStringLiteral("Tutar"), 100).format(format::ParaFormati).align(Sag),
        sutun(g, "EvrakBilgi", "EVRAK_BILGI", QStringLiteral("Bankası / Düzenlendiği Yer"), 160),
        sutun(g, "SeriNo", "SERINO", QStringLiteral("Seri No"), 90),
        sutun(g, "CiroTarih", "CIRO_TARIH", QStringLiteral("Ciro Tarihi"), 90).format(format::TarihFormati).hidden(),
        sutun(g, "CiroAdi", "CIRO_ISIM", QStringLiteral("Ciro Edilen"), 160).hidden(),
    });
    // The footer sums TUTAR in the tooltip money format and has no caption.
    grdEvrak->addFooter({QStringLiteral("TUTAR"), GridFooterItem::Kind::Sum, format::IpucuParaFormati, QString()});
    duzen->addWidget(grdEvrak, 1);
    excelMenusuBagla(grdEvrak, this, QStringLiteral("mmEvrakExcel"));
    sinir::baglan(btnEvrakGetir, &QPushButton::clicked, this, &TEvrakListesiSayfasi::btnEvrakGetirClick);
}

void TEvrakListesiSayfasi::btnEvrakGetirClick()
{
    // The list is read again on every click. Afterwards the main window's wait display is hidden
    // when there is a main window.
    grdEvrak->setRowSet(m_listeler.evrak(m_context.user().CariKodu));
    if (AnaPencere *frame = m_context.anaPencere())
        frame->beklemeGizle();
}

// --- BA / BS ---

namespace {

// Shared by both BA/BS pages, so they show the same fields; only the column names differ, through
// the grid prefix.
QList<GridColumn> babsSutunlari(const char *g)
{
    return {
        sutun(g, "CariKodu", "CARI_KODU", QStringLiteral("Cari Kodu"), 80),
        sutun(g, "CariIsim", "CARI_ISIM", QStringLiteral("Cari İsim"), 220),
        sutun(g, "VergiDairesi", "vergi_dairesi", QStringLiteral("Veri Dairesi"), 150),
        sutun(g, "VergiNo", "vergi_no", QStringLiteral("Vergi No"), 100),
        sutun(g, "Ay", "AY", QStringLiteral("Ay"), 70),
        sutun(g, "BelgeAdedi", "BELGE_ADEDI", QStringLiteral("Belge Adedi"), 70).align(Sag),
        sutun(g, "Tip", "TIP", QStringLiteral("Tip"), 40),
        sutun(g, "Toplam", "NETTOPLAM", QStringLiteral("Toplam"), 110).format(format::ParaFormati).align(Sag),
    };
}

} // namespace

TBABSSayfasi::TBABSSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent)
    : QWidget(parent), m_context(context), m_listeler(listeler)
{
    setObjectName(QStringLiteral("tabBABS"));
    auto *duzen = new QVBoxLayout(this);
    grdBABS = listeGridi(this, "grdBABS");
    grdBABS->setColumns(babsSutunlari("grdBABS"));
    duzen->addWidget(grdBABS, 1);
    excelMenusuBagla(grdBABS, this, QStringLiteral("mmBABSExcel"));
    // Fires on every babsYukle, including loads started by the support desk page when both pages
    // share this TFinansListeleri.
    sinir::baglan(&listeler, &TFinansListeleri::babsYuklendi, this,
                  [this] { grdBABS->setRowSet(m_listeler.sonBabs()); });
}

void TBABSSayfasi::tabBABSShow()
{
    // Loads the BA/BS list for the logged-in user's customer code each time the page is shown.
    m_listeler.babsYukle(m_context.user().CariKodu);
}

// --- BA - BS (sales support desk) ---

TBABSDestekSayfasi::TBABSDestekSayfasi(TFinansListeleri &listeler, QWidget *parent)
    : QWidget(parent), m_listeler(listeler)
{
    setObjectName(QStringLiteral("tabBABSListesi"));
    auto *duzen = new QVBoxLayout(this);
    btnBABS = new QPushButton(QStringLiteral("Yenile"), this);
    btnBABS->setObjectName(QStringLiteral("btnBABS"));
    auto *ust = new QHBoxLayout;
    ust->addWidget(btnBABS);
    ust->addStretch(1);
    duzen->addLayout(ust);
    grdBABSListesi = listeGridi(this, "grdBABSListesi");
    grdBABSListesi->setColumns(babsSutunlari("grdBABSListesi"));
    duzen->addWidget(grdBABSListesi, 1);
    excelMenusuBagla(grdBABSListesi, this, QStringLiteral("mmBABS"));
    sinir::baglan(btnBABS, &QPushButton::clicked, this, &TBABSDestekSayfasi::btnBABSClick);
    sinir::baglan(&listeler, &TFinansListeleri::babsYuklendi, this,
                  [this] { grdBABSListesi->setRowSet(m_listeler.sonBabs()); });
}

void TBABSDestekSayfasi::btnBABSClick()
{
    // Loads with a null QVariant in place of a customer code. The result reaches every connected
    // BA/BS page through babsYuklendi.
    m_listeler.babsYukle(QVariant());
}

// --- Banka Hesapları ---

TBankaHesaplariSayfasi::TBankaHesaplariSayfasi(TFinansListeleri &listeler, QWidget *parent)
    : QWidget(parent), m_listeler(listeler)
{
    setObjectName(QStringLiteral("tabBankaHesaplari"));
    auto *duzen = new QVBoxLayout(this);
    grdBanka = listeGridi(this, "grdBanka");
    const char *g = "grdBanka";
    grdBanka->setColumns({
        sutun(g, "BankaAdi", "banka_adi", QStringLiteral("Banka Adı"), 140),
        sutun(g, "Subesi", "subesi", QStringLiteral("Şubesi"), 180),
        sutun(g, "HesapNo", "hesap_no", QStringLiteral("Hesap No"), 120),
        sutun(g, "IbanNo", "iban_no", QStringLiteral("IBAN No"), 260),
        sutun(g, "Aciklama", "aciklama", QStringLiteral("Açıklama"), 160),
    });
    duzen->addWidget(grdBanka, 1);
}

void TBankaHesaplariSayfasi::tabBankaShow()
{
    // The bank list is read again each time the page is shown.
    grdBanka->setRowSet(m_listeler.banka());
}

// --- Kazanılan Puanlar ---

TPuanSayfasi::TPuanSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent)
    : QWidget(parent), m_context(context), m_listeler(listeler)
{
    setObjectName(QStringLiteral("tabPuan"));
    auto *duzen = new QVBoxLayout(this);
    BtnPuan = getirDugmesi(this, "BtnPuan", duzen);
    grdPuan = listeGridi(this, "grdPuan");
    const char *g = "grdPuan";
    grdPuan->setColumns({
        sutun(g, "Tarih", "TARIH", QStringLiteral("Tarih"), 90).format(format::TarihFormati),
        sutun(g, "BelgeNo", "BELGE_NO", QStringLiteral("Belge No"), 140),
        sutun(g, "Aciklama", "ACIKLAMA", QStringLiteral("Açıklama"), 200),
        sutun(g, "Puan", "PUAN", QStringLiteral("Puan"), 80).align(Sag),
    });
    // The points footer sums PUAN and carries the caption "Toplam".
    grdPuan->addFooter(
        {QStringLiteral("PUAN"), GridFooterItem::Kind::Sum, format::IpucuParaFormati, QStringLiteral("Toplam")});
    duzen->addWidget(grdPuan, 1);
    excelMenusuBagla(grdPuan, this, QStringLiteral("mmPuanExcel"));
    sinir::baglan(BtnPuan, &QPushButton::clicked, this, &TPuanSayfasi::BtnPuanClick);
}

void TPuanSayfasi::BtnPuanClick()
{
    // The points are read again on every click, always for the logged-in user's customer.
    grdPuan->setRowSet(m_listeler.puan(m_context.user().CariKodu));
}
