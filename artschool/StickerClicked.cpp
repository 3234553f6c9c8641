/*
 * Finds the stickers controller by its scene path on each click, gives it this button's sprite,
 * and then plays the click sound.
 */
#include "artschool/StickerClicked.h"

#include "artschool/StickersController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "shell/MenuManager.h"

namespace artschool {

void StickerClicked::RegisterMethods(engine::MethodRegistrar<StickerClicked>& m) {
    m.Add("StickerClick", &StickerClicked::StickerClick);
}

void StickerClicked::StickerClick() {
    engine::GameObject* holder = engine::GameObject::Find(kStickersHolder);
    auto* controller = holder ? holder->GetComponent<StickersController>() : nullptr;
    if (!controller) {
        engine::Debug::LogWarning(engine::Concat("StickerClicked: no StickersController on \"", kStickersHolder, "\""));
        return;
    }
    auto* image = GetComponent<engine::Image>();
    // Without an Image the sprite is null, and the controller still makes and selects a sticker
    // from its template.
    controller->InstantiateSticker(image ? image->sprite() : nullptr);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // The sound is optional: a missing canvas or manager is passed over without a warning.
    if (auto* menuManager = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr)
        menuManager->PlayButtonClickSound();
}

}  // namespace artschool
