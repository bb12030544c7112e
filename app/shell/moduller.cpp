/*
 * Assembles the program's eight subsystem modules and installs them in the main window.
 * modulleriKur registers them with the frame, the frame then checks for the services it requires,
 * and finally it takes ownership of the modules.
 */
#include "app/shell/moduller.h"

#include "announcements/modul.h"
#include "app/shell/listemain.h"
#include "basket/modul.h"
#include "catalogue/modul.h"
#include "erp/modul.h"
#include "finance/modul.h"
#include "orders/modul.h"
#include "sales/modul.h"
#include "support/modul.h"

namespace shell {

std::vector<std::unique_ptr<Modul>> programModulleri()
{
    std::vector<std::unique_ptr<Modul>> moduller;
    moduller.push_back(katalogModulu());
    moduller.push_back(sepetModulu());
    moduller.push_back(siparisModulu());
    moduller.push_back(erpModulu());
    moduller.push_back(finansModulu());
    moduller.push_back(satisModulu());
    moduller.push_back(destekModulu());
    moduller.push_back(duyuruModulu());
    return moduller;
}

void programiKur(TfrmListeMain &frame, std::vector<std::unique_ptr<Modul>> moduller)
{
    modulleriKur(moduller, frame);
    frame.gerekliHizmetleriDenetle();
    // The vector is moved into the frame, so the modules live as long as the window does.
    frame.modulleriSakla(std::move(moduller));
}

} // namespace shell
