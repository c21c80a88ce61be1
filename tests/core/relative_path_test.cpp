#include <gtest/gtest.h>

#include "core/relative_path.h"

namespace zelk {
namespace {

TEST(RelativePath, StaysBelowItsFolder) {
    using enum RelativePathFault;
    struct Case {
        const char* path;
        RelativePathFault withBackslash;  // SlashOrBackslash
        RelativePathFault slashOnly;      // Slash
    };
    const Case cases[] = {
        {"bots/x_c.c", None, None},
        {"x_c.c", None, None},
        {"", Empty, Empty},
        {"/etc/passwd", Absolute, Absolute},
        {"\\x.c", Absolute, None},  // inside an archive a backslash is part of a name
        {"C:x.c", Absolute, Absolute},
        {"1:x.c", None, None},
        {"bots//x.c", EmptyComponent, EmptyComponent},
        {"bots/", EmptyComponent, EmptyComponent},
        {"bots\\\\x.c", EmptyComponent, None},
        {"bots/../../x.c", ParentComponent, ParentComponent},
        {"bots\\..\\x.c", ParentComponent, None},
        {"..", ParentComponent, ParentComponent},
        {"bots/..x/x.c", None, None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRelativePath(c.path, PathSeparators::SlashOrBackslash), c.withBackslash) << c.path;
        EXPECT_EQ(CheckRelativePath(c.path, PathSeparators::Slash), c.slashOnly) << c.path;
    }
}

}  // namespace
}  // namespace zelk
