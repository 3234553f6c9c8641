/*
 * Applies the shared landscape rotation rules as the scene awakes.
 */
#include "shell/LandscapeScreen.h"

#include "shell/GlobalVariables.h"

namespace shell {

void LandscapeScreen::Awake() { GlobalVariables::FixLandscape(); }

}  // namespace shell
