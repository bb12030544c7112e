#pragma once

#include <QString>
#include <optional>

// Choosing the customer worked for, and the checks that follow a customer.
class MusteriSecimHizmeti
{
public:
    static constexpr const char *HizmetAdi = "MusteriSecimHizmeti";
    virtual ~MusteriSecimHizmeti() = default;

    // The representative's mandatory customer lookup at start-up: the chosen customer's code, or
    // nothing when the lookup was closed without a choice (the program then ends). The caller
    // loads the chosen customer (MusteriYukle).
    virtual std::optional<QString> giristeMusteriSec() = 0;
    virtual void vadeKontrol() = 0; // the overdue-debt warning of the current customer
};

// The virtual POS area.
class SanalPosHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SanalPosHizmeti";
    virtual ~SanalPosHizmeti() = default;

    virtual void sanalPosHazirla() = 0; // the virtual POS preparation after login
};

// The open-order balances (windows of finance), opened from the product lists.
class SiparisBakiyeHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SiparisBakiyeHizmeti";
    virtual ~SiparisBakiyeHizmeti() = default;

    virtual void stokSiparisBakiyeleri(const QString &stokKodu) = 0; // of a product, all customers
    virtual void cariSiparisBakiyeleri() = 0;                        // of the current customer
};

// The ageing report of a customer's debt (finance), which the order-detail window shows before
// an accounting approval and on its "Borç Yaşlandırma Listesi" button.
class YaslandirmaHizmeti
{
public:
    static constexpr const char *HizmetAdi = "YaslandirmaHizmeti";
    virtual ~YaslandirmaHizmeti() = default;

    virtual void yaslandirmaRaporu(const QString &cariKodu) = 0;
};
