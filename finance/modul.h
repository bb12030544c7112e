#pragma once

#include "app/cerceve/modul.h"

// Customer accounts and finance: choosing the customer worked for (Ctrl+1, the start-up choice,
// the overdue warning), the customer information window (Ctrl+X), the open-order balance windows,
// the finance area (tabFinans: the account statement and the ageing), the due-date calculator
// (btnVade), and the representative area (tabPlasiyer) with the visits and collections and the
// regional ageing; the customer's reports for the other subsystems (CariRaporHizmeti).
std::unique_ptr<Modul> finansModulu();
