#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/render/Sprite.h"
#include "paint/UStep.h"

namespace paint {
class PaintUndoManager;
}

namespace artschool {

// On "Canvas/PaintMenu/Paint/PaintPanel/StickersHolder": makes stickers as children of the holder, keeps
// the current one (the one that shows its selection frame) and runs the enlarge, shrink and turn buttons,
// which repeat while held. Every sticker made, changed or deleted is a step of the paint panel's undo
// manager.
class StickersController : public engine::BehaviourOf<StickersController> {
public:
    static constexpr float kStepSeconds = 0.02f;
    // Each scale step adds or removes this share of scaleFactor.
    static constexpr float kScaleShare = 0.8f;

    // Set in scene data. The template: an image, a Sticker and a first child that is the selection frame.
    engine::Ref<engine::GameObject> stickerTemplate;
    float scaleFactor = 0.05f;
    int rotateAngle = 3;
    float scaleMax = 2.5f;
    float scaleMin = 0.4f;

    bool canTransfrom = false;
    std::shared_ptr<paint::UStep> stickerUndoStep;
    engine::Ref<engine::GameObject> clone;
    // Empty once the sticker is gone (the page cleared, the scene left).
    static inline engine::RunStatic<engine::Ref<engine::GameObject>> currentSticker{};

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void InstantiateSticker(const std::shared_ptr<engine::Sprite>& sprite);
    static void SelectSticker(engine::GameObject* sticker);
    void ScaleUp();
    void ScaleDown();
    void RotateLeft();
    void RotateRight();
    void StopCoroutineStuff();
    void Done();
    void DeleteSelectedSticker();

    // The undo manager on the holder's parent, the paint panel.
    paint::PaintUndoManager* UndoManager() const;
    // A −2 step holding the sticker's placement as it is now.
    static std::shared_ptr<paint::UStep> ChangeStep(engine::GameObject& sticker);
    // Hands a step to the undo manager on `panel`; a missing one is logged and the step dropped.
    static void Record(engine::GameObject* panel, std::shared_ptr<paint::UStep> step);

    static void RegisterMethods(engine::MethodRegistrar<StickersController>& m);

private:
    // One repeating transform: the step, and the test made before each step that ends it early.
    struct RepeatingTransform {
        const char* routine;
        void (*step)(engine::Transform& sticker, const StickersController& controller);
        bool (*ended)(const engine::Transform& sticker, const StickersController& controller);
    };
    static const RepeatingTransform kScaleUp, kScaleDown, kRotateLeft, kRotateRight;

    void StartTransform(const RepeatingTransform& transform);
    engine::Routine Repeat(const RepeatingTransform* transform);
    static std::shared_ptr<paint::UStep> StickerStep(int type, engine::GameObject& sticker);
};

}  // namespace artschool
