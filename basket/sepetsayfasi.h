#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/yetkiler.h"
#include "basket/siparisverme.h"
#include "catalogue/aramasorgulari.h"
#include "db/rowset.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class AppContext;
class Grid;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class RadyoGrubu;
class SayiKutusu;
class TSanalPosSayfasi;
namespace db {
class Connection;
}

// Statements of the basket page and of placing an order.
inline const QString SpSepet = QStringLiteral("ap_Sepet");
inline const QString SqlSepetDelete =
    QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU");
inline const QString SqlSepetDeleteID = QStringLiteral("EXEC ap_SepetDeleteID :KEY");
inline const QString SqlSepetOnayHepsi = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
inline const QString SqlSepetOnayKullanici =
    QStringLiteral("and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
// The approval tick of one line, written the moment it is ticked.
inline const QString SqlSepetSatirOnay = QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno");
// The hints of the stock columns ask what the search grid's hints ask.
inline const QString &SqlTedarikciStokAciklama = arama::SqlTedarikciStok;
inline const QString &SqlGelenSiparis = arama::SqlAcikSatinAlma;
inline const QString &SqlMusteriSiparisi = arama::SqlAcikMusteriSiparisi;
inline const QString SqlSubeler = QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER");
inline const QString SqlAyarSubesi = QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR");

// The command time-out of the basket procedure.
constexpr int SepetZamanAsimi = 90;

// The three lookups of open baskets (their kinds in the lookup windows: rbPlsAcikSepet 2,
// rbTumAcikSepet 3, rbMusteriAcikSepet 4) and their restrictions.
struct AcikSepetRehberi
{
    enum Tur { PlasiyerAcikSepet = 2, TumAcikSepet = 3, MusteriAcikSepet = 4 };
    Tur tur = PlasiyerAcikSepet;
    QString plasiyerKodu;      // PlasiyerAcikSepet: "and plasiyer_kodu=" this code
    QStringList cariKisitlari; // MusteriAcikSepet: the representative's customer restriction
};

// The basket page of the work area (tabSepet): the current customer's basket lines from ap_Sepet
// with the totals of the approved lines, approval ticks, quantity change, deleting, emptying, the
// view mode "Kullanıcı Sepeti" / "Tüm Sepet", the open-basket lookups, and placing the order.
class TSepetSayfasi : public QWidget, public CalismaSayfasi, public SepetHizmeti
{
    Q_OBJECT

public:
    TSepetSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);
    ~TSepetSayfasi() override;

    // The POS page that the payment path opens (tabSanalPOS).
    void setSanalPosSayfasi(TSanalPosSayfasi *sayfa) { m_pos = sayfa; }

    // --- Controls, by their given names ---
    QCheckBox *chkSepetOnay;
    RadyoGrubu *rdoSepet;
    Grid *GridSepet;
    QLineEdit *edtNot;
    RadyoGrubu *rdoSevkiyatYeri;
    QGroupBox *grpAltToplamlar;
    SayiKutusu *numBrutTutar;
    SayiKutusu *numIskonto;
    SayiKutusu *numAraToplam;
    SayiKutusu *numKDV;
    SayiKutusu *numGenelToplam;
    SayiKutusu *numSatirIskTutar;
    QPushButton *btnHemenGonder;
    QPushButton *btnSepetSil;
    QAction *actHemenSiparis;
    QAction *actSepetSil;
    QMenu *ppSepet;
    QAction *SattrSil1;
    QAction *MiktarDeitir1;
    QAction *mnItemSepet_Excel;
    QAction *mmStokKoduKopyalaSpt;

    // --- The basket ---
    void actSepetOpenExecute();
    void tabSepetShow();
    void actSepetAltBosaltExecute();
    void rdoSepetClick();
    void chkSepetOnayClick();
    void onayDurumunuGoster();
    void katalogSonucunuTazele();
    void SattrSil1Click();
    void MiktarDeitir1Click();
    void actSepetSilExecute();
    void grdSepetViewCellDblClick(int record, const QString &sutun);
    void ackSepetSecimExecute();
    void ackTumSepetSecimExecute();
    void ackMusteriSepetSecimExecute();
    bool BasketHasLines() override;
    void mmStokKoduKopyalaClick();
    void mnItemSepet_ExcelClick();
    // The add-to-basket dialog for a product (SepetHizmeti: the one way into it).
    bool SiparisEkleAc(const QString &stokKodu, const QString &kaynak) override;

    // "Tüm Sepet" chosen.
    bool tumu() const;
    const db::RowSet &sepet() const;
    bool sepetAcik() const { return m_acik; }

    // --- Placing an order ---
    void actHemenSiparisExecute();
    bool SiparisBilgiAl(QString &sevkTipi, QString &bakiyeTakibi);
    void LoadShippingPlaces(bool cokluSube);

    // --- Columns by the user's layout, rights and the settings ---
    // One key of the column layout (kl_..., matched without regard to case): the basket columns it
    // drives are shown for any value but 0 and 2.
    void kolonDuzeniUygula(const QString &anahtar, int deger);
    // The layout keys that drive basket columns (lower case), for applying a whole layout.
    static QStringList kolonDuzeniAnahtarlari();
    // The page's share of the screen settings after login (captions of the stock-state and
    // discount columns, the mobile-discount column by role, the export item by user type).
    void ekranAyarlariUygula() override;

    // --- The frame's calls (CalismaSayfasi) and the basket service (SepetHizmeti) ---
    void sayfaGosterildi() override { tabSepetShow(); }
    void sepetiYenile() override { actSepetOpenExecute(); }
    // Fills the shipping places after the settings row (IsCokluSube).
    void sevkiyatYerleriniYukle() override;

    // Rights as widgets shown or hidden (yetkiler.h): the basket's columns and menu items among them.
    void nesneGorunurluguUygula(const QList<NesneGorunurlugu> &nesneler);

    // The hints of the grid's cells, as the grid asks for them.
    QString grdv_Spt_stokdurumGetCellHint(int record);
    QString grdv_spt_MuadilGetCellHint(int record);
    QString grdSepetViewFabrikaStokGetCellHint(int record);

private:
    void arayuzuKur();
    void gridKur();
    void eylemleriKur();
    void onayYaz(int record, int onay);
    void toplamlariYaz(const QVariantHash &ciktilar);
    void odemeyeYonlendir(double tutar, bool nakliye);
    void musteriYukle(const QString &cariKodu, int terminalNo);
    QString subeKodu() const;
    int depoKodu() const;
    QString acikSepetSec(const AcikSepetRehberi &rehber);

    AppContext &m_context;
    db::Connection &m_dbSirket;
    TSanalPosSayfasi *m_pos = nullptr;
    TSiparisVerme m_siparisVerme;
    bool m_acik = false;
};
