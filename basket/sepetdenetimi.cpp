/*
 * Finds the basket lines that the price view no longer shows, deletes them and builds the message
 * that names them. A cheap row count decides whether the lookup and deletes run at all.
 */
#include "basket/sepetdenetimi.h"

#include "app/core/user.h"
#include "db/connection.h"
#include "db/query.h"

QString gorunmeyenSatirMesaji(const QStringList &stokKodlari)
{
    return QStringLiteral("Şu ürünler artık listelenmediği için sepetten çıkarıldı: ") +
           stokKodlari.join(QStringLiteral(", "));
}

QStringList gorunmeyenSatirlariCikar(db::Connection &dbSirket, const TProgramUser &user, bool tumu, int gosterilenSatir)
{
    db::Query sayim(dbSirket, tumu ? SqlSepetSatirSayisi : SqlSepetSatirSayisiKullanici);
    if (tumu)
        sayim.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    else
        kullaniciParametreleriniBagla(sayim, user);
    const db::RowSet &sayi = sayim.open();
    // If the count has no row, or is no larger than the number of rows shown, no line can be
    // hidden and the function returns at once. For example, 12 lines in tb_sepet against 12 shown
    // returns an empty list without a lookup.
    if (sayi.isEmpty() || sayi.integer(0, 0) <= gosterilenSatir)
        return {};

    // Every unseen line of the customer goes, whichever user wrote it: no view shows it to anyone.
    db::Query arama(dbSirket, SqlSepetGorunmeyenSatirlar);
    arama.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    const db::RowSet satirlar = arama.open();
    QStringList cikanlar;
    for (int i = 0; i < satirlar.rowCount(); ++i) {
        db::Query sil(dbSirket, SqlSepetGorunmeyenSatirSil);
        sil.bindInt(QStringLiteral("INCKEYNO"), int(satirlar.integer(i, 0)));
        sil.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
        // A stock code is reported only when its delete touched a row. A line that became visible
        // again, or was already deleted, between the lookup and the delete is left out of the
        // message.
        if (sil.exec() > 0)
            cikanlar << satirlar.text(i, 1);
    }
    return cikanlar;
}
