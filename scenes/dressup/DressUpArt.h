#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The flat pictures of the packing and dress-up scenes. Clothes are drawn in the frame of the whole
// figure (a 300 x 600 picture), so that each garment's image lies exactly over the body; their icons show
// the same garment alone, filling a square.
namespace scenes::art::dressup {

enum class Garment { Shirt, Pants, Shoes, Cap, Dress, GirlHat, Bracelet };
enum class Figure { Boy, Girl };
enum class Luggage { Shirt, Shoes, Book, Ball };

constexpr float kFigureWidth = 300;
constexpr float kFigureHeight = 600;

// The rooms are drawn this high; each scene puts its floor where its things stand best.
constexpr float kRoomHeight = 480;

// A room whose floor meets the wall at `floorTop` from its foot; `shelf` adds the shelf that the things to
// pack wait on.
std::shared_ptr<engine::Sprite> RoomBackground(engine::Color wall, float floorTop, bool shelf);
// The figure of the first (`second` false) or the second character of a scene: the second has another
// skin, hair colour and hairstyle, so that a child sees a new friend, not the first one undressed. Its
// shadow on the floor is a picture of its own (art::ShadowPicture), which the figure's frame would cut.
std::shared_ptr<engine::Sprite> Body(Figure figure, bool second);
// `style` picks one of a garment's shapes (hats and dresses have several).
std::shared_ptr<engine::Sprite> GarmentPicture(Garment garment, engine::Color color, int style);
// The garment alone, as large as it fits in a square.
std::shared_ptr<engine::Sprite> GarmentIcon(Garment garment, engine::Color color, int style);

std::shared_ptr<engine::Sprite> Suitcase();
std::shared_ptr<engine::Sprite> LuggagePicture(Luggage item);
// The outline of an item's place in the suitcase.
std::shared_ptr<engine::Sprite> LuggageShadow(Luggage item);
std::shared_ptr<engine::Sprite> Hand();

}  // namespace scenes::art::dressup
