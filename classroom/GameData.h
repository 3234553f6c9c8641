#pragma once

#include <array>
#include <string>
#include <vector>

#include "classroom/GameItemData.h"
#include "engine/core/RunStatic.h"

namespace classroom {

// The classroom game's progress: the star total (stored under "Data1" in the form of StarCode), the six rooms
// with the stars each needs, and per-run room flags.
class GameData {
public:
    static constexpr int kRoomCount = 6;

    static inline engine::RunStatic<int> TotalStars{0};
    // Index 0 is room 1; filled once per run by Init.
    static inline engine::RunStatic<std::vector<GameItemData>> ItemsDataList{};
    // Room codes opened apart from stars ("Data2").
    static inline engine::RunStatic<std::string> Unlocked{};
    static inline engine::RunStatic<std::array<bool, kRoomCount>> CheckedRooms{};
    static inline engine::RunStatic<std::array<bool, kRoomCount>> MiniGamePlayed{};
    static inline engine::RunStatic<int> TutorialShown{0};

    // Builds the store the first time; later calls change nothing.
    static void Init();
    static void GetStarsFromPP();
    static void SetStarsToPP();
    static void SetUnloceked();

    // The room list entry of a room number, or nullptr outside 1..6 (or before Init).
    static GameItemData* Room(int roomNo);
};

}  // namespace classroom
