#include "platform/local_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zelk {
namespace {

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

bool ReproducibleInstant(std::time_t& out) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return false;
    char* end = nullptr;
    long long seconds = std::strtoll(epoch, &end, 10);
    // The whole value must be a number: "12x" stops at the x and is turned down, and the clock is
    // used instead.
    if (*end != '\0' || seconds < 0) return false;
    out = static_cast<std::time_t>(seconds);
    return true;
}

bool ToParts(std::time_t instant, bool utc, std::tm& parts) {
#ifdef _WIN32
    // The Windows functions take the result first and return 0 on success; the POSIX ones return a
    // null pointer on failure.
    return (utc ? gmtime_s(&parts, &instant) : localtime_s(&parts, &instant)) == 0;
#else
    return (utc ? gmtime_r(&instant, &parts) : localtime_r(&instant, &parts)) != nullptr;
#endif
}

}  // namespace

std::optional<std::tm> StampTime() {
    std::time_t fixed = 0;
    std::tm parts{};
    const bool valid =
        ReproducibleInstant(fixed) ? ToParts(fixed, true, parts) : ToParts(std::time(nullptr), false, parts);
    if (!valid) return std::nullopt;
    return parts;
}

std::string LastUpdateText() {
    const std::optional<std::tm> stamp = StampTime();
    if (!stamp) return {};
    const std::tm& parts = *stamp;
    if (parts.tm_wday < 0 || parts.tm_wday > 6 || parts.tm_mon < 0 || parts.tm_mon > 11) return {};
    char text[96];
    // tm_year counts from 1900, so 100 prints as 2000.
    std::snprintf(text, sizeof text, "%s, %s %02d, %04d at %02d:%02d:%02d", kWeekdays[parts.tm_wday],
                  kMonths[parts.tm_mon], parts.tm_mday, parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return text;
}

}  // namespace zelk
