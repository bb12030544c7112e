/*
 * Serves a customer's account movements from the company connection. cariHareket returns the raw
 * rows and totals of a customer. dokumVerisi and oncekiSeneVerisi build report data through
 * raporVerisi, the latter from the signed-in user's own account and details. sifreDenetle checks a
 * password against the database. Row sets travel as shared pointers, so the report data holds them
 * without a copy.
 */
#include "finance/carihareket.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "finance/ortak.h"
#include "platform/crypto.h"

using finans::cikti;
using finans::girdi;

namespace {

// The first row set of a call, taken out of it rather than copied (a statement may be long).
std::shared_ptr<const db::RowSet> ilkSatirlar(db::Result &sonuc)
{
    // No row set gives an empty one, so callers never receive a null pointer.
    if (sonuc.rowSets.isEmpty())
        return std::make_shared<const db::RowSet>();
    // The row set is moved out of sonuc. Anything that reads it must do so first, as dokumVerisi
    // checks first() before this call.
    return std::make_shared<const db::RowSet>(std::move(sonuc.rowSets.first()));
}

} // namespace

CariBakiye cariBakiye(double borcToplami, double alacakToplami)
{
    // For debit 100 and credit 150 the balance is −50, returned as 50 "Alacak Bakiye". A zero
    // balance also takes that branch, as 0.
    const double bakiye = borcToplami - alacakToplami;
    if (bakiye > 0)
        return {bakiye, QStringLiteral("Borç Bakiye")};
    return {-bakiye + 0.0, QStringLiteral("Alacak Bakiye")}; // + 0.0: no "-0" for an even account
}

TCariHareketHizmeti::TCariHareketHizmeti(AppContext &context) : m_context(context)
{
}

db::Connection &TCariHareketHizmeti::dbSirket() const
{
    return m_context.dataModul().dbSirket();
}

CariHareketSonucu TCariHareketHizmeti::cariHareket(const QString &cariKodu)
{
    // The two totals are output parameters that start at 0.0. The call is limited by
    // CariHareketZamanAsimi.
    db::Result sonuc =
        dbSirket().callProcedure(SpCariHareket,
                                 {girdi("CARIKOD", db::Type::Text, cariKodu), cikti("TBORC", db::Type::Real, 0.0),
                                  cikti("TALACAK", db::Type::Real, 0.0)},
                                 CariHareketZamanAsimi);
    CariHareketSonucu s;
    s.satirlar = ilkSatirlar(sonuc);
    // The totals are read one by one: what was read before an error stays.
    try {
        s.borc = finans::sayiCiktisi(sonuc, "TBORC");
        s.alacak = finans::sayiCiktisi(sonuc, "TALACAK");
    } catch (const db::Error &hata) {
        // A failed total is handed back as text in ciktiHatasi instead of being thrown, and the
        // rows are still returned.
        s.ciktiHatasi = hata.message();
    }
    return s;
}

rapor::RaporVerisi TCariHareketHizmeti::raporVerisi(std::shared_ptr<const db::RowSet> satirlar, const QString &cariKodu,
                                                    const QString &isim, const QString &adres, const QString &il,
                                                    const QString &ilce, const QString &tel, double borc,
                                                    double alacak) const
{
    // The values go to the report as they are (the template formats the amounts): a name with a
    // quote in it prints as it stands.
    rapor::RaporVerisi veri;
    // Bakiye keeps its sign (debit minus credit), unlike cariBakiye, which gives the magnitude
    // with a label.
    veri.kaynak(CariHareketKaynagi, std::move(satirlar))
        .degisken(QStringLiteral("FirmaUnvan"), m_context.properties().FirmaUnvan)
        .degisken(QStringLiteral("CariKod"), cariKodu)
        .degisken(QStringLiteral("CariIsim"), isim)
        .degisken(QStringLiteral("CariAdres"), adres)
        .degisken(QStringLiteral("CariIL"), il)
        .degisken(QStringLiteral("CariILCE"), ilce)
        .degisken(QStringLiteral("CariTEL"), tel)
        .degisken(QStringLiteral("ToplamBorc"), borc)
        .degisken(QStringLiteral("ToplamAlacak"), alacak)
        .degisken(QStringLiteral("Bakiye"), borc - alacak);
    return veri;
}

