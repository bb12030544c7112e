/*
 * Registers the catalogue module with the application frame. kaydet builds a single search page
 * and shares it with the KatalogHizmeti and banner services, the four actions and the product
 * window service's search callback. It also adds the stock, catalogue and Teccat pages, and three
 * stock list pages placed into the sales support and plasiyer areas. hazirla asks for the basket
 * and order balance services. BannerAramasi drives the search page's criteria panel so that a
 * banner search behaves like criteria typed by hand.
 */
#include "catalogue/modul.h"

#include "app/cerceve/hizmet/calismaalani.h"
#include "app/cerceve/hizmet/duyurubandi.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "catalogue/aramakriterpaneli.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/kataloglar.h"
#include "catalogue/stoklisteleri.h"
#include "catalogue/urunpencereleri.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A banner's double click searches with the banner's text and brand, as the user would type them.
class BannerAramasi final : public BannerAramaHizmeti
{
public:
    explicit BannerAramasi(TAramaSayfasi &arama) : m_arama(arama) {}

    void metinVeMarkaIleAra(const QString &metin, const QString &marka) override
    {
        // The panel is reached through the page on every call, so the object keeps only a
        // reference to the page.
        TAramaKriterPaneli &kriterler = *m_arama.kriterPaneli();
        kriterler.edtHizliArama()->setText(metin);
        // Clearing the selection first stops a previously chosen brand item from standing in for
        // the text set next.
        kriterler.cmbMarka()->setCurrentIndex(-1);
        kriterler.cmbMarka()->setEditText(marka);
        // Clicking the find button runs the same path as a user's click rather than a separate
        // search.
        kriterler.btnBul()->click();
    }

    void hizliAramaKutulariniBosalt() override
    {
        TAramaKriterPaneli &kriterler = *m_arama.kriterPaneli();
        kriterler.edtHizliArama()->clear();
        kriterler.cmbMarka()->setCurrentIndex(-1);
        kriterler.cmbMarka()->setEditText(QString());
    }

private:
    TAramaSayfasi &m_arama;
};

class KatalogModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("katalog"); }
    // The only module named as needed is satis.
    QStringList gerekenler() const override { return {QStringLiteral("satis")}; }

    void kaydet(ModulKaydi &kayit) override
    {
        // One page object: every lambda below captures this raw pointer, so the actions and
        // callback all act on the page put under sayfa::Arama.
        auto *arama = new TAramaSayfasi(kayit.context());
        kayit.sayfaKoy(sayfa::Arama, arama);
        kayit.hizmetSun<KatalogHizmeti>(arama);
        kayit.hizmetSun<BannerAramaHizmeti>(std::make_unique<BannerAramasi>(*arama));
        kayit.eylemIsle(eylem::Temizle, arama, [arama] { arama->actTemizleExecute(); });
        kayit.eylemIsle(eylem::HizliArama, arama, [arama] { arama->ackHizliAramaExecute(); });
        kayit.eylemIsle(eylem::Iskonto, arama, [arama] { arama->ackIskontoExecute(); });
        kayit.eylemIsle(eylem::Resim, arama, [arama] { arama->ackResimExecute(); });
        // All pages and product windows below share the company connection from the data module.
        kayit.sayfaKoy(sayfa::Stok, new TStokSayfasi(kayit.context(), kayit.context().dataModul().dbSirket()));
        kayit.sayfaKoy(sayfa::Katalog, new TKatalogSayfasi(kayit.context().dataModul().dbSirket()));
        kayit.sayfaKoy(sayfa::Teccat, new TTeccatSayfasi(kayit.context()));
        // The product window service searches through the page's tamamlayiciIleAra, handing it the
        // list text it is given.
        kayit.hizmetSun<UrunPencereleriHizmeti>(std::make_unique<KatalogUrunPencereleri>(
            kayit.context(), kayit.context().dataModul().dbSirket(),
            [arama](const QString &liste) { arama->tamamlayiciIleAra(liste); }));
        kayit.hizmetSun<UrunTanimHizmeti>(
            std::make_unique<KatalogTanimPencereleri>(kayit.context(), kayit.context().dataModul().dbSirket()));

        // The critical stock list on the sales support desk; the representative's stock lists in
        // his area.
        AppContext &context = kayit.context();
        db::Connection &dbSirket = context.dataModul().dbSirket();
        kayit.gerekli<SatisDestekHizmeti>().sayfaEkle(
            icsayfa::KritikStok, QStringLiteral("Kritik Stok Raporu"),
            new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::KritikStok));
        PlasiyerAlaniHizmeti &plasiyer = kayit.gerekli<PlasiyerAlaniHizmeti>();
        plasiyer.sayfaEkle(icsayfa::HareketsizStok, QStringLiteral("Hareketsiz Stok"),
                           new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::Hareketsiz));
        plasiyer.sayfaEkle(icsayfa::FiyatDegisen, QStringLiteral("Fiyatı Değişen Ürünler"),
                           new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::FiyatDegisen));
    }

    // Both results are discarded; the existing comment gives why the two services are asked for.
    void hazirla(ModulKaydi &kayit) override
    {
        // A row goes into the basket through the basket's dialog; the grid's menu opens the order
        // balances of finance.
        kayit.gerekli<SepetHizmeti>();
        kayit.gerekli<SiparisBakiyeHizmeti>();
    }
};

} // namespace

std::unique_ptr<Modul> katalogModulu()
{
    return std::make_unique<KatalogModulu>();
}
