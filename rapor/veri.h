#pragma once

#include "db/rowset.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace rapor {

// What the caller hands a report: named data sources (row sets, read by column name) and named
// variables (texts, numbers, dates, a QImage for a picture item).
//
//   RaporVerisi veri;
//   veri.kaynak(QStringLiteral("frxGecenSene"), satirlar)
//       .degisken(QStringLiteral("FirmaUnvan"), ayarlar.FirmaUnvan)
//       .degisken(QStringLiteral("ToplamBorc"), borc);
//
// The data band walks the source its template names; any other source shows the row given here
// (the first by default), like the head of an invoice above its lines.
class RaporVerisi
{
public:
    struct Kaynak
    {
        QString ad;
        std::shared_ptr<const db::RowSet> satirlar;
        int satir = 0;
    };
    struct Degisken
    {
        QString ad;
        QVariant deger;
    };

    RaporVerisi &kaynak(const QString &ad, std::shared_ptr<const db::RowSet> satirlar, int satir = 0);
    RaporVerisi &kaynak(const QString &ad, db::RowSet satirlar, int satir = 0);
    // A variable of that name given again replaces the first.
    RaporVerisi &degisken(const QString &ad, const QVariant &deger);

    const std::vector<Kaynak> &kaynaklar() const { return m_kaynaklar; }
    const std::vector<Degisken> &degiskenler() const { return m_degiskenler; }

private:
    std::vector<Kaynak> m_kaynaklar;
    std::vector<Degisken> m_degiskenler;
};

} // namespace rapor
