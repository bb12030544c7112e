// Building the main window's widgets: toolbars, actions, the page stack, the shell panels, the
// status bar and the timers, each under its given name.

#include "app/shell/listemain.h"

#include "platform/sinir.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The toolbar pictures are drawn as SVG and rendered once per size, so they stay sharp.
QIcon resim(const QString &ad)
{
    // Looks for the picture under the resource path ":/frame/<name>.svg".
    QSvgRenderer renderer(QStringLiteral(":/frame/") + ad + QStringLiteral(".svg"));
    QIcon icon;
    // A missing or unreadable SVG gives a null icon. The button then shows only its text, and
    // eylemeBagla sees the null icon and passes it on to the action.
    if (!renderer.isValid())
        return icon;
    // Each square size is painted separately so that QIcon can pick the pixmap nearest to the size
    // a button asks for, rather than scaling one bitmap.
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        // A new QPixmap has undefined contents, so it is cleared to transparent before the SVG is
        // drawn on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // The painter is ended before the pixmap is copied into the icon, so the pixmap is no
        // longer being painted on.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Every frame gets its objectName here. findChild looks frames up by that name, and
// kucukAracCubuklariniKur compares it to tell when a new toolbar starts.
QFrame *panel(QWidget *parent, const QString &ad)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(ad);
    return frame;
}

QLabel *etiket(QWidget *parent, const QString &ad, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(ad);
    return label;
}

// The toolbars' page buttons, in their order: button, caption, page shown, picture.
struct AnaDugme
{
    const char *ad;
    const char *baslik;
    const char *sayfa; // empty: the button opens a window instead of a page
    const char *resim;
    // Only the first visibility, before any settings are applied; rows marked false start hidden.
    bool gorunur;
};

// The row order is the left-to-right order of the main toolbar. A row's page column is stored
// against its button name in m_dugmeSayfalari.
const AnaDugme anaDugmeler[] = {
    {"btnSepet", "Sepet", "tabSepet", "sepet", true},
    {"btnTaccat", "Repxpert", "tabTeccat", "katalogweb", false},
    {"btnFinans", "Finans", "tabFinans", "finans", true},
    {"btnStok", "Stok", "tabStok", "stok", true},
    {"btnSiparis", "Sipariş", "tabSiparis", "siparis", true},
    {"btnArama", "Arama", "tabArama", "arama", true},
    {"btnKatalog", "Kataloglar", "tabKatalog", "katalog", true},
    {"btnPlasiyer", "Plasiyer", "tabPlasiyer", "plasiyer", false},
    {"btnSatisDestek", "Satış\nDestek", "tabSatisDestek", "destek", false},
    {"btnSanalPos", "Sanal Pos", "tabSanalPOS", "sanalpos", false},
    {"btnIstekSikayet", "İstek Öneri", "", "istek", true},
    {"btnIade", "İade", "TabIade", "iade", false},
};

} // namespace

const QStringList &TfrmListeMain::SayfaAdlari()
{
    // Built on the first call and kept afterwards. The position of a name in this list is the
    // index of its page in pgcWorkArea, counted from Arama at 0 to Iade at 13.
    static const QStringList adlar = [] {
        QStringList liste;
        for (const SayfaAdi &ad : {sayfa::Arama, sayfa::Sepet, sayfa::Siparis, sayfa::Stok, sayfa::Kampanya,
                                   sayfa::Finans, sayfa::Teccat, sayfa::Katalog, sayfa::Plasiyer, sayfa::SatisDestek,
                                   sayfa::OemFiyatlar, sayfa::OemWeb, sayfa::SanalPos, sayfa::Iade})
            liste << ad.metin;
        return liste;
    }();
    return adlar;
}

