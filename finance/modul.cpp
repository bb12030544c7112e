#include "finance/modul.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/datalistemodul.h"
#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"
#include "widgets/modalrunner.h"

namespace {

// The open-order balance windows, as the product lists open them.
class SiparisBakiyePencereleri final : public SiparisBakiyeHizmeti
{
public:
    explicit SiparisBakiyePencereleri(AppContext &context) : m_context(context) {}

    void stokSiparisBakiyeleri(const QString &stokKodu) override
    {
        TfrmMusteriSiparis pencere(m_context.dataModul().dbSirket(), ustPencere());
        pencere.fStokKodu = stokKodu;
        runModal(pencere);
    }
    void cariSiparisBakiyeleri() override
    {
        TfrmMusteriSiparisCari pencere(m_context.dataModul().dbSirket(), m_context.user(), ustPencere());
        runModal(pencere);
    }

private:
    QWidget *ustPencere() const { return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr; }

    AppContext &m_context;
};

class FinansModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("finans"); }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        auto secim = std::make_unique<TMusteriSecimi>(context);
        TMusteriSecimi *s = secim.get();
        QWidget *pencere = kayit.anaPencere().pencere();
        kayit.eylemIsle(eylem::CariSecim, pencere, [s] { s->ackCariSecimExecute(); });
        kayit.eylemIsle(eylem::MusteriBilgileri, pencere, [s] { s->MusteriBilgileriGoster(); });
        kayit.hizmetSun<MusteriSecimHizmeti>(std::move(secim));
        kayit.hizmetSun<SiparisBakiyeHizmeti>(std::make_unique<SiparisBakiyePencereleri>(context));
    }

    void hazirla(ModulKaydi &kayit) override
    {
        // Choosing a customer clears the search first.
        kayit.gerekli<KatalogHizmeti>();
    }
};

} // namespace

std::unique_ptr<Modul> finansModulu()
{
    return std::make_unique<FinansModulu>();
}
