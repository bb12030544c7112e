/*
 * Builds page addresses with percent-encoded query keys and sends web addresses to whichever
 * opener is installed. sistemdeAc and WebTarayici::yukle both refuse anything but an http or https
 * address with a host. Each then prefers a replaced opener kept in a function-local static, and
 * falls back to QDesktopServices or the embedded engine view only when that opener is empty.
 */
#include "widgets/tarayici.h"

#include "widgets/messages.h"

#include <QDesktopServices>
#include <QVBoxLayout>

#ifdef VELMORA_WEBENGINE
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

namespace tarayici {

namespace {
Acici &sistemAcici()
{
    static Acici acici;
    return acici;
}
Acici &gomuluYukleyici()
{
    static Acici yukleyici;
    return yukleyici;
}
} // namespace

QUrl adres(const QString &taban, const QString &yol, const Anahtarlar &anahtarlar)
{
    QString sorgu;
    for (const auto &[anahtar, deger] : anahtarlar) {
        if (!sorgu.isEmpty())
            sorgu += QLatin1Char('&');
        // Keys and values are both encoded, so key "a b" with value "x&y" becomes "a%20b=x%26y".
        sorgu += QString::fromLatin1(QUrl::toPercentEncoding(anahtar)) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(deger));
    }
    QUrl url(taban.trimmed() + yol, QUrl::TolerantMode);
    // A base that brings keys of its own keeps them, ours follow.
    const QString mevcut = url.query(QUrl::FullyEncoded);
    if (!mevcut.isEmpty() && !sorgu.isEmpty())
        sorgu = mevcut + QLatin1Char('&') + sorgu;
    if (!sorgu.isEmpty())
        url.setQuery(sorgu, QUrl::StrictMode);
    return url;
}

bool webAdresiMi(const QUrl &adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

bool sistemdeAc(const QUrl &adres)
{
    if (!webAdresiMi(adres)) {
        MesajGoster(GecersizAdresMesaji, MesajUyari);
        return false;
    }
    if (const Acici &acici = sistemAcici()) {
        acici(adres);
        return true;
    }
    // The result of openUrl is not checked, so true means only that the address was handed on.
    QDesktopServices::openUrl(adres);
    return true;
}

Acici setSistemAcici(Acici acici)
{
    // After the swap the static holds the new opener and the parameter holds the old one, which is
    // returned.
    std::swap(sistemAcici(), acici);
    return acici;
}

Acici setGomuluYukleyici(Acici yukleyici)
{
    std::swap(gomuluYukleyici(), yukleyici);
    return yukleyici;
}

bool gomuluVar()
{
#ifdef VELMORA_WEBENGINE
    return true;
#else
    return false;
#endif
}

} // namespace tarayici

WebTarayici::WebTarayici(const QString &ad, QWidget *parent) : QWidget(parent), m_adres(QStringLiteral("about:blank"))
{
    setObjectName(ad);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
}

WebTarayici::~WebTarayici() = default;

void WebTarayici::yukle(const QUrl &adres)
{
    if (!tarayici::webAdresiMi(adres)) {
        MesajGoster(tarayici::GecersizAdresMesaji, MesajUyari);
        return;
    }
    // The address is kept before the loader is chosen, so a replaced loader also updates it and
    // yenile reloads it.
    m_adres = adres;
    if (const tarayici::Acici &yukleyici = tarayici::gomuluYukleyici()) {
        yukleyici(adres);
        return;
    }
#ifdef VELMORA_WEBENGINE
    auto *gorunum = qobject_cast<QWebEngineView *>(m_gorunum);
    // The view is made only on the first accepted load and reused after that.
    if (!gorunum) {
        gorunum = new QWebEngineView(this);
        gorunum->setObjectName(objectName() + QStringLiteral("View"));
        QWebEngineSettings *ayar = gorunum->settings();
        ayar->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        ayar->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
        ayar->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        layout()->addWidget(gorunum);
        m_gorunum = gorunum;
    }
    gorunum->setUrl(adres);
#else
    tarayici::sistemdeAc(adres);
#endif
}

void WebTarayici::yenile()
{
    // Nothing is reloaded before the first load, while the address is still about:blank.
    if (m_adres.isValid() && m_adres != QUrl(QStringLiteral("about:blank")))
        yukle(m_adres);
}
