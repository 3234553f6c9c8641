/*
 * Lets the player pick walls, benches, shelves, boards and chairs and applies the choice to the
 * scene below "CanvasBG". Awake copies the catalogue and restores stored choices; opening a
 * category rebuilds the strip of item buttons from that copy. A tap on an open item changes the
 * scene and saves the choice, while a tap on a locked one leads through a pop-up and a video to
 * VideoRewardedFor, which unlocks it. The strip's first button is the template for the others and
 * has to stay. Hiding the menu also runs the test for the room's end.
 */
#include "classroom/MenuDecorations.h"

#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/AdsManager.h"
#include "shell/BlockClicks.h"
#include "shell/MenuManager.h"
#include "shell/UnlockList.h"

namespace classroom {

namespace {
constexpr const char* kStripPath = "AnimationHolder/SubMenu/BG/ScrollButtons/Holder";
constexpr const char* kWatchVideo = "PopUps/PopUpDialogWatchVideo";
constexpr const char* kWatchVideoYes = "PopUps/PopUpDialogWatchVideo/AnimationHolder/Body/ButtonsHolder/ButtonYes";
constexpr const char* kMessage = "PopUps/PopUpMessage";
constexpr const char* kWallShown = "SceneGraphics/Decorations/P1/Decoration1";
constexpr const char* kWallIncoming = "SceneGraphics/Decorations/P1/Decoration2";
constexpr const char* kShelves = "SceneGraphics/Decorations/P4/Decoration1";
constexpr const char* kBoard = "SceneGraphics/Decorations/P5/Decoration1";
constexpr const char* kBenches = "SceneGraphics/SchoolBenches/AnimationHolder";
constexpr const char* kChairs = "SceneGraphics/Chairs/AnimationHolder";
constexpr float kButtonGap = 16;

using Category = MenuDecorations::Category;

// Per category: the choice key, whether the stored value is the item's set number (else its list position),
// and the unlock list key.
struct CategoryKeys {
    const char* choice;
    bool storesSet;
    const char* unlocked;
};
// The Category value is the index, so the rows must keep the order of that enum.
const CategoryKeys& Keys(Category category) {
    static const CategoryKeys kKeys[] = {
        {"Wall", false, "WallsUnlocked"},   {"Benches", true, "BenchesUnlocked"}, {"Shelves", false, "ShelvesUnlocked"},
        {"Board", false, "BoardsUnlocked"}, {"Chairs", true, "ChairsUnlocked"},
    };
    return kKeys[static_cast<int>(category)];
}

engine::Transform* Below(const char* root, const char* path) {
    engine::GameObject* top = engine::GameObject::Find(root);
    return top ? top->transform()->Find(path) : nullptr;
}

void BlockClicksHalfSecond() {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(0.5f, false);
    }
}

// The button's first child is its lock mark; a button without children is left alone.
void SetLock(engine::GameObject* button, bool locked) {
    if (button && button->transform()->childCount() > 0)
        button->transform()->GetChild(0)->gameObject()->SetActive(locked);
}
}  // namespace

void MenuDecorations::Awake() {
    // Works on a copy, because VideoRewardedFor clears lock flags in it and the asset keeps its
    // own. The copy must exist before LoadChosenDecorations, which reads it through Items.
    data = std::make_shared<DecorationData>(asset ? *asset : DecorationData{});
    data->Initialize();
    LoadChosenDecorations();
}

void MenuDecorations::Start() { canvas = engine::GameObject::Find("Canvas"); }

std::vector<DecorationItem>& MenuDecorations::Items(Category category) {
    switch (category) {
        case Category::Walls: return data->walls;
        case Category::Benches: return data->benches;
        case Category::Shelves: return data->shelves;
        case Category::Boards: return data->boards;
        case Category::Chairs: break;
    }
    return data->chairs;
}

