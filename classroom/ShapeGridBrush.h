#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace classroom {

class RememberStateOfGrid;

// How the player fills the shape grid: a shape and a colour are picked on their buttons (1-based, as the
// grid's save counts them), and a tap on a cell puts them into it, picture and record alike. The preview
// shows what the next tap puts down, and the chosen colour's and shape's buttons show their marks.
class ShapeGridBrush : public engine::BehaviourOf<ShapeGridBrush> {
public:
    // Scene data.
    engine::Ref<RememberStateOfGrid> grid;
    engine::Ref<engine::Image> preview;
    // One mark per colour and per shape, in their order: only the chosen ones show.
    std::vector<engine::Ref<engine::GameObject>> colorMarks;
    std::vector<engine::Ref<engine::GameObject>> shapeMarks;
    int chosenColor = 1;
    int chosenShape = 1;

    void Start() override;

    void ChooseColor(int color);
    void ChooseShape(int shape);
    // Bound to each cell's button with the cell as its argument.
    void PaintCell(engine::GameObject* cell);

    static void RegisterMethods(engine::MethodRegistrar<ShapeGridBrush>& m);

private:
    bool Chosen() const;
    void ShowChoice();
};

}  // namespace classroom
