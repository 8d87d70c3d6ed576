#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grue {

// What a server answered to one request (the final one, after redirects).
struct HttpResponse {
    int statusCode = 0;
    // In the order received; names as the server spelled them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool IsSuccess() const { return statusCode >= 200 && statusCode <= 299; }
    // The first header of that name, matched without regard to case as HTTP requires.
    std::optional<std::string> Header(std::string_view name) const;
    // How many headers of that name came.
    std::size_t HeaderCount(std::string_view name) const;
};

}  // namespace grue
