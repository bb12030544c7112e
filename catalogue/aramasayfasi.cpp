/*
 * The product search page: it puts the criteria panel above a tab widget that holds the result
 * grid (with its legend and price panel) and the OEM numbers page, runs searches through the
 * search service and shows their rows. A search goes from a panel signal to actBulExecute, then to
 * qryListeAc and the service's araBekle, whose callback may hand over a large answer's first rows
 * before the rest. m_qryListe is the row set shared with the grid, and m_kaydirmaBagli decides
 * whether a change of the current row refills the price panel. The constructor builds the widgets
 * before gridiKur, menuyuKur and ipuclariniKur use them. The lists and the column layout come
 * later, from girisSonrasiYukle, and the rights come from baslangicBitti.
 */
#include "catalogue/aramasayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/core/yetkiler.h"
#include "catalogue/aramakolonlari.h"
#include "catalogue/aramakriterpaneli.h"
#include "catalogue/aramasorgulari.h"
#include "catalogue/kolonayar.h"
#include "catalogue/oemsayfasi.h"
#include "catalogue/tedarikci.h"
#include "catalogue/urunbilgipaneli.h"
#include "db/connection.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shown by actBulExecute and btnGorunumClick when the panel's texts hold no criterion.
const QString KriterYokMesaji = QStringLiteral("En az bir kriter seçmelisiniz...");
const QString DurdurulduMesaji = QStringLiteral("Arama durduruldu; önceki sonuç gösteriliyor.");
// The %1 is the row count of the first part, formatted with no decimals; 500 rows give "İlk 500
// ürün gösteriliyor; arama sürüyor...".
const QString IlkSatirlarMesaji = QStringLiteral("İlk %1 ürün gösteriliyor; arama sürüyor...");
const QString IlkSatirlardaDurduMesaji = QStringLiteral("Arama durduruldu; ilk %1 ürün gösteriliyor.");
// A search that answers within this time shows no wait window.
constexpr int BeklemeGecikmesi = 300;
const QString AramaYetkisiYok = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");

// The captions in this file hold Turkish letters outside Latin-1, so literals are read as UTF-8.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The object name is what makes the label findable later: stokDurumuIpucu looks up
// "lblStokDurumInfoArayiniz" with findChild and reads its text.
QLabel *etiket(const char *ad, const char *metin, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(metin), parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

// A legend entry: a picture and its caption, on a panel of its own (some are shown or hidden).
QWidget *lejantKalemi(const char *ad, const QIcon &simge, const QString &metin, const QString &ipucu, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(ad));
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(3);
    // A null icon gives a caption-only entry. The campaign entry is built this way and shows its
    // colour through the panel background instead.
    if (!simge.isNull()) {
        auto *resim = new QLabel(panel);
        resim->setPixmap(simge.pixmap(16, 16));
        l->addWidget(resim);
    }
    l->addWidget(new QLabel(metin, panel));
    // The tooltip is set on the whole entry, so hovering over either the picture or the caption
    // shows it. An empty hint sets none.
    if (!ipucu.isEmpty())
        panel->setToolTip(ipucu);
    return panel;
}

} // namespace

// m_yordam starts as the list procedure to match the list view. gridiKur, menuyuKur and
// ipuclariniKur all dereference m_grdArama, so they must run after sonucSayfasiniKur has created
// it.
TAramaSayfasi::TAramaSayfasi(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_hizmet(context), m_yordam(arama::ListeYordami)
{
    setObjectName(sayfa::Arama.metin);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    yerlesim->setSpacing(2);
    m_kriterler = new TAramaKriterPaneli(this);
    yerlesim->addWidget(m_kriterler);
    yerlesim->addWidget(sonucSayfasiniKur(), 1);
    kriterleriBagla();
    gridiKur();
    menuyuKur();
    ipuclariniKur();
}

TAramaSayfasi::~TAramaSayfasi() = default;

// The service is looked up on every call and may be absent from a build. Several callers test the
// pointer, and urunEylemleriniAyarla disables the menu entries that need it.
UrunPencereleriHizmeti *TAramaSayfasi::urunPencereleri() const
{
    return m_context.hizmetler().bul<UrunPencereleriHizmeti>();
}

// A column name the grid does not have counts as visible; only a column that exists and is hidden
// gives false.
bool TAramaSayfasi::sutunGorunur(const QString &sutun) const
{
    return !m_grdArama->hasColumn(sutun) || m_grdArama->isColumnVisible(sutun);
}

// An unknown column gives an empty caption rather than an error.
QString TAramaSayfasi::sutunBasligi(const QString &sutun) const
{
    return m_grdArama->hasColumn(sutun) ? m_grdArama->columnCaption(sutun) : QString();
}

// This lets another object follow layout changes. GetGridValues emits the signal after each layout
// is read, and the connection is tied to the lifetime of baglam.
void TAramaSayfasi::kolonDuzeniIzle(QObject *baglam, std::function<void(const KolonDuzeni &)> izleyici)
{
    sinir::baglan(this, &TAramaSayfasi::kolonDuzeniDegisti, baglam, std::move(izleyici));
}

// --- Building the page ---

void TAramaSayfasi::kriterleriBagla()
{
    TAramaKriterPaneli *p = m_kriterler;
    // Each panel request is routed to the page handler of the same role; the panel itself never
    // touches the service.
    sinir::baglan(p, &TAramaKriterPaneli::araIstendi, this, &TAramaSayfasi::actBulExecute);
    sinir::baglan(p, &TAramaKriterPaneli::temizleIstendi, this, &TAramaSayfasi::actTemizleExecute);
    sinir::baglan(p, &TAramaKriterPaneli::oncekiIstendi, this, &TAramaSayfasi::btnOncekiClick);
    sinir::baglan(p, &TAramaKriterPaneli::gorunumIstendi, this, &TAramaSayfasi::btnGorunumClick);
    sinir::baglan(p, &TAramaKriterPaneli::tedarikciIstendi, this, &TAramaSayfasi::lblTedarikciClick);
    // Stopping only asks the service. The scope guard in the running actBulExecute then resets the
    // Durdur button and action from the service's state.
    sinir::baglan(p, &TAramaKriterPaneli::durdurIstendi, this, [this] { m_hizmet.durdur(); });
    // Esc stops a running search, wherever the focus is in the window.
    m_actDurdur = new QAction(QStringLiteral("Aramayı Durdur"), this);
    m_actDurdur->setObjectName(QStringLiteral("actDurdur"));
    m_actDurdur->setShortcut(QKeySequence(Qt::Key_Escape));
    m_actDurdur->setShortcutContext(Qt::WindowShortcut);
    // The action stays disabled outside a search. actBulExecute enables it, and its guard sets it
    // again from whether the service is still searching.
    m_actDurdur->setEnabled(false);
    addAction(m_actDurdur);
    sinir::baglan(m_actDurdur, &QAction::triggered, this, [this] { m_hizmet.durdur(); });
    // actAltKategoriLoadExecute and actModelLoadExecute: the lists that follow a choice.
    sinir::baglan(p, &TAramaKriterPaneli::anaKategoriSecildi, this,
                  [this] { m_kriterler->altKategorileriDoldur(m_hizmet.altKategoriler(m_kriterler->anaGrupKodu())); });
    // The models are read for the vehicle make as the user sees it (the text, not a code).
    sinir::baglan(p, &TAramaKriterPaneli::aracMarkaSecildi, this, [this] {
        m_kriterler->aracModelleriniDoldur(m_hizmet.aracModelleri(m_kriterler->metinler().aracMarka));
    });
}

QWidget *TAramaSayfasi::sonucSayfasiniKur()
{
    m_pgcAna = new QTabWidget(this);
    m_pgcAna->setObjectName(QStringLiteral("pgcAna"));
    m_tabStokListesi = new QWidget(m_pgcAna);
    m_tabStokListesi->setObjectName(QStringLiteral("tabStokListesi"));
    m_pgcAna->addTab(m_tabStokListesi, u("Stok Listesi"));

    auto *yerlesim = new QVBoxLayout(m_tabStokListesi);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(2);
    m_grdArama = new Grid(m_tabStokListesi);
    m_grdArama->setObjectName(QStringLiteral("grdArama"));
    m_grdArama->tableView()->setObjectName(QStringLiteral("grdAramaView"));
    yerlesim->addWidget(m_grdArama, 1);
    yerlesim->addWidget(lejantiKur());
    // The price panel starts hidden. ayarlarUygula and ackIskontoExecute show it, and
    // qryListeAfterScroll fills it only while it is visible.
    m_pnlIskonto = new TUrunBilgiPaneli(m_tabStokListesi);
    m_pnlIskonto->hide();
    yerlesim->addWidget(m_pnlIskonto);

    // tabOemNumaralariShow: the OEM numbers are read when their page is shown. Enter in their grid
    // and its menu act on the search row.
    m_tabOem = new TOemSayfasi(m_context.dataModul().dbSirket(), m_pgcAna);
    m_pgcAna->addTab(m_tabOem, u("OEM Numaraları"));
    // OEM numbers are read only when their tab becomes the current one, not on every row change of
    // the search grid.
    sinir::baglan(m_pgcAna, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_pgcAna->widget(index) == m_tabOem)
            tabOemNumaralariShow();
    });
    // Enter in the OEM grid opens order entry for the current search row, since the OEM rows all
    // belong to that product.
    sinir::baglan(m_tabOem->grdOEM, &Grid::enterPressed, this, [this] { satirEnter(m_grdArama->currentRecord()); });
    m_tabOem->grdOEM->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(m_tabOem->grdOEM->tableView(), &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        // The enabled states are refreshed before each popup, so the menu reflects the services
        // present at that moment.
        urunEylemleriniAyarla();
        m_pmArama->popup(m_tabOem->grdOEM->tableView()->viewport()->mapToGlobal(yer));
    });
    return m_pgcAna;
}