void TfrmListeMain::arayuzuKur()
{
    auto *merkez = new QWidget(this);
    merkez->setObjectName(QStringLiteral("pnlMain"));
    auto *dikey = new QVBoxLayout(merkez);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    // From top to bottom the central column holds: the top area, the customer name, the scrolling
    // strip, the page stack and the footer. A hidden widget takes no room in the vertical layout.
    dikey->addWidget(ustAlaniKur());

    // The current customer's name, shown when the settings row asks for it.
    m_pnlMusteriAdi = etiket(merkez, QStringLiteral("pnlMusteriAdi"));
    m_pnlMusteriAdi->setFixedHeight(28);
    m_pnlMusteriAdi->setAlignment(Qt::AlignCenter);
    QFont adYazisi = m_pnlMusteriAdi->font();
    adYazisi.setPointSize(12);
    adYazisi.setBold(true);
    m_pnlMusteriAdi->setFont(adYazisi);
    // Hidden until the settings row asks for the name.
    m_pnlMusteriAdi->hide();
    dikey->addWidget(m_pnlMusteriAdi);

    // The scrolling-text strip; its text belongs to the announcements.
    m_ledHaber = panel(merkez, QStringLiteral("ledHaber"));
    m_ledHaber->setFixedHeight(30);
    auto *haberDuzeni = new QHBoxLayout(m_ledHaber);
    haberDuzeni->setContentsMargins(0, 0, 0, 0);
    haberDuzeni->addWidget(etiket(m_ledHaber, QStringLiteral("lblHaber")));
    m_ledHaber->hide();
    dikey->addWidget(m_ledHaber);

    m_pgcWorkArea = new QStackedWidget(merkez);
    m_pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    // One empty placeholder per page name, named after the page. This lets sayfaKoy find the
    // placeholder by name and swap in the real page at the same index.
    for (const QString &ad : SayfaAdlari()) {
        auto *bos = new QWidget(m_pgcWorkArea);
        bos->setObjectName(ad);
        m_pgcWorkArea->addWidget(bos);
    }
    // Arama, the first name in SayfaAdlari, is the page shown before any other is chosen.
    m_pgcWorkArea->setCurrentIndex(0);
    // Stretch factor 1 gives the page stack all the height the fixed-height strips leave over.
    dikey->addWidget(m_pgcWorkArea, 1);

    // The footer strip: one picture over the whole panel and its two arrows.
    m_pnlFooter = panel(merkez, QStringLiteral("pnlFooter"));
    m_pnlFooter->setFixedHeight(54);
    m_imgFooter = etiket(m_pnlFooter, QStringLiteral("imgFooter"));
    m_imgFooter->setScaledContents(true);
    m_imgFooter->setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
    auto *footerDuzeni = new QHBoxLayout(m_pnlFooter);
    footerDuzeni->setContentsMargins(0, 0, 0, 0);
    footerDuzeni->addWidget(m_imgFooter);
    for (const auto &[ad, ipucu, resimAdi] :
         {std::tuple{"btnFooterPrior", "Geri", "geri"}, std::tuple{"btnFooterNext", "İleri", "ileri"}}) {
        // The arrows are children of the footer picture but are not in any layout. They therefore
        // float over the picture, starting at its top-left corner until they are moved.
        auto *ok = new QToolButton(m_imgFooter);
        ok->setObjectName(QLatin1String(ad));
        ok->setToolTip(QString::fromUtf8(ipucu));
        ok->setIcon(resim(QLatin1String(resimAdi)));
        ok->setAutoRaise(true);
        ok->setFixedSize(30, 30);
    }
    // The footer starts hidden, like the banner and the scrolling strip.
    m_pnlFooter->hide();
    dikey->addWidget(m_pnlFooter);

    setCentralWidget(merkez);
    // The status bar is built last, after the central widget is in place.
    durumCubugunuKur();
}

