/*
 * Builds a paged report from a template (`Sablon`) and its data (`RaporVerisi`), then draws the
 * pages on any QPainter, a page image, a paged device or a PDF. The constructor runs three steps
 * in a fixed order. `bagla` resolves every name in the items' expressions to a field, a variable
 * or a built-in, and finds the data band's source and the group columns. `gruplariBul` then uses
 * those columns to mark where each group starts and ends. Last, `Dizici::diz` uses those marks to
 * stack the bands into `sayfalar`. Drawing only walks the stored pages and evaluates texts again;
 * aggregates reuse running sums that are cached in `onekler` when first needed.
 */
#include "rapor/rapor.h"

#include "rapor/deger.h"
#include "rapor/hata.h"
#include "rapor/kalip.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace rapor {

namespace {

// Texts are measured at the resolution of the PDF, so that the layout does not depend on the
// device it is drawn on; fonts are unhinted for the same reason.
constexpr double OlcumDpi = 1200;

// `bagla` maps the index k of a scope name in `kapsamlar()` to `Kapsam(k + 1)`, so `Varsayilan`
// must stay first and the others must follow the order of that list.
enum class Kapsam { Varsayilan, Rapor, Grup, Sayfa, Devreden, Birikimli };
// Built as `Islev(toplamaIslevleri().indexOf(name))`, so the order here must match that list.
enum class Islev { Toplam, Sayi, Ortalama, EnBuyuk, EnKucuk };
// Tried last in `adBagla`, after fields and variables, so a field or variable with the same name
// hides a built-in.
enum class Yerlesik { Sayfa, ToplamSayfa, SatirNo, GrupSatirNo };

// A name of an expression bound to what it reads.
struct Bag
{
    // `Alan` reads column `sutun` of source `kaynak` at a row; `Degisken` carries the variable's
    // value taken at binding; `Yerlesik` is computed from the `Konum` at evaluation.
    enum class Tur { Alan, Degisken, Yerlesik };
    Tur tur = Tur::Degisken;
    // An index into `veri.kaynaklar()`; it stays -1 unless `tur` is `Alan`.
    int kaynak = -1;
    int sutun = -1;
    QVariant deger;
    Yerlesik yerlesik = Yerlesik::Sayfa;
};

// An expression with its names bound.
struct BagliDugum
{
    // Which fields are used depends on `tur`: `sayi` for numbers, `bag` for names, `islem` and two
    // children for `Ikili`, one child for `Eksi`, and `islev`, `kapsam` and the argument children
    // for `Islev`.
    Dugum::Tur tur = Dugum::Tur::Sayi;
    double sayi = 0;
    QChar islem;
    Bag bag;
    Islev islev = Islev::Toplam;
    // `Varsayilan` is resolved by `aralik` from the band being printed, not at binding.
    Kapsam kapsam = Kapsam::Varsayilan;
    std::vector<BagliDugum> cocuklar;
};

// Where a band is printed: the row it shows, its group and the page around it.
struct Konum
{
    BantTuru bant = BantTuru::Veri;
    int satir = -1;   // the row of the data source the band shows; -1: none
    // -1 when no group applies; `aralik` then falls back to the whole report for the `Grup` scope.
    int grupIlk = -1; // rows of the group in scope
    int grupSon = -1;
    int sayfa = 0; // 0-based
    int toplamSayfa = 0;
    int sayfaIlk = -1; // rows of the data band on this page
    int sayfaSon = -1;
    // Used by the `Devreden` scope as the end of the range 0..oncekiSon; -1 when no row came
    // before.
    int oncekiSon = -1; // the last row printed on the pages before
};

// One band placed on a page. `sayfaCiz` adds the writing area's top-left corner to `ust`, and
// grows each stretching item by whatever `yukseklik` exceeds the band's own height.
struct Yerlesim
{
    const Bant *bant = nullptr;
    double ust = 0;       // mm from the top of the writing area
    double yukseklik = 0; // mm, after stretching
    Konum konum;
};

// `ilk` and `son` are the data rows placed on this page, or -1 when there are none. `oncekiSon` is
// carried forward by `sayfaAc` across pages that have no rows.
struct Sayfa
{
    std::vector<Yerlesim> bantlar;
    int ilk = -1;
    int son = -1;
    int oncekiSon = -1;
};

// The same font is built for measuring in `metinYuksekligi` and for drawing in `ogeCiz`. Turning
// hinting off keeps glyph widths from depending on the device's resolution.
QFont yaziTipi(const Yazi &yazi)
{
    QFont f(yazi.aile);
    f.setPointSizeF(yazi.punto);
    f.setBold(yazi.kalin);
    f.setItalic(yazi.italik);
    f.setUnderline(yazi.altiCizili);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A 1×1 image whose dots per meter match `OlcumDpi` (1200 / 0.0254 ≈ 47244). A QFontMetricsF built
// on it measures as if at that resolution. The image is static and created on first use.
const QImage &olcumAygiti()
{
    static const QImage aygit = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int noktaMetre = qRound(OlcumDpi / 0.0254);
        img.setDotsPerMeterX(noktaMetre);
        img.setDotsPerMeterY(noktaMetre);
        return img;
    }();
    return aygit;
}

// `hiza` is used as Qt alignment flags, with word wrap added when `sar` is set. Measuring and
// drawing share these flags, so a wrapped text breaks its lines the same way in both.
int metinBayraklari(const Oge &oge)
{
    return int(oge.hiza) | (oge.sar ? Qt::TextWordWrap : 0);
}

// Location text for error messages: the template's source name, the line and the element.
QString kaynakYeri(const Sablon &s, int satir, const QString &eleman)
{
    return QStringLiteral("%1, satır %2, <%3>").arg(s.kaynakAdi).arg(satir).arg(eleman);
}

// Element name of an item, used in error messages.
QString ogeAdi(const Oge &oge)
{
    switch (oge.tur) {
    case Oge::Tur::Metin:
        return QStringLiteral("metin");
    case Oge::Tur::Cizgi:
        return QStringLiteral("cizgi");
    case Oge::Tur::Dikdortgen:
        return QStringLiteral("dikdortgen");
    case Oge::Tur::Resim:
        return QStringLiteral("resim");
    }
    return {};
}

} // namespace

