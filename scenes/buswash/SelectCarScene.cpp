#include <functional>
#include <string>
#include <vector>

#include "buswash/MoveVehicle.h"
#include "buswash/VehicleSelect.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/buswash/BusWashArt.h"
#include "scenes/buswash/BusWashScenes.h"
#include "scenes/buswash/BusWashToolArt.h"
#include "scenes/buswash/HelpPointer.h"
#include "scenes/buswash/Vehicles.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::Transform;
using engine::Vector2;
namespace wash_art = ::scenes::art::buswash;
namespace pal = ::scenes::art::palette;

// The vehicles lie in rows of six; each button shows its vehicle at this share of its size in the wash.
constexpr int kPerRow = 6;
// The rows fit the narrowest screen's width (4:3).
constexpr Vector2 kCell{262, 180};
constexpr Vector2 kButtonSize{246, 164};
constexpr float kVehicleScale = 0.24f;

Vector2 CellPosition(int index) {
    const int row = index / kPerRow;
    const int inRow = std::min(kPerRow, buswash::MoveVehicle::kVehicles - row * kPerRow);
    const float column = static_cast<float>(index % kPerRow) - (inRow - 1) / 2.0f;
    return {column * kCell.x, 1.5f * kCell.y - row * kCell.y};
}

void VehicleButton(Transform* grid, int index, buswash::VehicleSelect* select) {
    const Place place = Place::At({0.5f, 0.5f}, CellPosition(index), kButtonSize);
    // A light card with a dark rim, so that it stands out from the hall's light wall and its dark floor alike.
    engine::Button* button = UiButton(engine::Concat("ButtonVehicle", index + 1), grid,
                                      wash_art::VehicleCard(kButtonSize.x, kButtonSize.y), place);
    button->GetComponent<engine::Image>()->SetColor(pal::Cream);
    Transform* figure =
        UiObject("Vehicle", button->transform(), Place::At({0.5f, 0.5f}, {0, 14}, kButtonSize))->transform();
    for (int n = 1; n <= buswash::MoveVehicle::VehicleWheelsCount[index]; ++n) {
        const float wheel = bus_wash::kWheelSize * kVehicleScale;
        UiImage(engine::Concat("Wheel", n), figure, wash_art::Tyre(),
                Place::At({0.5f, 0.5f}, bus_wash::WheelPosition(index, n) * kVehicleScale, {wheel, wheel}))
            ->raycastTarget = false;
    }
    bus_wash::VehicleBodyPicture(figure, index, kVehicleScale);
    button->onClick.AddPersistentListener(select, "SelectVehicle", index);
    ClickSound(button);
}

// The scene's pictures, drawn together before it is built: the hall, the vehicles, their cards and tyres.
void DrawScenePictures() {
    std::vector<std::function<void()>> draws{[] { wash_art::WashHall(); },
                                             [] { wash_art::VehicleCard(kButtonSize.x, kButtonSize.y); },
                                             [] { wash_art::Tyre(); }};
    for (int kind = 0; kind <= static_cast<int>(wash_art::VehicleKind::Hovercraft); ++kind)
        draws.push_back([kind] { wash_art::VehicleBody(static_cast<wash_art::VehicleKind>(kind)); });
    art::DrawTogether(draws);
}

}  // namespace

void BuildSelectCarScene() {
    DrawScenePictures();
    const SceneFrame frame = MenuSceneFrame(pal::Sky);
    // The help pointer's place is in world units: 108 canvas units each, as in the wash.
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = 5;
    Transform* canvas = frame.canvas->transform();
    UiImage("Background", canvas, wash_art::WashHall(), Place::Fill())->raycastTarget = false;
    UiText("Title", canvas, "PICK A VEHICLE TO WASH", Place::At({0.5f, 1}, {0, -90}, {1100, 100}), 64, pal::Ink);
    auto* select = engine::GameObject::Create("VehicleSelect")->AddComponent<buswash::VehicleSelect>();
    Transform* grid = UiObject("Vehicles", canvas, Place::At({0.5f, 0.5f}, {0, -40}, {1800, 800}))->transform();
    for (int i = 0; i < buswash::MoveVehicle::kVehicles; ++i) VehicleButton(grid, i, select);
    engine::Button* home = UiButton("ButtonHome", canvas, art::Outlined(wash_art::SignPicture(wash_art::Sign::Home)),
                                    Place::At({1, 1}, {-150, -100}, {200, 110}));
    home->onClick.AddPersistentListener(frame.menuManager, "LoadSceneWithTransition", std::string("MapScene"));
    ClickSound(home);
    bus_wash::HelpPointer(canvas);
    BlockAll(canvas);
}

}  // namespace scenes
