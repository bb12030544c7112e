#include "catalogue/aramasayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "app/core/yetkiler.h"
#include "catalogue/aramakolonlari.h"
#include "catalogue/aramasorgulari.h"
#include "catalogue/kolonayar.h"
#include "catalogue/kriterlistesi.h"
#include "catalogue/tedarikci.h"
#include "db/connection.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString KriterYokMesaji = QStringLiteral("En az bir kriter seçmelisiniz...");
const QString AramaYetkisiYok = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");
const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");
const QString IpucuParaBicimi = QStringLiteral("###,##0.00");

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel *etiket(const char *ad, const char *metin, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(metin), parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

QComboBox *combo(const char *ad, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(ad));
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QLineEdit *saltOkunur(const char *ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMaximumWidth(110);
    return e;
}

// A legend entry: a picture and its caption, on a panel of its own (some are shown or hidden).
QWidget *lejantKalemi(const char *ad, const QIcon &simge, const QString &metin, const QString &ipucu, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(ad));
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(3);
    if (!simge.isNull()) {
        auto *resim = new QLabel(panel);
        resim->setPixmap(simge.pixmap(16, 16));
        l->addWidget(resim);
    }
    l->addWidget(new QLabel(metin, panel));
    if (!ipucu.isEmpty())
        panel->setToolTip(ipucu);
    return panel;
}

} // namespace

