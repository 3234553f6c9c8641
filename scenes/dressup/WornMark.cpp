/*
 * Checks the worn sprite by pointer after each frame's updates, switching the mark only on change.
 */
#include "scenes/dressup/WornMark.h"
#include "engine/core/GameObject.h"

namespace scenes::dressup {

void WornMark::LateUpdate() {
    if (!mark) return;
    const bool worn = wearer && wearer->enabled() && garment && wearer->sprite() == garment;
    if (mark->activeSelf() != worn) mark->SetActive(worn);
}

}  // namespace scenes::dressup
