#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "net/LocalServer.h"
#include "platform/core/Log.h"
#include "platform/net/HttpDate.h"
#include "state/DateTimeUtil.h"

namespace grue {
namespace {

using ::testing::ElementsAre;
using testing::LocalServer;

// Sets the process's time zone for one test, so the conversion to local time shows.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

// A time server answering every request with this status and, when given, this Date header.
LocalServer TimeServer(int status, std::optional<std::string> date) {
    return LocalServer([status, date](httplib::Server& s) {
        s.Get("/", [status, date](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            if (date) res.set_header("Date", *date);
        });
    });
}

struct ZoneCase {
    const char* zone;
    DateTime expected;
    const char* logged;
};

TEST(NetworkTime, ServerDateIsReadAsUtcAndGivenInLocalTime) {
    const auto server = TimeServer(200, "Sun, 06 Nov 1994 08:49:37 GMT");
    for (const ZoneCase& c : {
             ZoneCase{"UTC0", DateTime::FromCivil(1994, 11, 6, 8, 49, 37), "Google Time:1994/11/06 08:49:37"},
             ZoneCase{"JST-9", DateTime::FromCivil(1994, 11, 6, 17, 49, 37),
                      "Google Time:1994/11/06 17:49:37"},
             ZoneCase{"EST+5", DateTime::FromCivil(1994, 11, 6, 3, 49, 37),
                      "Google Time:1994/11/06 03:49:37"},
         }) {
        ScopedTimeZone zone(c.zone);
        LogCapture capture;
        EXPECT_EQ(DateTimeUtil::GetNowDate(server.Url()).get(), c.expected) << c.zone;
        EXPECT_THAT(capture.texts(), ElementsAre("Get response from google", c.logged)) << c.zone;
    }
}

TEST(NetworkTime, UnsuccessfulAnswerLogsTheStatusAndGivesTheMinimumDate) {
    struct Case {
        int status;
        const char* logged;
    };
    for (const Case& c : {Case{404, "Status Code: NotFound"}, Case{503, "Status Code: ServiceUnavailable"},
                          Case{401, "Status Code: Unauthorized"}, Case{599, "Status Code: 599"}}) {
        // A Date header does not make a failed answer count.
        const auto server = TimeServer(c.status, "Sun, 06 Nov 1994 08:49:37 GMT");
        LogCapture capture;
        EXPECT_EQ(DateTimeUtil::GetNowDate(server.Url()).get(), DateTime::MinValue()) << c.status;
        EXPECT_THAT(capture.texts(), ElementsAre("Get response from google", c.logged));
    }
}

TEST(NetworkTime, SuccessWithoutAUsableDateIsAnError) {
    for (const std::optional<std::string>& date :
         {std::optional<std::string>(), std::optional<std::string>("soon")}) {
        const auto server = TimeServer(200, date);
        auto now = DateTimeUtil::GetNowDate(server.Url());
        EXPECT_THROW(now.get(), std::runtime_error) << date.value_or("no Date header");
    }
}

TEST(NetworkTime, HttpDatesAreReadWithinTheYearsADateCanHold) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777.0);
    EXPECT_EQ(ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), 784111777.0);
    for (const char* text : {"Sun, 06 Nov 19023492 GMT", "Sun, 06 Nov 10000 08:49:37 GMT", "soon", ""}) {
        EXPECT_FALSE(ParseHttpDate(text)) << text;
    }
}

TEST(NetworkTime, NoConnectionIsAnError) {
    LogCapture capture;
    auto now = DateTimeUtil::GetNowDate("http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/");
    EXPECT_THROW(now.get(), std::runtime_error);
    EXPECT_THAT(capture.texts(), ElementsAre("Get response from google"));
}

}  // namespace
}  // namespace grue
