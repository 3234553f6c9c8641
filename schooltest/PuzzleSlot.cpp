/*
 * Answers whether a slot's first child shows the slot's desired sprite; an empty slot or an unset
 * desired sprite gives false.
 */
#include "schooltest/PuzzleSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace schooltest {

bool PuzzleSlot::RightSprite() const {
    if (transform()->childCount() == 0) return false;
    auto* image = transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    return image && desiredSprite && image->sprite() == desiredSprite;
}

}  // namespace schooltest
