// Reading the members of a package (.pk3) the way the game does, from a
// stranger's archive: the package is opened without waiting (a FIFO is
// refused), nothing is unpacked to disk, and a member is read into memory
// only up to a bound, so a broken archive, a member that claims one size and
// holds another or a zip bomb is refused with a reason, never followed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;  // libzip's archive

namespace zelk {

struct PackageMember {
    std::string path;         // as the game looks it up: '/' between folders
    std::uint64_t index = 0;  // in the archive
    std::uint64_t size = 0;   // unpacked, as the archive's directory says
};

struct PackageListing {
    bool opened = false;
    std::string problem;                 // why the package cannot be read, when it was not opened
    std::vector<PackageMember> members;  // the wanted members, in archive order
    std::vector<std::string> refused;    // members left out, each named with the reason
};

// The members whose paths `wanted` accepts. A path that is absolute or
// climbs out with ".." is refused and listed; folders are skipped.
PackageListing ListPackage(const std::string& packagePath, const std::function<bool(std::string_view)>& wanted);

struct PackageRead {
    std::optional<std::string> bytes;
    std::string problem;  // why there are none
};

// A package held open to read several of its members.
class OpenedPackage {
public:
    // The package, or nothing (problem says why).
    static std::unique_ptr<OpenedPackage> Open(const std::string& packagePath, std::string& problem);

    // The member's bytes when it unpacks to exactly its size and that size
    // is at most maxSize.
    PackageRead Read(const PackageMember& member, std::uint64_t maxSize) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    explicit OpenedPackage(zip* archive) : archive_(archive) {}
    std::unique_ptr<zip, Closer> archive_;
};

}  // namespace zelk
