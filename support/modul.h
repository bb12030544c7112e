#pragma once

#include "app/cerceve/modul.h"

// Support and maintenance: the error service (the log and the error window) behind the handler
// boundary.
std::unique_ptr<Modul> destekModulu();
