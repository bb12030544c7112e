#pragma once

#include "app/cerceve/modul.h"

// The ERP layer and what rests on it: the transfer of a web order into an ERP customer order
// (ErpAktarimHizmeti, asked by the order-detail window's "Netsis'e Aktar"), and the windows that
// turn order balances into delivery notes and close them (SiparisBakiyeIslemHizmeti, asked by the
// balance pages, the shipping list, the desk's "İşlemler" and the main window's
// "Sipariş İrsaliyeleştirme").
std::unique_ptr<Modul> erpModulu();
