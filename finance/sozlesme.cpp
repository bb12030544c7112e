/*
 * Lists, for the contract test, the statements and procedures the finance code sends. Each entry
 * pairs a caller name with its SQL constant, whether it runs as a statement or a stored procedure,
 * sample parameters, the result columns expected and the output parameters expected back. The SQL
 * constants are the ones the services and pages use, so changing a statement's parameters or
 * columns means changing its entry here too. Sample customer codes come from ornek, and every
 * sample date is derived from one fixed day, so the inputs are the same on each run.
 */
#include "finance/sozlesme.h"

#include "finance/carihareket.h"
#include "finance/fatura.h"
#include "finance/finanslisteleri.h"
#include "finance/iade.h"
#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"
#include "finance/posraporu.h"
#include "finance/tahsilat.h"
#include "finance/yaslandirma.h"

#include <QDate>

using namespace db::contract;

namespace {

// A Date input carrying a QDate. It matches the bindDate calls in the services, while tarihSaat
// below matches bindDateTime.
db::Param tarih(const char *ad, const QDate &deger)
{
    return {QString::fromLatin1(ad), db::Type::Date, db::Direction::Input, deger};
}
// A DateTime input carrying a full QDateTime, used for visit entry and exit times and for the
// invoice date.
db::Param tarihSaat(const char *ad, const QDateTime &deger)
{
    return {QString::fromLatin1(ad), db::Type::DateTime, db::Direction::Input, deger};
}
// A Real input for amounts, such as the collection amount 1250.5 below.
db::Param ondalik(const char *ad, double deger)
{
    return {QString::fromLatin1(ad), db::Type::Real, db::Direction::Input, deger};
}
// An output parameter with its start value, built the same way as finans::cikti in ortak.h.
db::Param cikti(const char *ad, db::Type tur, const QVariant &ilk)
{
    return {QString::fromLatin1(ad), tur, db::Direction::Output, ilk};
}
// Turns a plain ASCII name into a QString; fromLatin1 maps each byte to one character.
QString s(const char *metin)
{
    return QString::fromLatin1(metin);
}

} // namespace

