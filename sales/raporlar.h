#pragma once

#include "db/rowset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

// The reports of the representatives' area and of the sales support desk: each one or two
// procedure calls whose figures the company database computes. The pages show what comes back.
namespace plasiyerrapor {
inline const QString SqlSiparisAnaliz = QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS");
inline const QString SqlSiparisAnalizDetay =
    QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS");
inline const QString SqlPlasiyerBildirim = QStringLiteral("EXEC ap_PlasiyerBildirim");
inline const QString SqlPlasiyerPrim = QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS");
inline const QString SqlMarkaAnaliz = QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH");
inline const QString SqlAramaSorgulama = QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH");
inline const QString SqlOnlineMusteri = QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY");
// The representatives of the customer master, for the desk's representative boxes.
inline const QString SqlPlasiyerKodlari =
    QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
                   "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)");
// The bonus type whose rows are invoices: their double click opens the invoice.
inline const QString SatisPrim = QStringLiteral("Satis Prim");
} // namespace plasiyerrapor

class PlasiyerRaporlari
{
public:
    explicit PlasiyerRaporlari(db::Connection &dbSirket) : m_db(dbSirket) {}

    // A representative code as the reports take it: an empty code is NULL (every representative's
    // customers, as the database reads it).
    static QVariant kodDegeri(const QString &plasiyerKodu);

    db::RowSet siparisAnaliz(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const;
    db::RowSet siparisAnalizDetay(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const;
    db::RowSet bildirimler() const;
    db::RowSet prim(const QVariant &kod, const QDate &baslama, const QDate &bitis) const;
    db::RowSet markaAnalizi(const QVariant &kod, int basAy, int bitAy) const;
    db::RowSet aramaSorgulama(const QVariant &kod, const QDate &baslangic, const QDate &bitis) const;
    // firma: the company profile code of the installation.
    db::RowSet onlineMusteri(const QVariant &kod, const QString &firma) const;

    struct Secenek
    {
        QVariant deger;
        QString metin;
    };
    // The items of a representative box: value column 0, text column 1.
    QList<Secenek> plasiyerKodlari() const;

private:
    db::RowSet tarihli(const QString &sql, const QString &kodAdi, const QVariant &kod, const QString &basAdi,
                       const QDate &bas, const QString &bitAdi, const QDate &bit) const;

    db::Connection &m_db;
};
