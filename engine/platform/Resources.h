#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Resources by the game's extension-free path below the assets folder ("XML/Level Settings/
// ConnectLinesLevelSettings", "Bojanka/01"). The file is the first of path + each extension of
// kExtensions that exists. A path that is absolute, holds a ".." part, a backslash or a NUL byte, or
// leads outside the assets folder (also through a symbolic link) is refused with an error line.
class Resources {
public:
    static constexpr const char* kExtensions[] = {".xml", ".txt", ".bytes", ".png"};

    // The assets folder. It starts as $SCHOOLDAY_ASSETS, or "assets" in the working folder.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The resource's file, or nullopt (logged) when the path is refused or nothing matches.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // An image resource (PNG) as a texture; nullptr with a log line when it is missing or does not decode.
    static std::shared_ptr<class Texture2D> LoadTexture(std::string_view path);
};

}  // namespace engine
