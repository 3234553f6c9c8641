#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "classroom/DecorationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace classroom {

// The decoration menu of phase 3: five categories (walls, benches, shelves, boards, chairs), each a strip of
// item buttons. An open item is applied to the room at once and saved; a locked one is offered for a
// rewarded video, whose reward unlocks it for good. The choices apply to every room.
class MenuDecorations : public engine::BehaviourOf<MenuDecorations> {
public:
    enum class Category { Walls, Benches, Shelves, Boards, Chairs };
    static constexpr int kRoomCount = 6;

    // The catalogue; on creation the menu works on its own copy, so unlocking never changes the asset.
    std::shared_ptr<const DecorationData> asset;
    std::shared_ptr<DecorationData> data;
    engine::Ref<engine::Animator> AnimLeftMenuDecorations;
    bool bLeftMenuDecorations = false;
    engine::Ref<engine::GameObject> canvas;
    engine::RoutineHandle changeWallC;
    std::string listaGlavnihMenija;

    static inline engine::RunStatic<std::array<std::string, kRoomCount>> LevelDecorations{};
    static inline engine::RunStatic<std::string> LevelDecorationsStart{};

    void Awake() override;
    void Start() override;

    void ShowDecorationsMenu();
    void HideDecorationsMenuAndTestEnd();
    void ShowHideDecorationsMenu();
    void OpenWallsCategory() { OpenCategory(Category::Walls); }
    void OpenBenchesCategory() { OpenCategory(Category::Benches); }
    void OpenShelvesCategory() { OpenCategory(Category::Shelves); }
    void OpenBoardsCategory() { OpenCategory(Category::Boards); }
    void OpenChairsCategory() { OpenCategory(Category::Chairs); }

    void OpenCategory(Category category);
    // A tap on the item at `position` of a category.
    void ItemTapped(Category category, int position);
    // The reward of a watched video for that item.
    void VideoRewardedFor(Category category, int position);

    static void RegisterMethods(engine::MethodRegistrar<MenuDecorations>& m);

private:
    std::vector<DecorationItem>& Items(Category category);
    void LoadChosenDecorations();
    void Apply(Category category, const DecorationItem& item);
    void ShowSet(const char* holderPath, int set);
    void SetPicture(const char* path, const std::shared_ptr<engine::Sprite>& sprite);
    void OfferVideo(Category category, int position);
    void SetUpButton(engine::GameObject* button, Category category, int position);
    void SetShown(bool shown);
    void TestEnd();
    engine::Routine ChangeWall(std::shared_ptr<engine::Sprite> sprite);
    engine::GameObject* Strip() const;
    engine::GameObject* ItemButton(int position) const;
};

}  // namespace classroom
