#include "app/core/sozlesme.h"

#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settingsrow.h"
#include "app/core/sifredegistir.h"
#include "app/core/yetkiler.h"
#include "companydb/demologins.h"
#include "platform/crypto.h"

using namespace db::contract;

namespace {

QString demo(const char *text)
{
    return QString::fromLatin1(text);
}

db::Params loginParametreleri(const char *kod, bool plasiyer)
{
    return {text(QStringLiteral("GIRISKODU"), demo(kod)),
            text(QStringLiteral("PASS"), crypto::passwordDigest(demo(companydb::demo::Parola))),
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
    const QString yeniOzet = crypto::passwordDigest(QStringLiteral("yeni-şifre"));
    Entries liste = {
        {QStringLiteral("AyarlariYukle"), SqlAyarlarOku, CallForm::Statement, {}, AyarSatiriSutunlari(), {}},
        {QStringLiteral("KullaniciGirisTest (bayi)"),
         SqlLoginKontrol,
         CallForm::Statement,
         loginParametreleri(companydb::demo::Bayi, false),
         LoginBayiSutunlari(),
         {}},
        {QStringLiteral("KullaniciGirisTest (plasiyer)"),
         SqlLoginKontrol,
         CallForm::Statement,
         loginParametreleri(companydb::demo::Temsilci, true),
         LoginPlasiyerSutunlari(),
         {}},
        {QStringLiteral("MusteriYukle"),
         SqlMusteriYukle,
         CallForm::Statement,
         {text(QStringLiteral("cari_kod"), demo(companydb::demo::Bayi))},
         MusteriYukleSutunlari(),
         {}},
        {QStringLiteral("YetkiYukle"),
         SqlCariYetkiGetir,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), demo(companydb::demo::KisitliTerminalBayisi)),
          integer(QStringLiteral("TERMINALNO"), 2)},
         CariYetkiSutunlari(),
         {}},
        {QStringLiteral("TfrmUserPasswordChange (plasiyer okur)"),
         SqlPlasiyerSifreOku,
         CallForm::Statement,
         {text(QStringLiteral("kodu"), demo(companydb::demo::Temsilci))},
         {QStringLiteral("sifre")},
         {}},
        {QStringLiteral("TfrmUserPasswordChange (plasiyer yazar)"),
         SqlPlasiyerSifreYaz,
         CallForm::Statement,
         {text(QStringLiteral("sifre"), yeniOzet), text(QStringLiteral("kodu"), demo(companydb::demo::Temsilci))},
         {},
         {}},
    };
    QStringList cariSifreleri;
    for (int terminal = 1; terminal <= 12; ++terminal)
        cariSifreleri << *CariSifreSutunu(terminal);
    liste.append({QStringLiteral("TfrmUserPasswordChange (cari okur)"),
                  SqlCariSifreOku,
                  CallForm::Statement,
                  {text(QStringLiteral("cari_kod"), demo(companydb::demo::Bayi))},
                  cariSifreleri,
                  {}});
    for (int terminal = 1; terminal <= 12; ++terminal) {
        liste.append(
            {QStringLiteral("TfrmUserPasswordChange (cari yazar, terminal %1)").arg(terminal),
             *SqlCariSifreYaz(terminal),
             CallForm::Statement,
             {text(QStringLiteral("sifre"), yeniOzet), text(QStringLiteral("cari_kod"), demo(companydb::demo::Bayi))},
             {},
             {}});
    }
    return liste;
}
