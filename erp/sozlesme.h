#pragma once

#include "db/contract.h"

// Every statement of the ERP layer and of the transfer of orders, for the contract test.
db::contract::Entries ErpSozlesmesi();
