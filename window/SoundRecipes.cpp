/*
 * Turns a clip name into samples in two steps: RecipeOf looks the name up in a fixed table, and
 * Synthesize renders the recipe it finds. Music and Cheer are built from overlapping notes that
 * Voice adds into the buffer. The other kinds run through one loop that computes a raw value for
 * each sample and shapes it with Envelope. Noise, filter and phase start afresh in each Synthesize
 * call, so the same recipe and rate give the same samples; only the set of unknown names lasts
 * between calls.
 */
#include "window/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "engine/platform/Debug.h"

namespace window {

namespace {

using Kind = SoundRecipe::Kind;

struct NamedRecipe {
    std::string_view clip;
    SoundRecipe recipe;
};

// Every clip the scenes play. Music phrases last 3 seconds: the music clips (60 and 90 seconds) hold a
// whole number of them, so a looping clip wraps without a jump.
constexpr NamedRecipe kRecipes[] = {
    // Buttons, menus and pop-ups.
    {"ButtonClick", {Kind::Click, 1800, 0.05f}},
    {"CharacterSelected", {Kind::Pop, 660, 0.15f}},
    {"PopupArrive", {Kind::Whoosh, 900, 0.3f}},
    {"PopupDepart", {Kind::Whoosh, 500, 0.3f}},
    {"ShowMenu", {Kind::Whoosh, 800, 0.25f}},
    {"MenuHide", {Kind::Whoosh, 450, 0.25f}},
    {"TakePhoto", {Kind::Knock, 2500, 0.12f}},
    {"CameraSound", {Kind::Knock, 2500, 0.12f}},
    // Finished tasks and rewards.
    {"levelFinished", {Kind::Cheer, 523, 1.2f}},
    {"badgeEarned", {Kind::Cheer, 659, 0.9f}},
    {"BadgeEarned", {Kind::Cheer, 659, 0.9f}},
    {"CleaningFinished", {Kind::Cheer, 523, 1.2f}},
    {"CharacterUnlockedSound", {Kind::Cheer, 587, 1.0f}},
    {"ElementCompleted", {Kind::Ding, 1047, 0.5f}},
    {"Correct", {Kind::Ding, 880, 0.5f}},
    {"MiniGameCorrect", {Kind::Ding, 880, 0.5f}},
    {"flowCompleteLine", {Kind::Ding, 784, 0.5f}},
    {"BoneMatchedSound", {Kind::Ding, 698, 0.5f}},
    {"WoundStichedSound", {Kind::Ding, 784, 0.4f}},
    {"itemInPlace", {Kind::Pop, 520, 0.15f}},
    {"Star", {Kind::Ding, 1568, 0.4f}},
    {"Coins", {Kind::Ding, 1319, 0.3f}},
    {"GlassSound", {Kind::Ding, 2093, 0.4f}},
    {"CalibrateItemSound", {Kind::Ding, 1200, 0.2f}},
    // Wrong answers.
    {"Error", {Kind::Buzz, 140, 0.4f}},
    {"Error2", {Kind::Buzz, 110, 0.4f}},
    {"MiniGameWrong", {Kind::Buzz, 140, 0.4f}},
    {"WrongFruitBlenderedSound", {Kind::Buzz, 120, 0.4f}},
    {"flowBreakLine", {Kind::Buzz, 180, 0.25f}},
    // Pops and particles.
    {"SmallParticle", {Kind::Pop, 900, 0.12f}},
    {"BigParticle", {Kind::Pop, 420, 0.2f}},
    {"FoodOutOfMixer", {Kind::Pop, 350, 0.2f}},
    {"changeClothes", {Kind::Whoosh, 700, 0.3f}},
    {"Air", {Kind::Whoosh, 600, 0.5f}},
    {"Leaves", {Kind::Scrub, 1500, 0.5f}},
    // Water and liquids.
    {"WaterHose", {Kind::Splash, 1200, 0.6f}},
    {"Sponge", {Kind::Splash, 700, 0.5f}},
    {"SpongeSound", {Kind::Splash, 700, 0.5f}},
    {"GlassSpray", {Kind::Splash, 2500, 0.4f}},
    {"SpraySound", {Kind::Splash, 2500, 0.4f}},
    {"LiquidSuck", {Kind::Splash, 500, 0.5f}},
    {"FillingSound", {Kind::Splash, 900, 0.6f}},
    {"SyrupSound", {Kind::Splash, 400, 0.5f}},
    {"CremeSound", {Kind::Splash, 500, 0.4f}},
    {"Mop", {Kind::Splash, 600, 0.5f}},
    {"FruitInBlenderSound", {Kind::Splash, 450, 0.4f}},
    {"IceMelting", {Kind::Splash, 1500, 0.6f}},
    // Rubbing, brushing and drawing.
    {"Duster", {Kind::Scrub, 2000, 0.5f}},
    {"RollerBrush", {Kind::Scrub, 800, 0.5f}},
    {"Draw", {Kind::Scrub, 3000, 0.4f}},
    {"Eraser", {Kind::Scrub, 1800, 0.4f}},
    {"Trash", {Kind::Scrub, 600, 0.4f}},
    {"BandageSound", {Kind::Scrub, 1200, 0.4f}},
    {"PowderSound", {Kind::Scrub, 3500, 0.4f}},
    {"BlanketSound", {Kind::Scrub, 700, 0.5f}},
    {"DressingSound", {Kind::Scrub, 1000, 0.4f}},
    {"SnowShowelSound", {Kind::Scrub, 900, 0.5f}},
    // Machines.
    {"Compressor", {Kind::Hum, 90, 0.6f}},
    {"TirePump", {Kind::Hum, 120, 0.5f}},
    {"Fuel", {Kind::Hum, 70, 0.6f}},
    {"RotatingBrush", {Kind::Hum, 150, 0.6f}},
    {"DryerSound", {Kind::Hum, 180, 0.6f}},
    {"Mixer", {Kind::Hum, 220, 0.6f}},
    {"PressurePumpSound", {Kind::Hum, 100, 0.5f}},
    {"RendgenSound", {Kind::Hum, 60, 0.6f}},
    {"LaserSound", {Kind::Hum, 1200, 0.4f}},
    {"ElectroshockSound", {Kind::Buzz, 90, 0.4f}},
    {"ThermometerSound", {Kind::Ding, 2400, 0.15f}},
    // Knocks and snips.
    {"FixFlor", {Kind::Knock, 300, 0.15f}},
    {"IceHammerSound", {Kind::Knock, 500, 0.15f}},
    {"Shears", {Kind::Knock, 3000, 0.1f}},
    {"ScissorsSound", {Kind::Knock, 3000, 0.1f}},
    {"SmallClockSound", {Kind::Knock, 2000, 0.08f}},
    {"StetoscopeSound", {Kind::Knock, 80, 0.3f}},
    // Music.
    {"MenuMusic", {Kind::Music, 262, 3.0f}},
    {"GameplayMusic", {Kind::Music, 294, 3.0f}},
    {"Music", {Kind::Music, 330, 3.0f}},
};

constexpr double kPi = 3.14159265358979323846;

// A small fixed-seed noise source, so every run makes the same sounds.
class Noise {
public:
    // A xorshift step, which needs a non-zero state: zero would stay zero and every value would be
    // -1. The top 53 bits, divided by 2 to the 52nd, span 0 to 2, and taking 1 away centres them
    // on silence.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
    }

private:
    uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

// One-pole low-pass filter with the cut-off in hertz.
class LowPass {
public:
    // The share of the gap to the input that each sample closes. A cut-off of 1800 at 44100
    // samples a second gives about 0.23; a higher cut-off brings it nearer 1 and lets more of the
    // noise through.
    LowPass(float cutoff, int rate) : a_(1.0f - static_cast<float>(std::exp(-2.0 * kPi * cutoff / rate))) {}
    // The output is also the filter's memory, so samples must be fed in order, and one filter
    // serves one sound.
    float operator()(float in) { return y_ += a_ * (in - y_); }

private:
    float a_;
    float y_ = 0;
};

float Sine(double phase) { return static_cast<float>(std::sin(2.0 * kPi * phase)); }
// Only the fraction of the phase counts: 2.25 gives 1 and 2.75 gives -1.
float Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f; }

// A short rise, then a fall to silence at the end.
float Envelope(double t, double length, double attack = 0.005) {
    // With the default attack, t = 0.0025 gives 0.5. The fall is squared, so halfway down it the
    // level is 0.25. The length must be greater than the attack, since their difference is a
    // divisor below; times past the end count as zero, not as a negative that squaring would make
    // loud again.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::pow(std::max(0.0, 1.0 - (t - attack) / (length - attack)), 2.0));
}

// Adds one sine note onto what the buffer already holds, so notes can overlap. A note that runs
// past the buffer is cut there. Nothing is clamped here, so the callers' gains must keep the sum
// within -1..1: Music reaches at most 0.18 + 0.12, and Cheer at most two notes of 0.3.
void Voice(std::vector<float>& out, int rate, double start, double length, double frequency, float gain) {
    const size_t first = static_cast<size_t>(start * rate);
    for (size_t i = first; i < out.size() && i < first + static_cast<size_t>(length * rate); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        out[i] += gain * Envelope(t, length, 0.01) * Sine(frequency * t);
    }
}

void Music(std::vector<float>& out, int rate, float root) {
    // Eight soft notes of a major chord going up and down, with a low note on the beat.
    constexpr double kSteps[] = {0, 4, 7, 12, 7, 4, 7, 4};
    // Eight notes of 0.375 s fill 3 seconds whatever the recipe's length says, so a music recipe
    // must last 3 seconds to hold the whole phrase.
    const double note = 3.0 / 8;
    for (int n = 0; n < 8; ++n) {
        // Twelve steps double the frequency: a root of 262 with step 7 gives about 392.6 hertz.
        Voice(out, rate, n * note, note, root * std::pow(2.0, kSteps[n] / 12.0), 0.18f);
        // The low notes start at 0 and 1.5 s and last 1.5 s each. The second fades out just as the
        // phrase ends, which keeps the loop's wrap smooth.
        if (n % 4 == 0) Voice(out, rate, n * note, note * 4, root / 2, 0.12f);
    }
}

}  // namespace

