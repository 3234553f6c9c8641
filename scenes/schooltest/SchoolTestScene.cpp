/*
 * Builds the school test scene in code: a classroom with a wipeable blackboard, a teacher,
 * tappable children and three mini-game panels laid over them. Each helper makes one branch of the
 * object tree and wires its behaviour by name, through animator states, animation events and
 * persistent listeners, so those strings must match on both sides. BuildSchoolTestScene calls the
 * helpers from back to front, because later siblings are drawn over earlier ones. The game panels
 * are left switched off, and the scene's manager is created last, when the objects it works with
 * are in place.
 */
#include <memory>
#include <string>

#include "dragkit/BasicEffects_AnimatorStateManager.h"
#include "dragkit/BasicEffects_ExposeTriggerEvents.h"
#include "dragkit/BasicEffects_ItemGroupManager.h"
#include "dragkit/DragSystemEffects.h"
#include "dragkit/ItemDrag.h"
#include "dragkit/ItemDragEvents.h"
#include "dragkit/OtherBasicEffects.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/WrongAnswerShake.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/StarBurst.h"
#include "scenes/schooltest/SchoolTestArt.h"
#include "scenes/schooltest/SchoolTestScenes.h"
#include "schooltest/Difference.h"
#include "schooltest/FindTheDifferenceGameManager.h"
#include "schooltest/MatchTheColorGameManager.h"
#include "schooltest/MatchTheColorItem.h"
#include "schooltest/PuzzleGameManager.h"
#include "schooltest/PuzzlePiece.h"
#include "schooltest/PuzzleSlot.h"
#include "schooltest/SchoolTestGameManager.h"
#include "shell/MenuManager.h"
#include "shell/SoundManager.h"

