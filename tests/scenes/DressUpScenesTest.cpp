// The packing and dress-up road played through its real scenes: packing by drag and drop, the choices of
// each character applied, saved and restored, locked clothes opened by a rewarded video, and the four
// characters in turn.
#include <gtest/gtest.h>

#include "dressup/DressUpLogic.h"
#include "dressup/PackingItem.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "scenes/SceneList.h"
#include "scenes/dressup/DressUpCatalogues.h"
#include "tests/support/Sway.h"

namespace {

using engine::GameObject;
using engine::InputScript;
using engine::Settings;
using engine::ads::AdvertFormat;

// Roots of the four characters in the two dress-up scenes. Item() and the tab paths extend them,
// and Logic() reads the component from the object itself, so a change in the canvas hierarchy is
// followed here and not in each test.
constexpr const char* kBoy = "Canvas/Gameplay/AnimationHolder/CharacterBoy";
constexpr const char* kBoy2 = "Canvas/Gameplay/AnimationHolder/CharacterBoy2";
constexpr const char* kGirl = "Canvas/Gameplay/AnimationHolder/CharacterGirl";
constexpr const char* kGirl2 = "Canvas/Gameplay/AnimationHolder/CharacterGirl2";
constexpr const char* kYes = "Canvas/PopUps/PopUpDialogWatchVideo/AnimationHolder/Body/ButtonsHolder/ButtonYes";

// The index is also the entry's place in the catalogue list. Item(kBoy, "Shirts", 4) ends in
// "CharacterBoy/Panels/PanelShirts/Image/ScrollView/CategoryHolder/Item4", and the tests hold that
// item against hoodies[4].
std::string Item(const char* character, const char* panel, int index) {
    return engine::Concat(character, "/Panels/Panel", panel, "/Image/ScrollView/CategoryHolder/Item", index);
}

// Runs the real scenes with time and adverts both under the test's hand: the game moves on only
// while Seconds() steps the engine, and a test itself completes an advert's load or a video's
// watching through the backend. Saved settings are written before Open(), so that the scene finds
// them when it loads.
class DressUpScenesTest : public ::testing::Test {
protected:
    // The engine comes first in the initialiser list and in the member order, so it exists when
    // the manual backend is chosen, and the backend is in place before Start() brings up the
    // advert manager.
    DressUpScenesTest() : engine_(Options()), backend(engine::ads::Adverts::UseManualBackend()) {
        engine::Debug::ClearRecord();
        engine_.Start();
        Seconds(0.1);  // the splash brings the advert manager
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
        return options;
    }

