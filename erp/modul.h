#pragma once

#include "app/cerceve/modul.h"

// The ERP layer and what rests on it: the transfer of a web order into an ERP customer order
// (ErpAktarimHizmeti, asked by the order-detail window's "Netsis'e Aktar").
std::unique_ptr<Modul> erpModulu();