namespace scenes {

namespace {

namespace p = art::palette;
namespace a = art::schooltest;
using art::AnimatedPose;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Where a game's own content hangs inside its panel. GamePanel lays this path out, and each game
// then looks it up with Find, so GamePanel has to run first.
constexpr const char* kBookPath = "AnimationHolder/BookHolder/AnimationHolder";
// Slots are 170 wide and stand 180 apart, which leaves 10 between neighbours. The whole puzzle
// board is 3 * 180 = 540 on a side.
constexpr float kSlotSize = 170;
constexpr float kPartGap = 180;
// Where the teacher's feet and the children's desks stand, from the canvas's centre.
constexpr float kFloorY = -430;

// No transition leads out of Away or out of Shown, so walking in and walking out each begin only
// when ShowStewardess or HideStewardess is played by name. The exit times then carry her on to the
// matching resting state.
std::shared_ptr<const engine::AnimatorController> TeacherAnimation() {
    // Being static, the controller is built on the first call and shared by later ones; the other
    // animation functions here work the same way.
    static const auto controller = engine::AnimatorControllerBuilder("Teacher")
                                       .State("Away")
                                       .Loop()
                                       .State("ShowStewardess", 0.6f)
                                       // Once she stands by the board she says what to do.
                                       .Event(1.0f, "Effect_ActivateOneByOneForward", false)
                                       .State("Shown")
                                       .Loop()
                                       .State("HideStewardess", 0.6f)
                                       .Transition("ShowStewardess", "Shown")
                                       .ExitTime(1.0f)
                                       .Transition("HideStewardess", "Away")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// A speech cloud floats in when its child's turn comes.
std::shared_ptr<const engine::AnimatorController> CloudAnimation() {
    // The event sits at time 0, so the fade begins with the state itself. Its handler is expected
    // beside the animator, which is why Children adds OtherBasicEffects to the cloud.
    static const auto controller =
        engine::AnimatorControllerBuilder("Cloud").State("CloudShown").Event(0.0f, "Effect_SoftAppear", 0.05f).Build();
    return controller;
}

// A slot's light, up while one piece or more is held over the slot (its "Counter").
std::shared_ptr<const engine::AnimatorController> SlotLightAnimation() {
    // The count is whole, so "greater than 0" and "less than 1" split it with no gap: 1 or more
    // lights up, 0 goes dark. A piece that only brushes the slot still gets a full rise, since
    // LightUp leaves only at its end; Lit then sees a count of 0 and goes on to LightDown.
    static const auto controller = engine::AnimatorControllerBuilder("SlotLight")
                                       .Int(dragkit::BasicEffects_AnimatorStateManager::kCounterParameter)
                                       .State("Off")
                                       .Loop()
                                       .State("LightUp", 0.15f)
                                       .State("Lit")
                                       .Loop()
                                       .State("LightDown", 0.15f)
                                       .Transition("Off", "LightUp")
                                       .Greater("Counter", 0)
                                       .Transition("LightUp", "Lit")
                                       .ExitTime(1.0f)
                                       .Transition("Lit", "LightDown")
                                       .Less("Counter", 1)
                                       .Transition("LightDown", "Off")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// The sponge scrubs from side to side while it is on the chalk.
std::shared_ptr<const engine::AnimatorController> SpongeAnimation() {
    // The two wipe states hand over to each other for ever, 0.15 seconds each. Neither leads back
    // to SpongeIdle, so scrubbing both starts and stops by playing a state by name, as Board does.
    static const auto controller = engine::AnimatorControllerBuilder("Sponge")
                                       .State("SpongeIdle")
                                       .Loop()
                                       .State("SpongeWipeLeft", 0.15f)
                                       .State("SpongeWipeRight", 0.15f)
                                       .Transition("SpongeWipeLeft", "SpongeWipeRight")
                                       .ExitTime(1.0f)
                                       .Transition("SpongeWipeRight", "SpongeWipeLeft")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> PointingAnimation() {
    // The two poses have no transition between them, so the teacher changes pose only when a state
    // is played by name.
    static const auto controller = engine::AnimatorControllerBuilder("TeacherPose")
                                       .State("CharacterIdle")
                                       .Loop()
                                       .State("CharacterIdle_Pointing")
                                       .Loop()
                                       .Build();
    return controller;
}

// The teacher walks in behind the children's desks and stands on the floor between the first two of them, so
// that she hides none of them.
GameObject* Teacher(Transform* graphics) {
    // Poses are local positions from the canvas's centre: she walks in from the left to beside the board.
    const Vector3 away{-1900, kFloorY + a::kTeacherSize.y / 2, 0}, shown{-440, away.y, 0};
    // She is placed where the Away pose holds her, so the first animated frame does not move her.
    // Her height is -430 + 496 / 2 = -182, because the position is that of her centre and her feet
    // belong on the floor line.
    GameObject* teacher = UiObject("Teacher", graphics, Place::At({0.5f, 0.5f}, {away.x, away.y}, a::kTeacherSize));
    teacher->AddComponent<engine::Animator>(TeacherAnimation());
    // Each move starts where the state before it ended, so she never jumps between states. The
    // names have to be those of TeacherAnimation.
    teacher->AddComponent<AnimatedPose>()->poses = {
        AnimatedPose::Move("Away", away, away), AnimatedPose::Move("ShowStewardess", away, shown),
        AnimatedPose::Move("Shown", shown, shown), AnimatedPose::Move("HideStewardess", shown, away)};
    // The pose has an animator and an object of its own, so pointing and walking can run at once.
    // The bubble and the words hang below it and travel with her.
    GameObject* pose = UiObject("AnimationHolder", teacher->transform(), Place::Fill());
    pose->AddComponent<engine::Animator>(PointingAnimation());
    UiImage("Picture", pose->transform(), a::Teacher(), Place::Fill())->raycastTarget = false;
    // A bubble beside her head, its tail towards her, clear of the Home button on every screen: a picture of
    // what to do over her words.
    const Vector2 bubble{a::kBubbleSize.x / 2 - 40, a::kBubbleSize.y / 2 - 80};
    // Measured from her top right corner, the bubble's centre is at (260, 120). Its left edge thus
    // reaches 40 back over her and its lower edge 80 down beside her head.
    UiImage("Bubble", pose->transform(), a::TeacherBubble(), Place::At({1, 1}, bubble, a::kBubbleSize))->raycastTarget =
        false;
    // The line of speech covers 10 above to 50 below the bubble's centre, and the hint covers 50
    // to 94 below it, so the two meet without overlapping. Changing either height means moving the
    // other line.
    engine::Text* speech = UiText("Speech", pose->transform(), "Test time!",
                                  Place::At({1, 1}, {bubble.x, bubble.y - 20}, {540, 60}), 48, p::Ink);
    engine::Text* hint = UiText("Hint", pose->transform(), "Tap the child with a cloud!",
                                Place::At({1, 1}, {bubble.x, bubble.y - 72}, {540, 44}), 30, p::Ink);
    hint->gameObject()->SetActive(false);
    // This group sits beside the walking animator, whose ShowStewardess state fires
    // Effect_ActivateOneByOneForward at its end. The order of the items counts: the greeting
    // first, then the hint, which starts out hidden.
    teacher->AddComponent<dragkit::BasicEffects_ItemGroupManager>()->items = {speech->gameObject(), hint->gameObject()};
    return teacher;
}

// A point of the classroom picture (480 x 270 pixels, filling the screen) as an anchor.
Vector2 OnClassroom(float x, float y) { return {x / 480, y / 270}; }

// Chalk on the board and a sponge in its corner. Held on the chalk, the sponge scrubs, and every stay wipes
// an eighth of the chalk away; once it is clean the sponge goes back to its corner, as it does when let go.
void Board(Transform* graphics) {
    // The board fills its parent, so anchors from OnClassroom stay on the same spot of the
    // classroom picture at any screen shape. The chalk's (235, 215), for instance, becomes about
    // (0.49, 0.80).
    Transform* board = UiObject("Board", graphics, Place::Fill())->transform();
    engine::Image* chalk = UiImage("Chalk", board, a::Chalk(), Place::At(OnClassroom(235, 215), {0, 0}, {520, 160}));
    chalk->raycastTarget = false;
    // The contact area matches the chalk's rectangle. It is a trigger, so it reports the sponge
    // without pushing against it.
    auto* chalkArea = chalk->gameObject()->AddComponent<engine::BoxCollider2D>();
    chalkArea->SetSize({520, 160});
    chalkArea->SetIsTrigger(true);
    auto* wiping = chalk->gameObject()->AddComponent<dragkit::DragSystemEffects>();
    // Switched on by the sponge while it touches the chalk.
    wiping->SetEnabled(false);

    // Dragging moves this outer object, while the scrubbing moves only the picture inside it. Kept
    // apart, the two never fight over one position, and the collider stays steady while the
    // picture swings.
    GameObject* sponge = UiObject("Sponge", board, Place::At(OnClassroom(285, 172), {0, 0}, {150, 80}));
    GameObject* scrub = UiImage("AnimationHolder", sponge->transform(), a::Sponge(), Place::Fill())->gameObject();
    scrub->AddComponent<engine::Animator>(SpongeAnimation());
    // The wipes are offsets from the sponge's own centre, and each ends where the other begins:
    // -14 to 14, then 14 to -14. The swing therefore repeats without a jump.
    scrub->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("SpongeIdle", {0, 0, 0}, {0, 0, 0}),
                                                  AnimatedPose::Move("SpongeWipeLeft", {-14, 0, 0}, {14, 0, 0}),
                                                  AnimatedPose::Move("SpongeWipeRight", {14, 0, 0}, {-14, 0, 0})};
    auto* scrubbing = scrub->AddComponent<dragkit::OtherBasicEffects>();
    sponge->AddComponent<engine::BoxCollider2D>()->SetSize({120, 60});
    // Kinematic, so that the drag places the sponge rather than gravity or forces. It must never
    // sleep, or holding it still on the chalk could stop the stay events that do the wiping.
    auto* body = sponge->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);

    auto* drag = sponge->AddComponent<dragkit::ItemDragEvents>();
    // The chalk's collider is the drag's one target, so the enter, stay and exit listeners below
    // are about the chalk.
    drag->targets = {engine::Ref<engine::Collider2D>(chalkArea)};
    drag->scaleWhenGrabbed = true;
    drag->scaleVector = {1.15f, 1.15f, 1};
    drag->itemBeginDrag.AddPersistentInstanceListener<shell::SoundManager>("Play_ButtonClick");
    drag->itemTriggerEnter.AddPersistentListener(scrubbing, "Effect_PlayAnimation", std::string("SpongeWipeLeft"));
    // A full opacity of 1 is used up after 1 / 0.125 = 8 stays.
    drag->itemTriggerStay.AddPersistentListener(wiping, "FadeImage", -0.125f);
    // Without this the sponge would go on scrubbing in mid-air, as the wipe states never end by
    // themselves.
    drag->itemTriggerExit.AddPersistentListener(scrubbing, "Effect_PlayAnimation", std::string("SpongeIdle"));
    drag->itemEndDrag.AddPersistentListener(drag, "BackToStartPosition");
    // This sends the sponge home while it may still be held; the listener on itemEndDrag covers
    // letting go before the chalk is clean.
    wiping->targetDone.AddPersistentListener(drag, "BackToStartPosition");
}

void Children(Transform* canvas) {
    Transform* holder = UiPath(canvas, "SceneGraphics/Characters/AnimationHolder")->transform();
    for (int i = 0; i < schooltest::SchoolTestGameManager::kChildCount; ++i) {
        // The centres fall at x = -660, -220, 220 and 660. The teacher stops at -440, halfway
        // between the first two: she spans -560 to -320, exactly the space between desks that end
        // at -560 and begin at -320. Changing the spacing or either width brings an overlap.
        const Vector2 at{-660.0f + 440.0f * i, kFloorY + a::kChildSize.y / 2};
        // Object names count from 1, while the pictures count from 0: Child1 shows Child(0).
        engine::Button* child =
            UiButton("Child" + std::to_string(i + 1), holder, a::Child(i), Place::At({0.5f, 0.5f}, at, a::kChildSize));
        ClickSound(child);
        // The cloud hangs under the child's AnimationHolder rather than the button itself, so it
        // follows whatever moves that holder.
        GameObject* cloud = UiImage("Cloud", UiPath(child->transform(), "AnimationHolder")->transform(),
                                    a::SpeechCloud(), Place::At({0.5f, 1}, {90, 70}, {220, 165}))
                                ->gameObject();
        cloud->AddComponent<engine::Animator>(CloudAnimation());
        cloud->AddComponent<dragkit::OtherBasicEffects>();
        // A tap on the cloud reaches the child's button, its nearest ancestor that takes clicks.
        cloud->SetActive(false);
    }
}

// A game panel: full screen, with its own opacity, over the classroom until the game fades it out.
GameObject* GamePanel(Transform* canvas, const std::string& name) {
    // With no sprite, the panel is a plain sheet of black at 35 percent, which dims the classroom
    // around the page.
    GameObject* panel = UiImage(name, canvas, nullptr, Place::Fill(), {0, 0, 0, 0.35f})->gameObject();
    // One group fades the page and all that lies on it together, with no need to touch each
    // picture's colour.
    panel->AddComponent<engine::CanvasGroup>();
    // The page goes in before the rest of the path is made, so it comes first under BookHolder and
    // the game's content is drawn over it.
    UiImage("Page", UiPath(panel->transform(), "AnimationHolder/BookHolder")->transform(), a::BookPage(),
            Place::At({0.5f, 0.5f}, {0, -20}, {1600, 900}));
    UiPath(panel->transform(), kBookPath);
    return panel;
}

// A button on the white face that says what it does by its picture.
engine::Button* IconButton(const std::string& name, Transform* parent, const Place& place,
                           std::shared_ptr<engine::Sprite> icon) {
    engine::Button* button = LabelledButton(name, parent, a::ButtonFace(), place, {"", 44, p::Ink});
    // The icon takes no taps, so a tap in the middle of the button still lands on its face.
    UiImage("Icon", button->transform(), std::move(icon), Place::At({0.5f, 0.5f}, {0, 3}, {90, 90}))->raycastTarget =
        false;
    ClickSound(button);
    return button;
}

// The button comes back without an action; each caller connects it to the Help of its own game.
engine::Button* HelpButton(GameObject* panel) {
    return IconButton("ButtonHelp", panel->transform(), Place::At({1, 1}, {-130, -100}, {160, 110}), a::HelpIcon());
}

// The parts come in slot order, so a part's index is also the index of the slot it belongs to.
std::shared_ptr<schooltest::PuzzleData> Puzzles() {
    auto data = std::make_shared<schooltest::PuzzleData>();
    for (int i = 0; i < a::kPuzzleCount; ++i) data->puzzles.push_back({a::PuzzlePicture(i), a::PuzzleParts(i)});
    return data;
}

// The glow around a slot while a piece is held over it.
engine::Animator* SlotLight(Transform* parent, const std::string& name, Vector2 at) {
    // The glow is 24 larger than the slot, which leaves a rim of 12 showing on each side.
    engine::Image* glow = UiImage(name, parent, a::PuzzleSlotFrame(),
                                  Place::At({0.5f, 0.5f}, at, {kSlotSize + 24, kSlotSize + 24}), p::Yellow);
    glow->raycastTarget = false;
    // It starts transparent, in agreement with the Off pose, so no light flashes before the
    // animator first runs.
    glow->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* animator = glow->gameObject()->AddComponent<engine::Animator>(SlotLightAnimation());
    glow->gameObject()->AddComponent<AnimatedPose>()->poses = {
        AnimatedPose::Fade("Off", 0, 0), AnimatedPose::Fade("LightUp", 0, 1), AnimatedPose::Fade("Lit", 1, 1),
        AnimatedPose::Fade("LightDown", 1, 0)};
    return animator;
}

// Lays the puzzle out in two halves, the slots on the left and the loose pieces on the right.
// Slots and pieces meet only through their trigger contacts: a slot counts them for its light, and
// a piece's drag events tell it when it is picked up and let go.
void PuzzleGame(Transform* canvas) {
    GameObject* panel = GamePanel(canvas, "MiniGamePuzzle");
    auto* game = panel->AddComponent<schooltest::PuzzleGameManager>();
    game->data = Puzzles();
    Transform* book = panel->transform()->Find(kBookPath);
    const Vector2 board{-430, -30};
    game->darkenPuzzleImage =
        UiImage("DarkenPuzzleImage", book, nullptr, Place::At({0.5f, 0.5f}, board, {3 * kPartGap, 3 * kPartGap}),
                {0.3f, 0.3f, 0.35f, 1});
    game->darkenPuzzleImage->raycastTarget = false;

    // Below the slots: a slot's first child must be the piece in it.
    Transform* lights =
        UiObject("SlotLights", book, Place::At({0.5f, 0.5f}, board, {3 * kPartGap, 3 * kPartGap}))->transform();
    // It has the same place and size as the lights' holder, so one position serves both a slot and
    // its light.
    GameObject* slots = UiObject("PuzzleHolder", book, Place::At({0.5f, 0.5f}, board, {3 * kPartGap, 3 * kPartGap}));
    for (int i = 0; i < schooltest::PuzzleGameManager::kPartCount; ++i) {
        // Turns the index into a column and a row, with whole-number division giving the row and y
        // pointing up. Slot 0 is at (-180, 180), top left; slot 5 has column 2 and row 1, so it is
        // at (180, 0).
        const Vector2 at{(i % 3 - 1) * kPartGap, (1 - i / 3) * kPartGap};
        engine::Animator* light = SlotLight(lights, "Light" + std::to_string(i + 1), at);
        GameObject* slot = UiImage("Part" + std::to_string(i + 1), slots->transform(), a::PuzzleSlotFrame(),
                                   Place::At({0.5f, 0.5f}, at, {kSlotSize, kSlotSize}))
                               ->gameObject();
        slot->GetComponent<engine::Image>()->raycastTarget = false;
        slot->tag = schooltest::PuzzleSlot::kTag;
        auto* trigger = slot->AddComponent<engine::BoxCollider2D>();
        // Smaller than the slot, so a piece snaps only when it is brought well over its place.
        trigger->SetSize({kSlotSize * 0.4f, kSlotSize * 0.4f});
        trigger->SetIsTrigger(true);
        slot->AddComponent<schooltest::PuzzleSlot>();
        // The counter lives on the slot but drives the light's animator, which stands in another
        // branch. With two pieces over one slot the count is 2; when one leaves it falls to 1 and
        // the light stays up.
        auto* lightCounter = slot->AddComponent<dragkit::BasicEffects_AnimatorStateManager>();
        lightCounter->anim = light;
        auto* contacts = slot->AddComponent<dragkit::BasicEffects_ExposeTriggerEvents>();
        contacts->triggerEnter.AddPersistentListener(lightCounter, "Effect_IncreaseStateCounter");
        contacts->triggerExit.AddPersistentListener(lightCounter, "Effect_DecreaseStateCounter");
    }
    game->puzzleHolder = slots;

    // A bare holder with a single child of slot size. The pieces all share this one holder.
    GameObject* parts = UiObject("PartsHolder", book, Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    UiObject("Part", parts->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize}));

    GameObject* pieces = UiObject("PiecesHolder", book, Place::At({0.5f, 0.5f}, {430, -30}, {600, 600}));
    for (int i = 0; i < schooltest::PuzzleGameManager::kPartCount; ++i) {
        // The same index sum as for the slots, with a wider step of 200, so piece 0 lies at (-200,
        // 200) from the middle of the shelf.
        const Vector2 at{(i % 3 - 1) * 200.0f, (1 - i / 3) * 200.0f};
        // The pieces are made without a picture and differ only in name and place, so nothing here
        // ties a piece to a slot.
        GameObject* piece =
            UiImage("Piece" + std::to_string(i + 1), pieces->transform(), nullptr,
                    Place::At({0.5f, 0.5f}, at,
                              {schooltest::PuzzleGameManager::kPieceSize, schooltest::PuzzleGameManager::kPieceSize}))
                ->gameObject();
        // At normal scale the squares of piece and slot are both 0.4 * 170 = 68 wide, so they
        // touch when the centres are less than 68 apart each way. Neighbouring slot squares have
        // 112 between them, so one piece cannot touch two slots at once. Larger squares would put
        // that at risk.
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({kSlotSize * 0.4f, kSlotSize * 0.4f});
        // Set up like the sponge: moved by the drag alone, and kept awake so that contacts are
        // still reported when a piece is held still.
        auto* body = piece->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
        auto* drag = piece->AddComponent<dragkit::ItemDrag>();
        drag->backToStartPosition = true;
        auto* puzzlePiece = piece->AddComponent<schooltest::PuzzlePiece>();
        puzzlePiece->PartsHolder = parts;
        drag->beginDrag.AddPersistentListener(puzzlePiece, "ScaleToTarget");
        drag->endDrag.AddPersistentListener(puzzlePiece, "DragEndedCallback");
        // A piece that snaps into its slot is let go of by its switched-off drag, which tells no end of the
        // drag: one that is let go of anywhere else is in the wrong place, and shakes there before it glides
        // back to the shelf.
        dragkit::OtherBasicEffects* shake = ShakesOnWrongAnswer(piece);
        drag->endDrag.AddPersistentListener(shake, "Effect_PlayAnimation", std::string(kWrongAnswerState));
        // Picking a piece up again in the middle of its shake stops the shake, so it does not
        // tremble under the finger.
        drag->beginDrag.AddPersistentListener(shake, "Effect_PlayAnimation", std::string(kStillState));
    }
    game->piecesHolder = pieces;
    // Switched off only after everything inside it has been built and wired.
    panel->SetActive(false);
}

// Sets fruits on the left against shapes on the right, each item with a line of its own. A fruit
// and a shape belong together when their indexes are equal, whatever rows they stand in.
void MatchTheColorGame(Transform* canvas) {
    GameObject* panel = GamePanel(canvas, "MiniGameMatchTheColor");
    auto* game = panel->AddComponent<schooltest::MatchTheColorGameManager>();
    Transform* book = panel->transform()->Find(kBookPath);
    // Builds one column. The picture argument is the function that draws an item from its index,
    // so the same code serves fruits and shapes.
    const auto column = [&](const char* name, float x, auto picture, int shift) {
        Transform* holder = UiObject(name, book, Place::At({0.5f, 0.5f}, {x, -30}, {200, 840}))->transform();
        for (int i = 0; i < a::kColourPairCount; ++i) {
            // The shapes stand in another order than the fruits, so each line crosses the page.
            const int index = (i + shift) % a::kColourPairCount;
            // The rows stand at 300, 100, -100 and -300; items 170 high leave 30 between them.
            const Vector2 at{0, 300.0f - 200.0f * i};
            // The name follows the pair's index and not the row: the top shape, with index 2, is
            // ColorShape3.
            GameObject* item = UiImage(std::string(name) + std::to_string(index + 1), holder, picture(index),
                                       Place::At({0.5f, 0.5f}, at, {170, 170}))
                                   ->gameObject();
            // The line starts at the item's centre; the game moves only its end.
            auto* line = UiObject("Line", item->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}))
                             ->AddComponent<engine::UILineRenderer>();
            // Both ends start on the same point, so there is no visible line until the end is
            // moved. Two points have to be there for that end to exist.
            line->points = {{0, 0}, {0, 0}};
            line->thickness = 14;
            line->SetColor(a::PairColour(index));
            line->raycastTarget = false;
            auto* matching = item->AddComponent<schooltest::MatchTheColorItem>();
            matching->index = index;
            matching->mismatched.AddPersistentListener(ShakesOnWrongAnswer(item), "Effect_PlayAnimation",
                                                       std::string(kWrongAnswerState));
        }
    };
    column("Fruits", -450, a::Fruit, 0);
    // A shift of 2 gives the shapes the order 2, 3, 0, 1 from the top. Each one is then two rows,
    // or 400, away from the row of its fruit, and no pair stands level.
    column("ColorShape", 450, a::ColourShape, 2);
    HelpButton(panel)->onClick.AddPersistentListener(game, "Help");
    // Added to the panel after the page, so it lies over the items. It starts fully transparent
    // and takes no taps, so it cannot get in the way of the game.
    GameObject* hand = UiImage("HandPointer", panel->transform(), a::HandPointer(),
                               Place::At({0.5f, 0.5f}, {0, 0}, {130, 156}), {1, 1, 1, 0})
                           ->gameObject();
    hand->GetComponent<engine::Image>()->raycastTarget = false;
    panel->SetActive(false);
}

