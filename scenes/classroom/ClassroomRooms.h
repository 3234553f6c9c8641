#pragma once

#include <string>
#include <vector>

#include "classroom/ToolType.h"
#include "engine/math/Vector.h"

// The content of the six rooms, as data: each room's junk with its destination, and its dirty objects with
// the tools and steps they need. The tools themselves follow the room's tool table.
namespace scenes::classroom_rooms {

enum class Destination { Main, Commode, Detergent };

struct JunkPiece {
    const char* name;
    const char* picture;
    engine::Vector2 position;
    Destination destination = Destination::Main;
};

struct DirtyObject {
    const char* name;
    // The object's own picture; with `pictures` it only carries the collider.
    const char* picture;
    engine::Vector2 position;
    float size;
    classroom::ToolType tool;
    classroom::ToolType secondTool = classroom::ToolType::none;
    // Child pictures "Image1".."ImageN", in order.
    std::vector<const char*> pictures = {};
    int fadeSteps = 0;
    int shrinkSteps = 0;
    bool fallDown = false;
    bool destroyOnEnd = true;
    // It stands on the floor (a plant, a bush), over its shadow.
    bool standing = false;
};

struct RoomData {
    const char* wallPicture;
    std::vector<JunkPiece> junk;
    std::vector<DirtyObject> dirt;
};

// Room 6's lamp on the wall, between the teacher's speech bubble and the board, its dust on its shade.
inline constexpr engine::Vector2 kRoom6Lamp{-0.9f, 0.85f};

// Index 0 is room 1.
const std::vector<RoomData>& Rooms();

}  // namespace scenes::classroom_rooms
