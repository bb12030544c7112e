#pragma once

#include "rapor/veri.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class AppContext;
namespace db {
class Connection;
class RowSet;
} // namespace db

// Ageing without its widgets: the ageing of one customer (ap_GetYaslandirma) with the report's
// data, and the regional ageing list of a representative's customers. Which debts are open, the
// days, the weighted delay and the day ranges are the company database's.

inline const QString SpGetYaslandirma = QStringLiteral("ap_GetYaslandirma");
inline const QString SqlBolgeYaslandirmaListesi = QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU");
constexpr int YaslandirmaZamanAsimi = 90;

inline const QString YaslandirmaSablonu = QStringLiteral("YaslandirmaReport");
inline const QString YaslandirmaKaynagi = QStringLiteral("frxCariHareket");

// The columns an ageing result must have (the persistent fields of the ageing's data set).
const QStringList &YaslandirmaSutunlari();

struct YaslandirmaSonucu
{
    std::shared_ptr<const db::RowSet> satirlar;
    int gecikmeGun = 0; // @GECIKMEGUN: 0 without rows or when it could not be read
    QDate odemeTarihi;  // @ODEMEVADE: the acceptable payment date
    QString cariIsim, cariAdres, cariIl, cariIlce, cariTel, kosulKodu;
    QString ciktiHatasi; // the error text when the delay or the date could not be read
    bool bos() const;
    double borcToplami() const; // TOPLAM of the last row
};

class TYaslandirmaHizmeti
{
public:
    explicit TYaslandirmaHizmeti(AppContext &context);

    // ap_GetYaslandirma for any customer. A result without one of the ageing's columns is a
    // db::Error naming it.
    YaslandirmaSonucu yaslandirma(const QString &cariKodu);
    // The report's data: the rows as frxCariHareket and the variables of YaslandirmaReport; the
    // condition code (KOSUL) is printed for representatives only.
    rapor::RaporVerisi raporVerisi(const QString &cariKodu, const YaslandirmaSonucu &sonuc) const;

    // The regional ageing list of the logged-in representative's customers (every customer when
    // his representative code is empty: the code goes as NULL).
    db::RowSet bolgeListesi();

private:
    db::Connection &dbSirket() const;

    AppContext &m_context;
};
