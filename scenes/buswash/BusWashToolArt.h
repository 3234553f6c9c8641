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

// The wash's buttons and marks: the air of the blower and the tank's cap are tinted by their images; the
// hose's button shows its nozzle spraying.
enum class Sign { Next, Done, Home, Star, Roller, Air, FuelCap, Hose };
std::shared_ptr<engine::Sprite> SignPicture(Sign sign);

// The same picture cut to the box of its drawn pixels, so that a button can show it at its full height: a
// sprite over the picture's own texture, nothing drawn again.
std::shared_ptr<engine::Sprite> Trimmed(const std::shared_ptr<engine::Sprite>& picture);

// One link of a hose, in white and greys for the renderer's colour to tint: a piece of tube 0.2 thick and,
// at scale 1, kHoseLinkLength long, reaching back from its pivot at its front end (a link's x scale
// stretches it to the gap to the link it hangs on); it looks its best stretched to kHoseLinkSpacing.
std::shared_ptr<engine::Sprite> HoseLink();
inline constexpr float kHoseLinkLength = 0.1f;
inline constexpr float kHoseLinkSpacing = 0.25f;

}  // namespace scenes::art::buswash
