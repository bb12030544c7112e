#pragma once

#include "db/contract.h"

// Every statement of the catalogue library (the lookup windows of every kind, with a typed filter
// and with the restrictions their callers pass; the search page, its grid, the column layout and
// supplier windows), for the contract test.
db::contract::Entries CatalogueSozlesmesi();
// The catalogue's windows for one product (pictures, equivalents and their editor, movements).
db::contract::Entries KatalogPencereleriSozlesmesi();
