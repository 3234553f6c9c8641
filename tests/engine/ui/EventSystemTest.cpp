/*
 * Plays touches and mouse input against small scenes and checks which object receives which
 * pointer event, and in what order. Input is injected first and takes effect when a frame runs;
 * the event system then looks for hits, walks up to an object that handles the event and calls it.
 * Handlers append "object.event" to a shared journal, and Calls picks the entries that contain a
 * given text. The journal grows through a test, so an expected list covers everything since its
 * start or its last clear.
 */
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/support/CaseNames.h"
#include "tests/support/UITestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EventSystemTest : public UITest {};

// Reduces hits to object names in the order given, topmost first.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const RaycastResult& h : hits) out.push_back(h.gameObject->name);
    return out;
}

// Three rules are combined. A child lies above its parent, a later sibling above an earlier one
// and its children, and a canvas with a higher sorting order above the others. Among equal orders
// the later canvas wins, so OnLaterCanvas lies above all of the fixture's canvas but below
// OnTopCanvas.
TEST_F(EventSystemTest, RayCastsFindTheTopmostGraphicFirst) {
    GameObject* back = Element("Back", {0, 0, 400, 400});
    Element("Front", {100, 100, 100, 100}, back->transform());
    Element("Later", {150, 150, 250, 250});
    GameObject* topCanvas = GameObject::Create<RectTransform>("TopCanvas");
    topCanvas->AddComponent<Canvas>()->sortingOrder = 1;
    Element("OnTopCanvas", {0, 0, 300, 300}, topCanvas->transform());
    GameObject* equalCanvas = GameObject::Create<RectTransform>("LaterCanvas");
    equalCanvas->AddComponent<Canvas>();
    Element("OnLaterCanvas", {0, 0, 300, 300}, equalCanvas->transform());

    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll({160, 160})),
                ElementsAre("OnTopCanvas", "OnLaterCanvas", "Later", "Front", "Back"));
    // This point is outside Front, which ends at 200, and outside both extra canvases' elements,
    // which end at 300.
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll({350, 350})), ElementsAre("Later", "Back"));
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll({500, 500})), IsEmpty());
}

// A scale of zero cannot be inverted, so mapping the pointer back into such a rect gives no usable
// point. The test asks once where the rects used to be and once far away, because a bad mapping
// could match anywhere. One zero axis is enough to count as nothing.
TEST_F(EventSystemTest, AGraphicShrunkToNothingCatchesNoPointer) {
    GameObject* shrunk = Element("Shrunk", {0, 0, 100, 100});
    shrunk->transform()->SetLocalScale({0, 0, 1});
    GameObject* flat = Element("Flat", {0, 0, 100, 100});
    flat->transform()->SetLocalScale({1, 0, 1});
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll({50, 50})), IsEmpty());
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll({900, 900})), IsEmpty());
}

