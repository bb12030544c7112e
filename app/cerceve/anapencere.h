#pragma once

#include "app/cerceve/adlar.h"

#include <QString>

class QWidget;

// What the subsystems' pages and windows may ask of the main window frame. The frame
// (TfrmListeMain) implements it and hands itself to the context; pages and windows never include
// the shell. Keep it small: what one subsystem asks of another goes through its services
// (app/cerceve/hizmet/), not through here.
class AnaPencere
{
public:
    virtual ~AnaPencere() = default;

    // The window that parents modal windows.
    virtual QWidget *pencere() = 0;

    // Shows a page of the work area by its objectName ("tabArama", "tabSepet", ...) and presses
    // its toolbar button; the name of the page showing now.
    virtual void sayfaGoster(const QString &sayfaAdi) = 0;
    virtual QString gosterilenSayfa() const = 0;
    void sayfayiGoster(const SayfaAdi &ad) { sayfaGoster(ad.metin); }
    bool gosteriliyor(const SayfaAdi &ad) const { return gosterilenSayfa() == ad.metin; }

    // The wait window ("Lütfen Bekleyin...").
    virtual void beklemeGoster() = 0;
    virtual void beklemeGizle() = 0;

    // The elapsed-time counter of the active application, as hours x 60 + minutes.
    virtual int aktifSureDakika() const = 0;

    // The current customer was (re)loaded: name bar, status bar panels and the work area follow.
    virtual void musteriYuklendi() = 0;

    // Ends the program without the exit question (clears OturumAcik and closes the main window).
    virtual void programiKapat() = 0;
};
