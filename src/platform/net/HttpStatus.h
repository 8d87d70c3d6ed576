#pragma once

#include <string>

namespace grue {

// The status code's name in PascalCase ("NotFound", "ServiceUnavailable"), or its number when the
// code is not a standard one.
std::string HttpStatusName(int statusCode);

}  // namespace grue
