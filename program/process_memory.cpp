#include "program/process_memory.h"

// Any header of the C library says whether it is glibc's; without one, __GLIBC__ is not yet defined.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace program {

void return_big_buffers_when_freed() {
#if defined(__GLIBC__)
  // glibc maps blocks from 128 KiB up on their own and unmaps them on free, but raises that
  // threshold to the size of every such block freed (up to 32 MiB): after the first big picture
  // has gone, the next ones come from the heap and stay resident once freed. A fixed threshold
  // keeps every big block its own mapping.
  constexpr int big_block_bytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, big_block_bytes);
#endif
}

void return_freed_heap() {
#if defined(__GLIBC__)
  constexpr std::size_t worth_returning = 1 << 20;
  // The heap's free bytes count what was returned already too: only growth beyond the fewest seen
  // since the last return is new room that may be resident.
  static std::size_t fewest_free = SIZE_MAX;
  const std::size_t free_now = mallinfo2().fordblks;
  fewest_free = std::min(fewest_free, free_now);
  if (free_now - fewest_free < worth_returning) return;
  malloc_trim(0);
  fewest_free = mallinfo2().fordblks;
#endif
}

}  // namespace program
