// The map's mini-game pictures as a finger meets them: a press sinks the picture, a finger that slides off
// lets it go without opening the game, and the next tap opens it.
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "scenes/shell/ShellScenes.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

constexpr const char* kSchoolTests = "Canvas/Buttons/ButtonSchoolTests";

class MapButtonsTest : public ShellTest {
protected:
    MapButtonsTest() : ShellTest({{"MapScene", scenes::BuildMapScene}, EmptyScene("SchoolTestScene")}) {
        engine_.Start();
        Seconds(0.5);
    }
    void Play(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 500 && engine::Input::isPlaying(); ++i) Frames(1);
    }
    static float Scale() { return engine::GameObject::Find(kSchoolTests)->transform()->localScale().x; }
};

TEST_F(MapButtonsTest, AFingerThatSlidesOffAPictureOpensNothingAndTheNextTapOpensIt) {
    Play(engine::InputScript().PressObject(kSchoolTests).Wait(0.2f));
    EXPECT_LT(Scale(), 1) << "the picture sinks under the finger";
    Play(engine::InputScript().MoveToObject("Canvas/Buttons/ButtonConnectLines", 0.2f).Release());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(engine::GameObject::Find(kSchoolTests)->GetComponent<engine::Button>()->interactable());
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), "MapScene");

    Play(engine::InputScript().TapObject(kSchoolTests));
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), "SchoolTestScene");
}

}  // namespace
