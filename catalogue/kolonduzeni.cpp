/*
 * Reads one master row of column settings for the logged-in user into a KolonDuzeni: the caption
 * and factor by name, then one integer for each other layout key.
 */
#include "catalogue/kolonduzeni.h"

#include "app/core/user.h"
#include "catalogue/aramasorgulari.h"
#include "db/connection.h"

KolonDuzeni KolonDuzeniOku(db::Connection &baglanti, const TProgramUser &kullanici)
{
    // A plasiyer is looked up by his user code and anyone else by his account code; the query text
    // gets the same flag.
    const bool plasiyer = kullanici.plasiyer();
    const db::Params params{{QStringLiteral("KOD"), db::Type::Text, db::Direction::Input,
                             plasiyer ? kullanici.KullaniciKodu : kullanici.CariKodu}};
    const db::Result sonuc = baglanti.execute(arama::SqlKolonDuzeni(plasiyer), params);
    const db::RowSet &satir = sonuc.first();
    KolonDuzeni duzen;
    if (satir.isEmpty())
        return duzen;
    duzen.baslik = satir.text(0, QStringLiteral("kl_baslik"));
    duzen.carpan = satir.real(0, QStringLiteral("kl_carpan"));
    // Only row 0 is read; the caption and factor keys are skipped here as they are not integers,
    // and the rest are stored lower-cased.
    for (const QString &anahtar : arama::KolonDuzeniAnahtarlari()) {
        if (anahtar.compare(QLatin1String("kl_baslik"), Qt::CaseInsensitive) == 0 ||
            anahtar.compare(QLatin1String("kl_carpan"), Qt::CaseInsensitive) == 0)
            continue;
        duzen.degerler.insert(anahtar.toLower(), int(satir.integer(0, anahtar)));
    }
    return duzen;
}
