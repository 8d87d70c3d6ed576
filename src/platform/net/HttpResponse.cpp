/*
 * Looks up response headers by name with a linear scan that ignores case.
 */
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace grue {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    // Lets callers tell a missing header from one sent with an empty value.
    return std::nullopt;
}

std::size_t HttpResponse::HeaderCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); }));
}

}  // namespace grue
