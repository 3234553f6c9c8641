/*
 * Counts the cleaning steps of one object and shows its progress. `Start` ties the object to the
 * slot of its tool and works out which kind of progress it has; each `Cleaned` message then
 * advances `state` along one path. When a tool's work is done, `Report` tells the room controller,
 * and `Finish` removes the object or switches it off. An object with two tools changes slot in
 * between, so it reports once for each.
 */
#include "classroom/Clean.h"

#include "classroom/CleaningTool.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuCleaningTools.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace classroom {

namespace {
constexpr float kSecondToolDelay = 0.5f;
constexpr float kFallFloor = -7;
}  // namespace

void Clean::Start() {
    // The particles move up to the parent before the children are counted, or they would pass for
    // a picture. Being detached, they also outlive the object when it is destroyed at the end.
    if (engine::Transform* particles = transform()->Find("ParticlesFinishCleaning")) {
        psFinisCleaning = particles->gameObject()->GetComponent<engine::ParticleSystem>();
        particles->SetParent(transform()->parent(), true);
    }
    // A step of 0 marks the fade or shrink as unused; 4 transitions give steps of 0.25.
    alphaStep = CleaningTransitionsAlpha > 0 ? 1.0f / CleaningTransitionsAlpha : 0;
    scaleStep = CleaningTransitionsScale > 0 ? 1.0f / CleaningTransitionsScale : 0;
    trLocalScale = transform()->localScale();

    const std::vector<ToolType> tools = MenuCleaningTools::ReturnRoomTools(Gameplay::roomNo);
    // Slots count from 1, the list from 0. Empty places must be skipped, because an object without
    // a second tool holds `none` there and would otherwise match one.
    for (int n = 1; n <= static_cast<int>(tools.size()); ++n) {
        if (tools[n - 1] == ToolType::none) continue;
        if (InteractWithTool == tools[n - 1]) MoveToSlot(n);
        if (InteractWithTool2 == tools[n - 1]) {
            secondSlot_ = n;
            CleanAndFixItemsCount = CleanAndFixItemsCount + 1;
            // During the menu's count the object carries just its first tool's tag, so the second
            // tool's step is added by hand, after a delay that lets the count happen first.
            Invoke("AddSecondToolStep", kSecondToolDelay);
        }
    }
    if (ToolNO == 0)
        engine::Debug::LogWarning(engine::Concat("Clean: \"", gameObject()->name, "\" waits for a tool room ",
                                                 Gameplay::roomNo.get(), " does not have"));
    pictureCount_ = transform()->childCount();
    if (pictureCount_ > 0) {
        bChangeImage = true;
        for (int index = 1; index <= pictureCount_; ++index) ShowPicture(index, index == 1);
    }
    CleanAndFixItemsCount = CleanAndFixItemsCount + 1;
}

void Clean::AddSecondToolStep() { MenuCleaningTools::cleaningToolsItems[secondSlot_ - 1] += 1; }

// Tag, number and layer change together. Tools search only their own slot's layer, so this decides
// which tool can find the object.
void Clean::MoveToSlot(int slot) {
    tagName = MenuCleaningTools::SlotTag(slot);
    gameObject()->tag = tagName;
    ToolNO = slot;
    gameObject()->layer = engine::LayerMask::NameToLayer(MenuCleaningTools::SlotLayer(slot));
}

void Clean::ShowPicture(int index, bool shown) {
    if (engine::Transform* picture = transform()->Find("Image" + std::to_string(index)))
        picture->gameObject()->SetActive(shown);
}

// The colour is replaced by plain white with the given alpha, so a tint set in the scene is lost
// at the first fade step.
void Clean::SetOpacity(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
    if (auto* image = object->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, alpha});
}

void Clean::Report() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ObjectCleaned(ToolNO);
    if (psFinisCleaning) psFinisCleaning->Play();
}

void Clean::Finish() {
    // The flag makes later `Cleaned` messages return at once, so a finished object cannot report
    // twice.
    done_ = true;
    if (bDestroyOnEnd) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    SetEnabled(false);
}

