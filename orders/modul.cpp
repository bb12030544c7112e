#include "orders/modul.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/calismaalani.h"
#include "app/cerceve/hizmet/destek.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/datalistemodul.h"
#include "orders/bakiyesayfalari.h"
#include "orders/onaysayfasi.h"
#include "orders/sevklisteleri.h"
#include "orders/siparissayfasi.h"
#include "orders/takippencereleri.h"

namespace {

class SiparisModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("siparis"); }
    QStringList gerekenler() const override { return {QStringLiteral("satis")}; }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        db::Connection &dbSirket = context.dataModul().dbSirket();
        QWidget *pencere = kayit.anaPencere().pencere();

        auto *siparis = new TSiparisSayfasi(context, dbSirket);
        kayit.sayfaKoy(sayfa::Siparis, siparis);
        kayit.hizmetSun<SiparisHizmeti>(siparis);

        auto takip = std::make_unique<TTakipListesiPencereleri>(context, dbSirket);
        TTakipListesiPencereleri *t = takip.get();
        kayit.eylemIsle(eylem::TakipDenetle, pencere, [t] { t->btnTakipDenetleClick(); });
        kayit.zamanlayiciIsle(zamanlayici::TakipListesi, pencere, [t] { t->tmrTakipListesiTimer(); });
        kayit.hizmetSun<TakipListesiHizmeti>(std::move(takip));

        // The desk's approval, balance-request and shipping pages, the representatives' balances,
        // pending delivery notes and watch lists: pages of the two areas of the sales module.
        SatisDestekHizmeti &destek = kayit.gerekli<SatisDestekHizmeti>();
        auto *masa = new TSiparisOnaySayfasi(context, dbSirket, destek);
        destek.sayfaEkle(icsayfa::SiparisOnay, QStringLiteral("Sipariş Onay"), masa);
        destek.sayfaEkle(icsayfa::SiparisBakiyeIslem, QStringLiteral("Sipariş Bakiye İşlemleri"),
                         new TSiparisBakiyeIslemSayfasi(context, dbSirket));
        destek.sayfaEkle(icsayfa::SevkeHazir, QStringLiteral("Sevke Hazır"),
                         new TSevkListesiSayfasi(context, dbSirket, TSevkListesiSayfasi::Tur::SevkeHazir));
        destek.sayfaEkle(icsayfa::SevkEdilemeyen, QStringLiteral("Sevk Edilemeyen"),
                         new TSevkListesiSayfasi(context, dbSirket, TSevkListesiSayfasi::Tur::SevkEdilemeyen));
        kayit.zamanlayiciIsle(zamanlayici::SiparisOnay, masa, [masa] { masa->tmrSiparisOnayTimer(); });

        PlasiyerAlaniHizmeti &plasiyer = kayit.gerekli<PlasiyerAlaniHizmeti>();
        plasiyer.sayfaEkle(icsayfa::MusteriSiparisBakiye, QStringLiteral("Müşteri Sipariş Bakiyeleri"),
                           new TMusteriSiparisBakiyeSayfasi(context, dbSirket));
        plasiyer.sayfaEkle(icsayfa::BekleyenIrsaliye, QStringLiteral("Bekleyen İrsaliyeler"),
                           new TBekleyenIrsaliyeSayfasi(context, dbSirket));
        plasiyer.sayfaEkle(icsayfa::TakipKontrol, QStringLiteral("Takip Listesi Kontrol"),
                           new TTakipKontrolSayfasi(context, dbSirket));
    }

    void hazirla(ModulKaydi &kayit) override
    {
        // A watched product is ordered through the basket's dialog; the balances grid hands the
        // search grid's columns to the equivalents window; the desk explains failed transfers with
        // support's window. The ERP windows and the ageing report are optional: without them the
        // windows say that the step is not available.
        kayit.gerekli<SepetHizmeti>();
        kayit.gerekli<KatalogHizmeti>();
        kayit.gerekli<SiparisHataHizmeti>();
    }
};

} // namespace

std::unique_ptr<Modul> siparisModulu()
{
    return std::make_unique<SiparisModulu>();
}
