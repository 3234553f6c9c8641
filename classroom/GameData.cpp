/*
 * Builds the room list from a fixed table and decides which rooms are open from two stored values,
 * the encoded star total and a string of room codes. Both must be loaded before SetUnloceked runs,
 * and saving the stars runs it again so that a newly reached room opens at once.
 */
#include "classroom/GameData.h"

#include "classroom/StarCode.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"

namespace classroom {

namespace {
constexpr const char* kStarsKey = "Data1";
constexpr const char* kCodesKey = "Data2";
constexpr const char* kTutorialKey = "TUTORIAL";

struct RoomRow {
    const char* name;
    int stars;
    const char* code;
};
constexpr RoomRow kRooms[GameData::kRoomCount] = {
    {"Room1", 0, "q7"},  {"Room2", 0, "w3"},  {"Room3", 5, "e9"},
    {"Room4", 15, "r1"}, {"Room5", 50, "t4"}, {"Room6", 100, "y6"},
};
}  // namespace

void GameData::Init() {
    if (!ItemsDataList.get().empty()) return;
    TutorialShown = engine::Settings::GetInt(kTutorialKey, 0);
    GetStarsFromPP();
    for (const RoomRow& row : kRooms) ItemsDataList.get().emplace_back(row.name, row.stars, row.code);
    Unlocked = engine::Settings::GetString(kCodesKey, std::string(kRooms[0].code) + kRooms[1].code);
    SetUnloceked();
}

void GameData::GetStarsFromPP() {
    const std::string stored = engine::Settings::GetString(kStarsKey, StarCode::Encode(0));
    if (const std::optional<int> stars = StarCode::Decode(stored)) {
        TotalStars = *stars;
        return;
    }
    engine::Debug::LogWarning(
        engine::Concat("GameData: \"", kStarsKey, "\" = \"", stored, "\" is not a star count; counting 0 stars"));
    TotalStars = 0;
}

void GameData::SetStarsToPP() {
    engine::Settings::SetString(kStarsKey, StarCode::Encode(TotalStars));
    SetUnloceked();
}

void GameData::SetUnloceked() {
    // With 15 stars rooms 1 to 4 are open, as they need 0, 0, 5 and 15. The code test is a plain
    // substring search in a string such as "q7w3", so a new code must not also arise across the
    // joint of two others.
    for (GameItemData& room : ItemsDataList.get())
        room.unlocked = Unlocked.get().find(room.code) != std::string::npos || room.stars <= TotalStars;
}

GameItemData* GameData::Room(int roomNo) {
    if (roomNo < 1 || roomNo > static_cast<int>(ItemsDataList.get().size())) return nullptr;
    return &ItemsDataList.get()[roomNo - 1];
}

}  // namespace classroom
