#pragma once

#include "app/cerceve/hizmet/katalog.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>

class AppContext;
class Grid;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class MuadilModeli;
class UrunPencereleriHizmeti;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The equivalence groups: the products of a group for the equivalents window, the products the
// group editor finds, and the editor's changes of groups.
inline const QString SqlMuadilStok = QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER");
inline const QString SqlHizliStok = QStringLiteral("EXEC ap_HizliStok :METIN,:MARKA,:MUADILID");
inline const QString SqlMarkalar = QStringLiteral("EXEC ap_Marka");
inline const QString SqlYeniMuadilNo = QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT");
inline const QString SqlMuadilYap = QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD");
inline const QString SqlMuadildenCikar = QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD");
// A product put into the basket from the equivalents window: the basket holds one row per customer
// and product, so the quantity is added to a row that is already there (ap_SepetYaz, last argument 1).
inline const QString SqlMuadilSepeteEkle =
    QStringLiteral("EXEC ap_SepetYaz :cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,"
                   ":kayit_id,:sp_not,:OZELFIYAT,1");

class MuadilHizmeti
{
public:
    MuadilHizmeti(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket) {}

    db::RowSet grupUrunleri(const QString &muadilId) const;
    // Refusals of the add button: the quantity must be a whole multiple of the minimum and at least 1.
    enum class Ekleme { Eklendi, KatDegil, Eksik };
    static Ekleme miktarDenetle(qint64 miktar, qint64 minimum);
    Ekleme sepeteEkle(const QString &stokKodu, qint64 miktar, qint64 minimum);

    db::RowSet markalar() const;
    db::RowSet urunler(const QString &metin, const QString &marka, const QString &muadilId) const;
    // Puts the products into one new group (the highest group number + 1) and answers it.
    qint64 muadilYap(const QStringList &stokKodlari);
    void muadildenCikar(const QStringList &stokKodlari);

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};

// The equivalents window "Muadil": the products of one group with stock and the customer's prices;
// a quantity and the add button put one of them into the basket and close the window.
class TfrmMuadilSiparis : public QDialog
{
    Q_OBJECT
public:
    TfrmMuadilSiparis(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);
    ~TfrmMuadilSiparis() override;

    QString fMuadilID;
    MuadilKolonGorunumu fKolonlar;   // the search grid's status and balance columns
    bool fKoliAdetVisible = false;   // the search grid shows grdAramaViewKoliAdet
    bool fStokHareketVisible = true; // the search grid's menu offers "Stok Hareket"

    enum Sutun {
        Resim,
        StokKodu,
        StokAdi,
        Marka,
        UreticiKodu,
        MinSiparis,
        KoliAdet,
        StokDurum,
        Durum1,
        Durum2,
        Bakiye,
        Bakiye1,
        Bakiye2,
        NetMaliyet,
        KDVNetMaliyet,
        Miktar,
        Ekle,
        SutunSayisi
    };

    void FormShow();
    void grdMuadilViewCellDblClick(int satir, int sutun);
    void grdMuadilViewColumnEklePropertiesButtonClick();
    void mmStokHareketClick();
    void CariBazdaStokHareket1Click();

    // The grid is a view over the group's rows as the procedure gave them: a cell's text, value
    // (DisplayRole, Qt::UserRole) and look are made when it is shown, so a group of hundreds
    // fills at once. The quantity cell edits with a spin box (opened as the cell is entered or
    // typed into); the add button of every row is drawn in its cell and pressed there.
    QTableView *grdMuadilView;
    QMenu *ppStokHareket;
    QPushButton *btnKapat;

    int satirSayisi() const;
    qint64 miktar(int satir) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    qint64 hucreSayisi(int satir, int sutun) const;
    QString hucreMetni(int satir, int sutun) const;

    AppContext &m_context;
    MuadilHizmeti m_hizmet;
    MuadilModeli *m_model;
    bool m_gosterildi = false;
};

// The group editor "Muadil Stok Tanımlama": finds products and puts the selected ones into one new
// group or takes them out of their groups.
class TfrmStokMuadil : public QDialog
{
    Q_OBJECT
public:
    TfrmStokMuadil(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void FormShow();
    void btnSHBulClick();
    void mmSecilenMuadilClick();
    void SeilenleriMuadildenkar1Click();
    void ExceleAktar1Click();
    QStringList seciliKodlar() const;

    Grid *grdMuadil;
    QLineEdit *edtHizli2;
    QComboBox *cmbMarka;
    QLineEdit *edtMuadil;
    QPushButton *btnSHBul;
    QMenu *pmMuadil;

protected:
    void showEvent(QShowEvent *event) override;

private:
    MuadilHizmeti m_hizmet;
    bool m_gosterildi = false;
};
