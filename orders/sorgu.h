#pragma once

#include "db/connection.h"

#include <QDate>
#include <memory>

// Small helpers of order management's statements: parameters by name and type, and the first row
// set of a call taken over without a copy (a page's list is shared with its grid as it came).
namespace sorgu {

inline db::Param metin(const QString &ad, const QString &deger)
{
    return {ad, db::Type::Text, db::Direction::Input, deger};
}
inline db::Param tamsayi(const QString &ad, qint64 deger)
{
    return {ad, db::Type::Integer, db::Direction::Input, deger};
}
inline db::Param ondalik(const QString &ad, double deger)
{
    return {ad, db::Type::Real, db::Direction::Input, deger};
}
inline db::Param tarih(const QString &ad, const QDate &deger)
{
    return {ad, db::Type::Date, db::Direction::Input, deger};
}
// NULL of the type (a parameter sent without a value).
inline db::Param bos(const QString &ad, db::Type tur = db::Type::Text)
{
    return {ad, tur, db::Direction::Input, QVariant()};
}

inline std::shared_ptr<const db::RowSet> satirlar(db::Connection &baglanti, const QString &cumle,
                                                  const db::Params &parametreler = {})
{
    db::Result sonuc = baglanti.execute(cumle, parametreler);
    return std::make_shared<const db::RowSet>(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets[0]));
}

inline qint64 calistir(db::Connection &baglanti, const QString &cumle, const db::Params &parametreler = {})
{
    return baglanti.execute(cumle, parametreler).rowsAffected;
}

} // namespace sorgu
