/*
 * Carries out the order-balance requests on the company connection. Every request row goes through
 * istekYaz, which fills one tb_siparisbakiyeislem row from the logged-in user and the request.
 * kaydet, sepeteEkle and kapat each wrap their writes in a VeritabaniIslemi, so they commit only
 * after their last statement. The two readers hand back row sets from stored procedures, and
 * denetle is static and touches no database.
 */
#include "orders/bakiyeislemleri.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "orders/islem.h"
#include "orders/sorgu.h"
#include "platform/format.h"

using namespace bakiyeislem;

QString bakiyeislem::sepeteEklendi(const QString &stokKodu, double kalanMiktar)
{
    return QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ") +
           format::number(kalanMiktar, QStringLiteral("0.##")) + QStringLiteral(" adet olarak eklendi");
}

TBakiyeIslemleri::TBakiyeIslemleri(AppContext &context, db::Connection &dbSirket)
    : m_context(context), m_dbSirket(dbSirket)
{
}

// Lines without an operation are skipped, and only the first line with one decides. For [no op],
// [SEVK with "  "] the result is AciklamaGerekli, because the note is blank after trimming. For
// [no op], [SEVK with "ok"], [IPTAL with ""] the result is none, since the loop stops at the
// second line. An empty list, or one where no line has an operation, gives IslemSecilmeli.
std::optional<QString> TBakiyeIslemleri::denetle(const QList<BakiyeIstegi> &satirlar)
{
    for (const BakiyeIstegi &satir : satirlar) {
        if (satir.islem.isEmpty())
            continue;
        if (satir.aciklama.trimmed().isEmpty())
            return AciklamaGerekli;
        return std::nullopt;
    }
    return IslemSecilmeli;
}

// The customer code is the logged-in user's CariKodu, not a field of the request. Every row starts
// with durum "A" and today's date from db::Clock. The note is cut to AciklamaUzunlugu, so a
// 250-character note keeps its first 200.
void TBakiyeIslemleri::istekYaz(const BakiyeIstegi &istek)
{
    const TProgramUser &user = m_context.user();
    sorgu::calistir(m_dbSirket, SqlIslemInsert,
                    {sorgu::metin(QStringLiteral("cari_kod"), user.CariKodu),
                     sorgu::tarih(QStringLiteral("islem_tarih"), db::Clock::today()),
                     sorgu::metin(QStringLiteral("stok_kodu"), istek.stokKodu),
                     sorgu::metin(QStringLiteral("siparis_no"), istek.siparisNo),
                     sorgu::ondalik(QStringLiteral("kalan_miktar"), istek.kalanMiktar),
                     sorgu::metin(QStringLiteral("islem"), istek.islem),
                     sorgu::metin(QStringLiteral("durum"), QStringLiteral("A")),
                     sorgu::metin(QStringLiteral("ACIKLAMA"), istek.aciklama.left(AciklamaUzunlugu)),
                     sorgu::metin(QStringLiteral("KAYITID"), user.islemYapan()),
                     sorgu::tamsayi(QStringLiteral("TERMINALNO"), user.TerninalNo)});
}

void TBakiyeIslemleri::kaydet(const QList<BakiyeIstegi> &satirlar)
{
    // The transaction opens before the loop. If any insert throws, the destructor rolls back the
    // rows already written, and tamamla is never reached.
    VeritabaniIslemi islem(m_dbSirket);
    for (const BakiyeIstegi &satir : satirlar) {
        if (!satir.islem.isEmpty())
            istekYaz(satir);
    }
    islem.tamamla();
}

void TBakiyeIslemleri::sepeteEkle(const QString &stokKodu, const QString &siparisNo, double kalanMiktar)
{
    const TProgramUser &user = m_context.user();
    // The request row and the basket row share one transaction. The request is always an IPTAL
    // with SepeteEklendiAciklamasi, so moving a balance into the basket also asks for the order
    // line to be cancelled.
    VeritabaniIslemi islem(m_dbSirket);
    istekYaz({stokKodu, siparisNo, kalanMiktar, Iptal, SepeteEklendiAciklamasi});
    // The basket line carries the open quantity as its amount, with cep_isk and OZELFIYAT fixed at
    // 0 and SepetNotu as its note.
    sorgu::calistir(
        m_dbSirket, SqlSepetInsert,
        {sorgu::metin(QStringLiteral("cari_kodu"), user.CariKodu), sorgu::metin(QStringLiteral("stok_kodu"), stokKodu),
         sorgu::ondalik(QStringLiteral("miktar"), kalanMiktar),
         sorgu::metin(QStringLiteral("plasiyermi"), user.Plasiyermi),
         sorgu::metin(QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu),
         sorgu::tamsayi(QStringLiteral("terminal_no"), user.TerninalNo), sorgu::ondalik(QStringLiteral("cep_isk"), 0),
         sorgu::metin(QStringLiteral("kayit_id"), user.islemYapan()), sorgu::metin(QStringLiteral("sp_not"), SepetNotu),
         sorgu::ondalik(QStringLiteral("OZELFIYAT"), 0)});
    islem.tamamla();
}

std::shared_ptr<const db::RowSet> TBakiyeIslemleri::aktifIstekler()
{
    return sorgu::satirlar(m_dbSirket, SqlSiparisBakiyeIslemleri);
}

void TBakiyeIslemleri::kapat(const QList<qint64> &istekler)
{
    // An empty list still opens and commits a transaction with no update in it. Otherwise each id
    // gets its own UPDATE, and a failure on any of them undoes them all.
    VeritabaniIslemi islem(m_dbSirket);
    for (const qint64 istek : istekler)
        sorgu::calistir(m_dbSirket, SqlBakiyeIslemUpdate,
                        {sorgu::metin(QStringLiteral("kapatan_kullanici"), m_context.user().PlasiyerKodu),
                         sorgu::tamsayi(QStringLiteral("inc_key_no"), istek)});
    islem.tamamla();
}

std::shared_ptr<const db::RowSet> TBakiyeIslemleri::plasiyerBakiyeleri()
{
    // The representative's code goes through sorgu::bos when it is empty, instead of as empty
    // text. SUBEKODU always goes through sorgu::bos as an integer.
    const QString &kod = m_context.user().CariPlasiyerKodu;
    return sorgu::satirlar(
        m_dbSirket, SqlPlsSiparisBakiye,
        {kod.isEmpty() ? sorgu::bos(QStringLiteral("PLASIYERKODU")) : sorgu::metin(QStringLiteral("PLASIYERKODU"), kod),
         sorgu::bos(QStringLiteral("SUBEKODU"), db::Type::Integer)});
}
