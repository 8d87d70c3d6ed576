/*
 * Performs blocking GET requests through one libcurl easy handle that the client keeps for its
 * lifetime. Each request resets the handle, sets every option again, lets AppendBody gather the
 * body in a local sink, and then copies status and headers into the response. Setup errors, failed
 * transfers and oversized bodies all leave as std::runtime_error. Because the handle is shared
 * between calls, one client must not run two requests at the same time.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace grue {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kUserAgent = "grue/" GRUE_VERSION;

// Global setup has to come before the first handle is made. If it throws, the once flag stays
// unset and the next client tries again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("HTTP client could not start");
        }
    });
}

// Every option matters (verification, protocols, timeouts): a request with one missing is not sent.
void Require(CURLcode code) {
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("HTTP client setup failed: ") + curl_easy_strerror(code));
    }
}

struct BodySink {
    std::string body;
    bool tooLarge = false;
};

// curl calls this for each piece that arrives, and a return value other than the piece's size
// aborts the transfer. The limit is tested before appending, so a body of exactly kMaxBodyBytes
// still passes and the sink never grows beyond it.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (sink.body.size() + bytes > HttpClient::kMaxBodyBytes) {
        sink.tooLarge = true;
        return 0;  // makes the transfer fail
    }
    sink.body.append(data, bytes);
    return bytes;
}

}  // namespace

void HttpClient::HandleDeleter::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

HttpClient::HttpClient(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds requestTimeout)
    : connectTimeout_(connectTimeout), requestTimeout_(requestTimeout) {
    InitCurlOnce();
    handle_.reset(curl_easy_init());
    if (!handle_) throw std::runtime_error("HTTP client could not start");
}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Get(const std::string& url) {
    CURL* curl = handle_.get();
    curl_easy_reset(curl);  // keeps the connection cache, forgets the previous request's options

    BodySink sink;
    char error[CURL_ERROR_SIZE] = {};
    Require(curl_easy_setopt(curl, CURLOPT_URL, url.c_str()));
    Require(curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L));
    Require(curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols));
    Require(curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols));
    Require(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L));
    Require(curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects));
    Require(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L));
    // The value 2 makes curl check that the certificate was issued for the host in the URL; the
    // option above checks only who signed it.
    Require(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L));
    // Requests run on worker threads; curl must not use signals for its timeouts there.
    Require(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
    // setopt is variadic and reads this argument as a long, so the cast is required.
    Require(curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count())));
    Require(curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(requestTimeout_.count())));
    Require(curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent));
    Require(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody));
    Require(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink));
    Require(curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error));

    const CURLcode result = curl_easy_perform(curl);
    // The error buffer lives on this stack frame only.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    // Tested before the result, because the refused body also makes the transfer fail and would
    // otherwise be reported as a general write error.
    if (sink.tooLarge) throw std::runtime_error("HTTP response too large");
    // Statuses such as 404 or 500 do not end up here: for curl they are completed transfers.
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("HTTP request failed: ") +
                                 (error[0] ? error : curl_easy_strerror(result)));
    }

    HttpResponse response;
    long status = 0;
    Require(curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status));
    response.statusCode = static_cast<int>(status);
    // Request -1 is the last one of a redirect chain: the answer the caller asked for.
    for (curl_header* h = nullptr; (h = curl_easy_nextheader(curl, CURLH_HEADER, -1, h));) {
        response.headers.emplace_back(h->name, h->value);
    }
    response.body = std::move(sink.body);
    return response;
}

}  // namespace grue