std::shared_ptr<schooltest::FindTheDifferenceData> DifferenceLevels() {
    auto data = std::make_shared<schooltest::FindTheDifferenceData>();
    for (int level = 0; level < a::kDifferenceLevelCount; ++level) {
        // The left picture comes first and the right one second; the list of differences starts
        // empty and is filled below.
        schooltest::FindTheDifferenceLevel entry{
            a::DifferencePicture(level, false), a::DifferencePicture(level, true), {}};
        for (const a::DifferenceSpot& spot : a::DifferenceSpots(level)) {
            schooltest::DifferenceObject difference;
            difference.pictureId =
                spot.onRight ? schooltest::DifferencePicture::RightPicture : schooltest::DifferencePicture::LeftPicture;
            // The spots are used without scaling. That holds because the pictures are shown at
            // exactly kDifferencePictureSize, with the origin at the centre; another size on the
            // page would shift every spot.
            difference.anchoredPosition3D = {spot.centre.x, spot.centre.y, 0};
            difference.sizeDelta = spot.size;
            entry.differences.push_back(difference);
        }
        data->levels.push_back(std::move(entry));
    }
    return data;
}

void FindTheDifferenceGame(Transform* canvas) {
    GameObject* panel = GamePanel(canvas, "MiniGameFindTheDifference");
    Transform* book = panel->transform()->Find(kBookPath);
    // Pictures 720 wide at -390 and 390 span -750 to -30 and 30 to 750. That leaves 60 between
    // them and 50 to each edge of the 1600 wide page.
    for (const auto& [name, x] : {std::pair{"LeftPicture", -390.0f}, std::pair{"RightPicture", 390.0f}}) {
        engine::Image* picture =
            UiImage(name, book, nullptr, Place::At({0.5f, 0.5f}, {x, -30}, a::kDifferencePictureSize));
        // A tap on the picture away from its differences is a wrong answer: the picture shakes. The differences
        // lie over this layer, so that a tap on one, found or not, never reaches it.
        engine::Image* misses = UiImage("Misses", picture->transform(), nullptr, Place::Fill(), engine::Color::clear());
        misses->gameObject()->AddComponent<engine::EventTrigger>()->pointerClick.AddPersistentListener(
            ShakesOnWrongAnswer(picture->gameObject()), "Effect_PlayAnimation", std::string(kWrongAnswerState));
        // An empty layer over the whole picture, named by the game manager's own constant so that
        // the two cannot drift apart.
        UiObject(schooltest::FindTheDifferenceGameManager::kDifferencesName, picture->transform(), Place::Fill());
    }
    // Made once the pictures it finds on creation are there.
    auto* game = panel->AddComponent<schooltest::FindTheDifferenceGameManager>();
    game->m_data = DifferenceLevels();
    game->selectorCircleSprite = a::SelectorCircle();
    HelpButton(panel)->onClick.AddPersistentListener(game, "Help");
    panel->SetActive(false);
}

