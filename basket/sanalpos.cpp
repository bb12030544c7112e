/*
 * Builds the virtual POS page: an announcement tab with an image, a payment tab that records a
 * payment request through a stored procedure and opens the returned payment page inside the page
 * or in the system browser, a hidden tab for a second system, and a receipts tab listing the
 * customer's card receipts for printing. Entering the payment, second or receipts tab runs its
 * show method, so switching tabs drives the work. The free functions build the request, the page
 * addresses and the receipt data, and poll for new payments for TimerPosTimer's desktop alert.
 */
#include "basket/sanalpos.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/calismaalani.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "widgets/grid.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/raporonizleme.h"
#include "widgets/tarayici.h"
#include "widgets/uyarisesi.h"

#include <QAction>
#include <QMenu>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Sends every field of the request as an input and returns the payment number the procedure writes
// to @ODEMENO; odemeSayfasiniAc treats 0 as nothing to open.
int OdemeIstekKaydet(db::Connection &dbSirket, const OdemeIstegi &istek)
{
    db::StoredProc sp(dbSirket, SpOdemeIstekKaydet);
    sp.addParam(QStringLiteral("@CARIKOD"), db::Type::Text, db::Direction::Input, istek.cariKod);
    sp.addParam(QStringLiteral("@PLASIYERMI"), db::Type::Text, db::Direction::Input, istek.plasiyermi);
    sp.addParam(QStringLiteral("@PLASIYERKODU"), db::Type::Text, db::Direction::Input, istek.plasiyerKodu);
    sp.addParam(QStringLiteral("@TERMINALNO"), db::Type::Integer, db::Direction::Input, istek.terminalNo);
    sp.addParam(QStringLiteral("@TUMU"), db::Type::Boolean, db::Direction::Input, istek.tumu);
    sp.addParam(QStringLiteral("@SIPARISNOT"), db::Type::Text, db::Direction::Input, istek.siparisNot);
    sp.addParam(QStringLiteral("@SEVKTIPI"), db::Type::Text, db::Direction::Input, istek.sevkTipi);
    sp.addParam(QStringLiteral("@SEVKFIRMA"), db::Type::Text, db::Direction::Input, istek.sevkFirma);
    sp.addParam(QStringLiteral("@GONDERENID"), db::Type::Text, db::Direction::Input, istek.gonderenId);
    // Declared as a float, it carries the cargo flag.
    sp.addParam(QStringLiteral("@NAKLIYE"), db::Type::Real, db::Direction::Input, istek.nakliye ? 1.0 : 0.0);
    sp.addParam(QStringLiteral("@SUBEKODU"), db::Type::Text, db::Direction::Input, istek.subeKodu);
    sp.addParam(QStringLiteral("@DEPOKODU"), db::Type::Text, db::Direction::Input, istek.depoKodu);
    sp.addParam(QStringLiteral("@TUTAR"), db::Type::Real, db::Direction::Input, istek.tutar);
    sp.addParam(QStringLiteral("@ODEMENO"), db::Type::Integer, db::Direction::Output, 0);
    sp.execProc();
    return sp.output(QStringLiteral("ODEMENO")).toInt();
}

QString odemeSayfasiAdresi(const QString &sanalPosUrl, int odemeNo)
{
    // The payment number is the only query value of this address, carried as SiparisOnNo.
    return tarayici::adres(sanalPosUrl, QStringLiteral("Home/IndexNewLite"),
                           {{QStringLiteral("SiparisOnNo"), QString::number(odemeNo)}})
        .toString(QUrl::FullyEncoded);
}

QUrl ikinciOdemeSayfasiAdresi(const QString &sanalPosUrl2, const QString &kullaniciId, const QString &cariKod)
{
    // The second system gets a zero amount marked as not fixed and a zero order number, with the
    // user's id and the customer code.
    return tarayici::adres(sanalPosUrl2, QStringLiteral("sanalpos3"),
                           {{QStringLiteral("Tutar"), QStringLiteral("0")},
                            {QStringLiteral("SabitTutar"), QStringLiteral("false")},
                            {QStringLiteral("KullId"), kullaniciId},
                            {QStringLiteral("CariKod"), cariKod},
                            {QStringLiteral("SiparisNo"), QStringLiteral("0")}});
}

rapor::RaporVerisi makbuzVerisi(std::shared_ptr<const db::RowSet> makbuzlar, int satir, const QString &firmaAdresi)
{
    rapor::RaporVerisi veri;
    // The report's source is the whole receipt row set with the chosen row as its current one, and
    // the company address goes in as a variable.
    veri.kaynak(MakbuzKaynagi, std::move(makbuzlar), satir).degisken(QStringLiteral("FirmaAdresi"), firmaAdresi);
    return veri;
}

