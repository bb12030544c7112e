/*
 * Lists each statement of the ERP layer and of the order transfer with one sample call. Each entry
 * gives the caller's name, the statement, its call form, parameters with sample values and types,
 * and the columns its result is expected to carry. The sample values describe one consistent case
 * across entries: web order 1 for a single customer, with one line of product Stok in document
 * BelgeNo.
 */
#include "erp/sozlesme.h"

#include "erp/erpsql.h"
#include "erp/siparisaktarimi.h"

#include <QDate>

using namespace db::contract;

namespace {

// A document number of the sample series, and a product of the demo catalogue.
const QString BelgeNo = QStringLiteral("Z00000000000001");
// The same product is the stock card looked up by kalemEkle and the product of the written line.
const QString Stok = QStringLiteral("FLT01-001");

} // namespace

Entries ErpSozlesmesi()
{
    // One customer code serves as CARI1 and CARI2 of the line and as the customer of every other
    // entry.
    const QString bayi = ornek("bayi");
    // The day is the document date and TESTAR, and VADE_TARIHI is 30 days later to match ODEGUN
    // 30.
    const QDate gun(2025, 3, 17);
    db::Params satir = {text(QStringLiteral("STOK_KODU"), Stok),
                        text(QStringLiteral("FISNO"), BelgeNo),
                        real(QStringLiteral("MIKTAR"), 2),
                        real(QStringLiteral("MIKTAR2"), 2),
                        date(QStringLiteral("TARIH"), gun),
                        real(QStringLiteral("NF"), 80),
                        real(QStringLiteral("BF"), 100),
                        text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
                        text(QStringLiteral("CARI1"), bayi),
                        text(QStringLiteral("CARI2"), bayi),
                        date(QStringLiteral("TESTAR"), gun),
                        integer(QStringLiteral("ODEGUN"), 30),
                        integer(QStringLiteral("SIRA"), 1),
                        integer(QStringLiteral("SUBE_KODU"), 0),
                        integer(QStringLiteral("DEPO_KODU"), 0),
                        text(QStringLiteral("EKALAN1"), QStringLiteral("not")),
                        date(QStringLiteral("VADE_TARIHI"), gun.addDays(30)),
                        text(QStringLiteral("KOSULKODU"), QString(QLatin1String(""))),
                        real(QStringLiteral("FIYAT"), 100),
                        real(QStringLiteral("LISTEFIAT"), 100),
                        real(QStringLiteral("DOVFIAT"), 0),
                        real(QStringLiteral("KDV"), 20),
                        text(QStringLiteral("PLASIYER_KODU"), ornek("temsilci")),
                        text(QStringLiteral("PROJE_KODU"), QString(QLatin1String("")))};
    // Six zero discounts ISK1 to ISK6, one for each discount aktar copies into a line.
    for (int i = 1; i <= 6; ++i)
        satir.append(real(QStringLiteral("ISK%1").arg(i), 0));
    db::Params ek = {integer(QStringLiteral("SUBE_KODU"), 0), text(QStringLiteral("FKOD"), QStringLiteral("6")),
                     text(QStringLiteral("FATIRSNO"), BelgeNo), text(QStringLiteral("CKOD"), bayi)};
    // ACIK1 to ACIK14 are all bound as empty text.
    for (int i = 1; i <= 14; ++i)
        ek.append(text(QStringLiteral("ACIK%1").arg(i), QString(QLatin1String(""))));
    // The update and the insert of the series bind the same four values, so both entries share
    // this list. The series letter "Z" is the one BelgeNo starts with.
    const db::Params seri = {integer(QStringLiteral("SUBE_KODU"), 0),
                             text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
                             text(QStringLiteral("SERI"), QStringLiteral("Z")), integer(QStringLiteral("SONNO"), 1)};

    // The head's totals agree with the single line: 2 × 100 gives BRUTTUTAR 200, and 2 × (100 −
    // 80) gives SAT_ISKT 40. Twenty percent of the remaining 160 gives KDV 32, and 160 + 32 gives
    // GENELTOPLAM 192, with FATKALEM_ADEDI 1. ACIKLAMA "1" is web order 1 as aktar writes it.
    // SqlSiparis lists the result column as plasiyer_kodu, the name the query returns for
    // tb_siparis.plasiyer_kodu.
    return {
        // The ERP layer.
        {QStringLiteral("TNetsisVeritabani.SirketCreate"),
         erp::sql::SubeParametresi,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0)},
         columns({"SUBE_KODU"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.kosulParametresi"),
         erp::sql::KosulParametresi,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0)},
         columns({"C_YEDEK16"}),
         {}},
        {QStringLiteral("ErpBelgesi.kalemEkle"),
         erp::sql::StokKarti,
         CallForm::Statement,
         {text(QStringLiteral("STOK_KODU"), Stok)},
         columns({"STOK_KODU", "SATIS_FIAT1", "DOV_FIAT", "KDV_ORANI"}),
         {}},
        {QStringLiteral("ErpBelgesi.kosullariUygula"),
         erp::sql::CariKosulu,
         CallForm::Statement,
         {text(QStringLiteral("CARI_KOD"), bayi)},
         columns({"KOSUL_KODU", "VADE_GUN"}),
         {}},
        {QStringLiteral("TNetsisVeritabani.sonrakiNumara (son)"),
         erp::sql::SeriSonNo,
         CallForm::Statement,
         {integer(QStringLiteral("SUBE_KODU"), 0), text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
          text(QStringLiteral("SERI"), QStringLiteral("Z"))},
         columns({"SONNO"}),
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
         columns({"FATIRS_NO"}),
         {}},
        {QStringLiteral("TNetsisVeritabani.irsaliyeVarMi"),
         erp::sql::IrsaliyeVarMi,
         CallForm::Statement,
         {text(QStringLiteral("FATIRS_NO"), BelgeNo), text(QStringLiteral("FTIRSIP"), QStringLiteral("3")),
          integer(QStringLiteral("SUBE_KODU"), 0)},
         columns({"FATIRS_NO"}),
         {}},
        {QStringLiteral("ErpBelgesi.kaydet (baş)"),
         erp::sql::SiparisBasiYaz,
         CallForm::Statement,
         {text(QStringLiteral("FATIRS_NO"), BelgeNo), text(QStringLiteral("FTIRSIP"), QStringLiteral("6")),
          text(QStringLiteral("CARI_KODU"), bayi), date(QStringLiteral("TARIH"), gun),
          text(QStringLiteral("ACIKLAMA"), QStringLiteral("1")), integer(QStringLiteral("SUBE_KODU"), 0),
          real(QStringLiteral("GENELTOPLAM"), 192), real(QStringLiteral("BRUTTUTAR"), 200),
          real(QStringLiteral("SAT_ISKT"), 40), real(QStringLiteral("KDV"), 32),
          text(QStringLiteral("KDV_DAHILMI"), QStringLiteral("H")), text(QStringLiteral("PLA_KODU"), ornek("temsilci")),
          text(QStringLiteral("PROJE_KODU"), QString(QLatin1String(""))), real(QStringLiteral("NAKLIYE_TUTARI"), 0),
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
         columns({"ISKOSUL", "siparis_no", "plasiyermi", "plasiyer_kodu", "muhasebe_onay", "ISNAKLIYE", "NAKLIYE_TUTAR",
                  "kart_plasiyer_kodu", "siparis_not", "CARICARPAN", "SUBE_KODU", "kayit_carikodu", "SEVKTIPI",
                  "SEVKFIRMA"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.kalemler"),
         erpaktarim::SqlSiparisKalemleri,
         CallForm::Statement,
         {integer(QStringLiteral("siparis_no"), 1)},
         columns({"stok_kodu", "miktar", "DEPO_KODU", "KDV_ORANI", "isk1", "isk2", "isk3", "isk4", "isk5", "isk6",
                  "brutfiyat", "sp_not"}),
         {}},
        {QStringLiteral("TErpSiparisAktarimi.bekliyorMu"),
         erpaktarim::SqlBekliyorMu,
         CallForm::Statement,
         {integer(QStringLiteral("siparis_no"), 1)},
         columns({"siparis_no"}),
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
         columns({"FATIRS_NO"}),
         {}},
    };
}
