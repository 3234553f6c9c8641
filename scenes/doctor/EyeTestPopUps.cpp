/*
 * Builds the pop-ups of the eye tests: dragging glasses onto the child's eyes, picture quizzes,
 * and tapping while a moving line crosses a circle. Every pop-up starts as a titled panel from
 * EyeTestPopUp; its builder then adds a manager component to the root and hands it the objects,
 * sprites and numbers the test works with. Clicks and animation events name their handler methods
 * as strings, and poses name animator states, so a rename has to be made on both sides. The
 * constants and tables feed both the builders and TestPictureDraws, which lists the same pictures
 * so that a scene can draw them before it builds the pop-ups.
 */
#include "scenes/doctor/EyeTestPopUps.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "doctor/AnimEventsEyeExamination.h"
#include "doctor/AxisCheckManager.h"
#include "doctor/CheckVisualAcuityItem.h"
#include "doctor/CheckVisualAcuityManager.h"
#include "doctor/ItemDragScript.h"
#include "doctor/ItemGame.h"
#include "doctor/QuizGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/doctor/EyeExamArt.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"

namespace scenes::eyeexam {

namespace {

namespace p = ::scenes::art::palette;
namespace pics = ::scenes::art::eyeexam;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using pics::Shape;
using ::scenes::art::AnimatedPose;

// A test's panel: its size, and where its middle sits from the middle of the canvas. Every panel fits the
// part of its canvas that every screen shows: about 966 x 1660 upright, 1660 x 966 landscape.
struct Panel {
    engine::Vector2 size;
    engine::Vector2 offset;
};

// Upright, the tests sit in the lower part of the screen, under the examined child.
constexpr Panel kUprightPanel{{940, 1040}, {0, -300}};
// Shared by the idle, right and wrong states of an answer button, so both reactions last equally
// long.
constexpr float kAnswerSeconds = 0.6f;

// The two parents a test builds on: `popUp` is the root that carries the components, `body` is the
// panel. Parts placed under `body` are measured from the panel, parts placed under `popUp` are not
// shifted by the panel's offset.
struct TestPopUp {
    GameObject* popUp;
    Transform* body;
};

// Makes the frame the tests share and puts an ItemGame on its root, which VisualAcuityPopUp later
// fetches with GetComponent. The title hangs 80 below the panel's top edge and is 80 narrower than
// the panel: 860 wide on the upright panel of 940.
TestPopUp EyeTestPopUp(Transform* popUps, const std::string& name, const std::string& title, const Panel& panel) {
    PopUpLook look;
    look.backdrop = {0, 0, 0, 0.12f};
    look.body = art::PanelPicture();
    look.bodySize = panel.size;
    look.bodyOffset = panel.offset;
    const PopUp made = MenuPopUp(popUps, name, look);
    made.popUp->AddComponent<::doctor::ItemGame>();
    UiText("Title", made.body, title, Place::At({0.5f, 1}, {0, -80}, {panel.size.x - 80, 100}), 54, p::Ink);
    return {made.popUp, made.body};
}

// A question slot: it grows in on "QuestionShow" and shrinks away on "QuestionHide".
void QuestionSlot(Transform* slots, int index, engine::Vector2 size) {
    // Built on the first call and shared by the slots of both quizzes. QuestionShow runs on into
    // the looping QuestionShown by itself. No transition leads into QuestionShow or QuestionHide,
    // nor out of QuestionHide, so those two have to be started by state name.
    static const auto slotAnimation = engine::AnimatorControllerBuilder("QuestionSlot")
                                          .State("QuestionHidden", 1)
                                          .Loop()
                                          .State("QuestionShow", 0.4f)
                                          .State("QuestionShown", 1)
                                          .Loop()
                                          .State("QuestionHide", 0.3f)
                                          .Transition("QuestionShow", "QuestionShown")
                                          .ExitTime(1)
                                          .Build();
    // The slot has no sprite yet, and every slot is placed at the same point, the middle of the
    // board.
    engine::Image* image =
        UiImage(engine::Concat("Question", index), slots, nullptr, Place::At({0.5f, 0.5f}, {0, 0}, size));
    image->raycastTarget = false;
    GameObject* slot = image->gameObject();
    // Zero scale from the start keeps the empty image from showing before the animator has posed
    // it. It matches the QuestionHidden pose.
    slot->transform()->SetLocalScale({0, 0, 1});
    slot->AddComponent<engine::Animator>(slotAnimation);
    slot->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("QuestionHidden", 0, 0),
                                                 AnimatedPose::Scale("QuestionShow", 0, 1),
                                                 AnimatedPose::Scale("QuestionHide", 1, 0)};
}

// An answer button: it bounces on a right answer and shakes on a wrong one.
void AnswerButton(Transform* answers, int index, float x, std::shared_ptr<engine::Sprite> picture,
                  ::doctor::QuizGameManager& quiz) {
    // Both reactions fall back to AnswerIdle when they have played through, so a button can react
    // again. Nothing in the controller leads into them; they are started by state name.
    static const auto answerAnimation = engine::AnimatorControllerBuilder("AnswerButton")
                                            .State("AnswerIdle", kAnswerSeconds)
                                            .Loop()
                                            .State("CorrectAnswer", kAnswerSeconds)
                                            .Event(0, "PlayBadgeSound")
                                            .State("WrongAnswer", kAnswerSeconds)
                                            .Transition("CorrectAnswer", "AnswerIdle")
                                            .ExitTime(1)
                                            .Transition("WrongAnswer", "AnswerIdle")
                                            .ExitTime(1)
                                            .Build();
    engine::Button* button = UiButton(engine::Concat("Answer", index), answers, art::RoundButton(p::White),
                                      Place::At({0.5f, 0.5f}, {x, 0}, {220, 220}));
    // The picture covers the middle of the button, so it must not catch the tap meant for the
    // button under it.
    UiImage("Picture", button->transform(), std::move(picture), Place::At({0.5f, 0.5f}, {0, 0}, {150, 150}))
        ->raycastTarget = false;
    button->gameObject()->AddComponent<engine::Animator>(answerAnimation);
    // A right answer's bounce rings the badge sound.
    button->gameObject()->AddComponent<::doctor::AnimEventsEyeExamination>();
    button->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("CorrectAnswer", 1.3f, 1),
                                                                 AnimatedPose::Shake("WrongAnswer")};
    // The index sent with the click is the answer's place in QuizContent::answers.
    // PictureQuizPopUp adds the questions in that same order, so question 2 and answer button 2
    // stand for the same shape.
    button->onClick.AddPersistentListener(&quiz, "CheckTheAnswer", engine::Value(index));
}

