/*
 * Slides a row of panels by moving their shared holder and keeps track of which one is centred.
 * Start spaces the panels, drops the second one and records the start position from which RestX
 * works out the holder's place for a child. A drag moves the holder directly; after release
 * FixedUpdate lets it glide, then eases it to the rest x of ActiveItemNo. Drags, glides and the
 * arrow buttons change the child through Step, which sets the new index and the snap flag and
 * leaves the movement to FixedUpdate.
 */
#include "classroom/KidsCarousel.h"

#include <cmath>

#include "classroom/Gameplay.h"
#include "classroom/StepBlock.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace classroom {

namespace {
constexpr float kStepBlockSeconds = 0.4f;
std::string PanelName(int child) { return (child < 10 ? "Panel0" : "Panel") + std::to_string(child); }
}  // namespace

void KidsCarousel::Start() {
    Gameplay::childNo = 1;
    StepBlock::Find(BlockAll);
    if (!eventSystem) eventSystem = engine::EventSystem::current();
    if (ItemPanels.size() < 3 || !ContentHolder || !ItemPanels[0]) {
        engine::Debug::LogError(
            "KidsCarousel: the content holder and at least two children besides the placeholder are needed");
        b_Enabled = false;
        ItemPanels.clear();
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    // The gap is the world distance between 38% and 100% of the view's width at depth 10, so it
    // follows the camera's view; without a camera it is 6.
    const float spacing =
        camera ? camera->ViewportToWorldPoint({1, 0.5f, 10}).x - camera->ViewportToWorldPoint({0.38f, 0.5f, 10}).x : 6;
    const engine::Vector3 first = ItemPanels[0]->transform()->position();
    for (size_t i = 0; i < ItemPanels.size(); ++i)
        if (ItemPanels[i]) ItemPanels[i]->transform()->SetPosition({first.x + spacing * i, first.y, first.z});
    itemDistanceX = ItemPanels[1]->transform()->position().x - first.x;
    startPos = ContentHolder->transform()->position();
    // Centimetres become pixels through the dpi: 0.5 cm at 254 dpi gives 0.5 * 254 / 2.54 = 50
    // pixels.
    if (eventSystem)
        eventSystem->pixelDragThreshold = static_cast<int>(dragThresholdCM * engine::Screen::dpi() / 2.54f);

    // The placeholder's place is taken by the panels after it.
    for (size_t i = ItemPanels.size() - 1; i > 1; --i)
        if (ItemPanels[i] && ItemPanels[i - 1])
            ItemPanels[i]->transform()->SetPosition(ItemPanels[i - 1]->transform()->position());
    // Comes after the shift, which still reads this panel's position. The shift runs from the back
    // so that a panel takes its predecessor's old place: with x values 0, 6, 12 and 18 the
    // remaining panels end at 0, 6 and 12.
    if (ItemPanels[1]) engine::Object::Destroy(ItemPanels[1].get());
    ItemPanels.erase(ItemPanels.begin() + 1);
    ContentHolder->transform()->SetPosition(startPos);
    for (size_t i = 0; i < ItemPanels.size(); ++i) Rescale(static_cast<int>(i));

    ActiveItemNo = Gameplay::childNo - 1;
    if (Next) Next->SetInteractable(true);
    if (Prev) Prev->SetInteractable(false);
    SelectedChild = -1;
    bInertia = false;
    bSnapToPosition = false;
    PlaceHolder(RestX(ActiveItemNo));
}

void KidsCarousel::PlaceHolder(float x) { ContentHolder->transform()->SetPosition({x, startPos.y, startPos.z}); }

// Size falls off evenly with the distance from world x 0: 1.0 at 0, 0.85 at 1.5 and 0.7 from 3
// outwards. Indices outside the row are ignored, so callers may pass the neighbours of an end
// panel.
void KidsCarousel::Rescale(int index) {
    if (index < 0 || index > LastChild() || !ItemPanels[index]) return;
    const float x = ItemPanels[index]->transform()->position().x;
    const float factor = x > -3 && x < 3 ? (3 - std::fabs(x)) * 0.1f + 0.7f : 0.7f;
    ItemPanels[index]->transform()->SetLocalScale({factor, factor, factor});
}

engine::Vector3 KidsCarousel::FingerWorld(const engine::PointerEventData& eventData) const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 100}) : engine::Vector3{};
}

void KidsCarousel::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!b_Enabled || !ContentHolder) return;
    bSnapToPosition = false;
    bDrag = true;
    bInertia = false;
    // Keeps the grip offset, so that the holder follows the finger from where it was taken instead
    // of jumping to it.
    diffPos = FingerWorld(eventData) - ContentHolder->transform()->position();
}

