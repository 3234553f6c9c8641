#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace classroom {

class Gameplay;
class MenuCleaningTools;
class TutorialCleanClassRoom;

// One room scene serves all six rooms: each room's junk, dirty objects, tools and fittings lie below holders
// that the scene data builds switched off. On creation this switches on the holders of the room
// `Gameplay.roomNo` names (before any of their first frames, so their counting sees that room only), hands
// the room's tool menu and mini-game buttons to the controller and what to demonstrate to the idle help,
// and removes the other rooms.
class RoomContent : public engine::BehaviourOf<RoomContent> {
public:
    struct Room {
        std::vector<engine::Ref<engine::GameObject>> objects;
        engine::Ref<MenuCleaningTools> toolMenu;
        std::vector<engine::Ref<engine::GameObject>> destroyIfDecorating;
        // The room's buttons that open its mini-game scene, shown in the decoration phase.
        std::vector<engine::Ref<engine::GameObject>> miniGameButtons;
        bool room6WashingMachineFull = false;
        bool room6CommodeClosed = false;
        // The idle help's demonstrations: the pieces that go to `helpDestination` in phase 1, and the dirty
        // objects that the first tool works on in phase 2.
        std::vector<engine::Ref<engine::GameObject>> helpPieces;
        engine::Ref<engine::GameObject> helpDestination;
        std::vector<engine::Ref<engine::GameObject>> helpFirstToolWork;
    };
    // Index 0 is room 1.
    std::vector<Room> rooms;
    engine::Ref<Gameplay> gameplay;
    engine::Ref<TutorialCleanClassRoom> help;

    void Awake() override;
};

}  // namespace classroom
