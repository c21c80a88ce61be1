// A private folder for the length of one job, removed with everything in it
// when the object goes, whatever happened in between.
#pragma once

#include <string>

namespace zelk {

class TemporaryFolder {
public:
    // Creates a new folder, readable only by its owner, in the system's
    // temporary folder; its name starts with the prefix.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // False when no folder could be created; the path is then empty.
    bool Created() const { return !path_.empty(); }

    // The folder's absolute path, ending in a separator.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zelk