// What sets one quiz apart from the other. `answers` gives both the questions and the buttons,
// `shown` is how many answers are on display at once, and `questions` is how many slots are made
// on the board. `shown` must not exceed the number of answers.
struct QuizContent {
    std::string title;
    std::vector<Shape> answers;
    int shown;
    int questions;
    engine::Vector2 slotSize;
    // The picture variants of one answer.
    std::vector<std::shared_ptr<engine::Sprite>> (*variants)(Shape);
};

// Each colour gives one variant of a short vision question. TestPictureDraws reads this list too,
// so a colour added here is also drawn ahead.
constexpr Color kSmallPictureColours[] = {p::Ink, p::Blue};

// A colour plate's dots: the background's and the hidden figure's.
struct PlateColours {
    Color background;
    Color figure;
};
// Each pair gives one variant of a plate, so every shape of the colour quiz comes in two plates.
constexpr PlateColours kPlateColours[] = {{p::FromBytes(120, 170, 70), p::FromBytes(225, 120, 70)},
                                          {p::FromBytes(235, 160, 60), p::FromBytes(80, 150, 110)}};

std::vector<std::shared_ptr<engine::Sprite>> SmallPictures(Shape shape) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (Color colour : kSmallPictureColours) pictures.push_back(pics::ShapePicture(shape, colour));
    return pictures;
}

std::vector<std::shared_ptr<engine::Sprite>> ColourPlates(Shape shape) {
    std::vector<std::shared_ptr<engine::Sprite>> plates;
    for (const PlateColours& colours : kPlateColours)
        plates.push_back(pics::ColourPlate(shape, colours.background, colours.figure));
    return plates;
}

