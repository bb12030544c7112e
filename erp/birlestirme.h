#pragma once

#include "db/rowset.h"
#include "erp/aciksatirlar.h"
#include "erp/erpkatmani.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AppContext;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace db {
class Connection;
}
namespace rapor {
class RaporVerisi;
}

// Order merge: the open lines of a customer's ERP orders, picked and written as one sales delivery
// note of the ERP, every line delivering its order line.
namespace birlestirme {

inline const QString SatirSecilmedi = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
inline const QString MiktarYok = QStringLiteral("Teslim edilecek stok bulunamadı......");
inline const QString Eminmisiniz = QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz");
inline const QString Cevrildi = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");
inline const QString FaturaKaydedilemedi = QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1");
inline const QString BasimHatasi = QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1");
inline const QString IrsaliyeNoHatali = QStringLiteral("İrsaliye numarası 15 karakter olmalıdır.");
inline const QString SiparisBulunamadi = QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz...");
inline const QString SecilenTutar = QStringLiteral("Seçilenlerin Tutarı : ");
inline const QString KontrolFisiSablonu = QStringLiteral("SiparisReport");

inline const QString SqlFaturaEk =
    QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 "
                   "FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'");
inline const QString SqlSiparisTempSil =
    QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu");

// The control sheet's data, on the ERP connection: the delivery note's head with its customer,
// its lines by shelf, the orders it delivers and the time of the last of them.
inline const QString SqlKontrolBasi = QStringLiteral(
    "SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV, "
    "dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, dbo.TBLCASABIT.CARI_ILCE + ' / ' + "
    "dbo.TBLCASABIT.CARI_IL AS CARI_ILILCE, dbo.TBLCASABIT.CARI_ADRES, dbo.TBLCASABIT.CARI_TEL, "
    "dbo.TBLFATUIRS.PLA_KODU AS PLASIYER_KODU, ISNULL(dbo.TBLFATUEK.ACIK4, '') AS ACIK4, ISNULL(dbo.TBLFATUEK.ACIK8, "
    "'') AS ACIK8, ISNULL(dbo.TBLFATUEK.ACIK9, '') AS ACIK9, ISNULL(dbo.TBLFATUEK.ACIK10, '') AS ACIK10 FROM "
    "dbo.TBLFATUIRS INNER JOIN dbo.TBLCASABIT ON dbo.TBLCASABIT.CARI_KOD = dbo.TBLFATUIRS.CARI_KODU LEFT OUTER JOIN "
    "dbo.TBLFATUEK ON (dbo.TBLFATUEK.FATIRSNO = dbo.TBLFATUIRS.FATIRS_NO AND dbo.TBLFATUEK.CKOD = "
    "dbo.TBLFATUIRS.CARI_KODU AND dbo.TBLFATUEK.FKOD = dbo.TBLFATUIRS.FTIRSIP AND dbo.TBLFATUEK.SUBE_KODU = "
    "dbo.TBLFATUIRS.SUBE_KODU) WHERE dbo.TBLFATUIRS.FTIRSIP = '3' AND dbo.TBLFATUIRS.FATIRS_NO = :FATIRS_NO AND "
    "dbo.TBLFATUIRS.CARI_KODU = :CARI_KODU");
inline const QString SqlKontrolSatirlari = QStringLiteral(
    "SELECT TBLSTSABIT.STOK_KODU, TBLSTSABIT.URETICI_KODU, TBLSTSABIT.STOK_ADI, TBLSTSABIT.GRUP_KODU AS MARKA, "
    "TBLSTHAR.STHAR_GCMIK, TBLSTSABITEK.KULL1S AS RAF_KODU, TBLSTHAR.EKALAN AS SATIRNOT, "
    "KVZ_VW_STOKBAKIYE.DEPO1+STHAR_GCMIK  AS BAKIYE FROM TBLSTSABIT, TBLSTHAR, TBLSTSABITEK, KVZ_VW_STOKBAKIYE "
    "WHERE TBLSTHAR.STOK_KODU = TBLSTSABIT.STOK_KODU AND TBLSTSABITEK.STOK_KODU = TBLSTSABIT.STOK_KODU AND "
    "KVZ_VW_STOKBAKIYE.STOK_KODU = TBLSTSABIT.STOK_KODU AND STHAR_HTUR = 'H' AND STHAR_GCKOD='C' AND "
    "STHAR_FTIRSIP = '3' AND FISNO = :FISNO AND STHAR_CARIKOD = :STHAR_CARIKOD ORDER BY KULL1S, "
    "TBLSTSABIT.STOK_KODU");
inline const QString SqlKontrolSiparisleri =
    QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                   "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM");
inline const QString SqlKontrolSiparisTarihi =
    QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO = :ENTEGRENO");

} // namespace birlestirme

