#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "orders/onaymasasi.h"

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class CalismaAlaniHizmeti;
namespace db {
class Connection;
}

// The order-approval desk of the back office ("Sipariş Onay", tabSiparisOnay of the sales support
// desk): every order waiting for approval (and those whose transfer failed), reloaded every minute
// by tmrSiparisOnay and on "Yenile". A reload that finds orders tells a user who is not looking at
// the desk with the alert sound ("Ses") and a desktop alert ("Mesaj"); "Kilitliler Gelmesin" leaves
// the locked orders out. An order opens in the order-detail window unless it is locked; "Kilitle /
// Aç" locks and unlocks it; "Hata  Göster" explains a failed transfer.
class TSiparisOnaySayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    TSiparisOnaySayfasi(AppContext &context, db::Connection &dbSirket, CalismaAlaniHizmeti &satisDestek,
                        QWidget *parent = nullptr);

    // --- Controls, by their given names ---
    Grid *grdSiparisKontrol;
    QPushButton *btnSiparisAc;
    QPushButton *btnYenile;
    QPushButton *btnKilitle;
    QCheckBox *chkSes;
    QCheckBox *chkMesaj;
    QCheckBox *chkKilit;
    QMenu *ppSiparisKontrol;
    QAction *HataGster1;

    // --- Handlers ---
    void tmrSiparisOnayTimer() { qrySiparisKontrolAc(); }
    void btnYenileClick() { qrySiparisKontrolAc(); }
    // Reloads the desk; any database error is left unsaid (the next tick tries again).
    void qrySiparisKontrolAc();
    void qrySiparisKontrolAfterOpen();
    void btnSiparisAcClick();
    void btnKilitleClick();
    void HataGster1Click();
    QString grdv_KilitGetCellHint(int record);

    void sayfaGosterildi() override { qrySiparisKontrolAc(); }

    TSiparisOnayMasasi &masa() { return m_masa; }

private:
    void arayuzuKur();
    void masayiGoster();

    AppContext &m_context;
    db::Connection &m_dbSirket;
    CalismaAlaniHizmeti &m_satisDestek;
    TSiparisOnayMasasi m_masa;
};