// The single source of a quiz's content: PictureQuizPopUp builds from it and TestPictureDraws
// reads the shapes from it. The short vision quiz shows 3 of its 5 answers at a time, the colour
// quiz all 4.
QuizContent ContentOf(QuizKind kind) {
    switch (kind) {
        case QuizKind::ShortVision:
            return {"What do you see?",
                    {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Star, Shape::Heart},
                    3,
                    3,
                    {110, 110},
                    SmallPictures};
        case QuizKind::ColourBlindness:
            return {"Which shape hides in the dots?",
                    {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Heart},
                    4,
                    3,
                    {440, 440},
                    ColourPlates};
    }
    // Reached only by a value outside the cases above. The content then has a null `variants`,
    // which is never called because there are no answers to loop over.
    return {};
}

// Also the highest blur of the sight board, so the number of pairs and the number of boards change
// together. It should stay odd, so that one pair sits exactly in the middle of the row.
constexpr int kGlassesCount = 5;
// Sets the manager's goal, the progress states and the number of stars alike. The stars' positions
// are worked out for three.
constexpr int kPairsToFind = 3;
constexpr float kProgressSeconds = 1.0f;
// Used for the picture, the collider and the size of the row, so what is seen and what can be
// grabbed stay the same.
constexpr engine::Vector2 kGlassesSize{160, 66};
// One frame colour per pair, picked by the pair's index. With fewer entries than kGlassesCount the
// rest would be filled with default colours without an error.
constexpr Color kFrames[kGlassesCount] = {p::Red, p::Blue, p::Green, p::Orange, p::Purple};

// Where the visual acuity test's parts go: the board and its stars from the middle of the panel, the middle
// pair of glasses from the middle of the canvas, and the step from one pair to the next.
struct AcuityLayout {
    Panel panel;
    engine::Vector2 board;
    engine::Vector2 progress;
    engine::Vector2 glasses;
    engine::Vector2 glassesStep;
};

// Indexed by the Orientation value, so the entries must stand in the order of that enum. The
// upright glasses also fix the start of the tutorial hand in the examination scene: the first pair
// lies at x = 0 - 2 * 180 = -360, y = -660, the same point as kHandFrom there.
constexpr AcuityLayout kAcuityLayouts[] = {
    // Upright: the board under the title's band and over its stars, the glasses in a row at the foot of the
    // panel.
    {kUprightPanel, {0, 40}, {0, -230}, {0, -660}, {180, 0}},
    // Landscape: left of the patient, the board over its stars and the glasses in a column beside them.
    {{{740, 860}, {-450, -40}}, {-170, 0}, {-170, -290}, {-210, -150}, {0, -110}},
};

// Layer 0 follows the pairs found ("Counter"), layer 1 marks a wrong pair.
std::shared_ptr<const engine::AnimatorController> ProgressAnimation() {
    static const auto controller = [] {
        engine::AnimatorControllerBuilder b("AcuityProgress");
        b.Int("Counter");
        for (int k = 0; k <= kPairsToFind; ++k) b.State(engine::Concat("Progress", k), kProgressSeconds).Loop();
        // "Counter" at k switches to "Progress" k from whatever state is playing. NoSelfTransition
        // is needed because the condition stays true while the counter rests at k, and the state
        // would otherwise keep restarting. There is no such transition for 0.
        for (int k = 1; k <= kPairsToFind; ++k)
            b.FromAnyState(engine::Concat("Progress", k)).Equals("Counter", static_cast<float>(k)).NoSelfTransition();
        // A layer of its own lets a mistake play without disturbing the progress state. WrongItem
        // has no transition leading in, so it is started by name, and it returns to NoMistake by
        // itself.
        b.Layer("Mistakes").State("NoMistake", 1).Loop().State("WrongItem", 0.6f);
        b.Transition("WrongItem", "NoMistake").ExitTime(1);
        return b.Build();
    }();
    return controller;
}