// What the window asks for, and what the merge does without a window: the lines, the customer's
// check, the delivery note written through the ERP layer with the company's bookkeeping (the
// reserved web-order lines released, the "SEVK" requests closed) committed after it, and the
// control sheet's data.
class TSiparisBirlestirme
{
public:
    using KatmanUretici = std::function<std::unique_ptr<erp::ErpKatmani>()>;

    TSiparisBirlestirme(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici);

    QStringList subeKodlari() { return acik::subeKodlari(m_context, m_dbSirket); }
    QString siparisCarisi(const QString &belgeNo) { return acik::siparisCarisi(m_dbSirket, belgeNo); }
    // qryCari: false when the customer does not exist.
    bool cariAc(const QString &cariKodu);

    // Loads the lines (the ERP connection opened first for an order or a customer; its failure is a
    // db::Error with "Netsis Server'e bağlanamadı !..." in front) and the first line's order's
    // extra fields.
    void satirlariGetir(const acik::Istek &istek);
    void kapat();
    bool acik() const { return m_acik; }
    const db::RowSet &satirlar() const { return m_satirlar; }

    // Of the records given: the sum of NETTUTAR, and whether nothing is left to deliver (the
    // quantities to deliver that are above 0 add up to 0).
    double seciliTutar(const QList<int> &kayitlar) const;
    bool seciliMiktarYok(const QList<int> &kayitlar) const;

    struct Irsaliye
    {
        QString cariKodu;
        int subeKodu = 0;
        QString irsaliyeNo; // empty: the series' next number
        QString seriNo;
        QDate tarih;
        bool basim = false;
        QList<int> kayitlar; // the picked records, in the order they were picked
        // Prints the control sheet of a written delivery note (the window's print dialog).
        std::function<void(const QString &irsaliyeNo, const QString &cariKodu)> kontrolFisiBas;
    };
    enum class Sonuc { Yazildi, KernelYok, Hata };
    struct Cikti
    {
        Sonuc sonuc = Sonuc::Hata;
        QString irsaliyeNo; // the number written
        QString hata;       // the ERP's or the database's text (KernelYok: the message shown)
    };
    // Asks nothing: the window has asked. Writes, commits, prints when asked (a print error is
    // shown and leaves the note), closes the ERP.
    Cikti irsaliyeOlustur(const Irsaliye &irsaliye);

    // The control sheet of a delivery note; nothing when its head is not found.
    std::optional<rapor::RaporVerisi> kontrolFisi(const QString &irsaliyeNo, const QString &cariKodu);

private:
    db::Connection &satirBaglantisi(acik::Kaynak kaynak);
    db::Connection &erpBaglantisi();

    AppContext &m_context;
    db::Connection &m_dbSirket;
    KatmanUretici m_uretici;
    db::RowSet m_satirlar;
    db::RowSet m_faturaEk;
    db::RowSet m_cari;
    bool m_acik = false;
    bool m_bakiyeIstekleri = false;
};

// "Sipariş Birleştirme": the customer's open order lines, several picked, one delivery note.
class TfrmSiparisBirlestirme : public QDialog
{
    Q_OBJECT

public:
    TfrmSiparisBirlestirme(AppContext &context, db::Connection &dbSirket, TSiparisBirlestirme::KatmanUretici uretici,
                           QWidget *parent = nullptr);

    // Opened for a customer: the code filled, checked and its lines loaded before the window shows.
    void cariIleAc(const QString &cariKodu, bool bakiyeIstekleri);

    void edtBelgeNoExit();
    void edtCariKoduExit();
    void edtCariKoduEditing();
    void btnSiparisRehberClick();
    void btnCariRehberClick();
    void btnStokGetirClick();
    void grdStokViewSelectionChanged();
    void btnEvetClick();
    void FormuTemizle();
    // The picked records in the order they were picked.
    QList<int> seciliKayitlar() const;

    QLineEdit *edtBelgeNo;
    QToolButton *btnSiparisRehber;
    QLineEdit *edtCariKodu;
    QToolButton *btnCariRehber;
    QComboBox *cmbSubeKodu;
    QCheckBox *chkSiparisBakiyeIslem;
    QPushButton *btnStokGetir;
    Grid *grdStokView;
    QLineEdit *edtIrsaliyeNo;
    QDateEdit *dtIrsTarih;
    QCheckBox *chkBasim;
    QLineEdit *edtSeriNo;
    QLabel *lblSonuc;
    QPushButton *btnEvet;

    TSiparisBirlestirme &hizmet() { return m_hizmet; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kontrolFisiBas(const QString &irsaliyeNo, const QString &cariKodu);

    AppContext &m_context;
    TSiparisBirlestirme m_hizmet;
};
