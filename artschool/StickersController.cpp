/*
 * Creates, selects, transforms and deletes stickers, handing an undo step to the paint panel for
 * each operation. The current sticker is static, shared with the stickers' own drag handlers, and
 * SelectSticker changes it and moves the selection frame together. The four held buttons share one
 * routine, Repeat, which takes its step and its end test from a static table entry and runs until
 * canTransfrom drops, the test ends it or the sticker is gone.
 */
#include "artschool/StickersController.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/PaintUndoManager.h"

namespace artschool {

using engine::Concat;
using engine::Debug;
using engine::GameObject;
using engine::Vector3;

namespace {
void ShowFrame(GameObject* sticker, bool shown) {
    // Accepts null and childless stickers, which lets SelectSticker call it for both the old and
    // the new selection without checks.
    if (sticker && sticker->transform()->childCount() > 0)
        sticker->transform()->GetChild(0)->gameObject()->SetActive(shown);
}

// With the defaults this is 0.05 * 0.8 = 0.04 per step.
float ScaleStep(const StickersController& c) { return c.scaleFactor * StickersController::kScaleShare; }
}  // namespace

// A shrink step that would bring the sticker to nothing or mirror it is not taken.
const StickersController::RepeatingTransform StickersController::kScaleUp{
    "ScaleUpCrtn",
    [](engine::Transform& s, const StickersController& c) {
        // The limit is tested before the step, so the last step can overshoot scaleMax: with the
        // defaults 2.48 still passes and becomes 2.52.
        s.SetLocalScale(s.localScale() + Vector3{ScaleStep(c), ScaleStep(c), 0});
    },
    [](const engine::Transform& s, const StickersController& c) { return !(s.localScale().x < c.scaleMax); }};
const StickersController::RepeatingTransform StickersController::kScaleDown{
    "ScaleDownCrtn",
    [](engine::Transform& s, const StickersController& c) {
        s.SetLocalScale(s.localScale() - Vector3{ScaleStep(c), ScaleStep(c), 0});
    },
    [](const engine::Transform& s, const StickersController& c) {
        // The negated comparison also ends the routine when the scale is NaN, which a plain "at
        // most scaleMin" test would let through.
        return !(s.localScale().x > c.scaleMin) || s.localScale().x - ScaleStep(c) <= 0 ||
               s.localScale().y - ScaleStep(c) <= 0;
    }};
const StickersController::RepeatingTransform StickersController::kRotateLeft{
    "RotateLeftCrtn",
    [](engine::Transform& s, const StickersController& c) {
        // A turn has no final value, so its end test always returns false; it stops through
        // canTransfrom or the loss of the sticker.
        s.Rotate({0, 0, float(c.rotateAngle)});
    },
    [](const engine::Transform&, const StickersController&) { return false; }};
const StickersController::RepeatingTransform StickersController::kRotateRight{
    "RotateRightCrtn",
    [](engine::Transform& s, const StickersController& c) {
        s.Rotate({0, 0, -float(c.rotateAngle)});
    },
    [](const engine::Transform&, const StickersController&) { return false; }};

void StickersController::RegisterMethods(engine::MethodRegistrar<StickersController>& m) {
    m.Add("ScaleUp", &StickersController::ScaleUp);
    m.Add("ScaleDown", &StickersController::ScaleDown);
    m.Add("RotateLeft", &StickersController::RotateLeft);
    m.Add("RotateRight", &StickersController::RotateRight);
    m.Add("StopCoroutineStuff", &StickersController::StopCoroutineStuff);
    m.Add("Done", &StickersController::Done);
    m.Add("DeleteSelectedSticker", &StickersController::DeleteSelectedSticker);
}

// Gives the paint code a function pointer through which it can change the selection; it stays
// valid without an instance because SelectSticker is static.
void StickersController::Awake() { paint::ArtSchoolHooks::selectSticker = &StickersController::SelectSticker; }

void StickersController::OnApplicationPause(bool paused) {
    // A button held when the app is paused does not go on transforming the sticker afterwards.
    if (paused) canTransfrom = false;
}

paint::PaintUndoManager* StickersController::UndoManager() const {
    engine::Transform* panel = transform()->parent();
    return panel ? panel->gameObject()->GetComponent<paint::PaintUndoManager>() : nullptr;
}

void StickersController::Record(GameObject* panel, std::shared_ptr<paint::UStep> step) {
    auto* undo = panel ? panel->GetComponent<paint::PaintUndoManager>() : nullptr;
    // The step must not be null even on this path, because the warning reads its type.
    if (!undo) {
        Debug::LogWarning(Concat("StickersController: no undo manager on the paint panel; sticker step ", step->type,
                                 " not recorded"));
        return;
    }
    undo->AddStep(std::move(step));
}

std::shared_ptr<paint::UStep> StickersController::StickerStep(int type, GameObject& sticker) {
    auto step = std::make_shared<paint::UStep>();
    step->type = type;
    step->sticker = &sticker;
    return step;
}

std::shared_ptr<paint::UStep> StickersController::ChangeStep(GameObject& sticker) {
    auto step = StickerStep(paint::UStep::kStickerChanged, sticker);
    const engine::Transform* t = sticker.transform();
    // Only x and y are kept: stickers are made at local z 0 and dragging puts them back there.
    step->stickerLocalPos = {t->localPosition().x, t->localPosition().y};
    step->stickerScale = t->localScale();
    step->stickerRotation = t->rotation();
    return step;
}

void StickersController::InstantiateSticker(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!stickerTemplate) {
        Debug::LogWarning("StickersController: no sticker template; no sticker made");
        return;
    }
    GameObject* made = engine::Instantiate(stickerTemplate.get(), Vector3{}, engine::Quaternion::identity());
    made->transform()->SetParent(transform(), false);
    // Set after parenting, because local scale and position are relative to the holder.
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalPosition({0, 0, 0});
    made->SetActive(true);
    clone = made;
    if (auto* image = made->GetComponent<engine::Image>()) image->SetSprite(sprite);
    SelectSticker(made);
    stickerUndoStep = StickerStep(paint::UStep::kStickerMade, *made);
    Record(transform()->parent() ? transform()->parent()->gameObject() : nullptr, stickerUndoStep);
}