// The target lies under a cover; the cover is set up in different ways.
struct CoverCase {
    const char* name;
    // Runs once both objects exist, just before the tap.
    std::function<void(GameObject& cover)> setUp;
    bool targetGetsPress;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class CoverTest : public EventSystemTest, public ::testing::WithParamInterface<CoverCase> {};

// The cover is created after the target and spans 0 to 400, so it lies on top of the tapped point
// unless its setup takes it out of the hit test.
TEST_P(CoverTest, DecidesWhetherThePressReachesTheTarget) {
    Logged("Target", {100, 100, 200, 200});
    GameObject* cover = Element("Cover", {0, 0, 400, 400});
    GetParam().setUp(*cover);
    Tap({150, 150});
    EXPECT_EQ(!Calls("Target.Down").empty(), GetParam().targetGetsPress);
}

// What counts is whether the cover takes part in hit-testing, not whether it can be seen: a clear
// colour or a group alpha of 0 still catches the press. The cover steps aside when its image is
// off, its raycastTarget is false, its object is inactive or its group does not block.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    // clang-format off
    ::testing::Values(
        CoverCase{"FullyTransparentStillCatches",
                  [](GameObject& c) { c.GetComponent<RawImage>()->SetColor(Color::clear()); }, false},
        CoverCase{"SwitchedOffGraphicLetsThrough", [](GameObject& c) { c.GetComponent<RawImage>()->SetEnabled(false); },
                  true},
        CoverCase{"NoRaycastTargetLetsThrough", [](GameObject& c) { c.GetComponent<RawImage>()->raycastTarget = false; },
                  true},
        CoverCase{"InactiveLetsThrough", [](GameObject& c) { c.SetActive(false); }, true},
        CoverCase{"NonBlockingGroupLetsThrough",
                  [](GameObject& c) { c.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        CoverCase{"BlockingGroupSwallows", [](GameObject& c) { c.AddComponent<CanvasGroup>()->alpha = 0; }, false},
        CoverCase{"SwitchedOffGroupHasNoEffect",
                  [](GameObject& c) {
                      auto* g = c.AddComponent<CanvasGroup>();
                      g->blocksRaycasts = false;
                      // The group is switched off after its flag was set, so the flag no longer
                      // applies and the cover catches the press again.
                      g->SetEnabled(false);
                  },
                  false}),
    // clang-format on
    CaseName());

TEST_F(EventSystemTest, NonBlockingParentGroupIsOverriddenByAChildThatIgnoresIt) {
    Logged("Target", {100, 100, 200, 200});
    GameObject* panel = Element("Panel", {0, 0, 400, 400});
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Takes the panel's own image out of the test, so that Inner is the one graphic that can come
    // between the pointer and the target.
    panel->GetComponent<RawImage>()->raycastTarget = false;
    GameObject* inner = Element("Inner", {0, 0, 400, 400}, panel->transform());
    Tap({150, 150});
    // Inner has no group of its own yet and follows the panel's, which lets the press through.
    EXPECT_THAT(Calls("Target.Down"), ElementsAre("Target.Down"));

    // Inner now stops listening to the panel and blocks with its own default setting.
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    // Without this the press from the first half would still be found below.
    journal_.clear();
    Tap({150, 150});
    EXPECT_THAT(Calls("Target.Down"), IsEmpty());
}

// The child is hit but handles nothing, so the events go to Outer. A lifted finger no longer
// hovers over anything, which is why a tap ends with an exit after the click.
TEST_F(EventSystemTest, HandlersAreFoundOnTheNearestAncestor) {
    PointerLog* outer = Logged("Outer", {0, 0, 400, 400});
    Element("Child", {10, 10, 50, 50}, outer->transform());
    Tap({20, 20});
    EXPECT_THAT(journal_, ElementsAre("Outer.Enter", "Outer.Down", "Outer.Up", "Outer.Click", "Outer.Exit"));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
    auto* a = Element("A", {0, 0, 100, 100})->AddComponent<Button>();
    auto* b = Element("B", {200, 0, 100, 100})->AddComponent<Button>();
    int clicksA = 0, clicksB = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });

    Tap({50, 50});
    EXPECT_EQ(clicksA, 1);

    // Pressed on A and released on B: neither gets a click, since press and release must meet on
    // the same object.
    Press({50, 50});
    MoveTo({250, 50});
    Release();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // Leaving and coming back does not spoil the press. The move is far beyond the drag threshold,
    // but no object here handles drags, so no drag begins that could cancel the click.
    Press({50, 50});
    MoveTo({250, 50});
    MoveTo({50, 50});
    Release();
    EXPECT_EQ(clicksA, 2);
}

// Like the game's press-and-hold buttons: sliding off makes the button unpressable.
class DisarmOnExit : public BehaviourOf<DisarmOnExit>, public IPointerExitHandler {
public:
    void OnPointerExit(PointerEventData&) override { GetComponent<Button>()->SetInteractable(false); }
};

// The same path as a press that slides off and returns, which would normally click. Here the exit
// has made the button non-interactable by the time the finger is lifted, so the state at release
// decides.
TEST_F(EventSystemTest, NoClickAfterSlidingOffAButtonThatBecameNonInteractable) {
    GameObject* go = Element("Button", {0, 0, 100, 100});
    auto* button = go->AddComponent<Button>();
    go->AddComponent<DisarmOnExit>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press({50, 50});
    MoveTo({300, 50});
    MoveTo({50, 50});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->interactable());
}

TEST_F(EventSystemTest, GroupThatIsNotInteractableMakesButtonsInert) {
    GameObject* panel = Element("Panel", {0, 0, 400, 400});
    panel->AddComponent<CanvasGroup>()->interactable = false;
    auto* button = Element("Button", {0, 0, 100, 100}, panel->transform())->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    // IsInteractable() takes the groups above into account; the button's own flag is never changed
    // in this test.
    EXPECT_FALSE(button->IsInteractable());
}

