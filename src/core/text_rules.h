// What the bot's texts may hold, written once for every door a text comes
// in by: `zelk-cli set` and `import` refuse what no file of the game can
// carry (StoredTextFault), and Create source also refuses what the places a
// text is written to cannot read (WrittenTextFault). The callers name the
// key, or the field and the level, in front of the fault's description.
#pragma once

#include <string_view>

#include "core/record_fields.h"

namespace zelk {

enum class TextFault {
    None,
    ControlCharacter,  // a byte below 32 other than the tab: it would inject lines
    AbsoluteName,      // a file name from the root or with a drive letter
    EmptyComponent,    // "bots//x.c", "bots/": a file name needs a name between its slashes
    ParentComponent,   // "..": it would leave the game's folder
    Backslash,         // the game's lexer ends the string there, or the bot entry file drops the key
    Semicolon,         // the bot entry file drops the key
    DoubleQuote,       // it ends a quoted string, or the bot entry file drops the key
    OuterBlank,        // a name, model, skin, gender or file name that begins or ends with a blank
};

// "holds a control character", "names a parent folder (..)", ...
std::string_view DescribeTextFault(TextFault fault);

// True for the fields that name a file relative to the game's botfiles
// folder: main_file and each level's item, weapon and chat file.
bool IsFileNameField(FieldId field);

// The fault that keeps the text out of the record whatever is done with it
// later: a control character in any text; in a file-name field also an
// absolute name or an empty or ".." component (a backslash counts as a
// slash). An empty file-name field is fine: the name is then derived.
TextFault StoredTextFault(FieldId field, std::string_view text);

// True for the texts whose leading and trailing blanks the game keeps
// although nobody means them (`model "sarge "` asks for a model "sarge "):
// name, gender, model, skin and the file names. The editor's boxes trim them.
bool IsTrimmedField(FieldId field);

// What `set` and `import` refuse: the stored faults, then a leading or
// trailing blank (or tab) in a trimmed field. Chat lines keep theirs; Create
// source warns that the players do not see them.
TextFault EnteredTextFault(FieldId field, std::string_view text);

// The stored faults, then the characters the places the text is written to
// cannot read (the catalogue row's `refused`).
TextFault WrittenTextFault(FieldId field, std::string_view text);

}  // namespace zelk
