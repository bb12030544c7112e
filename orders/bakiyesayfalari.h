#pragma once

#include "orders/bakiyeislemleri.h"
#include "orders/takiplistesi.h"

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QMenu;
class QPushButton;
namespace db {
class Connection;
}

// "Sipariş Bakiye İşlemleri" of the sales support desk (tabSiparisBakiyeIslem): head office's list of
// active balance requests. A double click opens the ERP window that carries a request out (the
// delivery note for "SEVK", the order closing for "IPTAL"); "İşlemleri Kapat" closes every listed
// request without anything done in the ERP.
class TSiparisBakiyeIslemSayfasi : public QWidget
{
    Q_OBJECT

public:
    TSiparisBakiyeIslemSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    Grid *grdSipBakiye;
    QPushButton *btnBakiyeIslem;
    QPushButton *btnIslemKapat;
    QMenu *ppSipBakiye;
    QAction *mmSipBakiyeExcel;

    void btnBakiyeIslemClick();
    void btnIslemKapatClick();
    void grdSipBakiyeViewDblClick(int record);

private:
    AppContext &m_context;
    TBakiyeIslemleri m_islemler;
};

// "Müşteri Sipariş Bakiyeleri" of the representatives' area (tabMusteriSiparisBakiye): the open ERP
// order balances of every customer of the representative, loaded by "Yenile".
class TMusteriSiparisBakiyeSayfasi : public QWidget
{
    Q_OBJECT

public:
    TMusteriSiparisBakiyeSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    Grid *grdMusSipBak;
    QPushButton *btnSiparisBakiye;
    QMenu *ppMusSipBak;
    QAction *mmMusSipBak;

    void btnSiparisBakiyeClick();

private:
    AppContext &m_context;
    TBakiyeIslemleri m_islemler;
};

// "Takip Listesi Kontrol" of the representatives' area (tabTakipKontrol): the watch lists of the
// representative's customers, loaded by "Yenile".
class TTakipKontrolSayfasi : public QWidget
{
    Q_OBJECT

public:
    TTakipKontrolSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    Grid *grdTakipKontrol;
    QPushButton *btnTakipKontrol;
    QMenu *ppTakipKontrol;
    QAction *mmTakipKontrolExcel;

    void btnTakipKontrolClick();

private:
    AppContext &m_context;
    TTakipListesi m_liste;
};