void KidsCarousel::OnDrag(engine::PointerEventData& eventData) {
    if (!b_Enabled || !bDrag || bSnapToPosition || !ContentHolder) return;
    DragPosition = FingerWorld(eventData) - diffPos;
    const float x = ContentHolder->transform()->position().x;
    prevX = x;
    // Covers a share of the way to the finger per event, 12% with a fixed step of 0.02. prevX
    // holds the x before this move, from which OnEndDrag derives the speed.
    PlaceHolder(x + (DragPosition.x - x) * 6 * engine::Time::fixedDeltaTime());
    const float now = ContentHolder->transform()->position().x;
    const int k = ActiveItemNo;
    // With child 1 resting at -6, the row steps on below -8 and back above -5. The step sets
    // bSnapToPosition, which makes the remaining events of this drag return early, so a drag moves
    // the row by one child at most.
    if (now < RestX(k) - 2 && k != LastChild())
        btnNext();
    else if (now > RestX(k) + 1 && k > 0)
        btnPrevious();
}

void KidsCarousel::OnEndDrag(engine::PointerEventData&) {
    if (!ContentHolder) return;
    speedX = (ContentHolder->transform()->position().x - prevX) / engine::Time::fixedDeltaTime();
    bDrag = false;
    bInertia = !bSnapToPosition;
}

void KidsCarousel::FixedUpdate() {
    if (!b_Enabled || !ContentHolder || ItemPanels.empty()) return;
    const int k = ActiveItemNo;
    const float x = ContentHolder->transform()->position().x;
    if (bInertia && !bDrag) {
        prevX = x;
        // The glide loses 8% per tick: a speed of 1 is still 0.31 after 14 ticks and falls to 0.29
        // on the 15th, where the snap takes over.
        speedX *= 0.92f;
        if (std::fabs(speedX) > 0.3f) {
            PlaceHolder(x + speedX * engine::Time::fixedDeltaTime());
        } else {
            bInertia = false;
            bSnapToPosition = true;
        }
        const float now = ContentHolder->transform()->position().x;
        if (now < RestX(k) - 2.5f && k != LastChild())
            btnNext();
        else if (now > RestX(k) + 1.5f && k > 0)
            btnPrevious();
    }
    // A step in the glide above clears bInertia, so this block is then skipped and the k read at
    // the top still matches ActiveItemNo here.
    if (bDrag || bInertia) {
        const float now = ContentHolder->transform()->position().x;
        if (now > prevX && k == 0 && ItemPanels.front()->transform()->position().x > 0.5f) {
            PlaceHolder(0.5f);
            bInertia = false;
            bSnapToPosition = true;
        } else if (now < prevX && k == LastChild() && ItemPanels.back()->transform()->position().x < -0.5f) {
            PlaceHolder(RestX(LastChild()) - 0.5f);
            bInertia = false;
            bSnapToPosition = true;
        }
    }
    if (bSnapToPosition) {
        const float now = ContentHolder->transform()->position().x;
        // Moves 16% of the remaining way per tick at a fixed step of 0.02. The flag stays set
        // after arrival, until the next drag begins, so scales and arrows go on being refreshed.
        PlaceHolder(now + (RestX(ActiveItemNo) - now) * 8 * engine::Time::fixedDeltaTime());
    }
    if (bDrag || bInertia || bSnapToPosition) {
        for (int i = ActiveItemNo - 1; i <= ActiveItemNo + 1; ++i) Rescale(i);
        UpdateArrows();
    }
}

void KidsCarousel::UpdateArrows() {
    const auto set = [](engine::Button* button, bool on) {
        if (!button) return;
        button->SetInteractable(on);
        if (on)
            if (auto* animator = button->GetComponent<engine::Animator>()) animator->Play("Normal");
    };
    set(Next.get(), ActiveItemNo != LastChild());
    set(Prev.get(), ActiveItemNo > 0);
}

void KidsCarousel::Step(int by) {
    bInertia = false;
    bSnapToPosition = true;
    ActiveItemNo += by;
    StepBlock::Block(*this, BlockAll, kStepBlockSeconds);
}

void KidsCarousel::btnNext() {
    if (b_Enabled && ActiveItemNo < LastChild()) Step(1);
}

void KidsCarousel::btnPrevious() {
    if (b_Enabled && ActiveItemNo > 0) Step(-1);
}

void KidsCarousel::OnPointerClick(engine::PointerEventData& eventData) {
    if (!b_Enabled || bDrag || ItemPanels.empty()) return;
    engine::GameObject* pressed = eventData.pointerPressRaycast.gameObject.get();
    engine::Transform* parent = pressed ? pressed->transform()->parent() : nullptr;
    // The pressed object's parent must be the centred panel. Names count from 1, so index 1 needs
    // "Panel02", and a tap on a neighbour does nothing.
    if (!parent || parent->gameObject()->name != PanelName(ActiveItemNo + 1)) return;
    SelectedChild = ActiveItemNo;
    Gameplay::childNo = ActiveItemNo;
    if (engine::Transform* mark = parent->Find("ImageSelected"))
        if (auto* animator = mark->gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("tShow");
    b_Enabled = false;
}

void KidsCarousel::RegisterMethods(engine::MethodRegistrar<KidsCarousel>& m) {
    m.Add("btnNext", &KidsCarousel::btnNext).Add("btnPrevious", &KidsCarousel::btnPrevious);
}

}  // namespace classroom
