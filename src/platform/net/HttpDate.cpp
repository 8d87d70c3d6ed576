#include "platform/net/HttpDate.h"

#include <curl/curl.h>

#include <ctime>
#include <string>

namespace grue {

std::optional<double> ParseHttpDate(std::string_view text) {
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    if (seconds == -1) return std::nullopt;
    return static_cast<double>(seconds);
}

}  // namespace grue