void MenuDecorations::LoadChosenDecorations() {
    // A stored position that the catalogue does not have leaves the room's own decoration.
    const auto stored = [this](Category category) -> const DecorationItem* {
        const char* key = Keys(category).choice;
        // A missing key means that nothing was chosen yet; without this test the default of 0
        // would read as the first item.
        if (!engine::Settings::HasKey(key)) return nullptr;
        const int value = engine::Settings::GetInt(key, 0);
        std::vector<DecorationItem>& items = Items(category);
        if (value >= 0 && value < static_cast<int>(items.size())) return &items[value];
        engine::Debug::LogWarning(
            engine::Concat("MenuDecorations: \"", key, "\" = ", value, " is not in the catalogue"));
        return nullptr;
    };
    if (const DecorationItem* wall = stored(Category::Walls)) StartRoutine(ChangeWall(wall->content));
    if (const DecorationItem* board = stored(Category::Boards)) SetPicture(kBoard, board->content);
    // Chairs and benches store a set number, not a list position, so it goes straight to ShowSet,
    // which itself rejects an unknown set.
    if (engine::Settings::HasKey("Chairs")) ShowSet(kChairs, engine::Settings::GetInt("Chairs", 0));
    if (engine::Settings::HasKey("Benches")) ShowSet(kBenches, engine::Settings::GetInt("Benches", 0));
    if (const DecorationItem* shelves = stored(Category::Shelves)) SetPicture(kShelves, shelves->content);
}

void MenuDecorations::SetShown(bool shown) {
    bLeftMenuDecorations = shown;
    if (AnimLeftMenuDecorations) AnimLeftMenuDecorations->SetBool("Show", shown);
    StopAndPlaySound(shown ? &SoundManagerCleaningClassroom::ShowMenu : &SoundManagerCleaningClassroom::MenuHide);
    BlockClicksHalfSecond();
}

void MenuDecorations::ShowDecorationsMenu() {
    bLeftMenuDecorations = true;
    if (AnimLeftMenuDecorations) AnimLeftMenuDecorations->SetBool("Show", true);
    OpenWallsCategory();
    StopAndPlaySound(&SoundManagerCleaningClassroom::ShowMenu);
    BlockClicksHalfSecond();
}

void MenuDecorations::HideDecorationsMenuAndTestEnd() {
    SetShown(false);
    TestEnd();
}

void MenuDecorations::ShowHideDecorationsMenu() {
    SetShown(!bLeftMenuDecorations);
    // SetShown has already stored the flipped flag, so the end test runs when the menu has just
    // been hidden.
    if (!bLeftMenuDecorations) TestEnd();
}

void MenuDecorations::TestEnd() {
    const int room = Gameplay::roomNo;
    // Goes on only for a valid room whose mini game has been played, and with listaGlavnihMenija
    // empty. The range test comes first because room - 1 indexes MiniGamePlayed.
    if (room < 1 || room > kRoomCount || !GameData::MiniGamePlayed[room - 1] || !listaGlavnihMenija.empty()) return;
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ShowChildGoToNextLevel();
}

engine::GameObject* MenuDecorations::Strip() const {
    engine::Transform* strip = transform()->Find(kStripPath);
    if (!strip || strip->childCount() == 0) {
        engine::Debug::LogError("MenuDecorations: no item strip with a template button");
        return nullptr;
    }
    return strip->gameObject();
}

engine::GameObject* MenuDecorations::ItemButton(int position) const {
    engine::GameObject* strip = Strip();
    // Child index and item position agree, since OpenCategory uses the template for item 0 and
    // adds the copies in list order.
    if (!strip || position >= strip->transform()->childCount()) return nullptr;
    return strip->transform()->GetChild(position)->gameObject();
}

void MenuDecorations::SetUpButton(engine::GameObject* button, Category category, int position) {
    const DecorationItem& item = Items(category)[position];
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(item.icon);
    SetLock(button, item.locked);
    auto* click = button->GetComponent<engine::Button>();
    if (!click) return;
    // The template is reused from category to category, so old listeners go first; otherwise a tap
    // would also reach an item set up earlier.
    click->onClick.RemoveAllListeners();
    // The listener can outlive the menu, so it holds a Ref and tests it before the call.
    const engine::Ref<MenuDecorations> self(this);
    click->onClick.AddListener([self, category, position] {
        if (self) self->ItemTapped(category, position);
    });
}

