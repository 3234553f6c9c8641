/*
 * Keeps pictures as raw pixel bytes in numbered files of one folder. Write runs CheckWrite and
 * then WriteChecked; the second repeats none of the checks and does not create the folder, so code
 * that calls it directly must have passed CheckWrite first. The files carry no header, so Read can
 * only compare the length with the buffer its caller has sized. Failures are logged and returned
 * as false, except that WriteChecked hands its message back and Clear returns nothing.
 */
#include "paint/SnapshotFiles.h"

#include <fstream>
#include <system_error>

#include "engine/platform/Debug.h"

namespace paint {

namespace fs = std::filesystem;
using engine::Concat;
using engine::Debug;

SnapshotFiles::SnapshotFiles(fs::path dataFolder) : folder(std::move(dataFolder) / kFolderName) {}

std::string SnapshotFiles::NameFor(int number) { return std::to_string(number) + ".bytes"; }

// Accepts one or more decimal digits followed by the ending: "12.bytes" passes, ".bytes",
// "-1.bytes" and "a/1.bytes" do not. Since separators are refused, an accepted name always means a
// direct child of the folder.
bool SnapshotFiles::IsSnapshotName(const std::string& name) {
    const std::string ending = ".bytes";
    if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    for (size_t i = 0; i + ending.size() < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

bool SnapshotFiles::IsPartName(const std::string& name) {
    const std::string ending = kPartEnding;
    // The length test comes first because the unsigned subtraction after it would wrap for a
    // shorter name.
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
           IsSnapshotName(name.substr(0, name.size() - ending.size()));
}

bool SnapshotFiles::CheckName(const std::string& name, const char* operation) const {
    if (IsSnapshotName(name)) return true;
    Debug::LogError(Concat("TRQ: refused to ", operation, " '", name, "': not a snapshot file name"));
    return false;
}

bool SnapshotFiles::IsPlainFolder(const char* refused) const {
    std::error_code error;
    // symlink_status looks at the entry itself, where status would follow a link and report its
    // target. A folder that does not exist yet passes, so that the first write can create it.
    const auto status = fs::symlink_status(folder, error);
    if (!fs::is_symlink(status) && (!fs::exists(status) || fs::is_directory(status))) return true;
    Debug::LogError(Concat("TRQ: ", folder.string(), " is not a plain folder; ", refused));
    return false;
}

bool SnapshotFiles::CheckWrite(const std::string& name) const {
    if (!CheckName(name, "write")) return false;
    if (!IsPlainFolder("snapshot not written")) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path path = folder / name;
    const auto existing = fs::symlink_status(path, error);
    // A missing file or a regular one to be replaced is fine; a directory or a link, even one to a
    // regular file, is refused.
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        Debug::LogError(Concat("TRQ: ", path.string(), " is not a plain file; snapshot not written"));
        return false;
    }
    return true;
}

// Returns the failure message, or an empty string on success. The bytes go to a part file first,
// so a write that fails leaves an earlier snapshot of the same name as it was.
std::string SnapshotFiles::WriteChecked(const std::string& name, const std::vector<uint8_t>& pixels) const {
    const fs::path path = folder / name, part = folder / (name + kPartEnding);
    std::error_code error;
    fs::remove(part, error);  // a leftover, or a link planted there: never written through
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        // Closing flushes the buffered bytes, so a full disk may show only here; the stream is
        // therefore tested after the close.
        out.close();
        if (!out) {
            fs::remove(part, error);
            return Concat("TRQ: could not write snapshot ", path.string());
        }
    }
    // Both names are in the same folder, so the rename replaces an existing snapshot without
    // copying any bytes.
    fs::rename(part, path, error);
    if (error) {
        fs::remove(part, error);
        return Concat("TRQ: could not write snapshot ", path.string());
    }
    return {};
}

bool SnapshotFiles::Write(const std::string& name, const std::vector<uint8_t>& pixels) const {
    if (!CheckWrite(name)) return false;
    const std::string failure = WriteChecked(name, pixels);
    if (failure.empty()) return true;
    Debug::LogError(failure);
    return false;
}

// The buffer must already have the picture's size: 100 × 50 pixels of four bytes need a file of
// exactly 20,000 bytes. The checks before the read leave the buffer untouched, but a read that
// fails midway may have overwritten part of it.
bool SnapshotFiles::Read(const std::string& name, std::vector<uint8_t>& pixels) const {
    if (!CheckName(name, "read")) return false;
    if (!IsPlainFolder("snapshot not read")) return false;
    const fs::path path = folder / name;
    std::error_code error;
    const auto existing = fs::symlink_status(path, error);
    if (fs::is_symlink(existing)) {
        Debug::LogError(Concat("TRQ: ", path.string(), " is not a plain file; snapshot not read"));
        return false;
    }
    const auto size = fs::file_size(path, error);
    if (error) {
        Debug::LogError(Concat("TRQ: snapshot ", path.string(), " is missing"));
        return false;
    }
    if (size != pixels.size()) {
        Debug::LogError(
            Concat("TRQ: snapshot ", path.string(), " holds ", size, " bytes, the picture needs ", pixels.size()));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(pixels.size())) {
        Debug::LogError(Concat("TRQ: could not read snapshot ", path.string()));
        return false;
    }
    return true;
}

bool SnapshotFiles::Delete(const std::string& name) const {
    if (!CheckName(name, "delete")) return false;
    std::error_code error;
    // remove returns false without an error when the file does not exist, so deleting a missing
    // snapshot also warns and fails.
    if (!fs::remove(folder / name, error) || error) {
        Debug::LogWarning(Concat("TRQ: snapshot ", (folder / name).string(), " could not be deleted"));
        return false;
    }
    return true;
}

void SnapshotFiles::Clear() const {
    if (!IsPlainFolder("snapshots not cleared")) return;
    std::error_code error;
    if (!fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        if (error) Debug::LogError(Concat("TRQ: could not create ", folder.string(), ": ", error.message()));
        return;
    }
    // Paths are collected before anything is deleted, because it is unspecified whether a
    // directory iterator notices entries removed during the walk.
    std::vector<fs::path> snapshots;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // is_regular_file follows links, hence the separate link test. Files with other names
        // stay, while part files left by an interrupted write go too.
        if (it->is_regular_file(typeError) && !it->is_symlink(typeError) &&
            (IsSnapshotName(it->path().filename().string()) || IsPartName(it->path().filename().string())))
            snapshots.push_back(it->path());
    }
    if (error) Debug::LogError(Concat("TRQ: could not list ", folder.string(), ": ", error.message()));
    for (const auto& path : snapshots) {
        std::error_code removeError;
        fs::remove(path, removeError);
        if (removeError) Debug::LogWarning(Concat("TRQ: snapshot ", path.string(), " could not be deleted"));
    }
}

}  // namespace paint
