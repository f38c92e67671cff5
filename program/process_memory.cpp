#include "program/process_memory.h"

// Any header of the C library says whether it is glibc's; without one, __GLIBC__ is not yet defined.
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

}  // namespace program
