// schoolday: plays the game headless on the simulated clock, or in a window (--window).
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Runner.h"
#include "app/Script.h"
#ifdef SCHOOLDAY_WINDOW
#include "window/WindowFrontEnd.h"
#endif

namespace {

#ifdef SCHOOLDAY_WINDOW
// Both branches define a string literal because kUsage joins this macro with its neighbouring
// literals at compile time.
#define SCHOOLDAY_WINDOW_OPTION " [--window]"
#else
#define SCHOOLDAY_WINDOW_OPTION ""
#endif

const char* kUsage = "usage: schoolday" SCHOOLDAY_WINDOW_OPTION
                     " [--script FILE] [--seconds S] [--seed N] [--screen WxH] [--data-dir DIR]\n"
                     "                 [--shots DIR] [--shot-every S] [--fresh] [--quiet] [--fps]\n"
                     "                 [--ads-unavailable|--ads-skip|--ads-fail]\n";

// The largest screen side the runner accepts; a bigger picture would not fit the renderer's memory.
constexpr int kLargestScreenSide = 16384;

// Each parser takes the whole text or nothing: "1e5" is no seed, "10s" no number of seconds.
std::optional<float> Seconds(const std::string& text) {
    // The check has to come before std::stof, which throws when it finds no number and silently
    // ignores whatever follows one.
    if (!app::IsDuration(text)) return std::nullopt;
    return std::stof(text);
}

std::optional<uint64_t> Seed(const std::string& text) {
    uint64_t value = 0;
    // std::from_chars reports an empty text or a value beyond 64 bits as an error, and takes no
    // leading blank or sign here. It also stops quietly at the first character that is no digit:
    // "1e5" yields 1 with end at the 'e', so only the comparison with the end of the text refuses
    // it.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ScreenSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Bounds are checked after parsing, so 0, negative sides and 16385 are refused while 1 and
    // 16384 pass.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestScreenSide)
        return std::nullopt;
    return value;
}

// "2048x1536"
std::optional<app::ScreenSize> Screen(const std::string& text) {
    // The text is split at the first 'x': in "2048x1536" that is index 4, giving "2048" and
    // "1536". "800x" leaves an empty height and "800x600x2" leaves "600x2"; ScreenSide refuses
    // both.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ScreenSide(std::string_view(text).substr(0, x));
    const auto height = ScreenSide(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return app::ScreenSize{*width, *height};
}

std::optional<std::filesystem::path> Path(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return std::filesystem::path(text);
}

// The value, or the usage and exit code 2.
template <class T>
T Valid(const std::optional<T>& parsed, const std::string& option) {
    // std::exit does not return, so the dereference below is reached only with a value present.
    if (!parsed) {
        std::cerr << "schoolday: bad value for " << option << "\n" << kUsage;
        std::exit(2);
    }
    return *parsed;
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME. With HOME=/home/u and
    // no XDG_DATA_HOME the result is /home/u/.local/share/schoolday.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "schoolday";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/schoolday";
    return std::filesystem::temp_directory_path() / "schoolday";
}

std::filesystem::path DefaultAssetsDir() {
    // The environment overrides the directory compiled in. Without either, "assets" is relative,
    // so it depends on the working directory.
    if (const char* env = std::getenv("SCHOOLDAY_ASSETS"); env && *env) return env;
#ifdef SCHOOLDAY_ASSETS_DIR
    return SCHOOLDAY_ASSETS_DIR;
#else
    return "assets";
#endif
}

// The window front end: the game plays in real time until it or the player quits, or the script plays
// through the window's input.
std::unique_ptr<app::FrontEnd> WindowFrontEnd(app::RunnerOptions& options) {
#ifdef SCHOOLDAY_WINDOW
    window::WindowOptions window;
    // Reads options.script and writes options.untilQuit, so this must be called after all
    // arguments are parsed and before the runner is built from the options.
    window.scripted = options.script.has_value();
    options.untilQuit = !window.scripted;
    return std::make_unique<window::WindowFrontEnd>(window);
#else
    (void)options;
    std::cerr << "schoolday: built without the window front end (SDL2 was not found)\n";
    std::exit(2);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    app::RunnerOptions options;
    options.dataDir = DefaultDataDir();
    options.assetsDir = DefaultAssetsDir();
    bool inWindow = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and advances the loop's own index through the captured
        // reference, so the loop does not read the value as an option: for "--seed 7" at i = 1, i
        // becomes 2 here and 3 at the next turn. A value may itself begin with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "schoolday: " << a << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        // A repeated value option overwrites the earlier one, while each advert option is
        // appended. substr(6) cuts off "--ads-", so "--ads-skip" is stored as "skip".
        if (a == "--window")
            inWindow = true;
        else if (a == "--script")
            options.script = Valid(Path(value()), a);
        else if (a == "--seconds")
            options.seconds = Valid(Seconds(value()), a);
        else if (a == "--seed")
            options.seed = Valid(Seed(value()), a);
        else if (a == "--screen")
            options.screen = Valid(Screen(value()), a);
        else if (a == "--data-dir")
            options.dataDir = Valid(Path(value()), a);
        else if (a == "--shots")
            options.shotsDir = Valid(Path(value()), a);
        else if (a == "--shot-every")
            options.shotEvery = Valid(Seconds(value()), a);
        else if (a == "--fresh")
            options.fresh = true;
        else if (a == "--quiet")
            options.quiet = true;
        else if (a == "--fps")
            options.fps = true;
        else if (a == "--ads-unavailable" || a == "--ads-skip" || a == "--ads-fail")
            options.adverts.push_back(a.substr(6));
        else if (a == "--help" || a == "-h") {
            // Help that was asked for goes to standard output with exit code 0, and later
            // arguments are not looked at.
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "schoolday: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // The front end is made first because WindowFrontEnd may still change options, which the
    // runner receives on the next line.
    std::unique_ptr<app::FrontEnd> frontEnd = inWindow ? WindowFrontEnd(options) : std::make_unique<app::FrontEnd>();
    app::Runner runner(options, std::move(frontEnd));
    app::RunResult result = runner.Run();
    if (result != app::RunResult::Finished) std::cerr << "schoolday: " << runner.failure() << "\n";
    // The enumerator's numeric value becomes the process's exit code, so renumbering RunResult
    // changes what callers of the program see.
    return static_cast<int>(result);
}
