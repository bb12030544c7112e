#pragma once

#include <QString>

class QWidget;

// The representative area (the page tabPlasiyer with its inner page control pgcPlasiyer). The
// subsystems that own its reports add their pages here when they register.
class PlasiyerSayfasiHizmeti
{
public:
    static constexpr const char *HizmetAdi = "PlasiyerSayfasiHizmeti";
    virtual ~PlasiyerSayfasiHizmeti() = default;

    // Adds an inner page after those added before: `ad` becomes its objectName (rights and tests
    // find it by that name), `baslik` its tab's caption. The area owns the page from now on. A page
    // that also derives from CalismaSayfasi gets the frame's calls through the area.
    virtual void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa) = 0;
    // The inner page the area opens on after login (the first page when none is named).
    virtual void acilisSayfasi(const QString &ad) = 0;
};
