#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dressup/CharacterStruct.h"
#include "dressup/ClothesSlots.h"
#include "dressup/DressUpDataBoy.h"
#include "dressup/DressUpDataGirl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace dressup {

// One character of a dress-up scene: its clothes panels slide in and out by category, their item buttons
// are filled from the clothes catalogue, a tapped item is put on and stored under the character's slot
// ("Boy1Hoodie", "Girl2Dress", ...), and a locked item is offered for a rewarded video that unlocks it for
// good. The girl scene "DressUpGirl" uses the girls' catalogue, any other scene the boys'.
//
// Each panel is the object of its category's state machine ("Arive", "Depart"); below it,
// "Image/ScrollView/CategoryHolder" holds one button per catalogue entry, whose first child "Lock" is the
// lock icon.
class DressUpLogic : public engine::BehaviourOf<DressUpLogic> {
public:
    static constexpr const char* kItemHolder = "Image/ScrollView/CategoryHolder";
    static constexpr const char* kWatchVideoPopUp = "PopUps/PopUpDialogWatchVideo";
    static constexpr const char* kWatchVideoYes =
        "PopUps/PopUpDialogWatchVideo/AnimationHolder/Body/ButtonsHolder/ButtonYes";
    static constexpr const char* kMessagePopUp = "PopUps/PopUpMessage";

    engine::Color deselectColor{1, 1, 1, 0.5f};
    int nmbclick = 0;
    int currentCategory = kNoCategory;
    std::shared_ptr<DressUpDataBoy> boyData;
    std::shared_ptr<DressUpDataGirl> girlData;
    engine::Ref<engine::Animator> categoryDressAnimator;
    engine::Ref<engine::Animator> categoryPantsAnimator;
    engine::Ref<engine::Animator> categoryShirtAnimator;
    engine::Ref<engine::Animator> categoryHeadWearAnimator;
    engine::Ref<engine::Animator> categoryBagAnimator;
    engine::Ref<engine::Animator> categoryHairAnimator;
    engine::Ref<engine::Animator> categoryShoesAnimator;
    engine::Ref<engine::GameObject> categoryDressButton;
    engine::Ref<engine::GameObject> categoryPantsButton;
    engine::Ref<engine::GameObject> categoryShirtButton;
    engine::Ref<engine::GameObject> categoryHeadWearButton;
    engine::Ref<engine::GameObject> categoryBagButton;
    engine::Ref<engine::GameObject> categoryHairButton;
    engine::Ref<engine::GameObject> categoryShoesButton;
    CharacterStruct Character;
    engine::Ref<engine::GameObject> canvas;

    void Start() override;

    void HideAllCategories();
    void HideCurrentCategory();
    void ShowHairs();
    void ShowDresses();
    void ShowShirts();
    void ShowPants();
    void ShowHeadWears();
    void ShowBags();
    void ShowShoes();
    void LoadData();
    void LoadChoices();

    void ChangeDress(std::shared_ptr<engine::Sprite> sprite);
    void ChangePants(std::shared_ptr<engine::Sprite> sprite);
    void ChangeShirt(std::shared_ptr<engine::Sprite> sprite);
    void ChangeFrontHair(std::shared_ptr<engine::Sprite> sprite);
    void ChangeBackHair(std::shared_ptr<engine::Sprite> sprite);
    void ChangePamPamLeft(std::shared_ptr<engine::Sprite> sprite);
    void ChangePamPamRight(std::shared_ptr<engine::Sprite> sprite);
    void ChangeSockLeft(std::shared_ptr<engine::Sprite> sprite);
    void ChangeSockRight(std::shared_ptr<engine::Sprite> sprite);
    void ChangeLeftShoe(std::shared_ptr<engine::Sprite> sprite);
    void ChangeRightShoe(std::shared_ptr<engine::Sprite> sprite);

    static void RegisterMethods(engine::MethodRegistrar<DressUpLogic>& m);

private:
    // One of the scene's four panels, bound to this character's catalogue copy.
    struct Panel {
        Category category;
        const char* keyWord;
        const char* unlockKey;
        ClothesList* list;
        engine::Ref<engine::Image> CharacterStruct::*image;
    };
    struct CategoryParts {
        engine::Ref<engine::Animator> DressUpLogic::*animator;
        engine::Ref<engine::GameObject> DressUpLogic::*object;
    };
    static const CategoryParts& PartsOf(int category);

    static bool InGirlScene();
    std::vector<Panel> Panels();
    std::optional<Panel> PanelOf(Category category);
    std::string ChosenKey(const Panel& panel) const;

    void ShowCategory(Category category);
    void SetCategoryShown(int category, bool shown, const char* state);
    void FillPanel(const Panel& panel);
    void ItemTapped(Category category, int index, engine::Ref<engine::GameObject> button);
    void OfferVideo(Category category, int index, engine::Ref<engine::GameObject> button);
    void Rewarded(Category category, int index, engine::Ref<engine::GameObject> button);
    void OpenPopUp(const char* path);
    // Puts `sprite` on the image: the image's object plays "ChangeItem" (not the back hair), a dress
    // replaces pants and shirt and either of those replaces the dress; then the clothes sound.
    void Wear(engine::Ref<engine::Image> CharacterStruct::*image, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace dressup
