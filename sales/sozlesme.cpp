/*
 * Lists the sales reports' database calls for the contract test, each with a sample set of
 * parameters. Each entry is named after the handler that makes the call and names the
 * plasiyerrapor statement, the call form and the columns listed for it. The `donem` and `aylar`
 * helpers build the parameter sets. Most reports appear twice: once with the sample representative
 * code and once, marked "(kodsuz)", with that code bound as null, as for a user who has no
 * representative code.
 */
#include "sales/sozlesme.h"

#include "sales/raporlar.h"

using namespace db::contract;
using namespace plasiyerrapor;

Entries SatisSozlesmesi()
{
    // One sample representative code, shared by every entry that binds a code.
    const QString temsilci = ornek("temsilci");
    // Every dated entry covers the same whole year, from its first to its last day.
    const QDate yilBasi(2025, 1, 1);
    const QDate yilSonu(2025, 12, 31);
    // Column lists used by more than one entry, so that a coded entry and its "(kodsuz)" twin
    // always name the same columns.
    const QStringList analiz = columns({"KOD1", "siparis_no", "PLSKODU", "cari_kod", "cari_isim", "tarih", "SEVKTIPI",
                                        "SEVKFIRMA", "entegre_no", "onaylanmis", "plasiyermi", "plasiyer_kodu",
                                        "genel_toplam", "siparis_not", "siparis_yanit"});
    const QStringList analizDetay =
        columns({"siparis_no", "stok_kodu", "stok_adi", "CARI_KODU", "miktar", "STOK_DURUM", "ISK1", "ISK2", "ISK3",
                 "ISK4", "ISK5", "ISK6", "KAYIT_ID", "GONDEREN_ID", "net_fiat", "nettutar", "kdvnettutar"});
    const QStringList prim =
        columns({"TIPI", "BELGE_NO", "TARIH", "CARI_KOD", "CARI_ISIM", "ACIKLAMA", "TUTAR", "PRIM"});
    // The statements name their parameters differently (BASLANGIC or BASLAMA, PLAKODU with
    // BASTARIH and BITTARIH), so the names are passed in. For example, `donem("PLAKODU",
    // "BASTARIH", "BITTARIH", true)` gives PLAKODU = temsilci plus the two year dates; with
    // `kodlu` false, PLASIYERKODU is bound as null instead.
    const auto donem = [&](const char *kod, const char *bas, const char *bit, bool kodlu) {
        return db::Params{kodlu ? text(QLatin1String(kod), temsilci) : null(QLatin1String(kod)),
                          date(QLatin1String(bas), yilBasi), date(QLatin1String(bit), yilSonu)};
    };
    // The brand report takes a month span rather than dates; months 1 to 12 cover the whole year,
    // and `kodlu` decides between the code and null as in `donem`.
    const auto aylar = [&](bool kodlu) {
        return db::Params{kodlu ? text(QStringLiteral("PLASIYERKODU"), temsilci) : null(QStringLiteral("PLASIYERKODU")),
                          integer(QStringLiteral("STARTMONTH"), 1), integer(QStringLiteral("ENDMONTH"), 12)};
    };
    // All entries use CallForm::Statement. The online customers entry has no "(kodsuz)" twin; it
    // always binds the code and a fixed COMPANY text.
    return {
        {QStringLiteral("btnPAnalizGetirClick"),
         SqlSiparisAnaliz,
         CallForm::Statement,
         donem("PLASIYERKODU", "BASLANGIC", "BITIS", true),
         analiz,
         {}},
        {QStringLiteral("btnPAnalizGetirClick (kodsuz)"),
         SqlSiparisAnaliz,
         CallForm::Statement,
         donem("PLASIYERKODU", "BASLANGIC", "BITIS", false),
         analiz,
         {}},
        {QStringLiteral("btnPAnalizGetirClick (satırlar)"),
         SqlSiparisAnalizDetay,
         CallForm::Statement,
         donem("PLASIYERKODU", "BASLANGIC", "BITIS", true),
         analizDetay,
         {}},
        {QStringLiteral("tabPlsBildirimShow"),
         SqlPlasiyerBildirim,
         CallForm::Statement,
         {},
         columns({"BASLIK", "ACIKLAMA"}),
         {}},
        {QStringLiteral("btnPlasiyerPrimClick"),
         SqlPlasiyerPrim,
         CallForm::Statement,
         donem("PLASIYERKODU", "BASLAMA", "BITIS", true),
         prim,
         {}},
        {QStringLiteral("btnPlasiyerPrimClick (kodsuz)"),
         SqlPlasiyerPrim,
         CallForm::Statement,
         donem("PLASIYERKODU", "BASLAMA", "BITIS", false),
         prim,
         {}},
        {QStringLiteral("btnMarkaPlasiyerClick"),
         SqlMarkaAnaliz,
         CallForm::Statement,
         aylar(true),
         columns({"marka", "satis_tutari"}),
         {}},
        {QStringLiteral("btnMarkaPlasiyerClick (kodsuz)"),
         SqlMarkaAnaliz,
         CallForm::Statement,
         aylar(false),
         columns({"marka", "satis_tutari"}),
         {}},
        {QStringLiteral("btnSorguGetirClick"),
         SqlAramaSorgulama,
         CallForm::Statement,
         donem("PLAKODU", "BASTARIH", "BITTARIH", true),
         columns({"KULLID", "cari_isim", "ZAMANI", "KISIT1", "SONUC"}),
         {}},
        {QStringLiteral("btnUpdateClick"),
         SqlOnlineMusteri,
         CallForm::Statement,
         {text(QStringLiteral("PLASIYERKODU"), temsilci), text(QStringLiteral("COMPANY"), QStringLiteral("Tevraoto"))},
         columns(
             {"cari_kod", "cari_isim", "UIP", "UTERM", "UVERSIYON", "SORGU_SAYISI", "AKTIF_SURE", "UTIME", "PERIOD"}),
         {}},
        {QStringLiteral("PlasiyerKutulariniDoldur"),
         SqlPlasiyerKodlari,
         CallForm::Statement,
         {},
         columns({"PLASIYER_KODU", "PLS1"}),
         {}},
    };
}