QWidget *TfrmListeMain::ustAlaniKur()
{
    auto *ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("pnlUst"));
    auto *yatay = new QHBoxLayout(ust);
    yatay->setContentsMargins(2, 2, 2, 2);
    yatay->setSpacing(4);

    auto *sol = new QVBoxLayout;
    sol->setSpacing(2);
    sol->addWidget(anaAracCubugunuKur());

    // The two banner pictures side by side and their arrows; the pictures belong to the
    // announcements, the arrows stay right-aligned (FormResize).
    m_pnlBanner = panel(ust, QStringLiteral("pnlBanner"));
    // These sizes fit the two fixed 345 by 152 pictures side by side: a height of 152 and a
    // minimum width of 690.
    m_pnlBanner->setFixedHeight(152);
    m_pnlBanner->setMinimumWidth(345 * 2);
    auto *bannerDuzeni = new QHBoxLayout(m_pnlBanner);
    bannerDuzeni->setContentsMargins(0, 0, 0, 0);
    bannerDuzeni->setSpacing(0);
    for (const QString &ad : {QStringLiteral("imgBannerLeft"), QStringLiteral("imgBannerRight")}) {
        QLabel *banner = etiket(m_pnlBanner, ad);
        banner->setFixedSize(345, 152);
        banner->setScaledContents(true);
        banner->setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
        bannerDuzeni->addWidget(banner);
    }
    // The stretch after the pictures keeps them at the left edge when the panel is wider than 690.
    bannerDuzeni->addStretch(1);
    for (const auto &[ad, ipucu, resimAdi] :
         {std::tuple{"btnPrior", "Geri", "geri"}, std::tuple{"btnNext", "İleri", "ileri"}}) {
        auto *ok = new QToolButton(m_pnlBanner);
        ok->setObjectName(QLatin1String(ad));
        ok->setToolTip(QString::fromUtf8(ipucu));
        ok->setIcon(resim(QLatin1String(resimAdi)));
        ok->setAutoRaise(true);
        ok->setFixedSize(30, 30);
    }
    m_pnlBanner->hide(); // until a banner picture arrives
    sol->addWidget(m_pnlBanner);
    // Stretch 1 lets the left column (main toolbar and banner) take the spare width, so the right
    // column keeps its natural size.
    yatay->addLayout(sol, 1);
    yatay->addWidget(kucukAracCubuklariniKur());
    return ust;
}

// Must run before eylemleriKur, which looks up btnSepet by name with findChild.
QFrame *TfrmListeMain::anaAracCubugunuKur()
{
    QFrame *tbrMain = panel(this, QStringLiteral("tbrMain"));
    auto *duzen = new QHBoxLayout(tbrMain);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->setSpacing(2);
    // Exclusive, so checking one page button unchecks the one checked before.
    m_sayfaDugmeleri = new QButtonGroup(this);
    m_sayfaDugmeleri->setExclusive(true);
    for (const AnaDugme &tanim : anaDugmeler) {
        const QString ad = QLatin1String(tanim.ad);
        const QString sayfaAdi = QLatin1String(tanim.sayfa);
        QToolButton *dugme =
            dugmeEkle(tbrMain, ad, QString::fromUtf8(tanim.baslik), QString(), QLatin1String(tanim.resim), true);
        dugme->setVisible(tanim.gorunur);
        // A row with an empty page column (btnIstekSikayet) is not checkable and not in the group.
        // It gets its own command action instead, here named btnIstekSikayetClick.
        if (sayfaAdi.isEmpty()) {
            komutDugmesi(dugme);
            continue;
        }
        dugme->setCheckable(true);
        m_sayfaDugmeleri->addButton(dugme);
        // Only page buttons are recorded here, in table order.
        m_dugmeSayfalari.append({ad, sayfaAdi});
        if (ad != QLatin1String("btnSepet")) // the basket button goes through its action actSepet
            sinir::baglan(dugme, &QToolButton::clicked, this, [this, sayfaAdi] { sayfaDugmesiTiklandi(sayfaAdi); });
    }
    duzen->addStretch(1);
    return tbrMain;
}

