#pragma once

#include "db/contract.h"

// Every statement and procedure call of the basket library (product record, add-to-basket dialog,
// basket page, placing an order, payment request), for the contract test.
db::contract::Entries SepetSozlesmesi();
