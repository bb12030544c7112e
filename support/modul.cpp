#include "support/modul.h"

#include "support/hata.h"

namespace {

class DestekModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("destek"); }

    void kaydet(ModulKaydi &kayit) override
    {
        kayit.hizmetSun<HataHizmeti>(std::make_unique<THataHizmeti>(kayit.context()));
    }
};

} // namespace

std::unique_ptr<Modul> destekModulu()
{
    return std::make_unique<DestekModulu>();
}
