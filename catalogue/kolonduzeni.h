#pragma once

#include "app/cerceve/hizmet/katalog.h"

namespace db {
class Connection;
}
class TProgramUser;

// Reads the layout of the logged-in user (the code is a bound parameter). Without a master row
// every key reads 0 and the caption is empty. Raises db::Error.
KolonDuzeni KolonDuzeniOku(db::Connection &baglanti, const TProgramUser &kullanici);
