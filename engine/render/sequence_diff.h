#pragma once
// Which elements two sequences have in common, in order: a longest common subsequence, found with
// Myers' difference algorithm (time grows with the number of differences, not the lengths squared).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Marks in `a_kept` and `b_kept` the elements of a longest common subsequence of `a` and `b`;
// false (marks undefined) when the sequences differ by more than `most_edits` insertions and
// removals.
bool common_subsequence(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, std::size_t most_edits,
                        std::vector<bool>& a_kept, std::vector<bool>& b_kept);

}  // namespace engine
