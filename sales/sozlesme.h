#pragma once

#include "db/contract.h"

// Every statement and procedure call of the sales representative tools, for the contract test.
db::contract::Entries SatisSozlesmesi();
