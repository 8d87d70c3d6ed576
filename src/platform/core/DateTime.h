#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grue {

// A calendar date and time of day without a time zone (the game keeps local times), with
// microsecond resolution so wall-clock cool-downs of a fifth of a second stay exact.
class DateTime {
public:
    constexpr DateTime() = default;

    // 0001-01-01 00:00:00: "never" for dates such as the last login bonus.
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int microsecond = 0);
    // Seconds since 1970-01-01 00:00:00 UTC, as the wall clock in the local time zone / in UTC.
    static DateTime LocalFromUnix(double unixSeconds);
    static DateTime UtcFromUnix(double unixSeconds);
    // The local time of now, from the system clock.
    static DateTime LocalNow();

    // Reads this local time back as seconds since the Unix epoch.
    double ToUnixFromLocal() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    DateTime AddSeconds(double seconds) const;
    // Signed difference this - other in seconds.
    double SecondsSince(const DateTime& other) const;

    // Patterns use yyyy, MM, dd, HH, mm, ss; every other character stands for itself.
    std::string Format(std::string_view pattern) const;
    // Accepts exactly the pattern: fixed digit counts, valid calendar values, nothing left over.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The default text form used in log lines.
    std::string ToString() const { return Format("yyyy/MM/dd HH:mm:ss"); }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t micros) : micros_(micros) {}
    std::int64_t micros_ = 0;  // since 0001-01-01 00:00:00
};

}  // namespace grue
