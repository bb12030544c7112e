/*
 * Builds the fixed definition of each lookup kind, turns a kind's fields, typed filters and
 * restrictions into one parameterised statement, and opens the generic lookup window for a kind.
 * tanimlar fills one table indexed by TRehberListType, and rehberTanimi keeps that table in a
 * function-local static and hands entries out by reference. RehberCreate copies a definition's
 * caption, source, return field, columns, sort, focus field and width onto a fresh
 * TBaseRehberForm, runs it modally and copies its ReturnValue back to the caller. rehberSorgusu
 * names the filter parameters F0, F1, … by field position and rejects restriction parameters that
 * would clash with those names or with each other.
 */
#include "catalogue/rehber.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/utilities.h"
#include "catalogue/baserehberform.h"
#include "widgets/modalrunner.h"

#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace {

// Column set of the product lookup. tanimlar also reuses it for the equivalents lookup, appending
// one more column. Each width goes to TextEditCreate together with its field and caption.
QList<RehberAlani> stokAlanlari()
{
    return {{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80},
            {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200},
            {QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80},
            {QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80},
            {QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80}};
}

// Columns of both representative open-basket kinds, which differ only in their widths. genislikler
// is read by position and must hold at least seven entries, one per field in order. For example,
// {100, 400, …} gives cari_kodu a width of 100 and cari_isim a width of 400.
QList<RehberAlani> acikSepetAlanlari(const QList<int> &genislikler)
{
    const QStringList alanlar = {
        QStringLiteral("cari_kodu"),     QStringLiteral("cari_isim"), QStringLiteral("ilce"), QStringLiteral("il"),
        QStringLiteral("PLASIYER_KODU"), QStringLiteral("KALEMADET"), QStringLiteral("TUTAR")};
    const QStringList basliklar = {QStringLiteral("Cari Kod"), QStringLiteral("Cari İsim"), QStringLiteral("ilçe"),
                                   QStringLiteral("İl"),       QStringLiteral("Pls Kodu"),  QStringLiteral("Adedi"),
                                   QStringLiteral("Tutarı")};
    QList<RehberAlani> liste;
    for (int i = 0; i < alanlar.size(); ++i)
        liste.append({alanlar.at(i), basliklar.at(i), genislikler.at(i)});
    return liste;
}