    // Steps of a hundredth of a second. The added half rounds to the nearest step: 0.29 * 100
    // comes out just under 29 in floating point and would be cut to 28 without it. Anything below
    // 0.005 runs no frame at all.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) engine_.Step(0.01f);
    }
    // Ten frames follow the load, so that the scene is up before a test looks at it. Opening the
    // scene that is already open loads it afresh, which is how the tests make a "next visit".
    void Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Seconds(0.1);
    }
    // The script advances only with the engine's frames, so the seconds must cover its whole
    // length plus whatever the test waits to see after it.
    void Play(InputScript script, double seconds) {
        engine::Input::Play(std::move(script));
        Seconds(seconds);
    }
    void Tap(const std::string& path) { Play(InputScript().TapObject(path), 0.3); }
    // Holds the item over `over`, lets go of it and watches it from then on, frame by frame.
    Sway DropAndWatch(const std::string& item, const std::string& over) {
        // The wait ends with the script itself and not after a fixed time, so watching begins
        // right at the release and the first frames of a shake are not missed.
        engine::Input::Play(InputScript().PressObject(item).MoveToObject(over, 0.4f).Wait(0.1f).Release());
        while (engine::Input::isPlaying()) Seconds(0.01);
        // The item is looked up by its bare name after the drop, because a drop on its own place
        // moves it under another parent.
        return Watch(*Find(item)->transform(), 60, [&] { Seconds(0.01); });
    }
    // The move and the wait take 0.5 s, which leaves about 0.2 s after the release for the drop to
    // settle. Nothing is checked here: the wrong places are tried through the same call.
    void Pack(const std::string& item, const std::string& place) {
        Play(InputScript().PressObject(item).MoveToObject(place, 0.4f).Wait(0.1f).Release(), 0.7);
    }

    static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // False both for an inactive object and for a path that finds nothing, so an expected false
    // does not tell the two apart.
    static bool Active(const std::string& path) {
        GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // The path must lead to an object carrying the component, as both results are used directly.
    // The reference belongs to the loaded scene: ask for it again after another Open().
    static dressup::DressUpLogic& Logic(const char* path) {
        return *engine::GameObject::Find(path)->GetComponent<dressup::DressUpLogic>();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

    engine::Engine engine_;
    engine::ads::ManualAdvertBackend& backend;
};

// The wrong place is tried first, while the shirt is still free: once packed, an item can no
// longer be dragged.
TEST_F(DressUpScenesTest, PackingTakesEachItemOnlyOnItsOwnPlaceThenOpensTheDonePopUpASecondAfterTheLast) {
    Open("PackingHome");
    Pack("ItemShirt", "PlaceBook");
    EXPECT_EQ(Find("ItemShirt")->transform()->parent()->gameObject()->name, "Items");

    const char* kinds[] = {"Shirt", "Shoes", "Book", "Ball"};
    auto* suitcase = Find("Canvas/Suitcase")->GetComponent<engine::Animator>();
    for (int i = 0; i < 4; ++i) {
        const std::string item = engine::Concat("Item", kinds[i]);
        Pack(item, engine::Concat("Place", kinds[i]));
        GameObject* packed = Find(item);
        EXPECT_EQ(packed->transform()->parent()->gameObject()->name, "Anchor") << item;
        EXPECT_TRUE(Active(item + "/Check"));
        EXPECT_FALSE(packed->GetComponent<dressup::PackingItem>()->isDragable);
        // Phase counts the items packed so far, whichever they are: 1 after the shirt, 4 after the
        // ball.
        EXPECT_EQ(suitcase->GetInteger("Phase"), i + 1);
    }
    // Pack() has run only about 0.2 s past the last release, so the pop-up is still to come. The
    // 0.8 s below complete the second.
    EXPECT_FALSE(Active("Canvas/PopUps/PackingDonePopUp"));
    Seconds(0.8);
    EXPECT_TRUE(Active("Canvas/PopUps/PackingDonePopUp"));
    Tap("PackingDonePopUp/AnimationHolder/Body/ButtonNext");
    Seconds(2.5);
    EXPECT_EQ(Scene(), "DressUpBoy");
}

// A thing let go of over another thing's place is a wrong answer: back on the shelf, it shakes there. Let go of
// on the suitcase away from the places, or packed in its own place, it stays still.
TEST_F(DressUpScenesTest, OnlyAThingLetGoOfOverAnotherThingsPlaceShakesOnTheShelf) {
    Open("PackingHome");
    // The order matters: the shirt fails on the book's place first and is packed last, since
    // packing ends its dragging.
    const struct {
        const char* item;
        const char* over;
        bool shakes;
        bool packed;
    } drops[] = {
        {"ItemShirt", "PlaceBook", true, false},
        {"ItemBall", "Canvas/Suitcase", false, false},
        {"ItemShirt", "PlaceShirt", false, true},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(std::string(drop.item) + " over " + drop.over);
        // Read before the drag, as this is the shelf place a refused item must come back to.
        const engine::Vector3 start = Find(drop.item)->transform()->localPosition();
        const Sway sway = DropAndWatch(drop.item, drop.over);
        EXPECT_EQ(Find(drop.item)->transform()->parent()->gameObject()->name, drop.packed ? "Anchor" : "Items");
        // Positions are local to the parent. A packed item hangs under its Anchor, so it rests at
        // zero, while a refused one rests at its old place under Items.
        ExpectShakes(sway, drop.packed ? engine::Vector3() : start, drop.shakes);
    }
}

// A touch stills a shaking thing: grabbed again at once and packed, it sits exactly on its place.
TEST_F(DressUpScenesTest, AThingGrabbedWhileItShakesIsPackedExactlyOnItsPlace) {
    Open("PackingHome");
    // The script lasts about 0.5 s, so 0.52 s stops just after the release, with the shake hardly
    // begun.
    Play(InputScript().PressObject("ItemShirt").MoveToObject("PlaceBook", 0.4f).Wait(0.1f).Release(), 0.52);
    // Packed long before the shake would have died away.
    Play(InputScript().PressObject("ItemShirt").MoveToObject("PlaceShirt", 0.1f).Wait(0.05f).Release(), 1);
    GameObject* shirt = Find("ItemShirt");
    // Must hold before the distance is measured, as a local position near zero means "on its
    // place" only under the Anchor.
    ASSERT_EQ(shirt->transform()->parent()->gameObject()->name, "Anchor");
    EXPECT_LT(engine::Vector3::Distance(shirt->transform()->localPosition(), {}), 1e-3f);
}

TEST_F(DressUpScenesTest, ThePackingHandStopsForGoodOnceAnItemIsPlacedEvenBeforeItsDelay) {
    Open("PackingHome");
    Pack("ItemBook", "PlaceBook");
    // The item was packed within the scene's first second. Six idle seconds then give a hand that
    // is still counting down the time to appear.
    Seconds(6);
    EXPECT_FALSE(Active("Canvas/Tutorial/Hand"));
}

// The game reaches dress-up only from packing, upright; opened on its own from a landscape screen, each
// dress-up scene turns the screen upright too, and a device turned on its side leaves it so.
TEST_F(DressUpScenesTest, EachDressUpSceneOpenedOnItsOwnHoldsTheScreenUpright) {
    for (const char* scene : {"DressUpBoy", "DressUpGirl"}) {
        SCOPED_TRACE(scene);
        // Landscape is forced first, then rotation is freed for both portrait and landscape. The
        // screen could therefore follow the device, and only the scene's own hold keeps it
        // upright.
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
        engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
        engine::Screen::SetAutorotateToPortrait(true);
        engine::Screen::SetAutorotateToLandscapeLeft(true);
        // Without a landscape start the upright check after Open() would prove nothing.
        ASSERT_GT(engine::Screen::width(), engine::Screen::height());
        Open(scene);
        EXPECT_LT(engine::Screen::width(), engine::Screen::height());
        engine::Screen::SetDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
        Seconds(0.1);
        EXPECT_LT(engine::Screen::width(), engine::Screen::height());
    }
}

TEST_F(DressUpScenesTest, TheFirstVisitWearsTheFirstEntryOfEachListAndShowsTheLocksOfTheCatalogue) {
    Open("DressUpBoy");
    dressup::DressUpLogic& boy = Logic(kBoy);
    // List names and figure parts differ: hoodies are worn as the shirt, hats as the front hair,
    // and the right shoe stands for the shoes.
    EXPECT_EQ(boy.Character.pants->sprite(), boy.boyData->pants[0].sprite);
    EXPECT_EQ(boy.Character.shirt->sprite(), boy.boyData->hoodies[0].sprite);
    EXPECT_EQ(boy.Character.frontHair->sprite(), boy.boyData->hats[0].sprite);
    EXPECT_EQ(boy.Character.shoeRight->sprite(), boy.boyData->shoes[0].sprite);
    EXPECT_TRUE(Active(Item(kBoy, "Shirts", 4) + "/Lock"));
    EXPECT_FALSE(Active(Item(kBoy, "Shirts", 0) + "/Lock"));
}

TEST_F(DressUpScenesTest, ATappedItemIsWornAndSavedAndWornAgainOnTheNextVisit) {
    Open("DressUpBoy");
    // The scene opens on the shirts, so another panel's items can be tapped only after its tab.
    Tap(kBoy + std::string("/Tabs/TabPants"));
    Tap(Item(kBoy, "Pants", 2));
    // The default of -1 is no valid index, so a missing key cannot pass for a saved choice.
    EXPECT_EQ(Settings::GetInt("Boy1Pants", -1), 2);
    EXPECT_EQ(Logic(kBoy).Character.pants->sprite(), Logic(kBoy).boyData->pants[2].sprite);

    // The reloaded scene has only the saved index to dress the boy from.
    Open("DressUpBoy");
    EXPECT_EQ(Logic(kBoy).Character.pants->sprite(), Logic(kBoy).boyData->pants[2].sprite);
}

TEST_F(DressUpScenesTest, ALockedItemOffersAVideoWhoseRewardUnlocksItForGoodWithoutWearingIt) {
    // The unlocked entries are stored as indices, each followed by a comma. Starting with 11 shows
    // that a new unlock is appended and the earlier one kept: "11," becomes "11,4,".
    Settings::SetString("BoyShirtsUnlocked", "11,");
    backend.CompleteLoad(AdvertFormat::RewardedVideo);
    Open("DressUpBoy");
    Tap(Item(kBoy, "Shirts", 4));
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpDialogWatchVideo"));
    EXPECT_EQ(Logic(kBoy).Character.shirt->sprite(), Logic(kBoy).boyData->hoodies[0].sprite);
    Tap(kYes);
    ASSERT_EQ(backend.ShowRequests(AdvertFormat::RewardedVideo), 1);
    backend.WatchVideo({1.0, "coins"});
    Seconds(0.1);
    EXPECT_EQ(Settings::GetString("BoyShirtsUnlocked", ""), "11,4,");
    EXPECT_FALSE(Active(Item(kBoy, "Shirts", 4) + "/Lock"));
    // The reward opens the lock only. The choice is saved by the second tap below, when the item
    // is free.
    EXPECT_FALSE(Settings::HasKey("Boy1Hoodie"));

    Tap(Item(kBoy, "Shirts", 4));
    EXPECT_EQ(Settings::GetInt("Boy1Hoodie", -1), 4);
    Open("DressUpBoy");
    EXPECT_FALSE(Active(Item(kBoy, "Shirts", 4) + "/Lock"));
    EXPECT_EQ(Logic(kBoy).Character.shirt->sprite(), Logic(kBoy).boyData->hoodies[4].sprite);
}

TEST_F(DressUpScenesTest, WithNoVideoReadyTheMessageOpensAndNothingIsUnlocked) {
    // No rewarded video has been loaded through the backend, so the yes button has nothing to
    // show.
    Open("DressUpBoy");
    Tap(Item(kBoy, "Shirts", 5));
    Tap(kYes);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpMessage"));
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::RewardedVideo), 0);
    EXPECT_FALSE(Settings::HasKey("BoyShirtsUnlocked"));
    EXPECT_TRUE(Active(Item(kBoy, "Shirts", 5) + "/Lock"));
}