// The stars under the board light up one by one as the pairs are found.
void ProgressStars(Transform* body, engine::Vector2 at, ::doctor::CheckVisualAcuityManager& manager) {
    GameObject* progress = UiObject("Progress", body, Place::At({0.5f, 0.5f}, at, {400, 100}));
    auto* animator = progress->AddComponent<engine::Animator>(ProgressAnimation());
    manager.mainAnimator = animator;
    for (int star = 1; star <= kPairsToFind; ++star) {
        // The stars stand at x = -120, 0 and 120; the 2 is the number of the middle star.
        engine::Image* image = UiImage(engine::Concat("Star", star), progress->transform(), pics::ProgressStar(),
                                       Place::At({0.5f, 0.5f}, {(star - 2) * 120.0f, 0}, {100, 100}));
        image->raycastTarget = false;
        image->transform()->SetLocalScale({0, 0, 1});
        auto* pose = image->gameObject()->AddComponent<AnimatedPose>();
        // The animator sits on the parent, not on the star, so the pose has to be told which one
        // to follow. One animator drives all the stars.
        pose->animator = animator;
        for (int k = 0; k <= kPairsToFind; ++k) {
            // A star is hidden in the states before its own, grows in its own and stays full in
            // later ones. Star 2 goes 0 to 0 in Progress0 and Progress1, 0 to 1 in Progress2, and
            // 1 to 1 in Progress3.
            const float from = k > star ? 1.0f : 0.0f;
            const float to = k >= star ? 1.0f : 0.0f;
            pose->poses.push_back(AnimatedPose::Scale(engine::Concat("Progress", k), from, to));
        }
    }
}

// One controller serves all the pairs. In ItemOnTarget the drawing order and the sound come at the
// start and CheckTheItem comes later, so the pair is seen settling on the eyes before it is
// checked.
std::shared_ptr<const engine::AnimatorController> GlassesAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("Glasses")
                                       .State("ItemIdle", 1)
                                       .Loop()
                                       .State("ItemOnTarget", 0.8f)
                                       .Event(0, "SetOrderInLayer")
                                       .Event(0, "PlaySound", std::string("CalibrateItemSound"))
                                       .Event(1.0f, "CheckTheItem")
                                       .Transition("ItemOnTarget", "ItemIdle")
                                       .ExitTime(1)
                                       .Build();
    return controller;
}

void GlassesPair(Transform* row, int index, engine::Vector2 step, GameObject* eyes) {
    // Runs from -2 to 2, so pair 2 stays in the middle of the row. Upright the pairs stand at x =
    // -360, -180, 0, 180 and 360 from there.
    const float fromMiddle = static_cast<float>(index - kGlassesCount / 2);
    engine::Image* image = UiImage(engine::Concat("Glasses", index), row, pics::Glasses(kFrames[index]),
                                   Place::At({0.5f, 0.5f}, step * fromMiddle, kGlassesSize));
    GameObject* pair = image->gameObject();
    pair->AddComponent<engine::BoxCollider2D>()->SetSize(kGlassesSize);
    auto* body = pair->AddComponent<engine::Rigidbody2D>();
    // A kinematic body takes part in overlap tests but is not moved by gravity or forces, so the
    // pair stays where dragging puts it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // A pair held still over the eyes must keep being tested against the drop zone; a sleeping
    // body could drop out of those tests.
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    auto* drag = pair->AddComponent<::doctor::ItemDragScript>();
    drag->draggingSpeed = 15;
    drag->returnToStartPosition = true;
    drag->scaleWhenGrabbed = true;
    drag->scaleVector = {1.15f, 1.15f, 1};
    // The target is the very drop zone object that VisualAcuityPopUp makes, which is why the zone
    // has to exist before the pairs.
    pair->AddComponent<::doctor::CheckVisualAcuityItem>()->targetItem = eyes;
    pair->AddComponent<engine::Animator>(GlassesAnimation());
    // On the eyes, the glasses click into place and are drawn over everything of the test.
    pair->AddComponent<::doctor::AnimEventsEyeExamination>();
    pair->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("ItemOnTarget", 1.25f, 1)};
}

