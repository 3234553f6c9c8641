/*
 * Drives one run of the game from start to exit code. The constructor prepares the folders, the
 * engine and the simulated adverts; Run then parses the whole script, opens the front end, starts
 * the engine and executes the lines in order until one fails, the script quits or the engine does.
 * Game time moves only in steps of kFrame, through Frame or, for a script's screenshot, ShotFrame.
 * Problems travel upwards as optional values, where empty means success, and their text ends up in
 * failure_.
 */
#include "app/Runner.h"

#include "app/Gesture.h"
#include "app/ObjectTree.h"
#include "engine/platform/Random.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "engine/ads/Adverts.h"
#include "engine/ads/SimulatedAdvertBackend.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "scenes/SceneList.h"
#include "scenes/shell/FrameRateReadOut.h"

namespace app {

namespace {
// Finds an object by path like GameObject::Find, but also inactive ones, for expect-inactive.
engine::GameObject* FindIncludingInactive(const std::string& path) {
    engine::GameObject* found = nullptr;
    // A leading slash ties the path to a root: "/A/B" needs an A without a parent, while "A/B"
    // also matches below other objects.
    const bool anchored = !path.empty() && path.front() == '/';
    std::string rest = anchored ? path.substr(1) : path;
    if (rest.empty()) return nullptr;
    engine::Engine::Current().ForEachObject([&](engine::GameObject* o) {
        // The first match is kept; the remaining visits do nothing.
        if (found) return;
        const engine::Transform* at = o->transform();
        std::string_view p(rest);
        // Compares names from the object upwards: for "A/B" an object must be called B and its
        // parent A. If the parents run out first, p still holds names and the object does not
        // match.
        while (at && !p.empty()) {
            size_t slash = p.rfind('/');
            std::string_view last = slash == std::string_view::npos ? p : p.substr(slash + 1);
            if (at->gameObject()->name != last) return;
            at = at->parent();
            p = slash == std::string_view::npos ? std::string_view() : p.substr(0, slash);
        }
        if (p.empty() && (!anchored || !at)) found = o;
    });
    return found;
}

std::string SettingText(const std::string& key) {
    const engine::SettingsStore::Value* value = engine::Settings::Store().Find(key);
    if (!value) return "(absent)";
    if (const int* i = std::get_if<int>(value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(value)) return engine::ToString(*f);
    // Whatever is neither int nor float has to be a string here, as std::get throws otherwise.
    return std::get<std::string>(*value);
}
// Writes a setting as the game would: a whole number as an int, another number as a float, anything else
// (and anything in double quotes) as text.
void WriteSetting(const std::string& key, const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return engine::Settings::SetString(key, value.substr(1, value.size() - 2));
    int whole;
    // The number must use up the whole text. "12.5" stops at the point and goes on to the float
    // attempt, as does "3000000000", which overflows a 32-bit int; "12a" fails both and stays
    // text.
    if (auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), whole);
        ec == std::errc() && end == value.data() + value.size())
        return engine::Settings::SetInt(key, whole);
    float number;
    // from_chars also accepts "inf" and "nan"; the finite check leaves those as text.
    if (auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        ec == std::errc() && end == value.data() + value.size() && std::isfinite(number))
        return engine::Settings::SetFloat(key, number);
    engine::Settings::SetString(key, value);
}

// The texture an object shows: its raw image's, else its image's sprite's.
const engine::Texture2D* ShownTexture(const engine::GameObject& object) {
    // A raw image without a texture does not end the search; the object's image is tried next.
    if (auto* raw = object.GetComponent<engine::RawImage>(); raw && raw->texture()) return raw->texture().get();
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite())
        return image->sprite()->texture().get();
    return nullptr;
}

// FNV-1a over the texture's size and its pixels as bytes, in hexadecimal.
std::string PixelHash(const engine::Texture2D& texture) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    // The size goes in first, so a 2 by 8 and a 4 by 4 texture with the same pixels are told
    // apart. Shifting out the low byte first keeps the result independent of the machine's byte
    // order.
    for (int v : {texture.width(), texture.height()})
        for (int shift = 0; shift < 32; shift += 8) mix(uint8_t(uint32_t(v) >> shift));
    for (const engine::Color32& p : texture.GetPixels32())
        for (uint8_t byte : {p.r, p.g, p.b, p.a}) mix(byte);
    // Sixteen digits and the terminator. Leading zeros are kept, and expect-hash compares this
    // text exactly.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
}  // namespace

