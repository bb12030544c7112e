#pragma once

#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/rowset.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A fresh reference company database in a temporary folder, opened through the data layer the
// client uses. The clock is fixed first, so that the demo data's dates (campaigns, movements,
// orders) and GETDATE() agree.
class ReferansVeritabani
{
public:
    static QDateTime simdi() { return QDateTime(QDate(2025, 3, 17), QTime(10, 30)); }

    ReferansVeritabani()
    {
        db::Clock::setFixed(simdi());
        if (!m_klasor.isValid())
            throw db::Error(db::Error::Kind::General, QStringLiteral("no temporary folder"));
        m_yol = m_klasor.filePath(QStringLiteral("sirket.db"));
        companydb::copyFreshReferenceDatabase(m_yol);
        ac();
    }

    void ac()
    {
        db::ConnectionOptions options;
        options.engine = db::Engine::Sqlite;
        options.sqlitePath = m_yol;
        m_baglanti = db::Connection::create(options);
        m_baglanti->open();
    }

    const QString &yol() const { return m_yol; }
    db::Connection &baglanti() { return *m_baglanti; }

    db::Result calistir(const QString &cumle, const db::Params &params = {})
    {
        return m_baglanti->execute(cumle, params);
    }
    db::RowSet satirlar(const QString &cumle, const db::Params &params = {}) { return calistir(cumle, params).first(); }
    QVariant deger(const QString &cumle, const db::Params &params = {})
    {
        const db::RowSet rs = satirlar(cumle, params);
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }

private:
    QTemporaryDir m_klasor;
    QString m_yol;
    std::unique_ptr<db::Connection> m_baglanti;
};

// One value of a statement on the database file at yol, through a connection of its own (a
// file a migration test changed by hand, or one the code under test closed); null for no row.
inline QVariant dosyadanDeger(const QString &yol, const QString &cumle)
{
    db::ConnectionOptions o;
    o.engine = db::Engine::Sqlite;
    o.sqlitePath = yol;
    auto c = db::Connection::create(o);
    c->open();
    const db::RowSet rs = c->execute(cumle).first();
    return rs.isEmpty() ? QVariant() : rs.at(0, 0);
}

inline db::Param metin(const QString &ad, const QString &deger)
{
    return {ad, db::Type::Text, db::Direction::Input, deger.isNull() ? QString(QLatin1String("")) : deger};
}
inline db::Param tam(const QString &ad, qint64 deger)
{
    return {ad, db::Type::Integer, db::Direction::Input, deger};
}
inline db::Param ondalik(const QString &ad, double deger)
{
    return {ad, db::Type::Real, db::Direction::Input, deger};
}
inline db::Param bit(const QString &ad, bool deger)
{
    return {ad, db::Type::Boolean, db::Direction::Input, deger};
}
inline db::Param tarih(const QString &ad, const QDate &deger)
{
    return {ad, db::Type::Date, db::Direction::Input, deger};
}
inline db::Param bos(const QString &ad, db::Type tip = db::Type::Text)
{
    return {ad, tip, db::Direction::Input, QVariant()};
}
inline db::Param cikti(const QString &ad, db::Type tip, const QVariant &deger = 0)
{
    return {ad, tip, db::Direction::Output, deger};
}

inline QString md5(const QString &parola)
{
    return QString::fromLatin1(QCryptographicHash::hash(parola.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// Money compared to the kuruş, rates and unit prices to four places.
#define KURUS_ESIT(gercek, beklenen)                                                                                   \
    QVERIFY2(qAbs(double(gercek) - double(beklenen)) < 0.005,                                                          \
             qPrintable(QStringLiteral("%1 != %2").arg(double(gercek), 0, 'f', 4).arg(double(beklenen), 0, 'f', 4)))
#define DORT_HANE_ESIT(gercek, beklenen)                                                                               \
    QVERIFY2(qAbs(double(gercek) - double(beklenen)) < 0.00005,                                                        \
             qPrintable(QStringLiteral("%1 != %2").arg(double(gercek), 0, 'f', 6).arg(double(beklenen), 0, 'f', 6)))
