/*
 * Checks, builds and opens the announcements' web addresses. ac() is the one place that opens an
 * address: it passes the address to the replaceable opener held by acici(), or to QDesktopServices
 * when that opener is empty.
 */
#include "announcements/webadresi.h"

#include "widgets/messages.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace duyuruadres {

namespace {

Acici &acici()
{
    // This is a function-local static, so there is one opener per program, and it stays empty
    // until setAcici fills it.
    static Acici a;
    return a;
}

} // namespace

bool webAdresiMi(const QUrl &adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

QUrl kayitliAdres(const QString &metin)
{
    // The text is parsed tolerantly after trimming and cutting. Anything that fails webAdresiMi
    // comes back as an empty QUrl.
    const QUrl adres(metin.trimmed().left(299), QUrl::TolerantMode);
    return webAdresiMi(adres) ? adres : QUrl();
}

QUrl sohbetAdresi(const QString &cep, const QString &sayfa)
{
    QString numara = cep;
    numara.remove(QLatin1Char(' '));
    QUrl adres(sayfa.trimmed(), QUrl::TolerantMode);
    // Every character but the unreserved ones is encoded: a "+" or "&" in the card's number stays
    // part of the number. Keys the page brings come first.
    QString sorgu = adres.query(QUrl::FullyEncoded);
    if (!sorgu.isEmpty())
        sorgu += QLatin1Char('&');
    // For example, cep "532 123 45 67" becomes "5321234567", giving the value "95321234567".
    // Digits pass through the encoding unchanged.
    sorgu += QStringLiteral("phone=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("9") + numara));
    // StrictMode is used because every part of sorgu is already percent-encoded.
    adres.setQuery(sorgu, QUrl::StrictMode);
    return adres;
}

bool ac(const QUrl &adres)
{
    if (!webAdresiMi(adres)) {
        MesajGoster(GecersizAdresMesaji, MesajUyari);
        return false;
    }
    // An empty std::function tests false, so clearing the opener falls back to the system handler.
    if (acici())
        acici()(adres);
    else
        QDesktopServices::openUrl(adres);
    return true;
}

Acici setAcici(Acici yeni)
{
    // The previous opener is returned so that a caller can put it back later.
    return std::exchange(acici(), std::move(yeni));
}

} // namespace duyuruadres
