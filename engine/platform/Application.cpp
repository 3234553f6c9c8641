/*
 * Keeps the data path, identifier, opened addresses and quit flag in one shared object that the
 * accessors read and write. OpenURL first asks RefusalReason: a refused address is logged and
 * gives false, an accepted one is appended to the record and logged. Reset replaces the whole
 * object, so all four values go back to their defaults together.
 */
#include "engine/platform/Application.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

// Only composes the path; no folder is created here. The process id keeps two runs at the same
// time apart.
std::string DefaultDataPath() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return (temp / Concat("schoolday-data-", static_cast<long>(getpid()))).string();
}

struct ApplicationState {
    std::string dataPath = DefaultDataPath();
    std::string identifier = std::string(Application::kDefaultIdentifier);
    std::vector<std::string> openedURLs;
    bool quitRequested = false;
};

// Built on first use, so static initialisers in other files can call in at any point.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // text.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Why the address may not be opened, or the empty text when it may.
std::string_view RefusalReason(std::string_view url) {
    size_t schemeLength = StartsWithIgnoringCase(url, "http://") ? 7 : StartsWithIgnoringCase(url, "https://") ? 8 : 0;
    if (schemeLength == 0) return "only http and https addresses are opened";
    std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest.front() == '/') return "no host";
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    return clean ? std::string_view() : "spaces or control characters";
}

// Every run starts from the state at program start.
const bool resetEachRun = (RunReset::Register(&Application::Reset), true);

}  // namespace

const std::string& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }

bool Application::OpenURL(std::string_view url) {
    if (std::string_view reason = RefusalReason(url); !reason.empty()) {
        std::string shown;
        // Control characters print as '?', so a line break in a refused address can't split the
        // log line.
        for (char c : url) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        Debug::LogError(Concat("Application: refused to open \"", shown, "\": ", reason));
        return false;
    }
    State().openedURLs.emplace_back(url);
    Debug::Log(Concat("Application: opened ", url));
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedURLs; }

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }

void Application::Reset() { State() = ApplicationState(); }

}  // namespace engine