// A solved game bursts into stars over the page as it fades.
engine::ParticleSystem* SolvedBurst(Transform* canvas) {
    return art::StarBurstOnce(UiObject("SolvedBurst", canvas, Place::At({0.5f, 0.5f}, {}, {400, 400})), 2, 400);
}

// Home and Finish both lead to the map. Because this runs after the games are built, the buttons
// lie over the panels and Home can still be reached during a game.
void TopButtons(Transform* canvas, shell::MenuManager* manager) {
    Transform* top = UiObject("TopUI", canvas, Place::Fill())->transform();
    engine::Button* home = IconButton("ButtonHome", top, Place::At({0, 1}, {130, -100}, {170, 110}), a::HomeIcon());
    home->onClick.AddPersistentListener(manager, "LoadSceneWithTransition", std::string("MapScene"));
    engine::Button* finish = LabelledButton("ButtonFinish", top, a::ButtonFace(),
                                            Place::At({1, 1}, {-170, -100}, {250, 110}), {"Finish", 48, p::Green});
    ClickSound(finish);
    finish->onClick.AddPersistentListener(manager, "LoadSceneWithTransition", std::string("MapScene"));
    // Hidden from the start, so that at first Home is the only way out on show.
    finish->gameObject()->SetActive(false);
}

}  // namespace

