#pragma once

#include <QDate>
#include <QString>

// What order management hands to the ERP side (the transfer of an order, the windows that turn order
// balances into delivery notes or close them). An installation without an ERP module offers none of
// these: the callers then say that the step is not available here.

// One web order to be written as a customer order of the ERP, with what the user typed in the
// order-detail window's "Netsis Bilgi Ekranı" and answer fields.
struct ErpSiparisAktarimi
{
    qint64 siparisNo = 0; // the web order (tb_siparis)
    QString cariKodu;     // edtCariKodu
    QString belgeNo;      // edtSiparisNo: the ERP document number, empty for automatic numbering
    QString seriNo;       // edtSeriNo: the one-letter document series
    QDate belgeTarihi;    // dtSipTarih
    bool basim = false;   // chkBasim: print the document after the transfer
    QString cevap;        // edtCevap: the answer to the customer
    QString plasiyerKodu; // cmbPlasiyerKodu, when the window shows it
};

// The transfer of an order to the ERP ("Netsis'e Aktar" of the order-detail window).
class ErpAktarimHizmeti
{
public:
    static constexpr const char *HizmetAdi = "ErpAktarimHizmeti";
    virtual ~ErpAktarimHizmeti() = default;

    enum class Sonuc {
        PencereKapansin, // transferred, or the user chose not to: the order-detail window closes
        PencereKalsin,   // stopped by a check or an error (already told): the window stays open
        BelgeNoHatali,   // the document number is not of its length: the window focuses it
    };
    // Checks, asks and transfers. The document number the ERP gave (or the one it could not take)
    // comes back in aktarim.belgeNo for the window's field.
    virtual Sonuc siparisiAktar(ErpSiparisAktarimi &aktarim) = 0;
};

// What a caller says when the installation has no ERP module for the step asked.
inline const QString ErpIslemYok = QStringLiteral("Bu işlem bu kurulumda kullanılamıyor: ERP bağlantısı kurulmamış.");

// The ERP windows that carry out the balance requests of head office ("Sipariş Bakiye İşlemleri").
class SiparisBakiyeIslemHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SiparisBakiyeIslemHizmeti";
    virtual ~SiparisBakiyeIslemHizmeti() = default;

    // The order-merge window (delivery note from order balances) for a customer, its customer check
    // and lines already run; bakiyeIstekleriyle ticks "Sipariş Bakiye İşlemlerindekini getir" (the
    // requests of the balance operations brought in). An empty code opens it without a customer
    // (the desk's "Sipariş İrsaliyeleştirme").
    virtual void irsaliyeyeCevir(const QString &cariKodu, bool bakiyeIstekleriyle) = 0;
    // The order-closing window for a customer, the same way ("Sipariş Kapatma" without one).
    virtual void siparisKapat(const QString &cariKodu) = 0;
    // The window that closes order balances brand by brand ("Marka Bazında Sipariş Kapatma").
    virtual void markaBazindaKapat() = 0;
};
