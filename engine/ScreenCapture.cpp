/*
 * Passes the path to the renderer, which writes the PNG after rendering.
 */
#include "engine/ScreenCapture.h"

#include "engine/RenderSystem.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    RenderSystem::Current().RequestScreenshot(path);
}

}  // namespace engine