// The default threshold is 10 pixels, and reaching it is enough: 59 - 50 = 9 starts nothing, 60 -
// 50 = 10 does. The move that starts the drag also delivers the first Drag event.
TEST_F(EventSystemTest, DragBeginsAfterTheThresholdAndEndsAtTheDragger) {
    Logged("Item", {0, 0, 100, 100});
    Logged("Target", {300, 0, 100, 100});
    Press({50, 50});
    MoveTo({59, 50});
    EXPECT_THAT(Calls("Drag"), IsEmpty());
    MoveTo({60, 50});
    EXPECT_THAT(Calls("Item."), ElementsAre("Item.Enter", "Item.Down", "Item.BeginDrag", "Item.Drag"));
    MoveTo({60, 50});  // no movement, no drag event
    // The exit from Item comes before the Drag of the same move. The drag stays with Item even
    // though the pointer is now over Target, which gets the enter and later the drop.
    MoveTo({350, 50});
    Release();
    EXPECT_THAT(Calls("Item."), ElementsAre("Item.Enter", "Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Exit",
                                            "Item.Drag", "Item.Up", "Item.EndDrag"));
    EXPECT_THAT(Calls("Target."), ElementsAre("Target.Enter", "Target.Drop", "Target.Exit"));
}

TEST_F(EventSystemTest, DragThresholdComesFromTheEventSystem) {
    // With 40 set, a move of 30 pixels is still a press and one of 40 begins the drag.
    EventSystem::current()->pixelDragThreshold = 40;
    Logged("Item", {0, 0, 100, 100});
    Press({50, 50});
    MoveTo({80, 50});
    EXPECT_THAT(Calls("BeginDrag"), IsEmpty());
    MoveTo({90, 50});
    EXPECT_THAT(Calls("BeginDrag"), ElementsAre("Item.BeginDrag"));
}

// The button takes the press but handles no drags, so the drag goes to the list above it in the
// tree. Since the dragging object differs from the pressed one, the press is given up for good:
// returning to the button before the release does not bring the click back. The list also gets the
// drop, being the nearest handler under the pointer.
TEST_F(EventSystemTest, StartingADragFromAnotherObjectCancelsThePressOfTheButtonOnTop) {
    PointerLog* list = Logged("List", {0, 0, 400, 400});
    auto* button = Element("Button", {0, 0, 100, 100}, list->transform())->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({50, 50});
    MoveTo({70, 50});
    MoveTo({50, 50});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Calls("List."), ElementsAre("List.Enter", "List.BeginDrag", "List.Drag", "List.Drag", "List.Drop",
                                            "List.EndDrag", "List.Exit"));
}

TEST_F(EventSystemTest, SwitchedOffComponentGetsNoFurtherDragEvents) {
    PointerLog* item = Logged("Item", {0, 0, 100, 100});
    Press({50, 50});
    MoveTo({80, 50});
    // Switched off in the middle of the drag, so neither the move to 90 nor the release reaches
    // it, and the drag has no EndDrag.
    item->SetEnabled(false);
    MoveTo({90, 50});
    Release();
    // "Drag" matches BeginDrag, Drag and EndDrag alike, so this list would show any of them
    // arriving late.
    EXPECT_THAT(Calls("Drag"), ElementsAre("Item.BeginDrag", "Item.Drag"));
}

TEST_F(EventSystemTest, ObjectDeactivatedDuringADragGetsNoEndOfIt) {
    PointerLog* item = Logged("Item", {0, 0, 100, 100});
    Press({50, 50});
    MoveTo({80, 50});
    item->gameObject()->SetActive(false);
    MoveTo({90, 50});
    Release();
    // Active again after the release: the old drag must not be taken up by the move that follows.
    item->gameObject()->SetActive(true);
    MoveTo({95, 50});
    EXPECT_THAT(Calls("Drag"), ElementsAre("Item.BeginDrag", "Item.Drag"));
}

