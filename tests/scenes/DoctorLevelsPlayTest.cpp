// Every shipped level played to its end in the treatment scene: each listed instrument does its work on its
// spots (the contacts handed to its components as the physics hands them), the pop-up games report their
// end, every phase earns its badge and the next-phase button leads on to the next-patient button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "DoctorLevelRun.h"
#include "doctor/BonePuzzleManager.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/ItemGame.h"
#include "doctor/PatientLevelFile.h"
#include "doctor/TapingItem.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "shell/MenuManager.h"
#include "tests/support/LogSupport.h"

namespace scenes::testing {
namespace {

using ::doctor::HoldItemOverItem;
using ::doctor::ItemDragScript;
using ::doctor::LevelManager;
using ::doctor::TapingItem;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60;
// The longest an instrument is held over one spot before the test gives up on it.
constexpr float kLongestTreatment = 3;
// The thermometer's clock runs 3.9 s after the wait; the instruments move again a little later.
constexpr float kAfterWait = 5;
// The drill's work holds the tray for a second after it is put down.
constexpr float kAfterUse = 1.5f;

enum class Contact { Enter, Stay };

// Hands a contact with `spot` to every switched-on component of the instrument, as the physics does.
void Touch(GameObject& instrument, GameObject& spot, Contact contact) {
    auto* collider = spot.GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr) << spot.name;
    for (engine::Behaviour* component : instrument.GetComponents<engine::Behaviour>()) {
        if (!component->isActiveAndEnabled()) continue;
        if (contact == Contact::Enter)
            component->OnTriggerEnter2D(*collider);
        else
            component->OnTriggerStay2D(*collider);
    }
}

// Hands a pointer event to every switched-on component of the object that takes it, as the event system does.
template <class Handler, class Call>
void Point(GameObject& object, Call call) {
    engine::PointerEventData event;
    for (engine::Behaviour* component : object.GetComponents<engine::Behaviour>())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->isActiveAndEnabled())
            call(*handler, event);
}
void PointerDown(GameObject& object) {
    Point<engine::IPointerDownHandler>(object, [](auto& handler, auto& event) { handler.OnPointerDown(event); });
}
void PointerUp(GameObject& object) {
    Point<engine::IPointerUpHandler>(object, [](auto& handler, auto& event) { handler.OnPointerUp(event); });
}

// One patient's treatment, played through the scene's own buttons, instruments and pop-ups.
class Treatment {
public:
    explicit Treatment(int patient) : level_(patient, kScreenSizes[0]) {}

    LevelManager& controller() const { return level_.controller(); }

    void Start() {
        Click("CharacterZoomButton");
        level_.Play(2);
    }
    void NextPhase() {
        Click("ButtonNextPhase");
        level_.Play(2.5f);
    }

    void Use(GameObject& item) {
        SCOPED_TRACE(item.name);
        if (auto* tape = item.GetComponent<TapingItem>()) return Tape(*tape);
        auto* instrument = item.GetComponent<HoldItemOverItem>();
        ASSERT_NE(instrument, nullptr) << "no instrument kind that counts a quest";
        Treat(*instrument);
    }

    // A phase without instruments: its pop-up game reports its end, and the pop-up is closed.
    void FinishPopUpGame(GameObject& popUp) {
        SCOPED_TRACE(popUp.name);
        ASSERT_TRUE(popUp.activeInHierarchy()) << "the phase's pop-up is not shown";
        auto* game = popUp.GetComponent<::doctor::ItemGame>();
        ASSERT_NE(game, nullptr);
        game->GameFinished();
        controller().menuManager->ClosePopUpMenu(&popUp);
        controller().CheckFromPopUpClose();
        level_.Play(1);
    }

private:
    static void Click(const char* button) {
        GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }

    // Picks the instrument up with the pointer resting on it, so that it stays where it is.
    static void PickUp(GameObject& item) {
        auto* drag = item.GetComponent<ItemDragScript>();
        ASSERT_TRUE(drag && drag->enabled()) << "the instrument cannot be picked up";
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(item.transform()->position());
        engine::Input::MouseMove({at.x, at.y});
        PointerDown(item);
    }

    void Treat(HoldItemOverItem& instrument) {
        GameObject& item = *instrument.gameObject();
        ASSERT_FALSE(instrument.targetItems.empty());
        for (size_t spot = 0; spot < instrument.targetItems.size(); ++spot) {
            GameObject& target = *instrument.targetItems[spot];
            SCOPED_TRACE(target.name);
            if (!item.GetComponent<ItemDragScript>()->isHoldingItem) {
                ASSERT_NO_FATAL_FAILURE(PickUp(item));
            }
            if (instrument.justDragToAppropriatePlace) {
                Touch(item, target, Contact::Enter);
                if (instrument.needsWaitTime) level_.Play(instrument.waitTime + kAfterWait);
                if (instrument.thisItemOpensMiniGame) {
                    ASSERT_NO_FATAL_FAILURE(FinishMiniGame(*instrument.itemPopup));
                }
            } else {
                HoldOver(instrument, spot);
            }
            EXPECT_TRUE(instrument.itemsDone[spot]);
        }
        PointerUp(item);
        level_.Play(kAfterUse);
    }

