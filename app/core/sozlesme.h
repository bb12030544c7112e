#pragma once

#include "db/contract.h"

// Every statement and procedure call of the application core (settings row, login, customer,
// rights, password window), for the contract test.
db::contract::Entries AppCoreSozlesmesi();
