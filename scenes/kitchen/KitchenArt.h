#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

// The flat pictures of the school lunch kitchen, each drawn at the size the kitchen shows it.
namespace scenes::art::kitchen {

enum class Food { Bread, Cheese, Tomato, Lettuce, Egg, Carrot, Rice, Fish };
enum class Dish { Sandwich, Salad, Omelette, Sushi, RiceBowl };

std::shared_ptr<engine::Sprite> FoodPicture(Food food);
// A dish on its plate, `width` pixels wide: as big as a recipe card and the mixer show it, or as a plate on the
// tray does.
inline constexpr float kCardDishWidth = 220, kTrayDishWidth = 130;
std::shared_ptr<engine::Sprite> DishPicture(Dish dish, float width = kCardDishWidth);
// The size of that picture.
engine::Vector2 DishSize(float width);
// A white rounded panel with a thin dark rim, for tinting.
std::shared_ptr<engine::Sprite> Panel(engine::Vector2 size, float radius);
// A button's white rounded panel, drawn at the size it shows with a sharp dark outline, for a tint and a label.
std::shared_ptr<engine::Sprite> ButtonPanel(engine::Vector2 size, float radius);
std::shared_ptr<engine::Sprite> Bottle(engine::Color juice);
// A glass `width` pixels wide.
std::shared_ptr<engine::Sprite> Glass(float width);
std::shared_ptr<engine::Sprite> BlenderJar();
std::shared_ptr<engine::Sprite> BlenderBase();
// The liquid of one of the jar's three layers (0 the lowest), in white for the image to tint: the band of the
// jar's picture at that layer's height, as wide as the jar, where it fills the tapered jar's inside.
std::shared_ptr<engine::Sprite> JarLiquid(int layer);
// Where that band lies on the jar's picture: the height of its middle above the jar's middle, and its own
// height, as shares of the jar's height.
engine::Vector2 JarLiquidBand(int layer);
// The mixer's pictures as they lie on it: the middle and the size of each, in pixels from the middle of its
// stand.
struct MixerPart {
    engine::Vector2 centre, size;
};
// The stand: its base with the switch on it and the bowl's foot, the column that rises behind the bowl and the
// bowl's dark inside.
inline constexpr MixerPart kMixerStand{{0, 0}, {400, 320}};
// The bowl's front, which the food falls in behind.
inline constexpr MixerPart kMixerBowlFront{{0, -6}, {400, 168}};
// The head, raised: the motor, and its whisk below, which goes down into the bowl to mix.
inline constexpr MixerPart kMixerHead{{0, 135}, {280, 190}};
// The arrows that turn on the bowl while it mixes, as big as they show.
inline constexpr float kMixerTurningSize = 110;
std::shared_ptr<engine::Sprite> MixerStand();
std::shared_ptr<engine::Sprite> MixerBowlFront();
std::shared_ptr<engine::Sprite> MixerHead();
// The mixer's reset button: a red button with a bowl tipped over, emptying.
std::shared_ptr<engine::Sprite> EmptyMixerButton();
// Two arrows chasing each other round a circle, white with a dark outline: shown turning on the bowl while the
// mixer mixes.
std::shared_ptr<engine::Sprite> MixerTurning();
std::shared_ptr<engine::Sprite> Plate();
std::shared_ptr<engine::Sprite> CheckMark();
std::shared_ptr<engine::Sprite> Arrow(bool right);
std::shared_ptr<engine::Sprite> Hand();
// The cook, facing the child, standing as tall as the kitchen shows it.
std::shared_ptr<engine::Sprite> Cook();
// What the cook says as the child comes in, shown: a tap on the food, the food into the mixer, the dish out.
std::shared_ptr<engine::Sprite> CookBubble();
// The kitchen floor, with the skirting and the line where the wall meets it along its top.
std::shared_ptr<engine::Sprite> Floor();
// The pop-up that says what to do: white with a dark rim and a shadow, so that it stands clear of the cards.
std::shared_ptr<engine::Sprite> TutorialPanel(engine::Vector2 size, float radius);
// What to do, shown: the cook beside a tomato going into the mixer's bowl.
std::shared_ptr<engine::Sprite> TutorialPicture();
std::shared_ptr<engine::Sprite> Plus();

}  // namespace scenes::art::kitchen
