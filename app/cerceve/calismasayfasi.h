#pragma once

class QString;
struct AnaPencereAyarlari;

// What the main window asks of a page of its work area. A subsystem's page is a QWidget that may
// also derive from CalismaSayfasi; the frame calls these at the moments named below, for every
// page in page order. Each call has a do-nothing default, so a page overrides only what it needs.
// Pages read the settings, the user and the connection from the context they were built with.
class CalismaSayfasi
{
public:
    virtual ~CalismaSayfasi() = default;

    // The page became the showing one through its toolbar button or sayfaGoster() (a page
    // reloads here; the finance page picks its inner page, the catalogue page loads its list).
    virtual void sayfaGosterildi() {}

    // The settings row was read: what it asks of this page (pnlIskonto by FIYATSEKMESI, the
    // colours of StyleRenk1/StyleRenk2, WebBrowserPos and btnPos by SANALPOS_EXTERNAL, imgPOS...).
    virtual void ayarlarUygula(const AnaPencereAyarlari &) {}

    // The page's share of the screen settings after login: captions from the settings, dates,
    // inner pages shown first, columns shown by role.
    virtual void ekranAyarlariUygula() {}

    // Lists loaded once after login: filter lists, representative lists, the user's columns.
    virtual void girisSonrasiYukle() {}

    // The company profile's screen variant (fonts of the grid styles, wider fields...).
    virtual void firmaEkranUyarla() {}

    // The start-up sequence ended (menu items enabled by their visibility and the like).
    virtual void baslangicBitti() {}
};
