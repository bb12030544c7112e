#pragma once

#include "db/contract.h"

// Every statement of the finance library (overdue debt, open order balances), for the contract test.
db::contract::Entries FinanceSozlesmesi();
