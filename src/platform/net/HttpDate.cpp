#include "platform/net/HttpDate.h"

#include <curl/curl.h>

#include <ctime>
#include <string>

namespace grue {
namespace {

// The dates the game can hold: 1 January of year 1 to the end of year 9999 (Unix seconds), a
// day inside either end so that no time zone carries a date past them.
constexpr double kEarliestSeconds = -62135596800.0 + 86400.0;
constexpr double kLatestSeconds = 253402300799.0 - 86400.0;

}  // namespace

std::optional<double> ParseHttpDate(std::string_view text) {
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    if (seconds == -1) return std::nullopt;
    const auto value = static_cast<double>(seconds);
    if (value < kEarliestSeconds || value > kLatestSeconds) return std::nullopt;
    return value;
}

}  // namespace grue
