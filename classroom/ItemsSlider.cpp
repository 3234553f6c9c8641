/*
 * Shows the rooms on three recycled panels, ordered previous, centre, next, and turns a tap on the
 * centre one into the chosen room. ActiveItemNo counts slots, not rooms: slot 2 holds no room, so
 * room 1 is slot 1 and room 2 is slot 3. A step by arrow, drag or inertia refills the panel that
 * drops off one end, rotates the list so it becomes the far neighbour, and lets Snap slide the new
 * centre to x = 0. Drag events move the centre panel, FixedUpdate carries on the release speed,
 * and the neighbours follow at a fixed distance.
 */
#include "classroom/ItemsSlider.h"

#include <algorithm>

#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "classroom/StepBlock.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "shell/MenuManager.h"

namespace classroom {

namespace {
// kStepX is how far the centre panel must be dragged from x = 0 to change room in mid-drag;
// kSpringX is the shorter pull allowed past the first or last room. Both are in world units.
constexpr float kStepBlockSeconds = 0.4f;
constexpr int kPrevious = 0;
constexpr int kCentre = 1;
constexpr int kNext = 2;
constexpr float kStepX = 1.8f;
constexpr float kSpringX = 1;

engine::GameObject* Child(engine::GameObject* panel, const char* name) {
    engine::Transform* child = panel ? panel->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Room 1 gives slot 1, room 2 slot 3 and room 3 slot 4. Below 1 the answer is slot 2, which
// UkloniNativeAds later turns into slot 1.
int ItemsSlider::SlotOfRoom(int room) {
    if (room < 1) return 2;
    if (room == 1) return 1;
    // A visit that left without entering a room kept a slot number here, which now reads as a room.
    return std::min(room + 1, kLastSlot);
}

void ItemsSlider::Awake() {
    // ActiveItemNo holds a room number on arrival and a slot number from here on, so this
    // conversion must run once, before anything else reads it.
    ActiveItemNo = SlotOfRoom(ActiveItemNo);
    // Width of the side strips where a tap is ignored, as a fraction of the screen. It is 0.3 at
    // 16:9 and about 0.22 at 4:3, where (1.3333 - 1.7777) * 0.18 takes off 0.08.
    inactiveX = (static_cast<float>(engine::Screen::width()) / engine::Screen::height() - 1.7777f) * 0.18f + 0.3f;
}

void ItemsSlider::OnEnable() {
    StepBlock::Find(BlockAll);
    if (!eventSystem) eventSystem = engine::EventSystem::current();
    // Converts centimetres to pixels, so a drag needs the same finger travel on every screen
    // density: 0.5 cm at 254 dpi would be 50 pixels.
    if (eventSystem)
        eventSystem->pixelDragThreshold = static_cast<int>(dragThresholdCM * engine::Screen::dpi() / 2.54f);
    StartRoutine(SetUpAfter());
}

engine::Routine ItemsSlider::SetUpAfter() {
    co_await engine::Wait(0.2f);
    ActiveItemPosition = transform()->position();
    if (!Panel(kPrevious) || !Panel(kCentre) || !Panel(kNext)) {
        engine::Debug::LogError("ItemsSlider: three panels are needed");
        co_return;
    }
    // The spacing is measured from the scene's own layout, so the panels must still be in their
    // initial places here.
    itemDistanceX = Panel(kNext)->transform()->position().x - Panel(kCentre)->transform()->position().x;
    dist1 = itemDistanceX;
    const engine::Vector3 centre = Panel(kCentre)->transform()->position();
    startPos = {0, centre.y, centre.z};
    // Must precede SetRooms: it moves the selection off slot 2, which has no room to fill the
    // centre panel with.
    UkloniNativeAds();
    SetRooms();
}

// The flag makes a repeated call harmless. Afterwards slot 2 is never the active one, as
// ChangeNext and ChangePrevious step over it.
void ItemsSlider::UkloniNativeAds() {
    if (bNativeAdRemoved) return;
    bNativeAdRemoved = true;
    if (NativaAdsPanel) engine::Object::Destroy(NativaAdsPanel.get());
    if (ActiveItemNo == 2) ActiveItemNo = 1;
}

void ItemsSlider::LateUpdate() {
    if (bNativeAdRemoved || !NativaAdsPanel) return;
    const int slot = ActiveItemNo;
    // Until the ads panel is removed, it covers whichever panel stands for slot 2: the next one
    // from slot 1, the previous one from slot 3. From other slots it is parked far away.
    const int holder = slot == 1 ? kNext : slot == 2 ? kCentre : slot == 3 ? kPrevious : -1;
    NativaAdsPanel->transform()->SetPosition(holder >= 0 && Panel(holder) ? Panel(holder)->transform()->position()
                                                                          : engine::Vector3{100, 100, 0});
}

// Sprites are stored by slot, so room 2 (slot 3) takes ItemSprites[2] and index 1 belongs to slot
// 2. A locked room's label reads like "3/5", stars owned over stars needed.
void ItemsSlider::FillPanel(engine::GameObject* panel, int room) {
    const GameItemData* data = GameData::Room(room);
    if (!panel || !data) return;
    const int slot = room == 1 ? 1 : room + 1;
    if (engine::GameObject* picture = Child(panel, "Room"))
        if (auto* image = picture->GetComponent<engine::Image>();
            image && slot - 1 < static_cast<int>(ItemSprites.size()))
            image->SetSprite(ItemSprites[slot - 1]);
    if (engine::GameObject* label = Child(panel, "Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(data->unlocked ? "" : engine::Concat(GameData::TotalStars.get(), "/", data->stars));
    Show(Child(panel, "Lock"), !data->unlocked);
    Show(Child(panel, "TextBG"), !data->unlocked);
    Show(Child(panel, "ImageSelected"), GameData::CheckedRooms[room - 1]);
}

void ItemsSlider::SetInteractable(engine::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    if (on)
        if (auto* animator = button->GetComponent<engine::Animator>()) animator->Play("Normal");
}

void ItemsSlider::ActivatePanels() {
    for (const auto& panel : ItemPanels) Show(panel.get(), true);
}

// Refills all the panels for the current slot without moving them, so it can also run after the
// star total changes. At the ends it disables the arrow that leads nowhere; enabling an arrow
// again is left to the step methods.
void ItemsSlider::SetRooms() {
    const int s = ActiveItemNo;
    ActivatePanels();
    if (s == 1) Show(Panel(kPrevious), false);
    if (engine::GameObject* previous = Panel(kPrevious)) {
        const bool wasActive = previous->activeSelf();
        // Made active while it is being filled, then put back, so the panel hidden at slot 1 stays
        // hidden.
        previous->SetActive(true);
        if (s >= 3) {
            // From slot 3 the neighbour would be slot 2, so slot 1 is used instead.
            FillPanel(previous, RoomOfSlot(s - 1 == 2 ? 1 : s - 1));
        } else {
            if (engine::GameObject* label = Child(previous, "Text"))
                if (auto* text = label->GetComponent<engine::Text>()) text->SetText("");
            SetInteractable(Prev.get(), false);
        }
        previous->SetActive(wasActive);
    }
    FillPanel(Panel(kCentre), RoomOfSlot(s));
    // The last room has nothing after it, as the first has nothing before it.
    if (s == kLastSlot) {
        Show(Panel(kNext), false);
        SetInteractable(Next.get(), false);
        return;
    }
    FillPanel(Panel(kNext), RoomOfSlot(s == 1 ? 3 : s + 1));
}

// The old previous panel is filled before the rotation, because it becomes the next one. Going
// from slot 3 to 4, panels for slots 1, 3, 4 have the first refilled with slot 5 and end up as 3,
// 4, 5.
void ItemsSlider::ChangeNext() {
    ActivatePanels();
    int s = ActiveItemNo;
    if (s >= kLastSlot) return;
    s = s + 1 == 2 ? 3 : s + 1;
    ActiveItemNo = s;
    SetInteractable(Prev.get(), true);
    if (s == kLastSlot) {
        // Hidden under its old index; after the rotation this is the empty place behind the last
        // room.
        Show(Panel(kPrevious), false);
        SetInteractable(Next.get(), false);
    } else {
        FillPanel(Panel(kPrevious), RoomOfSlot(s + 1));
    }
    std::rotate(ItemPanels.begin(), ItemPanels.begin() + 1, ItemPanels.end());
    StartRoutine("Snap", Snap());
}

// Mirror of ChangeNext: the old next panel is refilled and rotating by two brings it to the front.
// From slot 4 to 3, panels for slots 3, 4, 5 become 1, 3, 4.
void ItemsSlider::ChangePrevious() {
    ActivatePanels();
    int s = ActiveItemNo;
    if (s <= 1) return;
    s = s - 1 == 2 ? 1 : s - 1;
    ActiveItemNo = s;
    SetInteractable(Next.get(), true);
    if (s >= 4) FillPanel(Panel(kNext), RoomOfSlot(s - 1));
    if (s == 3) FillPanel(Panel(kNext), 1);
    if (s == 1) {
        Show(Panel(kNext), false);
        SetInteractable(Prev.get(), false);
    }
    std::rotate(ItemPanels.begin(), ItemPanels.begin() + 2, ItemPanels.end());
    StartRoutine("Snap", Snap());
}

// Used for the arrow buttons only; a step made by dragging is held off by bEnableDrag while Snap
// runs.
void ItemsSlider::BlockForStep() { StepBlock::Block(*this, BlockAll, kStepBlockSeconds); }

void ItemsSlider::btnNext() {
    if (!b_Enabled) return;
    ChangeNext();
    BlockForStep();
}

void ItemsSlider::btnPrevious() {
    if (!b_Enabled) return;
    ChangePrevious();
    BlockForStep();
}

void ItemsSlider::FollowNeighbours() {
    const engine::Vector3 centre = Panel(kCentre)->transform()->position();
    if (Panel(kPrevious)) Panel(kPrevious)->transform()->SetPosition({centre.x - itemDistanceX, centre.y, centre.z});
    if (Panel(kNext)) Panel(kNext)->transform()->SetPosition({centre.x + itemDistanceX, centre.y, centre.z});
}

void ItemsSlider::PlaceCentre(float x) {
    if (!Panel(kCentre)) return;
    Panel(kCentre)->transform()->SetPosition({x, ActiveItemPosition.y, ActiveItemPosition.z});
    FollowNeighbours();
}

bool ItemsSlider::InputOpen() const { return b_Enabled && shell::MenuManager::activeMenu.get().empty(); }

// OnBeginDrag passes depth 0 and OnDrag 100, and only x is used afterwards. The two agree under an
// orthographic camera, where depth doesn't shift x.
engine::Vector3 ItemsSlider::FingerWorld(const engine::PointerEventData& eventData, float depth) const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth}) : engine::Vector3{};
}

void ItemsSlider::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!InputOpen() || !bEnableDrag || !Panel(kCentre)) return;
    bDrag = true;
    // Keeps the grip point: with the panel at 0 and the finger at 0.5 the offset is -0.5, so a
    // finger at 1.2 puts the panel at 0.7 and it doesn't jump at the start.
    diffPos = Panel(kCentre)->transform()->position() - FingerWorld(eventData, 0);
    prevX = Panel(kCentre)->transform()->position().x;
}

