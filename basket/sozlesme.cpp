/*
 * Builds the contract list for every statement and procedure call in the basket library. Each
 * entry holds the caller's name, the SQL text, how it is run (CallForm), sample input parameters,
 * the result columns and the output parameters, with empty braces meaning none. All samples use
 * one customer (Bayi) and one product (urun), so the calls form a single consistent basket.
 * Parameter groups used by several entries are built once by sepetGirdileri and output, then
 * extended with << or cut with mid. SepetSozlesmesi rebuilds the whole list on each call.
 */
#include "basket/sozlesme.h"

#include "basket/sanalpos.h"
#include "basket/sepetdenetimi.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "basket/siparisekle.h"
#include "basket/stokbilgi.h"

using namespace db::contract;

namespace {

// One customer code fills every customer-bearing parameter below: CARIKOD, cari_kodu, GONDERENID,
// kayit_id and KOD.
const QString Bayi = ornek("bayi"); // has an open basket with approved lines

// Makes an output-direction parameter whose starting value has its type: Integer starts as
// QVariant(0), and every other type starts as QVariant(0.0). For example, output("ODEMENO",
// db::Type::Integer) starts at the integer 0, and output("KDV", db::Type::Real) starts at the
// double 0.0.
db::Param output(const QString &name, db::Type type)
{
    return {name, type, db::Direction::Output, type == db::Type::Integer ? QVariant(0) : QVariant(0.0)};
}

// These five inputs identify a basket: the customer, not a sales rep ("H"), an empty rep code,
// terminal 1, and TUMU. The order matters, because the user's basket-line count takes mid(0, 4) to
// drop TUMU and keep CARIKOD, PLASIYERMI, PLASIYERKODU and TERMINALNO. Adding a parameter before
// TUMU would change what that entry sends.
db::Params sepetGirdileri(bool tumu)
{
    return {text(QStringLiteral("CARIKOD"), Bayi), text(QStringLiteral("PLASIYERMI"), QStringLiteral("H")),
            text(QStringLiteral("PLASIYERKODU"), QString()), integer(QStringLiteral("TERMINALNO"), 1),
            boolean(QStringLiteral("TUMU"), tumu)};
}

} // namespace

