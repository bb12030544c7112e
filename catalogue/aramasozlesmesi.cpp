/*
 * Lists the contract entries for the search page's statements. Each entry gives a label naming its
 * caller, the statement text from aramasorgulari, the call form, sample parameters and the columns
 * the calling code reads. Helpers build the repeated parts: the fourteen search parameters for a
 * given text, the list view's result columns, and a full parameter set for the layout save. The
 * catalogue view expects the list columns plus STOK_IMG. Each layout read, whether the narrow
 * select or the layout window's select *, is held to the same 33 layout keys.
 */
#include "catalogue/aramasozlesmesi.h"

#include "catalogue/aramasorgulari.h"

using namespace db::contract;

namespace {

// Builds the parameters of one search. Only the search text varies, and both search entries pass
// "FREN".
db::Params aramaParametreleri(const QString &metin)
{
    // Wraps the contract's text helper so that parameter names can be written as plain Latin-1
    // literals.
    auto t = [](const char *ad, const QString &deger) { return text(QString::fromLatin1(ad), deger); };
    // The names and order match the placeholders of SqlListe. Every text criterion is empty except
    // the search text, the dealer code B0001 and ALTGRUP1, which is a single space. All three
    // flags are false.
    return {t("METIN", metin),
            t("MARKA", QStringLiteral("")),
            t("CARIKOD", QStringLiteral("B0001")),
            t("ANAGRUP", QStringLiteral("")),
            t("ALTGRUP1", QStringLiteral(" ")),
            t("ALTGRUP2", QStringLiteral("")),
            t("ARACMARKA", QStringLiteral("")),
            t("ARACMODEL", QStringLiteral("")),
            t("MUADIL", QStringLiteral("")),
            t("TAMAMLAYICI", QStringLiteral("")),
            t("STOKDURUM", QStringLiteral("")),
            boolean(QStringLiteral("KMP"), false),
            boolean(QStringLiteral("YENI"), false),
            boolean(QStringLiteral("ISPLASIYER"), false)};
}

// The columns of the search result that the grid, its hints, its handlers and the information
// panel read.
QStringList aramaSutunlari()
{
    // Forty-seven names. The list view entry uses this list as it is, and the catalogue entry uses
    // a copy of it.
    return {QStringLiteral("IMG"),
            QStringLiteral("stok_kodu"),
            QStringLiteral("stok_adi"),
            QStringLiteral("STOKNOT"),
            QStringLiteral("uretici_kodu"),
            QStringLiteral("Marka"),
            QStringLiteral("ACIKLAMA"),
            QStringLiteral("ACIKLAMA1"),
            QStringLiteral("ACIKLAMA2"),
            QStringLiteral("STOKICON"),
            QStringLiteral("arac_marka"),
            QStringLiteral("muadil"),
            QStringLiteral("muadil_kod"),
            QStringLiteral("tamamlayici"),
            QStringLiteral("KMP_ACIKLAMA"),
            QStringLiteral("olcu_br1"),
            QStringLiteral("br1_payda"),
            QStringLiteral("br2_payda"),
            QStringLiteral("stok_durum"),
            QStringLiteral("stok_durum1"),
            QStringLiteral("stok_durum2"),
            QStringLiteral("TSTOKDURUM"),
            QStringLiteral("GIRISMIK"),
            QStringLiteral("CIKISMIK"),
            QStringLiteral("stok_bakiye"),
            QStringLiteral("stok_bakiye1"),
            QStringLiteral("stok_bakiye2"),
            QStringLiteral("stok_bakiye3"),
            QStringLiteral("KAMPANYA"),
            QStringLiteral("DOV_FIAT"),
            QStringLiteral("DOVIZ_ACIKLAMA"),
            QStringLiteral("LISTE_FIAT"),
            QStringLiteral("STOKPUAN"),
            QStringLiteral("STOKPUANDEGER"),
            QStringLiteral("oran1"),
            QStringLiteral("oran2"),
            QStringLiteral("oran3"),
            QStringLiteral("oran4"),
            QStringLiteral("ORAN5"),
            QStringLiteral("ORAN6"),
            QStringLiteral("ORAN7"),
            QStringLiteral("netmaliyet"),
            QStringLiteral("KDVNETMALIYET"),
            QStringLiteral("sizin_fiat"),
            QStringLiteral("raf_kodu"),
            QStringLiteral("RENK1"),
            QStringLiteral("RENK2")};
}

// Gives the layout save one value for each of its SET placeholders and for the user code kod.
db::Params kolonKaydetParametreleri(const QString &kod)
{
    // The first two save keys get their own types: a text caption and a real multiplier of 1.0.
    // The multiplier is written out with its type, direction and value because no helper is used
    // for it.
    db::Params p{text(QStringLiteral("kl_baslik"), QStringLiteral("FİYAT")),
                 {QStringLiteral("kl_carpan"), db::Type::Real, db::Direction::Input, 1.0}};
    for (const QString &anahtar : arama::KolonAyarKayitAnahtarlari()) {
        // These two are skipped because they were added above. The other thirty save keys become
        // integer parameters set to 1, in the save list's order.
        if (anahtar != QLatin1String("kl_baslik") && anahtar != QLatin1String("kl_carpan"))
            p << integer(anahtar, 1);
    }
    // The filter's kod comes last. That gives 33 parameters: 32 for the SET placeholders plus one
    // for the WHERE clause.
    p << text(QStringLiteral("kod"), kod);
    return p;
}

} // namespace

