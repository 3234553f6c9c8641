// The people of the game drawn from their looks: every hair cut, hat and pose leaves the face readable
// (two dark eyes, skin between them, a red smile) and the figure outlined, at the sizes the scenes use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::Color;
using scenes::art::CharacterLook;
using scenes::art::Framing;
using scenes::art::Painter;
namespace p = scenes::art::palette;
namespace skin = scenes::art::skin;
using Hair = CharacterLook::Hair;
using Hat = CharacterLook::Hat;

// Draws one character per case into an off-screen painter and checks single pixels of the result.
// The fixture's constructor does the drawing, so each test body starts with a finished picture and
// only reads it. Sample points are given in the coordinates of the full standing figure, y
// upwards, and At() maps them to the case's scale and framing, which lets the same numbers serve
// busts and small figures.
struct Case {
    std::string name;
    CharacterLook look;
    Framing framing;
    float scale;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class CharacterDrawingTest : public ::testing::TestWithParam<Case> {
protected:
    // A bust keeps only the top of the 600-high figure, so bottom_ is the height cut off below it.
    // The painter's size is rounded up so that a fractional last pixel isn't lost.
    CharacterDrawingTest()
        : scale_(GetParam().scale),
          bottom_(GetParam().framing == Framing::Standing ? 0 : 600 - scenes::art::CharacterHeight(Framing::Bust)),
          painter_(static_cast<int>(std::ceil(300 * scale_)),
                   static_cast<int>(std::ceil(scenes::art::CharacterHeight(GetParam().framing) * scale_))) {
        scenes::art::DrawCharacter(painter_, GetParam().look, GetParam().framing, 0, 0, scale_);
    }
    // The pixel at a point of the standing frame.
    Color At(float x, float y) const {
        // At scale 0.25 the standing eye point (126, 477) becomes 31.5, 119.25 and reads pixel
        // (31, 119).
        return painter_.PixelAt(static_cast<int>(x * scale_), static_cast<int>((y - bottom_) * scale_));
    }

    // Keep this order: members are initialised as declared, and painter_ takes its size from
    // scale_.
    float scale_;
    float bottom_;
    Painter painter_;
};

TEST_P(CharacterDrawingTest, FaceShowsEyesAndASmile) {
    const Color skinColour = GetParam().look.skin;
    for (const float x : {126.0f, 178.0f}) {
        EXPECT_LT(Luminance(At(x, 477)), 0.35f) << "an eye at " << x;
        // Without this a transparent pixel with black channels would pass for a dark eye.
        EXPECT_GT(At(x, 477).a, 0.99f);
    }
    const Color between = At(150, 478);
    EXPECT_NEAR(between.r, skinColour.r, 0.05f);
    EXPECT_NEAR(between.g, skinColour.g, 0.05f);
    const Color mouth = At(150, 430);
    EXPECT_GT(mouth.r, mouth.g + 0.2f) << "the smile";
}

TEST_P(CharacterDrawingTest, FigureHasADarkRim) {
    // Across the chest, from the left: clear, then the outline, then the sleeve.
    const int row = static_cast<int>((360 - bottom_) * scale_);
    int x = 0;
    while (x < painter_.width() && painter_.PixelAt(x, row).a < 0.5f) ++x;
    // A row with nothing drawn leaves x at the full width and stops here, before x + 1 is read.
    ASSERT_LT(x, painter_.width() / 2);
    // One pixel further in, since the first half-opaque pixel may be a blend of the outline's
    // edge.
    EXPECT_LT(Luminance(painter_.PixelAt(x + 1, row)), 0.35f);
    EXPECT_GT(Luminance(At(77, 360)), 0.3f) << "the sleeve inside the rim";
}

CharacterLook Look(Color skinColour, Color hair, Hair cut, Hat hat = Hat::None) {
    CharacterLook look{skinColour, hair, cut, p::Green, p::Blue};
    look.hat = hat;
    look.hatColour = p::Red;
    return look;
}

// The look is taken by value, so the caller's own stays unchanged.
CharacterLook Pointing(CharacterLook look) {
    look.pose = CharacterLook::Pose::Pointing;
    look.legs = CharacterLook::Legs::Skirt;
    return look;
}

// Each hair cut appears once, and the scales go down to 0.25, where the picture is just 75 pixels
// wide.
INSTANTIATE_TEST_SUITE_P(
    Looks, CharacterDrawingTest,
    ::testing::Values(Case{"ShortStanding", Look(skin::Light, p::Brown, Hair::Short), Framing::Standing, 1},
                      Case{"LongBust", Look(skin::Dark, p::Ink, Hair::Long), Framing::Bust, 0.5f},
                      Case{"PigtailsCap", Look(skin::Tan, p::Yellow, Hair::Pigtails, Hat::Cap), Framing::Bust, 0.4f},
                      Case{"CurlyBeretPointing", Pointing(Look(skin::Peach, p::Red, Hair::Curly, Hat::Beret)),
                           Framing::Standing, 0.6f},
                      Case{"BunChefHat", Look(skin::Brown, p::Ink, Hair::Bun, Hat::ChefHat), Framing::Standing, 0.32f},
                      Case{"SpikySmall", Look(skin::Light, p::Orange, Hair::Spiky), Framing::Standing, 0.25f}),
    CaseName());

}  // namespace
