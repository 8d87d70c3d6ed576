#pragma once

#include <future>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace grue {

// Asks a web server for the date so that the daily login bonus does not rest on the device clock
// alone.
class DateTimeUtil {
public:
    // Any HTTPS server whose answers carry a Date header will do.
    static constexpr std::string_view kDefaultTimeServer = "https://www.google.com/";

    // Runs on a worker thread. Completes with the server's time in local time, with
    // DateTime::MinValue() when the server answered without success, or with an error when no
    // answer came or it had no usable Date header (none, an unreadable one, or more than one).
    static std::future<DateTime> GetNowDate(const std::string& url);

    DateTimeUtil() = delete;

private:
    static DateTime FetchNowDate(const std::string& url);
};

}  // namespace grue