TEST_F(EventSystemTest, CodeCanEndARunningDrag) {
    PointerLog* item = Logged("Item", {0, 0, 100, 100});
    // Weak on purpose: a shared pointer here would keep the event data alive and hide whether it
    // goes with the finger.
    std::weak_ptr<PointerEventData> running;
    item->react = [&](const std::string& what, PointerEventData& e) {
        // Stays empty if the data is not owned by a shared pointer, which the assertion below
        // would report before lock() is used.
        if (what == "BeginDrag") running = e.weak_from_this();
    };
    Press({50, 50});
    MoveTo({80, 50});
    ASSERT_FALSE(running.expired());
    // Sends EndDrag at once, without waiting for a frame or for the finger to be lifted.
    running.lock()->EndDrag();
    EXPECT_THAT(Calls("Drag"), ElementsAre("Item.BeginDrag", "Item.Drag", "Item.EndDrag"));
    // The finger is still down and moves another 40 pixels, well past the threshold, yet no second
    // drag begins and the release sends no second end.
    MoveTo({120, 50});
    Release();
    EXPECT_THAT(Calls("Drag"), ElementsAre("Item.BeginDrag", "Item.Drag", "Item.EndDrag"));
    EXPECT_TRUE(running.expired());  // the finger's data goes with its release
}

TEST_F(EventSystemTest, EmptyingTheDragTargetStopsDragEventsWithoutAnEnd) {
    PointerLog* item = Logged("Item", {0, 0, 100, 100});
    item->react = [](const std::string& what, PointerEventData& e) {
        // Cleared from inside the first Drag call. Unlike EndDrag() this sends nothing, so the
        // item hears no more of the drag, not even its end.
        if (what == "Drag") e.pointerDrag = nullptr;
    };
    Press({50, 50});
    MoveTo({80, 50});
    MoveTo({90, 50});
    Release();
    EXPECT_THAT(Calls("Drag"), ElementsAre("Item.BeginDrag", "Item.Drag"));
}

TEST_F(EventSystemTest, DraggingOverAnotherItemEntersIt) {
    Logged("Fruit", {0, 0, 100, 100});
    Logged("Shape", {400, 0, 100, 100});
    Press({50, 50});
    // A stop over empty space between the two items. The drag goes on, and Shape is entered when
    // the pointer arrives there later.
    MoveTo({200, 50});
    MoveTo({450, 50});
    EXPECT_THAT(Calls("Shape."), ElementsAre("Shape.Enter"));
    Release();
    // The drop comes before the exit that the lifted finger causes.
    EXPECT_THAT(Calls("Shape."), ElementsAre("Shape.Enter", "Shape.Drop", "Shape.Exit"));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    auto* a = Element("A", {0, 0, 100, 100})->AddComponent<Button>();
    auto* b = Element("B", {200, 0, 100, 100})->AddComponent<Button>();
    int clicksA = 0, clicksB = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });
    // Both touches are injected before one Frame(), so the two presses are handled in the same
    // input phase.
    Input::TouchBegin(0, {50, 50});
    Input::TouchBegin(1, {250, 50});
    Frame();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    // Lifting the second finger clicks B and leaves the press on A untouched, so the pressed
    // object is kept per finger.
    Release(1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0);
    Release(0);
    EXPECT_EQ(clicksA, 1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, PointerOverGameObjectOnlyCountsTheUserInterface) {
    Element("Panel", {0, 0, 100, 100});
    Press({500, 500});
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
    // The answer follows the finger's present position, not the place where it was pressed.
    MoveTo({50, 50});
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
}

class Thrower : public BehaviourOf<Thrower>, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// Three handlers on one object take the press: a log, the thrower, and a second log. The exception
// is caught for the one handler and its text logged, and both logs still record the press, giving
// two entries.
TEST_F(EventSystemTest, HandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    PointerLog* item = Logged("Item", {0, 0, 100, 100});
    item->gameObject()->AddComponent<Thrower>();
    item->gameObject()->AddComponent<PointerLog>();
    Tap({50, 50});
    EXPECT_TRUE(Debug::Contains("boom"));
    EXPECT_EQ(Calls("Item.Down").size(), 2u);
}

// Remembers in Update whether its object was pressed in this frame's input phase.
class PressThenUpdate : public BehaviourOf<PressThenUpdate>, public IPointerDownHandler {
public:
    bool pressed = false;
    bool seenInUpdate = false;
    void OnPointerDown(PointerEventData&) override { pressed = true; }
    // Latches the flag, so the test can tell a press seen by this Update from one that arrived too
    // late for it.
    void Update() override { seenInUpdate = seenInUpdate || pressed; }
};

TEST_F(EventSystemTest, PointerEventsComeBeforeUpdateOfTheSameFrame) {
    auto* b = Element("Item", {0, 0, 100, 100})->AddComponent<PressThenUpdate>();
    Frame();  // Start
    Input::TouchBegin(0, {50, 50});
    EXPECT_FALSE(b->pressed);  // injected input waits for the next frame
    // A single frame has to do both. If events were sent after Update, pressed would be true here
    // but seenInUpdate still false.
    Frame();
    EXPECT_TRUE(b->seenInUpdate);
}