// Owns the template and data together with everything derived from them. Every `const Oge *` key
// points into `sablon`. Because Ic sits behind `d`, moving a `Rapor` does not move these items.
struct Rapor::Ic
{
    Sablon sablon;
    RaporVerisi veri;
    // Stays -1 when the template has no data band; `satirSayisi` then stays 0.
    int ana = -1; // the source of the data band
    int satirSayisi = 0;
    // For each text item, the bound forms of its template's values, in the same order as
    // `kalip->degerler()`; `Degerler` relies on this shared index.
    std::unordered_map<const Oge *, std::vector<BagliDugum>> ifadeler;
    std::unordered_map<const Oge *, QImage> resimler;
    std::vector<int> grupSutunlari;
    // Example: with two group columns and rows (x,1), (x,1), (x,2), (y,2), this is [0, 2, 1, 0].
    // The value 2, the group count, means no group starts at that row.
    std::vector<int> degisim; // per row: the outermost group level that starts there
    // Per group level, per row: the first and the last row of the row's group.
    std::vector<std::vector<int>> grupBaslari;
    // With the example above: starts [0,0,0,3] and ends [2,2,2,3] for level 0, and starts
    // [0,0,2,3] and ends [1,1,2,3] for level 1.
    std::vector<std::vector<int>> grupSonlari;
    // Running sums of the aggregates whose value per row depends on the row alone, so that a sum
    // over any range is a difference: [i] holds the sum and the count of numbers in rows 0..i-1.
    struct Onek
    {
        std::vector<double> toplam;
        std::vector<int> adet;
    };
    // Mutable so that const evaluation can fill it lazily. It is keyed by the address of an
    // aggregate node inside `ifadeler`, which does not change after `bagla`.
    mutable std::unordered_map<const BagliDugum *, Onek> onekler;
    std::vector<Sayfa> sayfalar;

    // ----------------------------------------------------------------------------------------
    // Binding

    const db::RowSet &satirlar(int kaynak) const { return *veri.kaynaklar()[size_t(kaynak)].satirlar; }

    // Marked noreturn, so callers may dereference a checked optional right after calling it on
    // failure.
    [[noreturn]] void veriHatasi(const QString &neden, int satir, const QString &eleman) const
    {
        throw RaporHatasi(
            RaporHatasi::Tur::Veri,
            QStringLiteral("Rapor verisi şablona uymuyor (%1): %2").arg(kaynakYeri(sablon, satir, eleman), neden));
    }

