#include "core/allocator.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hw {

void TuneAllocatorForRuns() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);   // whole files come from the heap (32 MiB is the most allowed)
  mallopt(M_TRIM_THRESHOLD, 512 << 20);  // ...which keeps its freed memory for the next one
  mallopt(M_TOP_PAD, 16 << 20);          // and grows in large steps
#endif
}

}  // namespace hw
