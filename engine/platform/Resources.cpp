/*
 * Finds resource files below the assets folder and reads them as text, bytes or textures. Every
 * load goes through Resolve, which checks the path's spelling, tries the extensions in order and
 * compares the real location of the match with the root. ReadFile then reads the whole file, and
 * LoadTexture passes the bytes on to the PNG decoder. Failures are logged and come back as nullopt
 * or nullptr.
 */
#include "engine/platform/Resources.h"

#include "engine/render/Texture2D.h"
#include "engine/render/software/Png.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/platform/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The environment variable is read once, on the first call; after that only SetRoot changes the
// folder.
fs::path& RootPath() {
    static fs::path root = [] {
        const char* env = std::getenv("SCHOOLDAY_ASSETS");
        return fs::path(env && *env ? env : "assets");
    }();
    return root;
}

// Why the game's path may not be used, or the empty text when it may.
std::string_view RefusalReason(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string_view::npos) return "NUL byte in path";
    if (path.find('\\') != std::string_view::npos) return "backslash in path";
    if (path.front() == '/') return "absolute path";
    // Compares whole parts, so "a..b" passes while "a/../b" is refused.
    for (const fs::path& part : fs::path(path))
        if (part == "..") return "'..' in path";
    return {};
}

// Printable form of a refused path for the log (a NUL byte would cut the line short).
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

bool IsInside(const fs::path& file, const fs::path& root) {
    // Walks both paths part by part; reaching the end of root means that all its parts matched.
    // "/data/assets2/x" is therefore not inside "/data/assets", though the text begins the same.
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return r == root.end();
}

template <class Container>
std::optional<Container> ReadFile(std::string_view path) {
    std::optional<fs::path> file = Resources::Resolve(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    const uintmax_t size = fs::file_size(*file, ec);
    std::ifstream in(*file, std::ios::binary);
    // After an error the size is meaningless, so it is used only when ec is clear.
    Container data(ec ? 0 : size, {});
    // A file that yields fewer bytes than its size counts as a failure; an empty file gives an
    // empty container.
    if (ec || !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        Debug::LogError(Concat("Resources: could not read ", file->string()));
        return std::nullopt;
    }
    return data;
}

}  // namespace

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }

const fs::path& Resources::Root() { return RootPath(); }

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (std::string_view reason = RefusalReason(path); !reason.empty()) {
        Debug::LogError(Concat("Resources: refused \"", Printable(path), "\": ", reason));
        return std::nullopt;
    }
    std::error_code ec;
    // The root is resolved too, so that a symbolic link in its own path doesn't make IsInside
    // fail.
    fs::path root = fs::canonical(RootPath(), ec);
    if (ec) {
        Debug::LogError(
            Concat("Resources: the assets folder ", RootPath().string(), " is missing; can't load \"", path, "\""));
        return std::nullopt;
    }
    for (const char* extension : kExtensions) {
        // The extension is appended as text, so a dot in the name stays: "a.b" becomes "a.b.xml".
        fs::path candidate = root / (std::string(path) + extension);
        if (!fs::is_regular_file(candidate, ec)) continue;
        fs::path real = fs::canonical(candidate, ec);
        // A match that leads outside ends the search; later extensions are not tried.
        if (ec || !IsInside(real, root)) {
            Debug::LogError(Concat("Resources: refused \"", path, "\": it leads outside the assets folder"));
            return std::nullopt;
        }
        return real;
    }
    Debug::LogWarning(Concat("Resources: not found: \"", path, "\""));
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return ReadFile<std::string>(path); }

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    return ReadFile<std::vector<uint8_t>>(path);
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = LoadBytes(path);
    // The reason has already been logged by Resolve or ReadFile.
    if (!bytes) return nullptr;
    std::shared_ptr<Texture2D> texture = Png::Decode(*bytes, path);
    if (!texture) Debug::LogError(Concat("Resource ", path, " is not an image that can be read"));
    return texture;
}

}  // namespace engine