QWidget *TfrmListeMain::kucukAracCubuklariniKur()
{
    auto *sag = new QWidget(this);
    sag->setObjectName(QStringLiteral("pnlSag"));
    auto *duzen = new QVBoxLayout(sag);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);

    struct KucukDugme
    {
        const char *cubuk;
        const char *ad;
        const char *baslik;
        const char *ipucu;
        const char *resim;
    };
    // Consecutive rows with the same toolbar name share one frame. A name that came back after a
    // different one would get a second frame with the same name.
    static const KucukDugme kucukDugmeler[] = {
        {"RzToolbar1", "btnHelp", "", "KVZ Yazılım", "yardim"},
        {"RzToolbar1", "btnRemoteDesktop", "", "Uzaktan Yardım", "uzaktan"},
        {"RzToolbar2", "btnPasswordChange", "", "Şifre değiştir", "sifre"},
        {"RzToolbar2", "btnTakipDenetle", "", "Takip Listesi Denetle", "takip"},
        {"RzToolbar2", "btnSipToIrs", "", "Sipariş İrsaliyeleştirme", "siparis"},
        {"RzToolbar3", "RzToolButton1", "", "Kısayol Tuşları", "kisayol"},
        {"RzToolbar3", "btnCariRehber", "", "Cari Rehber", "rehber"},
        {"RzToolbar4", "btnVade", "Tüm Mesajları Göster", "Ortalama Vade Hesabı", "vade"},
        {"RzToolbar4", "btnMusteriBilgi", "", "Müşteri Bilgileri", "musteri"},
    };

    auto *satir = new QHBoxLayout;
    satir->setSpacing(2);
    // Null before the first row, so the first row always opens a new toolbar frame.
    QFrame *cubuk = nullptr;
    for (const KucukDugme &tanim : kucukDugmeler) {
        const QString cubukAdi = QLatin1String(tanim.cubuk);
        // A new frame starts whenever the toolbar name changes. The table therefore gives four
        // frames: RzToolbar1 with two buttons, RzToolbar2 with three, RzToolbar3 with two and
        // RzToolbar4 with two.
        if (!cubuk || cubuk->objectName() != cubukAdi) {
            cubuk = panel(sag, cubukAdi);
            auto *cubukDuzeni = new QHBoxLayout(cubuk);
            cubukDuzeni->setContentsMargins(1, 1, 1, 1);
            cubukDuzeni->setSpacing(1);
            satir->addWidget(cubuk);
        }
        // Small buttons are icon-only, so a caption like the one on btnVade is not drawn on the
        // button. eylemeBagla still uses it as the action text in preference to the hint.
        QToolButton *dugme = dugmeEkle(cubuk, QLatin1String(tanim.ad), QString::fromUtf8(tanim.baslik),
                                       QString::fromUtf8(tanim.ipucu), QLatin1String(tanim.resim), false);
        // The customer lookup and the customer information buttons carry the window's actions
        // (eylemleriKur); the others a command of their own.
        if (dugme->objectName() != QLatin1String("btnCariRehber") &&
            dugme->objectName() != QLatin1String("btnMusteriBilgi"))
            komutDugmesi(dugme);
    }
    satir->addStretch(1);
    duzen->addLayout(satir);

    // The elapsed-time counter of the active application.
    m_tmrAktif = etiket(sag, QStringLiteral("tmrAktif"), QStringLiteral("00:00:00"));
    m_tmrAktif->setAlignment(Qt::AlignCenter);
    m_tmrAktif->setToolTip(QStringLiteral("Çalışma süresi"));
    QFont sayacYazisi = m_tmrAktif->font();
    sayacYazisi.setBold(true);
    m_tmrAktif->setFont(sayacYazisi);
    duzen->addWidget(m_tmrAktif);

    // Euro and Dollar rates, when the settings row asks for them.
    m_pnlDoviz = panel(sag, QStringLiteral("pnlDoviz"));
    auto *dovizKutusu = new QVBoxLayout(m_pnlDoviz);
    dovizKutusu->setContentsMargins(2, 0, 2, 0);
    dovizKutusu->setSpacing(0);
    QLabel *dovizBasligi = etiket(m_pnlDoviz, QStringLiteral("lblDovizKurlari"), QStringLiteral("Döviz Kurları"));
    QFont baslikYazisi = dovizBasligi->font();
    baslikYazisi.setBold(true);
    dovizBasligi->setFont(baslikYazisi);
    dovizKutusu->addWidget(dovizBasligi);
    auto *dovizDuzeni = new QHBoxLayout;
    dovizKutusu->addLayout(dovizDuzeni);
    // The zero rates are placeholder texts until the screen settings read real rates.
    dovizDuzeni->addWidget(etiket(m_pnlDoviz, QStringLiteral("lblEuro"), QStringLiteral("Euro : 0,0000")));
    dovizDuzeni->addWidget(etiket(m_pnlDoviz, QStringLiteral("lblDolar"), QStringLiteral("Dolar : 0,0000")));
    m_pnlDoviz->hide();
    duzen->addWidget(m_pnlDoviz);

    // The dealer's representative: name, mobile telephone and mail address.
    m_grpTemsilci = new QGroupBox(QStringLiteral("Temsilciniz"), sag);
    m_grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto *temsilciDuzeni = new QVBoxLayout(m_grpTemsilci);
    temsilciDuzeni->setContentsMargins(4, 2, 4, 2);
    temsilciDuzeni->setSpacing(0);
    for (const QString &ad :
         {QStringLiteral("lblTemsilciAdi"), QStringLiteral("lblTemsilciCep"), QStringLiteral("lblTemsilciMail")}) {
        QLabel *label = etiket(m_grpTemsilci, ad);
        // Selectable, so the user can copy the representative's telephone number or mail address.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        temsilciDuzeni->addWidget(label);
    }
    m_grpTemsilci->hide();
    duzen->addWidget(m_grpTemsilci);
    duzen->addStretch(1);
    return sag;
}

