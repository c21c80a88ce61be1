// The bots and settings tests build on, and the one way tests store a text
// in a record's fixed field.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/bot_record.h"

namespace zelk::test {

// Stores a text in a fixed field; the text must fit.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
    ASSERT_LT(text.size(), N) << text;
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
}

// The default bot named Tester with main file tester_c.c; file and chat
// names empty.
std::unique_ptr<BotRecord> TesterBot();

// The golden fixture bot "Sgt. Rock": a few changed values per level, set
// and derived file names, chat lines with placeholders, quotes, backslashes,
// '%', Latin-1 bytes and a 79-character line ending in a double quote.
std::unique_ptr<BotRecord> FixtureBot();

// Default settings with BaseDir set to the folder plus a separator.
AppSettings SettingsWithBase(const std::string& folder);

}  // namespace zelk::test
