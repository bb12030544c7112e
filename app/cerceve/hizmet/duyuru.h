#pragma once

// Announcements.
class DuyuruHizmeti
{
public:
    static constexpr const char *HizmetAdi = "DuyuruHizmeti";
    virtual ~DuyuruHizmeti() = default;

    virtual void girisBildirimiGoster() = 0; // the login notification (place "A"), if the database has one
    virtual void webOnbellekTemizle() = 0;   // the web cache of the embedded browser, once after login
};
