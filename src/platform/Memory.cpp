#include "platform/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace memory {

void keepLargeBlocks()
{
#ifdef __GLIBC__
    // A picture of the page's frame takes 2.3 MB; a whole photo, decoded to be shrunk, is larger
    // than this and is still mapped on its own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // What is freed at the top of the heap goes back to the system only beyond this.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace memory
