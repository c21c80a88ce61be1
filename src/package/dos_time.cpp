/*
 * Packs a calendar time into two 16-bit MS-DOS words, one for the time and one for the date.
 * Values the format cannot hold are replaced by its earliest or latest moment.
 */
#include "package/dos_time.h"

namespace zelk {

DosTime ToDosTime(const std::tm& moment) {
    const int year = moment.tm_year + 1900;
    const bool real = moment.tm_mon >= 0 && moment.tm_mon <= 11 && moment.tm_mday >= 1 && moment.tm_mday <= 31 &&
                      moment.tm_hour >= 0 && moment.tm_hour <= 23 && moment.tm_min >= 0 && moment.tm_min <= 59 &&
                      moment.tm_sec >= 0 && moment.tm_sec <= 60;
    if (!real || year < 1980) return {0, (1 << 5) | 1};
    if (year > 2107) return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
    const int seconds = moment.tm_sec > 59 ? 59 : moment.tm_sec;  // a leap second
    // Seconds are stored in steps of two: 13:45:59 gives 26624 + 1440 + 29 = 28093.
    return {static_cast<std::uint16_t>((moment.tm_hour << 11) | (moment.tm_min << 5) | (seconds / 2)),
            static_cast<std::uint16_t>(((year - 1980) << 9) | ((moment.tm_mon + 1) << 5) | moment.tm_mday)};
}

}  // namespace zelk
