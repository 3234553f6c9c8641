// The people of the game as its scenes show them: every child, teacher, patient and the cook is a picture of
// its own, set apart from every other one by at least two of its main colours (clothes, skin or hair), and
// outlined in dark.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/scenes/GameRun.h"

namespace {

using engine::Color;

// One row of the table below: the scene to open, then the text that the shown object's full path
// must end with.
struct Person {
    const char* scene;
    // The end of the path of the object that shows the person, inactive ones included.
    const char* path;
};

const Person kPeople[] = {
    {"HomeScene", "Panel01/Figure"},
    {"HomeScene", "Panel02/Figure"},
    {"HomeScene", "Panel03/Figure"},
    {"HomeScene", "Panel04/Figure"},
    {"ClassroomCleanUpScene", "Stewardess/AnimationHolder"},
    {"DressUpBoy", "CharacterBoy/Figure/Body"},
    {"DressUpBoy", "CharacterBoy2/Figure/Body"},
    {"DressUpGirl", "CharacterGirl/Figure/Body"},
    {"DressUpGirl", "CharacterGirl2/Figure/Body"},
    {"ArtSchoolScene", "Teacher/AnimationHolder"},
    {"ConnectLinesScene", "Stewardess/StewardessCharacter"},
    {"SchoolBusCleanUpScene", "Teacher/AnimationHolder"},
    {"SchoolLunchScene", "Kitchen/Cook"},
    {"SchoolTestScene", "Teacher/AnimationHolder/Picture"},
    {"SchoolTestScene", "Characters/AnimationHolder/Child1"},
    {"SchoolTestScene", "Characters/AnimationHolder/Child2"},
    {"SchoolTestScene", "Characters/AnimationHolder/Child3"},
    {"SchoolTestScene", "Characters/AnimationHolder/Child4"},
    {"Level", "Patients/Patient1/AnimationHolder/HipHolder/BodyHolder/Body"},
    {"Level", "Patients/Patient2/AnimationHolder/HipHolder/BodyHolder/Body"},
    {"Level", "Patients/Patient3/AnimationHolder/HipHolder/BodyHolder/Body"},
    {"EyeExamination", "CharacterHolder/Character0"},
    {"EyeExamination", "CharacterHolder/Character1"},
    {"EyeExamination", "CharacterHolder/Character2"},
    {"EyeExamination", "CharacterHolder/Character3"},
};

// Walks from the object up to its root, putting each parent's name in front, so a Figure under
// Panel01 under a root UI gives "UI/Panel01/Figure".
std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// Gives the sprite of the first component, in the engine's order, whose object's path ends with
// pathEnd and which has a sprite set; null when there is none. The end is compared as plain
// characters, not name by name.
std::shared_ptr<engine::Sprite> SpriteShowing(const std::string& pathEnd) {
    std::shared_ptr<engine::Sprite> found;
    engine::Engine::Current().ForEachComponent([&](engine::Component* c) {
        const std::string path = PathOf(c->gameObject());
        // The length test has to come before compare: with a path shorter than pathEnd the
        // subtraction would wrap round to a huge offset.
        if (found || path.size() < pathEnd.size() ||
            path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd))
            return;
        // A match without a sprite leaves found null, so the search goes on.
        if (auto* image = dynamic_cast<engine::Image*>(c)) found = image->sprite();
        if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(c)) found = renderer->sprite;
    });
    return found;
}

// The colours (to a sixteenth in each channel) that cover at least 2% of a picture's opaque pixels.
using Colours = std::set<int>;

struct Drawn {
    Colours main;
    bool outlined = false;
};

Drawn Examine(const engine::Texture2D& texture) {
    std::map<int, int> counts;
    int opaque = 0, dark = 0;
    for (const Color c : texture.GetPixels()) {
        // See-through pixels, such as the soft rim of a picture, are left out of both counts and
        // of the total they are measured against.
        if (c.a < 0.95f) continue;
        ++opaque;
        const auto q = [](float v) { return std::clamp(static_cast<int>(v * 15 + 0.5f), 0, 15); };
        // Packs the three channels, each 0 to 15, into one number: (1, 0.5, 0) becomes 15, 8, 0
        // and so 15 * 256 + 8 * 16 + 0 = 3968.
        ++counts[q(c.r) * 256 + q(c.g) * 16 + q(c.b)];
        // Weighted brightness: pure blue (0.0722) counts as dark, pure red (0.2126) does not.
        if (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.2f) ++dark;
    }
    Drawn drawn;
    // Times 50 is the 2% test in whole numbers: of 1000 opaque pixels a colour needs 20.
    for (const auto& [colour, count] : counts)
        if (count * 50 >= opaque) drawn.main.insert(colour);
    // Dark pixels count wherever they lie in the picture, not just along its rim.
    drawn.outlined = dark * 50 >= opaque;
    return drawn;
}

std::string Name(const Person& person) { return std::string(person.scene) + " " + person.path; }

TEST(PeopleTest, EveryPersonIsOutlinedAndUnlikeEveryOther) {
    GameRun run;
    std::vector<Drawn> drawn;
    for (const Person& person : kPeople) {
        run.Open(person.scene);
        const std::shared_ptr<engine::Sprite> sprite = SpriteShowing(person.path);
        // Stops the test at the first missing picture, so drawn[i] always belongs to kPeople[i],
        // which the messages below rely on.
        ASSERT_TRUE(sprite && sprite->texture()) << Name(person);
        drawn.push_back(Examine(*sprite->texture()));
        EXPECT_TRUE(drawn.back().outlined) << Name(person);
    }
    // Starting at a + 1 compares each pair once and no picture with itself.
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            std::vector<int> differ;
            // Needs sorted ranges, which std::set gives. Colours on either side count: {1, 2, 3}
            // against {1, 2, 4} leaves {3, 4} and passes, while {1, 2} against {1, 2, 3} leaves
            // only {3} and fails.
            std::set_symmetric_difference(drawn[a].main.begin(), drawn[a].main.end(), drawn[b].main.begin(),
                                          drawn[b].main.end(), std::back_inserter(differ));
            EXPECT_GE(differ.size(), 2u) << Name(kPeople[a]) << " and " << Name(kPeople[b]);
        }
}

}  // namespace
