#pragma once

#include "db/contract.h"

// Every statement and procedure call of the search page, its result grid, the column layout window
// and the supplier list window, with sample values, for the contract test.
db::contract::Entries KatalogAramaSozlesmesi();
