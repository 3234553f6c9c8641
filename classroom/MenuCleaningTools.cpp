/*
 * Keeps a count of outstanding cleaning steps for five tool slots and finishes a slot's tool when
 * its count reaches zero. Start has to run first: it clears the static counts, records the tools
 * below the holder with their start rotations, then counts the objects tagged for each slot.
 * ObjectCleaned lowers a count and uses the room's fixed tool order to find the tool to finish,
 * while IsCleaningFinished reads the same counts.
 */
#include "classroom/MenuCleaningTools.h"

#include "classroom/CleaningTool.h"
#include "classroom/Gameplay.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace classroom {

namespace {
using T = ToolType;
// Slot order per room; index 0 is room 1.
const std::vector<ToolType> kRoomTools[Gameplay::kRoomCount] = {
    {T::sponge, T::roller_brush, T::duster, T::mop, T::fix_floor},
    {T::watering_can, T::garden_shears, T::rake, T::lawn_mower},
    {T::glass_spray, T::cloth, T::duster, T::mop, T::broom},
    {T::sponge, T::crumbs_cleaner, T::glass_spray, T::cloth, T::mop},
    {T::duster, T::brush, T::mop, T::sponge},
    {T::duster, T::roller_brush, T::broom, T::sponge},
};
// ToolName uses the ToolType value as the index, so the order here must follow that of the enum.
constexpr const char* kToolNames[] = {"Broom", "Mop",       "Sponge",     "RollerBrush",  "Duster",
                                      "Cloth", "Brush",     "FixFloor",   "WateringCan",  "GardenShears",
                                      "Rake",  "LawnMower", "GlassSpray", "CrumbsCleaner"};
}  // namespace

std::vector<ToolType> MenuCleaningTools::ReturnRoomTools(int room) {
    // A room outside the table yields five none entries, so callers still get a full set of slots.
    if (room < 1 || room > Gameplay::kRoomCount) return std::vector<ToolType>(kSlotCount, T::none);
    return kRoomTools[room - 1];
}

std::string MenuCleaningTools::ToolName(ToolType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(kToolNames)) ? kToolNames[index] : "";
}

std::string MenuCleaningTools::SlotTag(int slot) { return "T" + std::to_string(slot); }
std::string MenuCleaningTools::SlotLayer(int slot) { return "Tool" + std::to_string(slot) + "Interact"; }

engine::Animator* MenuCleaningTools::Menu() {
    // Looked up on first use and kept, so showing or hiding the menu does not depend on Start
    // having run.
    if (!animMenu && transform()->childCount() > 0)
        animMenu = transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
    return animMenu.get();
}

void MenuCleaningTools::Start() {
    tools.fill(T::none);
    // The counts are static and can outlive this menu, so they are cleared before the tagged
    // objects are added up.
    cleaningToolsItems.get().fill(0);
    engine::Transform* holder = transform()->Find("AnimationHolder");
    if (!holder) {
        engine::Debug::LogError("MenuCleaningTools: no \"AnimationHolder\" below the tool menu");
        return;
    }
    int j = 0;
    for (engine::Transform* child : holder->children()) {
        auto* tool = child->gameObject()->GetComponent<CleaningTool>();
        // Children without a CleaningTool take no slot; j moves on for real tools and stops at
        // five.
        if (!tool || j >= kSlotCount) continue;
        tools[j++] = tool->toolType;
        // In room 3, tool 2 takes its rotation from "Room3Positions/T2" below the holder, or keeps
        // its own where that mark is missing.
        const std::string marker = engine::Concat("Room", Gameplay::roomNo.get(), "Positions/T", tool->ToolNo);
        if (engine::Transform* mark = holder->Find(marker))
            tool->StartRotation = mark->rotation();
        else
            tool->StartRotation = tool->transform()->rotation();
        if (TutorialCleanClassRoom* help = TutorialCleanClassRoom::Instance()) {
            if (tool->ToolNo == help->phase2ATool) help->Phase2StartPosition = tool->gameObject();
            if (tool->ToolNo == help->phase2BTool) help->Phase2bStartPosition = tool->gameObject();
        }
    }
    for (int slot = 1; slot <= kSlotCount; ++slot)
        cleaningToolsItems[slot - 1] +=
            static_cast<int>(engine::GameObject::FindGameObjectsWithTag(SlotTag(slot)).size());
}

void MenuCleaningTools::ShowMenu() {
    if (engine::Animator* menu = Menu()) menu->SetBool("Show", true);
    StopAndPlaySound(&SoundManagerCleaningClassroom::ShowMenu);
}

void MenuCleaningTools::HideMenu() {
    if (engine::Animator* menu = Menu()) menu->SetBool("Show", false);
    StopAndPlaySound(&SoundManagerCleaningClassroom::MenuHide);
}

void MenuCleaningTools::ObjectCleaned(int toolNO) {
    if (toolNO < 1 || toolNO > kSlotCount) {
        engine::Debug::LogWarning(engine::Concat("MenuCleaningTools: no slot ", toolNO));
        return;
    }
    int& count = cleaningToolsItems[toolNO - 1];
    --count;
    // Only a call that brings the count to exactly zero goes on. Later calls make it negative,
    // which neither finishes the tool again nor holds up IsCleaningFinished.
    if (count != 0) return;
    const std::vector<ToolType> roomTools = ReturnRoomTools(Gameplay::roomNo);
    // Rooms 2, 5 and 6 have four tools, so slot 5 has nothing to finish there.
    if (toolNO > static_cast<int>(roomTools.size())) return;
    engine::GameObject* toolObject = engine::GameObject::Find(kToolsPath + ToolName(roomTools[toolNO - 1]));
    if (CleaningTool* tool = toolObject ? toolObject->GetComponent<CleaningTool>() : nullptr)
        tool->AllCleaned();
    else
        engine::Debug::LogWarning(engine::Concat("MenuCleaningTools: no tool for slot ", toolNO));
}

bool MenuCleaningTools::IsCleaningFinished() const {
    for (int count : cleaningToolsItems.get())
        if (count > 0) return false;
    return true;
}

void MenuCleaningTools::RegisterMethods(engine::MethodRegistrar<MenuCleaningTools>& m) {
    m.Add("ShowMenu", &MenuCleaningTools::ShowMenu).Add("HideMenu", &MenuCleaningTools::HideMenu);
}

}  // namespace classroom