std::optional<PosOdemesi> yeniPosOdemesi(db::Connection &dbSirket)
{
    // Columns are read by position: the first two joined by a space make the alert's heading, the
    // third is the amount, formatted as money with " TL Ödeme" after it. No row means there is no
    // new payment.
    db::Query q(dbSirket, SqlPosMessage);
    const db::RowSet &r = q.open();
    if (r.isEmpty())
        return std::nullopt;
    return PosOdemesi{r.text(0, 0) + QLatin1Char(' ') + r.text(0, 1),
                      format::number(r.real(0, 2), format::IpucuParaFormati) + QStringLiteral(" TL Ödeme")};
}

TSanalPosSayfasi::TSanalPosSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("tabSanalPOS"));
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    pgcSanalPOS = new QTabWidget(this);
    pgcSanalPOS->setObjectName(QStringLiteral("pgcSanalPOS"));
    duzen->addWidget(pgcSanalPOS);

    tabPosDuyuru = new QWidget(pgcSanalPOS);
    tabPosDuyuru->setObjectName(QStringLiteral("tabPosDuyuru"));
    auto *duyuruDuzen = new QVBoxLayout(tabPosDuyuru);
    imgPOS = new QLabel(tabPosDuyuru);
    imgPOS->setObjectName(QStringLiteral("imgPOS"));
    imgPOS->setAlignment(Qt::AlignCenter);
    duyuruDuzen->addWidget(imgPOS);
    pgcSanalPOS->addTab(tabPosDuyuru, QStringLiteral("Sanal Pos Duyuru"));

    tabPos = new QWidget(pgcSanalPOS);
    tabPos->setObjectName(QStringLiteral("tabPos"));
    auto *posDuzen = new QVBoxLayout(tabPos);
    btnPos = new QPushButton(QStringLiteral("Sayfayı Yenile"), tabPos);
    btnPos->setObjectName(QStringLiteral("btnPos"));
    posDuzen->addWidget(btnPos, 0, Qt::AlignLeft);
    WebBrowserPos = new WebTarayici(QStringLiteral("WebBrowserPos"), tabPos);
    posDuzen->addWidget(WebBrowserPos, 1);
    lblPosHarici =
        new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), tabPos);
    lblPosHarici->setObjectName(QStringLiteral("lblPosHarici"));
    lblPosHarici->setAlignment(Qt::AlignCenter);
    // The notice takes the place of the browser and its reload button when payments open outside
    // the program; posHariciUygula switches between them.
    lblPosHarici->hide();
    posDuzen->addWidget(lblPosHarici, 1);
    pgcSanalPOS->addTab(tabPos, QStringLiteral("Sanal Pos İşlem"));

    tabPos2 = new QWidget(pgcSanalPOS);
    tabPos2->setObjectName(QStringLiteral("tabPos2"));
    auto *pos2Duzen = new QVBoxLayout(tabPos2);
    btnPos2 = new QPushButton(QStringLiteral("Sayfayı Yenile"), tabPos2);
    btnPos2->setObjectName(QStringLiteral("btnPos2"));
    pos2Duzen->addWidget(btnPos2, 0, Qt::AlignLeft);
    WebBrowserPos2 = new WebTarayici(QStringLiteral("WebBrowserPos2"), tabPos2);
    pos2Duzen->addWidget(WebBrowserPos2, 1);
    pgcSanalPOS->addTab(tabPos2, QStringLiteral("Sanal Pos 2"));
    // The second-system tab starts hidden; DigerSanalPos shows it once a second address is found.
    pgcSanalPOS->setTabVisible(pgcSanalPOS->indexOf(tabPos2), false);

    tabPosMakbuz = new QWidget(pgcSanalPOS);
    tabPosMakbuz->setObjectName(QStringLiteral("tabPosMakbuz"));
    auto *makbuzDuzen = new QVBoxLayout(tabPosMakbuz);
    grdPosMakbuz = new Grid(tabPosMakbuz);
    grdPosMakbuz->setObjectName(QStringLiteral("grdPosMakbuz"));
    grdPosMakbuz->tableView()->setObjectName(QStringLiteral("grdPosMakbuzView"));
    // Read-only with whole-row selection, so the menu and a double click act on one receipt.
    grdPosMakbuz->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPosMakbuz->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPosMakbuz->setHeaderHeight(20);
    // Each column's name is "grdPosMakbuzView" followed by the given suffix, and it is bound to
    // the field given second.
    const auto s = [](const char *ad, const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdPosMakbuzView") + QLatin1String(ad), QLatin1String(alan), baslik,
                          genislik);
    };
    grdPosMakbuz->setColumns({
        s("IslemTarihi", "ISLEMTARIHI", QStringLiteral("İşlem Tarihi"), 130).format(format::TarihSaatFormati),
        s("BankaAdi", "BANKAADI", QStringLiteral("Banka Adı"), 130),
        s("TaksitSayisi", "TAKSITSAYISI", QStringLiteral("Taksit Sayısı"), 80).align(Qt::AlignCenter),
        s("KartSahibi", "KARTUZERINDEKIISIM", QStringLiteral("Kart Sahibi"), 160),
        s("ProvizyonNo", "ONAYKODU", QStringLiteral("Provizyon No"), 90),
        s("IslemNo", "ISLEMNO", QStringLiteral("İşlem No"), 110),
        s("Tutar", "KOMISYONLUTUTAR", QStringLiteral("Tutar"), 100)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
    });
    makbuzDuzen->addWidget(grdPosMakbuz, 1);
    pgcSanalPOS->addTab(tabPosMakbuz, QStringLiteral("Pos Makbuzları"));
    auto *makbuzMenu = new QMenu(this);
    makbuzMenu->setObjectName(QStringLiteral("pmPosMakbuz"));
    QAction *makbuz = makbuzMenu->addAction(QStringLiteral("Sanal Pos Makbuz"));
    makbuz->setObjectName(QStringLiteral("mmPosMakbuz"));
    grdPosMakbuz->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(grdPosMakbuz->tableView(), &QWidget::customContextMenuRequested, this,
                  [this, makbuzMenu](const QPoint &p) {
                      // The click position is in viewport coordinates, so it is mapped from the
                      // viewport to place the menu.
                      makbuzMenu->popup(grdPosMakbuz->tableView()->viewport()->mapToGlobal(p));
                  });
    sinir::baglan(makbuz, &QAction::triggered, this, &TSanalPosSayfasi::MakbuzYazdir);
    // A double click anywhere in the grid prints the current receipt, the same as the menu item.
    sinir::baglan(grdPosMakbuz, &Grid::cellDoubleClicked, this, [this] { MakbuzYazdir(); });

    sinir::baglan(btnPos, &QPushButton::clicked, this, &TSanalPosSayfasi::tabPosShow);
    sinir::baglan(btnPos2, &QPushButton::clicked, this, &TSanalPosSayfasi::tabPos2Show);
    // Each entry into a tab loads it afresh, so every visit to the payment tab records a new
    // payment request; the announcement tab does no work.
    sinir::baglan(pgcSanalPOS, &QTabWidget::currentChanged, this, [this](int) {
        QWidget *sayfa = pgcSanalPOS->currentWidget();
        if (sayfa == tabPos)
            tabPosShow();
        else if (sayfa == tabPos2)
            tabPos2Show();
        else if (sayfa == tabPosMakbuz)
            tabPosMakbuzShow();
    });
}

