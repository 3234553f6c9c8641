#pragma once

#include <string_view>
#include <vector>

namespace window {

// The game ships no recorded sounds: each clip is made, when it is first played, from a recipe that fits
// its name and use: a click for buttons, a pop, a splash of water, a whoosh, a cheer for a finished task,
// a buzz for a wrong answer, a soft loop for music, and a few more.
struct SoundRecipe {
    enum class Kind { Click, Pop, Whoosh, Splash, Scrub, Cheer, Buzz, Hum, Knock, Ding, Music };
    Kind kind = Kind::Click;
    float pitch = 440.0f;  // the sound's main frequency, hertz
    float seconds = 0.05f;
};

// The recipe of a clip name; an unknown name gets a soft click (logged once a name).
SoundRecipe RecipeOf(std::string_view clipName);

// The recipe's sound as mono samples in -1..1 at `rate` samples a second. Music is one phrase that loops
// seamlessly; the other sounds fade out to silence at their end.
std::vector<float> Synthesize(const SoundRecipe& recipe, int rate);

}  // namespace window
