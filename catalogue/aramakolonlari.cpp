/*
 * Describes the search grid's columns and turns row values into hint texts, with no database
 * access. AramaKolonlari builds every column through the helpers kolon and sayi, which give each
 * column a centred header and, for numbers, a format and right alignment. simgeler turns
 * code-to-picture pairs into the icon maps the columns show, and the same status map serves every
 * stock-state column. KolonAnahtarlari ties layout keys to those columns by their given names. The
 * free functions at the end build hint texts from single values.
 */
#include "catalogue/aramakolonlari.h"

#include "db/rowset.h"
#include "platform/format.h"
#include "widgets/gridformat.h"

namespace {

const QString Adet = QStringLiteral(",0.;-,0.");
const QString &Para = format::ParaFormati;
const QString ParaTL = QStringLiteral(",0.00 TL;-,0.00 TL");

// Captions and hints hold Turkish letters, so they are read as UTF-8.
QString u(const char *metin)
{
    return QString::fromUtf8(metin);
}

GridColumn kolon(const char *ad, const char *alan, const char *baslik, int genislik)
{
    // The given name and the field go through fromLatin1, so they must stay plain ASCII; only the
    // caption goes through u.
    GridColumn c = gridColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), u(baslik), genislik);
    c.centredHeader();
    return c;
}