void MenuDecorations::OpenCategory(Category category) {
    engine::GameObject* strip = Strip();
    if (!strip) return;
    if (engine::Transform* view = strip->transform()->parent())
        if (auto* scroll = view->gameObject()->GetComponent<engine::ScrollRect>())
            scroll->SetNormalizedPosition({1, 1});
    engine::Transform* holder = strip->transform();
    // Runs backwards, so that removing a button does not shift those still to be visited, and
    // stops before child 0, the template. Removal is immediate because buttons are later looked up
    // by child index.
    for (int i = holder->childCount() - 1; i >= 1; --i)
        engine::Object::DestroyImmediate(holder->GetChild(i)->gameObject());
    std::vector<DecorationItem>& items = Items(category);
    engine::GameObject* templateButton = holder->GetChild(0)->gameObject();
    // Hidden for an empty category, and switched on again before copying so that the copies start
    // out active.
    templateButton->SetActive(!items.empty());
    if (items.empty()) return;
    SetUpButton(templateButton, category, 0);
    // The strip lays its buttons out in a column below the template.
    auto* first = dynamic_cast<engine::RectTransform*>(templateButton->transform());
    for (int position = 1; position < static_cast<int>(items.size()); ++position) {
        engine::GameObject* copy = engine::Instantiate(templateButton, holder);
        // Named by their position, so that each item's button can be told apart.
        copy->name = engine::Concat(templateButton->name, position);
        // A button sits its position times height plus gap below the template: with a height of
        // 100, position 2 is 2 * (100 + 16) = 232 lower.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()); rect && first)
            rect->SetAnchoredPosition(first->anchoredPosition() -
                                      engine::Vector2{0, position * (first->sizeDelta().y + kButtonGap)});
        SetUpButton(copy, category, position);
    }
}

void MenuDecorations::ItemTapped(Category category, int position) {
    std::vector<DecorationItem>& items = Items(category);
    if (position < 0 || position >= static_cast<int>(items.size())) return;
    const DecorationItem& item = items[position];
    // A locked item is neither applied nor stored; after the reward it takes a new tap to choose
    // it.
    if (item.locked) return OfferVideo(category, position);
    if (category == Category::Walls) {
        // Two fades would write to the same two wall pictures, so a running one is stopped first.
        // The old wall still stands underneath, as the handover comes at the end of a fade.
        if (changeWallC) StopRoutine(changeWallC);
        changeWallC = StartRoutine(ChangeWall(item.content));
    } else {
        Apply(category, item);
    }
    const CategoryKeys& keys = Keys(category);
    // A third item with index 5 is stored as 5 for benches or chairs, but as list position 2 for
    // walls, shelves or boards. LoadChosenDecorations reads the values by the same rule.
    engine::Settings::SetInt(keys.choice, keys.storesSet ? item.index : position);
    engine::Settings::Save();
}

void MenuDecorations::Apply(Category category, const DecorationItem& item) {
    switch (category) {
        case Category::Benches: return ShowSet(kBenches, item.index);
        case Category::Chairs: return ShowSet(kChairs, item.index);
        case Category::Shelves: return SetPicture(kShelves, item.content);
        case Category::Boards: return SetPicture(kBoard, item.content);
        case Category::Walls: break;
    }
}

void MenuDecorations::ShowSet(const char* holderPath, int set) {
    engine::Transform* holder = Below("CanvasBG", holderPath);
    engine::Transform* shown = holder ? holder->Find("Set" + std::to_string(set)) : nullptr;
    // The wanted set is looked up before anything is hidden, so an unknown number leaves the
    // present set standing. Set 2 is the child named "Set2".
    if (!shown) {
        engine::Debug::LogWarning(engine::Concat("MenuDecorations: no set ", set, " below \"", holderPath, "\""));
        return;
    }
    for (engine::Transform* child : holder->children()) child->gameObject()->SetActive(false);
    shown->gameObject()->SetActive(true);
}

void MenuDecorations::SetPicture(const char* path, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Transform* picture = Below("CanvasBG", path);
    auto* renderer = picture ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->sprite = sprite;
}

