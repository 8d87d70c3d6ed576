#pragma once

#include <optional>
#include <string_view>

namespace grue {

// Seconds since the Unix epoch of an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", and the two
// older forms HTTP still allows); empty when the text is no date, or a date outside the years
// 1 to 9999 that the game's dates hold.
std::optional<double> ParseHttpDate(std::string_view text);

}  // namespace grue