SoundRecipe RecipeOf(std::string_view clipName) {
    // The match is exact and minds capitals, which is why both "badgeEarned" and "BadgeEarned"
    // have a row. The first match wins.
    for (const NamedRecipe& named : kRecipes)
        if (named.clip == clipName) return named.recipe;
    static std::set<std::string, std::less<>> unknown;
    // The insert succeeds only the first time a name is seen, which limits the warning to one for
    // each name.
    if (unknown.insert(std::string(clipName)).second)
        engine::Debug::LogWarning(engine::Concat("Window: no sound recipe for the clip \"", clipName, "\"; it clicks"));
    return SoundRecipe{};
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int rate) {
    // The length is cut to whole samples: 0.05 s at 44100 gives 2205. A recipe of zero seconds
    // gives an empty sound.
    std::vector<float> out(static_cast<size_t>(recipe.seconds * static_cast<float>(rate)), 0.0f);
    if (recipe.kind == Kind::Music) {
        Music(out, rate, recipe.pitch);
        return out;
    }
    if (recipe.kind == Kind::Cheer) {
        // A rising major arpeggio, its last note held.
        const double step = recipe.seconds / 6.0;
        // For a sound of 1.2 s the step is 0.2 s: the notes start at 0, 0.2, 0.4 and 0.6 s. The
        // first three last 0.3 s and run into the next; the last holds for the remaining 0.6 s.
        for (int n = 0; n < 4; ++n)
            Voice(out, rate, n * step, n == 3 ? recipe.seconds - 3 * step : step * 1.5,
                  recipe.pitch * std::pow(2.0, std::array{0, 4, 7, 12}[n] / 12.0), 0.3f);
        return out;
    }
    Noise noise;
    LowPass filter(recipe.pitch, rate);
    // The kinds whose pitch moves add up their phase sample by sample. Multiplying the current
    // pitch by the time would shift the whole wave at each change and bend the pitch wrongly.
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = t / recipe.seconds;  // 0..1 through the sound
        const float envelope = Envelope(t, recipe.seconds);
        float v = 0;
        switch (recipe.kind) {
            case Kind::Click: v = 0.5f * filter(noise.Next()) + 0.3f * Sine(recipe.pitch * t); break;
            case Kind::Pop:
                // A pitch of 660 starts at 1650 hertz and falls to 660 at the end.
                phase += recipe.pitch * (1.0 + 1.5 * (1.0 - u)) / rate;  // a pitch that drops
                v = 0.6f * Sine(phase);
                break;
            // Dividing by the envelope cancels the multiplication after the switch, which leaves
            // the half sine as the shape. The floor of 0.05 prevents a division by zero at the
            // first sample, where the envelope is 0.
            case Kind::Whoosh:
                // Noise that swells and fades; the filter opens and closes with it.
                v = 1.5f * filter(noise.Next()) * static_cast<float>(std::sin(kPi * u)) / std::max(envelope, 0.05f);
                break;
            // The noise is made to waver before the filter, between 0.2 and 1 of its level, so it
            // never quite stops; Scrub wavers after the filter and drops to silence between
            // strokes.
            case Kind::Splash: v = 0.8f * filter(noise.Next() * (0.6f + 0.4f * Sine(23.0 * t))); break;
            case Kind::Scrub: v = 0.7f * filter(noise.Next()) * (0.5f + 0.5f * Sine(9.0 * t)); break;
            case Kind::Buzz:
                // The pitch sags by a fifth: 140 ends near 112 hertz.
                phase += recipe.pitch * (1.0 - 0.2 * u) / rate;
                v = 0.35f * Square(phase);
                break;
            case Kind::Hum:
                // The pitch sways by 2 percent either way, six times a second.
                phase += recipe.pitch * (1.0 + 0.02 * Sine(6.0 * t)) / rate;
                v = 0.3f * (Sine(phase) + 0.5f * Sine(2 * phase) + 0.25f * Square(phase));
                break;
            case Kind::Knock:
                // The tone dies away faster than the envelope: after 0.1 s the exponential has
                // brought it down to about 5 percent.
                v = 0.6f * Sine(recipe.pitch * t) * static_cast<float>(std::exp(-30.0 * t)) +
                    0.2f * filter(noise.Next());
                break;
            // The overtone is not a whole multiple of the pitch, which gives a metallic, bell-like
            // ring.
            case Kind::Ding: v = 0.35f * (Sine(recipe.pitch * t) + 0.3f * Sine(2.76 * recipe.pitch * t)); break;
            default: break;
        }
        out[i] = std::clamp(v * envelope, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace window
