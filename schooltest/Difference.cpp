/*
 * Turns a tap into a found difference: the circle is shown, the manager counts the find, and the
 * area switches itself off.
 */
#include "schooltest/Difference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "schooltest/FindTheDifferenceGameManager.h"

namespace schooltest {

engine::Image* Difference::Circle() const {
    if (transform()->childCount() == 0) return nullptr;
    return transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

void Difference::OnPointerClick(engine::PointerEventData&) {
    if (engine::Image* circle = Circle()) {
        circle->SetEnabled(true);
        // White also undoes the lower alpha that a running help blink may have left on the circle.
        circle->SetColor(engine::Color::white());
    }
    if (const auto& manager = FindTheDifferenceGameManager::Instance.get()) manager->FoundDifference();
    SetEnabled(false);
}

}  // namespace schooltest