// Precondition: cubuk must already have a layout, because the button is added to cubuk->layout()
// without a check.
QToolButton *TfrmListeMain::dugmeEkle(QWidget *cubuk, const QString &ad, const QString &baslik, const QString &ipucu,
                                      const QString &resimAdi, bool buyuk)
{
    auto *dugme = new QToolButton(cubuk);
    dugme->setObjectName(ad);
    dugme->setAutoRaise(true);
    dugme->setIcon(resim(resimAdi));
    // Big buttons put the caption under a 32-pixel picture and are at least 64 by 58. Small
    // buttons show only a 24-pixel picture.
    if (buyuk) {
        dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        dugme->setIconSize(QSize(32, 32));
        dugme->setMinimumSize(64, 58);
    } else {
        dugme->setToolButtonStyle(Qt::ToolButtonIconOnly);
        dugme->setIconSize(QSize(24, 24));
    }
    // The caption and hint are stored on the button itself, where eylemeBagla reads them when it
    // links the button to an action.
    dugme->setText(baslik);
    dugme->setToolTip(ipucu);
    cubuk->layout()->addWidget(dugme);
    return dugme;
}

// The action is added to the window, so its shortcuts work anywhere in the window while it is
// active.
QAction *TfrmListeMain::eylemEkle(const QString &ad, const QString &baslik, const QList<QKeySequence> &kisayollar)
{
    auto *eylem = new QAction(baslik, this);
    eylem->setObjectName(ad);
    eylem->setShortcuts(kisayollar);
    eylem->setShortcutContext(Qt::WindowShortcut);
    addAction(eylem);
    // Registered by name for eylem(). QHash::insert replaces an earlier action of the same name in
    // the map, though the earlier action stays a child of the window.
    m_eylemler.insert(ad, eylem);
    return eylem;
}

// The action is named after the button plus "Click", for example btnHelp gives btnHelpClick. It is
// not added to the window and has no shortcut.
void TfrmListeMain::komutDugmesi(QToolButton *dugme)
{
    // A button that opens a window carries an action of its own, so that the subsystem that owns
    // the window connects to the command by the button's name (eylem()).
    auto *eylem = new QAction(this);
    eylem->setObjectName(dugme->objectName() + QStringLiteral("Click"));
    m_eylemler.insert(eylem->objectName(), eylem);
    eylemeBagla(dugme, eylem);
}