void ItemsSlider::OnDrag(engine::PointerEventData& eventData) {
    if (!InputOpen() || !bEnableDrag || !bDrag || !Panel(kCentre)) return;
    // Taken before the move, so that OnEndDrag can read the latest displacement as the release
    // speed.
    prevX = Panel(kCentre)->transform()->position().x;
    PlaceCentre(FingerWorld(eventData, 100).x + diffPos.x);
    const float x = Panel(kCentre)->transform()->position().x;
    const int s = ActiveItemNo;
    if ((s == 1 && x > kSpringX) || (s == kLastSlot && x < -kSpringX)) {
        // Pulling beyond the first or last room ends the drag and leaves the settling to
        // FixedUpdate.
        bDrag = false;
        bInertia = true;
        return;
    }
    if (s > 1 && x > kStepX) {
        ChangePrevious();
    } else if (s < kLastSlot && x < -kStepX) {
        ChangeNext();
    } else {
        return;
    }
    // A gesture changes at most one room while dragging: with bDrag cleared, its remaining moves
    // and its release are ignored until a new drag begins.
    bDrag = false;
    bInertia = false;
}

void ItemsSlider::OnEndDrag(engine::PointerEventData& eventData) {
    // InputOpen isn't asked here, so a drag already under way still ends properly if a menu has
    // opened meanwhile.
    if (!bEnableDrag || !bDrag || !Panel(kCentre)) return;
    PlaceCentre(FingerWorld(eventData, 100).x + diffPos.x);
    speedX = std::clamp(Panel(kCentre)->transform()->position().x - prevX, -speedLimit, speedLimit);
    bDrag = false;
    bInertia = true;
}

