// Dates from outside: the time server's Date header and the stored login-bonus date.
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/net/HttpDate.h"
#include "state/PlayerStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grue;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto seconds = ParseHttpDate(text)) DateTime::LocalFromUnix(*seconds).ToString();
    if (auto date = DateTime::ParseExact(text, PlayerStatus::kDateFormat)) date->Format(PlayerStatus::kDateFormat);
    return 0;
}
