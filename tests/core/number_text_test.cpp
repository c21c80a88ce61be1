// The blanks around an editor box's text.
#include "core/number_text.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// The blank inside "1 000" stays, so trimming first does not turn that text into a number.
TEST(TrimBlanksTest, DropsSpacesAndTabsAtBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(" \t.5 \t"), ".5");
    EXPECT_EQ(TrimBlanks("1 000"), "1 000");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace zelk
