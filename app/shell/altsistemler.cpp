#include "app/shell/altsistemler.h"

#include "app/core/context.h"
#include "app/shell/listemain.h"

namespace shell {

void altsistemleriKur(TfrmListeMain &frame, AppContext &context)
{
    // Each subsystem adds its block here, guarded by its VELMORA_WITH_<FOLDER> definition:
    //
    //   #ifdef VELMORA_WITH_CATALOGUE
    //       auto *arama = new TAramaSayfasi(context);          // a QWidget, also a CalismaSayfasi
    //       frame.sayfaKoy(QStringLiteral("tabArama"), arama);
    //       frame.altsistemler().katalog.odunc(arama);           // the page offers KatalogHizmeti
    //       QObject::connect(frame.eylem(QStringLiteral("actTemizle")), &QAction::triggered, arama,
    //                        &TAramaSayfasi::actTemizleExecute);
    //   #endif
    //
    // Timers are handed to their owners with frame.zamanlayiciBagla("tmrReklam", handler).
    Q_UNUSED(frame);
    Q_UNUSED(context);
}

} // namespace shell
