/*
 * Registers the ERP module. It offers a transfer service that turns web orders into ERP orders,
 * and a window service whose methods each open one modal closing or merging window over the
 * company connection with a factory for new ERP layers. It also ties the main window's "Sipariş
 * İrsaliyeleştirme" action to that window service.
 */
#include "erp/modul.h"

#include "app/cerceve/adlar.h"
#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "erp/birlestirme.h"
#include "erp/kapatma.h"
#include "erp/siparisaktarimi.h"
#include "widgets/modalrunner.h"

namespace {

// The ERP windows that carry out head office's balance requests, each opened modal for one use
// over the company connection and a fresh ERP layer.
class TErpPencereleri final : public SiparisBakiyeIslemHizmeti
{
public:
    explicit TErpPencereleri(AppContext &context) : m_context(context) {}

    void irsaliyeyeCevir(const QString &cariKodu, bool bakiyeIstekleri) override
    {
        // The window lives on the stack for the modal run only, and it gets a new factory each
        // time.
        TfrmSiparisBirlestirme pencere(m_context, m_context.dataModul().dbSirket(), uretici(), ust());
        // With an empty customer code the window opens blank.
        if (!cariKodu.isEmpty())
            pencere.cariIleAc(cariKodu, bakiyeIstekleri);
        runModal(pencere);
    }

    void siparisKapat(const QString &cariKodu) override
    {
        TfrmSiparisKapatma pencere(m_context, m_context.dataModul().dbSirket(), uretici(), ust());
        if (!cariKodu.isEmpty())
            pencere.cariIleAc(cariKodu);
        runModal(pencere);
    }

    void markaBazindaKapat() override
    {
        TfrmMarkaSiparisKapatma pencere(m_context, m_context.dataModul().dbSirket(), uretici(), ust());
        runModal(pencere);
    }

private:
    std::function<std::unique_ptr<erp::ErpKatmani>()> uretici()
    {
        // The factory captures this, so each layer it makes is built over this object's context.
        return [this] { return std::make_unique<erp::TNetsisVeritabani>(m_context); };
    }
    // The main window's widget is the parent when it exists; otherwise the window has no parent.
    QWidget *ust() const { return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr; }

    AppContext &m_context;
};

class ErpModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("erp"); }

    void kaydet(ModulKaydi &kayit) override
    {
        // The transfer factory captures the context by reference; each call builds a new layer.
        AppContext &context = kayit.context();
        // Each transfer opens the ERP afresh over the ERP connection.
        kayit.hizmetSun<ErpAktarimHizmeti>(
            std::make_unique<TErpSiparisAktarimi>(context, context.dataModul().dbSirket(), [&context] {
                return std::make_unique<erp::TNetsisVeritabani>(context);
            }));
        auto pencereler = std::make_unique<TErpPencereleri>(context);
        // A plain pointer is kept before ownership moves to the registration, so the action below
        // can call the window service later.
        TErpPencereleri *p = pencereler.get();
        kayit.hizmetSun<SiparisBakiyeIslemHizmeti>(std::move(pencereler));
        // "Sipariş İrsaliyeleştirme" of the main window: the merge window without a customer.
        kayit.eylemIsle(eylem::SipToIrs, kayit.anaPencere().pencere(), [p] { p->irsaliyeyeCevir(QString(), false); });
    }

    // Nothing is left to prepare after registration.
    void hazirla(ModulKaydi &) override {}
};

} // namespace

std::unique_ptr<Modul> erpModulu()
{
    return std::make_unique<ErpModulu>();
}
