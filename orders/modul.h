#pragma once

#include "app/cerceve/modul.h"

// Order management: the order tab with the watch list and the order balances, the sales support
// desk with the order-approval desk and the balance requests, the representatives' area with the
// customers' balances and watch lists, the watch-list check, and the services the other
// subsystems call (TakipListesiHizmeti, SiparisHizmeti, SatisDestekHizmeti, PlasiyerAlaniHizmeti).
std::unique_ptr<Modul> siparisModulu();
