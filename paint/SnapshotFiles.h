#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace paint {

// The undo snapshots on disk: "<data folder>/TRQ_cashe/<n>.bytes", each the picture buffer exactly as
// held in memory (raw RGBA, no header). Only names of that form are ever written, read or deleted. A
// snapshot is written as "<n>.bytes.part" and renamed once complete, so that a write cut short (the game
// killed) never leaves a snapshot that is read; clearing deletes such leftovers too.
class SnapshotFiles {
public:
    static constexpr const char* kFolderName = "TRQ_cashe";

    explicit SnapshotFiles(std::filesystem::path dataFolder);

    const std::filesystem::path& Folder() const { return folder; }
    // "1.bytes" for snapshot 1.
    static std::string NameFor(int number);
    // True for names of the form "<decimal digits>.bytes".
    static bool IsSnapshotName(const std::string& name);
    static constexpr const char* kPartEnding = ".part";

    // Each logs what went wrong and returns false on failure.
    // Refused when the folder is a link (or not a folder): snapshots go into the data folder only.
    bool Write(const std::string& name, const std::vector<uint8_t>& pixels) const;
    // Write in two halves, for a writer thread: the checks (logged) on the game's thread, then the file
    // itself, which logs nothing and gives what went wrong (empty when written).
    bool CheckWrite(const std::string& name) const;
    std::string WriteChecked(const std::string& name, const std::vector<uint8_t>& pixels) const;
    // Reads the file whole into `pixels` (never through a link), which must already have the picture's size; a missing
    // file or one of another length is refused and leaves `pixels` as it was. A read that fails part-way leaves
    // `pixels` partly overwritten, so callers read into a spare buffer, never into the picture itself.
    bool Read(const std::string& name, std::vector<uint8_t>& pixels) const;
    bool Delete(const std::string& name) const;
    // Creates the folder when it is missing; otherwise deletes the snapshot files in it and nothing else
    // (no other files, no subfolders, nothing through a linked folder).
    void Clear() const;

private:
    // "<n>.bytes.part": a snapshot being written.
    static bool IsPartName(const std::string& name);
    bool CheckName(const std::string& name, const char* operation) const;
    // True when the folder is missing or a folder of its own; otherwise logs what was `refused`.
    bool IsPlainFolder(const char* refused) const;

    std::filesystem::path folder;
};

}  // namespace paint
