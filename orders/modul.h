#pragma once

#include "app/cerceve/modul.h"

// Order management: the order tab with the watch list and the order balances, the order-approval
// desk and the balance requests on the sales support desk, the customers' balances and watch lists
// in the representatives' area, the watch-list check, and the services the other subsystems call
// (TakipListesiHizmeti, SiparisHizmeti).
std::unique_ptr<Modul> siparisModulu();
