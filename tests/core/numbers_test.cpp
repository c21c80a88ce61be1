#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/numbers.h"

namespace zelk {
namespace {

// The result becomes a std::string before the local buffer goes out of scope. The 64 bytes must
// exceed the largest width passed in, which is 30.
std::string Fixed(double value, int width, bool keepZeros) {
    char out[64];
    return DoubleToText(value, out, width, keepZeros);
}

TEST(DoubleToText, FixedPointWithoutLeadingZero) {
    struct Case {
        double value;
        int width;
        bool keepZeros;
        const char* expected;
    };
    const Case cases[] = {
        {0.005, 4, true, ".005"},
        {0.29, 4, true, ".290"},
        {0.575, 4, true, ".575"},
        {1.0, 4, true, "1.00"},
        {1.75, 4, true, "1.75"},
        {1.9, 4, true, "1.90"},
        {10.0, 4, true, "10.0"},
        {-0.5, 4, true, "-.500"},
        {-1.5, 4, true, "-1.50"},
        {0.57, 4, true, ".570"},
        {0.5, 4, true, ".500"},
        {0.5, 4, false, ".5"},
        {1.0, 4, false, "1"},
        {10.0, 4, false, "10"},
        // the carry out of the fraction goes into the integer part
        {1.999, 4, true, "2.00"},
        {0.9995, 4, true, "1.000"},
        {9.9999, 4, true, "10.00"},
        // zero
        {0.0, 4, true, "0.00"},
        {0.0, 4, false, "0"},
        {0.0001, 4, true, "0.00"},
        {0.0001, 4, false, "0"},
        {0.0, 6, true, "0.0000"},
        // a negative value that rounds to nothing keeps its sign with the zeros
        {-0.0001, 4, true, "-.000"},
        {-0.0001, 4, false, "0"},
        // more integer digits than the width: no fraction at all
        {12345.678, 4, true, "12345."},
        {12345.678, 4, false, "12345"},
        {3.0, 1, true, "3."},
        {360.0, 3, false, "360"},
        {2.25, 2, true, "2."},
        {0.3, 1, false, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fixed(c.value, c.width, c.keepZeros), c.expected)
            << c.value << " width " << c.width << (c.keepZeros ? " keep" : "");
    }
}

TEST(DoubleToText, ThousandthsSurviveTheRoundTrip) {
    for (int k = 0; k <= 1000; ++k) {
        std::string text = Fixed(k / 1000.0, 4, true);
        // Truncating makes this strict: a product just below 290 would give 289 and fail, where
        // rounding would hide the error.
        EXPECT_EQ(TruncToInt(TextToDouble(text.c_str()) * 1000), k) << text;
    }
}

TEST(DoubleToText, ExtremeValuesStayBounded) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN and both infinities count as zero, and -inf loses its sign. Finite values that are too
    // large stop at 2147483647 with their sign kept.
    EXPECT_EQ(Fixed(nan, 4, false), "0");
    EXPECT_EQ(Fixed(inf, 4, false), "0");
    EXPECT_EQ(Fixed(-inf, 4, true), "0.00");
    EXPECT_EQ(Fixed(1e300, 4, false), "2147483647");
    EXPECT_EQ(Fixed(-1e300, 4, false), "-2147483647");
    // Ten digits, the point and three decimals fill the width of 14.
    EXPECT_EQ(Fixed(1e300, 14, true), "2147483647.000");
    // Widths beyond what 64 bits can round are padded with zeros.
    std::string wide = Fixed(0.5, 30, true);
    EXPECT_EQ(wide.size(), 30u);
    EXPECT_EQ(wide.substr(0, 5), ".5000");
    // A width of zero or less leaves no room for decimals, yet the integer part is still written
    // in full.
    EXPECT_EQ(Fixed(1.5, 0, true), "1.");
    EXPECT_EQ(Fixed(1.5, -5, false), "1");
}

TEST(TextToDouble, SignIntegerAndFraction) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"-0.25", -0.25},       {"3", 3.0},          {"5", 5.0}, {".5", 0.5},
        {"1.05", 1.05},         {"-1.5", -1.5},      {"", 0.0},  {"0.", 0.0},
        {"12.500", 12.5},       {"1a", 59.0},         // read as TextToInt reads
        {"0.2500000000", 0.25}, {"5000000000", 5e9},  // beyond 32 bits, no wrap
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.expected) << c.text;
}

TEST(IntegerText, BothDirections) {
    char out[16];
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {-123, "-123"},
        {0, "0"},
        {7, "7"},
        {1000, "1000"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(IntToText(c.value, out), c.text);
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(TextToInt("007"), 7);
    EXPECT_EQ(TextToInt("1a"), 59);    // no character is rejected
    EXPECT_EQ(TextToInt("12 "), 104);  // a blank contributes ' ' - '0'
    EXPECT_EQ(TextToInt(""), 0);
    EXPECT_EQ(TextToInt("-"), 0);
    // Beyond 32 bits the value wraps modulo 2^32.
    EXPECT_EQ(TextToInt("4294967296"), 0);
    EXPECT_EQ(TextToInt("4294967297"), 1);
    EXPECT_EQ(TextToInt("2147483648"), -2147483647 - 1);
    EXPECT_EQ(TextToInt("99999999999999999999"), 1661992959);
}

TEST(NumberHelpers, TruncRoundDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    struct TruncCase {
        double value;
        int expected;
    };
    const TruncCase truncs[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {inf, 0},
        {-inf, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e20, 2147483647},
        {-1e20, -2147483647 - 1},
        {2147483647.5, 2147483647},
    };
    for (const TruncCase& c : truncs) EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;

    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(2.49), 2);
    EXPECT_EQ(RoundHalfUp(-2.5), -2);  // t + 1 only when x - t >= 0.5
    EXPECT_EQ(RoundHalfUp(1e20), 2147483647);

    struct DigitCase {
        int n;
        int digits;
    };
    const DigitCase digits[] = {{0, 1},         {9, 1},           {10, 2},          {999, 3}, {1000, 4},
                                {999999999, 9}, {1000000000, 10}, {2147483647, 10}, {-45, 2}};
    for (const DigitCase& c : digits) EXPECT_EQ(DigitCount(c.n), c.digits) << c.n;

    EXPECT_EQ(DigitChar(0), '0');
    EXPECT_EQ(DigitChar(9), '9');
}

}  // namespace
}  // namespace zelk
