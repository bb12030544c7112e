#pragma once

#include "finance/fatura.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class AppContext;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class WebTarayici;

// The invoice detail window ("Fatura Detay"): one ERP invoice or waybill of a customer with its head,
// extra fields, lines and totals; "Basım Yap" prints it on FaturaReport with the total in words and
// "E-Belge Getir" (only when the document has one) opens its electronic document. The opener sets
// FaturaNo, CariKodu, fTarih and the customer's name (edtCariIsim) before showing it.
class TFrmFaturaDetay : public QDialog
{
    Q_OBJECT

public:
    TFrmFaturaDetay(AppContext &context, QWidget *parent = nullptr);

    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;

    QTabWidget *pgcFatura;
    QLineEdit *edtNumara;
    QLineEdit *edtTarih;
    QLineEdit *edtCariKod;
    QLineEdit *edtCariIsim;
    QLineEdit *edtTipi;
    QLineEdit *edtKdvDahil;
    QLineEdit *edtOzelKod1;
    QLineEdit *edtOzelKod2;
    QLineEdit *edtAciklama;
    QLineEdit *edtExpRefNo;
    QLineEdit *edtKayitTarihi;
    QLineEdit *edtKosulKodu;
    QLineEdit *edtKoliAdedi;
    QLineEdit *edtKargo;
    QLineEdit *edtBakiyeTakip;
    QLineEdit *edtIstenenSevk;
    Grid *grdFaturaSatir;
    QLabel *lblToplamMiktar;
    QLabel *lblToplamTutar;
    QLabel *lblGenelToplam;
    QLineEdit *edtBrutToplam;
    QLineEdit *edtSatirIskonto;
    QLineEdit *edtGenelIsk1;
    QLineEdit *edtGenelIsk2;
    QLineEdit *edtGenelIsk3;
    QLineEdit *edtGenelIsk1Oran;
    QLineEdit *edtGenelIsk2Oran;
    QLineEdit *edtGenelIsk3Oran;
    QLineEdit *edtAltMaliyet1;
    QLineEdit *edtAltMaliyet2;
    QLineEdit *edtVadeGun;
    QLineEdit *edtVadeTarih;
    QLineEdit *edtAraToplam;
    QLineEdit *edtToplamKdv;
    QLineEdit *edtGenelToplamKdv;
    QPushButton *btnTamam;
    QPushButton *btnBasim;
    QPushButton *btnEBelge;
    QPushButton *btnKargom;

    // The show event's work: the head, the totals, the lines, the e-document button, the extra
    // fields; a document that is not found leaves the window empty.
    void FormShow();
    // "Basım Yap": FaturaReport in the preview window.
    void btnBasimClick();
    // "E-Belge Getir": for an outgoing invoice (FTIRSIP "1") the e-document window of its document.
    void btnEBelgeClick();

    const FaturaBilgisi &fatura() const { return m_fatura; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    TFaturaHizmeti m_hizmet;
    FaturaBilgisi m_fatura;
    bool m_gosterildi = false;
};

// The e-document window ("e-Belge"): one browser filling the window, which loads fWeb when shown.
class TfrmBelge : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBelge(QWidget *parent = nullptr);

    QUrl fWeb;
    WebTarayici *WebBrowser;

protected:
    void showEvent(QShowEvent *event) override;
};
