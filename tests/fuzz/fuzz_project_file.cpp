// The project-file reader on files of any size and content. A project file
// is the record's 68532-byte image; to keep inputs small, an input describes
// a file as changes to an image of the default bot:
//
//   byte 0     bits 0-1: the file is 0 the image, 1 the image followed by the
//              body, 2 the image cut at the offset, 3 the body alone;
//              bit 2: the image is the body repeated, not the default bot
//   bytes 1-3  offset into the image (little-endian, modulo its size)
//   the rest   the body, laid over the image from the offset on
//
// A file shorter than the record leaves the open bot exactly as it was. A
// file that loads keeps every byte of its record except that each text ends
// inside its field, and the loaded bot shows as JSON (zelk-cli show) and
// imports again as the same bot.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/bot_json.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "core/record_fields.h"
#include "core/skill_fields.h"
#include "core/text_rules.h"
#include "fuzz_support.h"

namespace {

using zelk::BotRecord;

enum Shape { kWhole = 0, kLonger = 1, kCut = 2, kBodyAlone = 3 };

// The default bot over stray bytes, as a record that was edited for a while
// leaves them behind its texts.
std::string DefaultImage() {
    auto bot = std::make_unique<BotRecord>();
    zelk::fuzz::FillRecord(*bot, 0xA7);
    zelk::SetBotDefaults(*bot);
    std::strcpy(bot->name, "Ravager");
    std::strcpy(bot->funname, "The Ravager");
    std::strcpy(bot->model, "sarge");
    std::strcpy(bot->skin, "red");
    for (zelk::SkillBlock& block : bot->skills) {
        std::strcpy(block.items.item_file, "");
        std::strcpy(block.weapons.weapon_file, "");
        std::strcpy(block.chat.chat_file, "");
        std::strcpy(block.chat.chat_name, "ravager");
    }
    return std::string(zelk::fuzz::RecordBytes(*bot), sizeof *bot);
}

std::string FileOf(std::string_view input) {
    if (input.size() < 4) return std::string(input);
    const auto head = static_cast<unsigned char>(input[0]);
    std::size_t offset = (static_cast<unsigned char>(input[1]) | static_cast<unsigned char>(input[2]) << 8 |
                          static_cast<unsigned char>(input[3]) << 16) %
                         zelk::kBotRecordSize;
    std::string_view body = input.substr(4);
    auto shape = static_cast<Shape>(head & 3);
    if (shape == kBodyAlone) return std::string(body);

    static const std::string kDefault = DefaultImage();
    std::string image = kDefault;
    if ((head & 4) != 0 && !body.empty()) {
        for (std::size_t i = 0; i < image.size(); ++i) image[i] = body[i % body.size()];
    }
    if (shape == kLonger) return image.append(body);
    std::size_t count = std::min(body.size(), image.size() - offset);
    image.replace(offset, count, body.substr(0, count));
    if (shape == kCut) image.resize(offset);
    return image;
}

// True when the text field holding byte `at` ends there and has no
// terminator in the file's bytes.
bool IsAddedTerminator(const std::string& file, std::size_t at) {
    for (const zelk::RecordText& text : zelk::RecordTexts()) {
        const std::size_t last = text.offset + static_cast<std::size_t>(text.width) - 1;
        if (at == last)
            return std::memchr(file.data() + text.offset, '\0', static_cast<std::size_t>(text.width)) == nullptr;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = FileOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string path = (zelk::fuzz::ScratchFolder::Path() / "bot.zlk").string();
    zelk::fuzz::WriteBytes(path, file);

    auto open = std::make_unique<BotRecord>();
    zelk::fuzz::FillRecord(*open, 0x3C);
    auto loaded = std::make_unique<BotRecord>(*open);
    const zelk::ProjectFileResult result = zelk::ReadProjectFile(*loaded, path);
    if (file.size() < zelk::kBotRecordSize) {
        FUZZ_REQUIRE(result == zelk::ProjectFileResult::Short);
        FUZZ_REQUIRE(zelk::fuzz::SameBytes(*loaded, *open));
        return 0;
    }
    FUZZ_REQUIRE(result == zelk::ProjectFileResult::Ok);
    FUZZ_REQUIRE(zelk::fuzz::TextsEndInFields(*loaded));
    const char* bytes = zelk::fuzz::RecordBytes(*loaded);
    for (std::size_t at = 0; at < zelk::kBotRecordSize; ++at) {
        if (bytes[at] != file[at]) FUZZ_REQUIRE(bytes[at] == '\0' && IsAddedTerminator(file, at));
    }

    // The commands that print or rewrite the file refuse it exactly when a
    // text of it had no terminator.
    bool unterminated = false;
    for (std::size_t at = 0; at < zelk::kBotRecordSize; ++at) {
        if (bytes[at] != file[at]) unterminated = true;
    }
    auto checked = std::make_unique<BotRecord>(*open);
    const zelk::ProjectFileResult checkedResult = zelk::ReadCheckedProjectFile(*checked, path);
    FUZZ_REQUIRE(checkedResult ==
                 (unterminated ? zelk::ProjectFileResult::NotProjectFile : zelk::ProjectFileResult::Ok));
    FUZZ_REQUIRE(zelk::fuzz::SameBytes(*checked, unterminated ? *open : *loaded));

    // Shown and imported again: the same bot, with nothing behind its texts,
    // unless a text holds what import refuses (a control character, a file
    // name leading out of the game's folder, a name with an outer blank);
    // then import says so.
    bool refusable = false;
    zelk::ForEachRecordText([&](const zelk::RecordField& field, int block, int slot) {
        const std::string_view text = zelk::TextOf(*loaded, field, block, slot);
        if (zelk::EnteredTextFault(field.id, text) != zelk::TextFault::None) refusable = true;
    });
    // Import also refuses what Create source refuses: a character the place a
    // text is written to cannot carry, a name without a letter or digit, a
    // negative number.
    zelk::ForEachRecordText([&](const zelk::RecordField& field, int block, int slot) {
        const std::string_view text = zelk::TextOf(*loaded, field, block, slot);
        if (zelk::WrittenTextFault(field.id, text) != zelk::TextFault::None) refusable = true;
    });
    const std::string_view name = zelk::FieldText(loaded->name);
    if (!name.empty() && !zelk::CanNameFiles(zelk::CleanedBotName(name))) refusable = true;
    for (const zelk::SkillBlock& skill : loaded->skills) {
        for (const zelk::RecordField& field : zelk::SkillIntFields()) {
            if (zelk::FieldValue(skill, field) < 0) refusable = true;
        }
    }
    auto imported = std::make_unique<BotRecord>();
    const auto refusal = zelk::cli::BotFromJson(zelk::cli::BotToJson(*loaded), *imported);
    FUZZ_REQUIRE(refusal.empty() == !refusable);
    if (refusable) return 0;
    auto expected = std::make_unique<BotRecord>();
    zelk::CopyBotRecord(*expected, *loaded);
    FUZZ_REQUIRE(zelk::fuzz::SameBytes(*imported, *expected));
    return 0;
}