void TAramaSayfasi::tabOemNumaralariShow()
{
    // The OEM page shows the numbers of the product that is current in the search grid.
    const int kayit = m_grdArama->currentRecord();
    // With no list, an empty list or no current row, only the headers are cleared, so no stale
    // product stays on the page.
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0) {
        m_tabOem->basliklariTemizle();
        return;
    }
    // The stock code comes from the grid's row set and the name from m_qryListe. Both point to the
    // same rows once a search has shown them.
    m_tabOem->yukle(satirStokKodu(kayit), m_qryListe->text(kayit, QStringLiteral("stok_adi")));
}

QWidget *TAramaSayfasi::lejantiKur()
{
    auto *lejant = new QWidget(m_tabStokListesi);
    lejant->setObjectName(QStringLiteral("pnlLejant"));
    auto *l = new QHBoxLayout(lejant);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(6);
    l->addWidget(lejantKalemi("pnlTamamlayici", aramaSimgesi(QStringLiteral("tamamlayici")), u("Tamamlayıcısı var"), {},
                              lejant));
    l->addWidget(
        lejantKalemi("pnlTedarik", aramaSimgesi(QStringLiteral("durum_yol")), u("Tedarik Sürecinde"), {}, lejant));
    l->addWidget(
        lejantKalemi("pnlKritik", aramaSimgesi(QStringLiteral("durum_kritik")), u("Kritik Miktar"), {}, lejant));
    l->addWidget(lejantKalemi("pnlStokYok", aramaSimgesi(QStringLiteral("durum_yok")), u("Stok Yok"), {}, lejant));
    l->addWidget(lejantKalemi("pnlStokVar", aramaSimgesi(QStringLiteral("durum_var")), u("Stok Var"), {}, lejant));
    l->addWidget(
        lejantKalemi("pnlSiparisIle", aramaSimgesi(QStringLiteral("durum_siparis")), u("Sipariş İle"), {}, lejant));
    // There are three equivalence entries. The stock-dependent pair shows by default, and
    // ekranAyarlariUygula swaps in the plain one when the MuadilVarYok property is off.
    m_pnlMuadilK = lejantKalemi("pnlMuadilK", aramaSimgesi(QStringLiteral("muadil_var")), u("Muadili var"),
                                u("Muadili var Stokta mevcut"), lejant);
    m_pnlMuadilY = lejantKalemi("pnlMuadilY", aramaSimgesi(QStringLiteral("muadil_yok")), u("Muadili var"),
                                u("Muadili var Stokta mevcut değil"), lejant);
    m_pnlMuadilT =
        lejantKalemi("pnlMuadilT", aramaSimgesi(QStringLiteral("muadil")), u("Muadili var"), u("Muadili var"), lejant);
    m_pnlMuadilT->hide();
    l->addWidget(m_pnlMuadilK);
    l->addWidget(m_pnlMuadilY);
    l->addWidget(m_pnlMuadilT);
    // The campaign entry has no picture. ekranAyarlariUygula paints its background with the grid's
    // campaign colour, and autoFillBackground is needed for the palette's Window colour to be
    // drawn.
    m_pnlKampanya = lejantKalemi("pnlKampanya", {}, u("Kampanyalı ürünler"), {}, lejant);
    m_pnlKampanya->setAutoFillBackground(true);
    l->addWidget(m_pnlKampanya);
    auto *arayiniz = new QWidget(lejant);
    auto *al = new QHBoxLayout(arayiniz);
    al->setContentsMargins(4, 0, 4, 0);
    al->setSpacing(3);
    auto *araResim = new QLabel(arayiniz);
    araResim->setPixmap(aramaSimgesi(QStringLiteral("durum_ara")).pixmap(16, 16));
    al->addWidget(araResim);
    // stokDurumuIpucu returns this label's text as the hint for the stock state code "3ARA".
    al->addWidget(etiket("lblStokDurumInfoArayiniz", "Arayınız..", arayiniz));
    l->addWidget(arayiniz);
    l->addStretch(1);
    return lejant;
}

