#pragma once

#include "app/cerceve/adlar.h"

#include <QString>

class QAbstractButton;
class QLabel;
class QTimer;

// The announcement band of the main window as the announcements subsystem fills it: the two banner
// pictures and the footer picture with their arrows, the scrolling-text strip and the mobile number
// of the representative's contact card. The frame owns the widgets and offers this service; the
// band takes room only while the settings ask for it and it has something to show.
class DuyuruBandi
{
public:
    static constexpr const char *HizmetAdi = "DuyuruBandi";
    virtual ~DuyuruBandi() = default;

    enum class Yer { BannerLeft, BannerRight, Footer };

    // imgBannerLeft, imgBannerRight, imgFooter.
    virtual QLabel *resimKutusu(Yer yer) = 0;
    // btnPrior, btnNext (the banners), btnFooterPrior, btnFooterNext (the footer).
    virtual QAbstractButton *okDugmesi(const QString &ad) = 0;
    // The text of the scrolling strip ledHaber.
    virtual QLabel *haberYazisi() = 0;
    // lblTemsilciCep of the contact card grpTemsilci.
    virtual QLabel *temsilciCep() = 0;
    // A picture, a text or the footer's state changed: the band shows or hides its parts.
    virtual void bantlariGuncelle() = 0;
    // actFooter: while the settings run the footer, shows or hides its panel.
    virtual void footerAcKapa() = 0;
    // The frame's timer of that name (tmrBannerLeft, tmrYuruyenYazi, tmrReklam, ...).
    virtual QTimer *bantZamanlayicisi(const ZamanlayiciAdi &ad) = 0;
};

// What a banner's double click asks of the product search (the search page's quick-search box
// edtHizliArama, brand box cmbMarka and its button btnBul).
class BannerAramaHizmeti
{
public:
    static constexpr const char *HizmetAdi = "BannerAramaHizmeti";
    virtual ~BannerAramaHizmeti() = default;

    // Puts the text and the brand into their boxes and presses the search button.
    virtual void metinVeMarkaIleAra(const QString &metin, const QString &marka) = 0;
    // Empties the quick-search and brand boxes.
    virtual void hizliAramaKutulariniBosalt() = 0;
};
