// A watched transform is listed once when its world placement may have changed: a move of it or of a
// parent, or a new parent; moves elsewhere list nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class TransformWatchTest : public EngineTest {
protected:
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    std::vector<std::string> Moved() {
        std::vector<Transform*> moved;
        Transform::TakeMoved(moved);
        std::vector<std::string> names;
        for (Transform* t : moved) names.push_back(t->gameObject()->name);
        return names;
    }
};

TEST_F(TransformWatchTest, ListsWatchedTransformsOnceWhenTheyOrAParentMove) {
    Transform* cart = Make("cart");
    Transform* shelf = Make("shelf", cart);
    Transform* crate = Make("crate", shelf);
    Transform* lid = Make("lid", crate);
    Transform* curtain = Make("curtain");
    crate->Watch();
    lid->Watch();
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));
    EXPECT_THAT(Moved(), IsEmpty());

    curtain->SetLocalPosition({1, 0, 0});
    curtain->SetLocalScale({2, 2, 1});
    EXPECT_THAT(Moved(), IsEmpty());
    // Set to where they already are: not moved.
    cart->SetLocalPosition(cart->localPosition());
    crate->SetLocalRotation(crate->localRotation());
    lid->SetLocalScale(lid->localScale());
    EXPECT_THAT(Moved(), IsEmpty());

    cart->SetLocalPosition({1, 0, 0});
    shelf->SetLocalRotation(Quaternion::Euler({0, 0, 30}));
    crate->SetLocalScale({2, 2, 1});
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));
    lid->SetLocalPosition({0, 1, 0});
    EXPECT_THAT(Moved(), ElementsAre("lid"));

    // A new parent moves them; so does the new parent afterwards, and the old one no longer does.
    crate->SetParent(curtain);
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));
    cart->SetLocalPosition({5, 0, 0});
    EXPECT_THAT(Moved(), IsEmpty());
    curtain->SetLocalPosition({0, 0, 0});
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));

    // A watched one at the top gets a parent without moving itself, and goes back to the top.
    Transform* sign = Make("sign");
    sign->Watch();
    Moved();
    sign->SetParent(cart, false);
    EXPECT_THAT(Moved(), ElementsAre("sign"));
    sign->SetParent(nullptr, false);
    EXPECT_THAT(Moved(), ElementsAre("sign"));
    sign->Unwatch();

    // Watched twice, unwatched once: still watched.
    lid->Watch();
    lid->Unwatch();
    crate->Unwatch();
    EXPECT_THAT(Moved(), ElementsAre("lid"));
    curtain->SetLocalPosition({1, 1, 0});
    EXPECT_THAT(Moved(), ElementsAre("lid"));
    lid->Unwatch();
    curtain->SetLocalPosition({2, 2, 0});
    EXPECT_THAT(Moved(), IsEmpty());
}

TEST_F(TransformWatchTest, AReplacedTransformIsStillWatchedAndAGoneOneIsNotListed) {
    Transform* cart = Make("cart");
    Make("crate", cart)->Watch();
    Make("lid", cart)->Watch();
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));

    // The cart's transform is replaced: moving the new one still moves what is watched below it.
    GameObject* cartObject = cart->gameObject();
    Transform* newCart = cartObject->AddComponent<Transform>();
    Moved();
    newCart->SetLocalPosition({3, 0, 0});
    EXPECT_THAT(Moved(), UnorderedElementsAre("crate", "lid"));

    // A watched transform that goes while listed leaves the list with it.
    newCart->SetLocalPosition({4, 0, 0});
    Object::DestroyImmediate(newCart->Find("crate")->gameObject());
    EXPECT_THAT(Moved(), ElementsAre("lid"));
}

}  // namespace