void BuildSchoolTestScene() {
    SceneFrame frame = MenuSceneFrame(p::Cream);
    Transform* canvas = frame.canvas->transform();
    UiImage("Background", UiPath(canvas, "SceneGraphics")->transform(), a::Classroom(), Place::Fill())->raycastTarget =
        false;
    // The board comes before the teacher and she comes before the children, so she passes in front
    // of the board and behind the desks.
    Board(UiPath(canvas, "SceneGraphics")->transform());
    GameObject* teacher = Teacher(UiPath(canvas, "SceneGraphics")->transform());
    Children(canvas);
    // An object without size, so only its position matters: 40 below the middle of the canvas's
    // top edge.
    UiObject("TopLimit", canvas, Place::At({0.5f, 1}, {0, -40}, {0, 0}));
    PuzzleGame(canvas);
    MatchTheColorGame(canvas);
    FindTheDifferenceGame(canvas);
    TopButtons(canvas, frame.menuManager);
    // Made after the panels and the top buttons, so the stars are drawn over both.
    engine::ParticleSystem* solved = SolvedBurst(canvas);
    BlockAll(canvas);

    // The manager stands outside the canvas. It is handed the teacher and the burst directly, so
    // both have to be built before this point.
    auto* manager = GameObject::Create("SchoolTestGameManager")->AddComponent<schooltest::SchoolTestGameManager>();
    manager->teacher = teacher;
    manager->solvedBurst = solved;
}

}  // namespace scenes
