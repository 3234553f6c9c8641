/*
 * Changes the picture or colour of what a held tool touches. One flag selects the mode, the
 * touched object's tag must fit it, and the drag script must report the tool as held.
 */
#include "doctor/StickerTool.h"

#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace doctor {

void StickerTool::Start() {
    if (!isStickerTool) toothColor = engine::Color::white();
    if (auto* instrument = GetComponent<HoldItemOverItem>()) engine::Object::Destroy(instrument);
}

void StickerTool::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* drag = GetComponent<ItemDragScript>();
    // Contacts made while the tool is not held change nothing.
    if (!drag || !drag->isHoldingItem) return;
    engine::GameObject* touched = other.gameObject();
    auto* image = touched->GetComponent<engine::Image>();
    if (!image) return;
    // A sticker tool without a picture holder falls through both branches and leaves the target
    // alone.
    if (isStickerTool && touched->CompareTag("Sticker") && stickerImageHolder)
        image->SetSprite(stickerImageHolder->sprite());
    else if (!isStickerTool && touched->CompareTag("Tooth"))
        image->SetColor(toothColor);
}

}  // namespace doctor