    // Case-insensitive; returns the first matching source, or -1 when none matches.
    int kaynakBul(const QString &ad) const
    {
        for (int i = 0; i < int(veri.kaynaklar().size()); ++i) {
            if (veri.kaynaklar()[size_t(i)].ad.compare(ad, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    QString kaynakAdlari() const
    {
        QStringList adlar;
        for (const RaporVerisi::Kaynak &k : veri.kaynaklar())
            adlar << k.ad;
        return adlar.isEmpty() ? QStringLiteral("(yok)") : adlar.join(QStringLiteral(", "));
    }

    QString degiskenAdlari() const
    {
        QStringList adlar;
        for (const RaporVerisi::Degisken &d : veri.degiskenler())
            adlar << d.ad;
        return adlar.isEmpty() ? QStringLiteral("(yok)") : adlar.join(QStringLiteral(", "));
    }

    // Lookup order: "source.column" when the part before the first dot names a source, with no
    // fallback if that column is missing. Otherwise the full name is tried as a column of the data
    // band's source, then as a variable, then as a column of the other sources, then as a
    // built-in. So a main-source field hides a variable of the same name.
    std::optional<Bag> adBagla(const QString &ad) const
    {
        Bag bag;
        const qsizetype nokta = ad.indexOf(QLatin1Char('.'));
        // `nokta > 0`, so a name that starts with a dot is never split.
        if (nokta > 0) {
            const int k = kaynakBul(ad.left(nokta));
            if (k >= 0) {
                const int sutun = satirlar(k).indexOf(ad.mid(nokta + 1));
                if (sutun < 0)
                    return std::nullopt;
                bag.tur = Bag::Tur::Alan;
                bag.kaynak = k;
                bag.sutun = sutun;
                return bag;
            }
        }
        auto alan = [&](int k) {
            const int sutun = satirlar(k).indexOf(ad);
            if (sutun < 0)
                return false;
            bag.tur = Bag::Tur::Alan;
            bag.kaynak = k;
            bag.sutun = sutun;
            return true;
        };
        // The data band's source comes first, so its fields win over variables and other sources.
        if (ana >= 0 && alan(ana))
            return bag;
        for (const RaporVerisi::Degisken &d : veri.degiskenler()) {
            if (d.ad.compare(ad, Qt::CaseInsensitive) == 0) {
                bag.tur = Bag::Tur::Degisken;
                bag.deger = d.deger;
                return bag;
            }
        }
        for (int k = 0; k < int(veri.kaynaklar().size()); ++k) {
            if (k != ana && alan(k))
                return bag;
        }
        // Compared case-insensitively, and only after every field and variable has been tried.
        static const std::pair<const char *, Yerlesik> yerlesikler[] = {{"Sayfa", Yerlesik::Sayfa},
                                                                        {"ToplamSayfa", Yerlesik::ToplamSayfa},
                                                                        {"SatirNo", Yerlesik::SatirNo},
                                                                        {"GrupSatirNo", Yerlesik::GrupSatirNo}};
        for (const auto &[yad, y] : yerlesikler) {
            if (ad.compare(QLatin1String(yad), Qt::CaseInsensitive) == 0) {
                bag.tur = Bag::Tur::Yerlesik;
                bag.yerlesik = y;
                return bag;
            }
        }
        return std::nullopt;
    }

    // Follows the same paths as `adBagla`, so the message lists the names that were actually
    // searched.
    QString bulunamadi(const QString &ad) const
    {
        const qsizetype nokta = ad.indexOf(QLatin1Char('.'));
        if (nokta > 0) {
            const int k = kaynakBul(ad.left(nokta));
            if (k >= 0) {
                return QStringLiteral("'%1' veri kaynağında '%2' alanı yok; alanları: %3")
                    .arg(veri.kaynaklar()[size_t(k)].ad, ad.mid(nokta + 1),
                         satirlar(k).columns().join(QStringLiteral(", ")));
            }
        }
        QString alanlar;
        if (ana >= 0) {
            alanlar = QStringLiteral("'%1' veri kaynağının alanları: %2; ")
                          .arg(veri.kaynaklar()[size_t(ana)].ad, satirlar(ana).columns().join(QStringLiteral(", ")));
        }
        return QStringLiteral("'%1' ne bir alan ne bir değişken; %2değişkenler: %3; veri kaynakları: %4")
            .arg(ad, alanlar, degiskenAdlari(), kaynakAdlari());
    }

    // Copies the parsed node and resolves its names recursively. `toplamaIcinde` becomes true for
    // an aggregate's arguments, so an aggregate nested inside another fails here, before any
    // evaluation happens.
    BagliDugum bagla(const Dugum &dugum, const Oge &oge, bool toplamaIcinde) const
    {
        BagliDugum b;
        b.tur = dugum.tur;
        b.sayi = dugum.sayi;
        b.islem = dugum.islem;
        switch (dugum.tur) {
        case Dugum::Tur::Sayi:
            break;
        case Dugum::Tur::Ad: {
            const std::optional<Bag> bag = adBagla(dugum.ad);
            if (!bag)
                veriHatasi(bulunamadi(dugum.ad), oge.satir, ogeAdi(oge));
            b.bag = *bag;
            break;
        }
        case Dugum::Tur::Ikili:
        case Dugum::Tur::Eksi:
            for (const Dugum &c : dugum.cocuklar)
                b.cocuklar.push_back(bagla(c, oge, toplamaIcinde));
            break;
        case Dugum::Tur::Islev: {
            // Built once. An aggregate's name is turned into an `Islev` by its index in this list.
            static const QStringList islevler = toplamaIslevleri();
            b.islev = Islev(islevler.indexOf(dugum.ad));
            if (toplamaIcinde)
                veriHatasi(QStringLiteral("%1 başka bir toplama işlevinin içinde olamaz").arg(dugum.ad), oge.satir,
                           ogeAdi(oge));
            // An aggregate runs over the data band's rows, so it cannot be bound without `ana`.
            if (ana < 0) {
                veriHatasi(QStringLiteral("%1 bir veri bandının satırları üzerinde çalışır; şablonun <veri> bandı yok")
                               .arg(dugum.ad),
                           oge.satir, ogeAdi(oge));
            }
            // A copy, so that a trailing scope name can be popped without changing the parsed
            // template.
            std::vector<Dugum> argumanlar = dugum.cocuklar;
            // A trailing bare name found in `kapsamlar()` is taken as the scope, not bound as a
            // field. Its position k in that list, looked up in lower case, selects `Kapsam(k +
            // 1)`.
            if (!argumanlar.empty() && argumanlar.back().tur == Dugum::Tur::Ad &&
                kapsamlar().contains(argumanlar.back().ad, Qt::CaseInsensitive)) {
                const int k = int(kapsamlar().indexOf(argumanlar.back().ad.toLower()));
                b.kapsam = Kapsam(k + 1);
                argumanlar.pop_back();
            }
            for (const Dugum &c : argumanlar)
                b.cocuklar.push_back(bagla(c, oge, true));
            break;
        }
        }
        return b;
    }

    // Resolves the data band's source, then the group columns, then checks the fixed row of each
    // other source, then binds every band's items. Any failure throws `RaporHatasi` through
    // `veriHatasi`.
    void bagla()
    {
        if (sablon.veri) {
            ana = kaynakBul(sablon.veriKaynagi);
            if (ana < 0) {
                veriHatasi(QStringLiteral("'%1' veri kaynağı verilmedi; verilenler: %2")
                               .arg(sablon.veriKaynagi, kaynakAdlari()),
                           sablon.veri->satir, QStringLiteral("veri"));
            }
            satirSayisi = satirlar(ana).rowCount();
        }
        // Group fields are looked up only in the data band's source.
        for (const Grup &g : sablon.gruplar) {
            const int sutun = satirlar(ana).indexOf(g.alan);
            if (sutun < 0) {
                veriHatasi(QStringLiteral("'%1' veri kaynağında grup alanı '%2' yok; alanları: %3")
                               .arg(sablon.veriKaynagi, g.alan, satirlar(ana).columns().join(QStringLiteral(", "))),
                           g.satir, QStringLiteral("grup"));
            }
            grupSutunlari.push_back(sutun);
        }
        // A source other than the data band's is read at its one fixed row, `kaynak.satir`. An
        // empty source is exempt from the check, and `deger` then returns null for its fields.
        for (int k = 0; k < int(veri.kaynaklar().size()); ++k) {
            const RaporVerisi::Kaynak &kaynak = veri.kaynaklar()[size_t(k)];
            if (k != ana && !kaynak.satirlar->isEmpty() &&
                (kaynak.satir < 0 || kaynak.satir >= kaynak.satirlar->rowCount())) {
                throw RaporHatasi(RaporHatasi::Tur::Veri,
                                  QStringLiteral("'%1' veri kaynağının %2. satırı yok (%3 satır var)")
                                      .arg(kaynak.ad)
                                      .arg(kaynak.satir + 1)
                                      .arg(kaynak.satirlar->rowCount()));
            }
        }
        // The templated bands are bound in turn; `sayfaAltligi` is bound too, even though the
        // layout gives it a fixed height.
        auto bantBagla = [this](const std::optional<Bant> &bant) {
            if (!bant)
                return;
            for (const Oge &oge : bant->ogeler)
                ogeBagla(oge);
        };
        bantBagla(sablon.raporBasligi);
        bantBagla(sablon.sayfaBasligi);
        bantBagla(sablon.sutunBasligi);
        bantBagla(sablon.veri);
        for (const Grup &g : sablon.gruplar) {
            bantBagla(g.baslik);
            bantBagla(g.altlik);
        }
        bantBagla(sablon.ozet);
        bantBagla(sablon.sayfaAltligi);
    }

    // Binds every value of a text's template, in order, so that index i means the same value in
    // both vectors. An image item that names a variable must find a variable, not a field or a
    // built-in.
    void ogeBagla(const Oge &oge)
    {
        if (oge.tur == Oge::Tur::Metin && oge.kalip) {
            std::vector<BagliDugum> bagli;
            for (const MetinKalibi::Deger &d : oge.kalip->degerler())
                bagli.push_back(bagla(d.ifade, oge, false));
            ifadeler.emplace(&oge, std::move(bagli));
        } else if (oge.tur == Oge::Tur::Resim && !oge.resimDegiskeni.isEmpty()) {
            const std::optional<Bag> bag = adBagla(oge.resimDegiskeni);
            // Because `veriHatasi` does not return, `bag` is known to hold a value below this
            // check.
            if (!bag || bag->tur != Bag::Tur::Degisken) {
                veriHatasi(QStringLiteral("resim değişkeni '%1' verilmedi; değişkenler: %2")
                               .arg(oge.resimDegiskeni, degiskenAdlari()),
                           oge.satir, ogeAdi(oge));
            }
            // A null variable is accepted; it gives an empty image, and `ogeCiz` then draws
            // nothing for the item.
            if (bag->deger.typeId() != QMetaType::QImage && !bag->deger.isNull()) {
                veriHatasi(QStringLiteral("resim değişkeni '%1' bir resim (QImage) olmalı").arg(oge.resimDegiskeni),
                           oge.satir, ogeAdi(oge));
            }
            resimler.emplace(&oge, bag->deger.value<QImage>());
        }
    }

    // ----------------------------------------------------------------------------------------
    // Evaluation

    std::pair<int, int> aralik(Kapsam kapsam, const Konum &k) const
    {
        // A scope that was not written is chosen by band: group bands use their group, page bands
        // their page, the data band a running total, and the report header and summary the whole
        // report.
        if (kapsam == Kapsam::Varsayilan) {
            switch (k.bant) {
            case BantTuru::GrupBasligi:
            case BantTuru::GrupAltligi:
                kapsam = Kapsam::Grup;
                break;
            case BantTuru::SayfaBasligi:
            case BantTuru::SutunBasligi:
            case BantTuru::SayfaAltligi:
                kapsam = Kapsam::Sayfa;
                break;
            case BantTuru::Veri:
                kapsam = Kapsam::Birikimli;
                break;
            case BantTuru::RaporBasligi:
            case BantTuru::Ozet:
                kapsam = Kapsam::Rapor;
                break;
            }
        }
        // Returns an inclusive row range. A page with no data rows gives {-1, -2}, so a count is
        // max(0, −2 − (−1) + 1) = 0 and the loops run zero times.
        switch (kapsam) {
        case Kapsam::Grup:
            if (k.grupIlk >= 0)
                return {k.grupIlk, k.grupSon};
            return {0, satirSayisi - 1};
        case Kapsam::Sayfa:
            return {k.sayfaIlk, k.sayfaIlk < 0 ? -2 : k.sayfaSon};
        case Kapsam::Devreden:
            // When nothing was printed before this page, `oncekiSon` is -1 and the range 0..-1 is
            // empty.
            return {0, k.oncekiSon};
        case Kapsam::Birikimli:
            return {0, k.satir};
        case Kapsam::Rapor:
        case Kapsam::Varsayilan:
            break;
        }
        return {0, satirSayisi - 1};
    }

    QVariant hesapla(const BagliDugum &b, const Konum &k) const
    {
        // Evaluates the bound tree for one place in the report. A null result prints as nothing.
        switch (b.tur) {
        case Dugum::Tur::Sayi:
            return b.sayi;
        case Dugum::Tur::Ad:
            return deger(b.bag, k);
        case Dugum::Tur::Eksi: {
            // Negation keeps a non-number as null rather than turning it into a number.
            const std::optional<double> x = sayiMi(hesapla(b.cocuklar[0], k));
            return x ? QVariant(-*x) : QVariant();
        }
        // Any operator other than +, - and * falls to the default branch and divides.
        case Dugum::Tur::Ikili: {
            const double x = sayiDegeri(hesapla(b.cocuklar[0], k));
            const double y = sayiDegeri(hesapla(b.cocuklar[1], k));
            switch (b.islem.unicode()) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            default:
                // A division by zero prints nothing rather than an infinity.
                return y == 0 ? QVariant() : QVariant(x / y);
            }
        }
        case Dugum::Tur::Islev:
            return topla(b, k);
        }
        return {};
    }

    QVariant deger(const Bag &bag, const Konum &k) const
    {
        switch (bag.tur) {
        case Bag::Tur::Alan: {
            // Fields of the data band's source follow the row of the place; other sources always
            // read their fixed row. A row out of range, such as -1 in a header of an empty report,
            // gives null.
            const int satir = bag.kaynak == ana ? k.satir : veri.kaynaklar()[size_t(bag.kaynak)].satir;
            const db::RowSet &rs = satirlar(bag.kaynak);
            if (satir < 0 || satir >= rs.rowCount())
                return {};
            return rs.at(satir, bag.sutun);
        }
        case Bag::Tur::Degisken:
            return bag.deger;
        case Bag::Tur::Yerlesik:
            switch (bag.yerlesik) {
            case Yerlesik::Sayfa:
                return k.sayfa + 1;
            case Yerlesik::ToplamSayfa:
                return k.toplamSayfa;
            case Yerlesik::SatirNo:
                // Both row numbers are 1-based and null where no row applies.
                return k.satir < 0 ? QVariant() : QVariant(k.satir + 1);
            case Yerlesik::GrupSatirNo:
                // Example: a group of rows 10..14 at row 12 gives 12 − 10 + 1 = 3. With no group,
                // `grupIlk` is -1, the `qMax` makes it 0, and the result equals `SatirNo`.
                return k.satir < 0 ? QVariant() : QVariant(k.satir - qMax(k.grupIlk, 0) + 1);
            }
        }
        return {};
    }

    QVariant topla(const BagliDugum &b, const Konum &k) const
    {
        // `Sayi` counts the rows of the range whatever their values: rows 3..7 give 5, and an
        // empty range gives 0.
        const auto [ilk, son] = aralik(b.kapsam, k);
        if (b.islev == Islev::Sayi)
            return qMax(0, son - ilk + 1);
        // When the argument depends on the row alone, a sum or an average over any range costs two
        // lookups in the cached running sums.
        if ((b.islev == Islev::Toplam || b.islev == Islev::Ortalama) && yalnizSatira(b.cocuklar[0])) {
            const Onek &o = onek(b, k);
            // Clamps the range into [0, satirSayisi]. Example with 10 rows and the range 0..-1: a
            // = 0 and z = 0, so the sum is 0 and an average is null.
            const int a = qBound(0, ilk, satirSayisi);
            const int z = qBound(a, son + 1, satirSayisi);
            const double toplam = o.toplam[size_t(z)] - o.toplam[size_t(a)];
            const int adet = o.adet[size_t(z)] - o.adet[size_t(a)];
            if (b.islev == Islev::Toplam)
                return toplam;
            return adet == 0 ? QVariant() : QVariant(toplam / adet);
        }
        double toplam = 0;
        int sayi = 0;
        std::optional<double> enBuyuk, enKucuk;
        // Only the row changes per step; group and page data stay those of the place that asked.
        Konum satirKonumu = k;
        for (int r = qMax(ilk, 0); r <= son && r < satirSayisi; ++r) {
            satirKonumu.satir = r;
            // Non-numbers are skipped: they add nothing to the sum or the count and cannot be the
            // largest or smallest.
            const QVariant v = hesapla(b.cocuklar[0], satirKonumu);
            const std::optional<double> x = sayiMi(v);
            if (!x)
                continue;
            toplam += *x;
            ++sayi;
            enBuyuk = enBuyuk ? qMax(*enBuyuk, *x) : *x;
            enKucuk = enKucuk ? qMin(*enKucuk, *x) : *x;
        }
        switch (b.islev) {
        case Islev::Toplam:
            return toplam;
        case Islev::Ortalama:
            return sayi == 0 ? QVariant() : QVariant(toplam / sayi);
        case Islev::EnBuyuk:
            return enBuyuk ? QVariant(*enBuyuk) : QVariant();
        case Islev::EnKucuk:
            return enKucuk ? QVariant(*enKucuk) : QVariant();
        case Islev::Sayi:
            break;
        }
        return {};
    }

    // True when the expression's value for a row depends on nothing but the row (fields, variables,
    // numbers), so that its running sums can be kept for every place of the report.
    static bool yalnizSatira(const BagliDugum &b)
    {
        // A built-in such as `Sayfa` changes with the place, so one set of running sums cannot
        // serve every place. Nested aggregates are already rejected at binding.
        if (b.tur == Dugum::Tur::Ad && b.bag.tur == Bag::Tur::Yerlesik)
            return false;
        for (const BagliDugum &c : b.cocuklar) {
            if (!yalnizSatira(c))
                return false;
        }
        return true;
    }

    // Computes the running sums once per aggregate node, walking all rows with the caller's place.
    // Since the argument depends only on the row, the sums hold for every later place.
    const Onek &onek(const BagliDugum &b, const Konum &k) const
    {
        const auto bulunan = onekler.find(&b);
        if (bulunan != onekler.end())
            return bulunan->second;
        Onek o;
        o.toplam.assign(size_t(satirSayisi) + 1, 0.0);
        o.adet.assign(size_t(satirSayisi) + 1, 0);
        Konum satirKonumu = k;
        for (int r = 0; r < satirSayisi; ++r) {
            satirKonumu.satir = r;
            const std::optional<double> x = sayiMi(hesapla(b.cocuklar[0], satirKonumu));
            o.toplam[size_t(r) + 1] = o.toplam[size_t(r)] + x.value_or(0.0);
            o.adet[size_t(r) + 1] = o.adet[size_t(r)] + (x ? 1 : 0);
        }
        return onekler.emplace(&b, std::move(o)).first->second;
    }

    // Adapter passed to `MetinKalibi::isle`. It keeps references to its arguments, so it must not
    // outlive that call.
    class Degerler final : public KalipDegerleri
    {
    public:
        Degerler(const Ic &ic, const Oge &oge, const Konum &konum) : m_ic(ic), m_oge(oge), m_konum(konum)
        {
            // `at` throws for a text item that `ogeBagla` never bound.
            m_ifadeler = &ic.ifadeler.at(&oge);
        }
        // A value's own format wins over the item's format when both are set.
        QString metin(int i) const override
        {
            const QString &bicim = m_oge.kalip->degerler()[size_t(i)].bicim;
            return degerMetni(m_ic.hesapla((*m_ifadeler)[size_t(i)], m_konum), bicim.isEmpty() ? m_oge.bicim : bicim);
        }
        bool dolu(int i) const override { return doluMu(m_ic.hesapla((*m_ifadeler)[size_t(i)], m_konum)); }

    private:
        const Ic &m_ic;
        const Oge &m_oge;
        const Konum &m_konum;
        const std::vector<BagliDugum> *m_ifadeler = nullptr;
    };

    // A text without placeholders is returned as it stands, with no evaluation.
    QString metin(const Oge &oge, const Konum &k) const
    {
        if (!oge.kalip || oge.kalip->sabit())
            return oge.metin;
        return oge.kalip->isle(Degerler(*this, oge, k));
    }

    // ----------------------------------------------------------------------------------------
    // Layout

    // The band's height for this place: its own, or more when a stretching text needs it.
    double yukseklik(const Bant &bant, const Konum &k) const
    {
        // Example: a 10 mm band whose item spans 2..8 mm and needs 15 mm grows to 2 + 15 + (10 −
        // 8) = 19 mm.
        double h = bant.yukseklik;
        for (const Oge &oge : bant.ogeler) {
            if (oge.tur != Oge::Tur::Metin || !oge.uzat)
                continue;
            const double gereken = metinYuksekligi(oge, metin(oge, k));
            // The item keeps its distance to the band's bottom edge.
            h = qMax(h, oge.alan.top() + gereken + (bant.yukseklik - oge.alan.bottom()));
        }
        return h;
    }

    // Measures in pixels at `OlcumDpi`, about 47.24 px per mm. The width lost to the padding on
    // both sides is taken off and the width is kept at 1 px or more. The result is never less than
    // the item's own height.
    static double metinYuksekligi(const Oge &oge, const QString &metin)
    {
        const double pikselMm = OlcumDpi / 25.4;
        const QFontMetricsF olcu(yaziTipi(oge.yazi), &olcumAygiti());
        const double genislik = qMax(1.0, (oge.alan.width() - 2 * oge.bosluk) * pikselMm);
        const QRectF kutu = olcu.boundingRect(QRectF(0, 0, genislik, 1e7), metinBayraklari(oge), metin);
        return qMax(oge.alan.height(), kutu.height() / pikselMm + 2 * oge.bosluk);
    }

    // Per row, the outermost group level that starts there (the number of groups: none starts).
    void gruplariBul()
    {
        // Row 0 always starts every group level (0). A later row starts the outermost level whose
        // column differs from the row above; if none differs, the value stays G.
        const int G = int(grupSutunlari.size());
        degisim.assign(size_t(satirSayisi), G);
        if (G == 0)
            return;
        const db::RowSet &rs = satirlar(ana);
        for (int r = 0; r < satirSayisi; ++r) {
            if (r == 0) {
                degisim[0] = 0;
                continue;
            }
            for (int g = 0; g < G; ++g) {
                const int s = grupSutunlari[size_t(g)];
                // Nullness is compared as well as text, so a null value and a value whose text
                // looks the same still start a new group.
                if (rs.isNull(r, s) != rs.isNull(r - 1, s) || rs.text(r, s) != rs.text(r - 1, s)) {
                    degisim[size_t(r)] = g;
                    break;
                }
            }
        }
        // A group of level g starts where a group of its level or an outer one changes.
        grupBaslari.assign(size_t(G), std::vector<int>(size_t(satirSayisi)));
        grupSonlari.assign(size_t(G), std::vector<int>(size_t(satirSayisi)));
        for (int g = 0; g < G; ++g) {
            std::vector<int> &baslar = grupBaslari[size_t(g)];
            std::vector<int> &sonlar = grupSonlari[size_t(g)];
            for (int r = 0; r < satirSayisi; ++r)
                baslar[size_t(r)] = degisim[size_t(r)] <= g ? r : baslar[size_t(r - 1)];
            for (int r = satirSayisi - 1; r >= 0; --r) {
                // A group ends at the last row, or where the next row starts this level or an
                // outer one.
                const bool sonSatir = r + 1 == satirSayisi || degisim[size_t(r + 1)] <= g;
                sonlar[size_t(r)] = sonSatir ? r : sonlar[size_t(r + 1)];
            }
        }
    }

    // The rows of the group of level g around row r.
    std::pair<int, int> grupAraligi(int g, int r) const
    {
        // Valid only after `gruplariBul`, and only for 0 ≤ r < satirSayisi.
        return {grupBaslari[size_t(g)][size_t(r)], grupSonlari[size_t(g)][size_t(r)]};
    }

    // Walks the data rows once, appending bands to `m_ic.sayfalar`. `m_y` is the height used so
    // far on the current page, and `m_govdeSonu` is the bottom of the body, above the space kept
    // for the page footer.
    class Dizici
    {
    public:
        explicit Dizici(Ic &ic) : m_ic(ic), m_s(ic.sablon)
        {
            m_alan = m_s.yaziAlani().height();
            // The page footer's height is set aside on every page, whether or not the body reaches
            // it.
            m_govdeSonu = m_alan - (m_s.sayfaAltligi ? m_s.sayfaAltligi->yukseklik : 0);
        }

        void diz()
        {
            const int n = m_ic.satirSayisi;
            const int G = int(m_s.gruplar.size());
            // The first page opens even with no rows, so there is always at least one page,
            // carrying the report header.
            sayfaAc(true, n > 0 ? 0 : -1);
            for (int r = 0; r < n; ++r) {
                const int L0 = m_ic.degisim[size_t(r)];
                // A group that asks for its own page starts one, unless nothing is printed yet.
                bool yeniSayfa = false;
                // Headers of the groups starting at row r are measured together with the data
                // band. This way a header never ends a page without its first row below it.
                for (int g = L0; g < G; ++g)
                    yeniSayfa = yeniSayfa || (m_s.gruplar[size_t(g)].yeniSayfa && r > 0);
                std::vector<std::pair<const Bant *, Konum>> basliklar;
                for (int g = L0; g < G; ++g) {
                    if (const auto &b = m_s.gruplar[size_t(g)].baslik)
                        basliklar.push_back({&*b, grupKonumu(BantTuru::GrupBasligi, g, r)});
                }
                const Konum satirKonumu = veriKonumu(r);
                double gereken = m_ic.yukseklik(*m_s.veri, satirKonumu);
                for (const auto &[bant, konum] : basliklar)
                    gereken += m_ic.yukseklik(*bant, konum);
                // A fresh page never breaks, so a band taller than the body is still placed once.
                // The 1e-9 absorbs rounding when bands fill the page exactly.
                if (!m_taze && (yeniSayfa || m_y + gereken > m_govdeSonu + 1e-9)) {
                    sayfaKapat();
                    sayfaAc(false, r);
                    // Groups that go on from the page before repeat their headers when they ask to.
                    for (int g = 0; g < L0; ++g) {
                        const Grup &grup = m_s.gruplar[size_t(g)];
                        if (grup.tekrarla && grup.baslik)
                            yerlestir(*grup.baslik, grupKonumu(BantTuru::GrupBasligi, g, r));
                    }
                }
                for (const auto &[bant, konum] : basliklar)
                    yerlestir(*bant, konum);
                yerlestir(*m_s.veri, satirKonumu);
                Sayfa &sayfa = m_ic.sayfalar.back();
                if (sayfa.ilk < 0)
                    sayfa.ilk = r;
                sayfa.son = r;
                m_taze = false;

                // The next row's start level decides which groups end here; the last row ends them
                // all (0). Example with G = 2 and `degisim[r + 1]` = 1: only level 1's footer is
                // printed.
                const int bitenIlk = r + 1 < n ? m_ic.degisim[size_t(r + 1)] : 0;
                for (int g = G - 1; g >= bitenIlk; --g) {
                    if (const auto &altlik = m_s.gruplar[size_t(g)].altlik)
                        sigdirVeYerlestir(*altlik, grupKonumu(BantTuru::GrupAltligi, g, r), r + 1 < n ? r + 1 : -1);
                }
            }
            if (m_s.ozet) {
                Konum k;
                k.bant = BantTuru::Ozet;
                // The summary shows the last row, which is -1 when there are no rows.
                k.satir = n - 1;
                sigdirVeYerlestir(*m_s.ozet, k, -1);
            }
            sayfaKapat();
        }

    private:
        Konum veriKonumu(int r) const
        {
            Konum k;
            k.bant = BantTuru::Veri;
            k.satir = r;
            // The data band's group is the innermost level around the row.
            if (!m_s.gruplar.empty())
                std::tie(k.grupIlk, k.grupSon) = m_ic.grupAraligi(int(m_s.gruplar.size()) - 1, r);
            sayfaBilgisi(k);
            return k;
        }

        Konum grupKonumu(BantTuru tur, int g, int r) const
        {
            Konum k;
            k.bant = tur;
            std::tie(k.grupIlk, k.grupSon) = m_ic.grupAraligi(g, r);
            // A group header shows the group's first row, its footer the last, as they are printed.
            k.satir = tur == BantTuru::GrupBasligi ? k.grupIlk : k.grupSon;
            sayfaBilgisi(k);
            return k;
        }

        // Fills in the page as it stands at the time of the call, so the page rows seen while
        // measuring are those placed so far. `sayfaCiz` replaces these with the finished page's
        // values when drawing.
        void sayfaBilgisi(Konum &k) const
        {
            if (m_ic.sayfalar.empty())
                return;
            const Sayfa &s = m_ic.sayfalar.back();
            k.sayfa = int(m_ic.sayfalar.size()) - 1;
            k.sayfaIlk = s.ilk;
            k.sayfaSon = s.son;
            k.oncekiSon = s.oncekiSon;
        }

        void sayfaAc(bool ilk, int satir)
        {
            Sayfa s;
            // A page without rows passes on the earlier page's `oncekiSon`, so `Devreden` keeps
            // counting across it.
            s.oncekiSon = m_ic.sayfalar.empty() ? -1
                                                : (m_ic.sayfalar.back().son >= 0 ? m_ic.sayfalar.back().son
                                                                                 : m_ic.sayfalar.back().oncekiSon);
            m_ic.sayfalar.push_back(std::move(s));
            m_y = 0;
            // Headers show the row that opens the page, or the last row when none is given.
            const int gosterilen = satir >= 0 ? satir : m_ic.satirSayisi - 1;
            auto yerlestirSabit = [&](const std::optional<Bant> &bant, BantTuru tur) {
                if (!bant)
                    return;
                Konum k;
                k.bant = tur;
                k.satir = gosterilen;
                sayfaBilgisi(k);
                yerlestir(*bant, k);
            };
            if (ilk)
                yerlestirSabit(m_s.raporBasligi, BantTuru::RaporBasligi);
            yerlestirSabit(m_s.sayfaBasligi, BantTuru::SayfaBasligi);
            yerlestirSabit(m_s.sutunBasligi, BantTuru::SutunBasligi);
            // Marked fresh after the headers, so headers alone never force another break.
            m_taze = true;
        }

        // Does nothing when there is no page footer. The footer is pinned to the bottom of the
        // writing area, whatever `m_y` is, and shows the page's last row or the last row before
        // it.
        void sayfaKapat()
        {
            if (!m_s.sayfaAltligi)
                return;
            Sayfa &s = m_ic.sayfalar.back();
            Yerlesim y;
            y.bant = &*m_s.sayfaAltligi;
            // The footer keeps its own height: the room for it is reserved before the page fills.
            y.yukseklik = m_s.sayfaAltligi->yukseklik;
            y.ust = m_alan - y.yukseklik;
            y.konum.bant = BantTuru::SayfaAltligi;
            y.konum.satir = s.son >= 0 ? s.son : s.oncekiSon;
            s.bantlar.push_back(y);
        }

        // A band after the rows (a group footer, the summary) goes to the next page when it does not
        // fit; `sonrakiSatir` is the row the new page's headers show.
        void sigdirVeYerlestir(const Bant &bant, Konum k, int sonrakiSatir)
        {
            // The page is refreshed before measuring, and again after a break, so the band
            // measures against the page it lands on.
            sayfaBilgisi(k);
            const double h = m_ic.yukseklik(bant, k);
            if (!m_taze && m_y + h > m_govdeSonu + 1e-9) {
                sayfaKapat();
                sayfaAc(false, sonrakiSatir >= 0 ? sonrakiSatir : k.satir);
                sayfaBilgisi(k);
            }
            yerlestir(bant, k);
            m_taze = false;
        }

        // Takes the place by value and updates its page data; the height is measured again here
        // and added to `m_y`.
        void yerlestir(const Bant &bant, Konum k)
        {
            sayfaBilgisi(k);
            Yerlesim y;
            y.bant = &bant;
            y.ust = m_y;
            y.yukseklik = m_ic.yukseklik(bant, k);
            y.konum = k;
            m_ic.sayfalar.back().bantlar.push_back(y);
            m_y += y.yukseklik;
        }

        Ic &m_ic;
        const Sablon &m_s;
        double m_alan = 0;
        double m_govdeSonu = 0;
        double m_y = 0;
        bool m_taze = true; // nothing but the page's own bands on it yet
    };

    // ----------------------------------------------------------------------------------------
    // Drawing

    void sayfaCiz(QPainter &p, int no) const
    {
        // `at` throws for a page number out of range.
        const Sayfa &sayfa = sayfalar.at(size_t(no));
        // Millimetres become device pixels through the device's logical DPI, so one page draws at
        // the right size on any device.
        const double ox = p.device()->logicalDpiX() / 25.4;
        const double oy = p.device()->logicalDpiY() / 25.4;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF alan = sablon.yaziAlani();
        for (const Yerlesim &y : sayfa.bantlar) {
            Konum k = y.konum;
            k.sayfa = no;
            k.toplamSayfa = int(sayfalar.size());
            k.sayfaIlk = sayfa.ilk;
            k.sayfaSon = sayfa.son;
            k.oncekiSon = sayfa.oncekiSon;
            // The amount the band stretched during layout; only items marked `uzat` take it, and
            // the others keep their size.
            const double uzama = y.yukseklik - y.bant->yukseklik;
            for (const Oge &oge : y.bant->ogeler) {
                QRectF r = oge.alan.translated(alan.left(), alan.top() + y.ust);
                if (oge.uzat)
                    r.setHeight(r.height() + uzama);
                const QRectF px(r.left() * ox, r.top() * oy, r.width() * ox, r.height() * oy);
                ogeCiz(p, oge, px, k, ox);
            }
        }
        p.restore();
    }

    void ogeCiz(QPainter &p, const Oge &oge, const QRectF &px, const Konum &k, double olcek) const
    {
        // Pen width in millimetres scaled to pixels. Flat caps keep lines from running past their
        // ends.
        const QPen kalem(oge.renk, qMax(0.0, oge.kalinlik) * olcek, Qt::SolidLine, Qt::FlatCap);
        switch (oge.tur) {
        case Oge::Tur::Cizgi:
            if (oge.kalinlik > 0) {
                p.setPen(kalem);
                // A line runs from the top-left to the bottom-right of its box, so a box of zero
                // height gives a horizontal line.
                p.drawLine(px.topLeft(), px.bottomRight());
            }
            return;
        case Oge::Tur::Dikdortgen:
            if (oge.zemin.isValid())
                p.fillRect(px, oge.zemin);
            kenarlar(p, oge, px, kalem);
            return;
        case Oge::Tur::Resim: {
            const auto bulunan = resimler.find(&oge);
            // An image taken from a variable wins over the item's own image.
            const QImage &resim = bulunan != resimler.end() ? bulunan->second : oge.resim;
            if (resim.isNull())
                return;
            QRectF hedef = px;
            if (oge.oranKoru) {
                // Example: a 200×100 image in a 50×50 box is drawn 50×25, centred in the box.
                const QSizeF boy = QSizeF(resim.size()).scaled(px.size(), Qt::KeepAspectRatio);
                hedef = QRectF(QPointF(0, 0), boy);
                hedef.moveCenter(px.center());
            }
            p.drawImage(hedef, resim);
            return;
        }
        case Oge::Tur::Metin:
            break;
        }
        // Background first, then the text inset by `bosluk`, then the borders on top.
        if (oge.zemin.isValid())
            p.fillRect(px, oge.zemin);
        const QString yazi = metin(oge, k);
        if (!yazi.isEmpty()) {
            p.save();
            // A wrapped text keeps to its box; a single line is not cut, so that an amount wider than
            // its column shows as an overlap instead of losing its first digits without a trace.
            if (oge.sar)
                p.setClipRect(px, Qt::IntersectClip);
            p.setFont(yaziTipi(oge.yazi));
            p.setPen(oge.renk);
            const double b = oge.bosluk * olcek;
            p.drawText(px.adjusted(b, b, -b, -b), metinBayraklari(oge), yazi);
            p.restore();
        }
        kenarlar(p, oge, px, kalem);
    }

    // Draws the sides whose Qt edge flags are set in `cerceve`, and nothing when the width is zero
    // or less.
    static void kenarlar(QPainter &p, const Oge &oge, const QRectF &px, const QPen &kalem)
    {
        if (!oge.cerceve || oge.kalinlik <= 0)
            return;
        p.setPen(kalem);
        if (oge.cerceve & Qt::LeftEdge)
            p.drawLine(px.topLeft(), px.bottomLeft());
        if (oge.cerceve & Qt::TopEdge)
            p.drawLine(px.topLeft(), px.topRight());
        if (oge.cerceve & Qt::RightEdge)
            p.drawLine(px.topRight(), px.bottomRight());
        if (oge.cerceve & Qt::BottomEdge)
            p.drawLine(px.bottomLeft(), px.bottomRight());
    }
};

// Binding must come before `gruplariBul`, which needs `ana` and `grupSutunlari`. Layout needs both
// before it. A data error throws out of the constructor.
Rapor::Rapor(Sablon sablon, RaporVerisi veri) : d(std::make_unique<Ic>())
{
    d->sablon = std::move(sablon);
    d->veri = std::move(veri);
    d->bagla();
    d->gruplariBul();
    Ic::Dizici(*d).diz();
}

Rapor::~Rapor() = default;
Rapor::Rapor(Rapor &&) noexcept = default;
Rapor &Rapor::operator=(Rapor &&) noexcept = default;

const Sablon &Rapor::sablon() const
{
    return d->sablon;
}

int Rapor::sayfaSayisi() const
{
    return int(d->sayfalar.size());
}

QPageLayout Rapor::sayfaDuzeni() const
{
    // A5 when asked for; any other paper size is A4.
    const QPageSize boy(d->sablon.kagit == Kagit::A5 ? QPageSize::A5 : QPageSize::A4);
    return QPageLayout(boy, d->sablon.yon == Yon::Yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void Rapor::sayfaCiz(QPainter &ressam, int sayfa) const
{
    d->sayfaCiz(ressam, sayfa);
}

// Pixel size is millimetres / 25.4 × dpi; for example, 210 mm at 96 dpi is 794 px. The image's
// dots per meter are set, so the logical DPI in `sayfaCiz` matches `dpi`.
QImage Rapor::sayfaResmi(int sayfa, double dpi) const
{
    const QSizeF mm = d->sablon.sayfaBoyu();
    QImage resim(qMax(1, qRound(mm.width() / 25.4 * dpi)), qMax(1, qRound(mm.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    const int noktaMetre = qRound(dpi / 0.0254);
    resim.setDotsPerMeterX(noktaMetre);
    resim.setDotsPerMeterY(noktaMetre);
    resim.fill(Qt::white);
    QPainter p(&resim);
    d->sayfaCiz(p, sayfa);
    return resim;
}

void Rapor::ciz(QPagedPaintDevice &aygit, int ilk, int son) const
{
    // A negative or too-large end means the last page. The start is then clamped to 0..son, so at
    // least one page is drawn.
    if (son < 0 || son >= sayfaSayisi())
        son = sayfaSayisi() - 1;
    ilk = qBound(0, ilk, son);
    const QPageLayout duzen = sayfaDuzeni();
    aygit.setPageSize(duzen.pageSize());
    aygit.setPageOrientation(duzen.orientation());
    // A printer may refuse margins below its own; the drawing is moved by what it keeps.
    aygit.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&aygit))
        throw RaporHatasi(RaporHatasi::Tur::Cikti,
                          QStringLiteral("Rapor çıktısı başlatılamadı: %1").arg(d->sablon.baslik));
    // The top-left of the area the device keeps. Translating back by it puts page coordinates at
    // the paper's edge.
    const QPointF kayma = aygit.pageLayout().paintRectPixels(aygit.logicalDpiX()).topLeft();
    for (int s = ilk; s <= son; ++s) {
        if (s > ilk)
            aygit.newPage();
        p.save();
        p.translate(-kayma);
        d->sayfaCiz(p, s);
        p.restore();
    }
    if (!p.end())
        throw RaporHatasi(RaporHatasi::Tur::Cikti,
                          QStringLiteral("Rapor çıktısı tamamlanamadı: %1").arg(d->sablon.baslik));
}

// The PDF's resolution matches the measuring resolution, so texts wrap as they were measured. Any
// failure while drawing is reported with the file's path.
void Rapor::pdfYaz(const QString &yol) const
{
    QPdfWriter yazici(yol);
    yazici.setResolution(int(OlcumDpi));
    yazici.setTitle(d->sablon.baslik);
    yazici.setCreator(QStringLiteral("Velmora"));
    try {
        ciz(yazici);
    } catch (const RaporHatasi &) {
        throw RaporHatasi(RaporHatasi::Tur::Cikti, QStringLiteral("PDF dosyası yazılamadı: %1").arg(yol));
    }
}

} // namespace rapor
