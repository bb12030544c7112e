/*
 * Builds the SQL for lists of open order lines and runs it with the bound filters.
 * birlestirmeSorgusu and kapatmaSorgusu assemble a query from the shared column list, the joins of
 * TBLSIPAMAS, TBLSIPATRA and a stock view, and a WHERE clause chosen by Kaynak. satirlar then
 * binds exactly the named parameters that clause uses and opens the query. A query built for one
 * Kaynak must be run with an Istek of the same Kaynak, or its placeholders won't match.
 * subeKodlari and siparisCarisi are small single-query lookups.
 */
#include "erp/aciksatirlar.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "db/query.h"

namespace acik {

namespace {

// What every open-line list shows of a line; the stock view gives STOK_ADI and STOK_BAKIYE. The
// first discount is the rate as the ERP keeps it on the line.
const QString Sutunlar = QStringLiteral(
    "TBLSIPATRA.*, (STHAR_SATISK) AS STHAR_SATISK1, TBLSIPAMAS.TIPI, TBLSIPAMAS.KOD2, TBLSIPAMAS.ACIKLAMA, "
    "STOK_ADI, FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE "
    "ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK, TBLSIPAMAS.FATIRS_NO, TBLSIPAMAS.CARI_KODU, "
    "(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK, ((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR, STOK_BAKIYE AS "
    "BAKIYE");

// The order heads with their lines and the stock view.
QString kaynaklar(const QString &stokGorunumu)
{
    // The view name is inserted into the SQL text as is, twice (in the JOIN and in the ON), so it
    // must be a plain identifier. All joins are inner, so lines whose stock code is not in the
    // view are dropped.
    return QStringLiteral(" FROM TBLSIPAMAS INNER JOIN TBLSIPATRA ON (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO AND "
                          "TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP AND TBLSIPATRA.STHAR_ACIKLAMA = "
                          "TBLSIPAMAS.CARI_KODU) INNER JOIN %1 ON %1.STOK_KODU = TBLSIPATRA.STOK_KODU")
        .arg(stokGorunumu);
}

// Ties each line to a TB_SIPARISBAKIYEISLEM row by customer, stock code and order number. It is
// used only with Kaynak::BakiyeIstekleri, which also selects that table's INC_KEY_NO.
const QString IstekBaglantisi = QStringLiteral(
    " INNER JOIN TB_SIPARISBAKIYEISLEM ON (TB_SIPARISBAKIYEISLEM.CARI_KOD = TBLSIPAMAS.CARI_KODU AND "
    "TB_SIPARISBAKIYEISLEM.STOK_KODU = TBLSIPATRA.STOK_KODU AND TB_SIPARISBAKIYEISLEM.SIPARIS_NO = TBLSIPATRA.FISNO)");

// Open lines: customer orders not cancelled, not closed and not delivered in full.
const QString AcikSatir = QStringLiteral(
    "STHAR_HTUR = 'H' AND STHAR_GCKOD='C' AND ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y' AND "
    "TBLSIPAMAS.TIPI <> 1 AND TBLSIPAMAS.TIPI <> 3 AND ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P' AND "
    "((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR "
    "(((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))");

// Ends in AND so that AcikSatir can follow. Kaynak::Marka does not use it and names its branch
// placeholder :SUBEKODU instead, so satirlar binds a different name for that source.
const QString Sube = QStringLiteral(" WHERE TBLSIPATRA.SUBE_KODU = :SUBE_KODU AND ");
const QString CariKosulu = QStringLiteral(" AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND (STHAR_CARIKOD= :CKOD2)");

// istek is inserted into the text inside SQL quotes. Only the fixed words SEVK and IPTAL are
// passed in here. For Cari and BakiyeIstekleri the customer code appears as two placeholders,
// CKOD1 and CKOD2, and satirlar binds the same value to both.
QString kosul(Kaynak kaynak, const QString &istek)
{
    switch (kaynak) {
    case Kaynak::SiparisNo:
        return Sube + AcikSatir + QStringLiteral(" AND (TBLSIPATRA.FISNO=:FISNO)");
    case Kaynak::Cari:
        return Sube + AcikSatir + CariKosulu;
    case Kaynak::BakiyeIstekleri:
        return Sube + AcikSatir + CariKosulu + QStringLiteral(" AND (DURUM = 'A') AND (ISLEM = '%1')").arg(istek);
    case Kaynak::Marka:
        return QStringLiteral(" WHERE ") + AcikSatir +
               QStringLiteral(" AND (MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)");
    }
    return {};
}

} // namespace

// For BakiyeIstekleri the lines come from VW_LISTE joined to requests with ISLEM = 'SEVK'. Every
// other source reads KVZ_VW_STOKSABIT. Newest lines come first, by STHAR_TARIH and then INCKEYNO.
QString birlestirmeSorgusu(Kaynak kaynak)
{
    if (kaynak == Kaynak::BakiyeIstekleri)
        return QStringLiteral("SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO, ") + Sutunlar +
               kaynaklar(QStringLiteral("VW_LISTE")) + IstekBaglantisi + kosul(kaynak, QStringLiteral("SEVK")) +
               QStringLiteral(" ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC");
    return QStringLiteral("SELECT ") + Sutunlar + kaynaklar(QStringLiteral("KVZ_VW_STOKSABIT")) +
           kosul(kaynak, QString()) + QStringLiteral(" ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC");
}

// Always reads VW_LISTE and adds a leading SIPDURUM column derived from STHAR_HTUR. It uses IPTAL
// requests instead of SEVK and orders by order number and then STRA_SIPKONT.
QString kapatmaSorgusu(Kaynak kaynak)
{
    QString sorgu = QStringLiteral("SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN "
                                   "TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM, ");
    if (kaynak == Kaynak::BakiyeIstekleri)
        sorgu += QStringLiteral("TB_SIPARISBAKIYEISLEM.INC_KEY_NO, ");
    sorgu += Sutunlar + kaynaklar(QStringLiteral("VW_LISTE"));
    if (kaynak == Kaynak::BakiyeIstekleri)
        sorgu += IstekBaglantisi;
    return sorgu + kosul(kaynak, QStringLiteral("IPTAL")) +
           QStringLiteral(" ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT");
}

QStringList subeKodlari(AppContext &context, db::Connection &dbSirket)
{
    // IsCokluSube chooses which branch-list query runs. The codes come in the query's row order,
    // one SUBE_KODU per row.
    db::Query q(dbSirket, context.properties().IsCokluSube ? SqlSubelerCoklu : SqlSubeTek);
    const db::RowSet &rs = q.open();
    QStringList kodlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        kodlar << rs.text(r, QStringLiteral("SUBE_KODU"));
    return kodlar;
}

QString siparisCarisi(db::Connection &baglanti, const QString &belgeNo)
{
    // Returns the CARI_KODU of the first row, or a null QString when no row matches the given
    // BELGENO.
    db::Query q(baglanti, SqlSiparisUstBilgi);
    q.bindText(QStringLiteral("BELGENO"), belgeNo);
    const db::RowSet &rs = q.open();
    return rs.isEmpty() ? QString() : rs.text(0, QStringLiteral("CARI_KODU"));
}

// Binds according to the request's Kaynak, which must be the one the query was built for.
// BakiyeIstekleri shares Cari's bindings because its condition adds only literal text.
db::RowSet satirlar(db::Connection &baglanti, const QString &sorgu, const Istek &istek)
{
    db::Query q(baglanti, sorgu);
    switch (istek.kaynak) {
    case Kaynak::SiparisNo:
        q.bindText(QStringLiteral("SUBE_KODU"), istek.subeKodu).bindText(QStringLiteral("FISNO"), istek.belgeNo);
        break;
    case Kaynak::Cari:
    case Kaynak::BakiyeIstekleri:
        q.bindText(QStringLiteral("SUBE_KODU"), istek.subeKodu)
            .bindText(QStringLiteral("CKOD1"), istek.cariKodu)
            .bindText(QStringLiteral("CKOD2"), istek.cariKodu);
        break;
    case Kaynak::Marka:
        q.bindText(QStringLiteral("MKOD"), istek.marka).bindText(QStringLiteral("SUBEKODU"), istek.subeKodu);
        break;
    }
    return q.open();
}

} // namespace acik
