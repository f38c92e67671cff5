#pragma once
// The letters that label the dots in the alphabet mode, one UTF-8 letter per entry: the Latin
// alphabet, the Spanish one (with Ñ) and the Russian one, each continued with small letters up to
// 35 entries.
#include <array>

namespace puzzle {

inline constexpr int letter_count = 35;
using LetterTable = std::array<const char*, letter_count>;

// The table of the interface language slot: Spanish (2), Russian (3), otherwise Latin.
const LetterTable& letters_for_language(int language_num);

}  // namespace puzzle