TEST_F(DressUpScenesTest, ARewardThatArrivesAfterTheSceneIsGoneUnlocksNothing) {
    backend.CompleteLoad(AdvertFormat::RewardedVideo);
    Open("DressUpBoy");
    Tap(Item(kBoy, "Shirts", 5));
    Tap(kYes);
    ASSERT_EQ(backend.ShowRequests(AdvertFormat::RewardedVideo), 1);
    // The scene that asked for the video is replaced between the request and the reward, so the
    // reward comes back to a dress-up that no longer exists.
    Open("MapScene");
    backend.WatchVideo({1.0, "coins"});
    Seconds(0.1);
    EXPECT_FALSE(Settings::HasKey("BoyShirtsUnlocked"));
}

TEST_F(DressUpScenesTest, StoredEntriesBeyondTheCataloguesAreSkippedAndTheFirstEntryWorn) {
    Settings::SetInt("Boy1Pants", 99);
    Settings::SetInt("Boy1Shoes", -3);
    // One good entry among bad ones: 5 must still open, 99 lies past the list, and the last has 21
    // digits, more than a 64-bit integer holds.
    Settings::SetString("BoyShirtsUnlocked", "5,99,123456789012345678901,");
    Open("DressUpBoy");
    EXPECT_EQ(Logic(kBoy).Character.pants->sprite(), Logic(kBoy).boyData->pants[0].sprite);
    EXPECT_EQ(Logic(kBoy).Character.shoeRight->sprite(), Logic(kBoy).boyData->shoes[0].sprite);
    EXPECT_FALSE(Active(Item(kBoy, "Shirts", 5) + "/Lock"));
    EXPECT_TRUE(Active(Item(kBoy, "Shirts", 4) + "/Lock"));
    EXPECT_EQ(Settings::GetInt("Boy1Pants", -1), 99);  // nothing the player saved is rewritten
}