// The rectangle the pairs take side by side, one step apart.
engine::Vector2 GlassesRowSize(engine::Vector2 step) {
    // Five pairs have four gaps. Upright this gives 4 * 180 + 160 = 880 by 66, landscape 160 by 4
    // * 110 + 66 = 506. The absolute value is needed because the landscape step is negative, going
    // down.
    const float gaps = static_cast<float>(kGlassesCount - 1);
    return {std::abs(step.x) * gaps + kGlassesSize.x, std::abs(step.y) * gaps + kGlassesSize.y};
}

// The axis aiming test's panel, and where its field (800 x 800 unscaled) sits from the panel's middle and how
// much it is scaled.
struct AimingLayout {
    Panel panel;
    engine::Vector2 field;
    float fieldScale;
};

// In the order of the Orientation enum, as for the acuity layouts. The field must stay below the
// title: in landscape it is 800 * 0.85 = 680 tall and reaches up to -70 + 340 = 270, while the
// title's box starts at 470 - 80 - 50 = 340.
constexpr AimingLayout kAimingLayouts[] = {
    {kUprightPanel, {0, -40}, 1},
    // Landscape: over the middle of the room, nearly as tall as every screen shows, the title on one line.
    {{{1200, 940}, {0, 0}}, {0, -70}, 0.85f},
};

}  // namespace

// Builds the glasses test. The parts on the panel go under the body; the drop zone and the glasses
// go under the root, because `eyes` and the layout's `glasses` are measured from the middle of the
// canvas.
GameObject* VisualAcuityPopUp(Transform* popUps, engine::Vector2 eyes, Orientation orientation) {
    const AcuityLayout& layout = kAcuityLayouts[static_cast<int>(orientation)];
    const TestPopUp test =
        EyeTestPopUp(popUps, "CheckVisualAcuity", "Which glasses make the board sharp?", layout.panel);
    auto* manager = test.popUp->AddComponent<::doctor::CheckVisualAcuityManager>();
    manager->itemsToFind = kPairsToFind;
    manager->itemGame = test.popUp->GetComponent<::doctor::ItemGame>();
    // Boards for blur 0 to 5, six in all, sharpest first. The board image below starts with the
    // last one, the most blurred.
    manager->boardSprites = pics::SightBoards(kGlassesCount);
    engine::Image* board =
        UiImage("Board", test.body, manager->boardSprites.back(), Place::At({0.5f, 0.5f}, layout.board, {300, 375}));
    board->raycastTarget = false;
    manager->boardImage = board;
    ProgressStars(test.body, layout.progress, *manager);

    // The drop zone lies over the child's eyes, outside the panel that grows in.
    engine::Image* zone = UiImage("EyesTarget", test.popUp->transform(), nullptr,
                                  Place::At({0.5f, 0.5f}, eyes, {260, 120}), Color::clear());
    // The zone is invisible and lies in the way of the pair being dropped, so it must not take the
    // pointer.
    zone->raycastTarget = false;
    auto* trigger = zone->gameObject()->AddComponent<engine::BoxCollider2D>();
    // Wider than the eyes themselves, which lie about 40 to either side of the middle on the
    // examination scene's child (0.076 * 520), so a drop need not be exact.
    trigger->SetSize({260, 120});
    // A trigger reports the overlap without acting as an obstacle to the glasses.
    trigger->SetIsTrigger(true);
    // Each pair's manager is three levels up: pair, "Glasses", "GlassesRow", the pop-up.
    Transform* row = UiObject("GlassesRow", test.popUp->transform(),
                              Place::At({0.5f, 0.5f}, layout.glasses, GlassesRowSize(layout.glassesStep)))
                         ->transform();
    Transform* glasses = UiObject("Glasses", row, Place::Fill())->transform();
    for (int i = 0; i < kGlassesCount; ++i) GlassesPair(glasses, i, layout.glassesStep, zone->gameObject());
    // Both fields get the same object, the direct parent of the pairs.
    manager->itemsHolder = glasses->gameObject();
    manager->eyeGlassesHolder = glasses->gameObject();
    return test.popUp;
}

