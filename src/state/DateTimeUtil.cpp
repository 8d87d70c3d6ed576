/*
 * Fetches a web page on a worker thread and reads the current time from the answer's Date header.
 */
#include "state/DateTimeUtil.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "platform/net/HttpStatus.h"

namespace grue {

// std::async copies the url, so the caller's string need not outlive the call. Exceptions from
// FetchNowDate come out of the future's get(), and destroying the future early blocks until the
// request has finished.
std::future<DateTime> DateTimeUtil::GetNowDate(const std::string& url) {
    return std::async(std::launch::async, &DateTimeUtil::FetchNowDate, url);
}

DateTime DateTimeUtil::FetchNowDate(const std::string& url) {
    Log::Message("Get response from google");
    HttpClient client;
    const HttpResponse response = client.Get(url);
    // This failure is a value, not an exception, so callers must check for MinValue before using
    // the date.
    if (!response.IsSuccess()) {
        Log::Message("Status Code: " + HttpStatusName(response.statusCode));
        return DateTime::MinValue();
    }

    const auto header = response.Header("Date");
    if (!header) throw std::runtime_error("The time server sent no Date header");
    // Two clocks in one answer: neither can be trusted.
    if (response.HeaderCount("Date") > 1) throw std::runtime_error("The time server sent more than one Date header");
    const auto unixSeconds = ParseHttpDate(*header);
    if (!unixSeconds) throw std::runtime_error("The time server sent an unreadable Date header");

    const DateTime now = DateTime::LocalFromUnix(*unixSeconds);
    Log::Message("Google Time:" + now.ToString());
    return now;
}

}  // namespace grue
