#pragma once

#include "db/contract.h"

// Every statement of the announcements library, for the contract test.
db::contract::Entries AnnouncementsSozlesmesi();
