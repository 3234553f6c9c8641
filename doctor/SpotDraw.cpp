/*
 * Shared helpers for instruments that work on a random choice of spots. Chosen spots, their
 * markers and their done flags are separate lists matched by index, so a position found in one is
 * used in the others.
 */
#include "doctor/SpotDraw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"

namespace doctor {

int SpotCount(std::string_view owner, int min, int max, int available) {
    // The upper bound is exclusive: min 2 and max 5 give 2, 3 or 4, while 3 and 3 give 3.
    int count = max > min ? engine::Random::Range(min, max) : min;
    if (count > available || count < 0) {
        engine::Debug::LogWarning(
            engine::Concat(owner, ": ", count, " spots asked for, ", available, " exist; it uses what there is"));
        count = std::clamp(count, 0, available);
    }
    return count;
}

int SpotIndex(const SpotList& chosen, const engine::GameObject& spot) {
    // Compares addresses, so a different object with the same name is no match.
    for (size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i].get() == &spot) return static_cast<int>(i);
    return -1;
}

bool AllSpotsDone(const std::vector<bool>& itemsDone) {
    return std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

void ShowSpotMarkers(const SpotList& markers, const std::vector<bool>& itemsDone, bool untreatedOnly, bool shown) {
    // A marker without a done flag counts as treated when only untreated spots are wanted.
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i] && (!untreatedOnly || (i < itemsDone.size() && !itemsDone[i]))) markers[i]->SetActive(shown);
}

void DestroyAll(SpotList& objects) {
    for (const auto& object : objects)
        if (object) engine::Object::Destroy(object.get());
    objects.clear();
}

}  // namespace doctor
