#pragma once

#include <QString>

class QWidget;

// A page of the work area made of inner pages (a tab control of its own): the sales support desk
// (tabSatisDestek, inner tabs pgcSatisDestek) and the representatives' area (tabPlasiyer, inner
// tabs pgcPlasiyer). The module that puts such a page in place offers it; other modules add their
// inner pages through it in their kaydet() (the page is then already there) or hazirla().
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

// The inner pages of the two areas that the program has, by their given names.
namespace icsayfa {
inline const QString SiparisOnay = QStringLiteral("tabSiparisOnay");                   // sales support
inline const QString SiparisBakiyeIslem = QStringLiteral("tabSiparisBakiyeIslem");     // sales support
inline const QString MusteriSiparisBakiye = QStringLiteral("tabMusteriSiparisBakiye"); // representatives
inline const QString TakipKontrol = QStringLiteral("tabTakipKontrol");                 // representatives
} // namespace icsayfa
