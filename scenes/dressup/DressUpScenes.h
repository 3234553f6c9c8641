#pragma once

namespace scenes {

// Packing the suitcase, "PackingHome", opened from the map; it passes on to "DressUpBoy".
void BuildPackingHomeScene();
// Two boys dressed in turn; then "DressUpGirl".
void BuildDressUpBoyScene();
// Two girls dressed in turn; then back to the map.
void BuildDressUpGirlScene();

}  // namespace scenes
