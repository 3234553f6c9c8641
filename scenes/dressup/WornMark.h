#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace scenes::dressup {

// On a clothes item button: shows `mark` while the character's image `wearer` shows the item's `garment`,
// so that the panel tells which item is worn, whether it was tapped, restored or is the first entry.
class WornMark : public engine::BehaviourOf<WornMark> {
public:
    engine::Ref<engine::Image> wearer;
    std::shared_ptr<engine::Sprite> garment;
    engine::Ref<engine::GameObject> mark;

    void LateUpdate() override;
};

}  // namespace scenes::dressup
