// A character built by hand: the wearing rules, the item buttons of a panel and the stored outfit shown
// elsewhere. The scenes' own tests (tests/scenes) play the rest through the real scenes.
#include "dressup/CharacterClothes.h"
#include "dressup/DressUpLogic.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/LogSupport.h"

namespace {

using dressup::CharacterClothes;
using dressup::DressUpItem;
using dressup::DressUpLogic;
using engine::GameObject;
using engine::Settings;

// The one-pixel texture only makes the sprite valid. Its name is what the cases compare to see
// which picture is shown.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(1, 1), {0, 0, 1, 1});
    sprite->SetName(name);
    return sprite;
}

// Each entry holds the button's icon first and the worn picture second. Entry 2 of "Pants" has
// "Pants2Icon" and "Pants2", so a mix-up of the two shows in the name.
dressup::ClothesList Clothes(const std::string& kind, int count) {
    dressup::ClothesList list;
    for (int i = 0; i < count; ++i)
        list.push_back({false, Picture(engine::Concat(kind, i, "Icon")), Picture(engine::Concat(kind, i))});
    return list;
}

engine::Image* MakeImage(const std::string& name, GameObject* parent) {
    return GameObject::Create<engine::RectTransform>(name, parent->transform())->AddComponent<engine::Image>();
}

// Every case gets a started engine and a small catalogue of three pants, three hoodies, two hats
// and two pairs of shoes. The catalogue is a shared pointer, so the character and a stored outfit
// can read the same lists.
class DressUpLogicTest : public ShellTest {
protected:
    DressUpLogicTest() : ShellTest({EmptyScene("DressUpBoy")}) {
        engine_.Start();
        catalogue = std::make_shared<dressup::DressUpDataBoy>();
        catalogue->pants = Clothes("Pants", 3);
        catalogue->hoodies = Clothes("Hoodie", 3);
        catalogue->hats = Clothes("Hat", 2);
        catalogue->shoes = Clothes("Shoes", 2);
    }

    // Builds a character wearing pants and shirt, with a pants panel that has the given number of
    // item buttons. Everything is put in place before the two frames at the end, because the logic
    // sets up its panel and buttons when it starts.
    DressUpLogic* MakeCharacter(int pantsButtons) {
        GameObject* character = GameObject::Create<engine::RectTransform>("Character");
        auto* logic = character->AddComponent<DressUpLogic>();
        logic->boyData = catalogue;
        logic->Character.dress = MakeImage("Dress", character);
        logic->Character.pants = MakeImage("Pants", character);
        logic->Character.shirt = MakeImage("Shirt", character);
        // The dress starts switched off, as a dress and the pair of pants and shirt exclude each
        // other.
        logic->Character.dress->SetEnabled(false);
        GameObject* panel = GameObject::Create<engine::RectTransform>("PanelPants", character->transform());
        // The state names, spelled as they are here, have to match those the logic plays; the
        // category case counts "Arive" and "Depart".
        logic->categoryPantsAnimator = panel->AddComponent<engine::Animator>(
            engine::AnimatorControllerBuilder("Panel").State("Away").State("Arive").State("Depart").Build());
        // The nesting Image, ScrollView, CategoryHolder under the panel has to agree with
        // DressUpLogic::kItemHolder, the path by which the buttons are found.
        GameObject* image = GameObject::Create<engine::RectTransform>("Image", panel->transform());
        GameObject* scroll = GameObject::Create<engine::RectTransform>("ScrollView", image->transform());
        GameObject* holder = GameObject::Create<engine::RectTransform>("CategoryHolder", scroll->transform());
        for (int i = 0; i < pantsButtons; ++i) {
            engine::Image* button = MakeImage(engine::Concat("Item", i), holder);
            button->gameObject()->AddComponent<engine::Button>();
            // Each button gets a child named "Lock", inactive from the start, so the button shows
            // no lock unless something switches it on.
            MakeImage("Lock", button->gameObject())->gameObject()->SetActive(false);
        }
        Frames(2);
        return logic;
    }

    std::shared_ptr<dressup::DressUpDataBoy> catalogue;
};

