/*
 * Builds the screen on which the child picks a patient. One loop over kPatients makes a shadow, a
 * card button and a portrait for each entry, and each button hands its index to a single
 * PatientSelect component. The home button goes to the menu manager instead. Both the background
 * and the loading screen use the Clinic picture.
 */
#include <string>

#include "doctor/PatientSelect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/DoctorScenes.h"
#include "scenes/doctor/PatientFigure.h"
#include "scenes/doctor/Patients.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/LoadingScreen.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"

namespace scenes {

using engine::Transform;
using engine::Vector2;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

void BuildCharacterSelectScene() {
    const SceneFrame frame = MenuSceneFrame(pal::Sky);
    shell::MenuManager* menus = frame.menuManager;
    Transform* canvas = frame.canvas->transform();
    UiImage("Background", canvas, Clinic(), Place::At({0.5f, 0.5f}, {0, 0}, {2600, 1600}));
    UiText("Title", canvas, "WHO IS SICK TODAY?", Place::At({0.5f, 1}, {0, -120}, {1400, 120}), 90, kTitleInk);
    auto* select = engine::GameObject::Create("PatientSelect")->AddComponent<::doctor::PatientSelect>();
    Transform* row = UiObject("Patients", canvas, Place::At({0.5f, 0.5f}, {0, -60}, {1500, 560}))->transform();
    // Held as a signed int, so that count - 1 below stays a plain -1 for an empty table instead of
    // wrapping round.
    const int count = static_cast<int>(scenes::doctor::kPatients.size());
    for (int i = 0; i < count; ++i) {
        const scenes::doctor::Patient& patient = scenes::doctor::kPatients[i];
        // Centres the cards about the middle of the row: three patients stand at -480, 0 and 480,
        // two at -240 and 240. Cards 400 wide leave gaps of 80.
        const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * 480;
        const Place place = Place::At({0.5f, 0.5f}, {x, 0}, {400, 520});
        // The card stands on the floor.
        UiImage(engine::Concat("Shadow", i + 1), row, art::ShadowPicture(),
                Place::At({0.5f, 0.5f}, {x, -262}, {440, 90}))
            ->raycastTarget = false;
        // Made after its shadow, so the card covers the shadow's upper half; the shadow's middle
        // lies 2 units below the card's foot at -260. The label hangs from the foot, which leaves
        // the space above it to the portrait.
        engine::Button* button =
            LabelledButton(engine::Concat("ButtonPatient", i + 1), row, OutlinedBox(place.size, 50), place,
                           {patient.name, 64, pal::Ink, Place::At({0.5f, 0}, {0, 70}, {380, 90})}, pal::Cream);
        scenes::doctor::PatientPortrait(button->transform(), patient);
        // The argument is the index in kPatients, counted from 0, while the object names count
        // from 1.
        button->onClick.AddPersistentListener(select, "SelectPatient", i);
        ClickSound(button);
    }
    engine::Button* home = LabelledButton("ButtonHome", canvas, OutlinedBox({220, 110}, 40),
                                          Place::At({0, 1}, {160, -100}, {220, 110}), {"HOME", 48}, pal::Orange);
    home->onClick.AddPersistentListener(menus, "LoadScene", std::string("MainScene"));
    ClickSound(home);
    LoadingHolder(menus, canvas, Clinic());
    BlockAll(canvas);
}

}  // namespace scenes