void TfrmListeMain::eylemeBagla(QToolButton *dugme, QAction *eylem)
{
    // A button linked to an action shows the action's caption, hint and picture (the button's own
    // where the action has none) and follows its enabled state and visibility.
    const QString ipucu = dugme->toolTip();
    const QString baslik = dugme->text();
    const Qt::ToolButtonStyle stil = dugme->toolButtonStyle();
    if (eylem->text().isEmpty())
        eylem->setText(baslik.isEmpty() ? ipucu : baslik);
    if (!ipucu.isEmpty())
        eylem->setToolTip(ipucu);
    if (eylem->icon().isNull())
        eylem->setIcon(dugme->icon());
    dugme->setDefaultAction(eylem);
    // The style read earlier is put back, so a big button keeps its text under the icon and a
    // small one stays icon-only.
    dugme->setToolButtonStyle(stil);
    auto izle = [dugme, eylem] {
        dugme->setVisible(eylem->isVisible());
        dugme->setEnabled(eylem->isEnabled());
    };
    // The button is the connection's context object, so the connection ends when the button is
    // destroyed.
    sinir::baglan(eylem, &QAction::changed, dugme, izle);
    // Run once now so the button takes the action's current state at once. For example,
    // btnCariRehber starts hidden because ackCariSecim is hidden.
    izle();
}

void TfrmListeMain::eylemleriKur()
{
    using K = QKeySequence;
    eylemEkle(QStringLiteral("actTemizle"), QStringLiteral("Temizle"), {K(Qt::Key_F3)});
    eylemEkle(QStringLiteral("actFooter"), QStringLiteral("Footer Aç"), {K(Qt::Key_F11)});
    eylemEkle(QStringLiteral("ackIskonto"), QStringLiteral("Ürün Bilgileri"), {K(Qt::Key_F12)});
    QAction *ackSepet = eylemEkle(QStringLiteral("ackSepet"), QStringLiteral("Sepet"), {K(Qt::CTRL | Qt::Key_S)});
    eylemEkle(QStringLiteral("ackHizliArama"), QStringLiteral("Hızlı Arama"), {K(Qt::CTRL | Qt::Key_F)});
    eylemEkle(QStringLiteral("ackResim"), QStringLiteral("Resim"), {K(Qt::CTRL | Qt::Key_R)});
    eylemEkle(QStringLiteral("ackCalculator"), QStringLiteral("Hesap Makinesi"), {K(Qt::CTRL | Qt::Key_H)});
    eylemEkle(QStringLiteral("ackSepetSecim"), QStringLiteral("Açık Sepetler"), {K(Qt::CTRL | Qt::Key_M)});
    eylemEkle(QStringLiteral("ackTumSepetSecim"), QStringLiteral("Tüm Açık Sepetler"), {K(Qt::CTRL | Qt::Key_N)});
    eylemEkle(QStringLiteral("ackMusteriSepetSecim"), QStringLiteral("Müşteri Sepetleri"), {K(Qt::CTRL | Qt::Key_B)});
    QAction *ackCariSecim = eylemEkle(QStringLiteral("ackCariSecim"), QStringLiteral("Cari Rehber"),
                                      {K(Qt::CTRL | Qt::Key_F1), K(Qt::CTRL | Qt::Key_1)});
    // Disabled and hidden from the start. Through eylemeBagla the customer lookup button follows
    // this state until the action is enabled and shown.
    ackCariSecim->setEnabled(false);
    ackCariSecim->setVisible(false);
    QAction *actMusteriBilgileri = eylemEkle(QStringLiteral("actMusteriBilgileri"), QStringLiteral("Müşteri Bilgileri"),
                                             {K(Qt::CTRL | Qt::Key_X)});
    actMusteriBilgileri->setEnabled(false);
    actMusteriBilgileri->setVisible(false);

    // The basket button's action, and the shortcut that does the same.
    auto *actSepet = new QAction(QStringLiteral("Sepet"), this);
    actSepet->setObjectName(eylem::Sepet.metin);
    m_eylemler.insert(actSepet->objectName(), actSepet);
    // Requires the main toolbar to be built already.
    auto *btnSepet = findChild<QToolButton *>(QStringLiteral("btnSepet"));
    sinir::baglan(btnSepet, &QToolButton::clicked, actSepet, &QAction::trigger);
    sinir::baglan(actSepet, &QAction::triggered, this, [this] { sayfaDugmesiTiklandi(sayfa::Sepet.metin); });
    sinir::baglan(ackSepet, &QAction::triggered, actSepet, &QAction::trigger);

    // Both buttons were left without a command action in kucukAracCubuklariniKur so that they can
    // carry these window actions.
    eylemeBagla(findChild<QToolButton *>(QStringLiteral("btnCariRehber")), ackCariSecim);
    eylemeBagla(findChild<QToolButton *>(QStringLiteral("btnMusteriBilgi")), actMusteriBilgileri);
}

