#pragma once

namespace scenes {

// The connect-lines puzzle's scene "ConnectLinesScene", opened from the map.
void BuildConnectLinesScene();

}  // namespace scenes
