#pragma once

#include "app/cerceve/modul.h"

// The basket and ordering: the basket page (tabSepet) and the POS page (tabSanalPOS), the
// open-basket lookups, and the basket's service (SepetHizmeti, with the one way into the
// add-to-basket dialog).
std::unique_ptr<Modul> sepetModulu();
