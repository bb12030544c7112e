#include "app/shell/altsistemler.h"

#include "app/core/context.h"
#include "app/shell/listemain.h"

#include <QAction>

#ifdef VELMORA_WITH_FINANCE
#include "finance/musterisecimi.h"
#endif
#ifdef VELMORA_WITH_SUPPORT
#include "support/hata.h"
#endif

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

#ifdef VELMORA_WITH_FINANCE
    {
        // Choosing the customer: the command, the customer information window, the start-up choice
        // and the overdue-debt warning.
        auto secim = std::make_unique<TMusteriSecimi>(context);
        TMusteriSecimi *s = secim.get();
        QObject::connect(frame.eylem(QStringLiteral("ackCariSecim")), &QAction::triggered, &frame,
                         [s] { s->ackCariSecimExecute(); });
        QObject::connect(frame.eylem(QStringLiteral("actMusteriBilgileri")), &QAction::triggered, &frame,
                         [s] { s->MusteriBilgileriGoster(); });
        frame.altsistemler().musteriSecimi.sahiplen(std::move(secim));
    }
#endif
#ifdef VELMORA_WITH_SUPPORT
    // The log and the error window for the errors no window handled.
    frame.altsistemler().destek.sahiplen(std::make_unique<THataHizmeti>(context));
#endif
}

} // namespace shell
