#pragma once

#include <filesystem>

namespace engine {

class ScreenCapture {
public:
    // Writes the screen as a PNG file once this frame has been drawn.
    static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
