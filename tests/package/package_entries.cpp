#include "package/package_entries.h"

#include <random>

namespace zelk::test {

std::vector<PackageEntry> BotEntries() {
    std::mt19937 noise(16);
    std::string noiseBytes(4096, '\0');
    for (char& byte : noiseBytes) byte = static_cast<char>(noise() & 0xFF);
    std::string chat;
    for (int line = 0; line < 4000; ++line) chat += "\t\t\"You call that aiming, \", 0, \"?\";\r\n";
    return {
        {"scripts/tester.bot", "{\r\nname\tTester\r\nfunname\tTester\r\naifile\tbots/tester_c.c\r\n}\r\n"},
        {"botfiles/bots/tester_c.c",
         "//===\r\n#define NAME\t\"Tester\"\r\nCHARACTERISTIC_NAME\t\t\t\t\t\t\t1\t\"Tester\"\r\n"},
        {"botfiles/bots/tester_i.c", ""},
        {"botfiles/noise.dat", noiseBytes},
        {"botfiles/bots/caf\xE9_w.c", "// a name in Latin-1, stored as it is\r\n"},
        {"botfiles/bots/tester_t.c", chat},
    };
}

std::vector<std::string> PathsOf(const std::vector<PackageEntry>& entries) {
    std::vector<std::string> paths;
    for (const PackageEntry& entry : entries) paths.push_back(entry.path);
    return paths;
}

}  // namespace zelk::test
