// schoolday: plays the game headless on the simulated clock.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Runner.h"

namespace {

const char* kUsage =
    "usage: schoolday [--script FILE] [--seconds S] [--seed N] [--data-dir DIR] [--shots DIR]\n"
    "                 [--shot-every S] [--fresh] [--quiet] [--ads-unavailable|--ads-skip|--ads-fail]\n";

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "schoolday";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/schoolday";
    return std::filesystem::temp_directory_path() / "schoolday";
}

std::filesystem::path DefaultAssetsDir() {
    if (const char* env = std::getenv("SCHOOLDAY_ASSETS"); env && *env) return env;
#ifdef SCHOOLDAY_ASSETS_DIR
    return SCHOOLDAY_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    app::RunnerOptions options;
    options.dataDir = DefaultDataDir();
    options.assetsDir = DefaultAssetsDir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "schoolday: " << a << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (a == "--script")
                options.script = value();
            else if (a == "--seconds")
                options.seconds = std::stof(value());
            else if (a == "--seed")
                options.seed = std::stoull(value());
            else if (a == "--data-dir")
                options.dataDir = value();
            else if (a == "--shots")
                options.shotsDir = value();
            else if (a == "--shot-every")
                options.shotEvery = std::stof(value());
            else if (a == "--fresh")
                options.fresh = true;
            else if (a == "--quiet")
                options.quiet = true;
            else if (a == "--ads-unavailable" || a == "--ads-skip" || a == "--ads-fail")
                options.adverts.push_back(a.substr(6));
            else if (a == "--help" || a == "-h") {
                std::cout << kUsage;
                return 0;
            } else {
                std::cerr << "schoolday: unknown option " << a << "\n" << kUsage;
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "schoolday: bad value for " << a << "\n" << kUsage;
            return 2;
        }
    }
    if (options.shotsDir) std::filesystem::create_directories(*options.shotsDir);
    app::Runner runner(options);
    app::RunResult result = runner.Run();
    if (result != app::RunResult::Finished) std::cerr << "schoolday: " << runner.failure() << "\n";
    return static_cast<int>(result);
}
