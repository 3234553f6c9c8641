/*
 * Checks how draggable items react to targets: holding or rubbing over them, being dropped, and
 * returning to the start. MakeTarget comes first, because MakeItem takes the targets' colliders,
 * and a frame is run after the item's options are set. Tests then either place the item over a
 * target with PutOver and let time pass, or send it a whole drag with DragTo. What happened is
 * read from the item, its parent, the colliders and the check mark.
 */
#include <gtest/gtest.h>

#include "dragkit/ItemDragAndDrop.h"
#include "dragkit/ItemHoldForPeriodOfTIme.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/LogSupport.h"

namespace {

using dragkit::DragableObject;
using dragkit::EChangeOpacity;
using dragkit::ItemDragAndDrop;
using dragkit::ItemHoldForPeriodOfTIme;
using engine::GameObject;
using engine::Vector3;

// A world of unit boxes: an item on a shelf at the origin and targets to its right, seen by a camera that
// shows 10 units from bottom to top.
class DragKitTest : public ShellTest {
protected:
    DragKitTest() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        // No item is handed this canvas, yet DragTo expects the item to hang under it during a
        // drag and to be back under another parent afterwards.
        canvas = GameObject::Create("Canvas");
        shelf = GameObject::Create("Shelf");
    }

    // The order of the targets is the order in which a progressive item accepts them, and each
    // must have a BoxCollider2D. The check field of the fixture is overwritten here, so it belongs
    // to the item made last.
    template <class Item>
    Item* MakeItem(std::vector<GameObject*> targets, bool progressive = false) {
        GameObject* object = GameObject::Create("Item", shelf->transform());
        object->AddComponent<engine::BoxCollider2D>();
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* item = object->AddComponent<Item>();
        item->progressiveTargets = progressive;
        for (GameObject* t : targets) item->targets.push_back(t->GetComponent<engine::BoxCollider2D>());
        check = GameObject::Create("Check", object->transform());
        check->SetActive(false);
        item->check = check;
        return item;
    }
    GameObject* MakeTarget(const std::string& name, float x) {
        GameObject* target = GameObject::Create<engine::RectTransform>(name);
        target->transform()->SetPosition({x, 0, 0});
        target->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return target;
    }
    // Moves the item in one jump, without any drag events, so only the contact with the target can
    // have an effect.
    void PutOver(DragableObject* item, const GameObject* target, double seconds) {
        item->transform()->SetPosition(target->transform()->position());
        Seconds(seconds);
    }
    // A drag of the item from where it is to the screen point over world `to`, then a release there.
    void DragTo(DragableObject* item, Vector3 to) {
        // The handlers get a screen position, as from a real pointer, so the world point goes
        // through the main camera first. The parent is checked between begin and end, the only
        // time the item is under the canvas.
        auto event = std::make_shared<engine::PointerEventData>();
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(to);
        event->position = {screen.x, screen.y};
        item->OnBeginDrag(*event);
        EXPECT_EQ(item->transform()->parent(), canvas->transform());
        item->OnDrag(*event);
        item->OnEndDrag(*event);
    }

    GameObject* canvas = nullptr;
    GameObject* shelf = nullptr;
    GameObject* check = nullptr;
};