void StickersController::SelectSticker(GameObject* sticker) {
    // The old frame is hidden before the new one is shown. In the reverse order, selecting the
    // current sticker again would leave it without a frame.
    ShowFrame(currentSticker.get().get(), false);
    currentSticker = engine::Ref<GameObject>(sticker);
    ShowFrame(sticker, true);
}

void StickersController::StartTransform(const RepeatingTransform& transform) {
    GameObject* sticker = currentSticker.get().get();
    if (!sticker) return;
    // One step is taken per press, before the first change, so it holds the placement from before
    // the whole hold and not from before each repeat.
    stickerUndoStep = ChangeStep(*sticker);
    Record(this->transform()->parent() ? this->transform()->parent()->gameObject() : nullptr, stickerUndoStep);
    // The routine keeps this pointer across its waits, so the entry must outlive it; the four
    // table entries are static and do.
    StartRoutine(transform.routine, Repeat(&transform));
}

engine::Routine StickersController::Repeat(const RepeatingTransform* transform) {
    // One flag serves all four transforms, so clearing it ends every routine that is running, each
    // at its next wake-up.
    canTransfrom = true;
    while (canTransfrom) {
        // The sticker may have been deleted or destroyed while the button is held.
        GameObject* sticker = currentSticker.get().get();
        if (!sticker || transform->ended(*sticker->transform(), *this)) co_return;
        transform->step(*sticker->transform(), *this);
        co_await engine::Wait(kStepSeconds);
    }
}

void StickersController::ScaleUp() { StartTransform(kScaleUp); }
void StickersController::ScaleDown() { StartTransform(kScaleDown); }
void StickersController::RotateLeft() { StartTransform(kRotateLeft); }
void StickersController::RotateRight() { StartTransform(kRotateRight); }

void StickersController::StopCoroutineStuff() { canTransfrom = false; }

void StickersController::Done() {
    if (currentSticker.get()) SelectSticker(nullptr);
}

void StickersController::DeleteSelectedSticker() {
    GameObject* sticker = currentSticker.get().get();
    if (!sticker) return;
    // The sticker is deactivated and not destroyed, so the object that the step refers to still
    // exists.
    stickerUndoStep = StickerStep(paint::UStep::kStickerDeleted, *sticker);
    sticker->SetActive(false);
    SelectSticker(nullptr);
    Record(transform()->parent() ? transform()->parent()->gameObject() : nullptr, stickerUndoStep);
}

}  // namespace artschool
