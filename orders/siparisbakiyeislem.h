#pragma once

#include "orders/bakiyeislemleri.h"

#include <QDialog>

class AppContext;
class QLabel;
class QPushButton;
class QTableWidget;
namespace db {
class Connection;
}

// "Sipariş Bakiye İşlemleri": the open balances of the order-balance page, one line each, where the
// user chooses to ship ("Sevk Et") or cancel ("İptal Et") lines with a note; "Kaydet" writes one
// request per chosen line. The label under the grid sums the net amounts of the lines to ship.
class TfrmSiparisBakiyeIslem : public QDialog
{
    Q_OBJECT

public:
    // Columns by position, as the window has them.
    enum Sutun {
        Tarih,
        SiparisNo,
        StokKodu,
        StokAdi,
        UreticiKodu,
        Marka,
        Durumu,
        Bakiye,
        KalanMiktar,
        Islem,
        NetTutar,
        Aciklama,
        SutunSayisi
    };

    TfrmSiparisBakiyeIslem(AppContext &context, db::Connection &dbSirket, const db::RowSet &bakiyeler,
                           bool bakiyeGorunur, QWidget *parent = nullptr);

    QTableWidget *grdIslem;
    QLabel *lblToplam;
    QPushButton *btnKaydet;
    QPushButton *btnIptal;

    // The operation ("SEVK", "IPTAL" or empty) and the note of a line, as the user set them.
    void islemSec(int satir, const QString &islem);
    void aciklamaYaz(int satir, const QString &aciklama);
    QList<BakiyeIstegi> istekler() const;

    void grdIslemDataChange();
    void btnSepeteEkleClick();

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
