#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

class Painter;

// Everything that sets one person of the game apart from the others: children, teachers and the cook are
// all drawn from a look of their own, with a face (eyes and a smile) and a dark outline around the figure.
struct CharacterLook {
    enum class Hair { Short, Long, Pigtails, Curly, Bun, Spiky };
    enum class Legs { Shorts, Trousers, Skirt };
    enum class Hat { None, Cap, Beret, ChefHat };
    enum class Pose { ArmsDown, Pointing };

    engine::Color skin;
    engine::Color hair;
    Hair hairStyle = Hair::Short;
    engine::Color top;
    engine::Color bottom;
    Legs legs = Legs::Trousers;
    // Clear: bare feet (dress-up puts the shoes on).
    engine::Color shoes = engine::Color::clear();
    Hat hat = Hat::None;
    engine::Color hatColour = engine::Color::white();
    // Pointing raises the right hand (on the picture's right) towards what the character shows.
    Pose pose = Pose::ArmsDown;
};

namespace skin {
constexpr engine::Color Light{1.0f, 0.86f, 0.73f, 1};
constexpr engine::Color Peach{0.96f, 0.80f, 0.66f, 1};
constexpr engine::Color Tan{0.88f, 0.67f, 0.47f, 1};
constexpr engine::Color Brown{0.69f, 0.47f, 0.33f, 1};
constexpr engine::Color Dark{0.50f, 0.33f, 0.23f, 1};
}  // namespace skin

// A character is drawn in a frame 300 units wide: standing, 600 high from the soles to the top of a hat; or
// from the waist up (a bust), the upper 340 of that. The face's middle lies at (150, 470) of the standing frame.
enum class Framing { Standing, Bust };

constexpr float kCharacterWidth = 300;
float CharacterHeight(Framing framing);

// Draws the character with the frame's bottom left corner at (x, y) of the picture, `scale` pixels a unit.
void DrawCharacter(Painter& painter, const CharacterLook& look, Framing framing, float x, float y, float scale);

// The soft shadow on the floor round the soles of a standing character drawn there so; draw it first.
void SoleShadow(Painter& painter, float x, float y, float scale);

// The character alone on a picture `pixelHeight` high, drawn once per program under `name`.
std::shared_ptr<engine::Sprite> CharacterSprite(const std::string& name, const CharacterLook& look, Framing framing,
                                                int pixelHeight, float pixelsPerUnit = 100,
                                                engine::Vector2 pivot = {0.5f, 0.5f});
// The same standing on a floor: its soft shadow round its soles, under it.
std::shared_ptr<engine::Sprite> StandingCharacterSprite(const std::string& name, const CharacterLook& look,
                                                        int pixelHeight, float pixelsPerUnit = 100,
                                                        engine::Vector2 pivot = {0.5f, 0.5f});

}  // namespace scenes::art
