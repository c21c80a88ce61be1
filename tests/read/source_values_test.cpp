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
        {"0.250", 1000, 250},  {"0.29", 100, 29}, {"1.001", 1000, 1001}, {"1.75", 100, 175},    {"90", 1, 90},
        {"0.2555", 1000, 255}, {"5", 1000, 5000}, {".5", 1000, 500},     {"-1.5", 1000, -1500}, {"-0.2559", 1000, -255},
        {"3.00", 100, 300},    {"360.9", 1, 360}, {"0.575", 1000, 575},  {"0.005", 1000, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaledNumber(c.word, c.scale), c.expected) << c.word;
    // The extremes a stored field holds still fit.
    EXPECT_EQ(ScaledNumber("2147483.647", 1000), 2147483647);
    EXPECT_EQ(ScaledNumber("-2147483.648", 1000), -2147483647 - 1);
}

// What is no number by the game's lexer, or does not fit a stored field,
// is no value at all: never a wrapped or guessed one.
TEST(SourceValuesTest, MalformedAndOversizedNumbersGiveNothing) {
    const char* const words[] = {"0.9.9",
                                 "9.0.5",
                                 "1a",
                                 "1e9",
                                 "",
                                 "-",
                                 ".",
                                 "--1",
                                 "0x10",
                                 "2147483.648",
                                 "99999999999999999999999999999999.999999",
                                 "1,5"};
    for (const char* word : words) EXPECT_FALSE(ScaledNumber(word, 1000).has_value()) << word;
    EXPECT_FALSE(ScaledNumber("2147483648", 1).has_value());
    EXPECT_FALSE(WholeNumber(std::string(500, '9')).has_value());
    EXPECT_FALSE(WholeNumber("1a").has_value());
}

TEST(SourceValuesTest, WholeNumbersDropTheirDecimals) {
    EXPECT_EQ(WholeNumber("-123"), -123);
    EXPECT_EQ(WholeNumber("007"), 7);
    EXPECT_EQ(WholeNumber("50.7"), 50);
    EXPECT_EQ(WholeNumber("2147483647.9"), 2147483647);
}

}  // namespace
}  // namespace zelk
