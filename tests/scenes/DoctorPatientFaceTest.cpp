// The patient's mouth and badge in the treatment as a child meets them, on the scene the game builds and with
// real input: the patient opens the mouth wide, the teeth in it, for the phase that treats the teeth and
// smiles again after it, and the star sticker shows on the badge in its own colours.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "DoctorLevelRun.h"
#include "doctor/LevelManager.h"
#include "doctor/PatientLevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

using ::doctor::LevelManager;
using engine::GameObject;
using engine::InputScript;

const std::string kInjuries = "Canvas/MainPanel/Injuries3/";
const std::string kMouth = kInjuries + "Mouth";
const std::array<std::string, 6> kTeeth = {"Tooth0",     "ToothDirt0",   "Tooth1",
                                           "ToothDirt1", "RottenTooth1", "RottenTooth2"};

// Drawn: in the scene and at its full size.
bool Shown(const GameObject& object) {
    return object.activeInHierarchy() && object.transform()->localScale().x > 0.99f;
}

struct Box {
    engine::Vector2 low, high;
};
Box WorldBox(const GameObject& object) {
    const auto corners = dynamic_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners();
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

float Luminance(engine::Color32 c) { return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255; }

class DoctorPatientFace : public DoctorTreatmentRun {
protected:
    // The next phase, and its injuries come.
    void NextPhase() {
        Input(InputScript().Key(engine::KeyCode::N));
        Play(3);
    }

    // The phases of a patient's level whose instruments treat the teeth.
    static std::set<int> ToothPhases(int patient) {
        const LevelManager& controller = *LevelManager::Instance();
        const ::doctor::PatientLevelReading reading = ::doctor::PatientLevelFile::ReadLevel(
            ShippedLevels(), patient, static_cast<int>(controller.allItems.size()));
        EXPECT_TRUE(reading.Ok());
        std::set<int> phases;
        size_t next = 0;
        for (int phase = 0; phase < reading.level.numberOfPhases; ++phase)
            for (int slot = 0; slot < reading.level.itemsPerPhase[phase]; ++slot, ++next) {
                const std::string& name = controller.allItems[reading.level.itemsList[next]]->name;
                if (name == "ToothBrush" || name == "Drill") phases.insert(phase);
            }
        return phases;
    }

    // How bright the screen is inside the mouth, beside the teeth: dark when the mouth is open.
    float BesideTheTeeth() {
        const GameObject& mouth = Found(kMouth);
        const Box box = WorldBox(mouth);
        const engine::Vector3 at{box.low.x + (box.high.x - box.low.x) * 0.88f, (box.low.y + box.high.y) / 2, 0};
        const engine::Vector2 pixel = engine::Canvas::ScreenPointOf(*mouth.transform(), at);
        return Luminance(Render().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
};

struct PatientOnScreen {
    const char* name;
    int patient;
    ScreenSize screen;
};
void PrintTo(const PatientOnScreen& c, std::ostream* out) { *out << c.name; }

class DoctorPatientMouth : public DoctorPatientFace, public ::testing::TestWithParam<PatientOnScreen> {};

// Through the whole treatment the mouth and the teeth in it show in the tooth phase only, with every tooth
// inside the mouth; before and after it the patient smiles, with skin where the open mouth was dark.
TEST_P(DoctorPatientMouth, OpensForTheTeethOnly) {
    engine::Screen::SetResolution(GetParam().screen.width, GetParam().screen.height);
    StartTreatment(GetParam().patient);
    const std::set<int> toothPhases = ToothPhases(GetParam().patient);
    ASSERT_EQ(toothPhases.size(), 1u) << "the teeth are treated in one phase";
    for (int phase = 0; phase <= LevelManager::kLastPhase; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        ASSERT_EQ(LevelManager::Instance()->currentPhase, phase);
        const bool open = toothPhases.count(phase) > 0;
        EXPECT_EQ(Shown(Found(kMouth)), open);
        for (const std::string& tooth : kTeeth) EXPECT_EQ(Shown(Found(kInjuries + tooth)), open) << tooth;
        if (phase >= *toothPhases.begin()) {
            if (open)
                EXPECT_LT(BesideTheTeeth(), 0.15f) << "the mouth is not dark";
            else
                EXPECT_GT(BesideTheTeeth(), 0.3f) << "the open mouth still shows";
        }
        if (open) {
            const Box mouth = WorldBox(Found(kMouth));
            for (const std::string& tooth : kTeeth) {
                const Box box = WorldBox(Found(kInjuries + tooth));
                EXPECT_TRUE(box.low.x >= mouth.low.x && box.low.y >= mouth.low.y && box.high.x <= mouth.high.x &&
                            box.high.y <= mouth.high.y)
                    << tooth << " lies outside the mouth";
            }
        }
        if (phase < LevelManager::kLastPhase) NextPhase();
    }
}

// Each patient on a screen of its own.
INSTANTIATE_TEST_SUITE_P(Patients, DoctorPatientMouth,
                         ::testing::Values(PatientOnScreen{"FirstOnThePhone", 0, kScreenSizes[0]},
                                           PatientOnScreen{"SecondOnTheTablet", 1, kScreenSizes[1]},
                                           PatientOnScreen{"ThirdOnTheTallPhone", 2, kScreenSizes[2]}),
                         CaseName());

class DoctorPatientBadge : public DoctorPatientFace, public ::testing::Test {};

// The star dragged onto the badge on the patient's shirt shows there as it is in the tray, not greyed.
TEST_F(DoctorPatientBadge, StarStickerShowsOnTheBadgeInItsOwnColours) {
    StartTreatment();
    const auto& sticker = *Found("Canvas/Sticker").GetComponent<engine::Image>();
    const auto& badge = *Found("Canvas/MainPanel/Badge").GetComponent<engine::Image>();
    ASSERT_NE(badge.sprite(), sticker.sprite());
    Input(
        InputScript().PressObject("Canvas/Sticker").MoveToObject("Canvas/MainPanel/Badge", 0.5f).Wait(0.2f).Release());
    Play(1);
    EXPECT_EQ(badge.sprite(), sticker.sprite()) << "the star is not on the badge";
    EXPECT_EQ(badge.color(), engine::Color::white());
}

}  // namespace
}  // namespace scenes::testing
