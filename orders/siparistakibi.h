#pragma once

#include "db/rowset.h"

#include <QDate>
#include <QString>
#include <memory>

class AppContext;
namespace db {
class Connection;
}

// The statements and texts of the order tab (tabSiparis).
namespace siparistakibi {
inline const QString SqlSiparis = QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY");
inline const QString SqlSiparisDetay = QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY");
inline const QString SqlSiparisBakiye = QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH");
inline const QString SqlSiparisToSepet =
    QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID");

inline const QString SepeteEklensinMi = QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?");
inline const QString SepeteEklendi = QStringLiteral("Siparişin tüm kalemleri sepete eklendi");
} // namespace siparistakibi

// What the order tab reads and writes, without widgets: the current customer's orders waiting for
// approval and transferred (heads and lines), an approved order put into the basket again, and the
// open balances of his ERP orders in a date range.
class TSiparisTakibi
{
public:
    TSiparisTakibi(AppContext &context, db::Connection &dbSirket);

    // Heads and lines of the customer's orders: approved ("E") or waiting ("H").
    std::shared_ptr<const db::RowSet> basliklar(bool onayli);
    std::shared_ptr<const db::RowSet> satirlar(bool onayli);

    // Every line of an order into the basket again, as the logged-in user's lines.
    void sepeteEkle(qint64 siparisNo);

    // The open balances of the customer's ERP order lines between two dates.
    std::shared_ptr<const db::RowSet> bakiyeler(const QDate &baslangic, const QDate &bitis);
    // The range the balances page starts with: 1 January of last year to 31 December of this year.
    static QDate ilkTarih(const QDate &bugun) { return QDate(bugun.year() - 1, 1, 1); }
    static QDate sonTarih(const QDate &bugun) { return QDate(bugun.year(), 12, 31); }

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