TEST_F(EventSystemTest, WithoutAnEventSystemNoPointerEventsAreSent) {
    Logged("Item", {0, 0, 100, 100});
    // With its object inactive the event system handles no input. The tap is dropped and a message
    // is logged instead of failing silently.
    EventSystem::current()->gameObject()->SetActive(false);
    Tap({50, 50});
    EXPECT_THAT(journal_, IsEmpty());
    EXPECT_TRUE(Debug::Contains("no EventSystem"));
}

TEST_F(EventSystemTest, WorldCollidersComeAfterTheUserInterface) {
    GameObject* world = GameObject::Create("WorldThing");
    world->AddComponent<PointerLog>();
    EventSystem::SetColliderQuery([world](const EventSystem::PointerRay& ray) {
        std::vector<RaycastResult> hits;
        // Answers for the right part of the world, beyond x = 500, at any height. Both taps at x =
        // 600 would therefore hit it if nothing came first.
        if (ray.PointOnPlaneZ().x > 500) hits.push_back({Ref<GameObject>(world), ray.PointOnPlaneZ(), {}, false});
        return hits;
    });
    // Covers the lower 100 pixels and handles no events. It still keeps the first tap, at y = 50,
    // from the world object behind it; the second, at y = 500, passes above it.
    Element("Panel", {0, 0, 1000, 100});
    Tap({600, 50});
    EXPECT_THAT(Calls("WorldThing."), IsEmpty());
    Tap({600, 500});
    EXPECT_THAT(Calls("WorldThing."), ElementsAre("WorldThing.Enter", "WorldThing.Down", "WorldThing.Up",
                                                  "WorldThing.Click", "WorldThing.Exit"));
}

class MouseLog : public BehaviourOf<MouseLog> {
public:
    void OnMouseDown() override { Note("MouseDown"); }
    void OnMouseDrag() override { Note("MouseDrag"); }
    void OnMouseUp() override { Note("MouseUp"); }
    void OnMouseUpAsButton() override { Note("MouseUpAsButton"); }
    void OnMouseEnter() override { Note("MouseEnter"); }
    void OnMouseExit() override { Note("MouseExit"); }
    void Note(const std::string& what) {
        // Writes to the journal shared with PointerLog, so both kinds of callback appear in one
        // order. Nothing is recorded while no journal is set.
        if (PointerLog::journal) PointerLog::journal->push_back(name() + "." + what);
    }
};

TEST_F(EventSystemTest, MouseCallbacksComeFromTheFirstTouchOverColliders) {
    GameObject* plug = GameObject::Create("Plug");
    plug->AddComponent<MouseLog>();
    EventSystem::SetColliderQuery([plug](const EventSystem::PointerRay& ray) {
        std::vector<RaycastResult> hits;
        // The collider reaches up to x = 100, which puts 50 and 60 on it and 300 outside.
        if (ray.screenPosition.x < 100) hits.push_back({Ref<GameObject>(plug), {}, {}, false});
        return hits;
    });
    Element("ButtonOverThePlug", {0, 0, 100, 100});  // the user interface does not stop them
    Press({50, 50});
    MoveTo({60, 50});
    Release();
    // The second press sends no new MouseEnter, since lifting the finger over the plug sent no
    // exit. Sliding to 300 still gives a MouseDrag, then the exit, and the release ends with
    // MouseUp alone, because MouseUpAsButton needs the pointer to be over the plug.
    Press({50, 50});
    MoveTo({300, 50});
    Release();
    EXPECT_THAT(journal_, ElementsAre("Plug.MouseDown", "Plug.MouseEnter", "Plug.MouseDrag", "Plug.MouseUp",
                                      "Plug.MouseUpAsButton", "Plug.MouseDown", "Plug.MouseDrag", "Plug.MouseExit",
                                      "Plug.MouseUp"));
}

TEST_F(EventSystemTest, MouseIsAPointerOfItsOwn) {
    auto* button = Element("Button", {0, 0, 100, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Input::MouseDown({50, 50});
    Frame();
    // Without an argument the question is about the mouse, not about a finger.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    // Released one frame after the press, so the down and the up are handled in separate input
    // phases and together make one click.
    Input::MouseUp({50, 50});
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
