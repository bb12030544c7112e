/*
 * Reads named output parameters of a stored-procedure result and converts them. A missing
 * parameter or an unconvertible value becomes a db::Error of kind Parameter, while a null value
 * becomes 0 or an invalid date. Two small helpers give the customer's representative code as a
 * variant and the main window as a parent.
 */
#include "finance/ortak.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "db/error.h"

namespace finans {

namespace {

QVariant ciktiDegeri(const db::Result &sonuc, const char *ad)
{
    const QString isim = QString::fromLatin1(ad);
    // Presence is checked with the lowercased name, while output() is asked with the name as
    // given.
    if (!sonuc.outputs.contains(isim.toLower()))
        throw db::Error(db::Error::Kind::Parameter, QStringLiteral("'@%1' çıkış parametresi gelmedi").arg(isim));
    return sonuc.output(isim);
}

} // namespace

double sayiCiktisi(const db::Result &sonuc, const char *ad)
{
    const QVariant deger = ciktiDegeri(sonuc, ad);
    if (deger.isNull())
        return 0;
    bool tamam = false;
    const double sayi = deger.toDouble(&tamam);
    // A value that does not convert to a number raises an error naming the parameter and the
    // value, rather than reading as 0.
    if (!tamam)
        throw db::Error(db::Error::Kind::Parameter, QStringLiteral("'@%1' çıkış parametresi bir sayı değil: %2")
                                                        .arg(QString::fromLatin1(ad), deger.toString()));
    return sayi;
}

QString metinCiktisi(const db::Result &sonuc, const char *ad)
{
    return ciktiDegeri(sonuc, ad).toString();
}

QDate tarihCiktisi(const db::Result &sonuc, const char *ad)
{
    const QVariant deger = ciktiDegeri(sonuc, ad);
    if (deger.isNull())
        return {};
    const QDate gun = db::RowSet::toDateTime(deger).date();
    // A non-null value that gives no valid date raises an error rather than returning an invalid
    // date.
    if (!gun.isValid())
        throw db::Error(db::Error::Kind::Parameter, QStringLiteral("'@%1' çıkış parametresi bir tarih değil: %2")
                                                        .arg(QString::fromLatin1(ad), deger.toString()));
    return gun;
}

QVariant plasiyerKoduDegeri(const AppContext &context)
{
    const QString &kod = context.user().CariPlasiyerKodu;
    // An empty code gives a null QVariant instead of an empty string.
    return kod.isEmpty() ? QVariant() : QVariant(kod);
}

QWidget *ustPencere(const AppContext &context)
{
    return context.anaPencere() ? context.anaPencere()->pencere() : nullptr;
}

} // namespace finans