// When a folder cannot be made this returns early with engine_ still null, which is why Run tests
// startFailed_ before anything else.
Runner::Runner(RunnerOptions options, std::unique_ptr<FrontEnd> frontEnd)
    : options_(std::move(options)), frontEnd_(std::move(frontEnd)) {
    engine::Debug::SetEcho(!options_.quiet);
    // Removes the entire data folder, not just the settings, and has to happen before the folder
    // is made again and the engine is given its path. An empty path is left alone.
    if (options_.fresh && !options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(options_.dataDir, ec);
    }
    if (!options_.dataDir.empty() && !MakeFolder(options_.dataDir, "data")) return;
    if (options_.shotsDir && !MakeFolder(*options_.shotsDir, "screenshot")) return;
    engine::EngineOptions eo;
    eo.scenes = scenes::GameSceneList();
    eo.dataPath = options_.dataDir;
    eo.assetsPath = options_.assetsDir;
    eo.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(std::move(eo));
    engine::Screen::SetResolution(options_.screen.width, options_.screen.height);
    engine::ads::SimulatedAdvertBackend& adverts = engine::ads::Adverts::UseSimulatedBackend();
    for (const std::string& a : options_.adverts) {
        if (a == "unavailable") adverts.videosAvailable = false;
        if (a == "skip") adverts.videoOutcome = engine::ads::PlacementOutcome::Skipped;
        if (a == "fail") adverts.videoOutcome = engine::ads::PlacementOutcome::Failed;
    }
}

Runner::~Runner() { engine::Debug::SetEcho(false); }

bool Runner::MakeFolder(const std::filesystem::path& folder, const char* what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, because create_directories also returns false for a folder that
    // already exists.
    if (!error) return true;
    failure_ = engine::Concat("cannot create the ", what, " folder ", folder.string(), ": ", error.message());
    startFailed_ = true;
    return false;
}

RunResult Runner::Run() {
    if (startFailed_) return RunResult::BadScript;
    // The script is read and parsed in full before the front end opens, so a mistake on its last
    // line stops the run before the first frame.
    std::vector<ScriptLine> lines;
    if (options_.script) {
        auto source = ReadScriptFile(*options_.script);
        if (!source) {
            failure_ = "cannot read script " + options_.script->string();
            return RunResult::BadScript;
        }
        auto parsed = ParseScript(*source);
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            failure_ = options_.script->filename().string() + ":" + std::to_string(error->line) + ": " +
                       error->message + ": " + error->text;
            return RunResult::BadScript;
        }
        lines = std::get<std::vector<ScriptLine>>(std::move(parsed));
    }
    if (auto problem = frontEnd_->Open()) {
        failure_ = *problem;
        return RunResult::BadScript;
    }
    engine_->Start();
    if (options_.fps) scenes::AddFrameRateReadOut();
    if (!options_.script) {
        if (options_.untilQuit)
            while (Frame()) {
            }
        else
            Advance(options_.seconds);
        return RunResult::Finished;
    }
    return RunScript(lines);
}

// Stops at the first failing line and puts its number and text before the message. Reaching
// "quit", or the engine quitting by itself, counts as finished.
RunResult Runner::RunScript(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        if (engine_->quitting()) break;
        if (line.command == "quit") break;
        if (auto problem = Execute(line)) {
            failure_ = "line " + std::to_string(line.number) + ": " + line.text + ": " + problem->message;
            return problem->result;
        }
    }
    return RunResult::Finished;
}

bool Runner::Frame() {
    // The request must precede the step, since a capture takes the picture of the frame about to
    // be drawn.
    AutoShot();
    frontEnd_->Frame(*engine_, kFrame);
    return !engine_->quitting();
}

void Runner::AutoShot() {
    if (options_.shotsDir && options_.shotEvery > 0) {
        sinceShot_ += kFrame;
        // The interval is in effect rounded up to whole frames: 0.02 s is passed at the second
        // frame, after about 0.033 s. The count then restarts from zero without carrying the
        // excess over.
        if (sinceShot_ >= options_.shotEvery) {
            sinceShot_ = 0;
            char name[32];
            std::snprintf(name, sizeof name, "auto-%04d.png", ++shotCount_);
            engine::ScreenCapture::CaptureScreenshot(*options_.shotsDir / name);
        }
    }
}

bool Runner::Advance(float seconds) {
    // Rounds to the nearest frame, so 0.5 s is 30 frames and 0.005 s is none. Truncating could
    // lose a frame when the float division lands just under a whole number.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i)
        if (!Frame()) return false;
    return true;
}

// Handles each command that is not input by name and treats what is left as a gesture. A new
// command therefore needs its branch above the gesture part, or it would reach GestureOf, whose
// last case is a drag.
std::optional<Runner::Failure> Runner::Execute(const ScriptLine& line) {
    const std::string& c = line.command;
    if (c == "wait") {
        // The result can be ignored: RunScript looks at quitting() before the next line.
        Advance(std::stof(line.args[0]));
        return std::nullopt;
    }
    if (c == "set-setting") {
        WriteSetting(line.args[0], line.args[1]);
        return std::nullopt;
    }
    if (c == "dump") {
        std::cout << ObjectTree() << std::flush;
        return std::nullopt;
    }
    if (c == "seed") {
        engine::Random::InitState(std::stoull(line.args[0]));
        return std::nullopt;
    }
    if (c == "wait-for-state" || c.rfind("expect-", 0) == 0) {
        auto problem = c == "wait-for-state" ? WaitForState(line) : Expect(line);
        if (problem) return Failure{RunResult::ExpectationFailed, *problem};
        ++checksHeld_;
        return std::nullopt;
    }
    if (c == "shot") {
        // TakeShot has already put its text in failure_; it is passed on so that RunScript can add
        // the line to it.
        if (auto failed = TakeShot(ShotsFolder() / line.args[0])) return Failure{*failed, failure_};
        return std::nullopt;
    }
    // Empties the list of misses left from earlier, so that the ones read after the gesture belong
    // to this line.
    engine::Input::TakeMissedAims();
    frontEnd_->Play(GestureOf(line));
    // A gesture cannot outlast its own length by much; stop waiting after a generous bound.
    const int limit = static_cast<int>((GestureSeconds(line) + 2.0f) / kFrame);
    for (int i = 0; i < limit && frontEnd_->playing(); ++i)
        if (!Frame()) break;
    const std::vector<std::string> missed = engine::Input::TakeMissedAims();
    // A miss is forgiven when the command carried a question mark, as in "tap? Door"; otherwise
    // the first one is reported.
    if (!missed.empty() && !line.ifPresent) return Failure{RunResult::ExpectationFailed, missed.front()};
    return std::nullopt;
}

