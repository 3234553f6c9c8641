#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"
#include "engine/platform/Screen.h"

namespace shell {

// State that outlives scene changes. Everything lives in statics, so it lasts for the run and is never
// written to the settings store; the component only keeps its holder object alive across scene loads.
class GlobalVariables : public engine::BehaviourOf<GlobalVariables> {
public:
    // The four juices of the kitchen's juice stage.
    static inline engine::RunStatic<std::array<engine::Color, 4>> juices{std::array<engine::Color, 4>{
        engine::Color::clear(), engine::Color::clear(), engine::Color::clear(), engine::Color::clear()}};
    static inline engine::RunStatic<engine::ScreenOrientation> lastScreenOrientation{
        engine::ScreenOrientation::LandscapeLeft};
    static inline engine::RunStatic<engine::ScreenOrientation> mapScreenOrientation{
        engine::ScreenOrientation::LandscapeLeft};

    // The draw-shapes grid's saved cells; empty until the grid is saved.
    static const std::string& mgDrawShaper_SavedProgres() { return savedProgres_; }
    static void SetMgDrawShaper_SavedProgres(std::string value) { savedProgres_ = std::move(value); }
    static int selectedCharacterIndex() { return selectedCharacterIndex_; }
    static void SetSelectedCharacterIndex(int value) { selectedCharacterIndex_ = value; }
    // Makes the next scene's MenuManager play the loading screen's departing half.
    static bool playLoadingDepart() { return playLoadingDepart_; }
    static void SetPlayLoadingDepart(bool value) { playLoadingDepart_ = value; }

    // The screen orientation a device orientation stands for; none for face up, face down and unknown.
    static std::optional<engine::ScreenOrientation> ScreenOrientationOf(engine::DeviceOrientation device);
    // What an upright scene does on arrival: the screen turns upright unless it is already, then rotates
    // between the two upright orientations only; a `lastScreenOrientation` that is not upright becomes the
    // orientation the screen showed (logged "Druga orijentacija").
    static void FixPortrait();
    // What a scene laid out lying down does on arrival: the screen turns to the map's landscape orientation
    // (the left one when that is none) unless it lies already, then rotates between the two landscape
    // orientations only.
    static void FixLandscape();

    void Awake() override;

    // Switches the debug log off for the rest of the run; the text is ignored.
    void DisableLog(const std::string& text);

    static void RegisterMethods(engine::MethodRegistrar<GlobalVariables>& m);

private:
    static inline engine::RunStatic<std::string> savedProgres_{};
    static inline engine::RunStatic<int> selectedCharacterIndex_{0};
    static inline engine::RunStatic<bool> playLoadingDepart_{false};
    static inline engine::RunStatic<engine::Ref<GlobalVariables>> kept_{};
};

}  // namespace shell