// Builds either quiz from its content; only the upright panel is used. Every answer gets a
// question with its picture variants and a button with the same index.
GameObject* PictureQuizPopUp(Transform* popUps, const std::string& name, QuizKind kind) {
    const QuizContent content = ContentOf(kind);
    const TestPopUp test = EyeTestPopUp(popUps, name, content.title, kUprightPanel);
    auto* quiz = test.popUp->AddComponent<::doctor::QuizGameManager>();
    quiz->answersToDisplay = content.shown;
    auto questions = std::make_shared<::doctor::QuestionContainer>();
    // The order of this loop must match that of the answer buttons below, since a question and its
    // right button are tied only by their index.
    for (Shape shape : content.answers) questions->questions.push_back({content.variants(shape)});
    quiz->questionSprites = questions;

    GameObject* board =
        UiImage("QuestionBoard", test.body, art::RoundButton(p::Cream), Place::At({0.5f, 0.5f}, {0, 130}, {520, 520}))
            ->gameObject();
    board->GetComponent<engine::Image>()->raycastTarget = false;
    Transform* slots = UiObject("Questions", board->transform(), Place::Fill())->transform();
    for (int q = 0; q < content.questions; ++q) QuestionSlot(slots, q, content.slotSize);
    quiz->questionsPoolHolder = slots->gameObject();

    Transform* answers = UiObject("Answers", test.body, Place::At({0.5f, 0}, {0, 200}, {940, 240}))->transform();
    // Four buttons of 220 need the tighter step: they stand at -337.5, -112.5, 112.5 and 337.5,
    // with gaps of 5, and stay within the 940 wide row. Three stand at -290, 0 and 290.
    const float spacing = content.shown > 3 ? 225.0f : 290.0f;
    const float first = -spacing * (content.shown - 1) / 2;
    // Buttons are made for all answers, more than there are places in the short vision quiz: with
    // 3 shown, answers 3 and 4 start at the places of answers 0 and 1. The pictures are purple, a
    // colour none of the short vision questions use, so the match is by shape and not by colour.
    for (int a = 0; a < static_cast<int>(content.answers.size()); ++a)
        AnswerButton(answers, a, first + spacing * (a % content.shown),
                     pics::ShapePicture(content.answers[a], p::Purple), *quiz);
    quiz->answersPoolHolder = answers->gameObject();
    return test.popUp;
}

