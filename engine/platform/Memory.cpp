#include "engine/platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mirel {

void Memory::GiveBigBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // The library's own starting threshold, but fixed: setting it turns off the raising.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace mirel
