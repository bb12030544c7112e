#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class AppContext;
class Grid;
class QPushButton;
class QSplitter;
class WebTarayici;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The web catalogues the distributor offers beside the search.
inline const QString SqlKatalogListesi = QStringLiteral("EXEC ap_KatalogListesi");

class KatalogListesiHizmeti
{
public:
    explicit KatalogListesiHizmeti(db::Connection &dbSirket) : m_dbSirket(dbSirket) {}
    // katalogisim and katalogadres, in the distributor's order.
    db::RowSet kataloglar() const;
    // A catalogue's stored address as the browser loads it: the address as written, with what
    // is not allowed in an address (spaces, Turkish letters) encoded; invalid when it is empty.
    static QUrl adres(const QString &kayitli);

private:
    db::Connection &m_dbSirket;
};

// The page tabKatalog ("Kataloglar"): the list of catalogues and the browser that shows the one
// double clicked. The list is read each time the page is shown.
class TKatalogSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT
public:
    TKatalogSayfasi(db::Connection &dbSirket, QWidget *parent = nullptr);

    void sayfaGosterildi() override; // actKatalogExecute
    void view_kataloglarDblClick();

    Grid *view_kataloglar;
    QSplitter *splitter;
    WebTarayici *WebBrowserKatalog;

private:
    KatalogListesiHizmeti m_hizmet;
};

// The page tabTeccat: the external electronic catalogue at the settings' catalogue address. The
// first showing loads it; later showings keep the page the user reached, and "Sayfayı Yenile"
// loads the current page again.
class TTeccatSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT
public:
    explicit TTeccatSayfasi(AppContext &context, QWidget *parent = nullptr);

    void sayfaGosterildi() override; // tabTeccatShow
    void btnTeccatRefreshClick();

    WebTarayici *WebBrowserTeccat;
    QPushButton *btnTeccatRefresh;

private:
    AppContext &m_context;
    bool m_yuklendi = false; // the browser's tag
};