std::optional<rapor::RaporVerisi> TCariHareketHizmeti::dokumVerisi(const QString &cariKodu)
{
    const QString bos(QLatin1String(""));
    db::Result sonuc =
        dbSirket().callProcedure(SpCariHareketDokumu,
                                 {girdi("CARIKOD", db::Type::Text, cariKodu), cikti("TBORC", db::Type::Real, 0.0),
                                  cikti("TALACAK", db::Type::Real, 0.0), cikti("CARIISIM", db::Type::Text, bos),
                                  cikti("CARIADRES", db::Type::Text, bos), cikti("CARIL", db::Type::Text, bos),
                                  cikti("CARIILCE", db::Type::Text, bos), cikti("CARITEL", db::Type::Text, bos)},
                                 CariHareketZamanAsimi);
    // With no movement rows there is no report, and no output parameter is read.
    if (sonuc.first().isEmpty())
        return std::nullopt;
    return raporVerisi(ilkSatirlar(sonuc), cariKodu, finans::metinCiktisi(sonuc, "CARIISIM"),
                       finans::metinCiktisi(sonuc, "CARIADRES"), finans::metinCiktisi(sonuc, "CARIL"),
                       finans::metinCiktisi(sonuc, "CARIILCE"), finans::metinCiktisi(sonuc, "CARITEL"),
                       finans::sayiCiktisi(sonuc, "TBORC"), finans::sayiCiktisi(sonuc, "TALACAK"));
}

std::optional<rapor::RaporVerisi> TCariHareketHizmeti::oncekiSeneVerisi()
{
    const TProgramUser &user = m_context.user();
    db::Query hareketler(dbSirket(), SqlOncekiSeneCariHareket);
    hareketler.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    auto satirlar = std::make_shared<const db::RowSet>(hareketler.open());
    // Without movements the totals query is not run at all.
    if (satirlar->isEmpty())
        return std::nullopt;
    db::Query toplam(dbSirket(), SqlOncekiSeneCariToplam);
    toplam.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    const db::RowSet &t = toplam.open();
    // The totals are read by position, debit in column 0 and credit in column 1; no total row
    // gives zeros.
    const double borc = t.isEmpty() ? 0.0 : t.real(0, 0);
    const double alacak = t.isEmpty() ? 0.0 : t.real(0, 1);
    return raporVerisi(std::move(satirlar), user.CariKodu, user.Cariisim, user.CariAdres, user.CariIl, user.CariIlce,
                       user.CariTel, borc, alacak);
}

SifreSonucu TCariHareketHizmeti::sifreDenetle(const QString &sifre)
{
    const TProgramUser &user = m_context.user();
    db::Query sorgu(dbSirket(), SqlSifreKontrol);
    // Only the digest of the password is sent, and the comparison happens in the statement. The
    // user's KullaniciKodu is bound as cari_kod.
    sorgu.bindInt(QStringLiteral("TERMINALNO"), user.TerninalNo)
        .bindText(QStringLiteral("SIFRE"), crypto::passwordDigest(sifre))
        .bindText(QStringLiteral("cari_kod"), user.KullaniciKodu);
    const db::RowSet &satir = sorgu.open();
    // No row means the user was not found. DOGRU equal to 1 means a match, and any other value
    // means a wrong password.
    if (satir.isEmpty())
        return SifreSonucu::KullaniciYok;
    return satir.integer(0, QStringLiteral("DOGRU")) == 1 ? SifreSonucu::Dogru : SifreSonucu::Yanlis;
}
