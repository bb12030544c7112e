#pragma once

#include "orders/siparisdetayislemleri.h"

#include <QDialog>
#include <memory>

class AppContext;
class Grid;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class SayiKutusu;
namespace db {
class Connection;
}

// "Sipariş Detay": head office's workbench for one order of the approval desk. The head and lines
// with the customer's debt, credit and balance and the profitability grade; deleting a line or
// changing its quantity and discounts (the totals recomputed and written with the change, or
// nothing); the accounting approval; cancelling; the answer to the customer and the ERP document
// fields, which "Netsis'e Aktar" hands to the ERP transfer when the installation has one.
class TFrmSiparisDetay : public QDialog
{
    Q_OBJECT

public:
    TFrmSiparisDetay(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);
    ~TFrmSiparisDetay() override;

    // Set by the caller before the window is shown.
    qint64 SiparisNo = 0;
    QString fSubeKodu;

    // --- Controls, by their given names ---
    QLineEdit *edtSipNo;
    QLineEdit *edtCariKodu;
    QLineEdit *edtCariIsim;
    QLineEdit *edtTarih;
    QLineEdit *edtPlasiyer;
    QLineEdit *edtPlasiyerKodu;
    QLineEdit *edtNot;
    QComboBox *cmbSevkiyat;
    QComboBox *cmbSevkFirma;
    QLineEdit *edtSubeKodu;
    QLineEdit *edtDepoKodu;
    SayiKutusu *numBorc;
    SayiKutusu *numAlacak;
    SayiKutusu *numBakiye;
    QLineEdit *edtPuan;
    QPushButton *btnRehber;
    QLineEdit *edtSiparisNo;
    QDateEdit *dtSipTarih;
    QCheckBox *chkBasim;
    QLineEdit *edtSeriNo;
    QLabel *lblPlasiyerKodu;
    QComboBox *cmbPlasiyerKodu;
    QPlainTextEdit *edtCevap;
    SayiKutusu *numBrutTutar;
    SayiKutusu *numIskonto;
    SayiKutusu *numAraToplam;
    SayiKutusu *numKDV;
    SayiKutusu *numGenelToplam;
    QPushButton *btnSiparisSil;
    QPushButton *btnMuhasebeOnay;
    QPushButton *btnNetsisAktarim;
    QAction *actSiparisSil;
    QAction *actMuhasebeOnay;
    QAction *actTicari;
    Grid *cxGrid1;
    QMenu *ppSatir;
    QAction *mnSatirSil;

    // --- Handlers and operations ---
    void FormShow();
    bool SiparisYukle(qint64 siparisNo);
    void GetBakiye();
    void PuanHesapla();
    void PlasiyerYukle();
    void actMuhasebeOnayExecute();
    void actSiparisSilExecute();
    void mnSatirSilClick();
    void cxGrid1DBTableView1DblClick();
    void btnRehberClick();
    void actTicariExecute();
    bool SiparisBekliyorMu();

    const db::RowSet &baslik() const;
    const db::RowSet &satirlar() const;
    TSiparisDetayIslemleri &islemler() { return *m_islemler; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arayuzuKur();
    void gridKur();
    void basligiGoster();
    void yenile();
    void genelOranlar(double oranlar[3]) const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
    std::unique_ptr<TSiparisDetayIslemleri> m_islemler;
    std::shared_ptr<const db::RowSet> m_baslik;
    bool m_gosterildi = false;
};
