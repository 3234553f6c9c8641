/*
 * Turns a scene's clothes catalogue into tappable panels and dresses one character from them.
 * Start copies the catalogues, opens one panel, fills the item buttons and puts the stored choices
 * on. After that a tap runs through ItemTapped, which either wears the item and stores its index,
 * or leads by way of a pop-up and a rewarded video to Rewarded. Button callbacks carry just a
 * category and an index, and the panel is looked up again on each call, so they see the current
 * lock state. Bound panels point into the catalogue copies, which must therefore exist before
 * LoadData and LoadChoices run.
 */
#include "dressup/DressUpLogic.h"

#include <array>

#include "dressup/DressUpManager.h"
#include "dressup/SoundManagerPackingAndDressUp.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "shell/AdsManager.h"
#include "shell/MenuManager.h"
#include "shell/UnlockList.h"

namespace dressup {

namespace {

using engine::GameObject;
using engine::Ref;
using ImageSlot = Ref<engine::Image> CharacterStruct::*;

// Which images a change shows and hides: a dress is worn instead of pants and shirt.
enum class Outfit { Unchanged, Dress, PantsAndShirt };

// What wearing something on `image` entails besides the new sprite. Wear finds the rule by
// comparing this member pointer with the slot it was given.
struct WearRule {
    ImageSlot image;
    bool animate;
    Outfit outfit;
};

// An image missing from this table would still get its sprite and the sound, but no animation and
// no switch of outfit. Each image appears once, so the order of the rows has no effect.
constexpr std::array<WearRule, 11> kWearRules{{
    {&CharacterStruct::dress, true, Outfit::Dress},
    {&CharacterStruct::pants, true, Outfit::PantsAndShirt},
    {&CharacterStruct::shirt, true, Outfit::PantsAndShirt},
    {&CharacterStruct::frontHair, true, Outfit::Unchanged},
    {&CharacterStruct::PamPamRight, true, Outfit::Unchanged},
    {&CharacterStruct::shoeRight, true, Outfit::Unchanged},
    {&CharacterStruct::PamPamLeft, true, Outfit::Unchanged},
    {&CharacterStruct::sockLeft, true, Outfit::Unchanged},
    {&CharacterStruct::sockRight, true, Outfit::Unchanged},
    {&CharacterStruct::shoeLeft, true, Outfit::Unchanged},
    {&CharacterStruct::backHair, false, Outfit::Unchanged},
}};

void SetImageShown(const Ref<engine::Image>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}

}  // namespace

// Rows are indexed by the category's value, so they must stay in the order of the Category
// constants. A number outside kHair to kShoes ends up at the kNoCategory row instead of reading
// past the array.
const DressUpLogic::CategoryParts& DressUpLogic::PartsOf(int category) {
    static const std::array<CategoryParts, 8> parts{{
        {nullptr, nullptr},
        {&DressUpLogic::categoryHairAnimator, &DressUpLogic::categoryHairButton},
        {&DressUpLogic::categoryDressAnimator, &DressUpLogic::categoryDressButton},
        {&DressUpLogic::categoryShirtAnimator, &DressUpLogic::categoryShirtButton},
        {&DressUpLogic::categoryPantsAnimator, &DressUpLogic::categoryPantsButton},
        {&DressUpLogic::categoryHeadWearAnimator, &DressUpLogic::categoryHeadWearButton},
        {&DressUpLogic::categoryBagAnimator, &DressUpLogic::categoryBagButton},
        {&DressUpLogic::categoryShoesAnimator, &DressUpLogic::categoryShoesButton},
    }};
    return parts[static_cast<size_t>(category >= kHair && category <= kShoes ? category : kNoCategory)];
}

bool DressUpLogic::InGirlScene() { return engine::SceneManager::GetActiveScene().name == "DressUpGirl"; }

void DressUpLogic::Start() {
    if (boyData) {
        // Initialize and later unlocks work on this copy. The lists are held by value, so lock
        // flags changed here do not reach other holders of the original catalogue, while the
        // sprites stay shared.
        boyData = std::make_shared<DressUpDataBoy>(*boyData);
        boyData->Initialize();
    }
    if (girlData) {
        girlData = std::make_shared<DressUpDataGirl>(*girlData);
        girlData->Initialize();
    }
    canvas = GameObject::Find("Canvas");
    HideAllCategories();
    if (InGirlScene()) {
        ShowDresses();
        LoadData();
    } else {
        LoadData();
        ShowShirts();
    }
    // Needs the copies made above, but not the filled buttons: it reads the lists directly.
    LoadChoices();
}

// ---- categories -------------------------------------------------------------------------------------

void DressUpLogic::SetCategoryShown(int category, bool shown, const char* state) {
    // A category without parts has null member pointers, and applying those with `->*` would be
    // undefined, hence the early return. The object and the animator are then tested separately,
    // so a scene that lacks one still gets the other.
    const CategoryParts& parts = PartsOf(category);
    if (!parts.object) return;
    if (const Ref<GameObject>& object = this->*parts.object) object->SetActive(shown);
    if (const Ref<engine::Animator>& animator = this->*parts.animator) animator->Play(state, 0, 0);
}

// Leaves currentCategory as it is. Showing a different category afterwards therefore sends the old
// one through "Depart" a second time, while showing the same one just brings it back.
void DressUpLogic::HideAllCategories() {
    for (int category = kHair; category <= kShoes; ++category) SetCategoryShown(category, false, "Depart");
}

// Does nothing while no category is current. The category stays current after it is hidden.
void DressUpLogic::HideCurrentCategory() { SetCategoryShown(currentCategory, false, "Depart"); }

void DressUpLogic::ShowCategory(Category category) {
    // The old panel must leave before currentCategory is overwritten, since HideCurrentCategory
    // reads it. With the dresses open, a call for shirts plays "Depart" on the dresses and then
    // "Arive" on the shirts; a second call for shirts skips the departure and plays "Arive" again.
    if (currentCategory != kNoCategory && currentCategory != category) HideCurrentCategory();
    currentCategory = category;
    SetCategoryShown(category, true, "Arive");
}

void DressUpLogic::ShowHairs() { ShowCategory(kHair); }
void DressUpLogic::ShowDresses() { ShowCategory(kDress); }
void DressUpLogic::ShowShirts() { ShowCategory(kShirt); }
void DressUpLogic::ShowPants() { ShowCategory(kPants); }
void DressUpLogic::ShowHeadWears() { ShowCategory(kHeadWear); }
void DressUpLogic::ShowBags() { ShowCategory(kBag); }
void DressUpLogic::ShowShoes() { ShowCategory(kShoes); }

// ---- catalogue and panels ---------------------------------------------------------------------------

std::vector<DressUpLogic::Panel> DressUpLogic::Panels() {
    std::vector<Panel> panels;
    // Generic because the boy and girl slot tables hold member pointers into different catalogue
    // classes. Each panel receives the address of the list, not a copy, so a lock cleared through
    // a panel is cleared in the catalogue itself.
    const auto bind = [&panels](const auto& slots, auto& data) {
        for (const auto& slot : slots)
            panels.push_back({slot.category, slot.keyWord, slot.unlockKey, &(data.*slot.list), slot.image});
    };
    // There is no fallback between catalogues: a girl scene without girlData gets no panels even
    // when boyData is set.
    if (InGirlScene()) {
        if (girlData) bind(kGirlSlots, *girlData);
    } else if (boyData) {
        bind(kBoySlots, *boyData);
    }
    if (panels.empty())
        engine::Debug::LogWarning(
            engine::Concat("DressUpLogic ", name(), ": no clothes catalogue for this scene; nothing to wear"));
    return panels;
}

// Returns a copy of the panel whose `list` still points at the live catalogue. It is empty when
// the scene's slots do not cover the category.
std::optional<DressUpLogic::Panel> DressUpLogic::PanelOf(Category category) {
    for (const Panel& panel : Panels())
        if (panel.category == category) return panel;
    return std::nullopt;
}

// The key depends on a flag shared by both characters. Once the manager sets
// firstCharacterFinished, the same panel moves from a "Boy1..." key to a "Boy2..." key, so choices
// have to be loaded again after the switch.
std::string DressUpLogic::ChosenKey(const Panel& panel) const {
    return ChoiceKey(InGirlScene(), !DressUpManager::firstCharacterFinished, panel.keyWord);
}

// Meant to run once per set of buttons: FillPanel adds tap listeners without removing earlier
// ones, so a second run would make each tap count twice.
void DressUpLogic::LoadData() {
    for (const Panel& panel : Panels()) FillPanel(panel);
}

void DressUpLogic::FillPanel(const Panel& panel) {
    const Ref<engine::Animator>& animator = this->*PartsOf(panel.category).animator;
    engine::Transform* holder = animator ? animator->transform()->Find(kItemHolder) : nullptr;
    if (!holder) {
        engine::Debug::LogWarning(
            engine::Concat("DressUpLogic ", name(), ": the ", panel.keyWord, " panel has no \"", kItemHolder, "\""));
        return;
    }
    // Button i stands for entry i, so the order of the holder's children must match the order of
    // the catalogue. With 10 buttons and 8 entries the loop stops at i = 8, warns once and hides
    // buttons 8 and 9. With more entries than buttons the surplus entries simply have no button,
    // and nothing is logged.
    const int entries = static_cast<int>(panel.list->size());
    for (int i = 0; i < holder->childCount(); ++i) {
        GameObject* button = holder->GetChild(i)->gameObject();
        // A button without an entry would offer nothing: it is not shown.
        if (i >= entries) {
            engine::Debug::LogWarning(engine::Concat("DressUpLogic ", name(), ": the ", panel.keyWord, " panel has ",
                                                     holder->childCount(), " buttons for ", entries,
                                                     " items; the rest are hidden"));
            for (int rest = i; rest < holder->childCount(); ++rest)
                holder->GetChild(rest)->gameObject()->SetActive(false);
            break;
        }
        const DressUpItem& item = (*panel.list)[static_cast<size_t>(i)];
        if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(item.icon);
        // The icon is only ever switched on here. For an unlocked entry it keeps whatever state
        // the scene gave it.
        if (item.locked)
            if (engine::Transform* lock = button->transform()->Find("Lock")) lock->gameObject()->SetActive(true);
        // The listener holds the index rather than a pointer to the entry, and checks `self`
        // because the button may outlive this character.
        if (auto* tap = button->GetComponent<engine::Button>())
            tap->onClick.AddListener(
                [self = Ref<DressUpLogic>(this), category = panel.category, i, object = Ref<GameObject>(button)] {
                    if (self) self->ItemTapped(category, i, object);
                });
    }
}

void DressUpLogic::ItemTapped(Category category, int index, Ref<GameObject> button) {
    // Looked up at tap time, so an item unlocked after its button was filled goes straight to Wear
    // without a new listener.
    std::optional<Panel> panel = PanelOf(category);
    if (!panel || index >= static_cast<int>(panel->list->size())) return;
    const DressUpItem& item = (*panel->list)[static_cast<size_t>(index)];
    if (item.locked) {
        OpenPopUp(kWatchVideoPopUp);
        engine::Transform* yes = canvas ? canvas->transform()->Find(kWatchVideoYes) : nullptr;
        auto* yesButton = yes ? yes->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!yesButton) {
            engine::Debug::LogWarning(engine::Concat("DressUpLogic: no button \"Canvas/", kWatchVideoYes, "\""));
            return;
        }
        // All locked items share this one Yes button. If item 2 is tapped and declined and item 5
        // is tapped next, leaving the old listener in place would make Yes offer a video for both.
        yesButton->onClick.RemoveAllListeners();
        yesButton->onClick.AddListener([self = Ref<DressUpLogic>(this), category, index, button] {
            if (self) self->OfferVideo(category, index, button);
        });
        return;
    }
    // The index is stored, not the sprite, so reordering the catalogue changes what a stored
    // choice means. It is saved even when Wear finds no image to change.
    Wear(panel->image, item.sprite);
    engine::Settings::SetInt(ChosenKey(*panel), index);
    engine::Settings::Save();
}

