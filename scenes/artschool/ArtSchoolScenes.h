#pragma once

namespace scenes {

// The art school's colouring book "ArtSchoolScene", opened from the map.
void BuildArtSchoolScene();

}  // namespace scenes