    // Held over the spot, rubbing to and fro, until the spot is treated.
    void HoldOver(HoldItemOverItem& instrument, size_t spot) {
        engine::Vector3 pointer = engine::Input::mousePosition();
        for (int frame = 0; frame * kFrame < kLongestTreatment && !instrument.itemsDone[spot]; ++frame) {
            pointer.x += frame % 2 == 0 ? 4 : -4;
            engine::Input::MouseMove({pointer.x, pointer.y});
            level_.Play(kFrame);
            Touch(*instrument.gameObject(), *instrument.targetItems[spot], Contact::Stay);
        }
    }

    // The x-ray's bone puzzle, put together and closed with its own button.
    void FinishMiniGame(GameObject& popUp) {
        // The x-ray glides onto the chest and scans before its puzzle opens.
        level_.Play(1.2f);
        ASSERT_TRUE(popUp.activeInHierarchy()) << "the instrument's pop-up is not shown";
        auto* puzzle = popUp.GetComponent<::doctor::BonePuzzleManager>();
        ASSERT_NE(puzzle, nullptr) << "a mini-game this test cannot play: " << popUp.name;
        puzzle->GameCompleted();
        level_.Play(1.5f);
        ASSERT_NE(puzzle->closeButton.get(), nullptr);
        puzzle->closeButton->onClick.Invoke();
        level_.Play(1);
    }

    // Snapped onto each spot in turn and tapped on it to the end.
    void Tape(TapingItem& tape) {
        GameObject& item = *tape.gameObject();
        for (size_t spot = 0; spot < tape.targetItems.size(); ++spot) {
            SCOPED_TRACE(tape.targetItems[spot]->name);
            ASSERT_NO_FATAL_FAILURE(PickUp(item));
            Touch(item, *tape.targetItems[spot], Contact::Enter);
            level_.Play(1.5f);
            PointerUp(item);
            ASSERT_TRUE(tape.readyForTapping) << "the tape did not snap onto its spot";
            for (int tap = 0; tap < tape.tapsNeeded; ++tap) {
                PointerDown(item);
                PointerUp(item);
                level_.Play(0.9f);
            }
            EXPECT_TRUE(tape.itemsDone[spot]);
        }
        level_.Play(1);
    }

    PatientLevel level_;
};

class DoctorLevelPlays : public ::testing::TestWithParam<int> {};

TEST_P(DoctorLevelPlays, EveryPhaseEarnsItsBadgeAndTheLastPressShowsTheNextPatientButton) {
    const int patient = GetParam();
    Treatment treatment(patient);
    LevelManager& controller = treatment.controller();
    const ::doctor::PatientLevelReading reading =
        ::doctor::PatientLevelFile::ReadLevel(ShippedLevels(), patient, static_cast<int>(controller.allItems.size()));
    ASSERT_TRUE(reading.Ok());
    const ::doctor::PatientLevel& level = reading.level;
    treatment.Start();
    size_t next = 0;
    size_t popUps = 0;
    for (int phase = 0; phase < level.numberOfPhases; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        ASSERT_EQ(controller.currentPhase, phase);
        if (level.itemsPerPhase[phase] == 0) {
            ASSERT_LT(popUps, controller.zeroItemPhases.size());
            ASSERT_NO_FATAL_FAILURE(treatment.FinishPopUpGame(*controller.zeroItemPhases[popUps++]));
        }
        for (int i = 0; i < level.itemsPerPhase[phase]; ++i, ++next) {
            GameObject* item = controller.allItems[level.itemsList[next]].get();
            ASSERT_NE(item, nullptr);
            ASSERT_NO_FATAL_FAILURE(treatment.Use(*item));
        }
        EXPECT_EQ(controller.phaseQuestsCompleted[phase], controller.phaseQuests[phase]);
        EXPECT_TRUE(engine::Debug::Contains("Badge earned for phase: " + std::to_string(phase)));
        treatment.NextPhase();
    }
    EXPECT_EQ(controller.currentPhase, LevelManager::kLastPhase);
    EXPECT_TRUE(controller.nextPatientButton->activeSelf());
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoctorLevelPlays, ::testing::Range(0, 3),
                         [](const auto& info) { return "Patient" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace scenes::testing
