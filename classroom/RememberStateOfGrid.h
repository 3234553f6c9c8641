#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace classroom {

// Saves the shape grid into the run's saved text, restores it when the scene opens, and wipes the board's
// or a thumbnail grid's pictures. Sits on the shape-grid scene's camera next to MiniGame_DrawShapes.
class RememberStateOfGrid : public engine::BehaviourOf<RememberStateOfGrid> {
public:
    static constexpr int kCellCount = 120;

    struct Cell {
        std::string cellColor;
        std::string cellSprite;
    };

    // Scene data.
    std::vector<engine::Color> colorsToChose;
    std::vector<std::shared_ptr<engine::Sprite>> shapeToChose;
    std::shared_ptr<engine::Sprite> emptySprite;
    // Its children are the cells, in order; each shows an image and carries a StateOfObject.
    engine::Ref<engine::GameObject> Grid;
    std::vector<engine::Ref<engine::GameObject>> ThumbGrids;

    // Working lists, one entry per cell.
    std::vector<std::string> colors;
    std::vector<std::string> shapes;
    std::vector<Cell> listOfCells;

    void Awake() override;

    void SaveGrid();
    void SetGrid();
    void EraseAll();
    void EraseThumbGrid(engine::GameObject* grid);

    static void RegisterMethods(engine::MethodRegistrar<RememberStateOfGrid>& m);

private:
    static void EraseChildren(engine::GameObject* holder, const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace classroom
