/*
 * Runs the order tab's procedures on the company connection. The reads bind the logged-in user's
 * customer code, taken from the context at each call, so a change of user applies on the next call
 * without rebuilding the object. Each read returns the first row set of the result as a shared,
 * read-only list; sepeteEkle only writes. Apart from its two references the class keeps no state,
 * so its calls need no order.
 */
#include "orders/siparistakibi.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "orders/sorgu.h"

using namespace siparistakibi;

TSiparisTakibi::TSiparisTakibi(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket)
{
}

namespace {

// Turns the flag into the one-letter code bound as :ONAY, so heads and lines asked for with the
// same flag are filtered alike.
QString onayKodu(bool onayli)
{
    return onayli ? QStringLiteral("E") : QStringLiteral("H");
}

} // namespace

// Heads and lines come from two separate calls. A page that shows the lines as a second level must
// load both with the same flag, or the lines will not match the heads.
std::shared_ptr<const db::RowSet> TSiparisTakibi::basliklar(bool onayli)
{
    return sorgu::satirlar(m_dbSirket, SqlSiparis,
                           {sorgu::metin(QStringLiteral("CARIKOD"), m_context.user().CariKodu),
                            sorgu::metin(QStringLiteral("ONAY"), onayKodu(onayli))});
}

std::shared_ptr<const db::RowSet> TSiparisTakibi::satirlar(bool onayli)
{
    return sorgu::satirlar(m_dbSirket, SqlSiparisDetay,
                           {sorgu::metin(QStringLiteral("CARIKOD"), m_context.user().CariKodu),
                            sorgu::metin(QStringLiteral("ONAY"), onayKodu(onayli))});
}

// The representative fields, terminal number and recording identity come from the user at the
// moment of the call, so the copied lines belong to whoever is logged in now. The row count that
// calistir returns is dropped.
void TSiparisTakibi::sepeteEkle(qint64 siparisNo)
{
    const TProgramUser &user = m_context.user();
    sorgu::calistir(m_dbSirket, SqlSiparisToSepet,
                    {sorgu::tamsayi(QStringLiteral("SIPNO"), siparisNo),
                     sorgu::metin(QStringLiteral("PLASIYERMI"), user.Plasiyermi),
                     sorgu::metin(QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu),
                     sorgu::tamsayi(QStringLiteral("TERMINALNO"), user.TerninalNo),
                     sorgu::metin(QStringLiteral("KAYITID"), user.islemYapan())});
}

// The dates go in as given, and nothing checks that baslangic is not after bitis. For the default
// range, a day of 2024-06-15 gives 2023-01-01 to 2024-12-31 through ilkTarih and sonTarih.
std::shared_ptr<const db::RowSet> TSiparisTakibi::bakiyeler(const QDate &baslangic, const QDate &bitis)
{
    return sorgu::satirlar(m_dbSirket, SqlSiparisBakiye,
                           {sorgu::metin(QStringLiteral("CARKODS"), m_context.user().CariKodu),
                            sorgu::tarih(QStringLiteral("ILKTARIH"), baslangic),
                            sorgu::tarih(QStringLiteral("SONTARIH"), bitis)});
}