// Checks the present state without running a frame. Returns what was found instead, or nothing
// when the expectation holds.
std::optional<std::string> Runner::Expect(const ScriptLine& line) {
    const std::string& c = line.command;
    const std::string& arg = line.args[0];
    if (c == "expect-scene") {
        std::string found = engine::SceneManager::GetActiveScene().name;
        if (found != arg) return "the open scene is " + found;
    } else if (c == "expect-log") {
        if (!engine::Debug::Contains(arg)) return "no logged line contains it";
    } else if (c == "expect-active") {
        // The search includes inactive objects so that an inactive one is reported as such and not
        // as missing.
        engine::GameObject* o = FindIncludingInactive(arg);
        if (!o) return "no such object";
        if (!o->activeInHierarchy()) return "the object is inactive";
    } else if (c == "expect-inactive") {
        engine::GameObject* o = FindIncludingInactive(arg);
        if (!o) return "no such object";
        if (o->activeInHierarchy()) return "the object is active";
    } else if (c == "expect-hash") {
        engine::GameObject* o = FindIncludingInactive(arg);
        if (!o) return "no such object";
        const engine::Texture2D* texture = ShownTexture(*o);
        if (!texture) return "the object shows no texture";
        const std::string found = PixelHash(*texture);
        if (found != line.args[1]) return "the hash is " + found;
    } else if (c == "expect-setting") {
        // A missing setting reads as "(absent)", so a script can expect exactly that text.
        std::string found = SettingText(arg);
        if (found != line.args[1]) return "the setting is " + found;
    }
    return std::nullopt;
}

std::optional<std::string> Runner::WaitForState(const ScriptLine& line) {
    const float seconds = line.args.size() == 3 ? std::stof(line.args[2]) : kStateWait;
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    std::string found = "no such active object";
    // Looks before the first frame and again after each one: 1 s means 60 frames and 61 looks, and
    // 0 s a single look with no frame run.
    for (int frame = 0;; ++frame) {
        // Looked up anew for each frame, since the object may appear or go away while waiting. The
        // message keeps what was last seen of it.
        if (engine::GameObject* o = engine::GameObject::Find(line.args[0])) {
            const engine::Animator* animator = o->GetComponent<engine::Animator>();
            found = animator ? "the state is " + animator->GetCurrentAnimatorStateInfo(0).name : "it has no animator";
            if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(line.args[1])) return std::nullopt;
        }
        if (frame == frames) break;
        if (!Frame()) return std::nullopt;
    }
    return "after " + engine::ToString(seconds) + " s " + found;
}

std::optional<RunResult> Runner::TakeShot(const std::filesystem::path& file) {
    // The name may hold subfolders, as in "menu/open.png"; they are made here before the capture
    // is requested.
    if (file.has_parent_path() && !MakeFolder(file.parent_path(), "screenshot")) return RunResult::BadScript;
    engine::ScreenCapture::CaptureScreenshot(file);
    ++scriptShots_;
    // This frame goes through ShotFrame and not Runner::Frame, so the automatic screenshot clock
    // has to be advanced here or it would fall a frame behind.
    AutoShot();  // the frame that draws it
    if (auto problem = frontEnd_->ShotFrame(*engine_, kFrame)) {
        failure_ = *problem;
        return RunResult::ExpectationFailed;
    }
    return std::nullopt;
}

std::string Runner::Summary(RunResult result) const {
    // Indexed by the value of RunResult, so the order must follow the enum.
    static const char* const kEndings[] = {"finished", "a check failed", "a bad script or command line"};
    std::string summary = engine::Concat("exit ", static_cast<int>(result), " (", kEndings[static_cast<int>(result)],
                                         "); ", checksHeld_, checksHeld_ == 1 ? " check" : " checks", " held");
    // Adds the script's screenshots to the automatic ones; with none, this part is left out.
    if (const int shots = scriptShots_ + shotCount_; shots > 0)
        summary +=
            engine::Concat("; ", shots, shots == 1 ? " screenshot in " : " screenshots in ", ShotsFolder().string());
    return summary;
}

}  // namespace app
