#include "core/text_rules.h"

#include <cctype>

#include "core/game_file_kinds.h"

namespace zelk {
namespace {

struct CharacterFault {
    char character;
    TextFault fault;
};

constexpr CharacterFault kCharacterFaults[] = {
    {'\\', TextFault::Backslash},
    {';', TextFault::Semicolon},
    {'"', TextFault::DoubleQuote},
};

bool IsControl(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 32 && byte != '\t';
}

bool IsSlash(char ch) { return ch == '/' || ch == '\\'; }

bool HasDriveLetter(std::string_view name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

TextFault FileNameFault(std::string_view name) {
    if (name.empty()) return TextFault::None;
    if (IsSlash(name.front()) || HasDriveLetter(name)) return TextFault::AbsoluteName;
    std::string_view::size_type start = 0;
    while (true) {
        std::string_view::size_type end = start;
        while (end < name.size() && !IsSlash(name[end])) ++end;
        const std::string_view component = name.substr(start, end - start);
        if (component.empty()) return TextFault::EmptyComponent;
        if (component == "..") return TextFault::ParentComponent;
        if (end == name.size()) return TextFault::None;
        start = end + 1;
    }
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
    }
    return {};
}

bool IsFileNameField(FieldId field) { return KindNamedBy(field) != nullptr; }

TextFault StoredTextFault(FieldId field, std::string_view text) {
    for (char ch : text) {
        if (IsControl(ch)) return TextFault::ControlCharacter;
    }
    return IsFileNameField(field) ? FileNameFault(text) : TextFault::None;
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
