#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the wash's tools and of its buttons: each tool as it is held (working end to the left,
// where the tool's work point sits), also shown on the task button that picks it.
namespace scenes::art::buswash {

enum class Tool {
    LeafBlower,
    Shears,
    WheelBrush,
    TirePump,
    Sponge,
    WaxCloth,
    Polisher,
    GasPump,
    FuelNozzle,
    HoseNozzle,
    WaterGun,
    Compressor,
    RollerBrush,
    GasPedal,
};
std::shared_ptr<engine::Sprite> ToolPicture(Tool tool);

// The wash's buttons and marks: the air of the blower and the tank's cap are tinted by their images.
enum class Sign { Next, Done, Home, Star, Roller, Air, FuelCap };
std::shared_ptr<engine::Sprite> SignPicture(Sign sign);

// One link of a hose, in white and greys for the renderer's colour to tint: a short piece of tube
// 0.1 world units long and 0.2 thick, whose pivot sits at its front end, so that it reaches back towards
// the link it hangs on (a link's scale stretches it to the gap).
std::shared_ptr<engine::Sprite> HoseLink();
inline constexpr float kHoseLinkLength = 0.1f;

}  // namespace scenes::art::buswash
