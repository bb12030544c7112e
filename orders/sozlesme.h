#pragma once

#include "db/contract.h"

// Every statement and procedure call of order management, for the contract test.
db::contract::Entries SiparisSozlesmesi();
