#pragma once

#include <QString>

// An error that no window handled, as the handler boundary hands it on.
struct HataBilgisi
{
    QString kaynakSinifi;   // class of the object whose handler raised it
    QString hataSinifi;     // class of the error
    QString mesaj;          // the error's text
    QString pencereBasligi; // the main window's caption at that moment
    QString aktifPencere;   // the name of the active window
};

// The error service: logs an error the frame classified as no connection error and shows the
// error window.
class HataHizmeti
{
public:
    static constexpr const char *HizmetAdi = "HataHizmeti";
    virtual ~HataHizmeti() = default;

    virtual void hataGoster(const HataBilgisi &hata) = 0;
};

// The update of the program to the version the company database names.
class GuncellemeHizmeti
{
public:
    static constexpr const char *HizmetAdi = "GuncellemeHizmeti";
    virtual ~GuncellemeHizmeti() = default;

    // Runs the update wizard. True when the new version was installed (the program is then to
    // close; the updated one starts after it); false when the update did not happen.
    virtual bool guncellemeSihirbazi() = 0;
    // The check before the login found a newer version on the update server. It never updates by
    // itself (nobody has logged in yet); the frame runs the wizard after the login.
    virtual bool giristeYeniSurumBulundu() const { return false; }
};

// The window that tells why an order could not go to the ERP (its HATAACK) and can send it back
// to waiting.
class SiparisHataHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SiparisHataHizmeti";
    virtual ~SiparisHataHizmeti() = default;

    // Shows the window modally; true when the order was sent back to waiting.
    virtual bool siparisHatasiniGoster(qint64 siparisNo, const QString &hataAciklamasi) = 0;
};
