/*
 * Registers the sales module in two steps. kaydet() builds the support desk and the
 * representatives' area as work areas with a fixed page order, offers each one as a service, and
 * adds this module's own pages. hazirla() then places both areas in the frame. hazirla() depends
 * on kaydet() having run first, because the two area pointers are set only there. Other modules
 * reach the areas through the services and add their pages by id; sayfaSirasi decides where those
 * pages stand.
 */
#include "sales/modul.h"

#include "app/cerceve/calismaalani.h"
#include "app/cerceve/hizmet/calismaalani.h"
#include "sales/sayfalar.h"

#include <QPointer>

namespace {

class SatisModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("satis"); }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();

        // The desk opens on the order approval after login, the representatives' area on the
        // order analysis. Each keeps its pages in this order, whoever adds them.
        m_destek =
            new TCalismaAlani(context, sayfa::SatisDestek, QStringLiteral("pgcSatisDestek"), icsayfa::SiparisOnay);
        m_destek->sayfaSirasi({icsayfa::SiparisOnay, icsayfa::SiparisBakiyeIslem, icsayfa::SevkeHazir,
                               icsayfa::SevkEdilemeyen, icsayfa::TumPlasiyerPrim, icsayfa::KritikStok,
                               icsayfa::MarkaAnaliz, icsayfa::BABSListesi, icsayfa::Islemler});
        m_plasiyer =
            new TCalismaAlani(context, sayfa::Plasiyer, QStringLiteral("pgcPlasiyer"), icsayfa::PlsSiparisAnaliz);
        m_plasiyer->sayfaSirasi({icsayfa::PlsSiparisAnaliz, icsayfa::PlsBildirim, icsayfa::PlsPrim,
                                 icsayfa::PlsMarkaAnaliz, icsayfa::AramaSorgulama, icsayfa::OnlineMusteri,
                                 icsayfa::ZiyaretListesi, icsayfa::TahsilatAnalizi, icsayfa::PlsSanalPos,
                                 icsayfa::BolgeYaslandirma, icsayfa::BekleyenIrsaliye, icsayfa::MusteriSiparisBakiye,
                                 icsayfa::TakipKontrol, icsayfa::HareketsizStok, icsayfa::FiyatDegisen});
        // Each area is offered under its own service interface, and the wrapper is built from the
        // area itself, so pages added through the service land in that area.
        kayit.hizmetSun<SatisDestekHizmeti>(
            std::make_unique<CalismaAlaniHizmetiUygulamasi<SatisDestekHizmeti>>(*m_destek));
        kayit.hizmetSun<PlasiyerAlaniHizmeti>(
            std::make_unique<CalismaAlaniHizmetiUygulamasi<PlasiyerAlaniHizmeti>>(*m_plasiyer));

        // The representatives' own pages: the bonus and brand pages built here use the Plasiyer
        // kind, which queries with the logged-in user's code; the desk below builds the same
        // classes with TumPlasiyerler, which adds a representative box.
        m_plasiyer->sayfaEkle(icsayfa::PlsSiparisAnaliz, QStringLiteral("Plasiyer Sipariş Analiz"),
                              new TPlsSiparisAnalizSayfasi(context));
        m_plasiyer->sayfaEkle(icsayfa::PlsBildirim, QStringLiteral("Plasiyer Bildirim Ekranı"),
                              new TPlsBildirimSayfasi(context));
        m_plasiyer->sayfaEkle(icsayfa::PlsPrim, QStringLiteral("Plasiyer Prim Hesabı"),
                              new TPrimSayfasi(context, TPrimSayfasi::Tur::Plasiyer));
        m_plasiyer->sayfaEkle(icsayfa::PlsMarkaAnaliz, QStringLiteral("Marka Satış Analizi"),
                              new TMarkaAnalizSayfasi(context, TMarkaAnalizSayfasi::Tur::Plasiyer));
        m_plasiyer->sayfaEkle(icsayfa::AramaSorgulama, QStringLiteral("Arama Sorgulama"),
                              new TAramaSorgulamaSayfasi(context));
        m_plasiyer->sayfaEkle(icsayfa::OnlineMusteri, QStringLiteral("Online Müşteri"),
                              new TOnlineMusteriSayfasi(context));

        // The desk variants get grid, box and chart object names that differ from the
        // representatives' versions of the same page class.
        m_destek->sayfaEkle(icsayfa::TumPlasiyerPrim, QStringLiteral("Tüm Plasiyer Prim Hesabı"),
                            new TPrimSayfasi(context, TPrimSayfasi::Tur::TumPlasiyerler));
        m_destek->sayfaEkle(icsayfa::MarkaAnaliz, QStringLiteral("Marka Satiş Analizi"),
                            new TMarkaAnalizSayfasi(context, TMarkaAnalizSayfasi::Tur::TumPlasiyerler));
        m_destek->sayfaEkle(icsayfa::Islemler, QStringLiteral("İşlemler"), new TIslemlerSayfasi(context));
    }

    void hazirla(ModulKaydi &kayit) override
    {
        // Every module has added its pages: the areas take their place in the frame now, so that
        // the frame's columns and stored settings reach every inner page.
        kayit.sayfaKoy(sayfa::SatisDestek, m_destek);
        kayit.sayfaKoy(sayfa::Plasiyer, m_plasiyer);
    }

private:
    TCalismaAlani *m_destek = nullptr;   // the frame's from hazirla() on
    TCalismaAlani *m_plasiyer = nullptr; // the frame's from hazirla() on
};

} // namespace

// Each call makes a new module; its areas exist only once kaydet() has run.
std::unique_ptr<Modul> satisModulu()
{
    return std::make_unique<SatisModulu>();
}
