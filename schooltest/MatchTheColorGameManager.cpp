/*
 * Keeps the list of fruit indices still to be matched and ends the game when it runs empty.
 * Restart fills the list and makes the items playable again; the items themselves handle the drags
 * and call Matched for a correct pair. The item where a drag began is held in a static, through
 * which the item the pointer enters finds its partner. Help moves a hand from the first open fruit
 * to its shape.
 */
#include "schooltest/MatchTheColorGameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "schooltest/GameEnd.h"
#include "schooltest/MatchTheColorItem.h"

namespace schooltest {

void MatchTheColorGameManager::Awake() { Instance = engine::Ref<MatchTheColorGameManager>(this); }

void MatchTheColorGameManager::Start() {
    canvas = engine::GameObject::Find(kCanvasPath);
    Restart();
}

void MatchTheColorGameManager::OnDestroy() {
    // A drag begun in this game means nothing to a later visit.
    startedMatching = engine::Ref<MatchTheColorItem>();
}

// The items come in child order, which decides the fruit that Help shows first. A missing column
// is logged and gives an empty list, so the callers' loops simply do nothing.
std::vector<MatchTheColorItem*> MatchTheColorGameManager::Items(const char* path) const {
    std::vector<MatchTheColorItem*> items;
    engine::Transform* column = transform()->Find(path);
    if (!column) {
        engine::Debug::LogError(engine::Concat("MatchTheColorGameManager: no \"", path, "\""));
        return items;
    }
    for (engine::Transform* child : column->children())
        if (auto* item = child->gameObject()->GetComponent<MatchTheColorItem>()) items.push_back(item);
    return items;
}

void MatchTheColorGameManager::Restart() {
    const std::vector<MatchTheColorItem*> fruits = Items(kFruitsPath);
    const std::vector<MatchTheColorItem*> shapes = Items(kShapesPath);
    for (MatchTheColorItem* fruit : fruits) {
        // An index goes in only once, so a restart in the middle of a round adds back the matched
        // fruits without doubling those still open: {0, 2} with fruits 0, 1, 2 becomes {0, 2, 1}.
        if (std::find(toBeMatched.begin(), toBeMatched.end(), fruit->index) == toBeMatched.end())
            toBeMatched.push_back(fruit->index);
        fruit->SetEnabled(true);
        fruit->matched = false;
    }
    // An end offset of zero puts the line's end back on its own item, which wipes the lines of the
    // last round.
    for (MatchTheColorItem* item : fruits) item->SetEndOffset({0, 0});
    for (MatchTheColorItem* item : shapes) item->SetEndOffset({0, 0});
    for (MatchTheColorItem* shape : shapes) {
        shape->SetEnabled(true);
        shape->matched = false;
    }
}

void MatchTheColorGameManager::Matched(int index) {
    auto at = std::find(toBeMatched.begin(), toBeMatched.end(), index);
    // From {0, 1, 2}, index 1 leaves {0, 2} and the game goes on; an index that is not in the list
    // removes nothing.
    if (at != toBeMatched.end()) toBeMatched.erase(at);
    if (!toBeMatched.empty()) return;
    engine::Debug::Log("MATCH THE COLOR IGRA ZAVRSENA!!!");
    ReportSolvedAndFadeOut(*this);
}

void MatchTheColorGameManager::Help() {
    MatchTheColorItem* fruit = nullptr;
    for (MatchTheColorItem* item : Items(kFruitsPath))
        if (item->enabled()) {
            fruit = item;
            break;
        }
    // With no fruit left to match this returns before StopAllRoutines, so help asked for after the
    // end cannot cut off the panel's fade.
    if (!fruit) return;
    MatchTheColorItem* shape = nullptr;
    for (MatchTheColorItem* item : Items(kShapesPath))
        if (item->index == fruit->index) {
            shape = item;
            break;
        }
    if (!shape) return;
    // An earlier hand movement is ended first, as two routines would pull the one hand to
    // different places.
    StopAllRoutines();
    StartRoutine(MoveHand(fruit->transform()->position(), shape->transform()->position()));
}

engine::Routine MatchTheColorGameManager::MoveHand(engine::Vector3 from, engine::Vector3 to) {
    engine::Transform* hand = transform()->Find(kHandPath);
    auto* image = hand ? hand->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Debug::LogError("MatchTheColorGameManager: no \"HandPointer\" image");
        co_return;
    }
    image->SetColor(engine::Color::white());
    // The blend advances by 0.01 a step, counted in whole steps so that it ends after exactly 100.
    for (int step = 0;; ++step) {
        // Step 0 puts the hand on the fruit and step 50 halfway. Step 100 hides it through its
        // alpha, and the object stays active for the next call.
        if (step >= 100) {
            image->SetColor({1, 1, 1, 0});
            co_return;
        }
        hand->SetPosition(engine::Vector3::Lerp(from, to, step * 0.01f));
        co_await engine::Wait(0.01);
    }
}

void MatchTheColorGameManager::RegisterMethods(engine::MethodRegistrar<MatchTheColorGameManager>& m) {
    m.Add("Restart", &MatchTheColorGameManager::Restart)
        .Add("Matched", &MatchTheColorGameManager::Matched)
        .Add("Help", &MatchTheColorGameManager::Help);
}

}  // namespace schooltest
