#pragma once

#include <QString>

class QWidget;

// A page of the work area made of inner pages (a tab control of its own): the sales support desk
// (tabSatisDestek, inner tabs pgcSatisDestek) and the representatives' area (tabPlasiyer, inner
// tabs pgcPlasiyer). The sales module puts both in place and offers them; the modules that own
// inner pages name "satis" among the modules they need and add their pages in kaydet(). Each area
// keeps its inner pages in the order its owner gave, whatever order the modules add them in.
class CalismaAlaniHizmeti
{
public:
    virtual ~CalismaAlaniHizmeti() = default;

    // Adds an inner page at the end, named (objectName) and captioned; the area owns it from now
    // on. A page that also derives from CalismaSayfasi gets the frame's calls through the area and
    // sayfaGosterildi() whenever it becomes the inner page showing while the area shows.
    virtual void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa) = 0;
    // Makes an inner page the current one (the area itself is shown with AnaPencere::sayfayiGoster).
    virtual void icSayfaGoster(const QString &ad) = 0;
    // The name of the current inner page; empty when there is none.
    virtual QString gosterilenIcSayfa() const = 0;
    // The frame shows the area with that inner page current (without a frame: the area is visible).
    virtual bool goruluyor(const QString &icSayfa) const = 0;
};

// The sales support desk of the back office.
class SatisDestekHizmeti : public CalismaAlaniHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SatisDestekHizmeti";
};

// The sales representatives' area.
class PlasiyerAlaniHizmeti : public CalismaAlaniHizmeti
{
public:
    static constexpr const char *HizmetAdi = "PlasiyerAlaniHizmeti";
};

// The inner pages of the two areas, by their given names, each area's in the order it shows them.
namespace icsayfa {
// the sales support desk
inline const QString SiparisOnay = QStringLiteral("tabSiparisOnay");
inline const QString SiparisBakiyeIslem = QStringLiteral("tabSiparisBakiyeIslem");
inline const QString SevkeHazir = QStringLiteral("tabSevkHazir");
inline const QString SevkEdilemeyen = QStringLiteral("tabSevkEdilemeyen");
inline const QString TumPlasiyerPrim = QStringLiteral("tabTumPlsPrim");
inline const QString KritikStok = QStringLiteral("tabKritikStok");
inline const QString MarkaAnaliz = QStringLiteral("tabMarkaAnaliz");
inline const QString BABSListesi = QStringLiteral("tabBABSListesi");
inline const QString Islemler = QStringLiteral("tabIslemler");
// the representatives' area
inline const QString PlsSiparisAnaliz = QStringLiteral("tabPlsSiparisAnaliz");
inline const QString PlsBildirim = QStringLiteral("tabPlsBildirim");
inline const QString PlsPrim = QStringLiteral("tabPlsPrim");
inline const QString PlsMarkaAnaliz = QStringLiteral("tabPlsMarkaAnaliz");
inline const QString AramaSorgulama = QStringLiteral("tabAramaSorgulama");
inline const QString OnlineMusteri = QStringLiteral("tabOnlineMusteri");
inline const QString ZiyaretListesi = QStringLiteral("tabTahsilatListesi");
inline const QString TahsilatAnalizi = QStringLiteral("tabTahsilatAnalizi");
inline const QString PlsSanalPos = QStringLiteral("tabPlsSanalPos");
inline const QString BolgeYaslandirma = QStringLiteral("tabBolgeYaslandirma");
inline const QString BekleyenIrsaliye = QStringLiteral("tabBekleyenIrsaliyeler");
inline const QString MusteriSiparisBakiye = QStringLiteral("tabMusteriSiparisBakiye");
inline const QString TakipKontrol = QStringLiteral("tabTakipKontrol");
inline const QString HareketsizStok = QStringLiteral("tabHareketsizStok");
inline const QString FiyatDegisen = QStringLiteral("tabFiyatDegisen");
} // namespace icsayfa
