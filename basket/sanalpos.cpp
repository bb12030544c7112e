#include "basket/sanalpos.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "basket/tarayici.h"
#include "db/query.h"
#include "platform/sinir.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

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
    return sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo);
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
    lblPosHarici->hide();
    posDuzen->addWidget(lblPosHarici, 1);
    pgcSanalPOS->addTab(tabPos, QStringLiteral("Sanal Pos İşlem"));

    sinir::baglan(btnPos, &QPushButton::clicked, this, &TSanalPosSayfasi::tabPosShow);
    sinir::baglan(pgcSanalPOS, &QTabWidget::currentChanged, this, [this](int) {
        if (pgcSanalPOS->currentWidget() == tabPos)
            tabPosShow();
    });
}

void TSanalPosSayfasi::btnSanalPosClick()
{
    pgcSanalPOS->setCurrentWidget(tabPosDuyuru);
    pgcSanalPOS->setCurrentWidget(tabPos);
}

void TSanalPosSayfasi::ayarlarUygula(const AnaPencereAyarlari &ayarlar)
{
    posHariciUygula(ayarlar.PosExternal);
    QPixmap resim;
    if (ayarlar.PosResmi && resim.loadFromData(*ayarlar.PosResmi, "PNG"))
        imgPOS->setPixmap(resim);
    else
        imgPOS->clear();
}

void TSanalPosSayfasi::tabPosShow()
{
    if (m_posEtiketi != 0) {
        m_posEtiketi = 0;
        return;
    }
    const TProgramUser &user = m_context.user();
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
    if (odemeNo == 0)
        return;
    const QUrl adres(odemeSayfasiAdresi(m_context.properties().SanalPosUrl, odemeNo));
    if (m_context.properties().PosExternal)
        tarayici::sistemdeAc(adres);
    else
        WebBrowserPos->yukle(adres);
}

void TSanalPosSayfasi::posHariciUygula(bool harici)
{
    WebBrowserPos->setVisible(!harici);
    btnPos->setVisible(!harici);
    lblPosHarici->setVisible(harici);
}
