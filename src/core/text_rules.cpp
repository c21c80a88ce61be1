#include "core/text_rules.h"

#include "core/game_file_kinds.h"
#include "core/relative_path.h"

namespace zelk {
namespace {

struct CharacterFault {
    char character;
    TextFault fault;
};

// Order matters: when a text holds several refused characters, the earliest row is reported. A
// name of a;b\c gives Backslash although the semicolon comes first. A character refused above but
// absent here would go unnoticed.
constexpr CharacterFault kCharacterFaults[] = {
    {'\\', TextFault::Backslash},
    {';', TextFault::Semicolon},
    {'"', TextFault::DoubleQuote},
};

bool IsControl(char ch) {
    // Through unsigned char, bytes from 128 up stay large; as negative values of a signed char
    // they would count as control characters.
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 32 && byte != '\t';
}

TextFault FileNameFault(std::string_view name) {
    switch (CheckRelativePath(name, PathSeparators::SlashOrBackslash)) {
        case RelativePathFault::None:
        case RelativePathFault::Empty: return TextFault::None;  // an empty name is derived
        case RelativePathFault::Absolute: return TextFault::AbsoluteName;
        case RelativePathFault::EmptyComponent: return TextFault::EmptyComponent;
        case RelativePathFault::ParentComponent: return TextFault::ParentComponent;
    }
    return TextFault::None;
}

}  // namespace

std::string_view DescribeTextFault(TextFault fault) {
    switch (fault) {
        case TextFault::None: return {};
        case TextFault::ControlCharacter: return "holds a control character";
        case TextFault::AbsoluteName: return "is an absolute file name (it must be relative to botfiles)";
        case TextFault::EmptyComponent: return "holds an empty folder or file name";
        case TextFault::ParentComponent: return "names a parent folder (..)";
        case TextFault::Backslash: return "holds a backslash";
        case TextFault::Semicolon: return "holds a semicolon";
        case TextFault::DoubleQuote: return "holds a double quote";
        case TextFault::OuterBlank: return "begins or ends with a blank";
    }
    return {};
}

bool IsFileNameField(FieldId field) { return KindNamedBy(field) != nullptr; }

TextFault StoredTextFault(FieldId field, std::string_view text) {
    // Without a branch per byte: every chat line is checked before each generation.
    unsigned char control = 0;
    for (const char ch : text) control |= static_cast<unsigned char>(IsControl(ch));
    if (control != 0) return TextFault::ControlCharacter;
    return IsFileNameField(field) ? FileNameFault(text) : TextFault::None;
}

bool IsTrimmedField(FieldId field) {
    return IsFileNameField(field) || field == FieldId::name || field == FieldId::gender || field == FieldId::model ||
           field == FieldId::skin;
}

TextFault EnteredTextFault(FieldId field, std::string_view text) {
    if (const TextFault stored = StoredTextFault(field, text); stored != TextFault::None) return stored;
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    if (IsTrimmedField(field) && !text.empty() && (blank(text.front()) || blank(text.back()))) {
        return TextFault::OuterBlank;
    }
    return TextFault::None;
}

TextFault WrittenTextFault(FieldId field, std::string_view text) {
    if (const TextFault stored = StoredTextFault(field, text); stored != TextFault::None) return stored;
    const std::string_view refused = Field(field).refused;
    for (const CharacterFault& rule : kCharacterFaults) {
        if (refused.find(rule.character) != std::string_view::npos &&
            text.find(rule.character) != std::string_view::npos) {
            return rule.fault;
        }
    }
    return TextFault::None;
}

}  // namespace zelk
