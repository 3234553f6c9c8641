#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace doctor {
class HoldItemOverItem;
class LevelManager;
class SoundManagerEyeExamination;
class VideoItem;
}  // namespace doctor
namespace shell {
class MenuManager;
}
namespace scenes {
struct Place;
}

// The pieces of the treatment scene "Level", built by PatientLevelScene.cpp (the room, the patient, the
// buttons and pop-ups) and PatientInstruments.cpp (the instrument tray and the injury spots).
namespace scenes::doctor {

// Where the patient stands on the canvas, and where its eyes are.
inline constexpr engine::Vector2 kPatientAt{100, -60};
inline constexpr engine::Vector2 kLeftEyeAt{61, 210};
inline constexpr engine::Vector2 kRightEyeAt{139, 210};

// The pop-ups that instruments open: the x-ray's bone puzzle, and the hint a quick tap on the sticker shows.
struct InstrumentPopUps {
    engine::GameObject* xRay;
    engine::GameObject* stickerHint;
};
// What the rest of the scene binds to: the x-ray instrument (for its puzzle), the tool locked behind a video
// (for the video offer), the tray's hint of what to do (with a panel group, to go at the end) and the open
// mouth with the teeth in it (shown in the tooth phase only).
struct Instruments {
    ::doctor::HoldItemOverItem* xRay;
    ::doctor::VideoItem* locked;
    engine::GameObject* hint;
    std::vector<engine::GameObject*> mouth;
};

// The phase whose injury set brings the teeth to treat: the patient opens the mouth for it, and closes it
// again, smiling, once the next phase begins. The phases animator plays "MouthOpen" through it.
inline constexpr int kToothPhase = 3;

// The three injury sets over the patient and the instruments that treat them, in the order the level file's
// indexes name them, and the tools that every phase offers at the tray's foot; the controller gets its
// allItems, holders and outer instruments here.
Instruments BuildInstruments(engine::Transform* canvas, engine::Transform* mainPanel,
                             ::doctor::LevelManager& controller, const InstrumentPopUps& popUps);

// A pop-up with one line of text and an OK button.
engine::GameObject* MessagePopUp(engine::Transform* popUps, shell::MenuManager* menus, const std::string& name,
                                 const std::string& text);

// The controls around the treatment (PatientLevelControls.cpp), below "TopUI": the settings with the sound and
// music switches (which `sounds` follows), the hand-turn button, the video offer of the locked tool and the
// end's photo and next-patient buttons.
void BuildLevelControls(engine::Transform* top, engine::Transform* popUps, shell::MenuManager* menus,
                        ::doctor::LevelManager& controller, ::doctor::VideoItem& lockedTool,
                        ::doctor::SoundManagerEyeExamination& sounds);

// A rounded button of the treatment, with its label and the click sound.
engine::Button* Labelled(const std::string& name, engine::Transform* parent, const Place& place,
                         const std::string& label, engine::Color color, int fontSize = 44);

// An image with a box that the physics sees, for instruments and spots.
engine::GameObject* Touchable(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, bool trigger);

}  // namespace scenes::doctor