TEST_F(DragKitTest, ProgressiveTargetsReactOneAfterAnotherAndTheLastFinishesTheItem) {
    GameObject* first = MakeTarget("First", 3);
    GameObject* second = MakeTarget("Second", 6);
    GameObject* third = MakeTarget("Third", 9);
    auto* item = MakeItem<ItemHoldForPeriodOfTIme>({first, second, third}, true);
    item->timeToHold = 0.1f;
    Frames(1);

    // Out of turn: 0.3 seconds is three times the holding time, yet the second target must count
    // nothing while the first is unfinished.
    PutOver(item, second, 0.3);
    EXPECT_FLOAT_EQ(item->TimeOnTarget(1), 0);
    PutOver(item, first, 0.3);
    EXPECT_FALSE(first->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(second->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(item->isDragable);
    PutOver(item, second, 0.3);
    PutOver(item, third, 0.3);
    EXPECT_FALSE(item->isDragable);
    EXPECT_TRUE(check->activeSelf());
    EXPECT_TRUE(engine::Debug::Contains("Finish item"));
}

TEST_F(DragKitTest, RubbingCountsOnlyStepsInWhichTheItemMoved) {
    GameObject* target = MakeTarget("Target", 3);
    auto* item = MakeItem<ItemHoldForPeriodOfTIme>({target});
    item->rub = true;
    // Far longer than the test keeps the item on the target, so the item can't finish while its
    // steps are being counted.
    item->timeToHold = 1;
    Frames(1);
    PutOver(item, target, 0.5);
    // The first step on the target always counts (nothing was remembered yet); standing still adds nothing.
    EXPECT_FLOAT_EQ(item->TimeOnTarget(0), engine::Time::fixedDeltaTime());
    // A shift of 0.1 keeps the unit boxes overlapping and is a single move, so just one more step
    // counts, however many pass in 0.1 seconds.
    item->transform()->SetPosition(target->transform()->position() + Vector3{0.1f, 0, 0});
    Seconds(0.1);
    EXPECT_FLOAT_EQ(item->TimeOnTarget(0), 2 * engine::Time::fixedDeltaTime());
}

TEST_F(DragKitTest, HoldingFadesTheTargetImageAsAskedOverTheHoldingTime) {
    struct Case {
        EChangeOpacity change;
        float startAlpha;
        float endAlpha;
    };
    for (const Case& c :
         {Case{EChangeOpacity::No, 1, 1}, Case{EChangeOpacity::FadeOut, 1, 0}, Case{EChangeOpacity::FadeIn, 0, 1}}) {
        GameObject* target = MakeTarget("Target", 3);
        target->AddComponent<engine::Image>()->SetColor({1, 1, 1, c.startAlpha});
        auto* item = MakeItem<ItemHoldForPeriodOfTIme>({target});
        // The 0.6 seconds spent on the target outlast this, so the fade has ended and the item is
        // finished when the alpha is read.
        item->timeToHold = 0.4f;
        item->opacityMultiplyer = c.change;
        Frames(1);
        PutOver(item, target, 0.6);
        EXPECT_NEAR(target->GetComponent<engine::Image>()->color().a, c.endAlpha, 1e-4f) << static_cast<int>(c.change);
        EXPECT_FALSE(item->isDragable);
        // The next case puts its target in the same place, so the old pair has to be gone at once,
        // or the new item would touch both targets.
        engine::Object::DestroyImmediate(target);
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(DragKitTest, ADropGoesBackUnderItsParentAndToTheStartOnlyWhenAsked) {
    auto* stays = MakeItem<ItemDragAndDrop>({});
    auto* returns = MakeItem<ItemDragAndDrop>({});
    returns->backToStartPosition = true;
    Frames(1);
    DragTo(stays, {2, 1, 0});
    DragTo(returns, {2, 1, 0});
    EXPECT_EQ(stays->transform()->parent(), shelf->transform());
    // A tolerance is needed because the point was turned into screen coordinates and back; the
    // returning item below goes to its stored start instead.
    EXPECT_NEAR(stays->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(stays->transform()->position().y, 1, 1e-3f);
    EXPECT_EQ(returns->transform()->parent(), shelf->transform());
    EXPECT_EQ(returns->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(DragKitTest, AGlidingReturnEndsExactlyOnTheStart) {
    auto* item = MakeItem<ItemDragAndDrop>({});
    item->backToStartPosition = true;
    item->lepring = true;
    item->draggingSpeed = 15;
    Frames(1);
    DragTo(item, {5, 0, 0});
    // No frame has run since the release, so the item must still be on its way; a jump to the
    // start would fail here.
    EXPECT_GT(item->transform()->localPosition().x, 0);
    Seconds(0.5);
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(DragKitTest, AnItemDroppedOnItsOnlyTargetSettlesOnTheTargetsOrigin) {
    GameObject* target = MakeTarget("Target", 3);
    auto* item = MakeItem<ItemDragAndDrop>({target});
    // Even with the return switched on, an item that has reached its target must stay there.
    item->backToStartPosition = true;
    Frames(1);
    PutOver(item, target, 0.1);
    EXPECT_EQ(item->transform()->parent(), target->transform());
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(target->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(item->isDragable);
    EXPECT_TRUE(check->activeSelf());
}

TEST_F(DragKitTest, FinishingAnItemWithoutACheckMarkIsFine) {
    auto* item = MakeItem<ItemDragAndDrop>({});
    // Replaces the check mark set by MakeItem with an empty reference, so FinishItem has nothing
    // to show and must skip it without logging an error.
    item->check = {};
    Frames(1);
    item->FinishItem();
    EXPECT_FALSE(item->isDragable);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
