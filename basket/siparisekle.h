#pragma once

#include "basket/aramasutunlari.h"

#include <QDialog>
#include <functional>

class AppContext;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SayiKutusu;
namespace db {
class Connection;
}

// The basket row of a customer and product, written in one step by ap_SepetYaz (the basket holds
// one row per customer and product; two clients writing the same product at once leave one row).
// The dialog's quantity replaces the row's: it showed the row's quantity to begin with.
inline const QString SqlSepetYaz =
    QStringLiteral("EXEC ap_SepetYaz :cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,"
                   ":kayit_id,:sp_not,:OZELFIYAT,0");
// The same for the windows that put a product into the basket without looking at it (the watch
// list, the equivalents, the order balances): their quantity is added to a row already there.
inline const QString SqlSepetInsert =
    QStringLiteral("EXEC ap_SepetYaz :cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,"
                   ":kayit_id,:sp_not,:OZELFIYAT,1");

// The longest line note the basket keeps.
constexpr int SatirNotUzunlugu = 35;

// The add-to-basket dialog ("Sipariş Ekle"): one product of the product record TStokBilgi, its
// prices and stock states, the quantity (and for representatives a mobile discount, a note and a
// special price), checked against the minimum order quantity and the case size, written as the
// one tb_sepet row of the customer and product. Opened only by SiparisEkleAc.
class TfrmSiparisEkle : public QDialog
{
    Q_OBJECT

public:
    TfrmSiparisEkle(AppContext &context, db::Connection &dbSirket, AramaSutunlari sutunlar = {},
                    QWidget *parent = nullptr);

    // Opens the product picture window for a stock code and name (unset: the picture does nothing).
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;

    // Selects the item of a state combo whose value is the code; no item: no selection.
    static void durumSec(QComboBox *combo, const QString &deger);

    // Controls, by their given names.
    QLabel *lblBaslik;
    QLabel *lblStok;
    QLineEdit *edtStokKodu;
    QPlainTextEdit *edtStokAdi;
    QLabel *lblListeFiyat;
    SayiKutusu *numListeFiat;
    QLabel *lblNetFiyat;
    SayiKutusu *numNetFiat;
    QLabel *lblKDVliNetFiyat;
    SayiKutusu *numKDVliNetFiyat;
    QLabel *pnlDepo;
    QComboBox *cmbDurum;
    QLabel *pnlDepo1;
    QComboBox *cmbDurum1;
    QLabel *pnlDepo2;
    QComboBox *cmbDurum2;
    QLabel *PnlFabrika;
    QComboBox *cmbDurumFabrika;
    SayiKutusu *numMinSiparis;
    QFrame *pnlKoli;
    SayiKutusu *numKoli;
    QLabel *lblPuan;
    SayiKutusu *numPuan;
    QLabel *lblPuanDegeri;
    SayiKutusu *numPuanDegeri;
    SayiKutusu *numMiktar;
    QLabel *lblCep;
    SayiKutusu *numCepIsk;
    QLabel *lblFiyat;
    SayiKutusu *numFiyat;
    QLabel *lblNOT;
    QLineEdit *edtNot;
    QLabel *lblOzelFiyat;
    SayiKutusu *numOzelFiyat; // objectName "numOzelFıyat"
    QFrame *pnlResim;
    QLabel *imgResim;
    QPushButton *btnSepeteEkle;
    QPushButton *btnIptal;

    void FormShow();
    // The checks and the write of "Sepete Ekle"; false refuses the close (the dialog stays open with
    // what was typed). A database error of the write is raised, with the dialog left open.
    bool FormCloseQuery();
    void numCepIskExit();
    void numFiyatExit();
    void imgResimClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arayuzuKur();
    void yaz(double miktar);

    AppContext &m_context;
    db::Connection &m_dbSirket;
    AramaSutunlari m_sutunlar;
    QFrame *m_panel = nullptr; // Panel2: the background that drags the window
    int fKoliAdedi = 0;
    QString fBirim;
    bool m_gosterildi = false;
};
