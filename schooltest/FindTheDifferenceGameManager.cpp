/*
 * Runs the find-the-difference game from level data. A load resets the two counters, empties both
 * difference layers and builds an invisible tap area with a hidden circle for each entry of the
 * level's list. Taps come back through FoundDifference, and the find that brings the count up to
 * the total ends the game. Help blinks the circles of the areas still enabled, so an area's
 * enabled flag is the shared record of what is left to find. Awake has to run before a load, since
 * it fills the references the load works on.
 */
#include "schooltest/FindTheDifferenceGameManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "schooltest/Difference.h"
#include "schooltest/GameEnd.h"

namespace schooltest {

namespace {

// Logs a path that leads nowhere and returns null; the null checks further on then skip the
// picture or layer concerned.
engine::GameObject* Below(engine::Transform* root, const std::string& path) {
    engine::Transform* found = root->Find(path);
    if (!found) engine::Debug::LogError(engine::Concat("FindTheDifferenceGameManager: no \"", path, "\""));
    return found ? found->gameObject() : nullptr;
}

void DestroyChildren(const engine::Ref<engine::GameObject>& layer) {
    if (!layer) return;
    // Gone at once, so the new level's areas are the only ones a blink or a count can see.
    std::vector<engine::Transform*> children = layer->transform()->children();
    // The loop runs over a copy of the child list, so destroying a child cannot disturb the
    // iteration.
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(child->gameObject());
}

}  // namespace

void FindTheDifferenceGameManager::Awake() {
    Instance = engine::Ref<FindTheDifferenceGameManager>(this);
    const std::string left = kLeftPicturePath, right = kRightPicturePath;
    if (engine::GameObject* o = Below(transform(), left)) leftPic = o->GetComponent<engine::Image>();
    if (engine::GameObject* o = Below(transform(), right)) rightPic = o->GetComponent<engine::Image>();
    leftDifferences = Below(transform(), left + "/" + kDifferencesName);
    rightDifferences = Below(transform(), right + "/" + kDifferencesName);
}

void FindTheDifferenceGameManager::Start() { LoadNextLevel(); }

void FindTheDifferenceGameManager::Restart() { LoadNextLevel(); }

void FindTheDifferenceGameManager::LoadNextLevel() {
    const int count = m_data ? static_cast<int>(m_data->levels.size()) : 0;
    if (count == 0) {
        engine::Debug::LogError("FindTheDifferenceGameManager: no levels in the data");
        return;
    }
    // The second remainder brings a negative index into range too: with 3 levels, index -1 gives
    // -1, then 2, then 2, while index 5 simply gives 2.
    const int level = ((index % count) + count) % count;
    LoadLevel(level);
    // After level 2 of 3 this becomes 0. The step is taken at load time, so Restart brings the
    // next level and not the same one again.
    index = (level + 1) % count;
}

void FindTheDifferenceGameManager::SetHelpInteractable(bool on) {
    if (engine::Transform* help = transform()->Find(kHelpButtonPath))
        if (auto* button = help->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(on);
}

// Leaves index alone, so a level loaded directly by its number does not change which one Restart
// brings next. A number out of range is refused before anything on screen or in the counters
// changes.
void FindTheDifferenceGameManager::LoadLevel(int level) {
    if (!m_data || level < 0 || level >= static_cast<int>(m_data->levels.size())) {
        engine::Debug::LogError(engine::Concat("FindTheDifferenceGameManager: no level ", level));
        return;
    }
    const FindTheDifferenceLevel& data = m_data->levels[level];
    SetHelpInteractable(true);
    if (leftPic) leftPic->SetSprite(data.picture1);
    if (rightPic) rightPic->SetSprite(data.picture2);
    DestroyChildren(leftDifferences);
    DestroyChildren(rightDifferences);
    foundDifferences = 0;
    differencesToFound = static_cast<int>(data.differences.size());
    for (size_t i = 0; i < data.differences.size(); ++i) MakeArea(data.differences[i], static_cast<int>(i) + 1);
}

void FindTheDifferenceGameManager::MakeArea(const DifferenceObject& difference, int number) {
    const engine::Ref<engine::GameObject>& layer =
        difference.pictureId == DifferencePicture::LeftPicture ? leftDifferences : rightDifferences;
    if (!layer) return;
    engine::GameObject* area =
        engine::GameObject::Create<engine::RectTransform>("Difference" + std::to_string(number), layer->transform());
    auto* rect = static_cast<engine::RectTransform*>(area->transform());
    rect->SetLocalScale({1, 1, 1});
    rect->SetSizeDelta(difference.sizeDelta);
    rect->SetAnchorMax(difference.anchorMax);
    rect->SetAnchorMin(difference.anchorMin);
    // This position is relative to the anchors, so they are set first. The depth then goes in
    // through the local position, with the x and y that result from this line read back unchanged.
    rect->SetAnchoredPosition({difference.anchoredPosition3D.x, difference.anchoredPosition3D.y});
    rect->SetLocalPosition({rect->localPosition().x, rect->localPosition().y, difference.anchoredPosition3D.z});
    // Alpha 0 keeps the area from giving the difference away.
    area->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    area->AddComponent<Difference>();

    // The circle has to be the area's first child, because Difference::Circle looks it up as child
    // 0.
    engine::GameObject* circle = engine::GameObject::Create<engine::RectTransform>("Circle", area->transform());
    auto* circleRect = static_cast<engine::RectTransform*>(circle->transform());
    circleRect->SetLocalScale({1, 1, 1});
    // Anchors at the parent's corners together with a zero size delta stretch the circle over the
    // whole area, whatever size the level data gives it.
    circleRect->SetAnchorMin({0, 0});
    circleRect->SetAnchorMax({1, 1});
    circleRect->SetPivot({0.5f, 0.5f});
    circleRect->SetSizeDelta({0, 0});
    circleRect->SetAnchoredPosition({0, 0});
    auto* image = circle->AddComponent<engine::Image>();
    image->SetSprite(selectorCircleSprite);
    // The circle covers the area, so it must not take the tap meant for it.
    image->raycastTarget = false;
    image->SetEnabled(false);
}

void FindTheDifferenceGameManager::FoundDifference() {
    ++foundDifferences;
    // Equality lets the end run once per load: with 5 differences the fifth call finishes the
    // game.
    if (foundDifferences == differencesToFound) Finish();
}

void FindTheDifferenceGameManager::Finish() {
    engine::Debug::Log("Finished find the difference miniGame");
    ReportSolvedAndFadeOut(*this);
    // Help stops all routines of this object, the panel's fade among them, so its button goes off
    // once the game is solved.
    SetHelpInteractable(false);
}

void FindTheDifferenceGameManager::Help() {
    // Ends the blinks still running, so that no circle is faded by two routines at once; the areas
    // not yet found then start again at full white.
    StopAllRoutines();
    for (const engine::Ref<engine::GameObject>* layer : {&leftDifferences, &rightDifferences}) {
        if (!*layer) continue;
        for (engine::Transform* child : (*layer)->transform()->children()) {
            auto* area = child->gameObject()->GetComponent<Difference>();
            if (area && area->enabled()) StartRoutine(Blink(engine::Ref<Difference>(area)));
        }
    }
}

// Holds references and tests them after each wait, because a level load can destroy the area and
// its circle in between.
engine::Routine FindTheDifferenceGameManager::Blink(engine::Ref<Difference> area) {
    engine::Image* circle = area ? area->Circle() : nullptr;
    if (!circle) co_return;
    engine::Ref<engine::Image> image(circle);
    image->SetEnabled(true);
    image->SetColor(engine::Color::white());
    // The fade falls by 0.02 a step, counted in whole steps so that it ends after exactly 50.
    for (int step = 1; area && image; ++step) {
        co_await engine::Wait(0.01);
        if (!area || !image) co_return;
        // A tap during the blink cancels the fade: the circle goes back to full alpha and the last
        // step leaves it shown. Untapped, step 1 gives 0.98, step 25 gives 0.5 and step 50 hides
        // it.
        const bool tapped = !area->enabled();
        const float alpha = 1.0f - step * 0.02f;
        if (alpha <= 0) {
            if (!tapped) image->SetEnabled(false);
            co_return;
        }
        image->SetColor({1, 1, 1, tapped ? 1.0f : alpha});
    }
}

void FindTheDifferenceGameManager::RegisterMethods(engine::MethodRegistrar<FindTheDifferenceGameManager>& m) {
    m.Add("Restart", &FindTheDifferenceGameManager::Restart)
        .Add("LoadLevel", &FindTheDifferenceGameManager::LoadLevel)
        .Add("Help", &FindTheDifferenceGameManager::Help)
        .Add("FoundDifference", &FindTheDifferenceGameManager::FoundDifference);
}

}  // namespace schooltest
