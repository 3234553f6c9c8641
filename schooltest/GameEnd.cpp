/*
 * Ends a solved game: the finish is reported first, then a routine dims the panel until it can be
 * switched off. Without a canvas group the finish is still reported and only the fade is left out.
 */
#include "schooltest/GameEnd.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "schooltest/SchoolTestGameManager.h"

namespace schooltest {

namespace {

engine::Routine FadeOutPanel(engine::Ref<engine::CanvasGroup> panel) {
    panel->alpha = 1;
    // Tested again after every wait, as the panel may be destroyed while it fades.
    while (panel) {
        if (panel->alpha <= 0) {
            panel->gameObject()->SetActive(false);
            co_return;
        }
        panel->alpha -= 0.01f;
        co_await engine::Wait(0.01);
    }
}

}  // namespace

void ReportSolvedAndFadeOut(engine::Behaviour& game) {
    if (const auto& manager = SchoolTestGameManager::Instance.get()) manager->MiniGameFinished();
    if (auto* panel = game.GetComponent<engine::CanvasGroup>()) {
        game.StartRoutine(FadeOutPanel(engine::Ref<engine::CanvasGroup>(panel)));
    } else {
        engine::Debug::LogError("School test: a game panel without a canvas group stays on screen");
    }
}

}  // namespace schooltest