void TSanalPosSayfasi::DigerSanalPos()
{
    // Without a row the stored second address and the hidden tab are both left as they are.
    db::Query q(m_dbSirket, SqlDigerSanalPos);
    const db::RowSet &r = q.open();
    if (r.isEmpty())
        return;
    m_context.properties().SanalPOsUrl2 = r.text(0, QStringLiteral("URL"));
    pgcSanalPOS->setTabVisible(pgcSanalPOS->indexOf(tabPos2), true);
}

void TSanalPosSayfasi::tabPos2Show()
{
    const TProgramUser &user = m_context.user();
    try {
        // A salesperson is sent with the salesperson code as the user's id, anyone else with the
        // customer code; the customer code goes as the last value in both cases.
        WebBrowserPos2->yukle(ikinciOdemeSayfasiAdresi(
            m_context.properties().SanalPOsUrl2, user.plasiyer() ? user.PlasiyerKodu : user.CariKodu, user.CariKodu));
    } catch (const std::exception &) {
        // The second system's page is an extra: whatever goes wrong leaves the page as it was.
    }
}

void TSanalPosSayfasi::tabPosMakbuzShow()
{
    // Reloads the current customer's receipts and moves the cursor to the last row.
    db::Query q(m_dbSirket, SqlBankaMakbuz);
    q.bindText(QStringLiteral("KOD"), m_context.user().CariKodu);
    grdPosMakbuz->setRowSet(std::make_shared<const db::RowSet>(q.open()));
    if (grdPosMakbuz->rowCount() > 0)
        grdPosMakbuz->setCurrentRecord(grdPosMakbuz->model()->recordOfRow(grdPosMakbuz->rowCount() - 1));
}