void TAramaSayfasi::gridiKur()
{
    Grid &g = *m_grdArama;
    // The column set is fixed here. Visibility and captions come later from kolonDuzeniUygula and
    // ekranAyarlariUygula.
    g.setColumns(AramaKolonlari());
    g.setHeaderHeight(35);
    g.setRowsFollowContent(true); // a long product name makes its row taller
    g.setGridLineColor(colorFromBgr(15461355));
    GridStyle baslik;
    baslik.text = Qt::black;
    QFont kalin = font();
    kalin.setBold(true);
    baslik.font = kalin;
    g.setNamedStyle(GridStyleName::Header, baslik);
    const TProperties &p = m_context.properties();
    // Row, selection, cost and campaign colours come from the properties at build time.
    // ayarlarUygula replaces only Colour1 and Colour2 later.
    g.setNamedStyle(GridStyleName::EvenRow, {colorFromBgr(p.P_GridFirstColor()), {}, {}});
    g.setNamedStyle(GridStyleName::OddRow, {colorFromBgr(p.P_GridNextColor()), {}, {}});
    g.setNamedStyle(GridStyleName::Selection,
                    {colorFromBgr(p.P_GridActiveColor()), colorFromBgr(p.P_GridActiveTextColor()), {}});
    g.setNamedStyle(GridStyleName::Cost, {colorFromBgr(p.P_GridCostCoulmn()), {}, kalin});
    g.setNamedStyle(GridStyleName::Campaign, {colorFromBgr(p.P_GridKmpColor()), {}, {}});
    g.setNamedStyle(GridStyleName::Colour1, {colorFromBgr(StyleRenk1Varsayilan), {}, {}});
    g.setNamedStyle(GridStyleName::Colour2, {colorFromBgr(StyleRenk2Varsayilan), {}, {}});

    // Row colours, a later match replacing an earlier one: campaign, then RENK1, then RENK2.
    auto pozitif = [](const QVariant &v) { return !v.isNull() && v.toDouble() > 0; };
    // The rules are added in this order on purpose. A row with both KAMPANYA 1 and RENK1 1 ends up
    // in Colour1.
    g.addStyleRule(QStringLiteral("KAMPANYA"), pozitif, GridStyleName::Campaign);
    g.addStyleRule(QStringLiteral("RENK1"), pozitif, GridStyleName::Colour1);
    g.addStyleRule(QStringLiteral("RENK2"), pozitif, GridStyleName::Colour2);

    // Balances: green with black text above 0, red with white text otherwise (0 is red).
    const QList<QPair<QString, QString>> bakiyeler = {
        {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("STOK_BAKIYE")},
        {QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("STOK_BAKIYE1")},
        {QStringLiteral("grdAramaViewBakiye2"), QStringLiteral("STOK_BAKIYE2")},
        {QStringLiteral("grdAramaViewBakiye3"), QStringLiteral("STOK_BAKIYE3")},
    };
    // Each balance column is coloured from its own field. alan is captured by an init-capture
    // because a structured binding cannot be captured directly by a lambda in C++17.
    for (const auto &[kolon, alan] : bakiyeler) {
        g.setColumnColours(kolon, [this, alan = alan](int kayit) -> std::optional<GridCellColours> {
            // The value is read from the grid's own row set, so the colour follows whichever rows
            // the grid shows, including a large search's first part.
            return BakiyeRengi(m_grdArama->rowSet().real(kayit, alan));
        });
    }

    sinir::baglan(&g, &Grid::cellDoubleClicked, this, &TAramaSayfasi::hucreCiftTiklandi);
    sinir::baglan(&g, &Grid::enterPressed, this, &TAramaSayfasi::satirEnter);
    // While qryListeAc swaps row sets, m_kaydirmaBagli is false. The current-row changes caused by
    // a reset then do not refill the panel from a half-replaced list.
    sinir::baglan(&g, &Grid::currentRecordChanged, this, [this] {
        if (m_kaydirmaBagli)
            qryListeAfterScroll();
    });
    // grdAramaEnter / grdAramaExit: while the grid has the focus Enter belongs to it.
    g.tableView()->installEventFilter(this);
}

