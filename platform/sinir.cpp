/*
 * Keeps the boundary's single error handler in a function-local static and hands each reported
 * error to it. When no handler is set, or the handler itself throws, the error goes to the
 * standard error stream instead.
 */
#include "platform/sinir.h"

#include <cstdio>

namespace sinir {

namespace {
HataIsleyici &isleyiciYeri()
{
    static HataIsleyici isleyici;
    return isleyici;
}
} // namespace

HataIsleyici kur(HataIsleyici isleyici)
{
    // The swap moves the old handler into the argument, which is then returned as the previous
    // one.
    std::swap(isleyiciYeri(), isleyici);
    return isleyici;
}

void bildir(QObject *kaynak, const std::exception &hata) noexcept
{
    try {
        if (const HataIsleyici &isleyici = isleyiciYeri()) {
            isleyici(kaynak, hata);
            return;
        }
        std::fprintf(stderr, "%s: %s\n", kaynak ? kaynak->metaObject()->className() : "?", hata.what());
    } catch (const std::exception &ikinci) {
        std::fprintf(stderr, "%s\n%s\n", hata.what(), ikinci.what());
    }
}

} // namespace sinir
