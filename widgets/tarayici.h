#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <utility>

// Web pages of the program (the virtual POS payment page and, later, catalogue, returns and
// e-document pages): opened in the system's browser, or shown in an embedded browser when Qt
// WebEngine is built in. Both ways go through replaceable openers, so that tests record the
// addresses and no browser or network is ever started by a test.
namespace tarayici {

using Acici = std::function<void(const QUrl &adres)>;

// A page address from a base taken from the settings, a path and query keys: every key's value is
// percent-encoded ("&", "#", "+", spaces and Turkish letters arrive as typed), never pasted.
using Anahtarlar = QList<std::pair<QString, QString>>;
QUrl adres(const QString &taban, const QString &yol, const Anahtarlar &anahtarlar);

// Only web pages are opened: an address that is not http or https is refused with this message.
inline const QString GecersizAdresMesaji =
    QStringLiteral("Sayfa açılamadı: adres bir web sayfası değil (yalnızca http ve https adresleri açılır).");
bool webAdresiMi(const QUrl &adres);

// Opens the address with the system's default handler (QDesktopServices); an address that is not a
// web page is refused with GecersizAdresMesaji. True when it was handed on.
bool sistemdeAc(const QUrl &adres);
// Replaces the system opener and returns the previous one; an empty opener restores the real one.
Acici setSistemAcici(Acici acici);

// Replaces how the embedded browsers load an address (tests); empty restores the real loading.
Acici setGomuluYukleyici(Acici yukleyici);

// True when the program was built with Qt WebEngine.
bool gomuluVar();

} // namespace tarayici

// An embedded browser: JavaScript, local storage and pop-up windows on, start page about:blank.
// The browser engine is made on the first real load, so a window that never loads a page starts
// no browser process. Built without Qt WebEngine it opens every address in the system's browser.
class WebTarayici : public QWidget
{
    Q_OBJECT

public:
    explicit WebTarayici(const QString &ad, QWidget *parent = nullptr);
    ~WebTarayici() override;

    // Loads the address into the page (WebBrowserOpen); an address that is not a web page is
    // refused with GecersizAdresMesaji and the page keeps what it shows.
    void yukle(const QUrl &adres);
    void yenile();
    // The address last loaded; about:blank before the first.
    QUrl adres() const { return m_adres; }

private:
    QUrl m_adres;
    QWidget *m_gorunum = nullptr; // the engine's view once made
};
