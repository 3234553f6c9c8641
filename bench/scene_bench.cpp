// Frame cost of every scene of the scene list: opens each scene on its own, plays a busy stretch of
// taps, drags and waits, and reports the median and the worst frame's CPU time (no rendering), the wall
// time of the worst frame of its first half second on its first visit (the load frame: the scene built,
// its art drawn, partly on the renderer's worker threads, so the time a child waits), and the median time of rendering
// the settled scene at the screen's 1920 x 1080 on one thread. A scene plays bench/scenes/<SceneName>.script (the
// runner's play-script language) when there is one, else the default stretch: a tap on each of its first objects that
// take the pointer, a drag between two of them, and waits. Frames of another scene (a tap that leaves the scene) are
// not counted; the scene is opened again and the stretch goes on. Exits with 1 when a scene is over its budget, 2 on a
// bad script.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Gesture.h"
#include "app/Script.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventHandlers.h"
#include "scenes/SceneList.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMedianBudgetMs = 1.0;
constexpr double kWorstBudgetMs = 4.0;
constexpr double kLoadBudgetMs = 30.0;
// Renders of the settled scene whose median is reported.
constexpr int kRenders = 5;
// The default stretch taps at most this many objects.
constexpr size_t kDefaultTaps = 12;

const std::filesystem::path kSourceDir = SCHOOLDAY_SOURCE_DIR;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// "/Root/Child/Object": anchored, so that the tap finds this object and no namesake.
std::string PathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::Transform* t = object.transform(); t; t = t->parent()) path = "/" + t->gameObject()->name + path;
    return path;
}

bool TakesThePointer(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        const auto* b = dynamic_cast<const engine::Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        if (dynamic_cast<const engine::IPointerClickHandler*>(b) ||
            dynamic_cast<const engine::IPointerDownHandler*>(b) || dynamic_cast<const engine::IBeginDragHandler*>(b) ||
            dynamic_cast<const engine::Collider2D*>(b))
            return true;
    }
    return false;
}

app::ScriptLine Line(std::string command, std::vector<std::string> args) {
    app::ScriptLine line;
    line.command = std::move(command);
    line.args = std::move(args);
    line.text = line.command;
    for (const std::string& a : line.args) line.text += " " + a;
    return line;
}

// Taps each of the scene's first pointer-taking objects, drags from the first to the last, waits.
std::vector<app::ScriptLine> DefaultStretch() {
    std::vector<std::string> targets;
    engine::Engine::Current().ForEachObject([&](engine::GameObject* o) {
        if (targets.size() < kDefaultTaps && o->activeInHierarchy() && TakesThePointer(*o))
            targets.push_back(PathOf(*o));
    });
    std::vector<app::ScriptLine> lines{Line("wait", {"0.5"})};
    for (const std::string& path : targets) {
        lines.push_back(Line("tap", {path}));
        lines.push_back(Line("wait", {"0.25"}));
    }
    if (targets.size() >= 2) lines.push_back(Line("drag", {targets.front(), targets.back(), "0.5"}));
    lines.push_back(Line("drag", {"200", "540", "1700", "540", "0.5"}));
    lines.push_back(Line("wait", {"1"}));
    return lines;
}

