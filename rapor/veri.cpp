/*
 * Fills a report's data: each setter overwrites the entry whose name matches ignoring case,
 * keeping its place in the list, or else appends one, and returns the object so calls chain.
 */
#include "rapor/veri.h"

namespace rapor {

RaporVerisi &RaporVerisi::kaynak(const QString &ad, std::shared_ptr<const db::RowSet> satirlar, int satir)
{
    // A null row set is replaced by an empty one, so a stored source is never null.
    if (!satirlar)
        satirlar = std::make_shared<const db::RowSet>();
    for (Kaynak &k : m_kaynaklar) {
        if (k.ad.compare(ad, Qt::CaseInsensitive) == 0) {
            k = {ad, std::move(satirlar), satir};
            return *this;
        }
    }
    m_kaynaklar.push_back({ad, std::move(satirlar), satir});
    return *this;
}

RaporVerisi &RaporVerisi::kaynak(const QString &ad, db::RowSet satirlar, int satir)
{
    return kaynak(ad, std::make_shared<const db::RowSet>(std::move(satirlar)), satir);
}

RaporVerisi &RaporVerisi::degisken(const QString &ad, const QVariant &deger)
{
    for (Degisken &d : m_degiskenler) {
        if (d.ad.compare(ad, Qt::CaseInsensitive) == 0) {
            d = {ad, deger};
            return *this;
        }
    }
    m_degiskenler.push_back({ad, deger});
    return *this;
}

} // namespace rapor
