#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpResponse.h"

namespace grue {

// A blocking HTTP(S) client for the game's few web requests. TLS certificates are always
// verified and only http and https are spoken, redirects included, so a hostile or broken
// network can neither impersonate a server nor steer the game to other schemes (file:, ftp:).
// Requests give up after a few seconds: the login bonus waits on them.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds kConnectTimeout{3000};
    static constexpr std::chrono::milliseconds kRequestTimeout{5000};
    static constexpr long kMaxRedirects = 5;
    // More than any answer the game asks for; a larger body is refused rather than held in memory.
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    HttpClient() : HttpClient(kConnectTimeout, kRequestTimeout) {}
    HttpClient(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds requestTimeout);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any status the server answered is a response; a failure to get one (no connection, TLS
    // refused, timeout, unsupported scheme) throws std::runtime_error.
    HttpResponse Get(const std::string& url);

private:
    struct HandleDeleter {
        void operator()(void* handle) const;
    };

    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds requestTimeout_;
    std::unique_ptr<void, HandleDeleter> handle_;
};

}  // namespace grue
