#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace classroom {

// The record of one shape-grid cell: what the player put into it. An empty `colorString` is an empty cell;
// otherwise `colorString` and `shapeString` are 1-based decimal indexes into the grid's colour and shape sets.
class StateOfObject : public engine::BehaviourOf<StateOfObject> {
public:
    std::shared_ptr<engine::Sprite> chosenShape;
    engine::Color chosenColor = engine::Color::white();
    std::string colorString;
    std::string shapeString;
    // Kept for the picture-making variant of the grid; the shape grid neither reads nor writes them.
    std::shared_ptr<engine::Sprite> chosenShapeCreatePic;
    engine::Color chosenColorCreatePic = engine::Color::white();

    bool IsEmpty() const { return colorString.empty(); }
};

}  // namespace classroom
