#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/scaled_text.h"

namespace zelk {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ScaledCase {
    const char* text;
    int scale;
    std::int32_t expected;
};

class TextToScaledTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(TextToScaledTest, GivesTheStoredInteger) {
    const ScaledCase& c = GetParam();
    EXPECT_EQ(TextToScaled(c.text, c.scale), c.expected) << '"' << c.text << "\" x " << c.scale;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToScaledTest,
                         testing::Values(
                             // Exact on the decimals: no binary rounding below the digit.
                             ScaledCase{".570", 1000, 570}, ScaledCase{"2.30", 100, 230}, ScaledCase{"1.90", 100, 190},
                             ScaledCase{".290", 100, 29}, ScaledCase{"0.29", 1000, 290}, ScaledCase{"4.35", 100, 435},
                             ScaledCase{"0.6", 1000, 600}, ScaledCase{"2.5", 1000, 2500},
                             ScaledCase{"1.00", 1000, 1000}, ScaledCase{"240", 1, 240}, ScaledCase{"5.", 100, 500},
                             // Decimals beyond the scale are cut off, toward zero.
                             ScaledCase{".5555", 1000, 555}, ScaledCase{"-.5555", 1000, -555}, ScaledCase{"1.99", 1, 1},
                             ScaledCase{"-1.5", 1000, -1500}, ScaledCase{"-0.0009", 1000, 0},
                             // Nothing to read.
                             ScaledCase{"", 1000, 0}, ScaledCase{".", 1000, 0}, ScaledCase{"-", 1, 0},
                             // Not validated: every character counts its code minus '0' at its
                             // place, as the program's number reading does.
                             ScaledCase{"1a", 1, 59}, ScaledCase{"abc", 1, 5451}, ScaledCase{" 5", 1, -155},
                             ScaledCase{".a", 1000, 4900}, ScaledCase{"1.-5", 100, 95}, ScaledCase{"--5", 1, 5},
                             ScaledCase{"\xe9", 1, -71},
                             // Huge or long texts saturate instead of overflowing.
                             ScaledCase{"2147483647", 1, kMax}, ScaledCase{"2147483648", 1, kMax},
                             ScaledCase{"-2147483648", 1, kMin}, ScaledCase{"-2147483649", 1, kMin},
                             ScaledCase{"2147484", 1000, kMax}, ScaledCase{"99999999999999999999", 1000, kMax},
                             ScaledCase{"-99999999999999999999.9999999999", 1000, kMin},
                             ScaledCase{"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", 1000, kMax},
                             ScaledCase{"\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 1000, kMin},
                             // A huge integer part that a negative fraction cannot bring back.
                             ScaledCase{"1000000000000000000000.\x80", 1, kMax}));

TEST(TextToScaled, ReadsOnlyTheFirst31Characters) {
    std::string text(31, '0');
    EXPECT_EQ(TextToScaled((text + "7").c_str(), 1), 0);
    text.back() = '7';
    EXPECT_EQ(TextToScaled(text.c_str(), 1), 7);
}

TEST(TextToScaled, EveryThousandthAndHundredthReadsBackExactly) {
    // The texts a user may type with two or three decimals, for every value.
    for (int value = 0; value <= 5000; ++value) {
        std::string whole = std::to_string(value / 1000);
        std::string thousandths = std::to_string(value % 1000);
        thousandths.insert(0, 3 - thousandths.size(), '0');
        ASSERT_EQ(TextToScaled((whole + "." + thousandths).c_str(), 1000), value);
        ASSERT_EQ(TextToScaled(("-" + whole + "." + thousandths).c_str(), 1000), -value);

        std::string hundredths = std::to_string(value % 100);
        hundredths.insert(0, 2 - hundredths.size(), '0');
        ASSERT_EQ(TextToScaled((std::to_string(value / 100) + "." + hundredths).c_str(), 100), value);
    }
}

// The strict reader refuses what the lenient one above would wrap, saturate
// or read as garbage.
struct StrictCase {
    const char* text;
    int scale;
    std::int32_t maximum;
    DecimalForm form;
    std::optional<std::int32_t> expected;
};

class ReadScaledDecimalTest : public testing::TestWithParam<StrictCase> {};

TEST_P(ReadScaledDecimalTest, ReadsOnlyValuesTheFieldCanHold) {
    const StrictCase& c = GetParam();
    EXPECT_EQ(ReadScaledDecimal(c.text, c.scale, c.maximum, c.form), c.expected)
        << '"' << c.text << "\" x " << c.scale << " up to " << c.maximum;
}

constexpr auto kPoint = DecimalForm::WithPoint;
constexpr auto kDigits = DecimalForm::DigitsOnly;
constexpr std::optional<std::int32_t> kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadScaledDecimalTest,
    testing::Values(
        // Exact on the decimals, blanks around ignored, extra decimals cut off.
        StrictCase{".570", 1000, kMax, kPoint, 570}, StrictCase{"2.30", 100, kMax, kPoint, 230},
        StrictCase{"0.6", 1000, kMax, kPoint, 600}, StrictCase{"5.", 100, kMax, kPoint, 500},
        StrictCase{" .5\t", 1000, kMax, kPoint, 500}, StrictCase{".5555", 1000, kMax, kPoint, 555},
        StrictCase{"007", 1, 9999, kDigits, 7}, StrictCase{"0", 1, 0, kDigits, 0},
        // Never below zero, not even as "-0".
        StrictCase{"-0.5", 1000, kMax, kPoint, kRefused}, StrictCase{"-0", 1, kMax, kPoint, kRefused},
        StrictCase{"+1", 1, kMax, kPoint, kRefused},
        // No exponent, comma, blank inside or other character.
        StrictCase{"1e3", 1, 9999, kDigits, kRefused}, StrictCase{"1e3", 1000, kMax, kPoint, kRefused},
        StrictCase{"0,6", 1, 9999, kDigits, kRefused}, StrictCase{"1 000", 1, kMax, kPoint, kRefused},
        StrictCase{"\xe9", 1, kMax, kPoint, kRefused}, StrictCase{"1.2.3", 1000, kMax, kPoint, kRefused},
        StrictCase{"", 1, kMax, kPoint, kRefused}, StrictCase{".", 1000, kMax, kPoint, kRefused},
        // A point is a non-digit where only digits are taken.
        StrictCase{"5.5", 1, 9999, kDigits, kRefused}, StrictCase{"5.5", 1, 9999, kPoint, 5},
        // Up to the maximum and not one past it; nothing saturates.
        StrictCase{"9999", 1, 9999, kDigits, 9999}, StrictCase{"10000", 1, 9999, kDigits, kRefused},
        StrictCase{"2147483647", 1, kMax, kDigits, kMax}, StrictCase{"2147483648", 1, kMax, kDigits, kRefused},
        StrictCase{"99999999999", 1, kMax, kDigits, kRefused}, StrictCase{"21474836.47", 100, kMax, kPoint, kMax},
        StrictCase{"123456789", 100, kMax, kPoint, kRefused},
        StrictCase{"99999999999999999999999999999999999999", 1000, kMax, kPoint, kRefused},
        StrictCase{"00000000000000000000000000000000000001", 1, kMax, kPoint, 1}));

TEST(ScaledToText, WritesTheStoredValueExactlyWithoutTrailingZeros) {
    EXPECT_EQ(ScaledToText(kMax, 1000), "2147483.647");
    EXPECT_EQ(ScaledToText(kMax, 100), "21474836.47");
    EXPECT_EQ(ScaledToText(9999, 1), "9999");
    EXPECT_EQ(ScaledToText(1000, 1000), "1");
    EXPECT_EQ(ScaledToText(1750, 100), "17.5");
    EXPECT_EQ(ScaledToText(5, 1000), "0.005");
    EXPECT_EQ(ScaledToText(0, 1000), "0");
}

}  // namespace
}  // namespace zelk
