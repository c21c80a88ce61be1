#include "core/text_paths.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"
#include "platform/paths.h"

namespace zelk {
namespace {

bool IsEitherSlash(char ch) { return ch == '/' || ch == '\\'; }

}  // namespace

int CutLastComponent(char* path) {
    int length = TextLength(path);
    // Starting at the second-to-last character skips a trailing slash, which would otherwise be
    // found at once and cut nothing. Lengths below 2, including -1, never enter the loop.
    for (int i = length - 2; i >= 0; --i) {
        if (IsEitherSlash(path[i])) {
            path[i + 1] = '\0';
            return i;
        }
    }
    return -1;
}

void ToNativeSeparators(std::string& path) { std::replace_if(path.begin(), path.end(), IsEitherSlash, kPathSep); }

void ToNativeSeparators(char* path) {
    for (int i = 0; i < kTextCeiling && path[i] != '\0'; ++i) {
        if (IsEitherSlash(path[i])) path[i] = kPathSep;
    }
}

}  // namespace zelk