void TfrmListeMain::durumCubugunuKur()
{
    m_stBarMain = new QStatusBar(this);
    m_stBarMain->setObjectName(QStringLiteral("StBarMain"));
    m_stBarMain->setSizeGripEnabled(true);
    // A width of 0 marks the last panel. It gets no minimum width and stretch 1, so it fills
    // whatever room is left on the status bar.
    static const int genislikler[DurumPaneliSayisi] = {140, 380, 100, 80, 120, 0};
    for (int i = 0; i < DurumPaneliSayisi; ++i) {
        QLabel *panelEtiketi = etiket(m_stBarMain, QStringLiteral("StBarMainPanel%1").arg(i));
        panelEtiketi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panelEtiketi->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The given widths are for a smaller font: scaled to this one, and a text longer than the
        // panel widens it rather than being cut.
        if (genislikler[i] > 0) {
            // Widths grow with the font and never shrink. With an average character width of 7,
            // the scale is 7 / 5.5 ≈ 1.27, so the 380 panel gets a minimum width of 484.
            const double olcek = qMax(1.0, panelEtiketi->fontMetrics().averageCharWidth() / 5.5);
            panelEtiketi->setMinimumWidth(qRound(genislikler[i] * olcek));
        }
        m_stBarMain->addWidget(panelEtiketi, genislikler[i] > 0 ? 0 : 1);
        m_durumPanelleri.append(panelEtiketi);
    }
    // Starting captions of the six panels, from panel 0 to panel 5.
    m_durumPanelleri[0]->setText(QStringLiteral("Cari Kodu : "));
    m_durumPanelleri[1]->setText(QStringLiteral("Müşteri Ünvanı : "));
    m_durumPanelleri[2]->setText(QStringLiteral("Terminal No: "));
    m_durumPanelleri[3]->setText(QStringLiteral("K1 : "));
    m_durumPanelleri[4]->setText(QStringLiteral("Tel: "));
    m_durumPanelleri[5]->setText(QStringLiteral("KVZ Yazılım Destek"));
    setStatusBar(m_stBarMain);
}

void TfrmListeMain::zamanlayicilariKur()
{
    // Intervals are in milliseconds. For example, 3600000 is one hour for tmrTakipListesi, 600000
    // is ten minutes for TimerVersiyonKontrol and 18000 is eighteen seconds for the banners and
    // the footer.
    static const std::pair<const char *, int> zamanlayicilar[] = {
        {"tmrTakipListesi", 3600000},     {"tmrReklam", 405000},     {"tmrReklam2", 360000},
        {"tmrSiparisOnay", 60000},        {"tmrYuruyenYazi", 30000}, {"tmrBannerLeft", 18000},
        {"tmrBannerRight", 18000},        {"tmrFooter", 18000},      {"TimerPos", 65000},
        {"TimerVersiyonKontrol", 600000},
    };
    for (const auto &[ad, aralik] : zamanlayicilar) {
        // Each timer is only created, named and given its interval here. None is started or
        // connected to a handler in this function, and each is a child of the window, so it is
        // deleted with it.
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(ad));
        timer->setInterval(aralik);
    }

    // The elapsed-time counter is kept apart from the named timers. It ticks every 1000 ms into
    // tmrAktifTimer once it is started.
    m_aktifSayac = new QTimer(this);
    m_aktifSayac->setObjectName(QStringLiteral("tmrAktifSayac"));
    m_aktifSayac->setInterval(1000);
    sinir::baglan(m_aktifSayac, &QTimer::timeout, this, &TfrmListeMain::tmrAktifTimer);
}
