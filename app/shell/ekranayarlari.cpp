// The main window's looks and what the settings row, the screen settings and the company profile
// change on it.

#include "app/cerceve/calismasayfasi.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/odakrengi.h"
#include "app/shell/sirketsorgulari.h"
#include "app/shell/yerlesim.h"
#include "platform/format.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {
QString renk(quint32 bgr)
{
    return colorFromBgr(bgr).name();
}

QString gecis(quint32 baslangic, quint32 bitis)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(renk(baslangic), renk(bitis));
}
} // namespace

void TfrmListeMain::GorunumAyarla()
{
    const TProperties &p = m_context.properties();

    // The layout store keeps widgets of the pages too; each page is restored when it is put in
    // place (sayfaKoy), the window's own widgets here.
    PropertiesStore(p.CompanyBr()).RestoreProperties(*this);

    // Form colour and font colour through the palette, so that every page inherits them; the
    // gradients of the toolbars, their buttons and the name bar, and the focus colour of the
    // editors through the window's style sheet. The skin name has no counterpart and is ignored.
    QPalette palet = palette();
    palet.setColor(QPalette::Window, colorFromBgr(p.P_FormColor()));
    palet.setColor(QPalette::WindowText, colorFromBgr(p.P_FormTextColor()));
    setPalette(palet);

    const QString cubuklar = QStringLiteral("QFrame#tbrMain, QFrame#RzToolbar1, QFrame#RzToolbar2, "
                                            "QFrame#RzToolbar3, QFrame#RzToolbar4, QFrame#RzToolbar8");
    QString dugmeler;
    for (const QString &cubuk : cubuklar.split(QStringLiteral(", ")))
        dugmeler += (dugmeler.isEmpty() ? QString() : QStringLiteral(", ")) + cubuk + QStringLiteral(" QToolButton");

    QString stil;
    stil += cubuklar + QStringLiteral(" { background: %1; border-radius: 3px; }\n")
                           .arg(gecis(p.P_TopBarColorStart(), p.P_TopBarColorStop()));
    stil += dugmeler + QStringLiteral(" { background: %1; border: 1px solid %2; border-radius: 3px; padding: 2px; }\n")
                           .arg(gecis(p.P_TopBarButtonColorStart(), p.P_TopBarButtonColorStop()),
                                colorFromBgr(p.P_TopBarButtonColorStop()).darker(130).name());
    stil += QStringLiteral("QFrame#tbrMain QToolButton:checked, QFrame#tbrMain QToolButton:pressed "
                           "{ background: %1; }\n")
                .arg(gecis(p.P_TopBarButtonColorStop(), p.P_TopBarButtonColorStart()));
    stil += QStringLiteral("QFrame#tbrMain QToolButton { color: %1; }\n").arg(renk(p.P_TopBarTextColor()));
    stil += QStringLiteral("QLabel#pnlMusteriAdi { background: %1; color: %2; }\n")
                .arg(gecis(p.P_NameBarColorStart(), p.P_NameBarColorStop()), renk(p.P_NameBarTextColor()));
    // The sheet goes on the bars and the name bar themselves, not on the window: a sheet over the
    // window would re-style every widget of every page as the page is put in place.
    for (const QString &cubuk : cubuklar.split(QStringLiteral(", "))) {
        if (auto *cerceve = findChild<QFrame *>(cubuk.section(QLatin1Char('#'), 1)))
            cerceve->setStyleSheet(stil);
    }
    if (m_pnlMusteriAdi)
        m_pnlMusteriAdi->setStyleSheet(stil);
    // The focused editor's colour: through its palette (odakrengi.h).
    if (!m_odakRengi)
        m_odakRengi = new OdakRengi(this);
    m_odakRengi->setRenk(colorFromBgr(p.P_ComponentsFocusColor()));
}