TEST_F(DressUpScenesTest, TheSecondBoyAndTheSecondGirlAreNotDrawnLikeTheFirst) {
    // Compares the pixels themselves, so two separate textures with the same drawing would still
    // count as alike.
    const auto body = [](const char* character) {
        // The search starts at the canvas, so the leading "Canvas/" is cut off, leaving
        // "Gameplay/AnimationHolder/CharacterBoy2/Figure/Body" for the second boy.
        const engine::Transform* found = engine::GameObject::Find("Canvas")->transform()->Find(
            std::string(character).substr(std::string("Canvas/").size()) + "/Figure/Body");
        return found->gameObject()->GetComponent<engine::Image>()->sprite()->texture()->GetPixels32();
    };
    Open("DressUpBoy");
    EXPECT_NE(body(kBoy), body(kBoy2));
    Open("DressUpGirl");
    EXPECT_NE(body(kGirl), body(kGirl2));
}

TEST_F(DressUpScenesTest, EachPanelMarksTheItemWornAndTheMarkFollowsATapOfAnUnlockedItemOnly) {
    const auto worn = [](const char* panel, int item) { return Active(Item(kBoy, panel, item) + "/Worn"); };
    Open("DressUpBoy");
    for (const char* panel : {"Shirts", "Pants", "Caps", "Shoes"}) {
        EXPECT_TRUE(worn(panel, 0)) << panel;
        EXPECT_FALSE(worn(panel, 1)) << panel;
    }
    Tap(kBoy + std::string("/Tabs/TabPants"));
    Tap(Item(kBoy, "Pants", 2));
    // Both ends are checked, as the mark has to leave the old item as well as reach the new one.
    EXPECT_TRUE(worn("Pants", 2));
    EXPECT_FALSE(worn("Pants", 0));
    Tap(Item(kBoy, "Pants", 4));  // locked: the video is offered, nothing is worn
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpDialogWatchVideo"));
    EXPECT_TRUE(worn("Pants", 2));
    EXPECT_FALSE(worn("Pants", 4));
}