// Unlocks nothing by itself: that happens in the reward callback alone. The return value of the
// offer just decides whether the message pop-up is opened.
void DressUpLogic::OfferVideo(Category category, int index, Ref<GameObject> button) {
    // The listener belongs to this character: a reward that comes after the scene is gone unlocks nothing.
    const bool shown =
        shell::AdsManager::OfferVideoReward(this, [self = Ref<DressUpLogic>(this), category, index, button] {
            if (self) self->Rewarded(category, index, button);
        });
    if (!shown) OpenPopUp(kMessagePopUp);
}

void DressUpLogic::Rewarded(Category category, int index, Ref<GameObject> button) {
    std::optional<Panel> panel = PanelOf(category);
    if (!panel) return;
    // The unlock is recorded twice: in the list under unlockKey, which lasts beyond this scene,
    // and in the catalogue copy, which lets the next tap wear the item. The item is not put on
    // here, so the player has to tap it again.
    shell::UnlockList::Unlock(panel->unlockKey, index);
    if (index < static_cast<int>(panel->list->size())) (*panel->list)[static_cast<size_t>(index)].locked = false;
    // Takes the lock icon by position while FillPanel finds it by name, so "Lock" must remain the
    // button's first child. The button may have gone while the video was running.
    if (button && button->transform()->childCount() > 0)
        button->transform()->GetChild(0)->gameObject()->SetActive(false);
}