// Builds the whole list afresh on each call. Entries are grouped by area: overdue debt and orders,
// the account statement, ageing, visits and collections, invoices and e-documents, card payments,
// returns and the finance lists.
Entries FinanceSozlesmesi()
{
    // gecikmeli feeds the overdue-debt and the ageing entries, bayi most of the rest. ornek
    // supplies the code for each sample name.
    const QString gecikmeli = ornek("gecikmeliBayi");
    const QString bayi = ornek("bayi");
    // Start value of the text outputs. ODEMEVADE instead starts from an empty QVariant, because it
    // is a date output.
    const QString bos(QLatin1String(""));
    // The anchor for every sample date. Collections fall due 60 days after it, the visit list
    // reaches back 60 days and the card report 90. Visit entry and exit are 36000 and 39600
    // seconds past its start, that is 10:00 and 11:00.
    const QDate gun(2025, 3, 17);
    // Shared by the printed statement and the previous-year query, so both are checked for the
    // same seven columns in the same order.
    const QStringList dokumSutunlari = {s("TARIH"),  s("BELGE_NO"), s("VADE_TARIHI"), s("BORC"),
                                        s("ALACAK"), s("BAKIYE"),   s("ACIKLAMA")};
    // Each entry reads: caller name, SQL constant, call form, sample parameters, expected result
    // columns, expected output names. Procedure entries name their outputs twice, once as cikti
    // parameters with start values and again in the last list. Statements leave that last list
    // empty, and writing statements such as TfrmTahsilat.btnKaydetClick also expect no columns.
    // qryBABS appears twice: the second time with an empty CARIKOD value and only two columns
    // checked. Names keep the case the SQL uses, so cari_kod and CARI_KOD both occur.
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

        // The account statement
        {s("spCariHareket"),
         SpCariHareket,
         CallForm::Procedure,
         {text(s("CARIKOD"), bayi), cikti("TBORC", db::Type::Real, 0.0), cikti("TALACAK", db::Type::Real, 0.0)},
         {s("TARIH"), s("BELGE_NO"), s("ACIKLAMA"), s("PLASIYER_KODU"), s("VADE_TARIHI"), s("BORC"), s("ALACAK"),
          s("BAKIYE"), s("EBELGE"), s("UUID"), s("TIP"), s("HAREKET_TURU")},
         {s("TBORC"), s("TALACAK")}},
        {s("spCariHareketDokumu"),
         SpCariHareketDokumu,
         CallForm::Procedure,
         {text(s("CARIKOD"), bayi), cikti("TBORC", db::Type::Real, 0.0), cikti("TALACAK", db::Type::Real, 0.0),
          cikti("CARIISIM", db::Type::Text, bos), cikti("CARIADRES", db::Type::Text, bos),
          cikti("CARIL", db::Type::Text, bos), cikti("CARIILCE", db::Type::Text, bos),
          cikti("CARITEL", db::Type::Text, bos)},
         dokumSutunlari,
         {s("TBORC"), s("TALACAK"), s("CARIISIM"), s("CARIADRES"), s("CARIL"), s("CARIILCE"), s("CARITEL")}},
        {s("qryOncekiSeneHareket"),
         SqlOncekiSeneCariHareket,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi)},
         dokumSutunlari,
         {}},
        {s("btnOncekiSeneClick.Toplam"),
         SqlOncekiSeneCariToplam,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi)},
         {s("TBORC"), s("TALACAK")},
         {}},
        {s("TfrmNetsisSifre.btnTamamClick"),
         SqlSifreKontrol,
         CallForm::Statement,
         {integer(s("TERMINALNO"), 1), text(s("SIFRE"), ornek("parolaOzeti")), text(s("cari_kod"), bayi)},
         {s("DOGRU")},
         {}},

        // Ageing
        {s("spYaslandirma"),
         SpGetYaslandirma,
         CallForm::Procedure,
         {text(s("CARIKOD"), gecikmeli), cikti("GECIKMEGUN", db::Type::Integer, 0),
          cikti("ODEMEVADE", db::Type::Date, QVariant()), cikti("CARIISIM", db::Type::Text, bos),
          cikti("CARIADRES", db::Type::Text, bos), cikti("CARIL", db::Type::Text, bos),
          cikti("CARIILCE", db::Type::Text, bos), cikti("CARITEL", db::Type::Text, bos),
          cikti("CARIKOSULKOD", db::Type::Text, bos)},
         YaslandirmaSutunlari(),
         {s("GECIKMEGUN"), s("ODEMEVADE"), s("CARIISIM"), s("CARIADRES"), s("CARIL"), s("CARIILCE"), s("CARITEL"),
          s("CARIKOSULKOD")}},
        {s("qryPlasiyerYaslandirma"),
         SqlBolgeYaslandirmaListesi,
         CallForm::Statement,
         {text(s("PLASIYERKODU"), ornek("temsilci"))},
         {s("KOD_ACIKLAMA"), s("PLASIYER_KODU"), s("IL"), s("ILCE"), s("CARI_KOD"), s("CARI_ISIM"), s("KOSUL_KODU"),
          s("VADE"), s("BAKIYE"), s("KILIT"), s("S1"), s("S2"), s("S3"), s("S4"), s("S5"), s("S6")},
         {}},

        // Visits and collections
        {s("qryTahsilat"),
         SqlTahsilatGetir,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi), tarih("TARIH", gun)},
         {s("TL_INCKEYNO"), s("TL_TAHSILATSEKLI"), s("TL_VADE"), s("TL_MIKTAR"), s("TL_NOT")},
         {}},
        {s("TfrmTahsilat.btnKaydetClick"),
         SqlTahsilatEkle,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi), tarih("TARIH", gun), text(s("TAHSILATSEKLI"), QStringLiteral("Çek")),
          tarih("VADE", gun.addDays(60)), ondalik("MIKTAR", 1250.5), text(s("NOT"), QStringLiteral("Ziyarette alındı")),
          text(s("KAYDEDEN"), ornek("temsilci"))},
         {},
         {}},
        {s("TfrmTahsilat.mmKayitSilClick"), SqlTahsilatSil, CallForm::Statement, {integer(s("inckeyno"), 1)}, {}, {}},
        {s("TfrmTahsilat.qryZiyaret"),
         SqlZiyaretGetir,
         CallForm::Statement,
         {text(s("cari_kod"), bayi), tarih("tarih", gun)},
         {s("cari_kod"), s("tarih"), s("giristarih"), s("cikistarih"), s("notlar")},
         {}},
        {s("TfrmTahsilat.ziyaretEkle"),
         SqlZiyaretEkle,
         CallForm::Statement,
         {text(s("cari_kod"), bayi), tarih("tarih", gun), tarihSaat("giristarih", gun.startOfDay().addSecs(36000)),
          tarihSaat("cikistarih", gun.startOfDay().addSecs(39600)), text(s("notlar"), QStringLiteral("Ziyaret"))},
         {},
         {}},
        {s("TfrmTahsilat.ziyaretGuncelle"),
         SqlZiyaretGuncelle,
         CallForm::Statement,
         {tarihSaat("cikistarih", gun.startOfDay().addSecs(39600)), text(s("notlar"), QStringLiteral("Ziyaret")),
          text(s("cari_kod"), bayi), tarih("tarih", gun)},
         {},
         {}},
        {s("btnTahsilatGetirClick"),
         SqlZiyaretListesi,
         CallForm::Statement,
         {text(s("PLSKODU"), ornek("temsilci")), tarih("BAS", gun.addDays(-60)), tarih("BIT", gun)},
         {s("PLASIYER_KODU"), s("TARIH"), s("CARI_KOD"), s("CARI_ISIM"), s("IL"), s("ILCE"), s("TAHSILAT")},
         {}},
        {s("btnOdemeAnalizGetirClick"),
         SqlPlsOdemeAnalizi,
         CallForm::Statement,
         {text(s("PLASIYERKODU"), ornek("temsilci")), integer(s("BAS"), 1), integer(s("BIT"), 12)},
         {s("ISLEM"), s("MIKTAR")},
         {}},

        // Invoices and e-documents
        {s("qryFatura"),
         SqlFatura,
         CallForm::Statement,
         {text(s("NO"), s("TVA2024000000001")), text(s("KOD"), bayi),
          tarihSaat("TARIH", QDate(2024, 1, 5).startOfDay())},
         {s("EBELGEMI"),  s("ARATOPLAM"),      s("CARI_KOD"),    s("CARI_ISIM"),  s("ADRES1"),      s("IL"),
          s("ILCE"),      s("FATIRS_NO"),      s("TARIH"),       s("CARI_KODU"),  s("KDV_DAHILMI"), s("KOD1"),
          s("KOD2"),      s("ACIKLAMA"),       s("KAYITTARIHI"), s("KOSULKODU"),  s("TIPI"),        s("FTIRSIP"),
          s("SUBE_KODU"), s("FATKALEM_ADEDI"), s("BRUTTUTAR"),   s("SAT_ISKT"),   s("GEN_ISK1T"),   s("GEN_ISK2T"),
          s("GEN_ISK3T"), s("GEN_ISK1O"),      s("GEN_ISK2O"),   s("GEN_ISK3O"),  s("FAT_ALTM1"),   s("FAT_ALTM2"),
          s("KDV"),       s("GENELTOPLAM"),    s("ODEMEGUNU"),   s("ODEMETARIHI")},
         {}},
        {s("qryFaturaEk"),
         SqlFaturaEk,
         CallForm::Statement,
         {integer(s("SUBE_KODU"), 0), text(s("FKOD"), s("1")), text(s("FATIRSNO"), s("TVA2024000000001")),
          text(s("CKOD"), bayi)},
         {s("ACIK1"), s("ACIK2"), s("ACIK3"), s("ACIK4")},
         {}},
        {s("qryFaturaSatir"),
         SqlFaturaSatir,
         CallForm::Statement,
         {text(s("FTIRSIP"), s("1")), text(s("GCKOD"), s("C")), text(s("BGTIP"), s("F")),
          text(s("FATIRS_NO"), s("TVA2024000000001")), integer(s("SUBEKODU"), 0), text(s("CARIKOD"), bayi)},
         {s("STOK_KODU"), s("STOK_ADI"), s("URETICI_KODU"), s("STHAR_GCMIK"), s("STHAR_BF"), s("STHAR_NF"),
          s("STHAR_SATISK"), s("STHAR_SATISK2"), s("STRA_SATISK3"), s("STRA_SATISK4"), s("STRA_SATISK5"),
          s("STRA_SATISK6"), s("BRUT_TUTAR"), s("NETTUTAR")},
         {}},
        {s("E-Belge Getir"),
         SqlEBelgeBilgi,
         CallForm::Statement,
         {text(s("BELGENO"), s("TVA2024000000001"))},
         {s("TIP"), s("UUID")},
         {}},

        {s("btnPlsSanalPos"),
         SqlSanalPOSOdeme,
         CallForm::Statement,
         {text(s("PLASIYERKODU"), ornek("temsilci")), tarih("BASLAMA", gun.addDays(-90)), tarih("BITIS", gun)},
         {s("cari_kod"), s("cari_isim"), s("PLASIYER_KODU"), s("ISLEMTARIHI"), s("BANKAADI"), s("TAKSITSAYISI"),
          s("KARTUZERINDEKIISIM"), s("IS3D"), s("TUTAR")},
         {}},

        // Returns
        {s("TabIadeShow"),
         SpIadeIstekKaydet,
         CallForm::Procedure,
         {text(s("CARIKOD"), bayi), text(s("ROLE"), s("H")), text(s("KULLID"), s("1")), text(s("KULLISIM"), s("Bayi")),
          boolean(s("PLASIYERMI"), false), cikti("IADENO", db::Type::Integer, 0)},
         {},
         {s("IADENO")}},

        // The finance lists
        {s("qryEvrak"),
         SqlCekSenet,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi)},
         {s("EVRAK_TIPI"), s("EVRAKNO"), s("VADETARIH"), s("ASIL_BORCLU"), s("TUTAR"), s("EVRAK_BILGI"), s("SERINO"),
          s("CIRO_TARIH"), s("CIRO_ISIM")},
         {}},
        {s("qryBABS"),
         SqlBABS,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi)},
         {s("CARI_KODU"), s("CARI_ISIM"), s("vergi_dairesi"), s("vergi_no"), s("AY"), s("BELGE_ADEDI"), s("TIP"),
          s("NETTOPLAM")},
         {}},
        {s("qryBABS (tüm cariler)"),
         SqlBABS,
         CallForm::Statement,
         {{s("CARIKOD"), db::Type::Text, db::Direction::Input, QVariant()}},
         {s("CARI_KODU"), s("NETTOPLAM")},
         {}},
        {s("qryBanka"),
         SqlBankaBilgileri,
         CallForm::Statement,
         {},
         {s("banka_adi"), s("subesi"), s("hesap_no"), s("iban_no"), s("aciklama")},
         {}},
        {s("qryPuan"),
         SqlPuan,
         CallForm::Statement,
         {text(s("CARIKOD"), bayi)},
         {s("TARIH"), s("BELGE_NO"), s("ACIKLAMA"), s("PUAN")},
         {}},
    };
}
