#pragma once

#include "db/contract.h"

// Every statement of the support library, for the contract test.
db::contract::Entries SupportSozlesmesi();
