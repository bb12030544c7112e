#include "catalogue/modul.h"

#include "app/cerceve/hizmet/calismaalani.h"
#include "app/cerceve/hizmet/duyurubandi.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/plasiyer.h"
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
        TAramaKriterPaneli &kriterler = *m_arama.kriterPaneli();
        kriterler.edtHizliArama()->setText(metin);
        kriterler.cmbMarka()->setCurrentIndex(-1);
        kriterler.cmbMarka()->setEditText(marka);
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

    void kaydet(ModulKaydi &kayit) override
    {
        auto *arama = new TAramaSayfasi(kayit.context());
        kayit.sayfaKoy(sayfa::Arama, arama);
        kayit.hizmetSun<KatalogHizmeti>(arama);
        kayit.hizmetSun<BannerAramaHizmeti>(std::make_unique<BannerAramasi>(*arama));
        kayit.eylemIsle(eylem::Temizle, arama, [arama] { arama->actTemizleExecute(); });
        kayit.eylemIsle(eylem::HizliArama, arama, [arama] { arama->ackHizliAramaExecute(); });
        kayit.eylemIsle(eylem::Iskonto, arama, [arama] { arama->ackIskontoExecute(); });
        kayit.eylemIsle(eylem::Resim, arama, [arama] { arama->ackResimExecute(); });
        kayit.sayfaKoy(sayfa::Stok, new TStokSayfasi(kayit.context(), kayit.context().dataModul().dbSirket()));
        kayit.sayfaKoy(sayfa::Katalog, new TKatalogSayfasi(kayit.context().dataModul().dbSirket()));
        kayit.sayfaKoy(sayfa::Teccat, new TTeccatSayfasi(kayit.context()));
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
        AppContext &context = kayit.context();
        db::Connection &dbSirket = context.dataModul().dbSirket();
        if (SatisDestekHizmeti *destek = context.hizmetler().bul<SatisDestekHizmeti>()) {
            destek->sayfaEkle(QStringLiteral("tabIslemler"), QStringLiteral("İşlemler"),
                              new TIslemlerSayfasi(context, dbSirket));
            destek->sayfaEkle(QStringLiteral("tabKritikStok"), QStringLiteral("Kritik Stok Raporu"),
                              new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::KritikStok));
        }
        // The representative's stock lists are pages of his area.
        if (PlasiyerSayfasiHizmeti *plasiyer = context.hizmetler().bul<PlasiyerSayfasiHizmeti>()) {
            plasiyer->sayfaEkle(QStringLiteral("tabHareketsizStok"), QStringLiteral("Hareketsiz Stok"),
                                new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::Hareketsiz));
            plasiyer->sayfaEkle(QStringLiteral("tabFiyatDegisen"), QStringLiteral("Fiyatı Değişen Ürünler"),
                                new TStokListesiSayfasi(context, dbSirket, TStokListesiSayfasi::Tur::FiyatDegisen));
        }
    }
};

} // namespace

std::unique_ptr<Modul> katalogModulu()
{
    return std::make_unique<KatalogModulu>();
}
