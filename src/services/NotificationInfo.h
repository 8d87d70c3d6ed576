#pragma once

#include <cstdint>
#include <string>

namespace grue {

// One reminder request, remembered so that it can be scheduled again from the latest bonus date.
struct NotificationInfo {
    std::string title;
    std::string text;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

}  // namespace grue
