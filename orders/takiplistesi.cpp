/*
 * Keeps the current customer's watch list in the company database. Rows are added once per
 * customer and product, listed, deleted by their inckeyno key, ticked in the arrivals window and
 * then moved into the basket. Every call reads the customer code from the context when it runs.
 * The move does not take the window's rows; it reads the arrivals again, so it sees only the ticks
 * that onayYaz has already written.
 */
#include "orders/takiplistesi.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "orders/islem.h"
#include "orders/sorgu.h"

using namespace takiplistesi;

TTakipListesi::TTakipListesi(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket)
{
}

// The existence check comes before the quantity check, so a product already watched gives ZatenVar
// even with a quantity of 0. For example, a watched code with miktar 0 gives ZatenVar, and an
// unwatched code with miktar 0 gives MiktarYok.
TTakipListesi::Ekleme TTakipListesi::ekle(const QString &stokKodu, double miktar)
{
    const QString &cari = m_context.user().CariKodu;
    const auto var = sorgu::satirlar(
        m_dbSirket, SqlTakipVarMi,
        {sorgu::metin(QStringLiteral("CARIKODU"), cari), sorgu::metin(QStringLiteral("STOKKODU"), stokKodu)});
    if (!var->isEmpty())
        return Ekleme::ZatenVar;
    if (miktar <= 0)
        return Ekleme::MiktarYok;
    sorgu::calistir(m_dbSirket, SqlTakipEkle,
                    {sorgu::metin(QStringLiteral("CARI_KODU"), cari),
                     sorgu::metin(QStringLiteral("STOK_KODU"), stokKodu),
                     sorgu::ondalik(QStringLiteral("MIKTAR"), miktar)});
    return Ekleme::Eklendi;
}

// Gives the first column of the first row, or an empty string when the view has no row for the
// code.
QString TTakipListesi::stokAdi(const QString &stokKodu)
{
    const auto rs = sorgu::satirlar(m_dbSirket, SqlStokAdi, {sorgu::metin(QStringLiteral("STOK_KODU"), stokKodu)});
    return rs->isEmpty() ? QString() : rs->text(0, 0);
}

std::shared_ptr<const db::RowSet> TTakipListesi::liste()
{
    return sorgu::satirlar(m_dbSirket, SqlTakipListesi,
                           {sorgu::metin(QStringLiteral("CARIKOD"), m_context.user().CariKodu)});
}

void TTakipListesi::sil(qint64 inckeyno)
{
    sorgu::calistir(m_dbSirket, SqlTakipSil, {sorgu::tamsayi(QStringLiteral("KEY"), inckeyno)});
}

std::shared_ptr<const db::RowSet> TTakipListesi::gelenler()
{
    return sorgu::satirlar(m_dbSirket, SqlTakipKontrol,
                           {sorgu::metin(QStringLiteral("cari_kodu"), m_context.user().CariKodu)});
}

// True is stored as 1 and false as 0, the value the transfer later tests for.
void TTakipListesi::onayYaz(qint64 inckeyno, bool onay)
{
    sorgu::calistir(
        m_dbSirket, SqlTakipOnay,
        {sorgu::tamsayi(QStringLiteral("onay"), onay ? 1 : 0), sorgu::tamsayi(QStringLiteral("INCKEYNO"), inckeyno)});
}

// The unit of work is opened before the arrivals are read, so the reads, inserts and deletes that
// follow all run inside it. tamamla is reached only after the loop has finished.
int TTakipListesi::onaylilariSepeteAktar()
{
    const TProgramUser &user = m_context.user();
    VeritabaniIslemi islem(m_dbSirket);
    // The rows as they stand now, in the order of the arrivals query.
    const auto satirlar = gelenler();
    int aktarilan = 0;
    for (int r = 0; r < satirlar->rowCount(); ++r) {
        // Only rows whose onay column reads exactly 1 move; any other value leaves the row on the
        // list.
        if (satirlar->integer(r, QStringLiteral("onay")) != 1)
            continue;
        // Each basket line gets the quantity the customer watched, zero for cep_isk and OZELFIYAT,
        // and an empty sp_not, with the user's representative and terminal fields.
        sorgu::calistir(m_dbSirket, SqlSepetInsert,
                        {sorgu::metin(QStringLiteral("cari_kodu"), user.CariKodu),
                         sorgu::metin(QStringLiteral("stok_kodu"), satirlar->text(r, QStringLiteral("stok_kodu"))),
                         sorgu::ondalik(QStringLiteral("miktar"), satirlar->real(r, QStringLiteral("miktar"))),
                         sorgu::metin(QStringLiteral("plasiyermi"), user.Plasiyermi),
                         sorgu::metin(QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu),
                         sorgu::tamsayi(QStringLiteral("terminal_no"), user.TerninalNo),
                         sorgu::ondalik(QStringLiteral("cep_isk"), 0),
                         sorgu::metin(QStringLiteral("kayit_id"), user.islemYapan()),
                         sorgu::metin(QStringLiteral("sp_not"), QString(QLatin1String(""))),
                         sorgu::ondalik(QStringLiteral("OZELFIYAT"), 0)});
        // The watch row is deleted right after its basket line is written, using the inckeyno of
        // the same row. For example, three arrivals ticked 1, 0, 1 give two inserts and two
        // deletes, and the method returns 2.
        sil(satirlar->integer(r, QStringLiteral("inckeyno")));
        ++aktarilan;
    }
    islem.tamamla();
    return aktarilan;
}

std::shared_ptr<const db::RowSet> TTakipListesi::temsilciListeleri()
{
    // An empty representative code is sent as a NULL text parameter, not as an empty string.
    const QString &kod = m_context.user().CariPlasiyerKodu;
    return sorgu::satirlar(m_dbSirket, SqlTakipListesiTum,
                           {kod.isEmpty() ? sorgu::bos(QStringLiteral("PLASIYERKODU"))
                                          : sorgu::metin(QStringLiteral("PLASIYERKODU"), kod)});
}
