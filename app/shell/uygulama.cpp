#include "app/shell/uygulama.h"

#include "app/core/altsistemler.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace shell {

QString hataSinifAdi(const std::exception &hata)
{
    const char *name = typeid(hata).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : name);
}

Uygulama::Uygulama(int &argc, char **argv) : QApplication(argc, argv)
{
}

Uygulama *Uygulama::instance()
{
    return qobject_cast<Uygulama *>(QCoreApplication::instance());
}

Uygulama::HataIsleyici Uygulama::setHataIsleyici(HataIsleyici isleyici)
{
    std::swap(m_isleyici, isleyici);
    return isleyici;
}

bool Uygulama::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &hata) {
        hataBildir(receiver, hata);
    } catch (...) {
        hataBildir(receiver, std::runtime_error("Bilinmeyen hata"));
    }
    return false;
}

void Uygulama::hataBildir(QObject *kaynak, const std::exception &hata)
{
    // The handler itself must never let an error out of notify(): that would end the program.
    try {
        if (m_isleyici) {
            m_isleyici(kaynak, hata);
            return;
        }
        HataBilgisi bilgi;
        bilgi.kaynakSinifi = kaynak ? QString::fromLatin1(kaynak->metaObject()->className()) : QString();
        bilgi.hataSinifi = hataSinifAdi(hata);
        bilgi.mesaj = QString::fromUtf8(hata.what());
        DestekHizmeti().hataGoster(bilgi);
    } catch (const std::exception &ikinci) {
        std::fprintf(stderr, "%s\n%s\n", hata.what(), ikinci.what());
    } catch (...) {
        std::fprintf(stderr, "%s\n", hata.what());
    }
}

} // namespace shell