void TSanalPosSayfasi::MakbuzYazdir()
{
    const int kayit = grdPosMakbuz->currentRecord();
    // An empty grid or no current record prints nothing.
    if (grdPosMakbuz->rowCount() == 0 || kayit < 0)
        return;
    // The report is given its own RowSet built from the grid's rows, together with the current
    // record's index as the row to print.
    auto satirlar = std::make_shared<const db::RowSet>(grdPosMakbuz->rowSet());
    const rapor::Rapor rapor(rapor::Sablon::yukle(MakbuzSablonu),
                             makbuzVerisi(std::move(satirlar), kayit, m_context.properties().MakbuzAdresi));
    RaporOnizle(rapor, this);
}

void TSanalPosSayfasi::TimerPosTimer()
{
    std::optional<PosOdemesi> odeme;
    try {
        // Only database errors are caught here; any other error leaves this method.
        odeme = yeniPosOdemesi(m_dbSirket);
    } catch (const db::Error &) {
        // A tick that cannot ask is skipped; the next one asks again.
        return;
    }
    if (!odeme)
        return;
    // The sound plays before the desktop alert is shown.
    uyarisesi::cal(m_context.UyariSesi);
    // A click on the alert opens the sales support desk on its order approval page, as the order
    // alert does.
    MasaustuUyarisi::goster(odeme->tutar, odeme->mesaj, [this] {
        // The frame and the sales support service are looked up when the alert is clicked, not
        // when it is raised; if either is missing by then the click does nothing.
        AnaPencere *cerceve = m_context.anaPencere();
        SatisDestekHizmeti *destek = m_context.hizmetler().bul<SatisDestekHizmeti>();
        if (!cerceve || !destek)
            return;
        destek->icSayfaGoster(icsayfa::SiparisOnay);
        cerceve->sayfayiGoster(sayfa::SatisDestek);
    });
}

void TSanalPosSayfasi::btnSanalPosClick()
{
    // Selecting the announcement tab first makes the switch to tabPos a real change even when
    // tabPos is already current, so currentChanged fires and tabPosShow records a new request.
    pgcSanalPOS->setCurrentWidget(tabPosDuyuru);
    pgcSanalPOS->setCurrentWidget(tabPos);
}

void TSanalPosSayfasi::ayarlarUygula(const AnaPencereAyarlari &ayarlar)
{
    posHariciUygula(ayarlar.PosExternal);
    QPixmap resim;
    // The image is shown only when the settings carry one and it decodes as PNG; otherwise the
    // label is emptied.
    if (ayarlar.PosResmi && resim.loadFromData(*ayarlar.PosResmi, "PNG"))
        imgPOS->setPixmap(resim);
    else
        imgPOS->clear();
}

void TSanalPosSayfasi::tabPosShow()
{
    // A non-zero m_posEtiketi skips one visit: it is reset to 0 and no request is recorded.
    if (m_posEtiketi != 0) {
        m_posEtiketi = 0;
        return;
    }
    const TProgramUser &user = m_context.user();
    // A direct POS request sets only the user's fields and the note; every other field keeps the
    // value OdemeIstegi starts with.
    OdemeIstegi istek;
    istek.cariKod = user.CariKodu;
    istek.plasiyermi = user.Plasiyermi;
    istek.terminalNo = user.TerninalNo;
    istek.siparisNot = QStringLiteral("DIREK POS");
    istek.gonderenId = user.plasiyer() ? user.PlasiyerKodu : user.CariKodu;
    odemeSayfasiniAc(OdemeIstekKaydet(m_dbSirket, istek));
}

void TSanalPosSayfasi::odemeSayfasiniAc(int odemeNo)
{
    // A payment number of 0 opens nothing.
    if (odemeNo == 0)
        return;
    const QUrl adres(odemeSayfasiAdresi(m_context.properties().SanalPosUrl, odemeNo));
    // With PosExternal set the address goes to the system browser and the page's own browser is
    // not used.
    if (m_context.properties().PosExternal)
        tarayici::sistemdeAc(adres);
    else
        WebBrowserPos->yukle(adres);
}

void TSanalPosSayfasi::posHariciUygula(bool harici)
{
    // Exactly one side is visible: the in-page browser with its reload button, or the waiting
    // notice.
    WebBrowserPos->setVisible(!harici);
    btnPos->setVisible(!harici);
    lblPosHarici->setVisible(harici);
}