TAramaSayfasi::TAramaSayfasi(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_yordam(arama::ListeYordami)
{
    setObjectName(sayfa::Arama.metin);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    yerlesim->setSpacing(2);
    yerlesim->addWidget(kriterPaneliniKur());
    yerlesim->addWidget(sonucSayfasiniKur(), 1);
    gridiKur();
    menuyuKur();
    ipuclariniKur();
}

TAramaSayfasi::~TAramaSayfasi() = default;

UrunPencereleriHizmeti *TAramaSayfasi::urunPencereleri() const
{
    return m_context.hizmetler().bul<UrunPencereleriHizmeti>();
}

bool TAramaSayfasi::sutunGorunur(const QString &sutun) const
{
    return !m_grdArama->hasColumn(sutun) || m_grdArama->isColumnVisible(sutun);
}

QString TAramaSayfasi::sutunBasligi(const QString &sutun) const
{
    return m_grdArama->hasColumn(sutun) ? m_grdArama->columnCaption(sutun) : QString();
}

void TAramaSayfasi::kolonDuzeniIzle(QObject *baglam, std::function<void(const KolonDuzeni &)> izleyici)
{
    sinir::baglan(this, &TAramaSayfasi::kolonDuzeniDegisti, baglam, std::move(izleyici));
}

db::Connection &TAramaSayfasi::dbSirket() const
{
    return m_context.dataModul().dbSirket();
}

// --- Building the page ---

QWidget *TAramaSayfasi::kriterPaneliniKur()
{
    m_pnlSearchNew = new QFrame(this);
    m_pnlSearchNew->setObjectName(QStringLiteral("pnlSearchNew"));
    auto *izgara = new QGridLayout(m_pnlSearchNew);
    izgara->setContentsMargins(4, 4, 4, 4);
    izgara->setHorizontalSpacing(6);
    izgara->setVerticalSpacing(3);

    m_edtHizliArama = new QLineEdit(m_pnlSearchNew);
    m_edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    m_edtHizliArama->setMinimumWidth(220);
    // Input is forced to upper case, with the Turkish pairs (i/İ, ı/I).
    sinir::baglan(m_edtHizliArama, &QLineEdit::textEdited, this, [this](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        if (buyuk == metin)
            return;
        const int imlec = m_edtHizliArama->cursorPosition();
        m_edtHizliArama->setText(buyuk);
        m_edtHizliArama->setCursorPosition(qMin(imlec, int(buyuk.size())));
    });

    m_cmbMarka = combo("cmbMarka", m_pnlSearchNew);
    m_cmbMarka->setEditable(true);
    m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    m_cmbMarka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_cmbMarka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_lblTedarikci = etiket("lblTedarikci", "Tedarikçi", m_pnlSearchNew);
    m_lblTedarikci->setToolTip(u("Tüm Liste için Tıklayınız"));
    m_lblTedarikci->setCursor(Qt::PointingHandCursor);
    m_lblTedarikci->installEventFilter(this);

    m_cmbAna = combo("cmbAna", m_pnlSearchNew);
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    m_cmbAna->setCurrentIndex(-1);
    m_cmbAlt1 = combo("cmbAlt1", m_pnlSearchNew);
    m_cmbAlt1->addItem(QString(), QStringLiteral(" "));
    m_cmbAlt1->setCurrentIndex(-1);
    m_cmbAlt2 = combo("cmbAlt2", m_pnlSearchNew);
    m_cmbAracMarka = combo("cmbAracMarka", m_pnlSearchNew);
    m_cmbModel = combo("cmbModel", m_pnlSearchNew);

    m_cmbDurum = combo("cmbDurum", m_pnlSearchNew);
    m_cmbDurum->addItem(QString(), QStringLiteral(" "));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_var")), u("Var"), QStringLiteral("S1"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_kritik")), u("Kritik"), QStringLiteral("S2"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_yol")), u("Tedarik Sürecinde"), QStringLiteral("S3"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_siparis")), u("Sipariş İle"), QStringLiteral("S4"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_yok")), u("Yok"), QStringLiteral("S5"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_ara")), u("Arayınız"), QStringLiteral("S6"));
    m_cmbDurum->addItem(aramaSimgesi(QStringLiteral("durum_malkabul")), u("Mal Kabul Aşamasında"),
                        QStringLiteral("S7"));
    m_cmbDurum->setCurrentIndex(-1);

    m_chkKmp = new QCheckBox(u("Kampanya"), m_pnlSearchNew);
    m_chkKmp->setObjectName(QStringLiteral("chkKmp"));
    m_chkYeni = new QCheckBox(u("Yeni Ürün"), m_pnlSearchNew);
    m_chkYeni->setObjectName(QStringLiteral("chkYeni"));
    m_edtMuadil = new QLineEdit(m_pnlSearchNew);
    m_edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    m_edtMuadil->hide();
    m_edtTamamlayici = new QLineEdit(m_pnlSearchNew);
    m_edtTamamlayici->setObjectName(QStringLiteral("edtTamamlayici"));
    m_edtTamamlayici->hide();

    m_actBul = new QAction(u("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    sinir::baglan(m_actBul, &QAction::triggered, this, &TAramaSayfasi::actBulExecute);
    m_btnBul = new QPushButton(u("Bul"), m_pnlSearchNew);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setDefault(true);
    sinir::baglan(m_btnBul, &QPushButton::clicked, m_actBul, &QAction::trigger);
    m_btnTemizle = new QPushButton(u("Temizle"), m_pnlSearchNew);
    m_btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    m_btnTemizle->setToolTip(QStringLiteral("F3"));
    sinir::baglan(m_btnTemizle, &QPushButton::clicked, this, &TAramaSayfasi::actTemizleExecute);
    m_btnOnceki = new QPushButton(QStringLiteral("<"), m_pnlSearchNew);
    m_btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    m_btnOnceki->setToolTip(u("Önceki Aramalar"));
    m_btnOnceki->setMaximumWidth(32);
    sinir::baglan(m_btnOnceki, &QPushButton::clicked, this, &TAramaSayfasi::btnOncekiClick);
    m_btnGorunum = new QPushButton(u("Katalog Görünüm"), m_pnlSearchNew);
    m_btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
    m_btnGorunum->setToolTip(u("Görünüm"));
    m_btnGorunum->hide();
    sinir::baglan(m_btnGorunum, &QPushButton::clicked, this, &TAramaSayfasi::btnGorunumClick);

    izgara->addWidget(etiket("lblHizliArama", "Hızlı Arama", m_pnlSearchNew), 0, 0);
    izgara->addWidget(m_edtHizliArama, 0, 1, 1, 3);
    izgara->addWidget(m_lblTedarikci, 0, 4);
    izgara->addWidget(m_cmbMarka, 0, 5);
    izgara->addWidget(etiket("lblAracMarka", "Araç Marka", m_pnlSearchNew), 0, 6);
    izgara->addWidget(m_cmbAracMarka, 0, 7);
    izgara->addWidget(etiket("lblAracModel", "Araç Model", m_pnlSearchNew), 0, 8);
    izgara->addWidget(m_cmbModel, 0, 9);
    izgara->addWidget(m_chkKmp, 0, 10);
    izgara->addWidget(m_chkYeni, 0, 11);
    izgara->addWidget(etiket("lblAnaKategori", "Ürün Ana Kategori", m_pnlSearchNew), 1, 0);
    izgara->addWidget(m_cmbAna, 1, 1);
    izgara->addWidget(etiket("lblAltKategori", "Ürün Alt Kategori", m_pnlSearchNew), 1, 2);
    izgara->addWidget(m_cmbAlt1, 1, 3);
    izgara->addWidget(etiket("lblAltGrup2", "Alt Ürün Grubu 2", m_pnlSearchNew), 1, 4);
    izgara->addWidget(m_cmbAlt2, 1, 5);
    izgara->addWidget(etiket("lblStokDurumu", "Stok Durumu", m_pnlSearchNew), 1, 6);
    izgara->addWidget(m_cmbDurum, 1, 7);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(4);
    dugmeler->addWidget(m_btnOnceki);
    dugmeler->addWidget(m_btnBul);
    dugmeler->addWidget(m_btnTemizle);
    dugmeler->addWidget(m_btnGorunum);
    izgara->addLayout(dugmeler, 1, 8, 1, 4);
    izgara->setColumnStretch(12, 1);

    sinir::baglan(m_cmbAna, &QComboBox::currentIndexChanged, this, &TAramaSayfasi::cmbAnaPropertiesChange);
    sinir::baglan(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, &TAramaSayfasi::cmbAracMarkaPropertiesChange);

    // btnBul is the default button of the criteria: Enter in any of them searches.
    for (QWidget *kriter :
         {static_cast<QWidget *>(m_edtHizliArama), static_cast<QWidget *>(m_cmbMarka), static_cast<QWidget *>(m_cmbAna),
          static_cast<QWidget *>(m_cmbAlt1), static_cast<QWidget *>(m_cmbAlt2), static_cast<QWidget *>(m_cmbAracMarka),
          static_cast<QWidget *>(m_cmbModel), static_cast<QWidget *>(m_cmbDurum), static_cast<QWidget *>(m_chkKmp),
          static_cast<QWidget *>(m_chkYeni)})
        kriter->installEventFilter(this);
    m_cmbMarka->lineEdit()->installEventFilter(this);
    return m_pnlSearchNew;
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
    yerlesim->addWidget(bilgiPaneliniKur());
    return m_pgcAna;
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
    al->addWidget(etiket("lblStokDurumInfoArayiniz", "Arayınız..", arayiniz));
    l->addWidget(arayiniz);
    l->addStretch(1);
    return lejant;
}

QGroupBox *TAramaSayfasi::bilgiPaneliniKur()
{
    m_pnlIskonto = new QGroupBox(u("Ürün Bilgileri (F12)"), m_tabStokListesi);
    m_pnlIskonto->setObjectName(QStringLiteral("pnlIskonto"));
    auto *l = new QHBoxLayout(m_pnlIskonto);
    l->setContentsMargins(4, 2, 4, 2);

    auto sutun = [this](QWidget *ust, const char *etiketAdi, const char *etiketMetni, const char *alanAdi) {
        auto *kutu = new QWidget(ust);
        auto *v = new QVBoxLayout(kutu);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        v->addWidget(etiket(etiketAdi, etiketMetni, kutu));
        v->addWidget(saltOkunur(alanAdi, kutu));
        return kutu;
    };
    l->addWidget(sutun(m_pnlIskonto, "lblListeFiat", "Liste Fiyatı", "numListeFiat"));

    // Each group: a panel of its labels above a panel of its fields, hidden together when none
    // of the group's fields is visible.
    auto grup = [this](const char *etiketPanel, const char *alanPanel,
                       const QList<QPair<const char *, const char *>> &adlar, const QStringList &basliklar) {
        auto *kutu = new QWidget(m_pnlIskonto);
        auto *v = new QVBoxLayout(kutu);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        auto *ust = new QWidget(kutu);
        ust->setObjectName(QString::fromLatin1(etiketPanel));
        auto *alt = new QWidget(kutu);
        alt->setObjectName(QString::fromLatin1(alanPanel));
        auto *ul = new QHBoxLayout(ust);
        auto *al = new QHBoxLayout(alt);
        ul->setContentsMargins(0, 0, 0, 0);
        al->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < adlar.size(); ++i) {
            auto *lbl = new QLabel(basliklar.value(i), ust);
            lbl->setObjectName(QString::fromLatin1(adlar.at(i).first));
            lbl->setMinimumWidth(60);
            ul->addWidget(lbl);
            auto *alan = saltOkunur(adlar.at(i).second, alt);
            alan->setMaximumWidth(70);
            al->addWidget(alan);
        }
        v->addWidget(ust);
        v->addWidget(alt);
        return kutu;
    };
    l->addWidget(grup("pnlGenel1", "pnlGenel2",
                      {{"lblGenel1", "numGenel1"}, {"lblGenel2", "numGenel2"}, {"lblGenel3", "numGenel3"}},
                      {u("İsk1"), u("İsk2"), u("İsk3")}));
    l->addWidget(grup("pnlSatir1", "pnlSatir2",
                      {{"lblSatir1", "numSatir1"},
                       {"lblSatir2", "numSatir2"},
                       {"lblSatir3", "numSatir3"},
                       {"lblSatir4", "numSatir4"}},
                      {u("İsk1"), u("Kmp"), u("İsk6"), u("İsk7")}));
    l->addWidget(sutun(m_pnlIskonto, "lblNetMaliyet", "Net Maliyet", "numNetMaliyet"));
    l->addWidget(sutun(m_pnlIskonto, "lblKdvNetMaliyet", "Kdvli Net Maliyet", "numKdvNetMaliyet"));
    m_memBilgi = new QPlainTextEdit(m_pnlIskonto);
    m_memBilgi->setObjectName(QStringLiteral("memBilgi"));
    m_memBilgi->setReadOnly(true);
    m_memBilgi->setMaximumHeight(60);
    l->addWidget(m_memBilgi, 1);
    m_pnlIskonto->hide();
    return m_pnlIskonto;
}

