#pragma once

#include "app/cerceve/modul.h"

// The sales representative tools: the representatives' area (tabPlasiyer) with its reports (order
// analysis, announcements, bonus, brand sales, search log, connected customers) and the sales
// support desk (tabSatisDestek) with the bonus and brand sales of any representative and the
// "İşlemler" page. Both areas are offered as services (PlasiyerAlaniHizmeti, SatisDestekHizmeti):
// the other subsystems add their pages to them.
std::unique_ptr<Modul> satisModulu();
