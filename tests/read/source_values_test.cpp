/*
 * Pins down how number words become integers, by digits and not through floating point, where 0.29
 * times 100 comes out just below 29 and would be cut to 28. Digits beyond the scale are dropped
 * toward zero, so -0.2559 at 1000 gives -255.
 */
#include <gtest/gtest.h>

#include <string>

#include "read/source_values.h"

namespace zelk {
namespace {

TEST(SourceValuesTest, ScaledNumbersAreExactOnTheirDigits) {
    struct Case {
        const char* word;
        int scale;
        int expected;
    };
    const Case cases[] = {
        {"0.250", 1000, 250}, {"0.29", 100, 29},   {"1.001", 1000, 1001}, {"1.75", 100, 175},
        {"90", 1, 90},        {"0.2555", 1000, 255}, {"5", 1000, 5000},    {".5", 1000, 500},
        {"-1.5", 1000, -1500}, {"-0.2559", 1000, -255}, {"3.00", 100, 300}, {"360.9", 1, 360},
        {"0.575", 1000, 575}, {"0.005", 1000, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaledNumber(c.word, c.scale), c.expected) << c.word;
    // A long word wraps instead of overflowing.
    ScaledNumber("99999999999999999999999999999999.999999", 1000);
}

TEST(SourceValuesTest, WholeNumbersReadAsTheProgramReadsThem) {
    EXPECT_EQ(WholeNumber("-123"), -123);
    EXPECT_EQ(WholeNumber("007"), 7);
    // 1 * 10 + ('a' - '0') = 10 + 49 = 59.
    EXPECT_EQ(WholeNumber("1a"), 59);  // a non-digit counts by its code
    WholeNumber(std::string(500, '9'));
}

}  // namespace
}  // namespace zelk
