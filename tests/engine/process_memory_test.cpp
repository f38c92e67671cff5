// Big blocks go back to the system when freed, however big the blocks freed before them.
#include "program/process_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

struct FreeBlock {
  void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<char, FreeBlock>;

// Bytes held in blocks of their own mapping, which the system gets back the moment they are freed.
std::size_t mapped_bytes() { return mallinfo2().hblkhd; }

Block touched_block(std::size_t bytes) {
  Block b(static_cast<char*>(std::malloc(bytes)));
  if (b) b.get()[0] = 1;
  return b;
}

// The address sanitizer brings an allocator of its own, which neither takes glibc's settings nor
// counts in glibc's figures.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool glibc_allocates = false;
#else
constexpr bool glibc_allocates = true;
#endif

TEST(ProcessMemory, ABlockOfAPictureIsItsOwnMappingAfterABiggerOneWasFreed) {
  if (!glibc_allocates) GTEST_SKIP() << "the sanitizer's allocator stands in for glibc's";
  program::return_big_buffers_when_freed();
  // glibc on its own raises its threshold to the size of a mapped block freed: the next picture
  // would then come from the heap, and stay resident once freed.
  touched_block(16 << 20).reset();
  const std::size_t before = mapped_bytes();
  const Block picture = touched_block(1 << 20);
  EXPECT_GE(mapped_bytes() - before, std::size_t(1) << 20);
}

}  // namespace
#endif
