/*
 * Runs the ageing procedure of one customer, checks that its first row set carries every ageing
 * column and gathers the customer's output parameters into a YaslandirmaSonucu. raporVerisi turns
 * such a result into the report's source and variables, and bolgeListesi runs the regional list
 * for the logged-in representative; the output parameters are read through the finans helpers.
 */
#include "finance/yaslandirma.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/connection.h"
#include "db/error.h"
#include "finance/ortak.h"

using finans::cikti;
using finans::girdi;

const QStringList &YaslandirmaSutunlari()
{
    // Built once on first call; a missing column is reported in this order.
    static const QStringList sutunlar = {QStringLiteral("FISNO"),  QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"),
                                         QStringLiteral("TUTAR"),  QStringLiteral("ADAT"),     QStringLiteral("GUN"),
                                         QStringLiteral("TOPLAM"), QStringLiteral("TARIH")};
    return sutunlar;
}

bool YaslandirmaSonucu::bos() const
{
    return !satirlar || satirlar->isEmpty();
}

double YaslandirmaSonucu::borcToplami() const
{
    // A missing row set counts as empty and gives 0 instead of a read.
    return bos() ? 0.0 : satirlar->real(satirlar->rowCount() - 1, QStringLiteral("TOPLAM"));
}

TYaslandirmaHizmeti::TYaslandirmaHizmeti(AppContext &context) : m_context(context)
{
}

db::Connection &TYaslandirmaHizmeti::dbSirket() const
{
    return m_context.dataModul().dbSirket();
}

YaslandirmaSonucu TYaslandirmaHizmeti::yaslandirma(const QString &cariKodu)
{
    const QString bos(QLatin1String(""));
    // Output parameters start at 0, a null date or an empty text; the call's time limit is
    // YaslandirmaZamanAsimi as callProcedure takes it.
    db::Result sonuc =
        dbSirket().callProcedure(SpGetYaslandirma,
                                 {girdi("CARIKOD", db::Type::Text, cariKodu), cikti("GECIKMEGUN", db::Type::Integer, 0),
                                  cikti("ODEMEVADE", db::Type::Date, QVariant()),
                                  cikti("CARIISIM", db::Type::Text, bos), cikti("CARIADRES", db::Type::Text, bos),
                                  cikti("CARIL", db::Type::Text, bos), cikti("CARIILCE", db::Type::Text, bos),
                                  cikti("CARITEL", db::Type::Text, bos), cikti("CARIKOSULKOD", db::Type::Text, bos)},
                                 YaslandirmaZamanAsimi);
    YaslandirmaSonucu s;
    s.satirlar =
        std::make_shared<const db::RowSet>(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
    // The data set declares its fields: a result without one of them does not open.
    for (const QString &sutun : YaslandirmaSutunlari()) {
        // The first missing column in YaslandirmaSutunlari's order is thrown, and the customer
        // texts below are then never read.
        if (!s.satirlar->hasColumn(sutun))
            throw db::Error(db::Error::Kind::Column,
                            QStringLiteral("Yaşlandırma sonucunda '%1' alanı bulunamadı").arg(sutun));
    }
    s.cariIsim = finans::metinCiktisi(sonuc, "CARIISIM");
    s.cariAdres = finans::metinCiktisi(sonuc, "CARIADRES");
    s.cariIl = finans::metinCiktisi(sonuc, "CARIL");
    s.cariIlce = finans::metinCiktisi(sonuc, "CARIILCE");
    s.cariTel = finans::metinCiktisi(sonuc, "CARITEL");
    s.kosulKodu = finans::metinCiktisi(sonuc, "CARIKOSULKOD");
    // Without rows the delay stays 0 and the date null.
    if (!s.bos()) {
        // Both or neither: a delay without its date would print a wrong promise.
        try {
            // Both are read into locals and stored only after the second read succeeds, so a
            // failed date leaves the delay at 0 too; the error text goes to ciktiHatasi instead of
            // leaving the call.
            const int gun = int(finans::sayiCiktisi(sonuc, "GECIKMEGUN"));
            const QDate tarih = finans::tarihCiktisi(sonuc, "ODEMEVADE");
            s.gecikmeGun = gun;
            s.odemeTarihi = tarih;
        } catch (const db::Error &hata) {
            s.ciktiHatasi = hata.message();
        }
    }
    return s;
}

rapor::RaporVerisi TYaslandirmaHizmeti::raporVerisi(const QString &cariKodu, const YaslandirmaSonucu &sonuc) const
{
    rapor::RaporVerisi veri;
    // A result without a row set still binds an empty one as the source.
    veri.kaynak(YaslandirmaKaynagi, sonuc.satirlar ? sonuc.satirlar : std::make_shared<const db::RowSet>())
        .degisken(QStringLiteral("CariKod"), cariKodu)
        .degisken(QStringLiteral("CariIsim"), sonuc.cariIsim)
        .degisken(QStringLiteral("CariAdres"), sonuc.cariAdres)
        .degisken(QStringLiteral("CariIL"), sonuc.cariIl)
        .degisken(QStringLiteral("CariILCE"), sonuc.cariIlce)
        .degisken(QStringLiteral("CariTEL"), sonuc.cariTel)
        .degisken(QStringLiteral("FirmaUnvan"), m_context.properties().FirmaUnvan)
        .degisken(QStringLiteral("KOSUL"), m_context.user().plasiyer() ? sonuc.kosulKodu : QString())
        .degisken(QStringLiteral("CariGun"), QString::number(sonuc.gecikmeGun))
        .degisken(QStringLiteral("BorcToplami"), sonuc.borcToplami())
        .degisken(QStringLiteral("OdemeTarihi"), sonuc.odemeTarihi);
    return veri;
}

db::RowSet TYaslandirmaHizmeti::bolgeListesi()
{
    db::Result sonuc = dbSirket().execute(
        SqlBolgeYaslandirmaListesi, {girdi("PLASIYERKODU", db::Type::Text, finans::plasiyerKoduDegeri(m_context))});
    // An empty row set when the procedure returned none.
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}
