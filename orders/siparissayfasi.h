#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/siparis.h"
#include "orders/siparistakibi.h"
#include "orders/takiplistesi.h"

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
class QTabWidget;
namespace db {
class Connection;
}

// The order tab of the work area (tabSiparis) with its four inner pages (pgcSiparis): the orders
// waiting for approval and the approved ones, each with its lines as a second level "Stok
// Bilgileri"; the watch list; the open balances of the customer's ERP orders in a date range, with
// the requests to ship or cancel them. Every inner page loads when it is shown (after login only).
class TSiparisSayfasi : public QWidget, public CalismaSayfasi, public SiparisHizmeti
{
    Q_OBJECT

public:
    TSiparisSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    // --- Controls, by their given names ---
    QTabWidget *pgcSiparis;
    QWidget *tab_bekleyensiparistakibi;
    QWidget *tab_onaylanmissiparistakibi;
    QWidget *tab_stoktakibi;
    QWidget *tab_SiparisBakiye;
    Grid *grdBekleyenSiparis;
    Grid *grdOnaylanmisSiparis;
    Grid *grdStokTakip;
    Grid *grdSiparisBakiye;
    QDateEdit *dtSipBas;
    QDateEdit *dtSipBit;
    QPushButton *btnSiparisGetir;
    QPushButton *btnSiparisIslem;
    QMenu *ppSiparisler;
    QAction *mmOncekiSiparis;
    QMenu *ppStokTakip;
    QAction *MenuItem1;
    QMenu *ppSiparisBakiye;
    QAction *mmSiparisBakiyeExcel;
    QAction *akipListesineEkle2;
    QAction *SepeteekleSipariptalKayddaoluturur1;

    // --- Handlers ---
    void tab_bekleyensiparistakibiShow();
    void tab_onaylanmissiparistakibiShow();
    void tab_stoktakibiShow();
    void tab_SiparisBakiyeShow();
    void btnSiparisGetirClick();
    void mmOncekiSiparisClick();
    void MenuItem1Click();
    void view_bakiye_takipDblClick(int record);
    void cxGridDBTableView1CellDblClick(int record, const QString &sutun);
    QString grdv_sb_stokdurumGetCellHint(int record);
    void btnSiparisIslemClick();
    void akipListesineEkle2Click();
    void SepeteekleSipariptalKayddaoluturur1Click();
    void mmSiparisBakiyeExcelClick();

    // --- The frame's calls and the order service ---
    void sayfaGosterildi() override;
    void ekranAyarlariUygula() override;
    bool acilistaBakiyeleriGetir() override;

    TSiparisTakibi &takip() { return m_takip; }

private:
    void arayuzuKur();
    QWidget *siparisSayfasiKur(bool onayli);
    QWidget *takipSayfasiKur();
    QWidget *bakiyeSayfasiKur();
    void siparisleriYukle(bool onayli);
    void icSayfaGosterildi(int index);
    bool oturumAcik() const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
    TSiparisTakibi m_takip;
    TTakipListesi m_takipListesi;
};
