/*
 * Orders the modules with a depth-first walk so each comes after the modules it names, then
 * assembles them in two passes over that order: every kaydet first, then every hazirla, so no
 * lookup sees a half-filled registry.
 */
#include "app/cerceve/modul.h"

#include <QHash>
#include <stdexcept>

std::vector<Modul *> modulSirasi(const std::vector<std::unique_ptr<Modul>> &moduller)
{
    QHash<QString, Modul *> adlar;
    for (const auto &modul : moduller)
        adlar.insert(modul->ad(), modul.get());

    std::vector<Modul *> sira;
    QHash<QString, int> durum; // 1 being placed, 2 placed
    std::function<void(Modul *)> yerlestir = [&](Modul *modul) {
        const QString ad = modul->ad();
        if (durum.value(ad) == 2)
            return;
        // A module met again while still marked 1 means a circle: with A needing B and B needing
        // A, placing A places B, which reaches A at state 1.
        if (durum.value(ad) == 1)
            throw std::logic_error("Modüller birbirini bekliyor: " + ad.toStdString());
        durum.insert(ad, 1);
        for (const QString &gereken : modul->gerekenler()) {
            Modul *once = adlar.value(gereken);
            if (!once)
                throw std::logic_error(ad.toStdString() + " modülünün beklediği modül yok: " + gereken.toStdString());
            yerlestir(once);
        }
        durum.insert(ad, 2);
        sira.push_back(modul);
    };
    for (const auto &modul : moduller)
        yerlestir(modul.get());
    return sira;
}

void modulleriKur(const std::vector<std::unique_ptr<Modul>> &moduller, ModulKaydi &kayit)
{
    const std::vector<Modul *> sira = modulSirasi(moduller);
    for (Modul *modul : sira)
        modul->kaydet(kayit);
    for (Modul *modul : sira)
        modul->hazirla(kayit);
}