void Clean::Cleaned(int) {
    if (done_) return;
    if (bChangeImage && secondSlot_ == 0) return StepPictures();
    if (bChangeImage) return StepTwoTools();
    if (alphaStep > 0) {
        state += 1;
        // With 4 transitions the opacity goes 0.75, 0.5, 0.25, and the fourth step reports and
        // finishes.
        if (state < CleaningTransitionsAlpha) return SetOpacity(gameObject(), 1 - alphaStep * state);
        Report();
        return Finish();
    }
    if (scaleStep > 0) {
        state += 1;
        if (state < CleaningTransitionsScale) {
            // Scaling from the stored size keeps steps from compounding: 4 transitions give 0.875,
            // 0.75 and 0.625 of it before the object finishes.
            transform()->SetLocalScale(trLocalScale * (1 - 0.5f * scaleStep * state));
            return;
        }
        Report();
        return Finish();
    }
    if (bFallDown) {
        // `Finish` is not used here, since the object must live on until the fall ends. The flag
        // and the disabled collider stop further cleaning meanwhile.
        done_ = true;
        if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ObjectCleaned(ToolNO);
        if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        if (psFinisCleaning) psFinisCleaning->Play();
        StartRoutine(FallDown());
        return;
    }
    Report();
    Finish();
}

// One tool: each step shows the next picture; the step that shows the last one reports, so an object that
// stays in place (no bDestroyOnEnd) ends on its clean picture. A single picture reports at the first step.
void Clean::StepPictures() {
    state += 1;
    if (state < pictureCount_) {
        ShowPicture(state, false);
        ShowPicture(state + 1, true);
    }
    // With three pictures, step 1 shows the second and returns; step 2 shows the third and
    // reports.
    if (state < pictureCount_ - 1) return;
    Report();
    Finish();
}

void Clean::StepTwoTools() {
    state += 1;
    TutorialCleanClassRoom* help = TutorialCleanClassRoom::Instance();
    if (state == 1) {
        // The report must come before the slot change, because it passes on `ToolNO`, which still
        // names the first tool here.
        Report();
        MoveToSlot(secondSlot_);
    }
    if (help) {
        help->Phase2EndPositions = {engine::Ref<engine::GameObject>(gameObject())};
        help->Phase2bEndPositions = help->Phase2EndPositions;
    }
    const bool fade = alphaStep > 0;
    // The first tool takes one step in either case. A fade of 4 ends at step 5, after `Image2` has
    // shown at 1, 0.75, 0.5 and 0.25; three pictures without a fade end at step 3.
    const int lastStep = fade ? CleaningTransitionsAlpha + 1 : pictureCount_;
    if (state < lastStep) {
        if (fade && state == 1) {
            ShowPicture(1, false);
            ShowPicture(2, true);
        } else if (!fade) {
            ShowPicture(state, false);
            ShowPicture(state + 1, true);
        }
        // While tools are restricted to one slot, the permission follows the object to its second
        // tool; a negative value means no restriction and is left alone.
        if (CleaningTool::OneToolEnabledNo >= 0) CleaningTool::OneToolEnabledNo = ToolNO;
        if (fade) {
            engine::Transform* second = transform()->Find("Image2");
            SetOpacity(second ? second->gameObject() : nullptr, 1 - alphaStep * (state - 1));
        }
        return;
    }
    // Every tool is free again once the second tool's work is done.
    if (CleaningTool::OneToolEnabledNo >= 0) CleaningTool::OneToolEnabledNo = -1;
    if (help && fade) help->phase2BTool = -1;
    Report();
    Finish();
}

// The upward speed drops by 0.5 each fixed step, so it reaches zero after ten steps and the object
// then falls until it is below the floor. The drop is not scaled by the step length, so another
// fixed rate would change the arc.
engine::Routine Clean::FallDown() {
    engine::Vector2 speed{engine::Random::Range(-6.0f, 6.0f), 5};
    while (transform()->position().y > kFallFloor) {
        co_await engine::FixedStep();
        const float step = engine::Time::fixedDeltaTime();
        transform()->Translate({speed.x * step, speed.y * step, 0});
        speed.y += -0.5f;
    }
    co_await engine::EndOfFrame();
    engine::Object::Destroy(gameObject());
}

void Clean::RegisterMethods(engine::MethodRegistrar<Clean>& m) {
    // Both are reached by name: `Cleaned` through the tool's message, `AddSecondToolStep` through
    // `Invoke`.
    m.Add("Cleaned", &Clean::Cleaned).Add("AddSecondToolStep", &Clean::AddSecondToolStep);
}

}  // namespace classroom
