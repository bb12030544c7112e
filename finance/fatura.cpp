/*
 * Reads one ERP invoice of a customer in up to three queries and shapes it for the invoice window
 * and its printout. faturaOku reads the head first. Only when the head has a row does it use the
 * head's FTIRSIP and SUBE_KODU to read the lines, with ISK1 added by isk1Ekle, and the extra
 * fields. The free functions map a document type to its line selection and an invoice kind to its
 * name, and build the e-document address and the total in words. raporVerisi binds the head, the
 * lines and YaziIle for the report.
 */
#include "finance/fatura.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/utilities.h"
#include "db/query.h"
#include "db/rowset.h"
#include "widgets/tarayici.h"

namespace {

// The lines with the window's calculated field ISK1: the ERP keeps the first line discount scaled
// down by 100,000.
db::RowSet isk1Ekle(const db::RowSet &satirlar)
{
    // The result has every source column in order plus ISK1 at the end. Each row's cells are
    // appended in that same order, so every row gets columnCount() + 1 cells.
    QStringList sutunlar = satirlar.columns();
    sutunlar << QStringLiteral("ISK1");
    db::RowSet sonuc(sutunlar);
    sonuc.reserveRows(satirlar.rowCount());
    const int satisk = satirlar.column(QStringLiteral("STHAR_SATISK"));
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        for (int c = 0; c < satirlar.columnCount(); ++c)
            sonuc.appendCell(satirlar.at(r, c));
        // For example, an STHAR_SATISK of 0.00015 gives an ISK1 of 15.
        sonuc.appendReal(satirlar.real(r, satisk) * 100000.0);
    }
    return sonuc;
}

} // namespace

FaturaSatirSecimi faturaSatirSecimi(const QString &ftirsip)
{
    if (ftirsip == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F")};
    if (ftirsip == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F")};
    if (ftirsip == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I")};
    if (ftirsip == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I")};
    // Any other type, including an empty one, gives an empty GCKOD and BGTIP, which faturaOku
    // still binds into the line query.
    return {QString(QLatin1String("")), QString(QLatin1String(""))};
}

QString faturaTipiAdi(int tipi)
{
    switch (tipi) {
    case 1:
        return QStringLiteral("Kapalı");
    case 2:
        return QStringLiteral("Açık");
    case 3:
        return QStringLiteral("Muhtelif");
    case 4:
        return QStringLiteral("İade");
    case 5:
        return QStringLiteral("Zayi İade");
    default:
        return QString();
    }
}

QUrl eBelgeAdresi(const QString &gorunturleyici, const QString &musteriId, const QString &uuid, const QString &tip)
{
    // Leading and trailing blanks and every trailing slash are removed, so " viewer// " becomes
    // "viewer" before "/home/index" is added.
    QString taban = gorunturleyici.trimmed();
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    return tarayici::adres(
        taban, QStringLiteral("/home/index"),
        {{QStringLiteral("MusteriId"), musteriId}, {QStringLiteral("uuid"), uuid}, {QStringLiteral("Tip"), tip}});
}

QString faturaYaziIle(double genelToplam)
{
    return QStringLiteral("YALNIZ : ") + TutarYaziyla(genelToplam, 0);
}

bool FaturaBilgisi::bulundu() const
{
    // A null head or a head with no rows both count as not found.
    return baslik && !baslik->isEmpty();
}

bool FaturaBilgisi::eBelgeVar() const
{
    // EBELGEMI is read from the first row only once bulundu has confirmed that row exists.
    return bulundu() && baslik->real(0, QStringLiteral("EBELGEMI")) > 0;
}

TFaturaHizmeti::TFaturaHizmeti(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket)
{
}

FaturaBilgisi TFaturaHizmeti::faturaOku(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih)
{
    FaturaBilgisi f;
    db::Query bas(m_dbSirket, SqlFatura);
    // Bound whole: a longer number cut to the ERP's 15 characters would find another document or none.
    bas.bindText(QStringLiteral("NO"), faturaNo)
        .bindText(QStringLiteral("KOD"), cariKodu)
        .bindDateTime(QStringLiteral("TARIH"), tarih);
    f.baslik = std::make_shared<const db::RowSet>(bas.open());
    // Empty line and extra-field sets are set before the check, so a result for a missing document
    // still carries non-null row sets.
    f.satirlar = std::make_shared<const db::RowSet>();
    f.ek = std::make_shared<const db::RowSet>();
    if (!f.bulundu())
        return f;

    const db::RowSet &b = *f.baslik;
    const QString ftirsip = b.text(0, QStringLiteral("FTIRSIP"));
    // The lines and the extra fields are selected by the head's own type and branch, not by
    // anything the caller passed.
    const qint64 subeKodu = b.integer(0, QStringLiteral("SUBE_KODU"));
    const FaturaSatirSecimi secim = faturaSatirSecimi(ftirsip);
    db::Query satir(m_dbSirket, SqlFaturaSatir);
    satir.bindText(QStringLiteral("FTIRSIP"), ftirsip)
        .bindText(QStringLiteral("GCKOD"), secim.gcKod)
        .bindText(QStringLiteral("BGTIP"), secim.bgTip)
        .bindText(QStringLiteral("FATIRS_NO"), faturaNo)
        .bindInt(QStringLiteral("SUBEKODU"), subeKodu)
        .bindText(QStringLiteral("CARIKOD"), cariKodu);
    f.satirlar = std::make_shared<const db::RowSet>(isk1Ekle(satir.open()));

    db::Query ek(m_dbSirket, SqlFaturaEk);
    ek.bindInt(QStringLiteral("SUBE_KODU"), subeKodu)
        .bindText(QStringLiteral("FKOD"), ftirsip)
        .bindText(QStringLiteral("FATIRSNO"), faturaNo)
        .bindText(QStringLiteral("CKOD"), cariKodu);
    f.ek = std::make_shared<const db::RowSet>(ek.open());
    return f;
}

EBelgeKimligi TFaturaHizmeti::eBelgeBilgi(const QString &belgeNo)
{
    db::Query q(m_dbSirket, SqlEBelgeBilgi);
    q.bindText(QStringLiteral("BELGENO"), belgeNo);
    const db::RowSet &r = q.open();
    // When there is no row, both the identifier and the type are empty.
    if (r.isEmpty())
        return {};
    return {r.text(0, QStringLiteral("UUID")), r.text(0, QStringLiteral("TIP"))};
}

QUrl TFaturaHizmeti::eBelgeAdresi(const EBelgeKimligi &kimlik) const
{
    const TProperties &p = m_context.properties();
    return ::eBelgeAdresi(p.EBelgeUrl, p.MusteriID, kimlik.uuid, kimlik.tip);
}

rapor::RaporVerisi TFaturaHizmeti::raporVerisi(const FaturaBilgisi &fatura) const
{
    rapor::RaporVerisi veri;
    veri.kaynak(FaturaBasKaynagi, fatura.baslik)
        .kaynak(FaturaSatirKaynagi, fatura.satirlar)
        .degisken(QStringLiteral("YaziIle"),
                  faturaYaziIle(fatura.bulundu() ? fatura.baslik->real(0, QStringLiteral("GENELTOPLAM")) : 0.0));
    return veri;
}