void DressUpLogic::OpenPopUp(const char* path) {
    auto* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    engine::Transform* popUp = canvas ? canvas->transform()->Find(path) : nullptr;
    if (!menus || !popUp) {
        engine::Debug::LogWarning(engine::Concat("DressUpLogic: no pop-up \"Canvas/", path, "\" with a menu manager"));
        return;
    }
    menus->ShowPopUpMenu(popUp->gameObject());
}

// Sets the sprites directly instead of calling Wear, so loading plays no animation or sound and
// does not change which of dress, pants and shirt are visible.
void DressUpLogic::LoadChoices() {
    for (const Panel& panel : Panels()) {
        const Ref<engine::Image>& image = Character.*panel.image;
        // The empty check protects front() below, which is undefined on an empty vector.
        if (!image || panel.list->empty()) continue;
        const DressUpItem* item = StoredChoice(*panel.list, ChosenKey(panel));
        // Without a usable stored choice the character wears entry 0, whether or not it is locked.
        image->SetSprite((item ? *item : panel.list->front()).sprite);
    }
}

// ---- wearing ----------------------------------------------------------------------------------------

void DressUpLogic::Wear(ImageSlot slot, std::shared_ptr<engine::Sprite> sprite) {
    const Ref<engine::Image>& image = Character.*slot;
    if (!image) {
        engine::Debug::LogWarning(engine::Concat("DressUpLogic ", name(), ": the character lacks an image to change"));
        return;
    }
    const WearRule* rule = nullptr;
    for (const WearRule& r : kWearRules)
        if (r.image == slot) rule = &r;
    // Decides below whether the outfit has to switch. With pants and shirt on, a first dress finds
    // its image hidden, so the dress is shown and the other two are hidden. A second dress finds
    // it shown, and just the sprite changes. A shirt chosen next brings back the pants as well,
    // with the sprite they last had.
    const bool wasShown = image->enabled();
    image->SetSprite(std::move(sprite));
    if (rule && rule->animate)
        if (auto* animator = image->gameObject()->GetComponent<engine::Animator>()) animator->Play("ChangeItem", 0, 0);
    if (rule && !wasShown && rule->outfit != Outfit::Unchanged) {
        const bool dress = rule->outfit == Outfit::Dress;
        SetImageShown(Character.dress, dress);
        SetImageShown(Character.pants, !dress);
        SetImageShown(Character.shirt, !dress);
    }
    if (SoundManagerPackingAndDressUp* sound = SoundManagerPackingAndDressUp::Instance()) sound->Play_ChangeClothes();
}

