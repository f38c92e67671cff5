// Big blocks go back to the system when freed, however big the blocks freed before them.
#include "program/process_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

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

long resident_kib() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

// What a shader compiler leaves behind: many small blocks freed in the middle of the heap, below
// one that stays, so the heap's top cannot simply shrink.
TEST(ProcessMemory, RoomFreedInsideTheHeapGoesBackToTheSystem) {
  if (!glibc_allocates) GTEST_SKIP() << "the sanitizer's allocator stands in for glibc's";
  program::return_freed_heap();  // whatever the tests before left
  constexpr std::size_t blocks = 2048, block_bytes = 4000;  // 8 MB, each below the mapping threshold
  std::vector<Block> held;
  for (std::size_t i = 0; i < blocks; ++i) {
    held.push_back(touched_block(block_bytes));
    std::memset(held.back().get(), 1, block_bytes);
  }
  const Block stays = touched_block(block_bytes);
  held.clear();
  const long before = resident_kib();
  program::return_freed_heap();
  EXPECT_GT(before - resident_kib(), 4 * 1024) << "KiB given back";
}

}  // namespace
#endif
