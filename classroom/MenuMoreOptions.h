#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace classroom {

// The room's right-hand menu: a toggle button opens a strip with the home and sound buttons and, in the
// decorating phase, a larger strip with the finish button as well. The strip's animation relay reports the
// end of each opening and closing.
class MenuMoreOptions : public engine::BehaviourOf<MenuMoreOptions> {
public:
    // Scene data: the strip's state machine (bools "LargeMenu" and "bOpen", state "Default"), the toggle
    // button's two icons, and the sound button's mark, shown while the sound is on.
    engine::Ref<engine::Animator> AnimRightMenu;
    engine::Ref<engine::Image> OpenMenuIcon;
    engine::Ref<engine::Image> CloseMenuIcon;
    engine::Ref<engine::Image> SoundOff;

    // The strip is open.
    bool bRightMenu = false;

    void Start() override;

    void btnRightMenuClicked();
    void CloseRightMenu();
    void OpenMoreOptionsMenuAnimationFinished();
    void CloseMoreOptionsMenuAnimationFinished();
    void btnHomeClicked();
    void btnSoundClicked();
    void btnFinishDecorating();

    static void RegisterMethods(engine::MethodRegistrar<MenuMoreOptions>& m);

private:
    void SetLargeMenu();
    void ShowIcons(bool openIcon);
};

}  // namespace classroom
