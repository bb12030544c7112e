#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "sales/raporlar.h"

#include <QWidget>

class AppContext;
class Grid;
class QComboBox;
class QDateEdit;
class QMenu;
class QPushButton;
class TGridGrafigi;

// The report pages of the representatives' area and of the sales support desk. Each page runs its
// report through PlasiyerRaporlari with the logged-in user's representative code (NULL when he has
// none) or the representative chosen on the desk, and shows the rows in a read-only grid whose
// pop-up menu "Excel'e Aktar" exports it.

// The common frame of a report page: a row of boxes and buttons above the grid, the grid's pop-up
// menu with its export.
class TRaporSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    Grid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }

protected:
    // The grid and its view get their given names; gorunum is also the prefix of its columns.
    TRaporSayfasi(AppContext &context, const QString &gridAdi, const QString &gorunum, QWidget *parent);

    QWidget *ustSatir() const { return m_ust; }
    void ustEkle(QWidget *w);
    void etiketle(const QString &metin);
    QPushButton *dugme(const QString &ad, const QString &baslik);
    QDateEdit *tarihKutusu(const QString &ad);
    QComboBox *ayKutusu(const QString &ad, int ilkAy);
    QComboBox *plasiyerKutusu(const QString &ad);
    void grafikEkle(TGridGrafigi *grafik);
    // The user's representative code as the reports take it.
    QVariant kendiKodu() const;
    // Fills a representative box with the representatives of the customer master.
    void plasiyerleriDoldur(QComboBox *kutu) const;
    // The export of the pop-up menu; the order analysis exports the level that has the focus.
    virtual void excelAktar();

    AppContext &m_context;
    PlasiyerRaporlari m_raporlar;
    QString m_gorunum;

private:
    QWidget *m_ust;
    Grid *m_grid;
    QMenu *m_menu;
    class QSplitter *m_bolme;
};

// "Plasiyer Sipariş Analiz": the orders of the representative's customers in a period, with their
// lines as the second level "Stok Bilgileri".
class TPlsSiparisAnalizSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    explicit TPlsSiparisAnalizSayfasi(AppContext &context, QWidget *parent = nullptr);

    QDateEdit *dtPAnalizBas;
    QDateEdit *dtPAnalizBit;
    QPushButton *btnPAnalizGetir;
    Grid *grdPAnaliz;

    void btnPAnalizGetirClick();
    void ekranAyarlariUygula() override; // both dates today

protected:
    void excelAktar() override;
};

// "Plasiyer Bildirim Ekranı": the announcements for representatives, read when the page shows.
class TPlsBildirimSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    explicit TPlsBildirimSayfasi(AppContext &context, QWidget *parent = nullptr);

    Grid *grdPlsBildirim;

    void sayfaGosterildi() override;
};

// The bonus per document: "Plasiyer Prim Hesabı" of the representative himself, or the desk's
// "Tüm Plasiyer Prim Hesabı" of the representative chosen in "Plasiyer Kodu". The columns are the
// frame's bonus columns; the chart beside the grid sums the bonus per month.
class TPrimSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    enum class Tur { Plasiyer, TumPlasiyerler };
    TPrimSayfasi(AppContext &context, Tur tur, QWidget *parent = nullptr);

    QComboBox *cmbPlsPrim = nullptr; // the desk only
    QDateEdit *dtPrimBas;
    QDateEdit *dtPrimBit;
    QPushButton *btnGetir; // btnPlasiyerPrim / btnTumPlsPrim
    Grid *grdPrim;         // grdPlsPrim / grdPrim
    TGridGrafigi *grfPrim;

    // Only after a successful login; on the desk only with a representative chosen.
    void btnGetirClick();
    // A "Satis Prim" row opens its invoice; rows of other types open nothing.
    void grdPrimViewCellDblClick(int kayit);
    void ekranAyarlariUygula() override; // 1 January and 31 December of this year
    void girisSonrasiYukle() override;   // the desk's representative box

private:
    Tur m_tur;
};

// Brand sales of a span of months: "Marka Satış Analizi" of the representative himself (with the
// wait window), or the desk's "Marka Satiş Analizi" of the representative chosen. The chart
// beside the grid shows the amount per brand.
class TMarkaAnalizSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    enum class Tur { Plasiyer, TumPlasiyerler };
    TMarkaAnalizSayfasi(AppContext &context, Tur tur, QWidget *parent = nullptr);

    QComboBox *cmbPlasiyer = nullptr; // the desk only
    QComboBox *cmbAyBas;
    QComboBox *cmbAyBit;
    QPushButton *btnGetir; // btnMarkaPlasiyer / btnMarkaAnaliz
    Grid *grdMarka;
    TGridGrafigi *grfMarka;

    void btnGetirClick();
    void girisSonrasiYukle() override;

private:
    Tur m_tur;
};

// "Arama Sorgulama": what the representative's customers searched for and what they found.
class TAramaSorgulamaSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    explicit TAramaSorgulamaSayfasi(AppContext &context, QWidget *parent = nullptr);

    QDateEdit *dtSorguBas;
    QDateEdit *dtSorguBit;
    QPushButton *btnSorguGetir;
    Grid *grdAramaSorgu;

    void btnSorguGetirClick();
    void ekranAyarlariUygula() override; // 1 January and 31 December of this year
};

// "Online Müşteri": the representative's customers connected now.
class TOnlineMusteriSayfasi : public TRaporSayfasi
{
    Q_OBJECT

public:
    explicit TOnlineMusteriSayfasi(AppContext &context, QWidget *parent = nullptr);

    QPushButton *btnUpdate;
    Grid *grdOnline;

    void btnUpdateClick();
};

// The desk's "İşlemler": head office's editors and the ERP windows that close and ship order
// balances. Showing it reloads the bank accounts list.
class TIslemlerSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    explicit TIslemlerSayfasi(AppContext &context, QWidget *parent = nullptr);

    QPushButton *btnTamamlayici;
    QPushButton *btnRobot;
    QPushButton *btnMuadil;
    QPushButton *btnSiparisKapatma;
    QPushButton *btnIrsaliyelestirme;
    QPushButton *btnMarkaSiparisKapatma;

    void sayfaGosterildi() override;

private:
    void erp(const std::function<void(class SiparisBakiyeIslemHizmeti &)> &pencere);

    AppContext &m_context;
};
