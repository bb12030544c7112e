#pragma once

#include <QString>

namespace companydb {

// Where the embedded reference company database lives when no installation names another one.
QString defaultReferencePath();

} // namespace companydb
