#include "support/modul.h"

#include "app/cerceve/anapencere.h"
#include "app/core/datalistemodul.h"
#include "support/guncellemehizmeti.h"
#include "support/hata.h"
#include "support/hataaciklama.h"
#include "widgets/modalrunner.h"

namespace {

// The order error window, as the order-approval desk opens it.
class SiparisHataPenceresi final : public SiparisHataHizmeti
{
public:
    explicit SiparisHataPenceresi(AppContext &context) : m_context(context) {}

    bool siparisHatasiniGoster(qint64 siparisNo, const QString &hataAciklamasi) override
    {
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
        // The update: the check before the login only notes a newer version; the wizard runs after
        // the login (the frame asks).
        auto guncelleme = std::make_unique<TGuncellemeHizmeti>(kayit.context());
        TGuncellemeHizmeti *hizmet = guncelleme.get();
        kayit.context().GirisGuncellemeKontrol = [hizmet] { return hizmet->girisOncesiKontrol(); };
        kayit.hizmetSun<GuncellemeHizmeti>(std::move(guncelleme));
    }
};

} // namespace

std::unique_ptr<Modul> destekModulu()
{
    return std::make_unique<DestekModulu>();
}
