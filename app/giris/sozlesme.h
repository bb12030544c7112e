#pragma once

#include "db/contract.h"

// Every statement of the login windows (the password window), for the contract test.
db::contract::Entries AppGirisSozlesmesi();
