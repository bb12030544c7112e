#pragma once

#include <QDateTime>
#include <QString>

// The invoice behind an account movement and its electronic document: the windows of the invoices
// (the invoice detail window, the e-document viewer). Pages that list invoices (the account
// statement, the representative's bonus list, the delivery list) open them through this service;
// a build without it tells the user the window is not there.
class FaturaHizmeti
{
public:
    static constexpr const char *HizmetAdi = "FaturaHizmeti";
    virtual ~FaturaHizmeti() = default;

    // The invoice detail window of a customer's invoice or waybill: the document number, the
    // customer's code, the document's date, and the customer's name as the opener shows it.
    virtual void faturaGoster(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih,
                              const QString &cariIsim) = 0;
    // The e-document window for a document's identifier and type (as the e-document viewer names
    // them).
    virtual void eBelgeGoster(const QString &uuid, const QString &tip) = 0;
};

// What a list says when the build has no invoice window to open.
inline const QString FaturaPenceresiYokMesaji = QStringLiteral("Fatura detay penceresi bu kurulumda bulunmamaktadır.");

// The printed reports of a customer's account, for any customer code: the windows that show a
// customer (the order detail, the regional ageing list, the collection form) print them through
// this service.
class CariRaporHizmeti
{
public:
    static constexpr const char *HizmetAdi = "CariRaporHizmeti";
    virtual ~CariRaporHizmeti() = default;

    // The ageing report (YaslandirmaRaporu): the open debts, the delay and the acceptable payment
    // date, in the preview window; a message instead when the customer owes nothing.
    virtual void yaslandirmaRaporu(const QString &cariKodu) = 0;
    // The account statement (CariHareketDokumYazdir) in the preview window; nothing when the
    // customer has no movements.
    virtual void cariHareketDokumu(const QString &cariKodu) = 0;
};

// The list of the distributor's bank accounts (the finance area's page): reloaded from its table.
class BankaHesaplariHizmeti
{
public:
    static constexpr const char *HizmetAdi = "BankaHesaplariHizmeti";
    virtual ~BankaHesaplariHizmeti() = default;

    virtual void bankaHesaplariniYenile() = 0;
};
