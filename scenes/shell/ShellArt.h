#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// Pictures of the game shell: the splash, the map, panels and small icons (the curtain and the logo are
// the kit's: scenes/kit/art/CurtainArt.h).
namespace scenes::art {

// Full-screen pictures (16:9), stretched to the screen.
std::shared_ptr<engine::Sprite> SplashBackground();
std::shared_ptr<engine::Sprite> MapBackground();

// Square pictures.
std::shared_ptr<engine::Sprite> RoundButton(engine::Color color);
std::shared_ptr<engine::Sprite> SoundIcon();
std::shared_ptr<engine::Sprite> SoundOffMark();
std::shared_ptr<engine::Sprite> InfoIcon();
std::shared_ptr<engine::Sprite> VideoIcon();
std::shared_ptr<engine::Sprite> CloseIcon();
std::shared_ptr<engine::Sprite> TickIcon();
std::shared_ptr<engine::Sprite> PrivacyIcon();

// A rounded panel for pop-ups (3:2).
std::shared_ptr<engine::Sprite> PanelPicture();

// A light plate with a dark rim under a label, `width` by `height` canvas units, so that the words read on
// any part of the map.
std::shared_ptr<engine::Sprite> LabelPlate(float width, float height);

}  // namespace scenes::art
