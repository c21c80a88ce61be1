// The rules every text of the bot keeps: what no file can carry is refused
// when stored, what a place of the game's files cannot read when written.
#include <gtest/gtest.h>

#include <string>

#include "core/text_rules.h"

namespace zelk {
namespace {

// One text tried in one field, with the fault expected at each of the two stages. A fault in
// written alone marks a text the bot may hold but that must not go into the game's files. Where
// stored has a fault, written has the same one.
struct RuleCase {
    FieldId field;
    std::string text;
    TextFault stored;   // StoredTextFault
    TextFault written;  // WrittenTextFault
};

using F = TextFault;

// Which characters are refused depends on the field. A semicolon is a fault in funname, skin and
// main_file but passes in gender, chat_name, chat_lines and item_file. A backslash is a fault in
// name, gender and chat_name but passes in chat_lines and as a separator in file names. A tab and
// characters from 0x7f up pass, while a line feed and 0x1f do not.
const RuleCase kCases[] = {
    {FieldId::name, "Zo\xeb the 2nd\t", F::None, F::None},
    {FieldId::name, "a\nb", F::ControlCharacter, F::ControlCharacter},
    {FieldId::chat_lines, std::string("a\x1f", 2), F::ControlCharacter, F::ControlCharacter},
    {FieldId::chat_lines, "a\x7f\xff", F::None, F::None},
    {FieldId::name, "Back\\slash", F::None, F::Backslash},
    {FieldId::funname, "semi;colon", F::None, F::Semicolon},
    {FieldId::model, "sar\"ge", F::None, F::DoubleQuote},
    {FieldId::skin, "r;ed", F::None, F::Semicolon},
    {FieldId::gender, "C:\\tmp", F::None, F::Backslash},
    {FieldId::gender, "a;b", F::None, F::None},
    {FieldId::chat_name, "ro\\cky", F::None, F::Backslash},
    {FieldId::chat_name, "ro;cky", F::None, F::None},
    {FieldId::chat_lines, "C:\\temp; ok", F::None, F::None},
    {FieldId::chat_lines, "say \"gg\"", F::None, F::DoubleQuote},
    {FieldId::main_file, "", F::None, F::None},
    {FieldId::main_file, "tester_c.c", F::None, F::None},
    {FieldId::main_file, "sub\\tester_c.c", F::None, F::None},
    {FieldId::main_file, "te;ster_c.c", F::None, F::Semicolon},
    {FieldId::main_file, "../x", F::ParentComponent, F::ParentComponent},
    {FieldId::item_file, "bots/..", F::ParentComponent, F::ParentComponent},
    {FieldId::weapon_file, "bots\\..\\..\\w.c", F::ParentComponent, F::ParentComponent},
    {FieldId::chat_file, "bots/..x/t.c", F::None, F::None},
    {FieldId::chat_file, "/tmp/t.c", F::AbsoluteName, F::AbsoluteName},
    {FieldId::chat_file, "\\t.c", F::AbsoluteName, F::AbsoluteName},
    {FieldId::chat_file, "C:\\t.c", F::AbsoluteName, F::AbsoluteName},
    {FieldId::item_file, "bots//i.c", F::EmptyComponent, F::EmptyComponent},
    {FieldId::item_file, "bots/", F::EmptyComponent, F::EmptyComponent},
    {FieldId::item_file, "bots/i\".c", F::None, F::DoubleQuote},
    {FieldId::item_file, "bots\\i;x.c", F::None, F::None},
    {FieldId::chat_name, "../x", F::None, F::None},  // no file name
};

// File names are also judged as paths. Both slashes separate components, and ".." is refused only
// as a whole component, so "bots/..x/t.c" passes. A leading slash or backslash or a drive letter
// makes the name absolute.
TEST(TextRules, EachTextKeepsTheRulesOfItsPlaces) {
    for (const RuleCase& c : kCases) {
        // The trace names the field and text for both checks below, which would otherwise report
        // just the two fault values.
        SCOPED_TRACE(std::string(Field(c.field).name) + ": " + c.text);
        EXPECT_EQ(StoredTextFault(c.field, c.text), c.stored);
        EXPECT_EQ(WrittenTextFault(c.field, c.text), c.written);
    }
}

}  // namespace
}  // namespace zelk