// An icon's drawing spans at least three quarters of its picture on its longer side, whatever the garment.
TEST(DressUpIconsTest, EveryClothesIconFillsItsButton) {
    const auto girl = scenes::dressup::GirlCatalogue();
    const auto boy = scenes::dressup::BoyCatalogue();
    for (const dressup::ClothesList* list : {&girl->hats, &girl->dresses, &girl->bracelets, &girl->shoes, &boy->hats,
                                             &boy->hoodies, &boy->pants, &boy->shoes})
        for (size_t i = 0; i < list->size(); ++i) {
            const engine::Texture2D& icon = *(*list)[i].icon->texture();
            // Starts as an inside-out box that the first drawn pixel turns right. An icon with
            // nothing drawn keeps it and fails: at 64 by 64 its span is -1 - 64 + 1 = -64.
            int x0 = icon.width(), y0 = icon.height(), x1 = -1, y1 = -1;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    if (icon.GetPixel(x, y).a > 0.1f) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            // Both edges are drawn pixels, hence the + 1: in a picture 64 wide, columns 8 to 55
            // span 48, which just reaches three quarters.
            EXPECT_GE(std::max(x1 - x0, y1 - y0) + 1, icon.width() * 3 / 4) << "entry " << i;
        }
}

TEST_F(DressUpScenesTest, TwoBoysThenTwoGirlsThenTheMapBehindAnInterstitial) {
    // Saved for the second boy only, to show below that he is dressed from his own keys.
    Settings::SetInt("Boy2Pants", 3);
    backend.CompleteLoad(AdvertFormat::Interstitial);
    Open("DressUpBoy");
    Tap("ButtonFinish");
    // Tap() runs just 0.3 s, so this press falls within the switch. Counted as a finish, it would
    // end the second boy's turn too, and the scene would not stay DressUpBoy.
    Tap("ButtonFinish");  // a second press during the switch is not a second finish
    Seconds(1.5);
    EXPECT_EQ(Scene(), "DressUpBoy");
    EXPECT_FALSE(Active(kBoy));
    ASSERT_TRUE(Active(kBoy2));
    EXPECT_EQ(Logic(kBoy2).Character.pants->sprite(), Logic(kBoy2).boyData->pants[3].sprite);
    Seconds(1);  // the second boy's shirts slide in
    Tap(kBoy2 + std::string("/Tabs/TabCaps"));
    Tap(Item(kBoy2, "Caps", 1));
    EXPECT_EQ(Settings::GetInt("Boy2Hat", -1), 1);

    // The cap chosen for the second boy leaves the first boy's saved choice untouched.
    EXPECT_FALSE(Settings::HasKey("Boy1Hat"));

    Tap("ButtonFinish");
    Seconds(2.5);
    ASSERT_EQ(Scene(), "DressUpGirl");
    Tap("ButtonFinish");
    Seconds(1.6);
    EXPECT_TRUE(Active("Canvas/Gameplay/AnimationHolder/CharacterGirl2"));
    Tap("ButtonFinish");
    Seconds(2.5);
    EXPECT_EQ(Scene(), "MapScene");
    // One interstitial for the whole road: the changes between characters and from the boys to the
    // girls ask for none.
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 1);
}

}  // namespace
