#pragma once

#include "app/cerceve/modul.h"

// The catalogue: the search page (tabArama) with its commands (F3, Ctrl+F, F12, Ctrl+R) and the
// search's service (KatalogHizmeti).
std::unique_ptr<Modul> katalogModulu();
