/*
 * Keeps a date as one count of microseconds from 0001-01-01 and works out the calendar fields from
 * it on demand. Building a date turns year, month and day into a day number, and reading one turns
 * the day number back. Only the local Unix conversions consult the system's time zone. Format and
 * ParseExact find their fields through the same table, so both split a pattern alike.
 */
#include "platform/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace grue {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the civil date (proleptic Gregorian), after H. Hinnant.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes negative years round down instead
    // of towards zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0 and 1 January gives 306. The -3 becomes
    // unsigned here, and the wrapping sum still comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day zero from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4
    // gives 584388 and doe is 135080, which add up to 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Inverse of DaysFromCivil, undoing its steps in reverse order.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that a plain division by 365 gives the year of the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March: 0 is March, 10 is January and 11 is February.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Comes to 719162, the days between the class's own day zero and the Unix epoch.
constexpr std::int64_t kEpochDaysFromMin = -DaysFromCivil(1, 1, 1);

// The month must be 1 to 12, since it indexes the table. By the century rule 1900 has no 29
// February, while 2000 has one.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds down where C++ division rounds towards zero: one microsecond before midnight on day 0
// belongs to day -1. The divisor is positive in the calls here.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// Checks no ranges. The time parts are simply added, so a second of 60 runs on into the next
// minute.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int microsecond) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                        kEpochDaysFromMin;
    std::int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * kMicrosPerSecond + microsecond);
}

DateTime DateTime::UtcFromUnix(double unixSeconds) {
    auto micros = static_cast<std::int64_t>(std::llround(unixSeconds * kMicrosPerSecond));
    return DateTime(micros + kEpochDaysFromMin * kSecondsPerDay * kMicrosPerSecond);
}

DateTime DateTime::LocalFromUnix(double unixSeconds) {
    // Rounding down keeps the fraction positive before 1970 too: -0.25 splits into -1 and 0.75.
    double whole = std::floor(unixSeconds);
    std::time_t t = static_cast<std::time_t>(whole);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The fraction may round up to 1000000 microseconds, which FromCivil carries into the next
    // second.
    return FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                     static_cast<int>(std::llround((unixSeconds - whole) * kMicrosPerSecond)));
}

DateTime DateTime::LocalNow() {
    using namespace std::chrono;
    auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return LocalFromUnix(static_cast<double>(now) / kMicrosPerSecond);
}

double DateTime::ToUnixFromLocal() const {
    std::tm tm{};
    tm.tm_year = Year() - 1900;
    tm.tm_mon = Month() - 1;
    tm.tm_mday = Day();
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // A negative value makes mktime work out itself whether daylight saving applies to this date.
    tm.tm_isdst = -1;
    // mktime deals in whole seconds, so the fraction is added back afterwards.
    return static_cast<double>(std::mktime(&tm)) + Microsecond() / static_cast<double>(kMicrosPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(FloorDiv(micros_, kSecondsPerDay * kMicrosPerSecond) -
                                          kEpochDaysFromMin).year);
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(FloorDiv(micros_, kSecondsPerDay * kMicrosPerSecond) -
                                          kEpochDaysFromMin).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(FloorDiv(micros_, kSecondsPerDay * kMicrosPerSecond) -
                                          kEpochDaysFromMin).day);
}
// At 01:30 on the first day the count is 5400 seconds, so Hour gives 5400 / 3600 = 1 and Minute
// gives 1800 / 60 = 30.
int DateTime::Hour() const { return static_cast<int>(FloorDiv(micros_, kMicrosPerSecond) % kSecondsPerDay / 3600); }
int DateTime::Minute() const { return static_cast<int>(FloorDiv(micros_, kMicrosPerSecond) % 3600 / 60); }
int DateTime::Second() const { return static_cast<int>(FloorDiv(micros_, kMicrosPerSecond) % 60); }
int DateTime::Microsecond() const { return static_cast<int>(micros_ % kMicrosPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(micros_ + static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond)));
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracting as integers first keeps the microseconds, which a double may not hold exactly
    // for a very large count.
    return static_cast<double>(micros_ - other.micros_) / kMicrosPerSecond;
}

namespace {

struct Field {
    std::string_view token;
    int width;
};
constexpr Field kFields[] = {{"yyyy", 4}, {"MM", 2}, {"dd", 2}, {"HH", 2}, {"mm", 2}, {"ss", 2}};

// Case matters, as MM and mm are different fields. substr stops at the end of the pattern, so a
// token cut short there is no match.
const Field* FieldAt(std::string_view pattern, std::size_t i) {
    for (const auto& f : kFields) {
        if (pattern.substr(i, f.token.size()) == f.token) return &f;
    }
    return nullptr;
}

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const Field* f = FieldAt(pattern, i);
        if (!f) {
            out += pattern[i++];
            continue;
        }
        int value = f->token == "yyyy" ? Year()
                    : f->token == "MM" ? Month()
                    : f->token == "dd" ? Day()
                    : f->token == "HH" ? Hour()
                    : f->token == "mm" ? Minute()
                                       : Second();
        std::string digits = std::to_string(value);
        // Only pads, never cuts: month 7 becomes "07", but a five-digit year keeps its five
        // digits.
        if (static_cast<int>(digits.size()) < f->width) out.append(f->width - digits.size(), '0');
        out += digits;
        i += f->token.size();
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields the pattern leaves out keep these values, so "HH:mm" yields a time on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t t = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const Field* f = FieldAt(pattern, i);
        if (!f) {
            if (t >= text.size() || text[t] != pattern[i]) return std::nullopt;
            ++t;
            ++i;
            continue;
        }
        // Tested before the digits are read, so the loop below cannot run past the text.
        if (t + f->width > text.size()) return std::nullopt;
        int value = 0;
        for (int k = 0; k < f->width; ++k) {
            char c = text[t + k];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (f->token == "yyyy") year = value;
        else if (f->token == "MM") month = value;
        else if (f->token == "dd") day = value;
        else if (f->token == "HH") hour = value;
        else if (f->token == "mm") minute = value;
        else second = value;
        t += f->width;
        i += f->token.size();
    }
    if (t != text.size()) return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index. Digits alone cannot give a
    // negative value, so the time parts need only an upper limit.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    return FromCivil(year, month, day, hour, minute, second);
}

}  // namespace grue
