/*
 * Opens web addresses, either in the system browser or in an embedded web view when built with
 * VELMORA_WEBENGINE. Each path can be replaced by an opener installed through setSistemAcici or
 * setGomuluYukleyici, and kept in a function-local static. An empty opener means the built-in path
 * is used. WebTarayici remembers the last address so that yenile can load it again.
 */
#include "basket/tarayici.h"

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

void sistemdeAc(const QUrl &adres)
{
    if (const Acici &acici = sistemAcici()) {
        acici(adres);
        return;
    }
    QDesktopServices::openUrl(adres);
}

// Swaps the new opener in and returns the previous one, so a caller can restore it later. Passing
// an empty opener brings back QDesktopServices.
Acici setSistemAcici(Acici acici)
{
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

// The address is stored before dispatch, so yenile repeats it even when an installed loader
// handled it. The embedded view is created only on the first load, inside this widget's layout.
void WebTarayici::yukle(const QUrl &adres)
{
    m_adres = adres;
    if (const tarayici::Acici &yukleyici = tarayici::gomuluYukleyici()) {
        yukleyici(adres);
        return;
    }
#ifdef VELMORA_WEBENGINE
    auto *gorunum = qobject_cast<QWebEngineView *>(m_gorunum);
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
    // Does nothing for an invalid address or the starting about:blank, so a page that was never
    // loaded is never reopened.
    if (m_adres.isValid() && m_adres != QUrl(QStringLiteral("about:blank")))
        yukle(m_adres);
}
