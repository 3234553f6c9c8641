/*
 * Once cut, a branch flies off at a random velocity picked at start, and destroys itself below a
 * set height.
 */
#include "buswash/Branch.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"

namespace buswash {

void Branch::Start() {
    // Null when the transform is no RectTransform; FixedUpdate then does nothing.
    rect = dynamic_cast<engine::RectTransform*>(transform());
    speedx = static_cast<float>(engine::Random::Range(-2, 2));
    speedy = static_cast<float>(engine::Random::Range(3, 4));
}

void Branch::FixedUpdate() {
    if (!bCut || !rect) return;
    // Speeds are per fixed step, not per second, so the step rate changes the fall.
    speedy += gravity;
    const engine::Vector2 at = rect->anchoredPosition() + engine::Vector2{speedx, speedy};
    rect->SetAnchoredPosition(at);
    if (at.y < kGoneBelow) engine::Object::Destroy(gameObject());
}

}  // namespace buswash
