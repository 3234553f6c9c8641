/*
 * Cuts the shared scene down to the chosen room: destroys what belongs to the others, passes the
 * room's data to the controller and the idle help, then switches its objects on.
 */
#include "classroom/RoomContent.h"

#include "classroom/Gameplay.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace classroom {

void RoomContent::Awake() {
    const int chosen = Gameplay::roomNo;
    if (chosen < 1 || chosen > static_cast<int>(rooms.size()))
        engine::Debug::LogError(engine::Concat("RoomContent: the scene has no room ", chosen));
    // Room 3 keeps index 2. A number out of range matches no index, so every room is removed
    // before the return below.
    for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
        if (index == chosen - 1) continue;
        for (const auto& object : rooms[index].objects)
            if (object) engine::Object::Destroy(object.get());
        for (const auto& button : rooms[index].miniGameButtons)
            if (button) engine::Object::Destroy(button.get());
    }
    if (chosen < 1 || chosen > static_cast<int>(rooms.size())) return;
    const Room& room = rooms[chosen - 1];
    if (gameplay) {
        gameplay->LeftMenuCleaning = room.toolMenu;
        gameplay->DestroyIfDecorating = room.destroyIfDecorating;
        gameplay->Room6WashingMachineFull = room.room6WashingMachineFull;
        gameplay->Room6CommodeClosed = room.room6CommodeClosed;
        // Appended to the controller's list, while the fields above are overwritten.
        for (const auto& button : room.miniGameButtons) gameplay->MiniGameStartButtons.push_back(button);
    }
    if (help) {
        help->Phase1StartPositions = room.helpPieces;
        help->Phase1EndPosition = room.helpDestination;
        help->Phase2EndPositions = room.helpFirstToolWork;
    }
    // Switched on last, when the controller and the help already hold the room's data.
    for (const auto& object : room.objects)
        if (object) object->SetActive(true);
}

}  // namespace classroom
