#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

namespace app {

struct RunnerOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shotsDir;
    float shotEvery = 0;  // seconds between automatic screenshots; 0: none
    float seconds = 10;   // how long a run without a script lasts
    uint64_t seed = 1;
    bool fresh = false;                // start from an empty settings store
    bool quiet = false;                // keep the log off standard error
    std::vector<std::string> adverts;  // switches for the simulated advert backend
};

// Exit codes of a run.
enum class RunResult { Finished = 0, ExpectationFailed = 1, BadScript = 2 };

// Plays the game headless on the simulated clock: 60 frames per second of game time, as fast as the
// machine runs. Reads the play script, injects its input, checks its expectations.
class Runner {
public:
    explicit Runner(RunnerOptions options);
    ~Runner();

    RunResult Run();
    // What a failed expectation or a bad script said.
    const std::string& failure() const { return failure_; }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    RunResult RunScript(const std::vector<ScriptLine>& lines);
    // Runs frames for `seconds`; false when the game quit meanwhile.
    bool Advance(float seconds);
    bool Frame();
    std::optional<std::string> Execute(const ScriptLine& line);
    std::optional<std::string> Expect(const ScriptLine& line);
    void TakeShot(const std::filesystem::path& file);

    RunnerOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::string failure_;
    float sinceShot_ = 0;
    int shotCount_ = 0;
};

}  // namespace app