void TAramaSayfasi::menuyuKur()
{
    m_pmArama = new QMenu(this);
    m_pmArama->setObjectName(QStringLiteral("pmArama"));
    // The helper creates a named menu action. The names matter because urunEylemleriniAyarla,
    // yetkileriUygula and baslangicBitti look actions up by them. A key given here gets
    // WidgetShortcut, so it fires only while a widget holding the action has the focus.
    auto ekle = [this](const char *ad, const QString &baslik, const QKeySequence &kisayol, auto isleyici) {
        auto *eylem = new QAction(baslik, m_pmArama);
        eylem->setObjectName(QString::fromLatin1(ad));
        if (!kisayol.isEmpty()) {
            eylem->setShortcut(kisayol);
            eylem->setShortcutContext(Qt::WidgetShortcut);
        }
        sinir::baglan(eylem, &QAction::triggered, this, isleyici);
        m_pmArama->addAction(eylem);
        return eylem;
    };
    QAction *takip = ekle("akipListesineEkle1", u("Takip Listesine Ekle"), {}, [this] {
        if (m_grdArama->currentRecord() >= 0)
            m_context.hizmetler().gerekli<TakipListesiHizmeti>().takipListesineEkle(
                satirStokKodu(m_grdArama->currentRecord()));
    });
    // The column settings window reapplies the layout through GetGridValues when it saves.
    ekle("AlanAyarlar1", u("Alan Ayarları"), {}, &TAramaSayfasi::AlanAyarlar1Click);
    // Ctrl+R is the main window's own key for the picture; shown here, active there.
    ekle("mmResimGoster", u("Resim Göster"), QKeySequence(), &TAramaSayfasi::ackResimExecute)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction *muadil = ekle("mmMuadilleriniGoster", u("Muadillerini Göster"), QKeySequence(Qt::CTRL | Qt::Key_D),
                           &TAramaSayfasi::mmMuadilleriniGosterClick);
    QAction *excel = ekle("mnItemArama_Excel", u("Excel'e Aktar"), {}, &TAramaSayfasi::mnItemArama_ExcelClick);
    // Hidden until yetkileriUygula shows it for roles allowed to export.
    excel->setVisible(false);
    QAction *cariHareket =
        ekle("mnItemArama_StokHareket", u("Cari Bazda Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] {
            if (m_grdArama->currentRecord() >= 0)
                urunPencereleri()->cariStokHareket(satirStokKodu(m_grdArama->currentRecord()));
        });
    QAction *stokHareket = ekle("mmStokHareket", u("Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
        if (m_grdArama->currentRecord() >= 0)
            urunPencereleri()->stokHareket(satirStokKodu(m_grdArama->currentRecord()));
    });
    // Hidden by default. yetkileriUygula shows it by role, firmaEkranUyarla shows it for
    // representatives, and baslangicBitti enables it only if it ended up visible.
    stokHareket->setVisible(false);
    QAction *kopyala = ekle("mmStokKoduKopyala", u("Stok Kodu Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            &TAramaSayfasi::mmStokKoduKopyalaClick);
    QAction *bakiye = ekle("mmSiparisBakiye", u("Stok Bazında Sipariş Bakiyelerini Göster"), {}, [this] {
        const int kayit = m_grdArama->currentRecord();
        // The order balances are asked for by the row's STOK_KODU field in m_qryListe, guarded so
        // nothing happens without a current row.
        if (m_qryListe && !m_qryListe->isEmpty() && kayit >= 0)
            m_context.hizmetler().gerekli<SiparisBakiyeHizmeti>().stokSiparisBakiyeleri(
                m_qryListe->text(kayit, QStringLiteral("STOK_KODU")));
    });
    bakiye->setVisible(false);
    QAction *bakiyeCari = ekle("mmSiparisBakiyeCari", u("Cari Bazında Sipariş Bakiyelerini Göster"), {}, [this] {
        m_context.hizmetler().gerekli<SiparisBakiyeHizmeti>().cariSiparisBakiyeleri();
    });
    bakiyeCari->setVisible(false);

    // The menu's keys work while the grid has the focus.
    QTableView *tablo = m_grdArama->tableView();
    // Only these four actions are added to the table. Because their context is WidgetShortcut,
    // their keys work only while the table has the focus.
    for (QAction *eylem : {muadil, cariHareket, stokHareket, kopyala})
        tablo->addAction(eylem);
    // The table and the card view get the same context menu, placed at the click point in the
    // view's viewport.
    for (QAbstractItemView *gorunum :
         {static_cast<QAbstractItemView *>(tablo), static_cast<QAbstractItemView *>(m_grdArama->cardView())}) {
        gorunum->setContextMenuPolicy(Qt::CustomContextMenu);
        sinir::baglan(gorunum, &QWidget::customContextMenuRequested, this, [this, gorunum](const QPoint &yer) {
            urunEylemleriniAyarla();
            m_pmArama->popup(gorunum->viewport()->mapToGlobal(yer));
        });
    }
    Q_UNUSED(takip);
}

// The action names looked up here must stay those given in menuyuKur.
void TAramaSayfasi::urunEylemleriniAyarla()
{
    // A window that no module of this build offers is not offered either.
    const Hizmetler &hizmetler = m_context.hizmetler();
    const bool pencereler = hizmetler.var<UrunPencereleriHizmeti>();
    // These three entries open product windows, so they follow whether the product windows service
    // exists.
    for (const char *ad : {"mmResimGoster", "mmStokHareket", "mnItemArama_StokHareket"})
        m_pmArama->findChild<QAction *>(QString::fromLatin1(ad))->setEnabled(pencereler);
    m_pmArama->findChild<QAction *>(QStringLiteral("akipListesineEkle1"))
        ->setEnabled(hizmetler.var<TakipListesiHizmeti>());
}

// The filter only watches the table. It returns the base class result, so the table still receives
// every event.
bool TAramaSayfasi::eventFilter(QObject *watched, QEvent *event)
{
    // grdAramaEnter / grdAramaExit: while the grid has the focus Enter belongs to it.
    if (watched == m_grdArama->tableView()) {
        // On focus in, "Bul" stops being the default button, so Enter reaches the grid's
        // enterPressed and opens order entry. On focus out, "Bul" gets Enter back.
        if (event->type() == QEvent::FocusIn)
            m_kriterler->setBulVarsayilan(false);
        else if (event->type() == QEvent::FocusOut)
            m_kriterler->setBulVarsayilan(true);
    }
    return QWidget::eventFilter(watched, event);
}

// --- Criteria ---

AramaKriterleri TAramaSayfasi::kriterler() const
{
    // The panel gives the criteria it shows; the customer code and the representative flag always
    // come from the logged-in user.
    AramaKriterleri k = m_kriterler->kriterler();
    const TProgramUser &user = m_context.user();
    k.CARIKOD = user.CariKodu;
    k.ISPLASIYER = user.plasiyer();
    return k;
}

bool TAramaSayfasi::vrtkontrol() const
{
    // This is true when any criterion text is set; the check itself lives in the service.
    return TAramaHizmeti::kriterVar(m_kriterler->metinler());
}

// --- The search ---

void TAramaSayfasi::actBulExecute()
{
    // Without the search right, only a warning is shown and no state is touched; the guard below
    // is not yet set.
    if (!m_hizmet.aramaYetkisiVar()) {
        MesajGoster(AramaYetkisiYok, MesajDikkat);
        return;
    }
    // Durdur is shown and Esc is enabled before anything can wait.
    m_kriterler->setAramaSuruyor(true);
    m_actDurdur->setEnabled(true);
    // The wait window comes only for a search that takes its time.
    QTimer bekleme;
    bekleme.setSingleShot(true);
    sinir::baglan(&bekleme, &QTimer::timeout, this, [this] {
        if (AnaPencere *ana = m_context.anaPencere())
            ana->beklemeGoster();
    });
    bekleme.start(BeklemeGecikmesi);
    // The guard runs on every exit, including exceptions. Durdur and Esc are left on if another
    // search is still running (a superseded call), and the wait window is hidden only when no
    // search runs.
    const auto sonunda = qScopeGuard([this, &bekleme] {
        bekleme.stop();
        const bool suruyor = m_hizmet.aramaSuruyor();
        m_kriterler->setAramaSuruyor(suruyor);
        m_actDurdur->setEnabled(suruyor);
        if (AnaPencere *ana = m_context.anaPencere(); ana && !suruyor)
            ana->beklemeGizle();
    });
    // The history cursor is reset, so "<" next starts from the newest entry.
    m_hizmet.gecmis().imleciSifirla();

    AnaPencere *ana = m_context.anaPencere();
    // The search page is shown if another page was current, and the quick search field takes the
    // focus.
    if (ana && !ana->gosteriliyor(sayfa::Arama)) {
        ana->sayfayiGoster(sayfa::Arama);
        m_kriterler->hizliAramayaOdaklan();
    }
    m_pgcAna->setCurrentWidget(m_tabStokListesi);

    const AramaKriterMetinleri metinler = m_kriterler->metinler();
    // If no criterion is set, a warning is shown and the search ends here; the guard puts the
    // buttons back.
    if (!TAramaHizmeti::kriterVar(metinler)) {
        MesajGoster(KriterYokMesaji, MesajDikkat);
        return;
    }
    // The first rows of a large answer end the wait; the rest comes under them.
    const auto ilkSatirlar = [ana, &bekleme] {
        bekleme.stop();
        if (ana)
            ana->beklemeGizle();
    };
    // qryListeAc is false for a superseded or stopped search. Such a search is neither logged nor
    // added to the history.
    if (!qryListeAc(kriterler(), ilkSatirlar))
        return;

    // The focus is moved only while the search page is the one shown, or when there is no main
    // window.
    if (!ana || ana->gosteriliyor(sayfa::Arama)) {
        if (m_qryListe->isEmpty()) {
            bosSonucMesaji();
            m_kriterler->hizliAramayaOdaklan();
        } else {
            m_grdArama->tableView()->setFocus();
        }
    }
    // Each finished search is logged with its criteria text, its row count (0 without rows) and
    // the main window's active minutes.
    m_hizmet.logKaydet(TAramaHizmeti::aramaKisiti(metinler), m_qryListe ? m_qryListe->rowCount() : 0,
                       ana ? ana->aktifSureDakika() : 0);
    // A search by equivalence group is not kept in the history. muadilAc sets the group just for
    // one search and clears it afterwards.
    if (m_kriterler->muadil().isEmpty())
        m_hizmet.gecmis().kaydet(m_kriterler->gecmisKaydi());
}

void TAramaSayfasi::bosSonucMesaji()
{
    // The message names only the supplier, campaign, new and quick search criteria. A search by
    // category alone gives no message.
    const AramaKriterMetinleri m = m_kriterler->metinler();
    QString mesaj;
    // For example, supplier "X", campaign on and quick search "fren" give "X Markalı  Kampanyalı
    // fren aramalı  ürün bulunamadı.. ".
    if (!m.tedarikci.isEmpty())
        mesaj = m.tedarikci + u(" Markalı ");
    if (m.kampanya)
        mesaj += u(" Kampanyalı ");
    if (m.yeni)
        mesaj += u(" Yeni ");
    if (!m.hizliArama.isEmpty())
        mesaj = mesaj + QLatin1Char(' ') + m.hizliArama + u(" aramalı ");
    if (!mesaj.isEmpty()) {
        mesaj += u(" ürün bulunamadı.. ");
        MesajGoster(mesaj, MesajDikkat);
    }
}

// The return value is true only when the search finished and its rows are now in m_qryListe, the
// grid and m_sonKriterler. An exception clears the page and is thrown on.
bool TAramaSayfasi::qryListeAc(const AramaKriterleri &k, const std::function<void()> &ilkSatirlarGosterildi)
{
    // qryListe is closed first. The grid keeps the old rows until the new ones replace them (one
    // reset of its views per search); a failing search empties it, a stopped one leaves them.
    const std::shared_ptr<const db::RowSet> onceki = std::move(m_qryListe);
    m_qryListe.reset();
    // m_kaydirmaBagli is off while rows are replaced. The guard turns it back on at every exit,
    // the early returns and exceptions included.
    m_kaydirmaBagli = false;
    const auto bagla = qScopeGuard([this] { m_kaydirmaBagli = true; });
    // A large answer's first rows are shown (and usable) while the rest is read.
    std::shared_ptr<const db::RowSet> ilk;
    // Called by the service with the first part of a large answer. It becomes the current list and
    // the grid's rows, and the status line shows its row count.
    const auto ilkSatirlar = [&](std::shared_ptr<const db::RowSet> satirlar) {
        ilk = satirlar;
        m_qryListe = std::move(satirlar);
        m_kriterler->setDurum(IlkSatirlarMesaji.arg(format::number(ilk->rowCount(), 0)));
        // The wait window is closed before setRowSet, so the rows appear without it.
        if (ilkSatirlarGosterildi)
            ilkSatirlarGosterildi();
        m_grdArama->setRowSet(m_qryListe);
        // The callbacks above can run other code. If m_qryListe no longer holds these rows, the
        // page was cleared meanwhile and the panel is not refilled.
        if (m_qryListe != ilk)
            return; // cleared (F3) as the rows came
        m_kaydirmaBagli = true;
        qryListeAfterScroll();
    };
    TAramaHizmeti::AramaSonucu sonuc;
    try {
        // m_yordam selects the list or catalogue procedure set by gorunumAyarla.
        sonuc = m_hizmet.araBekle(k, m_yordam, ilkSatirlar);
    } catch (const std::exception &) {
        // On a failure the grid, the list and the panel are emptied. The earlier rows are not
        // restored, and the exception continues to the caller.
        m_grdArama->clear();
        m_qryListe.reset();
        m_pnlIskonto->temizle();
        throw;
    }
    switch (sonuc.durum) {
    case TAramaHizmeti::AramaSonucu::Durum::Asildi:
        // The newer search shows its own rows.
        return false;
    case TAramaHizmeti::AramaSonucu::Durum::Durduruldu:
        // If no first rows were shown, the grid never left the old rows, and m_qryListe is pointed
        // back at them so both agree.
        if (!ilk) {
            m_qryListe = onceki;
            m_kriterler->setDurum(DurdurulduMesaji);
        } else if (m_qryListe == ilk) {
            // Stopped with its first rows on screen: they stay.
            m_kriterler->setDurum(IlkSatirlardaDurduMesaji.arg(format::number(ilk->rowCount(), 0)));
        } else {
            m_kriterler->setDurum(QString()); // cleared
        }
        return false;
    case TAramaHizmeti::AramaSonucu::Durum::Bitti:
        break;
    }
    // m_sonKriterler is set only for a finished search; it is what sonucuTazele repeats.
    m_qryListe = std::move(sonuc.satirlar);
    m_sonKriterler = k;
    // After a first part was shown, the grid is extended rather than given a new row set, so its
    // views are reset only once for this search.
    if (ilk) {
        m_kriterler->setDurum(QString());
        m_grdArama->extendRowSet(m_qryListe);
    } else {
        m_grdArama->setRowSet(m_qryListe);
    }
    m_kaydirmaBagli = true;
    qryListeAfterScroll();
    return true;
}

void TAramaSayfasi::qryListeAfterScroll()
{
    // isVisibleTo checks visibility relative to this page, so a panel that is shown is filled even
    // while the page itself is hidden.
    if (!m_pnlIskonto->isVisibleTo(this))
        return;
    const int kayit = m_grdArama->currentRecord();
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0) {
        m_pnlIskonto->temizle();
        return;
    }
    // The panel gets the current row and the product note the service reads for that stock code.
    m_pnlIskonto->doldur(*m_qryListe, kayit, m_hizmet.urunNotu(satirStokKodu(kayit)));
}

void TAramaSayfasi::btnOncekiClick()
{
    // This only loads the previous criteria into the panel; the user starts the search.
    m_kriterler->gecmisYukle(m_hizmet.gecmis().onceki());
}

void TAramaSayfasi::actTemizleExecute()
{
    // The search is stopped before the list is dropped, so no late rows arrive after the clearing.
    m_hizmet.durdur(); // a search still reading the rest of a large answer ends with the clearing
    m_kriterler->temizle();
    m_qryListe.reset();
    // Without saved criteria, sonucuTazele does nothing until the next finished search.
    m_sonKriterler.reset();
    m_grdArama->clear();
    m_pnlIskonto->temizle();
    if (AnaPencere *ana = m_context.anaPencere())
        ana->sayfayiGoster(sayfa::Arama);
    m_kriterler->hizliAramayaOdaklan();
    m_hizmet.gecmis().imleciSifirla();
}

void TAramaSayfasi::ackHizliAramaExecute()
{
    if (AnaPencere *ana = m_context.anaPencere())
        ana->sayfayiGoster(sayfa::Arama);
    m_kriterler->hizliAramayaOdaklan();
}

void TAramaSayfasi::sayfaGosterildi()
{
    m_kriterler->hizliAramayaOdaklan();
}

void TAramaSayfasi::aramayiTekrarla()
{
    // The search is repeated only when criteria exist, so a repeat never shows the "no criterion"
    // warning.
    if (vrtkontrol())
        actBulExecute();
}

// This repeats the last finished search, not the panel's current criteria, and tries to keep the
// same product current. For example, if stock code A1 was on row 5 and comes back on row 3, row 3
// becomes current.
void TAramaSayfasi::sonucuTazele()
{
    if (!m_qryListe || !m_sonKriterler)
        return;
    const QString odak = m_grdArama->currentRecord() >= 0 ? satirStokKodu(m_grdArama->currentRecord()) : QString();
    const AramaKriterleri kriterler = *m_sonKriterler;
    // A stopped, superseded or failed repeat, or a page with no current product, ends here.
    if (!qryListeAc(kriterler) || odak.isEmpty())
        return;
    const db::RowSet &satirlar = *m_qryListe;
    const int sutun = satirlar.column(QStringLiteral("stok_kodu"));
    // A missing stok_kodu column gives a negative index, and the loop then does not run.
    for (int i = 0; sutun >= 0 && i < satirlar.rowCount(); ++i) {
        if (satirlar.at(i, sutun).toString() == odak) {
            m_grdArama->setCurrentRecord(i);
            break;
        }
    }
}

void TAramaSayfasi::ackIskontoExecute()
{
    // The panel is shown if it was hidden and hidden if it was shown. It is then refilled, because
    // qryListeAfterScroll skips it while hidden.
    m_pnlIskonto->setVisible(m_pnlIskonto->isHidden());
    qryListeAfterScroll();
}

void TAramaSayfasi::btnGorunumClick()
{
    // The view is switched only together with a search, so criteria are required first.
    if (!vrtkontrol()) {
        MesajGoster(KriterYokMesaji, MesajDikkat);
        return;
    }
    gorunumAyarla(!m_katalogGorunum);
    // Clicking "Bul" searches again with the procedure of the new view.
    m_kriterler->btnBul()->click();
}

void TAramaSayfasi::gorunumAyarla(bool katalog)
{
    m_katalogGorunum = katalog;
    m_grdArama->updateColumn(QStringLiteral("grdAramaViewResim"),
                             [katalog](GridColumn &c) { ResimKolonunuAyarla(c, katalog); });
    // The catalogue view gives the picture column 200 pixels and rows 120 pixels. The list view
    // gives 42 pixels and a row of font height plus 6, so 20 for a 14-pixel font.
    m_grdArama->setColumnWidth(QStringLiteral("grdAramaViewResim"), katalog ? 200 : 42);
    // The catalogue view's rows are as tall as its pictures.
    m_grdArama->setRowHeight(katalog ? 120 : m_grdArama->tableView()->fontMetrics().height() + 6);
    m_kriterler->setKatalogGorunum(katalog);
    // This is read by the next qryListeAc, so the rows shown before the search still come from the
    // old procedure.
    m_yordam = katalog ? arama::KatalogYordami : arama::ListeYordami;
}

void TAramaSayfasi::lblTedarikciClick()
{
    try {
        // The supplier window's parent is the main window when there is one, otherwise this page's
        // window.
        TfrmTedarikci pencere(m_context.dataModul().dbSirket(),
                              m_context.anaPencere() ? m_context.anaPencere()->pencere() : window());
        sinir::baglan(&pencere, &TfrmTedarikci::tedarikciSecildi, this,
                      [this](const QString &marka) { m_kriterler->cmbMarka()->setCurrentText(marka); });
        runModal(pencere);
    } catch (const std::exception &) {
        // Also after an error ended the window a chosen (or already given) supplier searches; an
        // error of that search goes to the error service on its own, the window's error after it.
        if (!m_kriterler->metinler().tedarikci.isEmpty())
            sinir::calistir(this, [this] { actBulExecute(); });
        throw;
    }
    // After the window closes normally, the search runs only if a supplier is set, whether it was
    // just chosen or was there before.
    if (!m_kriterler->metinler().tedarikci.isEmpty())
        actBulExecute();
}

// --- The column layout ---

void TAramaSayfasi::GetGridValues()
{
    // The layout is kept in m_kolonDuzeni, applied to the grid and the panel, and then sent to
    // every follower registered through kolonDuzeniIzle.
    m_kolonDuzeni = m_hizmet.kolonDuzeni();
    kolonDuzeniUygula(m_kolonDuzeni);
    Q_EMIT kolonDuzeniDegisti(m_kolonDuzeni);
}

void TAramaSayfasi::kolonDuzeniUygula(const KolonDuzeni &duzen)
{
    Grid &g = *m_grdArama;
    const TProperties &p = m_context.properties();
    // The caption of the "your price" column is also part of the layout.
    g.setColumnCaption(QStringLiteral("grdAramaViewSizinFiat"), duzen.baslik);
    auto goster = [&g](const char *kolon, bool gorunur) { g.setColumnVisible(QString::fromLatin1(kolon), gorunur); };
    for (const KolonAnahtari &k : KolonAnahtarlari()) {
        const bool gorunur = duzen.gorunur(k.anahtar);
        // The stock status key drives up to three columns according to the StokDurum property: 1
        // shows only the first, 2 shows the first two, 3 shows all three.
        if (k.anahtar == QLatin1String("kl_stok_durumu")) {
            goster("grdAramaViewStokDurumu", gorunur);
            goster("grdAramaViewStokDurumu1", gorunur && p.StokDurum > 1);
            goster("grdAramaViewStokDurumu2", gorunur && p.StokDurum == 3);
            continue;
        }
        // Other keys switch each of their grid columns and price panel fields together.
        for (const QString &kolon : k.kolonlar)
            g.setColumnVisible(kolon, gorunur);
        for (const QString &alan : k.panelAlanlari)
            m_pnlIskonto->alanGorunur(alan, gorunur);
    }
    // The panel regroups its fields after their visibility has changed.
    m_pnlIskonto->gruplariDuzenle();

    // The point columns follow the properties alone, whatever the layout says.
    goster("grdAramaViewPuan", p.PuanUygulamasi);
    goster("grdAramaViewPuanDeger", p.PuanDeger);
}

void TAramaSayfasi::AlanAyarlar1Click()
{
    TfrmKolonAyar pencere(m_context, m_context.dataModul().dbSirket(), window());
    // A saved layout is read again and applied at once through GetGridValues.
    sinir::baglan(&pencere, &TfrmKolonAyar::kaydedildi, this, &TAramaSayfasi::GetGridValues);
    runModal(pencere);
}

// --- Rights and settings ---

void TAramaSayfasi::yetkileriUygula()
{
    const TProgramUser &user = m_context.user();
    // The menu entries follow the role's rights computed for the user.
    const RolYetkileri rol = RolYetkileriHesapla(user);
    auto eylem = [this](const char *ad) { return m_pmArama->findChild<QAction *>(QString::fromLatin1(ad)); };
    eylem("mnItemArama_Excel")->setVisible(rol.excelAktar);
    eylem("mmSiparisBakiye")->setVisible(rol.siparisBakiyeMenuleri);
    eylem("mmSiparisBakiyeCari")->setVisible(rol.siparisBakiyeMenuleri);
    eylem("mmStokHareket")->setVisible(rol.stokHareketMenusu);
    // Dealers: the rights row sets the picture, equivalents and balance columns once more, so at
    // start it wins over the layout; without a row everything keeps its state.
    if (!user.plasiyer() && m_context.cariYetkileri) {
        const CariYetkileri &y = *m_context.cariYetkileri;
        m_grdArama->setColumnVisible(QStringLiteral("grdAramaViewResim"), y.resimGoster);
        m_grdArama->setColumnVisible(QStringLiteral("grdAramaViewmuadil"), y.muadilGoster);
        eylem("mmMuadilleriniGoster")->setVisible(y.muadilGoster);
        // The equivalents entry is both hidden and disabled, so its Ctrl+D cannot open equivalents
        // either.
        eylem("mmMuadilleriniGoster")->setEnabled(y.muadilGoster);
        m_grdArama->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), y.miktarGoster);
    }
}

