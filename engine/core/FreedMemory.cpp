#include "engine/core/FreedMemory.h"

#include <cstdlib>  // tells of the GNU C library (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// Blocks up to this size come from the allocator's own memory, which freed blocks go back to (the largest
// it takes), not from memory mapped for each block and unmapped when it is freed.
constexpr int kMappedFrom = 32 << 20;
// Free memory at the end of the allocator's memory is handed back only beyond this much.
constexpr int kKeptFree = 256 << 20;
}  // namespace

void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}

}  // namespace engine
