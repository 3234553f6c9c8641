/*
 * Hands the path to the current RenderSystem, which writes the file later.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    RenderSystem::Current().RequestScreenshot(path);
}

}  // namespace engine