// Builds the aiming test. Borders, circles and aim are all children of the field, so their
// positions share its units and shrink together with it in landscape.
GameObject* AxisAimingPopUp(Transform* popUps, Orientation orientation) {
    const AimingLayout& layout = kAimingLayouts[static_cast<int>(orientation)];
    const TestPopUp test = EyeTestPopUp(popUps, "CalibrateDevice", "Tap when the line is on a circle!", layout.panel);
    auto* axis = test.popUp->AddComponent<::doctor::AxisCheckManager>();
    // The whole field takes the tap.
    engine::Button* field =
        UiButton("AimField", test.body, art::RoundButton(p::Cream), Place::At({0.5f, 0.5f}, layout.field, {800, 800}));
    Transform* area = field->transform();
    // The aim sweeps the field in its own units, so a smaller field takes the same time.
    area->SetLocalScale({layout.fieldScale, layout.fieldScale, 1});
    field->onClick.AddPersistentListener(axis, "CheckForHit");
    // Places a picture that lets taps through, so that a tap on a circle or on the line still
    // reaches the field's button.
    const auto mark = [&](const std::string& name, engine::Vector2 at, std::shared_ptr<engine::Sprite> sprite,
                          engine::Vector2 size, Transform* parent) {
        engine::Image* image = UiImage(name, parent, std::move(sprite), Place::At({0.5f, 0.5f}, at, size));
        image->raycastTarget = false;
        return image->gameObject();
    };
    // The borders are empty objects that only mark positions, 330 from the middle on each side and
    // so inside the field, whose edge is at 400.
    axis->borderLeft = UiObject("BorderLeft", area, Place::At({0.5f, 0.5f}, {-330, 0}, {10, 10}));
    axis->borderRight = UiObject("BorderRight", area, Place::At({0.5f, 0.5f}, {330, 0}, {10, 10}));
    axis->borderTop = UiObject("BorderTop", area, Place::At({0.5f, 0.5f}, {0, 330}, {10, 10}));
    axis->borderBot = UiObject("BorderBot", area, Place::At({0.5f, 0.5f}, {0, -330}, {10, 10}));
    const auto target = [&](const std::string& name, engine::Vector2 at, bool shown) {
        GameObject* t = mark(name, at, pics::AimTarget(), {110, 110}, area);
        // The tick is a child of the green mark, so switching the mark on or off takes the tick
        // with it.
        GameObject* hit = mark("HitMark", {0, 0}, art::RoundButton(p::Green), {90, 90}, t->transform());
        mark("Tick", {0, 0}, art::TickIcon(), {90, 90}, hit->transform());
        hit->SetActive(false);
        t->SetActive(shown);
        return engine::Ref<GameObject>(t);
    };
    // Only the circles of the first sweep are shown at the start, matching the aim below, which
    // begins at the left border with its upright line on. They are 360 apart, so a hit distance of
    // 60 around each leaves clear ground between them.
    axis->targetsX = {target("TargetX1", {-200, 0}, true), target("TargetX2", {160, 0}, true)};
    axis->targetsY = {target("TargetY1", {0, 220}, false), target("TargetY2", {0, -150}, false)};
    GameObject* aim = UiObject("Aim", area, Place::At({0.5f, 0.5f}, {-330, 0}, {40, 40}));
    // Named for the direction it travels, not for how it looks: AimHorizontal is the upright line,
    // 24 wide and 700 tall, and AimVertical is the level one, hidden at first.
    mark("AimHorizontal", {0, 0}, pics::AimLine(true), {24, 700}, aim->transform());
    mark("AimVertical", {0, 0}, pics::AimLine(false), {700, 24}, aim->transform())->SetActive(false);
    axis->aim = aim;
    // Nearly two seconds from one border to the other.
    axis->aimHorizontalSpeed = 8;
    // The same as the horizontal speed, since the borders are 660 apart both ways.
    axis->aimVerticalSpeed = 8;
    axis->hitDistance = 60;
    return test.popUp;
}

// Lists one call for each picture the pop-ups use, leaving out those only the quizzes need unless
// asked. The sprites returned are dropped, so the arguments must be the same as in the builders
// for the drawing to be of use. The lambdas copy what they need because they run after these loops
// have ended.
std::vector<std::function<void()>> TestPictureDraws(bool withQuizzes) {
    std::vector<std::function<void()>> draws;
    // The `<=` is deliberate: blur 0 to 5 makes six boards, the same as
    // SightBoards(kGlassesCount).
    for (int blur = 0; blur <= kGlassesCount; ++blur) draws.push_back([blur] { pics::SightBoard(blur); });
    for (Color frame : kFrames) draws.push_back([frame] { pics::Glasses(frame); });
    for (bool vertical : {true, false}) draws.push_back([vertical] { pics::AimLine(vertical); });
    for (auto* picture : {pics::AimTarget, pics::ProgressStar, art::PanelPicture, art::TickIcon})
        draws.push_back([picture] { picture(); });
    // White is for the answer buttons, cream for the question board and the aiming field, green
    // for the hit marks.
    for (Color button : {p::White, p::Cream, p::Green}) draws.push_back([button] { art::RoundButton(button); });
    if (!withQuizzes) return draws;
    for (Shape shape : ContentOf(QuizKind::ShortVision).answers) {
        for (Color colour : kSmallPictureColours)
            draws.push_back([shape, colour] { pics::ShapePicture(shape, colour); });
        // The purple pictures are for the answer buttons of both quizzes. The colour quiz needs no
        // list of its own because its four shapes are all among the five here; a shape added only
        // to that quiz would be left out.
        draws.push_back([shape] { pics::ShapePicture(shape, p::Purple); });
    }
    for (Shape shape : ContentOf(QuizKind::ColourBlindness).answers)
        for (const PlateColours& colours : kPlateColours)
            draws.push_back([shape, colours] { pics::ColourPlate(shape, colours.background, colours.figure); });
    return draws;
}

}  // namespace scenes::eyeexam