struct Figures {
    size_t frames = 0;
    double medianMs = 0, worstMs = 0;
    double loadMs = 0, renderMs = 0;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double WallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class SceneStretch {
public:
    SceneStretch(int index, std::string name) : index_(index), name_(std::move(name)) {}

    // The scene's own stretch, or the default one; an error text for a script that does not parse.
    std::optional<std::string> Play() {
        engine::EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = kSourceDir / "assets";
        engine::Engine engine(std::move(options));
        engine::Debug::SetEcho(false);
        engine::ads::Adverts::UseSimulatedBackend();
        engine.Start();
        Open(engine);
        RenderSettled();

        std::vector<app::ScriptLine> lines;
        if (auto source = app::ReadScriptFile(kSourceDir / "bench" / "scenes" / (name_ + ".script"))) {
            auto parsed = app::ParseScript(*source);
            if (auto* error = std::get_if<app::ScriptError>(&parsed))
                return name_ + ".script:" + std::to_string(error->line) + ": " + error->message;
            lines = std::get<std::vector<app::ScriptLine>>(std::move(parsed));
        } else {
            lines = DefaultStretch();
        }
        for (const app::ScriptLine& line : lines) {
            if (auto problem = Execute(engine, line)) return name_ + ": " + line.text + ": " + *problem;
            if (engine.activeScene().handle != sceneHandle_) Open(engine);
        }
        return std::nullopt;
    }

    Figures figures() const {
        Figures f;
        f.frames = frameMs_.size();
        f.loadMs = loadMs_;
        f.renderMs = renderMs_;
        if (frameMs_.empty()) return f;
        f.medianMs = Median(frameMs_);
        f.worstMs = *std::max_element(frameMs_.begin(), frameMs_.end());
        return f;
    }

private:
    // Opens the scene and lets it settle for half a second (not part of the stretch); on the first visit
    // the worst of these frames, where the scene is built and its art drawn, is the load frame.
    void Open(engine::Engine& engine) {
        engine::SceneManager::LoadScene(index_);
        const int frames = static_cast<int>(std::lround(0.5f / kFrame));
        for (int i = 0; i < frames; ++i) {
            const double begin = WallMs();
            engine.Step(kFrame);
            if (!opened_) loadMs_ = std::max(loadMs_, WallMs() - begin);
        }
        opened_ = true;
        sceneHandle_ = engine.activeScene().handle;
    }

    // Renders the scene as it stands, on one thread, a few times.
    void RenderSettled() {
        engine::RenderSystem& renderer = engine::RenderSystem::Current();
        const int threads = renderer.threads;
        renderer.threads = 1;
        std::vector<double> ms;
        for (int i = 0; i < kRenders; ++i) {
            const double begin = WallMs();
            renderer.Render();
            ms.push_back(WallMs() - begin);
        }
        renderer.threads = threads;
        renderMs_ = Median(ms);
    }

    void Frame(engine::Engine& engine) {
        const bool inScene = engine.activeScene().handle == sceneHandle_;
        const double begin = ThreadCpuMs();
        engine.Step(kFrame);
        const double ms = ThreadCpuMs() - begin;
        if (inScene && engine.activeScene().handle == sceneHandle_) frameMs_.push_back(ms);
    }

    std::optional<std::string> Execute(engine::Engine& engine, const app::ScriptLine& line) {
        if (line.command == "wait") {
            const int frames = static_cast<int>(std::lround(std::stof(line.args[0]) / kFrame));
            for (int i = 0; i < frames; ++i) Frame(engine);
            return std::nullopt;
        }
        if (!app::IsGesture(line)) return "a scene stretch has only gestures and waits";
        engine::Input::Play(app::GestureOf(line));
        const int limit = static_cast<int>((app::GestureSeconds(line) + 2.0f) / kFrame);
        for (int i = 0; i < limit && engine::Input::isPlaying(); ++i) Frame(engine);
        return std::nullopt;
    }

    int index_;
    std::string name_;
    int sceneHandle_ = 0;
    bool opened_ = false;
    double loadMs_ = 0, renderMs_ = 0;
    std::vector<double> frameMs_;
};

}  // namespace

// An argument plays only the scenes whose names hold it.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const std::vector<engine::SceneInfo> list = scenes::GameSceneList();
    std::printf("%-28s %8s %10s %10s %10s %10s  %s\n", "scene", "frames", "median ms", "worst ms", "load ms",
                "render ms", "budget (1 / 4 / 30 ms)");
    int result = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name.find(only) == std::string::npos) continue;
        SceneStretch stretch(static_cast<int>(i), list[i].name);
        if (auto error = stretch.Play()) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return 2;
        }
        const Figures f = stretch.figures();
        const bool within =
            f.frames > 0 && f.medianMs < kMedianBudgetMs && f.worstMs < kWorstBudgetMs && f.loadMs <= kLoadBudgetMs;
        if (!within) result = 1;
        std::printf("%-28s %8zu %10.3f %10.3f %10.1f %10.2f  %s\n", list[i].name.c_str(), f.frames, f.medianMs,
                    f.worstMs, f.loadMs, f.renderMs, within ? "within" : "OVER");
    }
    return result;
}
