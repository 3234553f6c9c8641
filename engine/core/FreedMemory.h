#pragma once

namespace engine {

// Has the allocator keep the memory the program frees, large blocks included, for what it allocates next,
// instead of handing it back to the system: memory the system hands out anew costs a page fault every
// 4 KiB on first use, which a scene's load, drawing its pictures and making its textures, would pay for
// each picture. Called once the engine is made; calling it again changes nothing.
void KeepFreedMemory();

}  // namespace engine