Entries KatalogAramaSozlesmesi()
{
    const QStringList liste = aramaSutunlari();
    // The list is copied, so appending the catalogue's extra column leaves the list view's
    // expected columns unchanged.
    QStringList katalog = liste;
    katalog << QStringLiteral("STOK_IMG");
    // The 33 layout keys. They are expected from the narrow layout reads of both the dealer and
    // the representative, and also from the layout window's select * reads.
    QStringList duzen = arama::KolonDuzeniAnahtarlari();
    // An entry whose column list is empty names no columns to read, as with the log insert, the
    // criteria lookups without a list and the hint procedures. The log sample passes a result
    // count of 3 and an active time of 12.0 as a real parameter. The two save entries take their
    // parameters from kolonKaydetParametreleri, so every SET placeholder has a value.
    const Entries kayitlar = {
        {QStringLiteral("TAramaSayfasi.actBulExecute (liste)"),
         arama::SqlListe(arama::ListeYordami),
         CallForm::Statement,
         aramaParametreleri(QStringLiteral("FREN")),
         liste,
         {}},
        {QStringLiteral("TAramaSayfasi.actBulExecute (katalog)"),
         arama::SqlListe(arama::KatalogYordami),
         CallForm::Statement,
         aramaParametreleri(QStringLiteral("FREN")),
         katalog,
         {}},
        {QStringLiteral("TAramaSayfasi.AramaLogKaydet"),
         arama::SqlAramaLog,
         CallForm::Statement,
         {text(QStringLiteral("KULLID"), QStringLiteral("B0001")),
          integer(QStringLiteral("TERMINALNO"), 1),
          text(QStringLiteral("KISIT1"), QStringLiteral("[Hızlı Arama]->{FREN} ")),
          integer(QStringLiteral("SONUC"), 3),
          {QStringLiteral("AKTIFSURE"), db::Type::Real, db::Direction::Input, 12.0}},
         {},
         {}},
        {QStringLiteral("TAramaSayfasi.actAnaKategoriLoadExecute"),
         arama::SqlAnaKategori,
         CallForm::Statement,
         {},
         {},
         {}},
        {QStringLiteral("TAramaSayfasi.actAltKategoriLoadExecute"),
         arama::SqlAltKategori,
         CallForm::Statement,
         {text(QStringLiteral("KOD"), QStringLiteral("FRN%"))},
         {},
         {}},
        {QStringLiteral("TAramaSayfasi.actMarkaLoadExecute"), arama::SqlAracMarka, CallForm::Statement, {}, {}, {}},
        {QStringLiteral("TAramaSayfasi.actModelLoadExecute"),
         arama::SqlAracModel,
         CallForm::Statement,
         {text(QStringLiteral("MARKA"), QStringLiteral("RENAULT"))},
         {},
         {}},
        {QStringLiteral("TAramaSayfasi.actTedarikciLoadExecute"),
         arama::SqlMarka,
         CallForm::Statement,
         {},
         {QStringLiteral("MARKA")},
         {}},
        {QStringLiteral("TfrmTedarikci.FormShow"),
         arama::SqlTedarikciListesi,
         CallForm::Statement,
         {},
         {QStringLiteral("MARKA")},
         {}},
        {QStringLiteral("TAramaSayfasi.qryStokBil"),
         arama::SqlStokBilgi,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("ZRV-0986000149"))},
         {QStringLiteral("BILGI")},
         {}},
        {QStringLiteral("grdAramaViewStokNotGetCellHint"),
         arama::SqlStokNot,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("ZRV-0986000149"))},
         {},
         {}},
        {QStringLiteral("grdAramaViewFabrikaStokGetCellHint"),
         arama::SqlTedarikciStok,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("ZRV-0986000149")),
          boolean(QStringLiteral("PLASIYERMI"), true)},
         {},
         {}},
        {QStringLiteral("grdAramaViewStokDurumuGetCellHint (satın alma)"),
         arama::SqlAcikSatinAlma,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("ZRV-0986000149"))},
         {},
         {}},
        {QStringLiteral("grdAramaViewStokDurumuGetCellHint (müşteri siparişi)"),
         arama::SqlAcikMusteriSiparisi,
         CallForm::Statement,
         {text(QStringLiteral("STOKKODU"), QStringLiteral("ZRV-0986000149"))},
         {},
         {}},
        {QStringLiteral("GetGridValues (bayi)"),
         arama::SqlKolonDuzeni(false),
         CallForm::Statement,
         {text(QStringLiteral("KOD"), QStringLiteral("B0001"))},
         duzen,
         {}},
        {QStringLiteral("GetGridValues (plasiyer)"),
         arama::SqlKolonDuzeni(true),
         CallForm::Statement,
         {text(QStringLiteral("KOD"), QStringLiteral("P01"))},
         duzen,
         {}},
        {QStringLiteral("TfrmKolonAyar.qryAyar (bayi)"),
         arama::SqlKolonAyarBayi,
         CallForm::Statement,
         {text(QStringLiteral("kodu"), QStringLiteral("B0001"))},
         duzen,
         {}},
        {QStringLiteral("TfrmKolonAyar.qryAyar (plasiyer)"),
         arama::SqlKolonAyarPlasiyer,
         CallForm::Statement,
         {text(QStringLiteral("kodu"), QStringLiteral("P01"))},
         duzen,
         {}},
        {QStringLiteral("TfrmKolonAyar.qryCariUpdate"),
         arama::SqlKolonKaydet(false),
         CallForm::Statement,
         kolonKaydetParametreleri(QStringLiteral("B0001")),
         {},
         {}},
        {QStringLiteral("TfrmKolonAyar.qryPlasiyerUpdate"),
         arama::SqlKolonKaydet(true),
         CallForm::Statement,
         kolonKaydetParametreleri(QStringLiteral("P01")),
         {},
         {}},
    };
    // Returned by value. The entries are built again on each call.
    return kayitlar;
}
