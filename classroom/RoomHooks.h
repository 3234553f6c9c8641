#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace classroom {

// Where the room's idle help pointer and its progress bar plug in. They are built on top of the room's game;
// while a hook is empty nothing is called, and the room plays on without them. Each hook tests its own
// target itself.
struct RoomHooks {
    // A piece or a tool is picked up: the help hides its pointer and pauses.
    static inline std::function<void()> helpPause;
    // A piece or a tool glided back: the help counts down again.
    static inline std::function<void()> helpResume;
    // A piece arrived at its destination: no more help for a long while.
    static inline std::function<void()> helpSilence;
    // Phase 2 or 3 began: the help starts counting from 3 s.
    static inline std::function<void()> helpPhaseStarted;
    // A dirty object reported. Returns false when the help keeps demonstrating one tool; true (and the default
    // without a help) when every tool may now be dragged.
    static inline std::function<bool(int toolNO)> helpObjectCleaned;
    static inline std::function<void(engine::GameObject* from, engine::GameObject* to)> helpStartOverride;
    static inline std::function<void()> helpStopOverride;

    static inline std::function<void(int totalSteps)> progressShow;
    static inline std::function<void()> progressHide;
    static inline std::function<void()> progressIncrease;

    static void HelpPause() { Call(helpPause); }
    static void HelpResume() { Call(helpResume); }
    static void HelpSilence() { Call(helpSilence); }
    static void HelpPhaseStarted() { Call(helpPhaseStarted); }
    static bool HelpObjectCleaned(int toolNO) { return !helpObjectCleaned || helpObjectCleaned(toolNO); }
    static void HelpStartOverride(engine::GameObject* from, engine::GameObject* to) {
        if (helpStartOverride) helpStartOverride(from, to);
    }
    static void HelpStopOverride() { Call(helpStopOverride); }
    static void ProgressShow(int totalSteps) {
        if (progressShow) progressShow(totalSteps);
    }
    static void ProgressHide() { Call(progressHide); }
    static void ProgressIncrease() { Call(progressIncrease); }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace classroom
