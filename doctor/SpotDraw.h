#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Random.h"

namespace doctor {

using SpotList = std::vector<engine::Ref<engine::GameObject>>;

// How many spots an instrument uses: min, or a random number from min up to max (exclusive) when max is
// larger; never more than exist and never below 0 (logged).
int SpotCount(std::string_view owner, int min, int max, int available);

// The spot's position in `chosen`; -1 for an object that is not a chosen spot.
int SpotIndex(const SpotList& chosen, const engine::GameObject& spot);

// Whether every chosen spot is treated (also when none was chosen).
bool AllSpotsDone(const std::vector<bool>& itemsDone);

// Shows or hides the chosen spots' markers: all of them, or only those of the spots not treated yet.
void ShowSpotMarkers(const SpotList& markers, const std::vector<bool>& itemsDone, bool untreatedOnly, bool shown);

// Destroys every object of the list and empties it.
void DestroyAll(SpotList& objects);

// Moves entry index of `from` to the end of `to`; an index outside `from` moves nothing.
template <class T>
void MoveEntry(std::vector<T>& from, std::vector<T>& to, int index) {
    if (index < 0 || index >= static_cast<int>(from.size())) return;
    to.push_back(std::move(from[index]));
    from.erase(from.begin() + index);
}

// Draws `count` spots at random from `all` into `chosen`, noting each draw position in `indices` and calling
// moveParallel(position) for the lists kept parallel to the spots; then destroys the spots left over.
template <class MoveParallel>
void DrawSpots(SpotList& all, SpotList& chosen, std::vector<int>& indices, int count, MoveParallel&& moveParallel) {
    for (int i = 0; i < count && !all.empty(); ++i) {
        const int r = engine::Random::Range(0, static_cast<int>(all.size()));
        MoveEntry(all, chosen, r);
        indices.push_back(r);
        moveParallel(r);
    }
    DestroyAll(all);
}

}  // namespace doctor
