/*
 * Lists the core's database calls for the contract test. Each entry gives a name, the statement,
 * its call form, sample parameters and the columns the result must carry. The entries reuse the
 * same SQL constants and column lists the core itself uses, so the test checks exactly what runs.
 * The two login entries differ only in role sample, ISPLASIYER and expected column list.
 */
#include "app/core/sozlesme.h"

#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settingsrow.h"
#include "app/core/yetkiler.h"

using namespace db::contract;

namespace {

// Fills every login parameter: GIRISKODU comes from ornek(rol), ISPLASIYER from plasiyer, and the
// terminal and hardware values are fixed.
db::Params loginParametreleri(const char *rol, bool plasiyer)
{
    return {text(QStringLiteral("GIRISKODU"), ornek(rol)),
            text(QStringLiteral("PASS"), ornek("parolaOzeti")),
            integer(QStringLiteral("TERMINALNO"), 1),
            boolean(QStringLiteral("ISPLASIYER"), plasiyer),
            boolean(QStringLiteral("ISKONTROL"), true),
            text(QStringLiteral("HDDID"), QStringLiteral("TEST-DISK")),
            text(QStringLiteral("CPUID"), QStringLiteral("0000-0000")),
            text(QStringLiteral("PRODUCTID"), QStringLiteral("TEST-1"))};
}

} // namespace

Entries AppCoreSozlesmesi()
{
    return {
        {QStringLiteral("AyarlariYukle"), SqlAyarlarOku, CallForm::Statement, {}, AyarSatiriSutunlari(), {}},
        {QStringLiteral("KullaniciGirisTest (bayi)"),
         SqlLoginKontrol,
         CallForm::Statement,
         loginParametreleri("bayi", false),
         LoginBayiSutunlari(),
         {}},
        {QStringLiteral("KullaniciGirisTest (plasiyer)"),
         SqlLoginKontrol,
         CallForm::Statement,
         loginParametreleri("temsilci", true),
         LoginPlasiyerSutunlari(),
         {}},
        {QStringLiteral("MusteriYukle"),
         SqlMusteriYukle,
         CallForm::Statement,
         {text(QStringLiteral("cari_kod"), ornek("bayi"))},
         MusteriYukleSutunlari(),
         {}},
        {QStringLiteral("YetkiYukle"),
         SqlCariYetkiGetir,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), ornek("kisitliTerminalBayisi")), integer(QStringLiteral("TERMINALNO"), 2)},
         CariYetkiSutunlari(),
         {}},
    };
}
