#include "basket/siparisverme.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/query.h"

#include <QSet>

TSiparisVerme::TSiparisVerme(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket)
{
}

std::optional<QString> TSiparisVerme::onDenetim(double genelToplam) const
{
    const TProperties &ayarlar = m_context.properties();
    const TProgramUser &user = m_context.user();
    if (!user.SiparisGecebilme)
        return siparismesaji::YetkiYok;
    if (user.bayi() && ayarlar.SiparisLimitAktif && genelToplam < ayarlar.SiparisLimitTutar)
        return ayarlar.SiparisLimitMesaj;
    return std::nullopt;
}

bool TSiparisVerme::kargoUcretli(double genelToplam) const
{
    return m_context.user().KargoLimitAktif && genelToplam < m_context.properties().KargoLimitTutar;
}

std::optional<QString> TSiparisVerme::sonDenetim(double genelToplam) const
{
    const TProperties &ayarlar = m_context.properties();
    const TProgramUser &user = m_context.user();
    if (ayarlar.FaturaKilit && user.faturaKilitli())
        return ayarlar.FaturaMesaj;
    if (ayarlar.TumKilit && user.tumKilitli())
        return ayarlar.TumMesaj;
    if (genelToplam == 0)
        return siparismesaji::SatirYok;
    return std::nullopt;
}

std::optional<double> TSiparisVerme::odemeTutari(double genelToplam, bool nakliye) const
{
    db::Query query(m_dbSirket, SqlOdemeyeYonlendir);
    query.bindText(QStringLiteral("CARIKOD"), m_context.user().CariKodu);
    query.bindReal(QStringLiteral("TUTAR"), genelToplam);
    query.bindBool(QStringLiteral("NAKLIYE"), nakliye);
    const db::RowSet &cevap = query.open();
    if (!cevap.isEmpty() && cevap.columnCount() >= 2 && db::RowSet::toBoolean(cevap.at(0, 0)))
        return cevap.at(0, 1).toDouble();
    return std::nullopt;
}

QList<qint64> TSiparisVerme::onayliSatirlar(bool tumu) const
{
    const TProgramUser &user = m_context.user();
    db::Query query(m_dbSirket, tumu ? SqlOnayliSepetSatirlari : SqlOnayliSepetSatirlariKullanici);
    if (tumu)
        query.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    else
        kullaniciParametreleriniBagla(query, user);
    const db::RowSet &satirlar = query.open();
    QList<qint64> anahtarlar;
    for (int i = 0; i < satirlar.rowCount(); ++i)
        anahtarlar << satirlar.integer(i, 0);
    return anahtarlar;
}

TSiparisVerme::Sonuc TSiparisVerme::siparisKaydet(const SiparisKaydi &kayit)
{
    const TProgramUser &user = m_context.user();
    // The connection may already be gone before the order is sent (the database file removed or
    // replaced): reading the lines then fails like the order would, and nothing has been sent.
    QList<qint64> satirlar;
    try {
        satirlar = onayliSatirlar(kayit.tumu);
        db::Query query(m_dbSirket, SqlSiparisKaydetDepo);
        kullaniciParametreleriniBagla(query, user);
        query.bindBool(QStringLiteral("TUMU"), kayit.tumu);
        query.bindText(QStringLiteral("SIPARISNOT"), kayit.siparisNot);
        // SEVKTIPI carries the balance tracking, SEVKFIRMA the shipping type.
        query.bindText(QStringLiteral("SEVKTIPI"), kayit.bakiyeTakibi);
        query.bindText(QStringLiteral("SEVKFIRMA"), kayit.sevkTipi);
        query.bindText(QStringLiteral("GONDERENID"), user.islemYapan());
        query.bindBool(QStringLiteral("NAKLIYE"), kayit.nakliye);
        query.bindText(QStringLiteral("SUBEKODU"), kayit.subeKodu);
        query.bindInt(QStringLiteral("DEPOKODU"), kayit.depoKodu);
        query.exec();
        return Sonuc::Kaydedildi;
    } catch (const db::Error &hata) {
        if (!HataKontrol(hata))
            return Sonuc::Kaydedilemedi;
    }
    // The connection went while the order was on its way: the order may or may not have been
    // written. Connected again, the basket tells: the lines the order was made of are gone exactly
    // when it was written.
    if (!m_context.dataModul().BaglantiKontrol())
        return Sonuc::BaglantiYok;
    const QList<qint64> kalan = onayliSatirlar(kayit.tumu);
    const QSet<qint64> kalanlar(kalan.begin(), kalan.end());
    for (qint64 anahtar : satirlar) {
        if (kalanlar.contains(anahtar))
            return Sonuc::Kaydedilemedi;
    }
    return satirlar.isEmpty() ? Sonuc::Kaydedilemedi : Sonuc::Kaydedildi;
}
