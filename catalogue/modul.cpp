#include "catalogue/modul.h"

#include "app/cerceve/hizmet/calismaalani.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/urunpencereleri.h"

namespace {

class KatalogModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("katalog"); }

    void kaydet(ModulKaydi &kayit) override
    {
        auto *arama = new TAramaSayfasi(kayit.context());
        kayit.sayfaKoy(sayfa::Arama, arama);
        kayit.hizmetSun<KatalogHizmeti>(arama);
        kayit.eylemIsle(eylem::Temizle, arama, [arama] { arama->actTemizleExecute(); });
        kayit.eylemIsle(eylem::HizliArama, arama, [arama] { arama->ackHizliAramaExecute(); });
        kayit.eylemIsle(eylem::Iskonto, arama, [arama] { arama->ackIskontoExecute(); });
        kayit.eylemIsle(eylem::Resim, arama, [arama] { arama->ackResimExecute(); });
        kayit.hizmetSun<UrunPencereleriHizmeti>(std::make_unique<KatalogUrunPencereleri>(
            kayit.context(), kayit.context().dataModul().dbSirket(),
            [arama](const QString &liste) { arama->tamamlayiciIleAra(liste); }));
    }

    void hazirla(ModulKaydi &kayit) override
    {
        // A row goes into the basket through the basket's dialog; the grid's menu opens the order
        // balances of finance.
        kayit.gerekli<SepetHizmeti>();
        kayit.gerekli<SiparisBakiyeHizmeti>();
        // The catalogue's editors for staff are a page of the sales-support desk where the program
        // has one.
        if (SatisDestekHizmeti *destek = kayit.context().hizmetler().bul<SatisDestekHizmeti>())
            destek->sayfaEkle(QStringLiteral("tabIslemler"), QStringLiteral("İşlemler"),
                              new TIslemlerSayfasi(kayit.context(), kayit.context().dataModul().dbSirket()));
    }
};

} // namespace

std::unique_ptr<Modul> katalogModulu()
{
    return std::make_unique<KatalogModulu>();
}