TEST_F(DressUpLogicTest, ADressReplacesPantsAndShirtAndEitherOfThemBringsBothBack) {
    DressUpLogic* logic = MakeCharacter(0);
    dressup::CharacterStruct& c = logic->Character;
    logic->ChangeDress(Picture("Dress"));
    EXPECT_TRUE(c.dress->enabled());
    EXPECT_FALSE(c.pants->enabled());
    EXPECT_FALSE(c.shirt->enabled());
    // Only the shirt gets a new picture, but the dress had hidden the pants too. Both must come
    // back, or the character would stand there without pants.
    logic->ChangeShirt(Picture("Hoodie"));
    EXPECT_FALSE(c.dress->enabled());
    EXPECT_TRUE(c.pants->enabled());
    EXPECT_TRUE(c.shirt->enabled());
    EXPECT_EQ(c.shirt->sprite()->name(), "Hoodie");
    logic->ChangeDress(Picture("Dress2"));
    // The same rule from the other side: choosing pants also brings the shirt back.
    logic->ChangePants(Picture("Pants"));
    EXPECT_TRUE(c.shirt->enabled());
    EXPECT_FALSE(c.dress->enabled());
}

TEST_F(DressUpLogicTest, OpeningTheCurrentCategoryAgainPlaysItsArrivalWithoutADeparture) {
    DressUpLogic* logic = MakeCharacter(0);
    logic->ShowPants();
    Frames(1);
    // The category is already the current one. Treating this call like a change of category would
    // send the panel away first and add a second "Depart".
    logic->ShowPants();
    Frames(1);
    EXPECT_EQ(logic->currentCategory, dressup::kPants);
    // The animator's history is counted, not its present state, because a panel that arrives twice
    // ends in the same state as one that arrived once.
    const auto& played = logic->categoryPantsAnimator->PlayedStates();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Arive"), 2);
    EXPECT_EQ(std::count(played.begin(), played.end(), "Depart"), 1);  // only HideAllCategories at the start
}

TEST_F(DressUpLogicTest, ButtonsBeyondTheCatalogueAreHiddenAndTheOthersShowTheirIcons) {
    // Five buttons meet three pants, so entries 0 to 2 fill the first three buttons. Buttons 3 and
    // 4 have no entry and must be hidden without reading past the end of the list.
    DressUpLogic* logic = MakeCharacter(5);
    engine::Transform* holder = logic->categoryPantsAnimator->transform()->Find(DressUpLogic::kItemHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetChild(2)->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "Pants2Icon");
    EXPECT_TRUE(holder->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->GetChild(3)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->GetChild(4)->gameObject()->activeSelf());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(DressUpLogicTest, StoredOutfitsShowOnlyTheChoicesThatAreStored) {
    GameObject* figure = GameObject::Create<engine::RectTransform>("Figure");
    auto* clothes = figure->AddComponent<CharacterClothes>();
    clothes->boyData = catalogue;
    // With firstCharacter false the outfit is read from the "Boy2" keys. A value under "Boy1" must
    // have no effect on this figure.
    clothes->firstCharacter = false;
    clothes->pants = MakeImage("Pants", figure);
    clothes->shirt = MakeImage("Shirt", figure);
    clothes->shirt->SetSprite(Picture("SceneShirt"));
    // Nothing is stored yet, so loading leaves both images as they were: the pants without a
    // sprite and the shirt with the one given above.
    clothes->LoadClothes();
    EXPECT_EQ(clothes->pants->sprite(), nullptr);
    EXPECT_EQ(clothes->shirt->sprite()->name(), "SceneShirt");

    // The stored number is an index into the catalogue counted from 0, so 1 selects "Pants1", the
    // second entry. The worn picture is used here, not the icon.
    Settings::SetInt("Boy2Pants", 1);
    Settings::SetInt("Boy1Hoodie", 2);  // another slot
    clothes->LoadClothes();
    EXPECT_EQ(clothes->pants->sprite()->name(), "Pants1");
    // The hoodie stored for the other slot would have shown as "Hoodie2".
    EXPECT_EQ(clothes->shirt->sprite()->name(), "SceneShirt");
}

}  // namespace
