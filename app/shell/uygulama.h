#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace shell {

// The application object. An exception that escapes an event handler ends in notify(), which hands
// it to the application-wide error handler (the main window's UygulamaHatasi) instead of letting it
// end the program. Without a handler the error is written to the standard error stream and shown
// as a caution message.
class Uygulama : public QApplication
{
    Q_OBJECT
public:
    using HataIsleyici = std::function<void(QObject *kaynak, const std::exception &hata)>;

    Uygulama(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Installs the handler and returns the previous one (an empty handler restores the default).
    HataIsleyici setHataIsleyici(HataIsleyici isleyici);

    // The running application object, or nullptr when it is a plain QApplication (tests).
    static Uygulama *instance();

    // Hands an error to the installed handler (or the default), as notify() does.
    void hataBildir(QObject *kaynak, const std::exception &hata);

private:
    HataIsleyici m_isleyici;
};

// The class name of an error, readable ("db::Error", "std::runtime_error").
QString hataSinifAdi(const std::exception &hata);

} // namespace shell
