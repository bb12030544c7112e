#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "finance/tahsilat.h"

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QComboBox;
class QDateEdit;
class QPushButton;

// "Tahsilat Listesi" of the representative area (tabTahsilatListesi): the visits of the
// representative's customers with their collected amounts over a date range. "Tahsilat Kaydet"
// opens the visit and collection form for the current customer and today, a double click for a
// row's customer and day.
class TTahsilatListesiSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    explicit TTahsilatListesiSayfasi(AppContext &context, QWidget *parent = nullptr);

    QDateEdit *dtTahsilatBas;
    QDateEdit *dtTahsilatBit;
    QPushButton *btnTahsilatGetir;
    QPushButton *btnTahsilatKayit;
    Grid *grdTahsilatListesi;
    QAction *mmTahsilatExcel;

    // "Getir": ap_ZiyaretListesi for the two dates.
    void btnTahsilatGetirClick();
    void btnTahsilatKayitClick();
    void grdTahsilatListesiViewDblClick(int record);
    void mmTahsilatExcelClick();

    // Both dates are today after login.
    void ekranAyarlariUygula() override;

private:
    void formuAc(const QString &cariKod, const QString &cariIsim, const QDate &tarih);

    AppContext &m_context;
    TTahsilatHizmeti m_hizmet;
    bool m_getirildi = false;
};

// "Tahsilat ve İade Analizi" of the representative area (tabTahsilatAnalizi): the share of returns
// and of each way of payment in the sales of a range of months.
class TOdemeAnaliziSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    explicit TOdemeAnaliziSayfasi(AppContext &context, QWidget *parent = nullptr);

    QComboBox *cmbOdemeAnalizBas;
    QComboBox *cmbOdemeAnalizBit;
    QPushButton *btnOdemeAnalizGetir;
    Grid *grdOdemeAnaliz;

    // "Getir": ap_PlsOdemeAnalizi for the two months (1 to 12).
    void btnOdemeAnalizGetirClick();

private:
    TTahsilatHizmeti m_hizmet;
};
