/*
 * Builds the splash picture on a canvas, then four objects beside it that carry the splash logic,
 * the global variables, the sound and the adverts. The scene comes first in a run because other
 * scenes rely on some of these holders without creating them.
 */
#include "shell/SplashScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/AdsManager.h"
#include "shell/GlobalVariables.h"
#include "shell/SoundManager.h"

namespace scenes {

namespace {

// The sources are children of the manager's object, so they live and move with it, and the manager
// reaches them through its fields.
void GlobalSound() {
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<shell::SoundManager>();
    engine::Transform* t = sound->transform();
    sound->buttonClick = SoundSource(t, "ButtonClick", 0.2f);
    sound->menuMusic = SoundSource(t, "MenuMusic", 60.0f, true);
    sound->gameplayMusic = SoundSource(t, "GameplayMusic", 90.0f, true);
    // Marks the gameplay music to start by itself when its object wakes.
    sound->gameplayMusic->playOnAwake = true;
}

// The map's video dialog calls this component by its type, so it has to exist before that dialog
// is used.
void Adverts() {
    auto* ads = engine::GameObject::Create("Adverts")->AddComponent<shell::AdsManager>();
    ads->privacyPolicyLink = "https://schoolday.example/privacy-policy";
    ads->networkAppId = "schoolday-app";
    ads->networkInterstitialId = "schoolday-interstitial";
    ads->networkVideoId = "schoolday-rewarded-video";
    ads->serviceGameId = "schoolday-game";
}

}  // namespace

void BuildSplashScene() {
    MainCamera(art::palette::Sky);
    engine::Transform* c = SceneCanvas()->transform();
    UiImage("Background", c, art::SplashBackground(), Place::Fill());
    UiImage("Logo", c, art::LogoPicture(), Place::At({0.5f, 0.5f}, {0, 400}, {200, 200}));
    UiText("Title", c, "SCHOOL DAY", Place::At({0.5f, 0.5f}, {0, -420}, {1200, 160}), 96, art::palette::Ink);

    engine::GameObject::Create("Splash")->AddComponent<shell::SplashScene>();
    engine::GameObject::Create("GlobalVariables")->AddComponent<shell::GlobalVariables>();
    GlobalSound();
    Adverts();
}

}  // namespace scenes
