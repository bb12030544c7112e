/*
 * Builds the named statements the contract test checks. For each lookup kind there are two
 * entries: one with a filter in every field and one with no filter. Three more entries carry the
 * restrictions that callers pass: a raw SQL clause, a same-customer rule and a representative. The
 * search-page and window entries are then appended. rehberKaydi builds each lookup entry by asking
 * rehberSorgusu for the statement text and parameters, and it records the kind's field names as
 * the columns the entry expects.
 */
#include "catalogue/sozlesme.h"

#include "catalogue/aramasozlesmesi.h"
#include "catalogue/rehber.h"

using namespace db::contract;

namespace {

QStringList alanAdlari(const RehberTanimi &tanim)
{
    QStringList adlar;
    for (const RehberAlani &alan : tanim.alanlar)
        adlar << alan.alan;
    return adlar;
}

// The field names are read twice from the same definition, once as the query's select list and
// once as the entry's expected columns, so the two always agree.
Entry rehberKaydi(const QString &ad, TRehberListType tur, const QStringList &filtreler, const RehberKisitlari &kisit)
{
    const RehberTanimi &tanim = rehberTanimi(tur);
    const RehberSorgusu sorgu = rehberSorgusu(tanim.kaynak, alanAdlari(tanim), filtreler, kisit, tanim.siralama);
    return {ad, sorgu.metin, CallForm::Statement, sorgu.parametreler, alanAdlari(tanim), {}};
}

} // namespace

Entries CatalogueSozlesmesi()
{
    // The names are indexed by the kind's integer value, so their order must follow
    // TRehberListType. More names than RehberTurSayisi would not compile.
    static const char *const adlar[RehberTurSayisi] = {
        "rbCari",        "rbStok",           "rbPlsAcikSepet", "rbTumAcikSepet", "rbMusteriAcikSepet",
        "rbBekleyenSip", "rbMusteriSiparis", "rbMuadil",       "rbTamamlayici",  "rbMusteri",
        "rbMarka"};
    Entries liste;
    // Each kind gives two entries, so this loop yields 2 × RehberTurSayisi entries before the
    // restricted ones.
    for (int i = 0; i < RehberTurSayisi; ++i) {
        const auto tur = TRehberListType(i);
        const QString ad = QStringLiteral("TBaseRehberForm.btnBulClick ") + QLatin1String(adlar[i]);
        // Every filter filled: each field of the kind goes through the folding function.
        QStringList filtreler;
        for (int f = 0; f < rehberTanimi(tur).alanlar.size(); ++f)
            filtreler << QStringLiteral("ş");
        liste << rehberKaydi(ad + QStringLiteral(" (filters)"), tur, filtreler, {});
        liste << rehberKaydi(ad, tur, {}, {});
    }
    // The same sample representative code feeds both the raw SQL restriction and the
    // representative restriction below.
    const QString temsilci = ornek("temsilci");
    liste << rehberKaydi(QStringLiteral("ackCariSecim rbCari PlasiyerCariKisit"), rbCari, {},
                         {RehberKisit::sql(QStringLiteral("AND PLASIYER_KODU='") + temsilci + QLatin1Char('\''))});
    liste << rehberKaydi(QStringLiteral("ackCariSecim rbMusteri AyniCari"), rbMusteri, {},
                         {RehberKisit::ayniCari(QStringLiteral("OZKAN"))});
    liste << rehberKaydi(QStringLiteral("rbPlsAcikSepet plasiyer_kodu"), rbPlsAcikSepet, {},
                         {RehberKisit::plasiyer(temsilci)});
    // The search page, its grid, the column layout window and the supplier list window.
    liste << KatalogAramaSozlesmesi();
    liste << KatalogPencereleriSozlesmesi();
    return liste;
}