void TAramaSayfasi::ayarlarUygula(const AnaPencereAyarlari &ayar)
{
    // The price panel's visibility comes from the settings, so this overrides any earlier toggle.
    m_pnlIskonto->setVisible(ayar.FiyatSekmesi);
    GridStyle renk1 = m_grdArama->model()->namedStyle(GridStyleName::Colour1);
    // Only the background of the two custom row colours changes, and an unset value falls back to
    // the default. The rest of the style is kept.
    renk1.background = colorFromBgr(ayar.Renk1.value_or(StyleRenk1Varsayilan));
    m_grdArama->setNamedStyle(GridStyleName::Colour1, renk1);
    GridStyle renk2 = m_grdArama->model()->namedStyle(GridStyleName::Colour2);
    renk2.background = colorFromBgr(ayar.Renk2.value_or(StyleRenk2Varsayilan));
    m_grdArama->setNamedStyle(GridStyleName::Colour2, renk2);
}

void TAramaSayfasi::ekranAyarlariUygula()
{
    const TProperties &p = m_context.properties();
    Grid &g = *m_grdArama;
    const QStringList durumBasliklari = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2,
                                         p.StokDurumCaption3};
    // Status column i and balance column i share caption i, so StokDurumCaption2 names both
    // StokDurumu2 and Bakiye2.
    g.setColumnCaption(QStringLiteral("grdAramaViewStokDurumu"), durumBasliklari.at(0));
    g.setColumnCaption(QStringLiteral("grdAramaViewBakiye"), durumBasliklari.at(0));
    for (int i = 1; i <= 3; ++i) {
        g.setColumnCaption(QStringLiteral("grdAramaViewStokDurumu%1").arg(i), durumBasliklari.at(i));
        g.setColumnCaption(QStringLiteral("grdAramaViewBakiye%1").arg(i), durumBasliklari.at(i));
    }
    const QStringList iskontolar = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                    p.IskKolon5, p.IskKolon6, p.IskKolon7};
    // The seven discount columns, Isk1 to Isk7, take IskKolon1 to IskKolon7 in order.
    for (int i = 0; i < 7; ++i)
        g.setColumnCaption(QStringLiteral("grdAramaViewIsk%1").arg(i + 1), iskontolar.at(i));
    // The panel's labels take the same texts.
    m_pnlIskonto->iskontoBasliklari(iskontolar);

    // The legend's campaign entry takes the grid's campaign background, so the two always show the
    // same colour.
    QPalette kampanya = m_pnlKampanya->palette();
    kampanya.setColor(QPalette::Window, g.model()->namedStyle(GridStyleName::Campaign).background);
    m_pnlKampanya->setPalette(kampanya);

    // With MuadilVarYok off, the two stock-dependent equivalence entries give way to the single
    // plain one. With it on, the entries are left as they are.
    if (!p.MuadilVarYok) {
        m_pnlMuadilT->show();
        m_pnlMuadilK->hide();
        m_pnlMuadilY->hide();
    }
    // The equivalents column's pictures follow the same property.
    g.updateColumn(QStringLiteral("grdAramaViewmuadil"),
                   [&p](GridColumn &c) { MuadilSimgeleriniAyarla(c, p.MuadilVarYok); });
}

