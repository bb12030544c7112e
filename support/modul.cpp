/*
 * Registers the support module with the module registry: it offers the error service, the
 * order-error window and the update service, and binds the small support windows to their toolbar
 * actions. Each window is built on the stack inside its action handler and run modally, parented
 * to the main window when one exists and to nothing before that. The handlers are bound to a
 * receiver object the module owns. The pre-login update check is hooked into the shared context as
 * a function that calls the update service, which the registry then holds.
 */
#include "support/modul.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "platform/version.h"
#include "support/guncellemehizmeti.h"
#include "support/hata.h"
#include "support/hataaciklama.h"
#include "support/kucukpencereler.h"
#include "widgets/modalrunner.h"

namespace {

// The order error window, as the order-approval desk opens it.
class SiparisHataPenceresi final : public SiparisHataHizmeti
{
public:
    explicit SiparisHataPenceresi(AppContext &context) : m_context(context) {}

    // True only when the window ends with Accepted; any other result, including a plain close,
    // gives false.
    bool siparisHatasiniGoster(qint64 siparisNo, const QString &hataAciklamasi) override
    {
        // Before the main window exists there is no parent, so the window opens on its own.
        QWidget *ust = m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
        TfrmHataAciklama pencere(m_context.dataModul().dbSirket(), siparisNo, hataAciklamasi, ust);
        return runModal(pencere) == QDialog::Accepted;
    }

private:
    AppContext &m_context;
};

class DestekModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("destek"); }

    void kaydet(ModulKaydi &kayit) override
    {
        kayit.hizmetSun<HataHizmeti>(std::make_unique<THataHizmeti>(kayit.context()));
        kayit.hizmetSun<SiparisHataHizmeti>(std::make_unique<SiparisHataPenceresi>(kayit.context()));
        kucukPencereleriBagla(kayit);
        // The update: the check before the login only notes a newer version; the wizard runs after
        // the login (the frame asks).
        auto guncelleme = std::make_unique<TGuncellemeHizmeti>(kayit.context());
        // The raw pointer is taken before the move below empties the unique_ptr, so the hook
        // captures it rather than the unique_ptr; it points at the service the registry now holds.
        TGuncellemeHizmeti *hizmet = guncelleme.get();
        kayit.context().GirisGuncellemeKontrol = [hizmet] { return hizmet->girisOncesiKontrol(); };
        kayit.hizmetSun<GuncellemeHizmeti>(std::move(guncelleme));
    }

private:
    // The small support windows of the toolbars and Ctrl+H, each made when it opens.
    void kucukPencereleriBagla(ModulKaydi &kayit)
    {
        AppContext &context = kayit.context();
        m_alici = std::make_unique<QObject>();
        QObject *alici = m_alici.get();
        // Looked up each time an action fires rather than now, because the main window may not
        // exist yet when the module is registered.
        const auto ust = [&context]() -> QWidget * {
            return context.anaPencere() ? context.anaPencere()->pencere() : nullptr;
        };
        kayit.eylemIsle(eylem::IstekSikayet, alici, [&context, ust] {
            TfrmIstekSikayet pencere(context.dataModul().dbSirket(), context.user(), ust());
            runModal(pencere);
        });
        kayit.eylemIsle(eylem::KisayolTuslari, alici, [&context, ust] {
            TfrmTusBilgi pencere(context.user().plasiyer(), ust());
            runModal(pencere);
        });
        kayit.eylemIsle(eylem::Help, alici, [ust] {
            TfrmAbout pencere(VersiyonBilgisi(), ust());
            runModal(pencere);
        });
        kayit.eylemIsle(eylem::Calculator, alici, [ust] {
            TfrmCalculator pencere(ust());
            runModal(pencere);
        });
        // The result is not used here; the function itself tells the user when the program is
        // missing or cannot be started.
        kayit.eylemIsle(eylem::RemoteDesktop, alici, [&context] { uzakDestekBaslat(context.programDir()); });
    }

    // The handlers' context: they go with the module.
    std::unique_ptr<QObject> m_alici;
};

} // namespace

// A new module on each call, not yet registered; kaydet does the registering.
std::unique_ptr<Modul> destekModulu()
{
    return std::make_unique<DestekModulu>();
}
