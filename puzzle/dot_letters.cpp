/*
 * Holds three fixed letter tables and picks one by language slot; every slot other than the two
 * named here gets the Latin table.
 */
#include "puzzle/dot_letters.h"

namespace puzzle {
namespace {

constexpr int spanish = 2, russian = 3;

// 26 capitals and 9 small letters make the 35 entries. A shorter list would still compile and
// leave null pointers at its end.
constexpr LetterTable latin{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                            "S", "T", "U", "V", "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
// Ñ brings the capitals to 27, so the small letters stop at h, one earlier than in the Latin
// table.
constexpr LetterTable spanish_letters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
                                      "M", "N", "\u00D1", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
                                      "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h"};
constexpr LetterTable russian_letters{
    "\u0410", "\u0411", "\u0412", "\u0413", "\u0414", "\u0415", "\u0401", "\u0416", "\u0417", "\u0418", "\u0419", "\u041A",
    "\u041B", "\u041C", "\u041D", "\u041E", "\u041F", "\u0420", "\u0421", "\u0422", "\u0423", "\u0424", "\u0425", "\u0426",
    "\u0427", "\u0428", "\u0429", "\u042A", "\u042B", "\u042C", "\u042D", "\u042E", "\u042F", "\u0430", "\u0431"};

}  // namespace

const LetterTable& letters_for_language(int language_num) {
  if (language_num == spanish) return spanish_letters;
  if (language_num == russian) return russian_letters;
  return latin;
}

}  // namespace puzzle