void TAramaSayfasi::gridiKur()
{
    Grid &g = *m_grdArama;
    g.setColumns(AramaKolonlari());
    g.setHeaderHeight(35);
    g.setGridLineColor(colorFromBgr(15461355));
    GridStyle baslik;
    baslik.text = Qt::black;
    QFont kalin = font();
    kalin.setBold(true);
    baslik.font = kalin;
    g.setNamedStyle(GridStyleName::Header, baslik);
    const TProperties &p = m_context.properties();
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
    for (const auto &[kolon, alan] : bakiyeler) {
        g.setColumnColours(kolon, [this, alan = alan](int kayit) -> std::optional<GridCellColours> {
            return BakiyeRengi(m_grdArama->rowSet().real(kayit, alan));
        });
    }

    sinir::baglan(&g, &Grid::cellDoubleClicked, this, &TAramaSayfasi::hucreCiftTiklandi);
    sinir::baglan(&g, &Grid::enterPressed, this, &TAramaSayfasi::satirEnter);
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
    ekle("AlanAyarlar1", u("Alan Ayarları"), {}, &TAramaSayfasi::AlanAyarlar1Click);
    // Ctrl+R is the main window's own key for the picture; shown here, active there.
    ekle("mmResimGoster", u("Resim Göster"), QKeySequence(), &TAramaSayfasi::ackResimExecute)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction *muadil = ekle("mmMuadilleriniGoster", u("Muadillerini Göster"), QKeySequence(Qt::CTRL | Qt::Key_D),
                           &TAramaSayfasi::mmMuadilleriniGosterClick);
    QAction *excel = ekle("mnItemArama_Excel", u("Excel'e Aktar"), {}, &TAramaSayfasi::mnItemArama_ExcelClick);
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
    stokHareket->setVisible(false);
    QAction *kopyala = ekle("mmStokKoduKopyala", u("Stok Kodu Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            &TAramaSayfasi::mmStokKoduKopyalaClick);
    QAction *bakiye = ekle("mmSiparisBakiye", u("Stok Bazında Sipariş Bakiyelerini Göster"), {}, [this] {
        const int kayit = m_grdArama->currentRecord();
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
    for (QAction *eylem : {muadil, cariHareket, stokHareket, kopyala})
        tablo->addAction(eylem);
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

void TAramaSayfasi::urunEylemleriniAyarla()
{
    // A window that no module of this build offers is not offered either.
    const Hizmetler &hizmetler = m_context.hizmetler();
    const bool pencereler = hizmetler.var<UrunPencereleriHizmeti>();
    for (const char *ad : {"mmResimGoster", "mmStokHareket", "mnItemArama_StokHareket"})
        m_pmArama->findChild<QAction *>(QString::fromLatin1(ad))->setEnabled(pencereler);
    m_pmArama->findChild<QAction *>(QStringLiteral("akipListesineEkle1"))
        ->setEnabled(hizmetler.var<TakipListesiHizmeti>());
}

bool TAramaSayfasi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lblTedarikci && event->type() == QEvent::MouseButtonRelease) {
        sinir::calistir(this, [this] { lblTedarikciClick(); });
        return true;
    }
    if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        // edtHizliAramaDblClick: the whole text, ready to be typed over.
        m_edtHizliArama->selectAll();
        return true;
    }
    if (watched == m_grdArama->tableView()) {
        if (event->type() == QEvent::FocusIn)
            m_btnBul->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            m_btnBul->setDefault(true);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(event);
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && tus->modifiers() == Qt::NoModifier) {
            // An open list of a combo takes Enter for its own choice.
            auto *c = qobject_cast<QComboBox *>(watched);
            if (!(c && c->view()->isVisible())) {
                m_actBul->trigger();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Criteria ---

AramaKriterleri TAramaSayfasi::kriterler() const
{
    const TProgramUser &user = m_context.user();
    AramaKriterleri k;
    k.METIN = m_edtHizliArama->text();
    k.MARKA = m_cmbMarka->currentText();
    k.CARIKOD = user.CariKodu;
    if (m_cmbAna->currentIndex() > 0)
        k.ANAGRUP = m_cmbAna->currentData().toString() + QLatin1Char('%');
    if (m_cmbAlt1->currentIndex() >= 0)
        k.ALTGRUP1 = m_cmbAlt1->currentData().toString();
    if (m_cmbAlt2->currentIndex() >= 0)
        k.ALTGRUP2 = m_cmbAlt2->currentData().toString();
    k.ARACMARKA = m_cmbAracMarka->currentText();
    k.ARACMODEL = m_cmbModel->currentText();
    k.MUADIL = m_edtMuadil->text();
    k.TAMAMLAYICI = m_edtTamamlayici->text();
    if (m_cmbDurum->currentIndex() >= 0)
        k.STOKDURUM = m_cmbDurum->currentData().toString();
    k.KMP = m_chkKmp->isChecked();
    k.YENI = m_chkYeni->isChecked();
    k.ISPLASIYER = user.plasiyer();
    return k;
}

bool TAramaSayfasi::vrtkontrol() const
{
    for (const QString &metin : {m_edtHizliArama->text(), m_cmbAna->currentText(), m_cmbAlt1->currentText(),
                                 m_cmbAlt2->currentText(), m_cmbMarka->currentText(), m_cmbModel->currentText(),
                                 m_cmbAracMarka->currentText(), m_edtMuadil->text(), m_edtTamamlayici->text()}) {
        if (!metin.isEmpty())
            return true;
    }
    return m_cmbDurum->currentIndex() >= 0 || m_chkKmp->isChecked() || m_chkYeni->isChecked();
}

QString TAramaSayfasi::aramaKisiti() const
{
    QString kisit;
    auto parca = [&kisit](const QString &etiket, const QString &metin) {
        if (!metin.isEmpty())
            kisit += etiket + metin + QStringLiteral("} ");
    };
    parca(u("[Hızlı Arama]->{"), m_edtHizliArama->text());
    parca(u("[Araç Marka]->{"), m_cmbAracMarka->currentText());
    parca(u("[Araç Model]->{"), m_cmbModel->currentText());
    if (m_cmbDurum->currentIndex() > 0)
        parca(u("[Stok Durumu]->{"), m_cmbDurum->currentText());
    parca(u("[Tedarikçi]->{"), m_cmbMarka->currentText());
    parca(u("[Ana Ürün Grubu]->{"), m_cmbAna->currentText());
    parca(u("[Alt Ürün Grubu 1]->{"), m_cmbAlt1->currentText());
    parca(u("[Alt Ürün Grubu 2]->{"), m_cmbAlt2->currentText());
    if (m_chkKmp->isChecked())
        kisit += QStringLiteral("[Kampanya]->{x} ");
    if (m_chkYeni->isChecked())
        kisit += QStringLiteral("[Yeni]->{x} ");
    parca(u("[Muadil]->{"), m_edtMuadil->text());
    return kisit;
}

// --- The search ---

void TAramaSayfasi::actBulExecute()
{
    const TProgramUser &user = m_context.user();
    if (user.bayi() && !user.Aramayapsin) {
        MesajGoster(AramaYetkisiYok, MesajDikkat);
        return;
    }
    m_btnBul->setEnabled(false);
    const auto sonunda = qScopeGuard([this] {
        m_btnBul->setEnabled(true);
        if (AnaPencere *ana = m_context.anaPencere())
            ana->beklemeGizle();
    });
    m_gecmis.imleciSifirla();

    AnaPencere *ana = m_context.anaPencere();
    if (ana && !ana->gosteriliyor(sayfa::Arama)) {
        ana->sayfayiGoster(sayfa::Arama);
        m_edtHizliArama->setFocus();
    }
    m_pgcAna->setCurrentWidget(m_tabStokListesi);

    const AramaKriterleri kriter = kriterler();
    if (!vrtkontrol()) {
        MesajGoster(KriterYokMesaji, MesajDikkat);
        return;
    }
    qryListeAc(kriter);

    if (!ana || ana->gosteriliyor(sayfa::Arama)) {
        if (m_qryListe->isEmpty()) {
            QString mesaj;
            if (!m_cmbMarka->currentText().isEmpty())
                mesaj = m_cmbMarka->currentText() + u(" Markalı ");
            if (m_chkKmp->isChecked())
                mesaj += u(" Kampanyalı ");
            if (m_chkYeni->isChecked())
                mesaj += u(" Yeni ");
            if (!m_edtHizliArama->text().isEmpty())
                mesaj = mesaj + QLatin1Char(' ') + m_edtHizliArama->text() + u(" aramalı ");
            if (!mesaj.isEmpty()) {
                mesaj += u(" ürün bulunamadı.. ");
                MesajGoster(mesaj, MesajDikkat);
            }
            m_edtHizliArama->setFocus();
        } else {
            m_grdArama->tableView()->setFocus();
        }
    }
    AramaLogKaydet();
    if (m_edtMuadil->text().isEmpty())
        AramaGecmisiKaydet();
}

void TAramaSayfasi::qryListeAc(const AramaKriterleri &k)
{
    // qryListe is closed first. The grid keeps the old rows until the new ones replace them (one
    // reset of its views per search); a failing search empties it.
    m_qryListe.reset();
    m_kaydirmaBagli = false;
    const auto bagla = qScopeGuard([this] { m_kaydirmaBagli = true; });

    using db::Type;
    auto metin = [](const char *ad, const QString &deger) {
        // An empty control sends an empty text, never NULL.
        return db::Param{QString::fromLatin1(ad), Type::Text, db::Direction::Input,
                         deger.isNull() ? QString(QLatin1String("")) : deger};
    };
    auto mantik = [](const char *ad, bool deger) {
        return db::Param{QString::fromLatin1(ad), Type::Boolean, db::Direction::Input, deger};
    };
    const db::Params params{metin("METIN", k.METIN),         metin("MARKA", k.MARKA),
                            metin("CARIKOD", k.CARIKOD),     metin("ANAGRUP", k.ANAGRUP),
                            metin("ALTGRUP1", k.ALTGRUP1),   metin("ALTGRUP2", k.ALTGRUP2),
                            metin("ARACMARKA", k.ARACMARKA), metin("ARACMODEL", k.ARACMODEL),
                            metin("MUADIL", k.MUADIL),       metin("TAMAMLAYICI", k.TAMAMLAYICI),
                            metin("STOKDURUM", k.STOKDURUM), mantik("KMP", k.KMP),
                            mantik("YENI", k.YENI),          mantik("ISPLASIYER", k.ISPLASIYER)};
    db::Result sonuc;
    try {
        sonuc = dbSirket().execute(arama::SqlListe(m_yordam), params);
    } catch (...) {
        m_grdArama->clear();
        throw;
    }
    auto satirlar =
        std::make_shared<const db::RowSet>(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
    m_qryListe = satirlar;
    m_grdArama->setRowSet(std::move(satirlar));
    qryListeAfterOpen();
}

void TAramaSayfasi::qryListeAfterOpen()
{
    m_kaydirmaBagli = true;
    qryListeAfterScroll();
}

void TAramaSayfasi::qryListeAfterScroll()
{
    if (!m_pnlIskonto->isVisibleTo(this) || !m_qryListe || m_qryListe->isEmpty())
        return;
    bilgiPaneliniDoldur(m_grdArama->currentRecord());
}

void TAramaSayfasi::bilgiPaneliniDoldur(int kayit)
{
    if (kayit < 0)
        return;
    const db::RowSet &rs = *m_qryListe;
    auto yaz = [this, &rs, kayit](const char *alan, const char *sutun) {
        auto *e = m_pnlIskonto->findChild<QLineEdit *>(QString::fromLatin1(alan));
        const int i = rs.indexOf(QString::fromLatin1(sutun));
        e->setText(i < 0 || rs.isNull(kayit, i) ? QString() : format::number(rs.real(kayit, i), ParaBicimi));
    };
    yaz("numListeFiat", "liste_fiat");
    yaz("numGenel1", "ORAN1");
    yaz("numGenel2", "ORAN2");
    yaz("numGenel3", "ORAN3");
    yaz("numSatir1", "ORAN4");
    yaz("numSatir2", "ORAN5");
    yaz("numSatir3", "ORAN6");
    yaz("numSatir4", "ORAN7");
    yaz("numNetMaliyet", "netmaliyet");
    yaz("numKdvNetMaliyet", "KDVNETMALIYET");

    // qryStokBil: the product's note, by its code in the ERP's letters.
    m_memBilgi->clear();
    const db::Params params{{QStringLiteral("STOKKODU"), db::Type::Text, db::Direction::Input,
                             TurkceHarfCevir(rs.text(kayit, QStringLiteral("STOK_KODU")))}};
    const db::Result bilgi = dbSirket().execute(arama::SqlStokBilgi, params);
    if (!bilgi.first().isEmpty())
        m_memBilgi->setPlainText(bilgi.first().text(0, QStringLiteral("BILGI")));
}

void TAramaSayfasi::AramaLogKaydet()
{
    const TProgramUser &user = m_context.user();
    const AnaPencere *ana = m_context.anaPencere();
    const db::Params params{
        {QStringLiteral("KULLID"), db::Type::Text, db::Direction::Input,
         user.plasiyer() ? user.PlasiyerKodu : user.CariKodu},
        {QStringLiteral("TERMINALNO"), db::Type::Integer, db::Direction::Input, user.TerninalNo},
        {QStringLiteral("KISIT1"), db::Type::Text, db::Direction::Input, aramaKisiti()},
        {QStringLiteral("SONUC"), db::Type::Integer, db::Direction::Input, m_qryListe ? m_qryListe->rowCount() : 0},
        {QStringLiteral("AKTIFSURE"), db::Type::Real, db::Direction::Input, double(ana ? ana->aktifSureDakika() : 0)}};
    dbSirket().execute(arama::SqlAramaLog, params);
}

void TAramaSayfasi::AramaGecmisiKaydet()
{
    AramaGecmisiKaydi kayit;
    kayit.hizliArama = m_edtHizliArama->text();
    kayit.kampanya = m_chkKmp->isChecked() ? 1 : 0;
    kayit.yeni = m_chkYeni->isChecked() ? 1 : 0;
    kayit.durumIndeksi = m_cmbDurum->currentIndex();
    kayit.tedarikci = m_cmbMarka->currentText();
    kayit.aracMarka = m_cmbAracMarka->currentText();
    kayit.aracModel = m_cmbModel->currentText();
    m_gecmis.kaydet(kayit);
}

void TAramaSayfasi::btnOncekiClick()
{
    m_gecmis.onceki();
    AramaGecmisiYukle();
}

void TAramaSayfasi::AramaGecmisiYukle()
{
    const AramaGecmisiKaydi &kayit = m_gecmis.kayit(m_gecmis.imlec());
    m_edtHizliArama->setText(kayit.hizliArama);
    m_chkKmp->setChecked(kayit.kampanya != 0);
    m_chkYeni->setChecked(kayit.yeni != 0);
    m_cmbDurum->setCurrentIndex(kayit.durumIndeksi);
    m_cmbMarka->setCurrentText(kayit.tedarikci);
    // The make first: its change handler loads the models the model is chosen from.
    m_cmbAracMarka->setCurrentIndex(m_cmbAracMarka->findText(kayit.aracMarka));
    m_cmbModel->setCurrentIndex(m_cmbModel->findText(kayit.aracModel));
}

void TAramaSayfasi::actTemizleExecute()
{
    m_edtHizliArama->clear();
    m_edtMuadil->clear();
    m_edtTamamlayici->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
    m_cmbAracMarka->setCurrentIndex(-1);
    m_chkKmp->setChecked(false);
    m_chkYeni->setChecked(false);
    m_cmbModel->setCurrentIndex(-1);
    m_cmbAna->setCurrentIndex(-1);
    m_cmbDurum->setCurrentIndex(-1);
    m_cmbAlt2->setCurrentIndex(-1);
    m_cmbAlt1->clear();
    m_cmbModel->clear();
    m_qryListe.reset();
    m_grdArama->clear();
    if (AnaPencere *ana = m_context.anaPencere())
        ana->sayfayiGoster(sayfa::Arama);
    m_edtHizliArama->setFocus();
    m_gecmis.imleciSifirla();
}

void TAramaSayfasi::ackHizliAramaExecute()
{
    if (AnaPencere *ana = m_context.anaPencere())
        ana->sayfayiGoster(sayfa::Arama);
    m_edtHizliArama->setFocus();
}

void TAramaSayfasi::sayfaGosterildi()
{
    m_edtHizliArama->setFocus();
}

void TAramaSayfasi::aramayiTekrarla()
{
    if (vrtkontrol())
        actBulExecute();
}

void TAramaSayfasi::ackIskontoExecute()
{
    m_pnlIskonto->setVisible(m_pnlIskonto->isHidden());
    qryListeAfterScroll();
}

void TAramaSayfasi::btnGorunumClick()
{
    if (!vrtkontrol()) {
        MesajGoster(KriterYokMesaji, MesajDikkat);
        return;
    }
    gorunumAyarla(!m_katalogGorunum);
    m_btnBul->click();
}

void TAramaSayfasi::gorunumAyarla(bool katalog)
{
    m_katalogGorunum = katalog;
    m_grdArama->updateColumn(QStringLiteral("grdAramaViewResim"),
                             [katalog](GridColumn &c) { ResimKolonunuAyarla(c, katalog); });
    m_grdArama->setColumnWidth(QStringLiteral("grdAramaViewResim"), katalog ? 200 : 42);
    // The catalogue view's rows are as tall as its pictures.
    m_grdArama->setRowHeight(katalog ? 120 : m_grdArama->tableView()->fontMetrics().height() + 6);
    m_btnGorunum->setText(katalog ? u("Liste Görünüm") : u("Katalog Görünüm"));
    m_yordam = katalog ? arama::KatalogYordami : arama::ListeYordami;
}

// --- Criteria lists ---

void TAramaSayfasi::actAnaKategoriLoadExecute()
{
    const db::Result sonuc = dbSirket().execute(arama::SqlAnaKategori);
    if (!sonuc.first().isEmpty())
        ImageComboEkle(m_cmbAna, sonuc.first());
}

void TAramaSayfasi::cmbAnaPropertiesChange()
{
    if (m_cmbAna->currentText().isEmpty())
        return;
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    actAltKategoriLoadExecute();
}

void TAramaSayfasi::actAltKategoriLoadExecute()
{
    const db::Params params{{QStringLiteral("KOD"), db::Type::Text, db::Direction::Input,
                             QString(m_cmbAna->currentData().toString() + QLatin1Char('%'))}};
    const db::Result sonuc = dbSirket().execute(arama::SqlAltKategori, params);
    ImageComboEkle(m_cmbAlt1, sonuc.first());
}

void TAramaSayfasi::actMarkaLoadExecute()
{
    const db::Result sonuc = dbSirket().execute(arama::SqlAracMarka);
    QStringList liste{QString()};
    const db::RowSet &rs = sonuc.first();
    for (int r = 0; r < rs.rowCount(); ++r)
        liste << rs.text(r, 0);
    const QSignalBlocker sessiz(m_cmbAracMarka);
    FillCombo(m_cmbAracMarka, liste);
    m_cmbAracMarka->setCurrentIndex(-1);
}

void TAramaSayfasi::cmbAracMarkaPropertiesChange()
{
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    if (!m_cmbAracMarka->currentText().isEmpty())
        actModelLoadExecute();
}

void TAramaSayfasi::actModelLoadExecute()
{
    const db::Params params{
        {QStringLiteral("MARKA"), db::Type::Text, db::Direction::Input, m_cmbAracMarka->currentText()}};
    const db::Result sonuc = dbSirket().execute(arama::SqlAracModel, params);
    QStringList liste;
    const db::RowSet &rs = sonuc.first();
    for (int r = 0; r < rs.rowCount(); ++r)
        liste << rs.text(r, 0);
    FillCombo(m_cmbModel, liste);
    m_cmbModel->setCurrentIndex(-1);
}

void TAramaSayfasi::actTedarikciLoadExecute()
{
    const db::Result sonuc = dbSirket().execute(arama::SqlMarka);
    QStringList liste{QString()};
    const db::RowSet &rs = sonuc.first();
    for (int r = 0; r < rs.rowCount(); ++r)
        liste << rs.text(r, QStringLiteral("MARKA"));
    FillCombo(m_cmbMarka, liste);
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
}

void TAramaSayfasi::lblTedarikciClick()
{
    try {
        TfrmTedarikci pencere(dbSirket(), m_context.anaPencere() ? m_context.anaPencere()->pencere() : window());
        sinir::baglan(&pencere, &TfrmTedarikci::tedarikciSecildi, this,
                      [this](const QString &marka) { m_cmbMarka->setCurrentText(marka); });
        runModal(pencere);
    } catch (const std::exception &) {
        // Also after an error ended the window a chosen (or already given) supplier searches; an
        // error of that search goes to the error service on its own, the window's error after it.
        if (!m_cmbMarka->currentText().isEmpty())
            sinir::calistir(this, [this] { actBulExecute(); });
        throw;
    }
    if (!m_cmbMarka->currentText().isEmpty())
        actBulExecute();
}

// --- The column layout ---

void TAramaSayfasi::GetGridValues()
{
    m_kolonDuzeni = KolonDuzeniOku(dbSirket(), m_context.user());
    kolonDuzeniUygula(m_kolonDuzeni);
    Q_EMIT kolonDuzeniDegisti(m_kolonDuzeni);
}

void TAramaSayfasi::kolonDuzeniUygula(const KolonDuzeni &duzen)
{
    Grid &g = *m_grdArama;
    const TProperties &p = m_context.properties();
    g.setColumnCaption(QStringLiteral("grdAramaViewSizinFiat"), duzen.baslik);
    auto goster = [&g](const char *kolon, bool gorunur) { g.setColumnVisible(QString::fromLatin1(kolon), gorunur); };
    auto panel = [this](const char *ad, bool gorunur) {
        if (QWidget *w = m_pnlIskonto->findChild<QWidget *>(QString::fromLatin1(ad)))
            w->setVisible(gorunur);
    };
    for (const KolonAnahtari &k : KolonAnahtarlari()) {
        const bool gorunur = duzen.gorunur(k.anahtar);
        if (k.anahtar == QLatin1String("kl_stok_durumu")) {
            goster("grdAramaViewStokDurumu", gorunur);
            goster("grdAramaViewStokDurumu1", gorunur && p.StokDurum > 1);
            goster("grdAramaViewStokDurumu2", gorunur && p.StokDurum == 3);
            continue;
        }
        for (const QString &kolon : k.kolonlar)
            g.setColumnVisible(kolon, gorunur);
        for (const QString &alan : k.panelAlanlari)
            panel(alan.toLatin1().constData(), gorunur);
    }
    auto gizliMi = [this](const char *ad) {
        QWidget *w = m_pnlIskonto->findChild<QWidget *>(QString::fromLatin1(ad));
        return !w || w->isHidden();
    };
    const bool genel = !(gizliMi("numGenel1") && gizliMi("numGenel2") && gizliMi("numGenel3"));
    panel("pnlGenel1", genel);
    panel("pnlGenel2", genel);
    const bool satir = !(gizliMi("numSatir1") && gizliMi("numSatir2") && gizliMi("numSatir3"));
    panel("pnlSatir1", satir);
    panel("pnlSatir2", satir);

    goster("grdAramaViewPuan", p.PuanUygulamasi);
    goster("grdAramaViewPuanDeger", p.PuanDeger);
}

void TAramaSayfasi::AlanAyarlar1Click()
{
    TfrmKolonAyar pencere(m_context, dbSirket(), window());
    sinir::baglan(&pencere, &TfrmKolonAyar::kaydedildi, this, &TAramaSayfasi::GetGridValues);
    runModal(pencere);
}

// --- Rights and settings ---

void TAramaSayfasi::yetkileriUygula()
{
    const TProgramUser &user = m_context.user();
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
        eylem("mmMuadilleriniGoster")->setEnabled(y.muadilGoster);
        m_grdArama->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), y.miktarGoster);
    }
}

void TAramaSayfasi::ayarlarUygula(const AnaPencereAyarlari &ayar)
{
    m_pnlIskonto->setVisible(ayar.FiyatSekmesi);
    GridStyle renk1 = m_grdArama->model()->namedStyle(GridStyleName::Colour1);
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
    g.setColumnCaption(QStringLiteral("grdAramaViewStokDurumu"), durumBasliklari.at(0));
    g.setColumnCaption(QStringLiteral("grdAramaViewBakiye"), durumBasliklari.at(0));
    for (int i = 1; i <= 3; ++i) {
        g.setColumnCaption(QStringLiteral("grdAramaViewStokDurumu%1").arg(i), durumBasliklari.at(i));
        g.setColumnCaption(QStringLiteral("grdAramaViewBakiye%1").arg(i), durumBasliklari.at(i));
    }
    const QStringList iskontolar = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                    p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 7; ++i)
        g.setColumnCaption(QStringLiteral("grdAramaViewIsk%1").arg(i + 1), iskontolar.at(i));
    // The panel's labels take the same texts (general discounts 1-3, line discounts 4-7).
    for (int i = 0; i < 3; ++i)
        m_pnlIskonto->findChild<QLabel *>(QStringLiteral("lblGenel%1").arg(i + 1))->setText(iskontolar.at(i));
    for (int i = 0; i < 4; ++i)
        m_pnlIskonto->findChild<QLabel *>(QStringLiteral("lblSatir%1").arg(i + 1))->setText(iskontolar.at(i + 3));

    QPalette kampanya = m_pnlKampanya->palette();
    kampanya.setColor(QPalette::Window, g.model()->namedStyle(GridStyleName::Campaign).background);
    m_pnlKampanya->setPalette(kampanya);

    if (!p.MuadilVarYok) {
        m_pnlMuadilT->show();
        m_pnlMuadilK->hide();
        m_pnlMuadilY->hide();
    }
    g.updateColumn(QStringLiteral("grdAramaViewmuadil"),
                   [&p](GridColumn &c) { MuadilSimgeleriniAyarla(c, p.MuadilVarYok); });
}

void TAramaSayfasi::girisSonrasiYukle()
{
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    actAnaKategoriLoadExecute();
    GetGridValues();
}

void TAramaSayfasi::firmaEkranUyarla()
{
    QFont kalin = font();
    kalin.setPointSize(10);
    kalin.setBold(true);
    for (const QString &ad : {GridStyleName::EvenRow, GridStyleName::OddRow, GridStyleName::Cost,
                              GridStyleName::Selection, GridStyleName::Campaign}) {
        GridStyle s = m_grdArama->model()->namedStyle(ad);
        s.font = kalin;
        m_grdArama->setNamedStyle(ad, s);
    }
    m_grdArama->setRowHeight(QFontMetrics(kalin).height() + 6);
    m_btnGorunum->show();
    m_edtHizliArama->setFixedWidth(400);
    if (m_context.user().plasiyer())
        m_pmArama->findChild<QAction *>(QStringLiteral("mmStokHareket"))->setVisible(true);
}

void TAramaSayfasi::baslangicBitti()
{
    yetkileriUygula();
    QAction *stokHareket = m_pmArama->findChild<QAction *>(QStringLiteral("mmStokHareket"));
    stokHareket->setEnabled(stokHareket->isVisible());
}

// --- Grid handlers ---

QString TAramaSayfasi::satirStokKodu(int kayit) const
{
    return m_grdArama->rowSet().text(kayit, QStringLiteral("stok_kodu"));
}

void TAramaSayfasi::hucreCiftTiklandi(int kayit, const QString &kolon)
{
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0)
        return;
    const db::RowSet &rs = *m_qryListe;
    if (kolon == QLatin1String("grdAramaViewResim")) {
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
        if (pencereler && rs.integer(kayit, QStringLiteral("tamamlayici")) == 1)
            pencereler->tamamlayicilariGoster(satirStokKodu(kayit));
        return;
    }
    m_context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(satirStokKodu(kayit), QStringLiteral("liste"));
}

void TAramaSayfasi::satirEnter(int kayit)
{
    if (!m_qryListe || m_qryListe->isEmpty() || kayit < 0)
        return;
    m_context.hizmetler().gerekli<SepetHizmeti>().SiparisEkleAc(satirStokKodu(kayit), QStringLiteral("liste"));
}

void TAramaSayfasi::muadilAc(int kayit)
{
    const db::RowSet &rs = *m_qryListe;
    if (rs.real(kayit, QStringLiteral("muadil")) <= 0)
        return;
    const QString muadilKod = rs.text(kayit, QStringLiteral("muadil_kod"));
    if (m_context.properties().MuadilUygulama) {
        if (UrunPencereleriHizmeti *pencereler = urunPencereleri())
            pencereler->muadilleriGoster(rs.integer(kayit, QStringLiteral("muadil_kod")), muadilKolonGorunumu(*this));
        return;
    }
    actTemizleExecute();
    m_edtMuadil->setText(muadilKod);
    const auto bosalt = qScopeGuard([this] { m_edtMuadil->clear(); });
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
    if (UrunPencereleriHizmeti *pencereler = urunPencereleri())
        pencereler->resimGoster(satirStokKodu(kayit), m_qryListe->text(kayit, QStringLiteral("stok_adi")), m_qryListe,
                                kayit);
}

void TAramaSayfasi::mmStokKoduKopyalaClick()
{
    m_grdArama->copyFocusedCell();
}

void TAramaSayfasi::mnItemArama_ExcelClick()
{
    SaveToExcel(*m_grdArama);
}

// --- Hints ---

void TAramaSayfasi::ipuclariniKur()
{
    Grid &g = *m_grdArama;
    g.setColumnHint(QStringLiteral("grdAramaViewStokNot"), [this](int kayit) -> QString {
        if (m_grdArama->rowSet().integer(kayit, QStringLiteral("STOKNOT")) != 1)
            return {};
        // The note's hint never fails: an error gives no hint.
        try {
            const db::Params params{
                {QStringLiteral("STOKKODU"), db::Type::Text, db::Direction::Input, satirStokKodu(kayit)}};
            const db::Result r = dbSirket().execute(arama::SqlStokNot, params);
            return r.first().isEmpty() || r.first().columnCount() == 0 ? QString() : r.first().text(0, 0);
        } catch (const std::exception &) {
            return {};
        }
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokIcon"), [this](int kayit) {
        return AlimSepetIpucu(m_grdArama->rowSet().text(kayit, QStringLiteral("STOKICON")));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewmuadil"), [this](int kayit) {
        return MuadilIpucu(m_grdArama->rowSet().integer(kayit, QStringLiteral("muadil")),
                           m_context.properties().MuadilVarYok);
    });
    g.setColumnHint(QStringLiteral("grdAramaViewtamamlayici"), [this](int kayit) {
        return m_grdArama->rowSet().real(kayit, QStringLiteral("tamamlayici")) > 0 ? u("Tamamlayıcısı var") : QString();
    });
    g.setColumnHint(QStringLiteral("grdAramaViewKampanya"), [this](int kayit) {
        return KampanyaIpucu(m_grdArama->rowSet().integer(kayit, QStringLiteral("KAMPANYA")));
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokDurumu2"), [](int) { return u("Temin süresi minumum 15 gündür"); });
    g.setColumnHint(QStringLiteral("grdAramaViewFabrikaStok"), [this](int kayit) -> QString {
        if (m_grdArama->rowSet().integer(kayit, QStringLiteral("TSTOKDURUM")) != 1)
            return {};
        const db::Params params{
            {QStringLiteral("STOKKODU"), db::Type::Text, db::Direction::Input, satirStokKodu(kayit)},
            {QStringLiteral("PLASIYERMI"), db::Type::Boolean, db::Direction::Input, m_context.user().plasiyer()}};
        const db::Result r = dbSirket().execute(arama::SqlTedarikciStok, params);
        return r.first().isEmpty() || r.first().columnCount() == 0 ? QString() : r.first().text(0, 0);
    });
    g.setColumnHint(QStringLiteral("grdAramaViewStokDurumu"), [this](int kayit) { return stokDurumuIpucu(kayit); });
    g.setColumnHint(QStringLiteral("grdAramaViewListeFiyati"), [this](int kayit) { return listeFiyatiIpucu(kayit); });
    g.setColumnHint(QStringLiteral("grdAramaViewSizinFiat"), [this](int kayit) {
        return format::number(m_grdArama->rowSet().real(kayit, QStringLiteral("KDVNETMALIYET")), IpucuParaBicimi);
    });
}

QString TAramaSayfasi::stokDurumuIpucu(int kayit) const
{
    const TProgramUser &user = m_context.user();
    if (user.bayi()) {
        const QString kod = m_grdArama->rowSet().text(kayit, QStringLiteral("stok_durum"));
        if (kod == QLatin1String("3ARA"))
            return findChild<QLabel *>(QStringLiteral("lblStokDurumInfoArayiniz"))->text();
        return StokDurumuIpucu(kod);
    }
    const db::Params params{{QStringLiteral("STOKKODU"), db::Type::Text, db::Direction::Input, satirStokKodu(kayit)}};
    QString satinAlma, musteri;
    const db::Result alim = dbSirket().execute(arama::SqlAcikSatinAlma, params);
    if (!alim.first().isEmpty()) {
        const db::RowSet &r = alim.first();
        satinAlma =
            u("Siparis Tarihi:") + TarihMetni(r.at(0, 0)) + QLatin1Char(' ') + SayiMetni(r.at(0, 1)) + u(" Adet");
    }
    const db::Result siparis = dbSirket().execute(arama::SqlAcikMusteriSiparisi, params);
    if (!siparis.first().isEmpty() && user.plasiyer())
        musteri = u("Müşteri Siparişi :") + SayiMetni(siparis.first().at(0, 0)) + u(" Adet");
    return satinAlma + QLatin1Char('\r') + musteri;
}

QString TAramaSayfasi::listeFiyatiIpucu(int kayit) const
{
    const Grid &g = *m_grdArama;
    // The discounts are read from their columns, visible or not.
    QList<double> iskontolar;
    for (int i = 1; i <= 7; ++i)
        iskontolar << g.value(kayit, QStringLiteral("grdAramaViewIsk%1").arg(i)).toDouble();
    return IskontoOzeti(iskontolar, g.value(kayit, QStringLiteral("grdAramaViewNetMaliyet")).toDouble(),
                        g.value(kayit, QStringLiteral("grdAramaViewKDVDahilMaliyet")).toDouble());
}