// Numeric columns get their display format and right alignment here; a caller that wants another
// alignment chains align() afterwards, as the order-quantity columns do.
GridColumn sayi(const char *ad, const char *alan, const char *baslik, int genislik, const QString &bicim)
{
    GridColumn c = kolon(ad, alan, baslik, genislik);
    c.format(bicim).align(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

QHash<QString, QIcon> simgeler(std::initializer_list<std::pair<const char *, const char *>> liste)
{
    QHash<QString, QIcon> harita;
    // Keys are the cell values as text. QHash::insert overwrites a repeated key, so the last
    // picture given for a code is the one kept.
    for (const auto &[kod, resim] : liste)
        harita.insert(QString::fromLatin1(kod), aramaSimgesi(QString::fromLatin1(resim)));
    return harita;
}

QHash<QString, QIcon> durumSimgeleri()
{
    // "3ARA" has a picture here, though StokDurumuIpucu gives it no text.
    return simgeler({{"1VAR", "durum_var"},
                     {"2KRT", "durum_kritik"},
                     {"3YOL", "durum_yol"},
                     {"4SU", "durum_siparis"},
                     {"5YOK", "durum_yok"},
                     {"3ARA", "durum_ara"},
                     {"3MAL", "durum_malkabul"}});
}

} // namespace

QHash<QString, QIcon> StokDurumSimgeleri()
{
    // Returns a new hash on each call, built from the same table the search grid's status columns
    // use.
    return durumSimgeleri();
}

QIcon aramaSimgesi(const QString &ad)
{
    return QIcon(QStringLiteral(":/catalogue/") + ad + QStringLiteral(".svg"));
}

void ResimKolonunuAyarla(GridColumn &c, bool katalog)
{
    // The catalogue branch drops the icon map, so the cell shows the product picture from STOK_IMG
    // instead of an icon for its value. The list branch puts back the IMG field and the icon for
    // "1".
    if (katalog) {
        c.field = QStringLiteral("STOK_IMG");
        c.kind = GridColumn::Kind::Picture;
        c.icons.clear();
        c.width = 200;
    } else {
        c.field = QStringLiteral("IMG");
        c.iconItems(simgeler({{"1", "resim"}}));
        c.width = 42;
    }
}

void MuadilSimgeleriniAyarla(GridColumn &c, bool muadilVarYok)
{
    // When the setting is off, both codes map to the same picture, so the stock difference no
    // longer shows.
    if (muadilVarYok)
        c.iconItems(simgeler({{"1", "muadil_var"}, {"2", "muadil_yok"}}));
    else
        c.iconItems(simgeler({{"1", "muadil"}, {"2", "muadil"}}));
}

// The given names used here are the ones KolonAnahtarlari refers to. Renaming a column here means
// changing it there too.
QList<GridColumn> AramaKolonlari()
{
    QList<GridColumn> k;
    GridColumn resim = kolon("grdAramaViewResim", "IMG", "", 42);
    ResimKolonunuAyarla(resim, false);
    resim.headerIcon = aramaSimgesi(QStringLiteral("resim"));
    k << resim.hidden();
    k << kolon("grdAramaViewstokkodu", "stok_kodu", "STOK KODU", 110);
    k << kolon("grdAramaViewStokAdi", "stok_adi", "ÜRÜN ADI", 280);
    k << kolon("grdAramaViewStokNot", "STOKNOT", "Not", 30).iconItems(simgeler({{"1", "not"}}));
    k << kolon("grdAramaViewUreticiKodu", "uretici_kodu", "ORJİNAL KODU", 80);
    k << kolon("grdAramaViewMarka", "Marka", "TEDARİKÇİ", 80);
    k << kolon("grdAramaViewAciklama", "ACIKLAMA", "AÇIKLAMA", 100).hidden();
    k << kolon("grdAramaViewAciklama1", "ACIKLAMA1", "", 80).hidden();
    k << kolon("grdAramaViewAciklama2", "ACIKLAMA2", "", 80).hidden();
    k << kolon("grdAramaViewStokIcon", "STOKICON", "Alım / Sepet", 60)
             .iconItems(simgeler({{"1", "alim_1"},
                                  {"2", "alim_2"},
                                  {"3", "alim_3"},
                                  {"12", "alim_12"},
                                  {"13", "alim_13"},
                                  {"23", "alim_23"},
                                  {"123", "alim_123"}}));
    k << kolon("grdAramaViewArac", "arac_marka", "ARAÇ", 80);
    // Built with the in-stock and not-in-stock pair; MuadilSimgeleriniAyarla can swap these for
    // the single picture later.
    GridColumn muadil = kolon("grdAramaViewmuadil", "muadil", "MUADİL", 100);
    muadil.hintText(u("Muadillerin gelmesi için çif tıklayınız.."));
    MuadilSimgeleriniAyarla(muadil, true);
    k << muadil.hidden();
    k << kolon("grdAramaViewtamamlayici", "tamamlayici", "T", 30)
             .hintText(u("Tamamlayıcı Ürün"))
             .iconItems(simgeler({{"1", "tamamlayici"}}));
    k << kolon("grdAramaViewKampanyaAciklama", "KMP_ACIKLAMA", "KMP", 36).iconItems(simgeler({{"1", "kmp"}})).hidden();
    k << kolon("grdAramaViewBirim", "olcu_br1", "BİRİM", 45).align(Qt::AlignCenter);
    k << sayi("grdAramaViewMinSipAdet", "br1_payda", "MİN. SİP. ADET", 60, Adet).align(Qt::AlignCenter);
    k << sayi("grdAramaViewKoliAdet", "br2_payda", "KOLİ ADET", 40, Adet).align(Qt::AlignCenter);
    // Each stock-state column gets its own copy of the same status map, so the three shown columns
    // and the hidden fourth all read the same codes.
    k << kolon("grdAramaViewStokDurumu", "stok_durum", "Stok ", 50).iconItems(durumSimgeleri());
    k << kolon("grdAramaViewStokDurumu1", "stok_durum1", "2", 50).iconItems(durumSimgeleri());
    k << kolon("grdAramaViewStokDurumu2", "stok_durum2", "3", 50).iconItems(durumSimgeleri());
    k << kolon("grdAramaViewStokDurumu3", "", "4", 50).iconItems(durumSimgeleri()).hidden();
    k << kolon("grdAramaViewFabrikaStok", "TSTOKDURUM", "Fabrika Stok", 50)
             .iconItems(simgeler({{"1", "fabrika"}}), Qt::AlignRight | Qt::AlignVCenter);
    k << sayi("grdAramaViewGiris", "GIRISMIK", "GİRİŞ", 35, Adet).hidden();
    k << sayi("grdAramaViewCikis", "CIKISMIK", "ÇIKIŞ", 35, Adet).hidden();
    k << sayi("grdAramaViewBakiye", "stok_bakiye", "BAKIYE", 50, Adet).hidden();
    k << sayi("grdAramaViewBakiye1", "stok_bakiye1", "DEPO", 50, Adet).hidden();
    k << sayi("grdAramaViewBakiye2", "stok_bakiye2", "DEPO 3", 50, Adet).hidden();
    k << sayi("grdAramaViewBakiye3", "stok_bakiye3", "", 50, Adet).hidden();
    k << kolon("grdAramaViewKampanya", "KAMPANYA", "KMP", 40)
             .iconItems(simgeler({{"1", "kampanya_net"}, {"2", "kampanya_yuzde"}}));
    k << sayi("grdAramaViewDovizFiat", "DOV_FIAT", "DÖVİZ FİYATI", 60, Para);
    k << kolon("grdAramaViewDovizTipi", "DOVIZ_ACIKLAMA", "DÖVİZ TİPİ", 50);
    k << sayi("grdAramaViewListeFiyati", "LISTE_FIAT", "LİSTE FİYATI", 60, Para);
    k << sayi("grdAramaViewKampanyaFiyati", "", "KAMPANYA FIYATI", 80, Para);
    k << kolon("grdAramaViewPuan", "STOKPUAN", "Puan", 40).hidden();
    k << kolon("grdAramaViewPuanDeger", "STOKPUANDEGER", "Stok puan Değeri", 60).hidden();
    k << sayi("grdAramaViewIsk1", "oran1", "İSK1 %", 30, Adet);
    k << sayi("grdAramaViewIsk2", "oran2", "İSK2 %", 30, Adet);
    k << sayi("grdAramaViewIsk3", "oran3", "İSK3 %", 30, Adet);
    k << sayi("grdAramaViewIsk4", "oran4", "İSK1 %", 30, Adet);
    k << sayi("grdAramaViewIsk5", "ORAN5", "KMP %", 30, Adet);
    k << sayi("grdAramaViewIsk6", "ORAN6", "İSK6 %", 30, Adet);
    k << sayi("grdAramaViewIsk7", "ORAN7", "", 30, Adet);
    k << sayi("grdAramaViewNetMaliyet", "netmaliyet", "NET MALİYET", 60, ParaTL);
    k << sayi("grdAramaViewKDVDahilMaliyet", "KDVNETMALIYET", "KDV DAHİL NET MALİYET", 85, ParaTL)
             .style(GridStyleName::Cost);
    k << sayi("grdAramaViewSizinFiat", "sizin_fiat", "SATIŞ FİYATINIZ", 70, ParaTL);
    k << kolon("grdAramaViewRafKodu", "raf_kodu", "Raf Kodu", 70).align(Qt::AlignLeft | Qt::AlignVCenter);
    k << kolon("grdAramaViewRenk1", "RENK1", "", 30).hidden();
    k << kolon("grdAramaViewRenk2", "RENK2", "", 30).hidden();
    return k;
}

const QList<KolonAnahtari> &KolonAnahtarlari()
{
    // Builds one entry. The panel list is left empty for every key except the seven discount keys,
    // which also name their pnlIskonto label and field.
    auto a = [](const char *anahtar, std::initializer_list<const char *> kolonlar,
                std::initializer_list<const char *> panel = {}) {
        KolonAnahtari k;
        // Keys are compared lower-cased: "KL_KOLIADEDI" is stored as "kl_koliadedi", and
        // "kl_TedarikciDurum" as "kl_tedarikcidurum".
        k.anahtar = QString::fromLatin1(anahtar).toLower();
        for (const char *c : kolonlar)
            k.kolonlar << QString::fromLatin1(c);
        for (const char *p : panel)
            k.panelAlanlari << QString::fromLatin1(p);
        return k;
    };
    // In the order the layout statement reads them.
    static const QList<KolonAnahtari> liste = {
        a("kl_resim", {"grdAramaViewResim"}),
        a("kl_stok_kodu", {"grdAramaViewstokkodu"}),
        a("kl_stok_adi", {"grdAramaViewStokAdi"}),
        a("kl_marka", {"grdAramaViewMarka"}),
        a("kl_arac", {"grdAramaViewArac"}),
        a("kl_TedarikciDurum", {"grdAramaViewFabrikaStok"}),
        a("kl_birim", {"grdAramaViewBirim"}),
        a("kl_min_siparisadet", {"grdAramaViewMinSipAdet"}),
        a("kl_stok_durumu", {"grdAramaViewStokDurumu"}),
        a("kl_bakiye", {"grdAramaViewBakiye"}),
        a("kl_liste_fiyati", {"grdAramaViewListeFiyati"}),
        a("kl_ureticikodu", {"grdAramaViewUreticiKodu"}),
        a("kl_stoknot", {"grdAramaViewStokNot"}),
        a("kl_isk1", {"grdAramaViewIsk1"}, {"lblGenel1", "numGenel1"}),
        a("kl_isk2", {"grdAramaViewIsk2"}, {"lblGenel2", "numGenel2"}),
        a("kl_isk3", {"grdAramaViewIsk3"}, {"lblGenel3", "numGenel3"}),
        a("kl_isk4", {"grdAramaViewIsk4"}, {"lblSatir1", "numSatir1"}),
        a("kl_isk5", {"grdAramaViewIsk5"}, {"lblSatir2", "numSatir2"}),
        a("kl_isk6", {"grdAramaViewIsk6"}, {"lblSatir3", "numSatir3"}),
        a("kl_isk7", {"grdAramaViewIsk7"}, {"lblSatir4", "numSatir4"}),
        a("kl_net_maliyet", {"grdAramaViewNetMaliyet"}),
        a("kl_kdv_dahil_net_maliyet", {"grdAramaViewKDVDahilMaliyet"}),
        a("kl_sizin_fiyatiniz", {"grdAramaViewSizinFiat"}),
        a("kl_muadil", {"grdAramaViewmuadil"}),
        a("kl_tamamlayici", {"grdAramaViewtamamlayici"}),
        a("kl_kampanya_fiyati", {"grdAramaViewKampanyaFiyati"}),
        a("kl_rafkodu", {"grdAramaViewRafKodu"}),
        a("kl_kampanya", {"grdAramaViewKampanya"}),
        a("kl_dovizfiat", {"grdAramaViewDovizFiat"}),
        a("kl_doviztipi", {"grdAramaViewDovizTipi"}),
        a("KL_KOLIADEDI", {"grdAramaViewKoliAdet"}),
    };
    return liste;
}

QString AlimSepetIpucu(const QString &kod)
{
    static const QHash<QString, QString> metinler = {
        {QStringLiteral("1"), u("Bu sene almış")},
        {QStringLiteral("2"), u("Geçen sene almış")},
        {QStringLiteral("3"), u("Sepette var")},
        {QStringLiteral("12"), u("Bu Sene ve geçen sene almış")},
        {QStringLiteral("13"), u("Bu Sene almış ve sepette var")},
        {QStringLiteral("23"), u("Geçen Sene almış ve sepette var")},
        {QStringLiteral("123"), u("Bu Sene, geçen sene almış ve sepette var")},
    };
    // An unlisted code, such as "21" or an empty text, gives an empty hint.
    return metinler.value(kod);
}

QString MuadilIpucu(qint64 deger, bool muadilVarYok)
{
    // With muadilVarYok off, codes 1 and 2 give the same text, to match the single picture. Any
    // other value gives an empty hint.
    if (deger == 1)
        return muadilVarYok ? u("Muadili var, stokta mevcut") : u("Muadili var");
    if (deger == 2)
        return muadilVarYok ? u("Muadili var, stokta mevcut değil") : u("Muadili var");
    return {};
}

QString KampanyaIpucu(qint64 deger)
{
    // The two codes match the two KAMPANYA pictures; any other value gives an empty hint.
    if (deger == 1)
        return u("Net Fiyat Kampanyası");
    if (deger == 2)
        return u("Yüzde Kampanyası");
    return {};
}

QString StokDurumuIpucu(const QString &kod)
{
    static const QHash<QString, QString> metinler = {
        {QStringLiteral("1VAR"), u("Stok Var")},
        {QStringLiteral("5YOK"), u("Stok Yok")},
        {QStringLiteral("2KRT"), u("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), u("Stok Tedarik Sürecinde")},
        {QStringLiteral("4SU"), u("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("3MAL"), u("Mal Kabul Aşamasında.")},
    };
    // "3ARA" and any unlisted code give an empty text.
    return metinler.value(kod);
}

QString IskontoOzeti(const QList<double> &iskontolar, double netMaliyet, double kdvNetMaliyet)
{
    QString metin = u("İskonto : %");
    // Only the first seven entries are read. The separator depends on the position i and not on
    // how many were written, so a skipped zero does not shift the others.
    for (int i = 0; i < iskontolar.size() && i < 7; ++i) {
        const double d = iskontolar.at(i);
        // The negated test skips NaN as well as zero and negative values.
        if (!(d > 0))
            continue;
        const QString sayi = gridformat::shortest(d);
        // For {10, 5, 0, 3, 2}: 10 gets "+", 5 gets "+", 0 is skipped, 3 is written bare, and 2 is
        // preceded by "+". If shortest writes whole numbers without decimals, the text is "İskonto
        // : %10+5+3+2".
        if (i < 3)
            metin += sayi + QLatin1Char('+');
        else if (i == 3)
            metin += sayi;
        else
            metin += QLatin1Char('+') + sayi;
    }
    const QString &bicim = format::IpucuParaFormati;
    // Lines are broken with "\r". Both prices use the hint money format, with " TL" appended to
    // each.
    return metin + QStringLiteral("\r\r") + u("Net Fiyat : ") + format::number(netMaliyet, bicim) +
           QStringLiteral(" TL") + QLatin1Char('\r') + u("KDV'li Net Fiyat : ") + format::number(kdvNetMaliyet, bicim) +
           QStringLiteral(" TL");
}

QString TarihMetni(const QVariant &deger)
{
    // NULL gives an empty text. A value that does not convert to a date is shown as its own text.
    if (deger.isNull())
        return {};
    const QDateTime an = db::RowSet::toDateTime(deger);
    if (!an.isValid())
        return deger.toString();
    // A value whose time is exactly midnight is shown as a date only, even when 00:00:00 was the
    // real time.
    if (an.time() == QTime(0, 0))
        return format::date(an.date());
    return format::dateTime(an, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
}

QString SayiMetni(const QVariant &deger)
{
    if (deger.isNull())
        return {};
    // Anything that is not a number, such as text, falls back to toString.
    return gridformat::isNumber(deger) ? gridformat::shortest(deger.toDouble()) : deger.toString();
}
