#pragma once

#include "app/cerceve/modul.h"

// Customer accounts and finance: choosing the customer worked for (Ctrl+1, the start-up choice,
// the overdue warning), the customer information window (Ctrl+X) and the open-order balance
// windows.
std::unique_ptr<Modul> finansModulu();