void MenuDecorations::OfferVideo(Category category, int position) {
    // Looked up again in case Start did not find it or has not run yet.
    if (!canvas) canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    auto* menus = canvas->GetComponent<shell::MenuManager>();
    engine::Transform* dialog = canvas->transform()->Find(kWatchVideo);
    engine::Transform* yes = canvas->transform()->Find(kWatchVideoYes);
    if (!menus || !dialog || !yes) {
        engine::Debug::LogWarning("MenuDecorations: no pop-up to offer a video");
        return;
    }
    menus->ShowPopUpMenu(dialog->gameObject());
    auto* button = yes->gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The Yes button is shared between locked items; clearing it makes the answer count for the
    // item tapped last.
    button->onClick.RemoveAllListeners();
    const engine::Ref<MenuDecorations> self(this);
    button->onClick.AddListener([self, category, position] {
        if (!self) return;
        // A false result leads on to the message pop-up below. The reward callback can come after
        // the menu is gone, so it tests self once more.
        if (shell::AdsManager::OfferVideoReward(self.get(), [self, category, position] {
                if (self) self->VideoRewardedFor(category, position);
            }))
            return;
        if (self->canvas)
            if (engine::Transform* message = self->canvas->transform()->Find(kMessage))
                if (auto* manager = self->canvas->GetComponent<shell::MenuManager>())
                    manager->ShowPopUpMenu(message->gameObject());
    });
}

void MenuDecorations::VideoRewardedFor(Category category, int position) {
    std::vector<DecorationItem>& items = Items(category);
    if (position < 0 || position >= static_cast<int>(items.size())) return;
    // Three places are kept in step: the unlock list, the catalogue copy that ItemTapped tests,
    // and the lock mark on the strip. Nothing is applied to the scene here.
    shell::UnlockList::Unlock(Keys(category).unlocked, position);
    items[position].locked = false;
    SetLock(ItemButton(position), false);
}

// Fades the new wall in over the old one, then hands its picture down. The sprite is taken by
// value, so the routine's own pointer keeps it alive across the waits.
engine::Routine MenuDecorations::ChangeWall(std::shared_ptr<engine::Sprite> sprite) {
    engine::Transform* shownAt = Below("CanvasBG", kWallShown);
    engine::Transform* incomingAt = Below("CanvasBG", kWallIncoming);
    auto* shown = shownAt ? shownAt->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* incoming = incomingAt ? incomingAt->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!shown || !incoming) {
        engine::Debug::LogWarning("MenuDecorations: no wall pictures below \"CanvasBG\"");
        co_return;
    }
    // Refs rather than raw pointers, because either picture can be destroyed during a wait.
    const engine::Ref<engine::SpriteRenderer> oldWall(shown), newWall(incoming);
    newWall->sprite = sprite;
    float alpha = 0;
    newWall->color = {1, 1, 1, alpha};
    while (alpha < 1) {
        co_await engine::Wait(0.01f);
        if (!newWall || !oldWall) co_return;
        // Steps of 0.02 make about fifty waits of 0.01, roughly half a second or more in all; the
        // cap below keeps the last step from passing 1.
        alpha += 0.02f;
        newWall->color = {1, 1, 1, std::min(alpha, 1.0f)};
    }
    // No wait lies between these lines, so the lower wall has the new picture before the upper one
    // turns transparent, and no gap shows.
    oldWall->sprite = newWall->sprite;
    oldWall->color = engine::Color::white();
    newWall->color = {1, 1, 1, 0};
}

void MenuDecorations::RegisterMethods(engine::MethodRegistrar<MenuDecorations>& m) {
    using Self = MenuDecorations;
    // The strings are the names the methods are registered under, so renaming a method does not
    // change them.
    m.Add("ShowDecorationsMenu", &Self::ShowDecorationsMenu)
        .Add("HideDecorationsMenuAndTestEnd", &Self::HideDecorationsMenuAndTestEnd)
        .Add("ShowHideDecorationsMenu", &Self::ShowHideDecorationsMenu)
        .Add("OpenWallsCategory", &Self::OpenWallsCategory)
        .Add("OpenBenchesCategory", &Self::OpenBenchesCategory)
        .Add("OpenShelvesCategory", &Self::OpenShelvesCategory)
        .Add("OpenBoardsCategory", &Self::OpenBoardsCategory)
        .Add("OpenChairsCategory", &Self::OpenChairsCategory);
}

}  // namespace classroom
