#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrontEnd.h"
#include "app/Script.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

namespace app {

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

struct RunnerOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shotsDir;
    float shotEvery = 0;     // seconds between automatic screenshots; 0: none
    float seconds = 10;      // how long a run without a script lasts
    bool untilQuit = false;  // a run without a script lasts until the game or the player quits instead
    uint64_t seed = 1;
    ScreenSize screen;                 // the simulated device's screen in pixels
    bool fresh = false;                // start from an empty settings store
    bool quiet = false;                // keep the log off standard error
    bool fps = false;                  // show the frame-rate read-out over every scene
    std::vector<std::string> adverts;  // switches for the simulated advert backend
};

// Exit codes of a run.
enum class RunResult { Finished = 0, ExpectationFailed = 1, BadScript = 2 };

// Plays the game headless on the simulated clock: 60 frames per second of game time, as fast as the
// machine runs. Reads the play script, injects its input, checks its expectations.
class Runner {
public:
    // Plays on the simulated device unless another front end is given.
    explicit Runner(RunnerOptions options, std::unique_ptr<FrontEnd> frontEnd = std::make_unique<FrontEnd>());
    ~Runner();

    RunResult Run();
    // What a failed expectation or a bad script said.
    const std::string& failure() const { return failure_; }

    static constexpr float kFrame = 1.0f / 60.0f;
    // How long `wait-for-state` waits when the script gives no time.
    static constexpr float kStateWait = 10.0f;

private:
    struct Failure {
        RunResult result;
        std::string message;
    };
    // Creates the folder (with its parents); false, with failure_ set, when it cannot be made.
    bool MakeFolder(const std::filesystem::path& folder, const char* what);
    RunResult RunScript(const std::vector<ScriptLine>& lines);
    // Runs frames for `seconds`; false when the game quit meanwhile.
    bool Advance(float seconds);
    bool Frame();
    // Asks for the automatic screenshot that is due in the coming frame.
    void AutoShot();
    std::optional<Failure> Execute(const ScriptLine& line);
    std::optional<std::string> Expect(const ScriptLine& line);
    // Runs frames until the object's animator plays the state; what was found when it never does.
    std::optional<std::string> WaitForState(const ScriptLine& line);
    // What failed, with failure_ set: the screenshot's folder cannot be made, or the front end showed the
    // shot's frame wrongly.
    std::optional<RunResult> TakeShot(const std::filesystem::path& file);
    // Where a script's screenshots go: the --shots folder, else the data folder.
    std::filesystem::path ShotsFolder() const { return options_.shotsDir.value_or(options_.dataDir); }

    RunnerOptions options_;
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<engine::Engine> engine_;
    std::string failure_;
    // Set when the data or screenshot folder could not be made: the run does not start.
    bool startFailed_ = false;
    float sinceShot_ = 0;
    int shotCount_ = 0;
};

}  // namespace app