void TfrmListeMain::AyarlariUygula(const AnaPencereAyarlari &ayarlar)
{
    auto *btnTaccat = findChild<QToolButton *>(QStringLiteral("btnTaccat"));
    btnTaccat->setVisible(ayarlar.KatalogGoster);
    btnTaccat->setText(ayarlar.KatalogAdi);
    setDurumPaneli(5, ayarlar.PrgBilgi);
    findChild<QToolButton *>(QStringLiteral("btnIade"))->setVisible(ayarlar.IadeAktif);
    m_pnlMusteriAdi->setVisible(ayarlar.MusteriIsim);
    m_ustBanner = ayarlar.UstBanner;
    m_altBanner = ayarlar.AltBanner;
    m_yuruyenYazi = ayarlar.YuruyenYazi;
    bantlariGuncelle();
    if (ayarlar.YuruyenYazi)
        zamanlayici(zamanlayici::YuruyenYazi)->start();
    const int bannerSure = m_context.ayar().BannerSure;
    if (ayarlar.AltBanner)
        zamanlayiciBaslat(zamanlayici::Footer, bannerSure);
    if (ayarlar.UstBanner) {
        zamanlayiciBaslat(zamanlayici::BannerRight, bannerSure);
        zamanlayiciBaslat(zamanlayici::BannerLeft, bannerSure);
    }
    sayfalaraUygula([&](CalismaSayfasi &sayfa) { sayfa.ayarlarUygula(ayarlar); });
}

void TfrmListeMain::bantlariGuncelle()
{
    const auto resimli = [this](const char *ad) {
        const auto *etiket = findChild<QLabel *>(QLatin1String(ad));
        return etiket && !etiket->pixmap().isNull();
    };
    const auto *haber = m_ledHaber->findChild<QLabel *>(QStringLiteral("lblHaber"));
    m_pnlBanner->setVisible(m_ustBanner && (resimli("imgBannerLeft") || resimli("imgBannerRight")));
    m_pnlFooter->setVisible(m_altBanner && !m_footerGizli && resimli("imgFooter"));
    m_ledHaber->setVisible(m_yuruyenYazi && haber && !haber->text().isEmpty());
}

QLabel *TfrmListeMain::resimKutusu(Yer yer)
{
    switch (yer) {
    case Yer::BannerLeft:
        return m_pnlBanner->findChild<QLabel *>(QStringLiteral("imgBannerLeft"));
    case Yer::BannerRight:
        return m_pnlBanner->findChild<QLabel *>(QStringLiteral("imgBannerRight"));
    case Yer::Footer:
        break;
    }
    return m_imgFooter;
}

QAbstractButton *TfrmListeMain::okDugmesi(const QString &ad)
{
    return findChild<QAbstractButton *>(ad);
}

QLabel *TfrmListeMain::haberYazisi()
{
    return m_ledHaber->findChild<QLabel *>(QStringLiteral("lblHaber"));
}

QLabel *TfrmListeMain::temsilciCep()
{
    return m_grpTemsilci->findChild<QLabel *>(QStringLiteral("lblTemsilciCep"));
}

void TfrmListeMain::footerAcKapa()
{
    // FooterIsActive: F11 does nothing while the settings do not run the footer.
    if (!m_altBanner)
        return;
    m_footerGizli = !m_footerGizli;
    bantlariGuncelle();
}

void TfrmListeMain::EkranAyarlariUygula(db::Connection &dbSirket)
{
    const TProperties &p = m_context.properties();
    findChild<QToolButton *>(QStringLiteral("btnSanalPos"))->setVisible(p.SanalPos);
    if (p.DovizVisible) {
        m_pnlDoviz->findChild<QLabel *>(QStringLiteral("lblEuro"))
            ->setText(QStringLiteral("Euro : ") +
                      format::number(DovizKuruGetir(dbSirket, p.EuroID), format::KurFormati));
        m_pnlDoviz->findChild<QLabel *>(QStringLiteral("lblDolar"))
            ->setText(QStringLiteral("Dolar : ") +
                      format::number(DovizKuruGetir(dbSirket, p.DolarID), format::KurFormati));
        m_pnlDoviz->show();
    }
    sayfalaraUygula([](CalismaSayfasi &sayfa) { sayfa.ekranAyarlariUygula(); });
}

void TfrmListeMain::FirmaEkranUyarla()
{
    // The company profile's screen variant changes only widgets of the pages.
    sayfalaraUygula([](CalismaSayfasi &sayfa) { sayfa.firmaEkranUyarla(); });
}

void TfrmListeMain::TemsilciBilgisiGoster(db::Connection &dbSirket)
{
    const std::optional<TemsilciBilgisi> temsilci = TemsilciGetir(dbSirket, m_context.user().CariPlasiyerKodu);
    if (!temsilci)
        return;
    m_grpTemsilci->findChild<QLabel *>(QStringLiteral("lblTemsilciAdi"))->setText(temsilci->adi);
    m_grpTemsilci->findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->setText(temsilci->cep);
    m_grpTemsilci->findChild<QLabel *>(QStringLiteral("lblTemsilciMail"))->setText(temsilci->email);
    m_grpTemsilci->show();
}
