#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "scenes/kit/art/Palette.h"

namespace engine {
class Sprite;
}

// The doctor scenes' flat pictures.
namespace scenes::art::doctor {

// Everything the player moves or taps in the treatment.
enum class Tool {
    Thermometer,
    Cream,
    Spray,
    Bandage,
    XRay,
    Tape,
    ToothBrush,
    Syringe,
    EyeDrops,
    Shirt,
    WaterRemoval,
    Sticker,
    ToothPaint,
    Drill,
};
std::shared_ptr<engine::Sprite> ToolPicture(Tool tool);
// The colour of the shirt in the tray, which the dressed patient wears.
inline constexpr engine::Color kShirtColour = palette::Yellow;
// The shirt as the dressed patient wears it over the top: the top and sleeves of the standing character frame
// (Character.h), `kShirtSize` units round the height `kShirtMiddle`, one pixel a unit.
std::shared_ptr<engine::Sprite> DressedShirt();
inline constexpr engine::Vector2 kShirtSize{200, 172};
inline constexpr float kShirtMiddle = 318;
// The teeth before the tooth paint whitens them.
inline constexpr engine::Color kToothYellow = palette::FromBytes(240, 220, 150);

enum class Injury { Scratch, Cut, Bruise, Dirt, Fever, Plaster };
std::shared_ptr<engine::Sprite> InjuryPicture(Injury injury);

// The room behind the patient: a wall and the floor meeting at a skirting line, larger than any screen shape.
std::shared_ptr<engine::Sprite> Clinic();
// Where the clinic's floor meets its wall, as a share of the picture's height from its foot.
inline constexpr float kClinicFloorTop = 90.0f / 320;
// The titles on the clinic's light wall: a deep blue its letters stand out on as text must.
inline constexpr engine::Color kTitleInk = palette::FromBytes(25, 70, 150);
std::shared_ptr<engine::Sprite> RoundedBox(engine::Vector2 size, float radius);
std::shared_ptr<engine::Sprite> Disc();
// The same with a dark rim, for buttons.
std::shared_ptr<engine::Sprite> OutlinedBox(engine::Vector2 size, float radius);
std::shared_ptr<engine::Sprite> OutlinedDisc();
std::shared_ptr<engine::Sprite> Tooth();
// A brown tooth with a dark hole, until the drill mends it.
std::shared_ptr<engine::Sprite> RottenTooth();
// The patient's mouth opened wide for the teeth to be treated: red lips round a dark mouth with the tongue
// low in it, drawn for a mouth `kMouthSize` canvas units large (the teeth go in it, along its top and bottom).
std::shared_ptr<engine::Sprite> OpenMouth();
inline constexpr engine::Vector2 kMouthSize{146, 80};
// The round badge on the patient's shirt that the star sticker goes on: a white face in a blue rim, with the
// pale shape of the star in it.
std::shared_ptr<engine::Sprite> BadgePlace();
// The x-ray's bones, each its own shape so that a child sees which slot a loose one fits.
enum class BoneKind { Long, Rib, Skull };
std::shared_ptr<engine::Sprite> Bone(BoneKind kind);
// A padlock and a play sign in the corners: the tool under it is locked, and a video opens it.
std::shared_ptr<engine::Sprite> VideoLock();
// A bent arrow: turn round.
std::shared_ptr<engine::Sprite> TurnArrow();
std::shared_ptr<engine::Sprite> Clock();
// The settings: a cog that opens them, a speaker and a note for the sound and music switches, and the red
// stroke over a switch that is off.
std::shared_ptr<engine::Sprite> Cog();
std::shared_ptr<engine::Sprite> Speaker();
std::shared_ptr<engine::Sprite> MusicNote();
std::shared_ptr<engine::Sprite> OffStroke();
std::shared_ptr<engine::Sprite> Hand();
// The doctor's bag, its foot `kBagFoot` of the picture's height up from the picture's foot.
std::shared_ptr<engine::Sprite> DoctorBag();
inline constexpr float kBagFoot = 14.0f / 128;
// An open eye: what the eye examination's button shows.
std::shared_ptr<engine::Sprite> EyeIcon();

}  // namespace scenes::art::doctor
