/*
 * Builds the search statement and the two column-layout statements from fixed key lists. SqlListe
 * puts a procedure name in front of fourteen named placeholders. SqlKolonDuzeni selects the 33
 * read keys and SqlKolonKaydet assigns the 32 save keys, and each picks the representative or the
 * dealer table by its flag. Both key lists are function-local statics, so every call returns a
 * reference to the same list, built on first use.
 */
#include "catalogue/aramasorgulari.h"

namespace arama {

QString SqlListe(const QString &yordam)
{
    // The name is appended as given, while the values are bound by name. Callers keep this
    // placeholder order: aramaParametreleri in the contract lists the same fourteen names in the
    // same sequence.
    return QStringLiteral("EXEC ") + yordam +
           QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
                          ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

const QStringList &KolonDuzeniAnahtarlari()
{
    // Thirty-three keys, which the layout statement selects in exactly this order.
    static const QStringList anahtarlar = {
        QStringLiteral("kl_baslik"),
        QStringLiteral("kl_carpan"),
        QStringLiteral("kl_resim"),
        QStringLiteral("kl_stok_kodu"),
        QStringLiteral("kl_stok_adi"),
        QStringLiteral("kl_marka"),
        QStringLiteral("kl_arac"),
        QStringLiteral("kl_TedarikciDurum"),
        QStringLiteral("kl_birim"),
        QStringLiteral("kl_min_siparisadet"),
        QStringLiteral("kl_stok_durumu"),
        QStringLiteral("kl_bakiye"),
        QStringLiteral("kl_liste_fiyati"),
        QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_stoknot"),
        QStringLiteral("kl_isk1"),
        QStringLiteral("kl_isk2"),
        QStringLiteral("kl_isk3"),
        QStringLiteral("kl_isk4"),
        QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"),
        QStringLiteral("kl_isk7"),
        QStringLiteral("kl_net_maliyet"),
        QStringLiteral("kl_kdv_dahil_net_maliyet"),
        QStringLiteral("kl_sizin_fiyatiniz"),
        QStringLiteral("kl_muadil"),
        QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_kampanya_fiyati"),
        QStringLiteral("kl_rafkodu"),
        QStringLiteral("kl_kampanya"),
        QStringLiteral("kl_dovizfiat"),
        QStringLiteral("kl_doviztipi"),
        QStringLiteral("KL_KOLIADEDI"),
    };
    return anahtarlar;
}

const QStringList &KolonAyarKayitAnahtarlari()
{
    // Thirty-two keys: the read list without kl_TedarikciDurum, so that column is read but never
    // written by the save. From kl_kampanya_fiyati on, the order also differs from the read list.
    static const QStringList anahtarlar = {
        QStringLiteral("kl_baslik"),
        QStringLiteral("kl_carpan"),
        QStringLiteral("kl_resim"),
        QStringLiteral("kl_stok_kodu"),
        QStringLiteral("kl_stok_adi"),
        QStringLiteral("kl_marka"),
        QStringLiteral("kl_arac"),
        QStringLiteral("kl_birim"),
        QStringLiteral("kl_min_siparisadet"),
        QStringLiteral("kl_stok_durumu"),
        QStringLiteral("kl_bakiye"),
        QStringLiteral("kl_liste_fiyati"),
        QStringLiteral("kl_kampanya_fiyati"),
        QStringLiteral("kl_isk1"),
        QStringLiteral("kl_isk2"),
        QStringLiteral("kl_isk3"),
        QStringLiteral("kl_isk4"),
        QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"),
        QStringLiteral("kl_isk7"),
        QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_net_maliyet"),
        QStringLiteral("kl_kdv_dahil_net_maliyet"),
        QStringLiteral("kl_sizin_fiyatiniz"),
        QStringLiteral("kl_muadil"),
        QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_rafkodu"),
        QStringLiteral("kl_kampanya"),
        QStringLiteral("kl_dovizfiat"),
        QStringLiteral("kl_doviztipi"),
        QStringLiteral("kl_stoknot"),
        QStringLiteral("KL_KOLIADEDI"),
    };
    return anahtarlar;
}

QString SqlKolonDuzeni(bool plasiyer)
{
    // The keys are joined with bare commas, e.g. "SELECT kl_baslik,kl_carpan,...,KL_KOLIADEDI ".
    // The trailing space keeps the last key apart from the following "from".
    const QString secim =
        QStringLiteral("SELECT ") + KolonDuzeniAnahtarlari().join(QLatin1Char(',')) + QLatin1Char(' ');
    return secim + (plasiyer ? QStringLiteral("from tb_plasiyer where plasiyer_giris_kodu=:KOD")
                             : QStringLiteral("from tb_carisabit where cari_kod=:KOD"));
}

QString SqlKolonKaydet(bool plasiyer)
{
    QStringList atamalar;
    // Each key is both the column and its parameter name, e.g. "kl_isk1=:kl_isk1", so the caller
    // binds one value per key under that same name.
    for (const QString &anahtar : KolonAyarKayitAnahtarlari())
        atamalar << anahtar + QStringLiteral("=:") + anahtar;
    // The filter binds :kod in lower case, unlike :KOD in the read statement. The dealer form
    // reads "update tb_carisabit set kl_baslik=:kl_baslik, ... WHERE cari_kod=:kod".
    return (plasiyer ? QStringLiteral("update tb_plasiyer set ") : QStringLiteral("update tb_carisabit set ")) +
           atamalar.join(QStringLiteral(", ")) +
           (plasiyer ? QStringLiteral(" WHERE plasiyer_giris_kodu=:kod") : QStringLiteral(" WHERE cari_kod=:kod"));
}

} // namespace arama
