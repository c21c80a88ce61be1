/*
 * Builds a weight file's whole text in memory, the comment header first and then the body, and
 * hands it to WriteGameFile in one call. The bodies are tables of text and member pointers that
 * one template walks for both kinds of file. The two public writers only choose the table, the
 * file-name field, the kind letter and the failure codes.
 */
#include "generate/weight_files.h"

#include <cstdint>
#include <string_view>

#include "core/bot_defaults.h"
#include "generate/game_file_text.h"
#include "generate/generation_codes.h"
#include "platform/local_time.h"

namespace zelk {
namespace {

constexpr std::string_view kRule = "//===========================================================================\n";

// One line of a weight file's body: the text before the number, or a whole
// line of its own when there is no value.
template <typename Weights>
struct WeightLine {
    // A line with a value holds everything up to the number, tabs included, and no newline,
    // because WriteWeightFile adds one after the number. A line without a value has to bring its
    // own newlines.
    std::string_view text;
    // Being typed on the weights struct, a line cannot name a member of the other struct: a weapon
    // table does not compile with item weights.
    std::int32_t Weights::*value;  // nullptr: text is the whole line
};

using WeaponLine = WeightLine<WeaponWeights>;
using ItemLine = WeightLine<ItemWeights>;

// The rows are written in exactly this order. The include of fw_weap.c stays behind the defines so
// that the macros exist when its text is read, and inv.h comes before them all. The number of tabs
// varies with the length of the macro name to line up the numbers.
constexpr WeaponLine kWeaponBody[] = {
    {"#include \"inv.h\"\n\n\n", nullptr},
    {"#define W_GAUNTLET\t\t\t\t", &WeaponWeights::ww_gauntlet},
    {"#define W_SHOTGUN\t\t\t\t", &WeaponWeights::ww_shotgun},
    {"#define W_MACHINEGUN\t\t\t", &WeaponWeights::ww_machinegun},
    {"#define W_GRENADELAUNCHER\t\t", &WeaponWeights::ww_grenadelauncher},
    {"#define W_ROCKETLAUNCHER\t\t", &WeaponWeights::ww_rocketlauncher},
    {"#define W_RAILGUN\t\t\t\t", &WeaponWeights::ww_railgun},
    {"#define W_BFG10K\t\t\t\t", &WeaponWeights::ww_bfg10k},
    {"#define W_LIGHTNING\t\t\t\t", &WeaponWeights::ww_lightning},
    {"#define W_PLASMAGUN\t\t\t\t", &WeaponWeights::ww_plasmagun},
    {"#define W_GRAPPLE\t\t\t\t", &WeaponWeights::ww_grapple},
    {"\n//\n", nullptr},
    {"#include \"fw_weap.c\"\n\n\n", nullptr},
};

// The item file's order is not the record's: the weights once the weapon is
// held come before the powerups, and the flag weight is last.
constexpr ItemLine kItemBody[] = {
    {"#include \"inv.h\"\n\n\n", nullptr},
    {"//initial health/armor states\n", nullptr},
    {"#define FS_HEALTH\t\t\t\t", &ItemWeights::fs_health},
    {"#define FS_ARMOR\t\t\t\t", &ItemWeights::fs_armor},
    {"\n//initial weapon weights\n", nullptr},
    {"#define W_SHOTGUN\t\t\t\t", &ItemWeights::iw_shotgun},
    {"#define W_MACHINEGUN\t\t\t", &ItemWeights::iw_machinegun},
    {"#define W_GRENADELAUNCHER\t\t", &ItemWeights::iw_grenadelauncher},
    {"#define W_ROCKETLAUNCHER\t\t", &ItemWeights::iw_rocketlauncher},
    {"#define W_RAILGUN\t\t\t\t", &ItemWeights::iw_railgun},
    {"#define W_BFG10K\t\t\t\t", &ItemWeights::iw_bfg10k},
    {"#define W_LIGHTNING\t\t\t\t", &ItemWeights::iw_lightning},
    {"#define W_PLASMAGUN\t\t\t\t", &ItemWeights::iw_plasmagun},
    {"\n//the bot has the weapons, so the weights change a little bit\n", nullptr},
    {"#define GWW_SHOTGUN\t\t\t\t", &ItemWeights::gww_shotgun},
    {"#define GWW_MACHINEGUN\t\t\t", &ItemWeights::gww_machinegun},
    {"#define GWW_GRENADELAUNCHER\t\t", &ItemWeights::gww_grenadelauncher},
    {"#define GWW_ROCKETLAUNCHER\t\t", &ItemWeights::gww_rocketlauncher},
    {"#define GWW_RAILGUN\t\t\t\t", &ItemWeights::gww_railgun},
    {"#define GWW_BFG10K\t\t\t\t", &ItemWeights::gww_bfg10k},
    {"#define GWW_LIGHTNING\t\t\t", &ItemWeights::gww_lightning},
    {"#define GWW_PLASMAGUN\t\t\t", &ItemWeights::gww_plasmagun},
    {"\n//initial powerup weights\n", nullptr},
    {"#define W_TELEPORTER\t\t\t", &ItemWeights::pw_teleporter},
    {"#define W_MEDKIT\t\t\t\t", &ItemWeights::pw_medkit},
    {"#define W_QUAD\t\t\t\t\t", &ItemWeights::pw_quad},
    {"#define W_ENVIRO\t\t\t\t", &ItemWeights::pw_enviro},
    {"#define W_HASTE\t\t\t\t\t", &ItemWeights::pw_haste},
    {"#define W_INVISIBILITY\t\t\t", &ItemWeights::pw_invisibility},
    {"#define W_REGEN\t\t\t\t\t", &ItemWeights::pw_regen},
    {"#define W_FLIGHT\t\t\t\t", &ItemWeights::pw_flight},
    {"\n//flag weight\n", nullptr},
    {"#define FLAG_WEIGHT\t\t\t\t", &ItemWeights::flag_weight},
    {"\n//\n", nullptr},
    {"#include \"fw_items.c\"\n\n\n", nullptr},
};

// The text after the last '/' or '\\' of a stored file-name field.
std::string_view LastComponent(std::string_view field) {
    // Both separators count, so "bots\\a/b_w.c" gives "b_w.c". A field without a separator is
    // returned whole, and one that ends in a separator gives an empty text. The result is a view
    // into the field and must not outlive it.
    std::size_t separator = field.find_last_of("/\\");
    return separator == std::string_view::npos ? field : field.substr(separator + 1);
}

// The path is both input and output: it comes in as the folder and leaves as the full file name.
// The table's length is deduced from the array, so rows can be added without changing a count.
template <typename Weights, std::size_t N>
int WriteWeightFile(std::string& path, const char (&fileField)[kFileFieldSize], const Weights& weights,
                    const WeightLine<Weights> (&body)[N], char kind, int variant, const BotRecord& bot,
                    int openFailed, int writeFailed) {
    const std::string stored = FieldText(fileField);
    path += WithDotC(ResolveFileName(stored.c_str(), kind, variant, FieldText(bot.main_file).c_str()));
    // Runs after the name is appended, so that separators in the folder and in the name are both
    // converted.
    MakeSeparatorsNative(path);

    std::string content;
    // Only spares reallocations while the text grows; it is no limit on the size.
    content.reserve(2048);
    WriteWeightHeader(content, stored.c_str(), FieldText(bot.name).c_str());
    for (const WeightLine<Weights>& line : body) {
        content += line.text;
        // A null member pointer must not be applied to the weights, so a text-only row ends here,
        // without a number or an extra newline.
        if (line.value == nullptr) continue;
        AppendScaled(content, weights.*line.value, Scale::Plain);
        content += '\n';
    }
    // The codes come in as parameters so that this shared body can tell the files apart: 21 and 22
    // for weapons, 31 and 32 for items.
    return WriteGameFile(path, content, openFailed, writeFailed);
}

}  // namespace

// Appends to the text and leaves what is already there. Each line of the header is a "//" comment
// that ends at its newline, so the file field and the bot's name must not contain a line break:
// what followed it would be read as file content.
void WriteWeightHeader(std::string& out, const char* fileField, const char* botName) {
    out += "// Generated by Zelk\n\n";
    out += kRule;
    out += "// Name:\t\t\t";
    out += LastComponent(fileField);
    out += "\n// Function:\t\tweapon weights for ";
    out += botName;
    out += "\n// Programmer:\t\tZelk\n// Last update:\t\t";
    out += LastUpdateText();
    out += '\n';
    // The rule text brings its own newline, which is why only the date line before it needs one
    // added.
    out += kRule;
    out += "\n\n";
}

int WriteWeaponWeightFile(std::string& path, const WeaponWeights& weights, int variant, const BotRecord& bot) {
    return WriteWeightFile(path, weights.weapon_file, weights, kWeaponBody, 'w', variant, bot,
                           kWeaponFileOpenFailed, kWeaponFileWriteFailed);
}

// The item table fills macros such as W_SHOTGUN from iw_shotgun, while the weapon table fills the
// same macro name from ww_shotgun. The tables therefore belong to separate files and cannot be
// merged.
int WriteItemWeightFile(std::string& path, const ItemWeights& weights, int variant, const BotRecord& bot) {
    return WriteWeightFile(path, weights.item_file, weights, kItemBody, 'i', variant, bot, kItemFileOpenFailed,
                           kItemFileWriteFailed);
}

}  // namespace zelk
