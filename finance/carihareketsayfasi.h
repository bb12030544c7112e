#pragma once

#include <QString>
#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class TCariRaporlari;
class TutarKutusu;

// What the statement says when the window behind a movement is not part of this installation.
inline const QString EBelgePenceresiYokMesaji = QStringLiteral("e-Belge penceresi bu kurulumda bulunmamaktadır.");

// The page "Cari Hareket" of the finance area (tabCariHareket): the current customer's account
// movements of ap_CariHareket with the running balance, the debit and credit totals and the
// balance; the invoice or e-document behind a movement (through FaturaHizmeti); printing the
// statement, the ageing report and the previous year; the spreadsheet export.
class TCariHareketSayfasi : public QWidget
{
    Q_OBJECT

public:
    TCariHareketSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent = nullptr);

    // --- Controls, by their given names ---
    QPushButton *btnCariHesap;
    QPushButton *btnCariPrint;
    QPushButton *btnYaslandirma;
    QPushButton *btnOncekiSene;
    Grid *grdCarihareket;
    QMenu *ppCariHareket;
    QAction *mmCariHareket;
    QGroupBox *grpBorcToplami;
    QGroupBox *grpAlacakToplami;
    QGroupBox *grpBakiye;
    TutarKutusu *numBorcToplami;
    TutarKutusu *numAlacakToplami;
    TutarKutusu *numBakiye;

    // The unlock mark of the page: 1 once the customer gave his password in this visit of the
    // finance area, else 0.
    int kilitAcik = 0;

    // "Cari Hesap Getir": the statement of the current customer, with the wait window.
    void btnCariHesapClick();
    // Empties the grid and sets the three totals to 0 (a new customer, an empty statement).
    void CariHareketTemizle();
    // A double click: on "E-Belge" a "Getir" cell opens the row's e-document; elsewhere an invoice
    // movement ("B", "C") opens its invoice.
    void grdCarihareketViewCellDblClick(int record, const QString &sutun);
    void btnCariPrintClick();
    void btnYaslandirmaClick();
    void btnOncekiSeneClick();
    void mmCariHareketClick();

    // Showing the page: a customer whose settings ask for it gives his password once per visit of
    // the finance area (IslemSorgu). False when he did not: the caller sends him to the search.
    bool tabCariHareketShow();

private:
    void toplamlariYaz(double borc, double alacak);

    AppContext &m_context;
    TCariRaporlari &m_raporlar;
};