void TAramaSayfasi::girisSonrasiYukle()
{
    // actTedarikciLoadExecute, actMarkaLoadExecute, actAnaKategoriLoadExecute, then the layout.
    m_kriterler->tedarikcileriDoldur(m_hizmet.tedarikciler());
    m_kriterler->aracMarkalariniDoldur(m_hizmet.aracMarkalari());
    // An empty main category set adds nothing to the panel.
    const db::RowSet anaKategoriler = m_hizmet.anaKategoriler();
    if (!anaKategoriler.isEmpty())
        m_kriterler->anaKategorileriEkle(anaKategoriler);
    // The layout is applied last, after the lists.
    GetGridValues();
}

void TAramaSayfasi::firmaEkranUyarla()
{
    // The five row styles get a 10-point bold font.
    QFont kalin = font();
    kalin.setPointSize(10);
    kalin.setBold(true);
    for (const QString &ad : {GridStyleName::EvenRow, GridStyleName::OddRow, GridStyleName::Cost,
                              GridStyleName::Selection, GridStyleName::Campaign}) {
        GridStyle s = m_grdArama->model()->namedStyle(ad);
        s.font = kalin;
        m_grdArama->setNamedStyle(ad, s);
    }
    // The status, equivalents, complementary and campaign pictures come from the large set.
    constexpr int BuyukResim = 22;
    // These picture columns switch to the 22-pixel set.
    for (const char *ad :
         {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2", "grdAramaViewStokDurumu3",
          "grdAramaViewmuadil", "grdAramaViewtamamlayici", "grdAramaViewKampanya"})
        m_grdArama->updateColumn(QString::fromLatin1(ad), [](GridColumn &c) { c.iconSize = BuyukResim; });
    // Rows are high enough for both the font and the pictures. A 16-pixel font gives max(22, 26),
    // so the rows are 26 pixels.
    m_grdArama->setRowHeight(qMax(QFontMetrics(kalin).height() + 6, BuyukResim + 4));
    m_kriterler->firmaEkranUyarla();
    // Representatives always see the stock movement entry on this screen variant.
    if (m_context.user().plasiyer())
        m_pmArama->findChild<QAction *>(QStringLiteral("mmStokHareket"))->setVisible(true);
}