QList<RehberTanimi> tanimlar()
{
    // The list is sized to RehberTurSayisi first so that each kind can be assigned by its enum
    // value. All eleven kinds are assigned below.
    QList<RehberTanimi> t(RehberTurSayisi);
    // The values follow RehberTanimi's member order: caption, source, returned field, columns,
    // sort, focus field and window width. Each source ends in "where 1=1" so that every filter or
    // restriction line appended by rehberSorgusu can begin with "and".
    t[rbCari] = {QStringLiteral("Cari Rehber"),
                 QStringLiteral("VW_CARIBAKIYE where 1=1"),
                 QStringLiteral("cari_kod"),
                 {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                  {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
                  {QStringLiteral("tel1"), QStringLiteral("Telefon"), 80},
                  {QStringLiteral("il"), QStringLiteral("İl"), 80},
                  {QStringLiteral("ilce"), QStringLiteral("İlçe"), 80},
                  {QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100},
                  {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40},
                  {QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 80}},
                 QStringLiteral("cari_kod"),
                 QStringLiteral("cari_isim"),
                 950};
    t[rbStok] = {QStringLiteral("Stok Rehber"),
                 QStringLiteral("vw_liste where 1=1"),
                 QStringLiteral("stok_kodu"),
                 stokAlanlari(),
                 QStringLiteral("stok_kodu"),
                 QString(),
                 800};
    t[rbPlsAcikSepet] = {QStringLiteral("Plasiyer Açık Sepet Rehberi"),
                         QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"),
                         acikSepetAlanlari({100, 400, 100, 100, 40, 40, 60}),
                         QStringLiteral("cari_kodu"),
                         QString(),
                         1100};
    t[rbTumAcikSepet] = {QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"),
                         QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"),
                         acikSepetAlanlari({80, 300, 100, 100, 40, 40, 60}),
                         QStringLiteral("cari_kodu"),
                         QString(),
                         950};
    t[rbMusteriAcikSepet] = {QStringLiteral("Tüm Açık Sepet Rehberi"),
                             QStringLiteral("vw_musteri_aciksepet where 1=1"),
                             QStringLiteral("cari_kodu"),
                             {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
                              {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300},
                              {QStringLiteral("ilce"), QStringLiteral("ilçe"), 100},
                              {QStringLiteral("il"), QStringLiteral("İl"), 100},
                              {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40},
                              {QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80},
                              {QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40},
                              {QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70}},
                             QStringLiteral("cari_kodu"),
                             QString(),
                             1100};
    // Orders sort newest first through the raw text "TARIH DESC", which rehberSorgusu appends
    // after ORDER BY as it stands.
    t[rbBekleyenSip] = {QStringLiteral("Bekleyen Sipariş Rehberi"),
                        QStringLiteral("VW_SIPARIS_TESLIM where 1=1"),
                        QStringLiteral("sipno"),
                        {{QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120},
                         {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
                         {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220},
                         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100}},
                        QStringLiteral("TARIH DESC"),
                        QStringLiteral("Tarih"),
                        700};
    t[rbMusteriSiparis] = {QStringLiteral("Müşteri Sipariş Rehberi"),
                           QStringLiteral("VW_MUSTERI_SIPARIS where 1=1"),
                           QStringLiteral("FATIRS_NO"),
                           {{QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120},
                            {QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100},
                            {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
                            {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100}},
                           QStringLiteral("TARIH DESC"),
                           QStringLiteral("TARIH"),
                           700};
    // The equivalents lookup shows the product columns plus MUADIL_GRUP, and it both returns and
    // sorts by that added field.
    QList<RehberAlani> muadil = stokAlanlari();
    muadil.append({QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80});
    t[rbMuadil] = {QStringLiteral("Muadil Rehberi"),
                   QStringLiteral("vw_liste where 1=1"),
                   QStringLiteral("MUADIL_GRUP"),
                   muadil,
                   QStringLiteral("MUADIL_GRUP"),
                   QStringLiteral("stok_adi"),
                   800};
    t[rbTamamlayici] = {QStringLiteral("Tamamlayıcı Rehberi"),
                        QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1"),
                        QStringLiteral("TAMAMLAYICI_ID"),
                        {{QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100},
                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300}},
                        QStringLiteral("TAMAMLAYICI_ID"),
                        QStringLiteral("ACIKLAMA"),
                        500};
    // Uses the same caption as rbCari but reads VW_CARI, and it has no phone, place or balance
    // columns.
    t[rbMusteri] = {QStringLiteral("Cari Rehber"),
                    QStringLiteral("VW_CARI where 1=1"),
                    QStringLiteral("cari_kod"),
                    {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                     {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
                     {QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80}},
                    QStringLiteral("cari_kod"),
                    QStringLiteral("cari_isim"),
                    580};
    // The sort is empty, so rehberSorgusu adds no ORDER BY line for brands.
    t[rbMarka] = {QStringLiteral("Marka Rehberi"),
                  QStringLiteral("VW_MARKA where 1=1"),
                  QStringLiteral("MARKA"),
                  {{QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300}},
                  QString(),
                  QStringLiteral("MARKA"),
                  700};
    return t;
}

} // namespace

const RehberTanimi &rehberTanimi(TRehberListType tur)
{
    // Built on the first call only. Function-local static initialisation runs tanimlar once even
    // with concurrent callers, and the returned references stay valid for the rest of the program.
    static const QList<RehberTanimi> t = tanimlar();
    // An int cast to TRehberListType outside 0..RehberTurSayisi-1 throws instead of indexing past
    // the table.
    if (tur < 0 || tur >= RehberTurSayisi)
        throw std::out_of_range("unknown lookup kind");
    return t.at(tur);
}

RehberKisit RehberKisit::ayniCari(const QString &ayniCari)
{
    // The group key is bound as AYNICARI, not spliced into the text. Because of the <> '' test, an
    // empty key matches no row at all rather than every row whose key is empty.
    return {QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"),
            {{QStringLiteral("AYNICARI"), db::Type::Text, db::Direction::Input, ayniCari}}};
}

RehberKisit RehberKisit::plasiyer(const QString &plasiyerKodu)
{
    // Bound as PLASIYER_KODU. rehberSorgusu refuses repeated names regardless of case, so this
    // restriction can appear at most once in one lookup.
    return {QStringLiteral("and plasiyer_kodu=:PLASIYER_KODU"),
            {{QStringLiteral("PLASIYER_KODU"), db::Type::Text, db::Direction::Input, plasiyerKodu}}};
}

RehberKisitlari rehberKisitlari(const QStringList &sqlParcalari)
{
    RehberKisitlari liste;
    // Each text becomes a restriction with no parameters. The order is kept, and rehberSorgusu
    // appends the restrictions in that order.
    for (const QString &parca : sqlParcalari)
        liste.append(RehberKisit::sql(parca));
    return liste;
}

QString rehberFiltreParametresi(int konum)
{
    // For example, position 2 gives "F2". rehberSorgusu relies on this shape matching ^F[0-9]+$ to
    // keep restriction parameters off these names.
    return QStringLiteral("F") + QString::number(konum);
}

RehberSorgusu rehberSorgusu(const QString &kaynak, const QStringList &alanlar, const QStringList &filtreler,
                            const RehberKisitlari &kisitlar, const QString &siralama)
{
    RehberSorgusu s;
    QStringList satirlar;
    satirlar << QStringLiteral("select ") + alanlar.join(QLatin1Char(',')) + QStringLiteral(" from ") + kaynak;
    QSet<QString> adlar;
    // The loop runs over the fields, not the filters: filter texts beyond the field count are
    // ignored. The parameter number is the field's position, so numbers may skip. For example,
    // filters {"", "ab"} on fields {cari_kod, cari_isim} add only a cari_isim line, bound as F1 =
    // "%" + TurkceHarfCevir("ab") + "%".
    for (int i = 0; i < alanlar.size(); ++i) {
        const QString filtre = i < filtreler.size() ? filtreler.at(i) : QString();
        if (filtre.isEmpty())
            continue;
        // The typed text is a bound value: quotes and percent signs in it never become SQL.
        const QString ad = rehberFiltreParametresi(i);
        // Both the column and the pattern pass through dbo.kv_EngChange, so the LIKE compares the
        // same transformation of both sides.
        satirlar << QStringLiteral(" and dbo.kv_EngChange(") + alanlar.at(i) +
                        QStringLiteral(",'') LIKE dbo.kv_EngChange(:") + ad + QStringLiteral(",'')");
        s.parametreler.append({ad, db::Type::Text, db::Direction::Input,
                               QString(QLatin1Char('%') + TurkceHarfCevir(filtre) + QLatin1Char('%'))});
        // Filter names are recorded in upper case so that the clash checks below ignore case.
        adlar.insert(ad.toUpper());
    }
    for (const RehberKisit &kisit : kisitlar) {
        satirlar << kisit.parca;
        for (const db::Param &p : kisit.parametreler) {
            const QString ad = p.name.toUpper();
            // Built once and shared by every call.
            static const QRegularExpression filtreAdi(QStringLiteral("^F[0-9]+$"));
            // The check is by pattern, not by the filters actually used. A parameter named f3 is
            // refused even when no filter sits at position 3.
            if (filtreAdi.match(ad).hasMatch())
                throw std::invalid_argument("a restriction parameter may not take a filter's name");
            // The comparison is case-insensitive, so PLASIYER_KODU and plasiyer_kodu from two
            // restrictions collide.
            if (adlar.contains(ad))
                throw std::invalid_argument("two restrictions bind the same parameter");
            adlar.insert(ad);
            s.parametreler.append(p);
        }
    }
    if (!siralama.isEmpty())
        satirlar << QStringLiteral(" ORDER BY ") + siralama;
    // Newlines separate the pieces, so a restriction fragment without a leading space still stays
    // apart from the line before it.
    s.metin = satirlar.join(QLatin1Char('\n'));
    return s;
}

void TRehber::RehberCreate(db::Connection &dbSirket, TRehberListType tur, bool zorunlu, QString &deger,
                           const RehberKisitlari &kisitlar, const TProperties *ayarlar, QWidget *parent)
{
    // rehberTanimi throws for an unknown kind before any window is created.
    const RehberTanimi &tanim = rehberTanimi(tur);
    // The form is a local object and lives only for this call. Its ReturnValue is therefore copied
    // out before it is destroyed.
    TBaseRehberForm form(dbSirket, parent);
    form.fZorunlu = zorunlu;
    form.fKisit = kisitlar;
    form.setWindowTitle(tanim.baslik);
    form.TableName = tanim.kaynak;
    form.ReturnField = tanim.donenAlan;
    // Fields become filter edits and grid columns in the definition's order.
    for (const RehberAlani &alan : tanim.alanlar)
        form.TextEditCreate(alan.alan, alan.baslik, alan.genislik);
    form.SortField = tanim.siralama;
    form.FocusControlName = tanim.odak;
    // Only the width comes from the definition; the form keeps its own height.
    form.resize(tanim.genislik, form.height());
    if (ayarlar)
        form.gorunumAyarla(*ayarlar);
    runModal(form);
    // deger is overwritten with whatever the form holds after the modal run, whether or not a row
    // was picked.
    deger = form.ReturnValue;
}

void TRehber::RehberCreate(AppContext &context, TRehberListType tur, bool zorunlu, QString &deger,
                           const RehberKisitlari &kisitlar)
{
    // Without a main window the lookup opens with no parent.
    QWidget *parent = context.anaPencere() ? context.anaPencere()->pencere() : nullptr;
    RehberCreate(context.dataModul().dbSirket(), tur, zorunlu, deger, kisitlar, &context.properties(), parent);
}
