#include "app/shell/uygulama.h"

#include "platform/sinir.h"
#include "widgets/messages.h"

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
    // Until the main window installs the error service's handler (and after it is gone), an error
    // must still be seen: on the console for whoever runs the program from one, and in the caution
    // window for the user.
    sinir::kur([](QObject *kaynak, const std::exception &hata) {
        const QString mesaj = QString::fromUtf8(hata.what());
        std::fprintf(stderr, "%s : %s : %s\n", kaynak ? kaynak->metaObject()->className() : "",
                     qPrintable(hataSinifAdi(hata)), qPrintable(mesaj));
        MesajGoster(mesaj, MesajDikkat);
    });
}

Uygulama::~Uygulama()
{
    sinir::kur({});
}

bool Uygulama::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &hata) {
        sinir::bildir(receiver, hata);
    } catch (...) {
        sinir::bildir(receiver, std::runtime_error("Bilinmeyen hata"));
    }
    return false;
}

} // namespace shell
