#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's own facts and requests. Nothing here leaves the process: an opened URL is recorded
// (for tests and the runner's log), and Quit only raises a flag that the frame loop acts on.
class Application {
public:
    static constexpr std::string_view kDefaultIdentifier = "com.schoolday.game";

    // The folder for the player's data (settings store, painting snapshots). It starts as a folder of
    // this process below the system's temporary folder, so nothing lands in the working folder or at "/".
    static const std::string& dataPath();
    static void SetDataPath(std::string path);

    static const std::string& identifier();
    static void SetIdentifier(std::string id);

    // Only http:// and https:// addresses with a host part and no spaces or control characters are opened;
    // anything else is logged and refused. Returns whether the address was opened.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();

    static void Quit();
    static bool QuitRequested();

    // Back to the values at program start: the start of each run.
    static void Reset();
};

}  // namespace engine
