/*
 * Keeps the open flag of the room's right-hand menu in step with its animator, icons and sound
 * mark. A tap on the toggle flips the flag and starts the animation; the icons change when the
 * animation's end calls back. CloseRightMenu changes flag and icons together, without waiting for
 * that call. Both block clicks for half a second, so that a second tap does not turn a running
 * animation round.
 */
#include "classroom/MenuMoreOptions.h"

#include "classroom/Gameplay.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "shell/BlockClicks.h"

namespace classroom {

namespace {
constexpr float kToggleBlock = 0.5f;

// Blocks at once and schedules the release, so callers need not lift the block themselves.
void BlockClicksFor(float seconds) {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(seconds, false);
    }
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}
}  // namespace

void MenuMoreOptions::Start() {
    // The mark follows the stored sound, whatever the scene was built with.
    SetShown(SoundOff, SoundManagerCleaningClassroom::SoundIsOn());
}

// Called before bOpen changes, so the animator knows the strip's size before it starts to move.
// Without a Gameplay instance the small strip is used.
void MenuMoreOptions::SetLargeMenu() {
    const Gameplay* gameplay = Gameplay::Instance();
    if (AnimRightMenu) AnimRightMenu->SetBool("LargeMenu", gameplay && gameplay->GamePhase == 3);
}

void MenuMoreOptions::ShowIcons(bool openIcon) {
    SetShown(OpenMenuIcon, openIcon);
    SetShown(CloseMenuIcon, !openIcon);
}

void MenuMoreOptions::btnRightMenuClicked() {
    SetLargeMenu();
    bRightMenu = !bRightMenu;
    if (AnimRightMenu) AnimRightMenu->SetBool("bOpen", bRightMenu);
    BlockClicksFor(kToggleBlock);
}

void MenuMoreOptions::CloseRightMenu() {
    if (!bRightMenu) return;
    SetLargeMenu();
    bRightMenu = false;
    ShowIcons(true);
    if (AnimRightMenu) {
        AnimRightMenu->SetBool("bOpen", false);
        // Jumps straight to "Default", so the icons are set above and not left to
        // CloseMoreOptionsMenuAnimationFinished.
        AnimRightMenu->Play("Default");
    }
    BlockClicksFor(kToggleBlock);
}

void MenuMoreOptions::OpenMoreOptionsMenuAnimationFinished() {
    ShowIcons(false);
    StopAndPlaySound(&SoundManagerCleaningClassroom::ShowMenu);
}

void MenuMoreOptions::CloseMoreOptionsMenuAnimationFinished() {
    ShowIcons(true);
    PlaySound(&SoundManagerCleaningClassroom::MenuHide);
}

void MenuMoreOptions::btnHomeClicked() {
    StopAllRoutines();
    Gameplay::LeaveForHome();
}

void MenuMoreOptions::btnSoundClicked() {
    // The mark shows the sound that is on, the reverse of the home scene's crossed speaker.
    SetShown(SoundOff, SoundManagerCleaningClassroom::ToggleSound());
    BlockClicksFor(0.3f);
}

void MenuMoreOptions::btnFinishDecorating() {
    // The level's end is reached by name on the main camera; with no receiver there, the tap has
    // no effect.
    if (engine::Camera* camera = engine::Camera::main())
        camera->gameObject()->SendMessage("FinishLevel", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void MenuMoreOptions::RegisterMethods(engine::MethodRegistrar<MenuMoreOptions>& m) {
    using Self = MenuMoreOptions;
    m.Add("btnRightMenuClicked", &Self::btnRightMenuClicked)
        .Add("CloseRightMenu", &Self::CloseRightMenu)
        .Add("OpenMoreOptionsMenuAnimationFinished", &Self::OpenMoreOptionsMenuAnimationFinished)
        .Add("CloseMoreOptionsMenuAnimationFinished", &Self::CloseMoreOptionsMenuAnimationFinished)
        .Add("btnHomeClicked", &Self::btnHomeClicked)
        .Add("btnSoundClicked", &Self::btnSoundClicked)
        .Add("btnFinishDecorating", &Self::btnFinishDecorating);
}

}  // namespace classroom
