/*
 * Supplies edition lists with the running edition filtered out, and draws from a bag kept in
 * glg::AD_INT that outlives each call. Menus build a list with family_list and use it up through
 * take_first, while draw_edition tops up the shared bag before drawing.
 */
#include "promo/ad_editions.h"

#include "shared_state/glg.h"

namespace ads {
namespace {

// Placeholder catalogue of our own: eight colour-by-number editions, and this family's four in the
// order the bag offers them.
constexpr int kPaintEditions[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kDotsEditions[] = {13, 10, 11, 12};

template <std::size_t N>
void add_except(std::vector<int>& list, const int (&editions)[N], int running) {
  for (int e : editions)
    if (e != running) list.push_back(e);
}

}  // namespace

// Edition 13 gives 13 / 10 + 1 = 2, and its index is 3.
int family_of(int edition) { return edition / kFamilySpan + 1; }
int index_in_family(int edition) { return edition % kFamilySpan; }

void add_paint(std::vector<int>& list, int running) { add_except(list, kPaintEditions, running); }
void add_dots(std::vector<int>& list, int running) { add_except(list, kDotsEditions, running); }

void add_all(std::vector<int>& list, int running) {
  add_paint(list, running);
  add_dots(list, running);
}

std::vector<int> family_list(int family, int running) {
  std::vector<int> list;
  // A family number matching neither test yields an empty list.
  if (family == kPaintFamilyNumber) add_paint(list, running);
  if (family == kDotsFamilyNumber) add_dots(list, running);
  return list;
}

int draw_edition(int min, int running) {
  if (int(glg::AD_INT.size()) < min) {
    // Leftovers are dropped before refilling, otherwise an edition still in the bag would be in it
    // twice.
    glg::AD_INT.clear();
    add_all(glg::AD_INT, running);
  }
  return glg::GET_PROJECT_AD(min);
}

int take_first(std::vector<int>& list) {
  if (list.empty()) return -1;
  const int first = list.front();
  list.erase(list.begin());
  return first;
}

}  // namespace ads
