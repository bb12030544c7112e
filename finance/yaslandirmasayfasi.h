#pragma once

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TCariRaporlari;

// The page "Yaşlandırma Hesaplama" of the finance area (tabYaslandirma): the current customer's
// open debts as ap_GetYaslandirma gives them, with the total, the delay and the acceptable payment
// date, and the ageing report printed from here.
class TYaslandirmaSayfasi : public QWidget
{
    Q_OBJECT

public:
    TYaslandirmaSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent = nullptr);

    QPushButton *btnYaslandirmaHesapla;
    QPushButton *btnYaslandirmaYazdir;
    Grid *grdCariYaslandirma;
    QLabel *lblBorcToplami;
    QLabel *lblGecikmeGun;
    QLabel *lblOdemeTarihi;

    // "Hesapla": the open debts of the current customer; a delay or date that could not be read is
    // told ("Hata : ...").
    void btnYaslandirmaHesaplaClick();
    // "Yazdır": the ageing report of the current customer.
    void btnYaslandirmaYazdirClick();
    // Another customer: nothing of the last one stays.
    void temizle();

private:
    AppContext &m_context;
    TCariRaporlari &m_raporlar;
};

// The page "Bölge Yaşlandırma Listesi" of the representative area (tabBolgeYaslandirma): the
// representative's customers with their balances split into six day ranges. Its menu prints the
// statement or the ageing report of a row's customer and exports the list.
class TBolgeYaslandirmaSayfasi : public QWidget
{
    Q_OBJECT

public:
    TBolgeYaslandirmaSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent = nullptr);

    QPushButton *btnYaslandirmaYenile;
    Grid *grdYaslandirma;
    QMenu *ppYaslandirma;
    QAction *mmCariHareketGoster;
    QAction *mmYaslandirmaGoster;
    QAction *mmYaslandirmaExcel;

    // "Yenile": the list of the logged-in representative's customers (after a login only).
    void btnYaslandirmaYenileClick();
    void mmCariHareketGosterClick();
    void mmYaslandirmaGosterClick();
    void mmYaslandirmaExcelClick();

private:
    QString odaktakiCari() const;

    AppContext &m_context;
    TCariRaporlari &m_raporlar;
};
