#include "app/core/altsistemler.h"

#include "app/core/anapencere.h"

#include "widgets/messages.h"

#include <cstdio>

void DestekHizmeti::hataGoster(const HataBilgisi &hata)
{
    // Until the error window exists the error must still be seen: on the console for whoever
    // runs the program from one, and in the caution window for the user.
    const QString satir = hata.aktifPencere + QStringLiteral(" : ") + hata.kaynakSinifi + QStringLiteral(" : ") +
                          hata.hataSinifi + QStringLiteral(" : ") + hata.mesaj;
    std::fprintf(stderr, "%s\n", satir.toLocal8Bit().constData());
    MesajGoster(hata.mesaj, MesajDikkat);
}

Altsistemler &AnaPencere::altsistemler()
{
    static Altsistemler varsayilanlar;
    return varsayilanlar;
}
