/*
 * Registers the announcements module with the frame. In kaydet it builds the single TDuyurular the
 * module owns and offers it as DuyuruHizmeti. It then routes six of the frame's timers and the
 * footer command to that object, and lastly lets the object connect itself to the band. In hazirla
 * the module asks for BannerAramaHizmeti.
 */
#include "announcements/modul.h"

#include "announcements/duyurular.h"
#include "app/cerceve/hizmet/duyurubandi.h"

namespace {

class DuyuruModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("duyuru"); }
    // A banner's search is the catalogue's.
    QStringList gerekenler() const override { return {QStringLiteral("katalog")}; }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        m_duyurular = std::make_unique<TDuyurular>(context);
        TDuyurular *d = m_duyurular.get();
        kayit.hizmetSun<DuyuruHizmeti>(d);
        // The lambdas hold a raw pointer. It stays valid because m_duyurular keeps the object for
        // as long as the module lives.
        kayit.zamanlayiciIsle(zamanlayici::BannerLeft, d, [d] { d->bannerLeft().tick(); });
        kayit.zamanlayiciIsle(zamanlayici::BannerRight, d, [d] { d->bannerRight().tick(); });
        kayit.zamanlayiciIsle(zamanlayici::Footer, d, [d] { d->footer().tick(); });
        kayit.zamanlayiciIsle(zamanlayici::YuruyenYazi, d, [d] { d->tmrYuruyenYaziTimer(); });
        kayit.zamanlayiciIsle(zamanlayici::Reklam, d, [d] { d->tmrReklamTimer(); });
        kayit.zamanlayiciIsle(zamanlayici::Reklam2, d, [d] { d->tmrReklam2Timer(); });
        // The band is looked up each time the command fires, so the command does nothing while no
        // DuyuruBandi is offered. The context is captured by reference and must outlive the
        // handler.
        kayit.eylemIsle(eylem::Footer, d, [&context] {
            if (DuyuruBandi *bant = context.hizmetler().bul<DuyuruBandi>())
                bant->footerAcKapa();
        });
        // This runs after the service and every handler are registered.
        d->banttaBaglan();
    }

    void hazirla(ModulKaydi &kayit) override { kayit.gerekli<BannerAramaHizmeti>(); }

private:
    // Lives as long as the program's modules: its loaders stop with it, before the frame's
    // widgets go.
    std::unique_ptr<TDuyurular> m_duyurular;
};

} // namespace

std::unique_ptr<Modul> duyuruModulu()
{
    return std::make_unique<DuyuruModulu>();
}