// This and the Change methods below put on a given sprite without storing anything, unlike a tap
// on an item. For an image that belongs to a panel, the next LoadChoices replaces it.
void DressUpLogic::ChangeDress(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::dress, std::move(s)); }
void DressUpLogic::ChangePants(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::pants, std::move(s)); }
void DressUpLogic::ChangeShirt(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::shirt, std::move(s)); }
void DressUpLogic::ChangeFrontHair(std::shared_ptr<engine::Sprite> s) {
    Wear(&CharacterStruct::frontHair, std::move(s));
}
void DressUpLogic::ChangeBackHair(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::backHair, std::move(s)); }
void DressUpLogic::ChangePamPamLeft(std::shared_ptr<engine::Sprite> s) {
    Wear(&CharacterStruct::PamPamLeft, std::move(s));
}
void DressUpLogic::ChangePamPamRight(std::shared_ptr<engine::Sprite> s) {
    Wear(&CharacterStruct::PamPamRight, std::move(s));
}
void DressUpLogic::ChangeSockLeft(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::sockLeft, std::move(s)); }
void DressUpLogic::ChangeSockRight(std::shared_ptr<engine::Sprite> s) {
    Wear(&CharacterStruct::sockRight, std::move(s));
}
void DressUpLogic::ChangeLeftShoe(std::shared_ptr<engine::Sprite> s) { Wear(&CharacterStruct::shoeLeft, std::move(s)); }
void DressUpLogic::ChangeRightShoe(std::shared_ptr<engine::Sprite> s) {
    Wear(&CharacterStruct::shoeRight, std::move(s));
}

// Callers by name depend on these strings, so a renamed method should keep its string. The Change
// methods, which take a sprite, are not registered.
void DressUpLogic::RegisterMethods(engine::MethodRegistrar<DressUpLogic>& m) {
    m.Add("HideAllCategories", &DressUpLogic::HideAllCategories)
        .Add("HideCurrentCategory", &DressUpLogic::HideCurrentCategory)
        .Add("ShowHairs", &DressUpLogic::ShowHairs)
        .Add("ShowDresses", &DressUpLogic::ShowDresses)
        .Add("ShowShirts", &DressUpLogic::ShowShirts)
        .Add("ShowPants", &DressUpLogic::ShowPants)
        .Add("ShowHeadWears", &DressUpLogic::ShowHeadWears)
        .Add("ShowBags", &DressUpLogic::ShowBags)
        .Add("ShowShoes", &DressUpLogic::ShowShoes)
        .Add("LoadData", &DressUpLogic::LoadData)
        .Add("LoadChoices", &DressUpLogic::LoadChoices);
}

}  // namespace dressup
