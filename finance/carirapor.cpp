/*
 * Runs the customer's printed reports. Each method gets the report data from the ageing or
 * statement service, and when there is data it loads the named template and opens the report
 * preview over the finance area's top window.
 */
#include "finance/carirapor.h"

#include "app/core/context.h"
#include "finance/ortak.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "widgets/messages.h"
#include "widgets/raporonizleme.h"

namespace {

// Loads the template by name and binds it to the data, which is moved into the report.
void onizle(const QString &sablon, rapor::RaporVerisi veri, QWidget *parent)
{
    const rapor::Rapor rapor(rapor::Sablon::yukle(sablon), std::move(veri));
    RaporOnizle(rapor, parent);
}

} // namespace

TCariRaporlari::TCariRaporlari(AppContext &context) : m_context(context), m_cariHareket(context), m_yaslandirma(context)
{
}

void TCariRaporlari::YaslandirmaRaporu(const QString &cariKodu)
{
    const YaslandirmaSonucu sonuc = m_yaslandirma.yaslandirma(cariKodu);
    // A read error is shown first as a warning; the report still goes ahead unless the result is
    // empty.
    if (!sonuc.ciktiHatasi.isEmpty())
        MesajGoster(hataMesaji(sonuc.ciktiHatasi), MesajDikkat);
    if (sonuc.bos()) {
        MesajGoster(BorcYokMesaji, MesajOlumlu);
        return;
    }
    onizle(YaslandirmaSablonu, m_yaslandirma.raporVerisi(cariKodu, sonuc), finans::ustPencere(m_context));
}

void TCariRaporlari::CariHareketDokumYazdir(const QString &cariKodu)
{
    std::optional<rapor::RaporVerisi> veri = m_cariHareket.dokumVerisi(cariKodu);
    if (!veri)
        return;
    // The statement of any customer reuses the previous-year template, OncekiSeneHareketSablonu.
    onizle(OncekiSeneHareketSablonu, std::move(*veri), finans::ustPencere(m_context));
}

void TCariRaporlari::OncekiSeneYazdir()
{
    std::optional<rapor::RaporVerisi> veri = m_cariHareket.oncekiSeneVerisi();
    if (!veri) {
        MesajGoster(OncekiSeneBosMesaji, MesajOlumlu);
        return;
    }
    onizle(OncekiSeneHareketSablonu, std::move(*veri), finans::ustPencere(m_context));
}
