/*
 * Lays out the doctor's door scene once, on the canvas that MenuSceneFrame hands back, and leaves
 * all reactions to others. Control leaves through persistent listeners bound by method name: play,
 * eyes and home call the frame's MenuManager, while the stars and the refusal call the Rate
 * component on the pop-up itself. Pieces are added from back to front, the room first and the
 * pop-up and loading screen after the buttons, so the order of the calls matters. Renaming a bound
 * method means changing its string here too.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/DoctorScenes.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/LoadingScreen.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"
#include "shell/Rate.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

// Offsets run from the canvas's middle to the piece's middle, so a negative y lies in the lower
// half.
Place At(Vector2 position, Vector2 size) { return Place::At({0.5f, 0.5f}, position, size); }

// The room, larger than any screen shape, so that it covers it.
constexpr Vector2 kRoomSize{2600, 1600};
// The height of the floor line on the canvas; the bag stands on the floor a little in front of the wall, left
// of the play button.
constexpr float kFloorLine = kRoomSize.y * (kClinicFloorTop - 0.5f);
// The room is centred on the canvas, so its floor line lies at 1600 * (90 / 320 - 0.5) = -350 and
// the bag's foot 30 lower, at -380.
constexpr Vector2 kBagStandsAt{-500, kFloorLine - 30};
constexpr float kBagSize = 360;

void Bag(Transform* canvas) {
    // The shadow is centred on the foot itself and made before the bag, so that the bag covers its
    // upper part.
    UiImage("BagShadow", canvas, art::ShadowPicture(), At(kBagStandsAt, {380, 80}))->raycastTarget = false;
    // Pictures are placed by their middle, so the foot's height has to be turned into one: 360 *
    // (0.5 - 14 / 128) is about 141, which puts the middle near -239.
    const Vector2 middle{kBagStandsAt.x, kBagStandsAt.y + kBagSize * (0.5f - kBagFoot)};
    UiImage("DoctorBag", canvas, DoctorBag(), At(middle, {kBagSize, kBagSize}));
}

engine::Button* RoundButton(const std::string& name, Transform* parent, const Place& place, const std::string& label,
                            engine::Color color, int fontSize = 48) {
    // The box is drawn for the button's own size, so `place` must carry a real width and height.
    return LabelledButton(name, parent, OutlinedBox(place.size, 40), place, {label, fontSize}, color);
}

// The rating pop-up: five stars that light up to the one tapped, and a way to decline.
void BuildRatePopUp(Transform* popUps) {
    const Vector2 bodySize{1000, 600};
    const auto [popUp, body] = MenuPopUp(popUps, shell::Rate::kPopUpName,
                                         {{0, 0, 0, 0.55f}, RoundedBox(bodySize, 60), bodySize, {0, 0}, pal::Cream});
    auto* rate = popUp->AddComponent<shell::Rate>();
    UiText("Title", body, "DO YOU LIKE THE DOCTOR?", Place::At({0.5f, 1}, {0, -80}, {900, 90}), 52, pal::Ink);
    GameObject* stars = UiPath(body, "ContentHolder/StarsHolder");
    for (int i = 1; i <= shell::Rate::kStars; ++i) {
        // With five stars the middles run from -320 to 320 in steps of 160. Counting starts at 1
        // because `i` is also the rating given to RateClicked.
        const Place place = At({-320.0f + 160.0f * static_cast<float>(i - 1), 20}, {140, 140});
        engine::Button* button =
            UiButton(engine::Concat("StarBG", i), stars->transform(), ToolPicture(Tool::Sticker), place);
        // The button itself is the unlit star; the lit one fills it from above and starts
        // disabled.
        button->GetComponent<engine::Image>()->SetColor(pal::Grey);
        UiImage(engine::Concat("Star", i), button->transform(), ToolPicture(Tool::Sticker), Place::Fill())
            ->SetEnabled(false);
        button->onClick.AddPersistentListener(rate, "RateClicked", i);
    }
    RoundButton("ButtonNoThanks", body, Place::At({0.5f, 0}, {0, 100}, {360, 110}), "NO, THANKS", pal::Grey, 40)
        ->onClick.AddPersistentListener(rate, "NoThanks");
    // Switched off only once it is fully built, so the scene opens without it.
    popUp->SetActive(false);
}

}  // namespace

void BuildDoctorHomeScene() {
    const SceneFrame frame = MenuSceneFrame(pal::Sky);
    shell::MenuManager* menus = frame.menuManager;
    Transform* canvas = frame.canvas->transform();
    UiImage("Background", canvas, Clinic(), At({0, 0}, kRoomSize));
    UiText("Title", canvas, "DOCTOR", At({0, 330}, {1200, 200}), 150, kTitleInk);
    Bag(canvas);
    engine::Button* play = RoundButton("ButtonPlay", canvas, At({0, -300}, {420, 160}), "PLAY", pal::Green, 72);
    play->onClick.AddPersistentListener(menus, "PlayButtonPressed");
    ClickSound(play);
    // The label and the icon share the button's 220 units of height: the label's top and the
    // icon's bottom meet 40 below the middle.
    engine::Button* eyes =
        LabelledButton("ButtonEyeExamination", canvas, OutlinedBox({320, 220}, 40), At({480, -300}, {320, 220}),
                       {"EYES", 44, engine::Color::white(), Place::At({0.5f, 0}, {0, 42}, {300, 56})}, pal::Blue);
    UiImage("Icon", eyes->transform(), EyeIcon(), At({0, 30}, {140, 140}))->raycastTarget = false;
    eyes->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("EyeExamination"));
    ClickSound(eyes);
    // Anchored to the top left corner rather than the middle, so it keeps its margins of 50 and 45
    // units on any screen shape.
    engine::Button* home =
        RoundButton("ButtonHome", canvas, Place::At({0, 1}, {160, -100}, {220, 110}), "HOME", pal::Orange);
    home->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("MapScene"));
    ClickSound(home);
    BuildRatePopUp(UiObject("PopUps", canvas, Place::Fill())->transform());
    LoadingHolder(menus, canvas, Clinic());
    BlockAll(canvas);
}

}  // namespace scenes
