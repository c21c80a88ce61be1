// Which texts of an editor box count as numbers.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

struct NumberCase {
    const char* text;
    bool number;
};

class PlainNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(PlainNumberTest, AcceptsOnlyTheProgramsDecimalForm) {
    EXPECT_EQ(IsPlainNumber(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainNumberTest,
                         testing::Values(NumberCase{"5", true}, NumberCase{"-7", true}, NumberCase{".5", true},
                                         NumberCase{"2.", true}, NumberCase{"0.600", true}, NumberCase{"-.5", true},
                                         NumberCase{"", false}, NumberCase{".", false}, NumberCase{"-", false},
                                         NumberCase{"-.", false}, NumberCase{"0,6", false}, NumberCase{"abc", false},
                                         NumberCase{"1a", false}, NumberCase{"1.2.3", false}, NumberCase{"--5", false},
                                         NumberCase{"+5", false}, NumberCase{"1e3", false}, NumberCase{"1 000", false},
                                         NumberCase{" 5", false}, NumberCase{"\xe9", false}));

TEST(TrimBlanksTest, DropsSpacesAndTabsAtBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(" \t.5 \t"), ".5");
    EXPECT_EQ(TrimBlanks("1 000"), "1 000");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace zelk