// Speed falls by a fifth each step and stops below 0.05. A release at 0.3 lasts eight moving steps
// and covers about 1 unit; if that passes the threshold the room changes, otherwise the panel
// snaps back.
void ItemsSlider::FixedUpdate() {
    if (!b_Enabled || !bInertia || !Panel(kCentre)) return;
    speedX *= 0.8f;
    if (speedX > -0.05f && speedX < 0.05f) {
        bInertia = false;
        speedX = 0;
    }
    PlaceCentre(Panel(kCentre)->transform()->position().x + speedX);
    const float x = Panel(kCentre)->transform()->position().x;
    if (x < -nextItemTresholdX || x > nextItemTresholdX) {
        bInertia = false;
        // Both step methods start Snap themselves; the last branch covers an end room, where there
        // is nothing to step to.
        if (x < -nextItemTresholdX && ActiveItemNo < kLastSlot)
            ChangeNext();
        else if (x > nextItemTresholdX && ActiveItemNo > 1)
            ChangePrevious();
        else
            StartRoutine("Snap", Snap());
    } else if (!bInertia) {
        StartRoutine("Snap", Snap());
    }
}

// Each step covers a growing share of the remaining distance: 6%, then 12%, and so on. From step
// 17 the share is capped at 1, which puts the panel exactly on startPos, and the loop ends after
// step 19. Dragging is off meanwhile, so the finger and the animation don't compete for the panel.
engine::Routine ItemsSlider::Snap() {
    bEnableDrag = false;
    for (float factor = 0.06f;; factor += 0.06f) {
        co_await engine::FixedStep();
        if (!Panel(kCentre)) co_return;
        const engine::Vector3 at = Panel(kCentre)->transform()->position();
        Panel(kCentre)->transform()->SetPosition(at + (startPos - at) * std::min(factor, 1.0f));
        FollowNeighbours();
        if (factor >= 1.1f) break;
    }
    bEnableDrag = true;
}

