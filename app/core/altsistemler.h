#pragma once

#include <QString>
#include <memory>
#include <optional>

// The services that the main window's start-up sequence, its commands and its closing ask of the
// subsystems, and that pages ask of each other. Each is an interface with a do-nothing default, so
// the frame runs before the subsystem exists; the shell installs a subsystem's implementation in
// Altsistemler when it assembles the program (app/shell/altsistemler.cpp), and every caller
// reaches it through the frame (AnaPencere::altsistemler()).

// The catalogue: the search page's criteria and the product record.
class KatalogHizmeti
{
public:
    virtual ~KatalogHizmeti() = default;
    virtual bool kriterDolu() const { return false; } // any search criterion is filled
    virtual void aramayiTekrarla() {}                 // runs the search again (new customer)
    virtual void temizle() {}                         // clears the criteria and the result
    // The one way into the add-to-basket dialog: loads the product record, confirms its warnings
    // and opens the dialog; origin "liste" or "sepet".
    virtual void SiparisEkleAc(const QString &stokKodu, const QString &kaynak)
    {
        Q_UNUSED(stokKodu);
        Q_UNUSED(kaynak);
    }
};

// The basket.
class SepetHizmeti
{
public:
    virtual ~SepetHizmeti() = default;
    virtual bool BasketHasLines() { return false; } // the current customer's basket holds a line
    virtual void sepetiYenile() {}                  // reopens the basket (new customer)
    virtual void sevkiyatYerleriniYukle() {}        // fills the shipping places after the settings row
};

// Choosing the customer worked for, and the checks that follow a customer.
class MusteriSecimHizmeti
{
public:
    virtual ~MusteriSecimHizmeti() = default;
    // The representative's mandatory customer lookup at start-up: the chosen customer's code, or
    // nothing when the lookup was closed without a choice (the program then ends).
    virtual std::optional<QString> giristeMusteriSec() { return std::nullopt; }
    virtual void vadeKontrol() {}     // the overdue-debt warning once after login
    virtual void sanalPosHazirla() {} // the virtual POS preparation after login
};

// Announcements.
class DuyuruHizmeti
{
public:
    virtual ~DuyuruHizmeti() = default;
    virtual void girisBildirimiGoster() {} // the login notification (place "A"), if the database has one
    virtual void webOnbellekTemizle() {}   // the web cache of the embedded browser, once after login
};

// Orders.
class SiparisHizmeti
{
public:
    virtual ~SiparisHizmeti() = default;
    // Opens the order balances at start (option SiparisBakiyeGorunsun): fetches them and answers
    // whether there are rows (the frame then shows the orders page).
    virtual bool acilistaBakiyeleriGetir() { return false; }
};

// An error that no window handled, as the application-wide handler hands it on.
struct HataBilgisi
{
    QString kaynakSinifi;   // class of the object whose event raised it
    QString hataSinifi;     // class of the error
    QString mesaj;          // the error's text
    QString pencereBasligi; // the main window's caption at that moment
    QString aktifPencere;   // the name of the active window
};

// Support and maintenance.
class DestekHizmeti
{
public:
    virtual ~DestekHizmeti() = default;
    // Logs the error and shows the error window. The default writes the text to the standard error
    // stream and shows it as a caution message.
    virtual void hataGoster(const HataBilgisi &hata);
    // Runs the update wizard. When it returns the update did not happen.
    virtual void guncellemeSihirbazi() {}
};

// One slot per service: the default until an implementation is installed. An implementation is
// either owned by the slot or (a page) owned elsewhere and only borrowed.
template <class Arayuz> class HizmetYuvasi
{
public:
    HizmetYuvasi() = default;
    HizmetYuvasi(const HizmetYuvasi &) = delete;
    HizmetYuvasi &operator=(const HizmetYuvasi &) = delete;

    Arayuz &operator*() const { return *m_impl; }
    Arayuz *operator->() const { return m_impl; }
    bool varsayilan() const { return m_impl == &m_default; }

    void odunc(Arayuz *impl)
    {
        m_owned.reset();
        m_impl = impl ? impl : &m_default;
    }
    void sahiplen(std::unique_ptr<Arayuz> impl)
    {
        m_impl = impl ? impl.get() : &m_default;
        m_owned = std::move(impl);
    }

private:
    mutable Arayuz m_default;
    Arayuz *m_impl = &m_default;
    std::unique_ptr<Arayuz> m_owned;
};

struct Altsistemler
{
    HizmetYuvasi<KatalogHizmeti> katalog;
    HizmetYuvasi<SepetHizmeti> sepet;
    HizmetYuvasi<MusteriSecimHizmeti> musteriSecimi;
    HizmetYuvasi<DuyuruHizmeti> duyuru;
    HizmetYuvasi<SiparisHizmeti> siparis;
    HizmetYuvasi<DestekHizmeti> destek;
};
