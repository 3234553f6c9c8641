/*
 * Checks that a packing item settles only on a place with its own tag and that the level manager
 * counts it. Items and places are bare objects with colliders; PutOn moves an item onto a place
 * and lets time pass so the contact can be noticed. The manager is made in the fixture's
 * constructor, before the items that report to it.
 */
#include "dressup/PackingItem.h"

#include "dressup/PackingLevelManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/LogSupport.h"

namespace {

using dressup::PackingItem;
using dressup::PackingLevelManager;
using engine::GameObject;

class PackingItemTest : public ShellTest {
protected:
    PackingItemTest() { level = Make<PackingLevelManager>("PackingLevelManager"); }

    PackingItem* MakeItem(const std::string& tag) {
        GameObject* object = GameObject::Create("Item" + tag);
        object->tag = tag;
        object->AddComponent<engine::BoxCollider2D>();
        // A kinematic body moves only where the case puts it, so gravity cannot carry the item off
        // its place.
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return object->AddComponent<PackingItem>();
    }
    // A bare place: no anchor below it and no suitcase above it.
    GameObject* MakePlace(const std::string& tag, float x) {
        GameObject* place = GameObject::Create("Place" + tag);
        place->tag = tag;
        place->transform()->SetPosition({x, 0, 0});
        place->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return place;
    }
    void PutOn(PackingItem* item, GameObject* place) {
        item->transform()->SetPosition(place->transform()->position());
        // Changing the position alone reports nothing; the contact is found in the physics steps
        // that run during this time.
        Seconds(0.1);
    }

    PackingLevelManager* level = nullptr;
};

TEST_F(PackingItemTest, APlaceWithoutAnchorOrSuitcaseStillTakesItsItemForGood) {
    // One more than will be packed, so the level does not complete during this case.
    level->numberOfItems = 2;
    PackingItem* book = MakeItem("Book");
    GameObject* place = MakePlace("Book", 3);
    GameObject* other = MakePlace("Ball", 6);
    Frames(1);
    // The place with the other tag is tried first and must leave the item without a parent.
    PutOn(book, other);
    EXPECT_EQ(book->transform()->parent(), nullptr);
    PutOn(book, place);
    EXPECT_EQ(book->transform()->parent(), place->transform());
    EXPECT_FALSE(book->isDragable);
    EXPECT_FALSE(book->enabled());
    EXPECT_EQ(level->itemsInPlace, 1);
    EXPECT_TRUE(Logged("has no anchor"));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    // A late drop (the application pausing) leaves it where it is.
    book->DropItem();
    // The item is settled and its component switched off, so the drop must not detach it from the
    // place.
    EXPECT_EQ(book->transform()->parent(), place->transform());
}

TEST_F(PackingItemTest, TheDoneCallComesOnceTheCountIsReachedAndLaterItemsStillCount) {
    level->numberOfItems = 1;
    PackingItem* first = MakeItem("Book");
    PackingItem* second = MakeItem("Ball");
    GameObject* bookPlace = MakePlace("Book", 3);
    GameObject* ballPlace = MakePlace("Ball", 6);
    Frames(1);
    PutOn(first, bookPlace);
    // Only the pending call is checked, not its effect. It is scheduled as soon as one of one
    // items is in place.
    EXPECT_TRUE(level->IsInvoking("AllItemsFound"));
    PutOn(second, ballPlace);
    // The count goes on past numberOfItems: 2 with a demand of 1.
    EXPECT_EQ(level->itemsInPlace, 2);
}

}  // namespace
