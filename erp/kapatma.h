#pragma once

#include "db/rowset.h"
#include "erp/aciksatirlar.h"
#include "erp/erpkatmani.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class AppContext;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace db {
class Connection;
}

// Order closing: open lines of the ERP's customer orders that will not be delivered are closed in
// the ERP (they stop counting as order balances), one order or customer at a time, or one brand
// over every customer.
namespace kapatma {

inline const QString SatirSecilmedi = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
inline const QString MarkaSatirSecilmedi = QStringLiteral("Kapatılacak satırları seçmelisiniz...");
inline const QString Eminmisiniz = QStringLiteral("Siparişler Kapatılacak. Eminmisiniz");
inline const QString Kapatildi = QStringLiteral("Siparişler Kapatıldı");

// Run by the ERP's query object for every line closed, the line's values bound.
inline const QString SqlSatirKapat =
    QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :FISNO AND STOK_KODU = "
                   ":STOK_KODU AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND "
                   "STHAR_GCKOD = 'C'");
inline const QString SqlHareketKapat =
    QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :STHAR_SIPNUM AND STOK_KODU = "
                   ":STOK_KODU AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_GCKOD = 'C'");

} // namespace kapatma

// What both closing windows do without a window: the checks of the fields, the lines, and the
// closing through the ERP layer's query object.
class TSiparisKapatma
{
public:
    using KatmanUretici = std::function<std::unique_ptr<erp::ErpKatmani>()>;

    TSiparisKapatma(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici);

    QStringList subeKodlari() { return acik::subeKodlari(m_context, m_dbSirket); }
    bool siparisVar(const QString &belgeNo) { return !acik::siparisCarisi(m_dbSirket, belgeNo).isEmpty(); }
    bool cariVar(const QString &cariKodu);
    // The brand after the Turkish-letter conversion; empty when there is no such brand.
    QString markaBul(const QString &marka);

    void satirlariGetir(const acik::Istek &istek);
    void kapat();
    bool acik() const { return m_acik; }
    const db::RowSet &satirlar() const { return m_satirlar; }

    enum class Sonuc { Kapatildi, KernelYok, Hata };
    struct Cikti
    {
        Sonuc sonuc = Sonuc::Hata;
        int kapatilan = 0; // lines closed (those before an error stay closed)
        QString hata;
    };
    // Closes the records given in that order: the order line, its stock movements and, with
    // bakiyeIstekleri, the line's "IPTAL" request. Asks nothing and shows nothing.
    Cikti satirlariKapat(int subeKodu, const QList<int> &kayitlar, bool bakiyeIstekleri);

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
    KatmanUretici m_uretici;
    db::RowSet m_satirlar;
    bool m_acik = false;
};

// The line grid both closing windows share, columns by their given names.
class TKapatmaPenceresi : public QDialog
{
    Q_OBJECT

public:
    TKapatmaPenceresi(AppContext &context, db::Connection &dbSirket, TSiparisKapatma::KatmanUretici uretici,
                      QWidget *parent);

    QComboBox *cmbSubeKodu;
    QPushButton *btnStokGetir;
    QPushButton *btnEvet;
    Grid *grdStokView;

    QList<int> seciliKayitlar() const;
    TSiparisKapatma &hizmet() { return m_hizmet; }

protected:
    // Closes the picked lines after the checks and the question; true when they were closed.
    bool kapat(QWidget *ilkAlan, const QString &secilmediMesaji, bool bakiyeIstekleri);
    void satirlariGoster(const acik::Istek &istek);
    void satirlariKapat();

    AppContext &m_context;
    TSiparisKapatma m_hizmet;
};

// "Sipariş Kapatma" by order or customer, optionally only the lines asked to be cancelled.
class TfrmSiparisKapatma : public TKapatmaPenceresi
{
    Q_OBJECT

public:
    TfrmSiparisKapatma(AppContext &context, db::Connection &dbSirket, TSiparisKapatma::KatmanUretici uretici,
                       QWidget *parent = nullptr);

    // Opened for a customer with the cancel requests: filled, checked and loaded before it shows.
    void cariIleAc(const QString &cariKodu);

    void edtBelgeNoExit();
    void edtCariKoduExit();
    void edtCariKoduEditing();
    void btnStokGetirClick();
    void btnEvetClick();
    void FormuTemizle();

    QLineEdit *edtBelgeNo;
    QToolButton *btnSiparisRehber;
    QLineEdit *edtCariKodu;
    QToolButton *btnCariRehber;
    QCheckBox *chkSiparisBakiyeIslem;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "Sipariş Kapatma" by brand, over every customer.
class TfrmMarkaSiparisKapatma : public TKapatmaPenceresi
{
    Q_OBJECT

public:
    TfrmMarkaSiparisKapatma(AppContext &context, db::Connection &dbSirket, TSiparisKapatma::KatmanUretici uretici,
                            QWidget *parent = nullptr);

    void edtMarkaExit();
    void edtMarkaEditing();
    void btnStokGetirClick();
    void btnEvetClick();
    void FormuTemizle();

    QLineEdit *edtMarka;
    QToolButton *btnMarkaRehber;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
