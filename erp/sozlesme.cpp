#include "erp/sozlesme.h"

#include "erp/erpsql.h"
#include "erp/siparisaktarimi.h"

#include <QDate>

using namespace db::contract;

namespace {

db::Param gercek(const QString &ad, double deger)
{
    return {ad, db::Type::Real, db::Direction::Input, deger};
}
db::Param tarih(const QString &ad, const QDate &deger)
{
    return {ad, db::Type::Date, db::Direction::Input, deger};
}
QStringList sutunlar(std::initializer_list<const char *> adlar)
{
    QStringList liste;
    for (const char *ad : adlar)
        liste << QString::fromLatin1(ad);
    return liste;
}

// A document number of the sample series, and a product of the demo catalogue.
const QString BelgeNo = QStringLiteral("Z00000000000001");
const QString Stok = QStringLiteral("FLT01-001");

} // namespace

Entries ErpSozlesmesi()
{
    const QString bayi = ornek("bayi");
    const QDate gun(2025, 3, 17);
    db::Params satir = {text(QStringLiteral("STOK_KODU"), Stok),
                        text(QStringLiteral("FISNO"), BelgeNo),
                        gercek(QStringLiteral("MIKTAR"), 2),
                        gercek(QStringLiteral("MIKTAR2"), 2),
                        tarih(QStringLiteral("TARIH"), gun),
                        gercek(QStringLiteral("NF"), 80),
                        gercek(QStringLiteral("BF"), 100),
                        text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
                        text(QStringLiteral("CARI1"), bayi),
                        text(QStringLiteral("CARI2"), bayi),
                        tarih(QStringLiteral("TESTAR"), gun),
                        integer(QStringLiteral("ODEGUN"), 30),
                        integer(QStringLiteral("SIRA"), 1),
                        integer(QStringLiteral("SUBE_KODU"), 0),
                        integer(QStringLiteral("DEPO_KODU"), 0),
                        text(QStringLiteral("EKALAN1"), QStringLiteral("not")),
                        tarih(QStringLiteral("VADE_TARIHI"), gun.addDays(30)),
                        text(QStringLiteral("KOSULKODU"), QString(QLatin1String(""))),
                        gercek(QStringLiteral("FIYAT"), 100),
                        gercek(QStringLiteral("LISTEFIAT"), 100),
                        gercek(QStringLiteral("DOVFIAT"), 0),
                        gercek(QStringLiteral("KDV"), 20),
                        text(QStringLiteral("PLASIYER_KODU"), ornek("temsilci")),
                        text(QStringLiteral("PROJE_KODU"), QString(QLatin1String("")))};
    for (int i = 1; i <= 6; ++i)
        satir.append(gercek(QStringLiteral("ISK%1").arg(i), 0));
    db::Params ek = {integer(QStringLiteral("SUBE_KODU"), 0), text(QStringLiteral("FKOD"), QStringLiteral("6")),
                     text(QStringLiteral("FATIRSNO"), BelgeNo), text(QStringLiteral("CKOD"), bayi)};
    for (int i = 1; i <= 14; ++i)
        ek.append(text(QStringLiteral("ACIK%1").arg(i), QString(QLatin1String(""))));
    const db::Params seri = {integer(QStringLiteral("SUBE_KODU"), 0),
                             text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
                             text(QStringLiteral("SERI"), QStringLiteral("Z")), integer(QStringLiteral("SONNO"), 1)};

    return {
        // The ERP layer.
        {QStringLiteral("TNetsisVeritabani.SirketCreate"),
         erp::sql::SubeParametresi,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0)},
         sutunlar({"SUBE_KODU"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.kosulParametresi"),
         erp::sql::KosulParametresi,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0)},
         sutunlar({"C_YEDEK16"}),
         {}},
        {QStringLiteral("ErpBelgesi.kalemEkle"),
         erp::sql::StokKarti,
         CallForm::Statement,
         {text(QStringLiteral("STOK_KODU"), Stok)},
         sutunlar({"STOK_KODU", "SATIS_FIAT1", "DOV_FIAT", "KDV_ORANI"}),
         {}},
        {QStringLiteral("ErpBelgesi.kosullariUygula"),
         erp::sql::CariKosulu,
         CallForm::Statement,
         {text(QStringLiteral("CARI_KOD"), bayi)},
         sutunlar({"KOSUL_KODU", "VADE_GUN"}),
         {}},
        {QStringLiteral("TNetsisVeritabani.sonrakiNumara (son)"),
         erp::sql::SeriSonNo,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0), text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
          text(QStringLiteral("SERI"), QStringLiteral("Z"))},
         sutunlar({"SONNO"}),
         {}},
        {QStringLiteral("TNetsisVeritabani.sonrakiNumara (güncelle)"),
         erp::sql::SeriGuncelle,
         CallForm::Statement,
         seri,
         {},
         {}},
        {QStringLiteral("TNetsisVeritabani.sonrakiNumara (ekle)"),
         erp::sql::SeriEkle,
         CallForm::Statement,
         seri,
         {},
         {}},
        {QStringLiteral("TNetsisVeritabani.siparisVarMi"),
         erp::sql::SiparisVarMi,
         CallForm::Statement,
         {text(QStringLiteral("FATIRS_NO"), BelgeNo), text(QStringLiteral("FTIRSIP"), QStringLiteral("6"))},
         sutunlar({"FATIRS_NO"}),
         {}},
        {QStringLiteral("TNetsisVeritabani.irsaliyeVarMi"),
         erp::sql::IrsaliyeVarMi,
         CallForm::Statement,
         {text(QStringLiteral("FATIRS_NO"), BelgeNo), text(QStringLiteral("FTIRSIP"), QStringLiteral("3")),
          integer(QStringLiteral("SUBE_KODU"), 0)},
         sutunlar({"FATIRS_NO"}),
         {}},
        {QStringLiteral("ErpBelgesi.kaydet (baş)"),
         erp::sql::SiparisBasiYaz,
         CallForm::Statement,
         {text(QStringLiteral("FATIRS_NO"), BelgeNo), text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
          text(QStringLiteral("CARI_KODU"), bayi), tarih(QStringLiteral("TARIH"), gun),
          text(QStringLiteral("ACIKLAMA"), QStringLiteral("1")), integer(QStringLiteral("SUBE_KODU"), 0),
          gercek(QStringLiteral("GENELTOPLAM"), 192), gercek(QStringLiteral("BRUTTUTAR"), 200),
          gercek(QStringLiteral("SAT_ISKT"), 40), gercek(QStringLiteral("KDV"), 32),
          text(QStringLiteral("KDV_DAHILMI"), QStringLiteral("H")), text(QStringLiteral("PLA_KODU"), ornek("temsilci")),
          text(QStringLiteral("PROJE_KODU"), QString(QLatin1String(""))), gercek(QStringLiteral("NAKLIYE_TUTARI"), 0),
          integer(QStringLiteral("FATKALEM_ADEDI"), 1), text(QStringLiteral("KAYITYAPANKUL"), ornek("merkez"))},
         {},
         {}},
        {QStringLiteral("ErpBelgesi.kaydet (ek alanlar)"), erp::sql::EkAlanYaz, CallForm::Statement, ek, {}, {}},
        {QStringLiteral("ErpBelgesi.kaydet (satır)"), erp::sql::SiparisSatiriYaz, CallForm::Statement, satir, {}, {}},

        // The transfer.
        {QStringLiteral("TErpSiparisAktarimi.siparis"),
         erpaktarim::SqlSiparis,
         CallForm::Statement,
         {integer(QStringLiteral("siparis_no"), 1)},
         sutunlar({"ISKOSUL", "siparis_no", "plasiyermi", "plasiyer_kodu", "muhasebe_onay", "ISNAKLIYE",
                   "NAKLIYE_TUTAR", "kart_plasiyer_kodu", "siparis_not", "CARICARPAN", "SUBE_KODU", "kayit_carikodu",
                   "SEVKTIPI", "SEVKFIRMA"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.kalemler"),
         erpaktarim::SqlSiparisKalemleri,
         CallForm::Statement,
         {integer(QStringLiteral("siparis_no"), 1)},
         sutunlar({"stok_kodu", "miktar", "DEPO_KODU", "KDV_ORANI", "isk1", "isk2", "isk3", "isk4", "isk5", "isk6",
                   "brutfiyat", "sp_not"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.bekliyorMu"),
         erpaktarim::SqlBekliyorMu,
         CallForm::Statement,
         {integer(QStringLiteral("siparis_no"), 1)},
         sutunlar({"siparis_no"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.qrySiparisUpdate"),
         erpaktarim::SqlSiparisUpdate,
         CallForm::Statement,
         {text(QStringLiteral("siparis_yanit"), QStringLiteral("Tamam")),
          text(QStringLiteral("onaylanmis"), QStringLiteral("E")), text(QStringLiteral("aktaran"), ornek("merkez")),
          text(QStringLiteral("entegre"), QStringLiteral("E")), text(QStringLiteral("entegre_no"), BelgeNo),
          integer(QStringLiteral("siparis_no"), 1)},
         {},
         {}},
        {QStringLiteral("TErpSiparisAktarimi.erpSiparisi"),
         erpaktarim::SqlErpSiparisi,
         CallForm::Statement,
         {text(QStringLiteral("ACIKLAMA"), QStringLiteral("1")), text(QStringLiteral("CARI_KODU"), bayi)},
         sutunlar({"FATIRS_NO"}),
         {}},
    };
}