void TAramaSayfasi::baslangicBitti()
{
    yetkileriUygula();
    QAction *stokHareket = m_pmArama->findChild<QAction *>(QStringLiteral("mmStokHareket"));
    // The entry is enabled exactly when the rights, or the screen variant, made it visible.
    stokHareket->setEnabled(stokHareket->isVisible());
}

// --- Grid handlers ---

QString TAramaSayfasi::satirStokKodu(int kayit) const
{
    // The code is read from the grid's row set, which during a large search is its first part.
    return m_grdArama->rowSet().text(kayit, QStringLiteral("stok_kodu"));
}

void TAramaSayfasi::hucreCiftTiklandi(int kayit, const QString &kolon)
{
    // Without rows or a current row, a double-click does nothing.
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0)
        return;
    const db::RowSet &rs = *m_qryListe;
    if (kolon == QLatin1String("grdAramaViewResim")) {
        // The picture opens only for rows whose IMG field is "1"; the window gets the whole list
        // and the row.
        if (rs.text(kayit, QStringLiteral("IMG")) == QLatin1String("1")) {
            if (UrunPencereleriHizmeti *pencereler = urunPencereleri())
                pencereler->resimGoster(satirStokKodu(kayit), rs.text(kayit, QStringLiteral("stok_adi")), m_qryListe,
                                        kayit);
        }
        return;
    }
    if (kolon == QLatin1String("grdAramaViewmuadil")) {
        muadilAc(kayit);
        return;
    }
    if (kolon == QLatin1String("grdAramaViewtamamlayici")) {
        UrunPencereleriHizmeti *pencereler = urunPencereleri();
        // The complementary list opens only when the field is exactly 1, and only if product
        // windows exist.
        if (pencereler && rs.integer(kayit, QStringLiteral("tamamlayici")) == 1)
            pencereler->tamamlayicilariGoster(satirStokKodu(kayit));
        return;
    }
    // A double-click on any other column opens order entry for the row, with the "liste" source.
    m_context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(satirStokKodu(kayit), QStringLiteral("liste"));
}

