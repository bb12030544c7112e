#pragma once

#include "app/cerceve/hizmet/finans.h"
#include "finance/carihareket.h"
#include "finance/yaslandirma.h"

class AppContext;

// The customer's printed reports, shown in the report preview: the ageing report
// (YaslandirmaRaporu), the account statement of any customer (CariHareketDokumYazdir) and the
// current customer's previous fiscal year. Offered to the other subsystems as CariRaporHizmeti.
class TCariRaporlari : public CariRaporHizmeti
{
public:
    explicit TCariRaporlari(AppContext &context);

    // ap_GetYaslandirma for the customer: "Müşterinin borcu bulunmamaktadır." when nothing is open,
    // otherwise the report YaslandirmaReport. A delay or date that could not be read is told
    // ("Hata : ...") and the report printed with 0 and no date.
    void YaslandirmaRaporu(const QString &cariKodu);
    // The statement of any customer on OncekiSeneHareket; nothing (no message) without movements.
    void CariHareketDokumYazdir(const QString &cariKodu);
    // The previous fiscal year of the current customer; "Önceki seneden cari hareketi
    // bulunmamaktadır." when that year has no movements.
    void OncekiSeneYazdir();

    void yaslandirmaRaporu(const QString &cariKodu) override { YaslandirmaRaporu(cariKodu); }
    void cariHareketDokumu(const QString &cariKodu) override { CariHareketDokumYazdir(cariKodu); }

    TCariHareketHizmeti &cariHareket() { return m_cariHareket; }
    TYaslandirmaHizmeti &yaslandirma() { return m_yaslandirma; }

private:
    AppContext &m_context;
    TCariHareketHizmeti m_cariHareket;
    TYaslandirmaHizmeti m_yaslandirma;
};

inline const QString BorcYokMesaji = QStringLiteral("Müşterinin borcu bulunmamaktadır.");
inline const QString OncekiSeneBosMesaji = QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır.");
// A value the database gave that could not be read, as the user hears of it.
inline QString hataMesaji(const QString &metin)
{
    return QStringLiteral("Hata : ") + metin;
}
