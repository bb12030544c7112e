/*
 * Runs the representative reports against the company database. Each method binds its parameters
 * by name into one of the fixed statements and returns the whole result as a row set. The
 * date-ranged reports share tarihli(), which binds the code as text and then the two dates; the
 * others bind their own parameters. The connection is the only state, so the calls can come in any
 * order.
 */
#include "sales/raporlar.h"

#include "db/query.h"

using namespace plasiyerrapor;

QVariant PlasiyerRaporlari::kodDegeri(const QString &plasiyerKodu)
{
    // An empty code gives a null QVariant and "P01" gives "P01"; either way it is bound as text,
    // so the procedure gets NULL or the code.
    return plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu);
}

db::RowSet PlasiyerRaporlari::tarihli(const QString &sql, const QString &kodAdi, const QVariant &kod,
                                      const QString &basAdi, const QDate &bas, const QString &bitAdi,
                                      const QDate &bit) const
{
    db::Query q(m_db, sql);
    // The parameter names differ between procedures (BASLANGIC, BASLAMA, BASTARIH), so each caller
    // passes its own names in.
    q.bind(kodAdi, kod, db::Type::Text).bindDate(basAdi, bas).bindDate(bitAdi, bit);
    return q.open();
}

db::RowSet PlasiyerRaporlari::siparisAnaliz(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const
{
    return tarihli(SqlSiparisAnaliz, QStringLiteral("PLASIYERKODU"), kod, QStringLiteral("BASLANGIC"), baslangic,
                   QStringLiteral("BITIS"), bitis);
}

db::RowSet PlasiyerRaporlari::siparisAnalizDetay(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const
{
    return tarihli(SqlSiparisAnalizDetay, QStringLiteral("PLASIYERKODU"), kod, QStringLiteral("BASLANGIC"), baslangic,
                   QStringLiteral("BITIS"), bitis);
}

db::RowSet PlasiyerRaporlari::bildirimler() const
{
    db::Query q(m_db, SqlPlasiyerBildirim);
    return q.open();
}

db::RowSet PlasiyerRaporlari::prim(const QVariant &kod, const QDate &baslama, const QDate &bitis) const
{
    return tarihli(SqlPlasiyerPrim, QStringLiteral("PLASIYERKODU"), kod, QStringLiteral("BASLAMA"), baslama,
                   QStringLiteral("BITIS"), bitis);
}

db::RowSet PlasiyerRaporlari::markaAnalizi(const QVariant &kod, int basAy, int bitAy) const
{
    db::Query q(m_db, SqlMarkaAnaliz);
    // The brand report takes month numbers instead of dates, bound as integers.
    q.bind(QStringLiteral("PLASIYERKODU"), kod, db::Type::Text)
        .bindInt(QStringLiteral("STARTMONTH"), basAy)
        .bindInt(QStringLiteral("ENDMONTH"), bitAy);
    return q.open();
}

db::RowSet PlasiyerRaporlari::aramaSorgulama(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const
{
    return tarihli(SqlAramaSorgulama, QStringLiteral("PLAKODU"), kod, QStringLiteral("BASTARIH"), baslangic,
                   QStringLiteral("BITTARIH"), bitis);
}

db::RowSet PlasiyerRaporlari::onlineMusteri(const QVariant &kod, const QString &firma) const
{
    db::Query q(m_db, SqlOnlineMusteri);
    q.bind(QStringLiteral("PLASIYERKODU"), kod, db::Type::Text).bindText(QStringLiteral("COMPANY"), firma);
    return q.open();
}

QList<PlasiyerRaporlari::Secenek> PlasiyerRaporlari::plasiyerKodlari() const
{
    db::Query q(m_db, SqlPlasiyerKodlari);
    // Column 0 is kept as the database returned it to be the item's data, and column 1 becomes the
    // shown text; the query fills both with the same code.
    const db::RowSet &rs = q.open();
    QList<Secenek> secenekler;
    for (int r = 0; r < rs.rowCount(); ++r)
        secenekler.append({rs.at(r, 0), rs.at(r, 1).toString()});
    return secenekler;
}
