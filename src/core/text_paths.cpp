#include "core/text_paths.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"
#include "platform/paths.h"

namespace zelk {
namespace {

bool IsEitherSlash(char ch) { return ch == '/' || ch == '\\'; }

}  // namespace

int FindLastSeparator(const char* text, int start, bool alsoSlash) {
    int length = TextLength(text);
    if (length < 0) return -1;
    if (start < 0 || start >= length) start = length - 1;
    for (int i = start; i >= 0; --i) {
        if (text[i] == kPathSep || (alsoSlash && IsEitherSlash(text[i]))) return i;
    }
    return -1;
}

int CutLastComponent(char* path) {
    int length = TextLength(path);
    for (int i = length - 2; i >= 0; --i) {
        if (IsEitherSlash(path[i])) {
            path[i + 1] = '\0';
            return i;
        }
    }
    return -1;
}

bool EnsureDotC(char* name, int limit) {
    int length = TextLength(name);
    if (length < 0 || limit < 0) return false;
    if (length >= 2 && name[length - 2] == '.' && name[length - 1] == 'c') return true;
    // Half of ".c" would make another name: append all of it or nothing.
    if (limit != 0 && length + 2 > limit - 1) return false;
    return TextAppend(name, ".c", limit) == TextResult::Ok;
}

void ToNativeSeparators(std::string& path) {
    std::replace_if(path.begin(), path.end(), IsEitherSlash, kPathSep);
}

void ToNativeSeparators(char* path) {
    for (int i = 0; i < kTextCeiling && path[i] != '\0'; ++i) {
        if (IsEitherSlash(path[i])) path[i] = kPathSep;
    }
}

}  // namespace zelk
