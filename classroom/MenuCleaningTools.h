#pragma once

#include <array>
#include <string>
#include <vector>

#include "classroom/ToolType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Animator;
}

namespace classroom {

class CleaningTool;

// The tool menu of phase 2, on "LeftMenuCleaning": its first child "AnimationHolder" holds the room's tools
// in slot order and slides the menu in and out (bool "Show"). It counts, per slot, the dirty-object steps
// still to come; a slot that reaches zero finishes its tool.
class MenuCleaningTools : public engine::BehaviourOf<MenuCleaningTools> {
public:
    static constexpr int kSlotCount = 5;
    static constexpr const char* kToolsPath = "LeftMenuCleaning/AnimationHolder/";

    std::array<ToolType, kSlotCount> tools{};
    // Outstanding dirty-object steps per slot (index = slot - 1).
    static inline engine::RunStatic<std::array<int, kSlotCount>> cleaningToolsItems{};
    engine::Ref<engine::Animator> animMenu;

    void Start() override;

    void ShowMenu();
    void HideMenu();
    void ObjectCleaned(int toolNO);
    bool IsCleaningFinished() const;

    // The room's tools in slot order (four or five; five `none` for any other room).
    static std::vector<ToolType> ReturnRoomTools(int room);
    // The tool's object name below the menu; empty for `none`.
    static std::string ToolName(ToolType type);
    // "T1".."T5" and "Tool1Interact".."Tool5Interact".
    static std::string SlotTag(int slot);
    static std::string SlotLayer(int slot);

    static void RegisterMethods(engine::MethodRegistrar<MenuCleaningTools>& m);

private:
    engine::Animator* Menu();
};

}  // namespace classroom