void ItemsSlider::OnPointerClick(engine::PointerEventData& eventData) {
    if (!b_Enabled || ActiveItemNo == 2 || !shell::MenuManager::activeMenu.get().empty()) return;
    if (BlockAll && BlockAll->blocksRaycasts) return;
    // Lifting the finger after a drag can also arrive as a click; it must not enter a room.
    if (eventData.dragging) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 viewport = camera->ScreenToViewportPoint({eventData.position.x, eventData.position.y, 0});
    if (viewport.y < 0.15f || viewport.y > 0.65f || viewport.x < inactiveX || viewport.x > 1 - inactiveX) return;
    const int room = RoomOfSlot(ActiveItemNo);
    const GameItemData* data = GameData::Room(room);
    if (!data || !data->unlocked) return;
    // Order matters: CarouselSelected reads roomNo, and b_Enabled is cleared first so that a
    // second tap can't select again.
    Gameplay::roomNo = room;
    b_Enabled = false;
    if (HomeScene* home = HomeScene::Instance()) home->CarouselSelected();
    if (BlockAll) BlockAll->blocksRaycasts = true;
}

// UkloniNativeAds and SetRooms can also be called by name, outside the set-up order in SetUpAfter;
// both tolerate being run again.
void ItemsSlider::RegisterMethods(engine::MethodRegistrar<ItemsSlider>& m) {
    m.Add("btnNext", &ItemsSlider::btnNext)
        .Add("btnPrevious", &ItemsSlider::btnPrevious)
        .Add("SetRooms", &ItemsSlider::SetRooms)
        .Add("UkloniNativeAds", &ItemsSlider::UkloniNativeAds);
}

}  // namespace classroom
