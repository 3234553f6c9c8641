/*
 * Tests the sub-menus, the sound manager and the introduction by calling their methods directly,
 * with no touches in between. The scene data comes from ArtSchoolTest; each group adds the objects
 * it needs, links them and then steps frames of 10 ms wherever a result takes time. Sticker mode,
 * the current sticker, the sound switch and the stored settings are shared state beyond single
 * objects, so a test has to put them in a known state before relying on them.
 */
#include "ArtSchoolFixture.h"
#include "artschool/PaintingSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "engine/ui/CanvasGroup.h"

namespace artschool::testing {
namespace {

// Adds the three tool icons and the brush controls, which the fixture leaves out. They are linked
// before the first frame is stepped, after which the tests expect the starting tool to be marked.
// Icon 1 belongs to the tap fill and icon 2 to the brush.
class MenusTest : public ArtSchoolTest {
protected:
    MenusTest() {
        for (int i = 0; i < 3; ++i)
            menus->butonIcons.push_back(Ui("Icon" + std::to_string(i), nullptr)->AddComponent<engine::Image>());
        menus->brushControlls = Ui("BrushControls", nullptr)->AddComponent<engine::CanvasGroup>();
        Frames(1);
    }
    engine::Color IconColor(int i) const { return menus->butonIcons[size_t(i)]->color(); }
};

TEST_F(MenusTest, TapFillIsMarkedAtStartAndTheBrushControlsShowAndTakeInputOnlyInBrushMode) {
    EXPECT_EQ(IconColor(1), engine::Color(SubMenusController::kMarkedIcon));
    EXPECT_EQ(IconColor(0), engine::Color::white());
    EXPECT_EQ(menus->brushControlls->alpha, 0);
    EXPECT_FALSE(menus->brushControlls->interactable);
    menus->BrushButton();
    EXPECT_EQ(menus->brushControlls->alpha, 1);
    EXPECT_EQ(IconColor(2), engine::Color(SubMenusController::kMarkedIcon));
    menus->FloodFillButton();
    EXPECT_EQ(menus->brushControlls->alpha, 0);
    EXPECT_FALSE(menus->brushControlls->interactable);
}

// With no sticker there is nothing to select. After two are made and one deleted, the deleted one
// is still child 1 of the holder, and reopening the panel must select it. Leaving the panel
// disables the Sticker components, and coming back enables them.
TEST_F(MenusTest, TheStickersPanelSelectsTheNewestStickerEvenADeletedOne) {
    menus->StickersButton();
    EXPECT_FALSE(StickersController::currentSticker.get());
    stickers->InstantiateSticker(nullptr);
    stickers->InstantiateSticker(nullptr);
    stickers->DeleteSelectedSticker();
    menus->FloodFillButton();
    EXPECT_FALSE(StickerAt(0)->GetComponent<Sticker>()->enabled());
    menus->StickersButton();
    EXPECT_TRUE(SubMenusController::StickerMode);
    EXPECT_EQ(StickersController::currentSticker.get().get(), StickerAt(1));
    EXPECT_TRUE(StickerAt(0)->GetComponent<Sticker>()->enabled());
}

TEST_F(MenusTest, ClearingInStickerModeLeavesPaintingDisarmed) {
    Seconds(2.1);
    stickers->InstantiateSticker(nullptr);
    menus->StickersButton();
    // Armed by hand after entering sticker mode, so the false expected below has to come from the
    // clearing.
    tintora->drawEnabled = true;
    menus->DeleteButton();
    Frames(1);
    EXPECT_FALSE(tintora->drawEnabled);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_TRUE(undo->steps.empty());
}

TEST_F(MenusTest, MarksMoveInTheirRowAndShadesSlideOnce) {
    menus->MarkShade(2);
    EXPECT_FALSE(Shade(0)->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Shade(2)->transform()->GetChild(0)->gameObject()->activeSelf());
    // The row has only items 0 to 2. An index beyond it takes the mark off shade 2, marks nothing
    // and logs a message.
    menus->MarkShade(5);
    EXPECT_FALSE(Shade(2)->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Logged("no item 5 in the shade row"));
    // ShadesIn puts the row away and ShadesOut shows it. The second ShadesIn must change nothing,
    // so that a single ShadesOut is enough to bring the row back.
    menus->ShadesIn();
    EXPECT_FALSE(menus->ShadesShown);
    menus->ShadesIn();
    menus->ShadesOut();
    EXPECT_TRUE(menus->ShadesShown);
}

class SoundTest : public ArtSchoolTest {
protected:
    // The click is linked before the manager's first frame. A stored sound setting has to be
    // written before this call.
    PaintingSoundManager* MakeManager() {
        engine::GameObject* holder = engine::GameObject::Create("PaintingSoundManager");
        auto* manager = holder->AddComponent<PaintingSoundManager>();
        auto* click = engine::GameObject::Create("Click", holder->transform())->AddComponent<engine::AudioSource>();
        click->clip = engine::AudioClip::Create("Click", 0.5f);
        manager->buttonClick = click;
        Frames(1);
        return manager;
    }
};

TEST_F(SoundTest, TheClickPlaysOnlyWhenSoundIsOn) {
    struct Case {
        int stored;  // -1: no key
        bool plays;
    };
    // Sound is on when the key is missing or holds 1; other values, here 0 and 2, silence the
    // click.
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        engine::Settings::DeleteKey("SoundOn");
        if (c.stored >= 0) engine::Settings::SetInt("SoundOn", c.stored);
        // The switch is static and would carry over from the case before, so each case starts with
        // it on.
        PaintingSoundManager::soundOn = 1;
        PaintingSoundManager* manager = MakeManager();
        manager->Play_ButtonClick();
        EXPECT_EQ(manager->buttonClick->isPlaying(), c.plays) << c.stored;
        // The frame after Destroy lets the old manager go before the next case makes its own.
        engine::Object::Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(SoundTest, AFadeStopsTheSoundAndGivesItsVolumeBack) {
    PaintingSoundManager* manager = MakeManager();
    engine::AudioSource* click = manager->buttonClick.get();
    click->Play();
    manager->FadeOut(click, 0.1f);
    // A fade of 0.1 seconds lasts ten frames: after nine the sound still plays, and after twelve
    // it has stopped with its volume back at 1, ready for the next play.
    Frames(9);
    EXPECT_TRUE(click->isPlaying());
    Frames(3);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_EQ(click->volume, 1);
    click->Play();
    // A fade of length zero must also end and give the volume back.
    manager->FadeOut(click, 0);
    Frames(2);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_EQ(click->volume, 1);
}

TEST_F(SoundTest, TheIntroductionFadesTheMenuInAndLiftsTheBlock) {
    engine::GameObject* paintMenu = engine::GameObject::Find("Canvas/PaintMenu");
    auto* group = paintMenu->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* manager = engine::GameObject::Create("ArtSchoolGameManager")->AddComponent<ArtSchoolGameManager>();
    manager->block = engine::GameObject::Create("Block");
    manager->finishButton = engine::GameObject::Create("Finish");
    manager->finishButton->SetActive(false);
    // The block is still up after 4.4 seconds and has to be gone by 5.9, when the menu is fully
    // opaque.
    Seconds(4.4);
    EXPECT_TRUE(manager->block->activeSelf());
    Seconds(1.5);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FALSE(manager->block->activeSelf());
    // Calls the hook as painting would; the finish button was hidden by hand above, so it has to
    // be this call or the introduction that shows it.
    paint::ArtSchoolHooks::Painted();
    EXPECT_TRUE(manager->finishButton->activeSelf());
}

}  // namespace
}  // namespace artschool::testing
