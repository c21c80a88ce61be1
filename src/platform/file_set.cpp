#include "platform/file_set.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/output_file.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Makes the folder and the missing ones above it, one at a time, so that a
// failure names the folder that could not be made.
std::optional<FileSetFailure> MakeFolder(const fs::path& folder, std::size_t index) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return std::nullopt;
    if (auto failure = MakeFolder(folder.parent_path() == folder ? fs::path() : folder.parent_path(), index)) {
        return failure;
    }
    if (fs::create_directory(folder, error) || fs::is_directory(folder)) return std::nullopt;
    // Something that is no folder already has the name.
    if (!error || error == std::errc::file_exists) error = std::make_error_code(std::errc::not_a_directory);
    return FileSetFailure{FileSetStage::MakeFolder, index, folder.string(), error.message()};
}

}  // namespace

std::optional<FileSetFailure> WriteFileSet(std::span<const FileSetEntry> files) {
    fs::path madeLast;  // the files of a set mostly share their folder
    for (std::size_t i = 0; i < files.size(); ++i) {
        fs::path folder = fs::path(files[i].path).parent_path();
        if (folder == madeLast) continue;
        if (auto failure = MakeFolder(folder, i)) return failure;
        madeLast = std::move(folder);
    }

    std::vector<std::string> targets;
    targets.reserve(files.size());
    for (const FileSetEntry& file : files) targets.push_back(file.path);
    RemoveStaleTemporaries(targets);

    // Every file complete beside its target before any target changes; an
    // OutputFile that goes out of scope unreplaced removes its temporary.
    std::vector<std::unique_ptr<OutputFile>> written;
    written.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto file = std::make_unique<OutputFile>();
        if (!file->Open(files[i].path, OutputFile::Mode::Binary, OutputFile::Durability::Regenerable,
                        OutputFile::StaleTemporaries::AlreadyRemoved)) {
            return FileSetFailure{FileSetStage::Open, i, files[i].path, file->FailureReason()};
        }
        file->Write(files[i].bytes);
        if (!file->Finish()) return FileSetFailure{FileSetStage::Write, i, files[i].path, file->FailureReason()};
        written.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->Replace()) {
            return FileSetFailure{FileSetStage::Replace, i, files[i].path, written[i]->FailureReason()};
        }
    }
    return std::nullopt;
}

}  // namespace zelk
