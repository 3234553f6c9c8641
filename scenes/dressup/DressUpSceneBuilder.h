#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dressup/DressUpLogic.h"
#include "scenes/dressup/DressUpArt.h"

namespace engine {
class Sprite;
}

namespace scenes::dressup {

using Logic = ::dressup::DressUpLogic;
using Character = ::dressup::CharacterStruct;

// A tab of a character's clothes: the opener it calls and the panel of item buttons it slides in.
struct DressUpTab {
    const char* name;
    const char* opener;
    engine::Ref<engine::Animator> Logic::*panel;
    engine::Ref<engine::GameObject> Logic::*selected;
    // The catalogue list that the panel offers (its first icon is the tab's) and the image that wears it.
    const ::dressup::ClothesList* clothes;
    engine::Ref<engine::Image> Character::*wearer;
};

// One picture over the body, drawn in this order.
struct DressUpLayer {
    const char* name;
    engine::Ref<engine::Image> Character::*image;
    std::shared_ptr<engine::Sprite> sprite;
};

struct DressUpSceneData {
    art::dressup::Figure figure;
    engine::Color wall;
    const char* title;
    std::array<const char*, 2> characters;
    std::vector<DressUpTab> tabs;
    std::vector<DressUpLayer> layers;
    // Gives a character its catalogue.
    std::function<void(::dressup::DressUpLogic&)> catalogue;
};

// The pictures of a dress-up scene, drawn together before it is built: `draws` (its catalogue's) and its room,
// its two figures and their shadow, its panels, buttons and pop-ups and its curtain.
void DrawDressUpPictures(art::dressup::Figure figure, engine::Color wall, std::vector<std::function<void()>> draws);

// A dress-up scene: two characters below "Canvas/Gameplay/AnimationHolder" (the second hidden), each with
// its figure, its tabs and its panels, the finish and home buttons and the video pop-ups.
void BuildDressUpScene(const DressUpSceneData& data);

}  // namespace scenes::dressup
