// Every room of the classroom played to its star through the room's own components: each junk piece held
// at its destination, the room 6 machine closed, poured and washed, each dirty object stepped with its tools
// until the controller gives the one star and opens the decorating 1 s later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/Clean.h"
#include "classroom/DragToLocation.h"
#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuCleaningTools.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/classroom/ClassroomRooms.h"
#include "tests/scenes/GameRun.h"

namespace {

using classroom::Clean;
using classroom::DragToLocation;
using classroom::Gameplay;

class ClassroomRoomsPlayTest : public ::testing::TestWithParam<int>, protected GameRun {
protected:
    // Held over its destination, the piece goes in at the next distance test.
    void Dispose(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* piece = object->GetComponent<DragToLocation>();
        ASSERT_NE(piece, nullptr) << name;
        piece->bDrag = true;
        object->transform()->SetPosition(piece->target);
        piece->TestDistance();
        Play(1.5f);
    }

    // One "Cleaned" step at a time, as the tools' animations send them, until the object is done.
    void CleanUp(const scenes::classroom_rooms::DirtyObject& dirt) {
        for (int step = 0; step < 20; ++step) {
            engine::GameObject* object = engine::GameObject::Find(dirt.name);
            Clean* clean = object ? object->GetComponent<Clean>() : nullptr;
            if (step == 0) {
                ASSERT_TRUE(clean && clean->ToolNO > 0) << dirt.name << " waits for no tool of the room";
            }
            if (!clean || !clean->enabled()) return;
            object->SendMessage("Cleaned", clean->ToolNO);
            Play(0.1f);
        }
        ADD_FAILURE() << dirt.name << " never finished";
    }
};

TEST_P(ClassroomRoomsPlayTest, TheRoomIsPlayedToItsOneStar) {
    const int room = GetParam();
    Gameplay::roomNo = room;
    Open("ClassroomCleanUpScene");
    Gameplay* gameplay = Gameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_EQ(gameplay->GamePhase, 1);
    classroom::GameData::Init();
    const int starsBefore = classroom::GameData::TotalStars;

    const auto& data = scenes::classroom_rooms::Rooms()[room - 1];
    for (const auto& piece : data.junk)
        if (piece.destination != scenes::classroom_rooms::Destination::Detergent) Dispose(piece.name);
    if (room == 6) {
        // The last laundry piece closed the machine, which lets the detergent be poured; the wash and the
        // parking of the washed laundry end the phase.
        EXPECT_EQ(gameplay->GamePhase, 1);
        Dispose("Detergent");
        Play(8);
        EXPECT_TRUE(gameplay->laundryParked());
    }
    ASSERT_EQ(gameplay->GamePhase, 2) << "phase 1 did not end";
    if (room == 5) {
        Play(2);  // the tool menu slides in, then the drawer fades for 1 s
        EXPECT_EQ(engine::GameObject::Find("Drawer"), nullptr) << "the filled drawer stays";
    }

    for (const auto& dirt : data.dirt) CleanUp(dirt);
    // What is left of a dirty object shows its last picture alone, not its first one under it.
    for (const auto& dirt : data.dirt) {
        engine::GameObject* object = engine::GameObject::Find(dirt.name);
        if (!object) continue;
        std::vector<engine::SpriteRenderer*> drawn;
        for (engine::SpriteRenderer* picture : object->GetComponentsInChildren<engine::SpriteRenderer>())
            if (picture->isActiveAndEnabled()) drawn.push_back(picture);
        EXPECT_LE(drawn.size(), 1u) << dirt.name << " shows " << drawn.size() << " pictures";
    }
    Play(0.5f);
    EXPECT_TRUE(gameplay->starGiven());
    EXPECT_EQ(classroom::GameData::TotalStars.get(), starsBefore + 1);
    EXPECT_EQ(gameplay->GamePhase, 2) << "the decorating opens 1 s after the star";
    Play(0.6f);
    EXPECT_EQ(gameplay->GamePhase, 3);
    EXPECT_NE(engine::GameObject::Find("LeftMenuCleaning"), nullptr);
    Play(2.1f);
    EXPECT_EQ(engine::GameObject::Find("LeftMenuCleaning"), nullptr) << "the tool menu goes 2 s after";
    EXPECT_EQ(classroom::GameData::TotalStars.get(), starsBefore + 1) << "one star per room";
    for (const engine::LogEntry& e : engine::Debug::Record()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(Rooms, ClassroomRoomsPlayTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