void TAramaSayfasi::satirEnter(int kayit)
{
    // Enter on a row opens the same order entry as a double-click on a plain column.
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0)
        return;
    m_context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(satirStokKodu(kayit), QStringLiteral("liste"));
}

void TAramaSayfasi::muadilAc(int kayit)
{
    // Both callers here check that the list exists and has a current row before calling.
    const db::RowSet &rs = *m_qryListe;
    // Rows without equivalents (a value of 0 or less) do nothing.
    if (rs.real(kayit, QStringLiteral("muadil")) <= 0)
        return;
    // The group code is read before actTemizleExecute, which drops the row list.
    const QString muadilKod = rs.text(kayit, QStringLiteral("muadil_kod"));
    // With the MuadilUygulama property on, the equivalents open in a window with the group's
    // integer code and the current column view.
    if (m_context.properties().MuadilUygulama) {
        if (UrunPencereleriHizmeti *pencereler = urunPencereleri())
            pencereler->muadilleriGoster(rs.integer(kayit, QStringLiteral("muadil_kod")), muadilKolonGorunumu(*this));
        return;
    }
    // Otherwise the page is cleared and searched by the group code. The guard empties the hidden
    // field after the search, so later searches are not limited to the group, and actBulExecute
    // keeps this search out of the history.
    actTemizleExecute();
    m_kriterler->setMuadil(muadilKod);
    const auto bosalt = qScopeGuard([this] { m_kriterler->setMuadil(QString()); });
    actBulExecute();
}

void TAramaSayfasi::tamamlayiciIleAra(const QString &liste)
{
    // This works like the equivalence search: clear the page, search by the complementary list
    // once, then empty the hidden field.
    actTemizleExecute();
    m_kriterler->setTamamlayici(liste);
    const auto bosalt = qScopeGuard([this] { m_kriterler->setTamamlayici(QString()); });
    actBulExecute();
}

void TAramaSayfasi::mmMuadilleriniGosterClick()
{
    const int kayit = m_grdArama->currentRecord();
    if (m_qryListe && !m_qryListe->isEmpty() && kayit >= 0)
        muadilAc(kayit);
}

void TAramaSayfasi::ackResimExecute()
{
    const int kayit = m_grdArama->currentRecord();
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0)
        return;
    // Ctrl+R is the main window's key: it acts only while the search shows a product with a picture.
    const AnaPencere *ana = m_context.anaPencere();
    // The picture opens only while the search page is shown and the row's IMG field is "1".
    if ((ana && !ana->gosteriliyor(sayfa::Arama)) ||
        m_qryListe->text(kayit, QStringLiteral("IMG")) != QLatin1String("1"))
        return;
    if (UrunPencereleriHizmeti *pencereler = urunPencereleri())
        pencereler->resimGoster(satirStokKodu(kayit), m_qryListe->text(kayit, QStringLiteral("stok_adi")), m_qryListe,
                                kayit);
}

void TAramaSayfasi::mmStokKoduKopyalaClick()
{
    // This copies the grid's focused cell, whichever column has the focus.
    m_grdArama->copyFocusedCell();
}

void TAramaSayfasi::mnItemArama_ExcelClick()
{
    // The whole grid is exported as it is.
    SaveToExcel(*m_grdArama);
}

// --- Hints ---

void TAramaSayfasi::ipuclariniKur()
{
    Grid &g = *m_grdArama;
    // Hints are computed per row when asked for, from the rows the grid currently shows.
    g.setColumnHint(QStringLiteral("grdAramaViewStokNot"), [this](int kayit) -> QString {
        // The stock note is read from the service only for rows whose STOKNOT is 1.
        if (m_grdArama->rowSet().integer(kayit, QStringLiteral("STOKNOT")) != 1)
            return {};
        return m_hizmet.stokNotuIpucu(satirStokKodu(kayit));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokIcon"), [this](int kayit) {
        return AlimSepetIpucu(m_grdArama->rowSet().text(kayit, QStringLiteral("STOKICON")));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewmuadil"), [this](int kayit) {
        return MuadilIpucu(m_grdArama->rowSet().integer(kayit, QStringLiteral("muadil")),
                           m_context.properties().MuadilVarYok);
    });
    g.setColumnHint(QStringLiteral("grdAramaViewtamamlayici"), [this](int kayit) {
        // A positive complementary value gives the legend's caption as the hint.
        return m_grdArama->rowSet().real(kayit, QStringLiteral("tamamlayici")) > 0 ? u("Tamamlayıcısı var") : QString();
    });
    g.setColumnHint(QStringLiteral("grdAramaViewKampanya"), [this](int kayit) {
        return KampanyaIpucu(m_grdArama->rowSet().integer(kayit, QStringLiteral("KAMPANYA")));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokDurumu2"), [](int) { return u("Temin süresi minumum 15 gündür"); });
    // The supplier stock hint is read from the service only for rows whose TSTOKDURUM is 1.
    g.setColumnHint(QStringLiteral("grdAramaViewFabrikaStok"), [this](int kayit) -> QString {
        if (m_grdArama->rowSet().integer(kayit, QStringLiteral("TSTOKDURUM")) != 1)
            return {};
        return m_hizmet.tedarikciStokIpucu(satirStokKodu(kayit));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokDurumu"), [this](int kayit) { return stokDurumuIpucu(kayit); });
    g.setColumnHint(QStringLiteral("grdAramaViewListeFiyati"), [this](int kayit) { return listeFiyatiIpucu(kayit); });
    g.setColumnHint(QStringLiteral("grdAramaViewSizinFiat"), [this](int kayit) {
        // The hint shows the row's KDVNETMALIYET field in the hint money format.
        return format::number(m_grdArama->rowSet().real(kayit, QStringLiteral("KDVNETMALIYET")),
                              format::IpucuParaFormati);
    });
}

QString TAramaSayfasi::stokDurumuIpucu(int kayit)
{
    // Dealers get a text for the row's stock status code.
    if (m_context.user().bayi()) {
        const QString kod = m_grdArama->rowSet().text(kayit, QStringLiteral("stok_durum"));
        // The code "3ARA" shows the same text as the legend's "Arayınız.." label.
        if (kod == QLatin1String("3ARA"))
            return findChild<QLabel *>(QStringLiteral("lblStokDurumInfoArayiniz"))->text();
        return StokDurumuIpucu(kod);
    }
    // Other users get the service's hint about open orders for the product.
    return m_hizmet.acikSiparisIpucu(satirStokKodu(kayit));
}

QString TAramaSayfasi::listeFiyatiIpucu(int kayit) const
{
    const Grid &g = *m_grdArama;
    // The discounts are read from their columns, visible or not.
    QList<double> iskontolar;
    // The seven discounts, the net cost and the VAT-included cost are read through the grid by
    // column name.
    for (int i = 1; i <= 7; ++i)
        iskontolar << g.value(kayit, QStringLiteral("grdAramaViewIsk%1").arg(i)).toDouble();
    return IskontoOzeti(iskontolar, g.value(kayit, QStringLiteral("grdAramaViewNetMaliyet")).toDouble(),
                        g.value(kayit, QStringLiteral("grdAramaViewKDVDahilMaliyet")).toDouble());
}
