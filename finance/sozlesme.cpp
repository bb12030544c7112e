#include "finance/sozlesme.h"

#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"

using namespace db::contract;

Entries FinanceSozlesmesi()
{
    const QString gecikmeli = ornek("gecikmeliBayi");
    return {
        {QStringLiteral("VadesiGecmisBorcGetir"),
         SqlVadeKontrolSistemi,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), gecikmeli), integer(QStringLiteral("VADE"), 30)},
         {QStringLiteral("S1")},
         {}},
        {QStringLiteral("TfrmMusteriSiparis.FormShow"),
         SqlStokMusteriSiparis,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("FLT01-001")), integer(QStringLiteral("SUBEKODU"), 0)},
         {QStringLiteral("STHAR_TARIH"), QStringLiteral("FISNO"), QStringLiteral("STOK_KODU"),
          QStringLiteral("CARI_ISIM"), QStringLiteral("STHAR_GCMIK"), QStringLiteral("TESLIMMIK"),
          QStringLiteral("KALANMIK")},
         {}},
        {QStringLiteral("TfrmMusteriSiparisCari.FormShow"),
         SqlMSiparisBak,
         CallForm::Statement,
         {text(QStringLiteral("CARKODS"), ornek("bayi")),
          {QStringLiteral("ILKTARIH"), db::Type::Date, db::Direction::Input, MSiparisIlkTarih},
          {QStringLiteral("SONTARIH"), db::Type::Date, db::Direction::Input, MSiparisSonTarih}},
         {QStringLiteral("sthar_tarih"), QStringLiteral("stok_kodu"), QStringLiteral("stok_Adi"),
          QStringLiteral("STHAR_GCMIK"), QStringLiteral("TESLIMMIK"), QStringLiteral("KALANMIK")},
         {}},
    };
}
