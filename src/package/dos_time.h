// The time of a zip entry: a date and a time of day in the MS-DOS form,
// without a time zone, to two seconds.
#pragma once

#include <cstdint>
#include <ctime>

namespace zelk {

struct DosTime {
    std::uint16_t time = 0;  // hour << 11 | minute << 5 | second / 2
    std::uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
};

// The moment in that form; one before 1980 (or not a real time) gives the
// first moment of 1980, one after 2107 the last moment of 2107.
DosTime ToDosTime(const std::tm& moment);

}  // namespace zelk
