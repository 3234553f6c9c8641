#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/Runner.h"
#include "engine/platform/Settings.h"
#include "tests/support/ScratchFolder.h"
#include "window/WindowFrontEnd.h"

namespace {

// Scripted runs through the window on SDL's off-screen drivers: no display is needed, and the sound goes
// to a file.
class WindowRunTest : public ::testing::Test {
protected:
    WindowRunTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // SDL 2 reads the first name, later versions the second.
        setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
        setenv("SDL_DISK_AUDIO_FILE", (folder / "sound.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~WindowRunTest() override {
        for (const char* name :
             {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISK_AUDIO_FILE", "SDL_DISKAUDIODELAY"})
            unsetenv(name);
    }

    // Runs the script in the window, with the sound settings stored before the game starts.
    app::RunResult Run(const std::string& script, int soundOn, int musicOn) {
        folder.Write("play.script", script);
        app::RunnerOptions options;
        options.dataDir = folder / "data";
        options.assetsDir = SCHOOLDAY_SOURCE_DIR "/assets";
        options.script = folder / "play.script";
        options.shotsDir = folder / "shots";
        options.quiet = true;
        window::WindowOptions windowOptions;
        windowOptions.scripted = true;
        app::Runner runner(options, std::make_unique<window::WindowFrontEnd>(windowOptions));
        engine::Settings::SetInt("SoundOn", soundOn);
        engine::Settings::SetInt("MusicOn", musicOn);
        const app::RunResult result = runner.Run();
        failure = runner.failure();
        return result;
    }

    // The loudest sample the sound file holds.
    int Loudest() const {
        std::ifstream file(folder / "sound.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        int loudest = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            int16_t sample;
            std::copy_n(&bytes[i], 2, reinterpret_cast<char*>(&sample));
            loudest = std::max(loudest, std::abs(int(sample)));
        }
        return loudest;
    }

    ScratchFolder folder;
    std::string failure;
};

constexpr const char* kToTheMapAndAClick =
    "wait 2.7\n"
    "expect-scene MapScene\n"
    "shot map.png\n"
    "tap Canvas/Menus/MainMenu/ButtonsHolder/AnimationHolder/ButtonInfo\n"
    "wait 0.5\n"
    "expect-active Canvas/PopUps/PopUpMessage\n"
    "shot message.png\n";

// The script's taps reach the game through the window's events, the window shows what the screenshots
// hold, and a button's click is heard (the music is off, so the click is the only sound).
TEST_F(WindowRunTest, AScriptPlaysThroughTheWindowAndAClickIsHeard) {
    EXPECT_EQ(Run(kToTheMapAndAClick, 1, 0), app::RunResult::Finished) << failure;
    EXPECT_TRUE(std::filesystem::exists(folder / "shots/message.png"));
    EXPECT_GT(Loudest(), 1000);
}

// With the sound switched off, nothing is heard.
TEST_F(WindowRunTest, WithTheSoundOffTheWindowIsSilent) {
    EXPECT_EQ(Run(kToTheMapAndAClick, 0, 0), app::RunResult::Finished) << failure;
    EXPECT_EQ(Loudest(), 0);
    EXPECT_GT(std::filesystem::file_size(folder / "sound.raw"), 0u);
}

}  // namespace
