#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace doctor {

class ItemGame;

// The visual acuity pop-up: the child looks at the board through a pair of glasses that the player drags
// onto the eyes. The board shows sharp for the right pair and blurred by its distance from it for the
// others; the right pair must be found itemsToFind times. Sits on the pop-up's own object; the glasses are
// the children of itemsHolder, each with a CheckVisualAcuityItem and an ItemDragScript.
class CheckVisualAcuityManager : public engine::BehaviourOf<CheckVisualAcuityManager> {
public:
    static constexpr float kAwakeDragDelay = 0.5f;

    // Scene data.
    int itemsToFind = 3;
    engine::Ref<engine::GameObject> itemsHolder;
    // Its number of children is the number of glasses to choose from.
    engine::Ref<engine::GameObject> eyeGlassesHolder;
    engine::Ref<ItemGame> itemGame;
    // Layer 0 follows the integer "Counter" (pairs found); layer 1 plays "WrongItem".
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::Image> boardImage;
    // Entry 0 is the sharp board, entry d the board blurred by distance d.
    std::vector<std::shared_ptr<engine::Sprite>> boardSprites;

    // Run time.
    int correctItemIndex = 0;
    int itemsFound = 0;

    void OnEnable() override;
    void Start() override;

    // The board as the pair at `itemIndex` shows it.
    void SetBoardImage(int itemIndex);
    void ItemFound();
    void WrongItem();
    void RefreshCorrectItemIndex();
    void FinishGame();
    int GetCorrectItemIndex() const { return correctItemIndex; }
    // The right pair has been found often enough; the glasses stay where they are from then on.
    bool AllFound() const { return itemsFound >= itemsToFind; }

    static void RegisterMethods(engine::MethodRegistrar<CheckVisualAcuityManager>& m);

private:
    void ShowBoard(int spriteIndex);
    float MainStateLength() const;
};

}  // namespace doctor
