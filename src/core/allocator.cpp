#include "core/allocator.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace hw {

void TuneAllocatorForRuns() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);   // whole files come from the heap (32 MiB is the most allowed)
  mallopt(M_TRIM_THRESHOLD, 512 << 20);  // ...which keeps its freed memory for the next one
  // No fast bins: a run frees hundreds of thousands of small strings between
  // large allocations, and each large one would first sweep them all into
  // the free lists. The per-thread cache still serves the small ones.
  mallopt(M_MXFAST, 0);
#if defined(__linux__)
  // A run fills tens of MiB of fresh heap with small strings. Touched 4 KiB
  // at a time that is thousands of page faults, and on some virtual machines
  // each costs 15 us or more; backed by huge pages it is a few dozen. So the
  // heap is grown once by a large step (address space only: memory is taken
  // as it is touched) and that range is offered for huge pages, which
  // systems whose transparent huge pages are "madvise" or "always" use.
  constexpr std::size_t kHugeRange = std::size_t(256) << 20;
  mallopt(M_TOP_PAD, static_cast<int>(kHugeRange));
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (void* grow = malloc(1 << 20)) free(grow);  // the step: the pad comes with the next growth
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (before != std::uintptr_t(-1) && after > before && page > 0) {
    const std::uintptr_t start = (before + page - 1) & ~(page - 1);
    if (after > start) madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);  // advice only
  }
#endif
  mallopt(M_TOP_PAD, 16 << 20);  // later growth in large steps too
#endif
}

}  // namespace hw
