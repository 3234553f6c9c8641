/*
 * Hands the screen's orientation to the shell's FixPortrait on waking.
 */
#include "scenes/dressup/UprightScreen.h"

#include "shell/GlobalVariables.h"

namespace scenes::dressup {

void UprightScreen::Awake() { shell::GlobalVariables::FixPortrait(); }

}  // namespace scenes::dressup
