#include <gtest/gtest.h>

#include "read/botfiles_names.h"

namespace zelk {
namespace {

TEST(BotfilesNamesTest, OnlyNamesBelowTheFolder) {
    struct Case {
        const char* name;
        bool below;
    };
    const Case cases[] = {
        {"bots/x_c.c", true},
        {"x.c", true},
        {"bots/..x/y.c", true},
        {"bots/sub/x_t.c", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\x.c", false},
        {"C:x.c", false},
        {"../x.c", false},
        {"bots/../../x.c", false},
        {"bots\\..\\x.c", false},
        {"bots/..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameBelowFolder(c.name), c.below) << c.name;
}

}  // namespace
}  // namespace zelk
