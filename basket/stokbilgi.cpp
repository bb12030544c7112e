/*
 * Runs the three product-record statements on the company connection. Each statement binds
 * StokKodu and a customer code, opens the query, and reads only the first row; any later rows are
 * ignored. Empty results reset the record's fields, or give 0 for the pending order quantity.
 * Database errors are not caught here.
 */
#include "basket/stokbilgi.h"

#include "app/core/user.h"
#include "db/query.h"
#include "platform/format.h"
#include "widgets/messages.h"

// Passes the quantity to format::number with an empty second argument, so every message shows
// quantities the same way.
QString miktarMetni(double miktar)
{
    return format::number(miktar, QString());
}

void BilgiGetir(TStokBilgi &stok, db::Connection &dbSirket, const TProgramUser &user)
{
    db::Query query(dbSirket, SqlStokBilgiGetir);
    query.bindText(QStringLiteral("STOK_KODU"), stok.StokKodu);
    query.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    const db::RowSet &rows = query.open();
    // When no row comes back, the price, state, unit and warning fields are all reset, while
    // StokKodu is kept.
    if (rows.isEmpty()) {
        stok.StokAdi.clear();
        stok.ListeFiat = 0;
        stok.NetFiat = 0;
        stok.KdvliNetFiyat = 0;
        stok.StokDurum.clear();
        stok.StokDurum1.clear();
        stok.StokDurum2.clear();
        stok.FabrikaDurum = 0;
        stok.MinSiparis = 0;
        stok.IskontoKisit = 0;
        stok.Birim.clear();
        stok.KoliAdedi = 0;
        stok.Image = 0;
        stok.Uyari.clear();
        return;
    }
    stok.ListeFiat = rows.real(0, QStringLiteral("LISTE_FIAT"));
    stok.NetFiat = rows.real(0, QStringLiteral("NETMALIYET"));
    stok.KdvliNetFiyat = rows.real(0, QStringLiteral("KDVNETMALIYET"));
    stok.StokDurum = rows.text(0, QStringLiteral("STOK_DURUM"));
    stok.StokDurum1 = rows.text(0, QStringLiteral("STOK_DURUM1"));
    stok.StokDurum2 = rows.text(0, QStringLiteral("STOK_DURUM2"));
    stok.FabrikaDurum = int(rows.integer(0, QStringLiteral("TSTOKDURUM")));
    stok.StokAdi = rows.text(0, QStringLiteral("STOK_ADI"));
    stok.MinSiparis = int(rows.integer(0, QStringLiteral("BR1_PAYDA")));
    stok.IskontoKisit = int(rows.integer(0, QStringLiteral("KISIT")));
    stok.Birim = rows.text(0, QStringLiteral("OLCU_BR1"));
    stok.KoliAdedi = int(rows.integer(0, QStringLiteral("BR2_PAYDA")));
    stok.Image = int(rows.integer(0, QStringLiteral("IMG")));
    stok.Uyari = rows.text(0, QStringLiteral("UYARI"));
}

void SepetKotrol(TStokBilgi &stok, db::Connection &dbSirket, const TProgramUser &user)
{
    db::Query query(dbSirket, SqlSepetKontrol);
    query.bindText(QStringLiteral("stok_kodu"), stok.StokKodu);
    query.bindText(QStringLiteral("cari_kodu"), user.CariKodu);
    const db::RowSet &rows = query.open();
    // No basket line exists for this product and customer. Yeni marks it as new, and the quantity,
    // special price, discount and note are cleared. KayitNumarasi is left unchanged.
    if (rows.isEmpty()) {
        stok.Yeni = true;
        stok.SiparisMiktar = 0;
        stok.OzelFiyat = 0;
        stok.CepIsk = 0;
        stok.SatirNot.clear();
        return;
    }
    stok.Yeni = false;
    // The warning appears only for products opened from a list, before any field is overwritten.
    // It names the user who added the line (kayit_id) and their quantity, for example "5".
    if (stok.GonderimYeri == QLatin1String("liste")) {
        MesajGoster(QStringLiteral("Bu ürün ") + rows.text(0, QStringLiteral("kayit_id")) +
                        QStringLiteral(" kullanıcı tarafından ") + miktarMetni(rows.real(0, QStringLiteral("miktar"))) +
                        QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                    MesajDikkat);
    }
    stok.SiparisMiktar = rows.real(0, QStringLiteral("miktar"));
    stok.CepIsk = rows.real(0, QStringLiteral("cep_isk"));
    stok.KayitNumarasi = int(rows.integer(0, QStringLiteral("inckeyno")));
    stok.SatirNot = rows.text(0, QStringLiteral("sp_not"));
    stok.OzelFiyat = rows.real(0, QStringLiteral("OZELFIYAT"));
}

double SiparisKontrol(const TStokBilgi &stok, db::Connection &dbSirket, const QString &sCariKod)
{
    db::Query query(dbSirket, SqlBekleyenSiparisMiktar);
    query.bindText(QStringLiteral("STOKKODU"), stok.StokKodu);
    query.bindText(QStringLiteral("CARIKODU"), sCariKod);
    const db::RowSet &rows = query.open();
    if (rows.isEmpty() || rows.columnCount() == 0)
        return 0;
    return rows.at(0, 0).toDouble();
}