Entries SepetSozlesmesi()
{
    const QString urun = QStringLiteral("AKS-0986000018"); // a product of the demo catalogue
    // The basket procedure takes the basket inputs plus four real outputs. The same four names
    // appear again as this entry's output list, so the two must change together.
    db::Params sepetCagrisi = sepetGirdileri(true);
    sepetCagrisi << output(QStringLiteral("BRUTTUTAR"), db::Type::Real)
                 << output(QStringLiteral("SATIRISK"), db::Type::Real)
                 << output(QStringLiteral("TOPLAMISK"), db::Type::Real)
                 << output(QStringLiteral("KDV"), db::Type::Real);
    // These parameters follow the placeholders of SqlSiparisKaydetDepo: the five basket inputs,
    // then note, shipping fields, sender, cargo flag, branch and depot. NAKLIYE is boolean and
    // DEPOKODU is integer here.
    db::Params siparis = sepetGirdileri(true);
    siparis << text(QStringLiteral("SIPARISNOT"), QStringLiteral("sözleşme"))
            << text(QStringLiteral("SEVKTIPI"), QString()) << text(QStringLiteral("SEVKFIRMA"), QStringLiteral("AMBAR"))
            << text(QStringLiteral("GONDERENID"), Bayi) << boolean(QStringLiteral("NAKLIYE"), false)
            << text(QStringLiteral("SUBEKODU"), QStringLiteral("0")) << integer(QStringLiteral("DEPOKODU"), 0);
    // These are the payment-request inputs. The names match the order call, but NAKLIYE is real
    // and DEPOKODU is text here. TUTAR is also added, and ODEMENO is the single output, which the
    // qryOdemeIstekKayit entry lists as its output name.
    db::Params odeme = sepetGirdileri(true);
    odeme << text(QStringLiteral("SIPARISNOT"), QStringLiteral("DIREK POS"))
          << text(QStringLiteral("SEVKTIPI"), QString()) << text(QStringLiteral("SEVKFIRMA"), QString())
          << text(QStringLiteral("GONDERENID"), Bayi) << real(QStringLiteral("NAKLIYE"), 0)
          << text(QStringLiteral("SUBEKODU"), QString()) << text(QStringLiteral("DEPOKODU"), QString())
          << real(QStringLiteral("TUTAR"), 0) << output(QStringLiteral("ODEMENO"), db::Type::Integer);
    // One basket line of 2 pieces of urun. Both the update (qrySepetYaz) and the insert
    // (qrySepetInsert) entries use it, so both statements must accept the same ten names.
    const db::Params satir = {text(QStringLiteral("cari_kodu"), Bayi),
                              text(QStringLiteral("stok_kodu"), urun),
                              real(QStringLiteral("miktar"), 2),
                              text(QStringLiteral("plasiyermi"), QStringLiteral("H")),
                              text(QStringLiteral("plasiyer_kodu"), QString()),
                              integer(QStringLiteral("terminal_no"), 1),
                              real(QStringLiteral("cep_isk"), 0),
                              text(QStringLiteral("kayit_id"), Bayi),
                              text(QStringLiteral("sp_not"), QString()),
                              real(QStringLiteral("OZELFIYAT"), 0)};
    // The approval inputs. The whole-basket approval takes only the first two (onay, cari_kodu).
    // The user's-basket approval takes all five, and its text is SqlSepetOnayHepsi and
    // SqlSepetOnayKullanici joined by a newline, so one call runs both statements.
    const db::Params kullaniciOnayi = {integer(QStringLiteral("onay"), 1), text(QStringLiteral("cari_kodu"), Bayi),
                                       text(QStringLiteral("plasiyermi"), QStringLiteral("H")),
                                       text(QStringLiteral("plasiyer_kodu"), QString()),
                                       integer(QStringLiteral("terminal_no"), 1)};
    // The entries are grouped by caller: product record, basket-line lookup, basket page, order,
    // branches, shipping and payment. The unseen-line removal passes INCKEYNO -1, a key that is
    // never a real line's key here.
    const Entries liste = {
        {QStringLiteral("BilgiGetir"),
         SqlStokBilgiGetir,
         CallForm::Statement,
         {text(QStringLiteral("STOK_KODU"), urun), text(QStringLiteral("CARIKOD"), Bayi)},
         {QStringLiteral("LISTE_FIAT"), QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET"),
          QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_DURUM1"), QStringLiteral("STOK_DURUM2"),
          QStringLiteral("TSTOKDURUM"), QStringLiteral("STOK_ADI"), QStringLiteral("BR1_PAYDA"),
          QStringLiteral("KISIT"), QStringLiteral("OLCU_BR1"), QStringLiteral("BR2_PAYDA"), QStringLiteral("IMG"),
          QStringLiteral("UYARI")},
         {}},
        {QStringLiteral("SepetKotrol"),
         SqlSepetKontrol,
         CallForm::Statement,
         {text(QStringLiteral("stok_kodu"), urun), text(QStringLiteral("cari_kodu"), Bayi)},
         {QStringLiteral("inckeyno"), QStringLiteral("miktar"), QStringLiteral("cep_isk"), QStringLiteral("kayit_id"),
          QStringLiteral("sp_not"), QStringLiteral("OZELFIYAT")},
         {}},
        {QStringLiteral("SiparisKontrol"),
         SqlBekleyenSiparisMiktar,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), urun), text(QStringLiteral("CARIKODU"), Bayi)},
         {},
         {}},
        {QStringLiteral("qrySepetYaz"), SqlSepetYaz, CallForm::Statement, satir, {}, {}},
        {QStringLiteral("qrySepetInsert"), SqlSepetInsert, CallForm::Statement, satir, {}, {}},
        {QStringLiteral("spSepet"),
         SpSepet,
         CallForm::Procedure,
         sepetCagrisi,
         {QStringLiteral("INCKEYNO"),       QStringLiteral("sp_onay"),       QStringLiteral("stok_kodu"),
          QStringLiteral("STOK_ADI"),       QStringLiteral("IMG"),           QStringLiteral("sp_not"),
          QStringLiteral("sepet_kayit"),    QStringLiteral("uretici_kodu"),  QStringLiteral("kayit_zamani"),
          QStringLiteral("marka"),          QStringLiteral("muadil"),        QStringLiteral("muadil_kod"),
          QStringLiteral("miktar"),         QStringLiteral("stok_durum"),    QStringLiteral("stok_durum1"),
          QStringLiteral("stok_durum2"),    QStringLiteral("stok_durum3"),   QStringLiteral("TSTOKDURUM"),
          QStringLiteral("STOK_BAKIYE"),    QStringLiteral("STOK_BAKIYE1"),  QStringLiteral("STOK_BAKIYE2"),
          QStringLiteral("STOK_BAKIYE3"),   QStringLiteral("olcu_br1"),      QStringLiteral("Liste_fiat"),
          QStringLiteral("ORAN1"),          QStringLiteral("ORAN2"),         QStringLiteral("ORAN3"),
          QStringLiteral("ORAN4"),          QStringLiteral("ORAN5"),         QStringLiteral("ORAN6"),
          QStringLiteral("ORAN7"),          QStringLiteral("cep_isk"),       QStringLiteral("OZELFIYAT"),
          QStringLiteral("NETMALIYET"),     QStringLiteral("KDVNETMALIYET"), QStringLiteral("NETTOPLAM"),
          QStringLiteral("KDVLINETTOPLAM"), QStringLiteral("raf_kodu"),      QStringLiteral("KAMPANYA")},
         {QStringLiteral("BRUTTUTAR"), QStringLiteral("SATIRISK"), QStringLiteral("TOPLAMISK"), QStringLiteral("KDV")}},
        {QStringLiteral("actSepetSilExecute"), SqlSepetDelete, CallForm::Statement, sepetGirdileri(false), {}, {}},
        {QStringLiteral("basket lines (Tüm Sepet)"),
         SqlSepetSatirSayisi,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), Bayi)},
         {},
         {}},
        {QStringLiteral("basket lines (Kullanıcı Sepeti)"),
         SqlSepetSatirSayisiKullanici,
         CallForm::Statement,
         sepetGirdileri(false).mid(0, 4),
         {},
         {}},
        {QStringLiteral("unseen basket lines"),
         SqlSepetGorunmeyenSatirlar,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), Bayi)},
         {QStringLiteral("inckeyno"), QStringLiteral("stok_kodu")},
         {}},
        {QStringLiteral("unseen basket line taken out"),
         SqlSepetGorunmeyenSatirSil,
         CallForm::Statement,
         {integer(QStringLiteral("INCKEYNO"), -1), text(QStringLiteral("CARIKOD"), Bayi)},
         {},
         {}},
        {QStringLiteral("SattrSil1Click"),
         SqlSepetDeleteID,
         CallForm::Statement,
         {integer(QStringLiteral("KEY"), 1)},
         {},
         {}},
        {QStringLiteral("chkSepetOnayClick (Tüm Sepet)"),
         SqlSepetOnayHepsi,
         CallForm::Statement,
         kullaniciOnayi.mid(0, 2),
         {},
         {}},
        {QStringLiteral("chkSepetOnayClick (Kullanıcı Sepeti)"),
         SqlSepetOnayHepsi + QLatin1Char('\n') + SqlSepetOnayKullanici,
         CallForm::Statement,
         kullaniciOnayi,
         {},
         {}},
        {QStringLiteral("grdv_spt_onay"),
         SqlSepetSatirOnay,
         CallForm::Statement,
         {integer(QStringLiteral("onay"), 0), integer(QStringLiteral("inckeyno"), 1)},
         {},
         {}},
        {QStringLiteral("grdSepetViewFabrikaStokGetCellHint"),
         SqlTedarikciStokAciklama,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), urun), boolean(QStringLiteral("PLASIYERMI"), true)},
         {},
         {}},
        {QStringLiteral("grdv_Spt_stokdurumGetCellHint (gelen)"),
         SqlGelenSiparis,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), urun)},
         {},
         {}},
        {QStringLiteral("grdv_Spt_stokdurumGetCellHint (müşteri)"),
         SqlMusteriSiparisi,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), urun)},
         {},
         {}},
        {QStringLiteral("OdemeKontrol"),
         SqlOdemeyeYonlendir,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), Bayi), real(QStringLiteral("TUTAR"), 1000),
          boolean(QStringLiteral("NAKLIYE"), true)},
         {},
         {}},
        {QStringLiteral("qrySiparisKayit"), SqlSiparisKaydetDepo, CallForm::Statement, siparis, {}, {}},
        {QStringLiteral("LoadShippingPlaces (çoklu şube)"),
         SqlSubeler,
         CallForm::Statement,
         {},
         {QStringLiteral("SUBE_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("SUBE_ADI")},
         {}},
        {QStringLiteral("LoadShippingPlaces"),
         SqlAyarSubesi,
         CallForm::Statement,
         {},
         {QStringLiteral("SUBE_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("SUBE_ADI")},
         {}},
        {QStringLiteral("TfrmSiparisBilgi"),
         SqlCariSepetSevkTipiGetir,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), Bayi), boolean(QStringLiteral("TIP"), false)},
         {QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")},
         {}},
        {QStringLiteral("qryOdemeIstekKayit"),
         SpOdemeIstekKaydet,
         CallForm::Procedure,
         odeme,
         {},
         {QStringLiteral("ODEMENO")}},
        {QStringLiteral("DigerSanalPos"), SqlDigerSanalPos, CallForm::Statement, {}, {QStringLiteral("URL")}, {}},
        {QStringLiteral("qryPosMakbuz"),
         SqlBankaMakbuz,
         CallForm::Statement,
         {text(QStringLiteral("KOD"), Bayi)},
         {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("ISLEMTARIHI"),
          QStringLiteral("BANKAADI"), QStringLiteral("TAKSITSAYISI"), QStringLiteral("KARTUZERINDEKIISIM"),
          QStringLiteral("KARTNO"), QStringLiteral("ONAYKODU"), QStringLiteral("IPADRES"), QStringLiteral("TUTAR"),
          QStringLiteral("ISLEMNO"), QStringLiteral("KOMISYONLUTUTAR")},
         {}},
        {QStringLiteral("TimerPos"), SqlPosMessage, CallForm::Statement, {}, {}, {}},
    };
    // Returned by value; each call gets a new list.
    return liste;
}
