#include "erp/modul.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "erp/siparisaktarimi.h"

namespace {

class ErpModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("erp"); }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        // Each transfer opens the ERP afresh over the ERP connection.
        kayit.hizmetSun<ErpAktarimHizmeti>(
            std::make_unique<TErpSiparisAktarimi>(context, context.dataModul().dbSirket(), [&context] {
                return std::make_unique<erp::TNetsisVeritabani>(context);
            }));
    }

    void hazirla(ModulKaydi &) override {}
};

} // namespace

std::unique_ptr<Modul> erpModulu()
{
    return std::make_unique<ErpModulu>();
}
