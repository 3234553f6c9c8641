#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GameRun.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/software/Png.h"

// A screenshot as the game writes one while a child plays (--shots): the classroom's full-size frame,
// packed in many parts, reads back as the very frame on the screen.
TEST(ScreenshotTest, AClassroomShotReadsBackAsTheFrame) {
    GameRun run(1920, 1080);
    run.Open("ClassroomCleanUpScene");
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "schoolday_classroom_shot.png";
    std::filesystem::remove(path);
    engine::ScreenCapture::CaptureScreenshot(path);
    const engine::FrameBuffer& frame = run.Render();
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    std::shared_ptr<engine::Texture2D> shot = engine::Png::Decode(bytes);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 1920);
    ASSERT_EQ(shot->height(), 1080);
    EXPECT_EQ(shot->GetPixels32(), frame.pixels());
}
