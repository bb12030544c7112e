#pragma once

#include <QString>

// The basket, as the frame and the product lists use it.
class SepetHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SepetHizmeti";
    virtual ~SepetHizmeti() = default;

    virtual bool BasketHasLines() = 0;         // the current customer's basket holds a line
    virtual void sepetiYenile() = 0;           // reopens the basket (a new customer)
    virtual void sevkiyatYerleriniYukle() = 0; // fills the shipping places after the settings row

    // The one way into the add-to-basket dialog: loads the product record, confirms its warnings
    // and opens the dialog; origin "liste" (a product list) or "sepet" (the basket). True when the
    // dialog wrote the basket line.
    virtual bool SiparisEkleAc(const QString &stokKodu, const QString &kaynak) = 0;
};

// The watch list: products a customer waits for.
class TakipListesiHizmeti
{
public:
    static constexpr const char *HizmetAdi = "TakipListesiHizmeti";
    virtual ~TakipListesiHizmeti() = default;

    virtual void takipListesineEkle(const QString &stokKodu) = 0;
};
