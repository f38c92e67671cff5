/*
 * Keeps the allowed operations as a product of primes in one profile number and makes examples
 * from them. gen() picks an enabled operation with get_rand() and calls its generator, which
 * writes the example text and `range` and returns the right answer; gen() then draws three wrong
 * answers below that range. The results are static and overwritten by the next gen(), so a caller
 * has to copy them first.
 */
#include "puzzle/math.h"

#include <array>

#include "engine/core/random.h"
#include "shared_state/appg_state.h"
#include "storage/config.h"
#include "toolkit/atlas/atlas_math.h"

namespace {

struct Operation {
  int prime;                       // divides math_v while the operation is enabled
  std::array<int, 2> exclusive;    // primes of the operations it switches off (0: none)
  const AtlasRect* on;
  const AtlasRect* off;
};

// In the order of Math::Mode.
constexpr std::array<Operation, Math::mode_count> operations{{
    {2, {3, 5}, &a_math::plus10on, &a_math::plus10off},
    {3, {2, 5}, &a_math::plus20on, &a_math::plus20off},
    {5, {2, 3}, &a_math::plus99on, &a_math::plus99off},
    {7, {11, 13}, &a_math::minus10on, &a_math::minus10off},
    {11, {7, 13}, &a_math::minus20on, &a_math::minus20off},
    {13, {11, 7}, &a_math::minus99on, &a_math::minus99off},
    {17, {0, 0}, &a_math::multiplication_on, &a_math::multiplication_off},
    {19, {0, 0}, &a_math::division_on, &a_math::division_off},
}};

// What a profile falls back to when no operation would be left: addition up to 20.
constexpr int fallback_settings = 3;

// Margins of the three ranges of addition and subtraction (operands and results below them).
constexpr int margin_10 = 11, margin_20 = 21, margin_99 = 100;
// Multiplication: one factor 0..10, the other 1..9; division: quotient 0..10, divisor 1..9.
constexpr int operand_end = 11, divisor_begin = 1, divisor_end = 10;
// Each lies just above what can come up: products reach 10 * 9 = 90 and quotients 10, so the right
// answer is always inside the range of the wrong ones.
constexpr int product_range = 100, quotient_range = 11;

const char* const plus_sign = "+";
const char* const minus_sign = "-";
const char* const times_sign = "\xC3\x97";   // U+00D7
const char* const divide_sign = "\xC3\xB7";  // U+00F7

bool valid_mode(int mode) { return mode >= 0 && mode < Math::mode_count; }

int settings() { return appg_state::cfg ? appg_state::cfg->math() : fallback_settings; }

// Zero is divisible by every prime, so without the first test an empty setting would read as
// everything enabled.
bool enabled_in(int v, int mode) { return v != 0 && v % operations[std::size_t(mode)].prime == 0; }

bool any_enabled(int v) {
  for (int m = 0; m < Math::mode_count; ++m)
    if (enabled_in(v, m)) return true;
  return false;
}

int draw(int lo, int hi) { return engine::random().range(lo, hi); }
bool coin() { return draw(0, 2) == 0; }

// "a<op>b", with the operands swapped when `swap` is set.
std::string example_text(int a, const char* op, int b, bool swap) {
  return swap ? std::to_string(b) + op + std::to_string(a) : std::to_string(a) + op + std::to_string(b);
}

}  // namespace

bool Math::get_settings(int mode) { return valid_mode(mode) && enabled_in(settings(), mode); }

void Math::set_settings(int mode, bool val) {
  if (!appg_state::cfg || !valid_mode(mode)) return;
  int v = settings();
  const Operation& op = operations[std::size_t(mode)];
  // The prime goes in only when it is absent, which keeps it from piling up. Enabling Plus10 on v
  // = 21 (Plus20 and Minus10) gives 42, then division by the excluded 3 leaves 14: Plus10 and
  // Minus10.
  if (val && !enabled_in(v, mode)) {
    v *= op.prime;
    for (int other : op.exclusive)
      if (other != 0 && v % other == 0) v /= other;
  } else if (!val && enabled_in(v, mode)) {
    v /= op.prime;
  }
  // Switching off the last operation leaves 1, which no prime divides, so the fallback is stored
  // instead. Switching off Plus20 when it stands alone therefore turns it straight back on.
  if (v == 0 || !any_enabled(v)) v = fallback_settings;
  appg_state::cfg->math(v);
}

void Math::toggle_settings(int mode) { set_settings(mode, !get_settings(mode)); }

const AtlasRect& Math::get_tex(int mode) {
  if (!valid_mode(mode)) return a_math::plus10on;
  const Operation& op = operations[std::size_t(mode)];
  return get_settings(mode) ? *op.on : *op.off;
}

// Packs the enabled modes at the front of the array, so that one draw below `count` gives each the
// same chance.
Math::Mode Math::get_rand() {
  std::array<Mode, mode_count> enabled{};
  int count = 0;
  for (int m = 0; m < mode_count; ++m)
    if (get_settings(m)) enabled[std::size_t(count++)] = Mode(m);
  if (count == 0) return Mode::Plus10;
  return enabled[std::size_t(draw(0, count))];
}

void Math::gen() {
  int answer = 0;
  switch (get_rand()) {
    case Mode::Plus10: answer = gen_addition(margin_10); break;
    case Mode::Plus20: answer = gen_addition(margin_20); break;
    case Mode::Plus99: answer = gen_addition(margin_99); break;
    case Mode::Minus10: answer = gen_subtraction(margin_10); break;
    case Mode::Minus20: answer = gen_subtraction(margin_20); break;
    case Mode::Minus99: answer = gen_subtraction(margin_99); break;
    case Mode::Multiplication: answer = gen_multiplication(); break;
    case Mode::Division: answer = gen_division(); break;
  }
  // Starting from the answer makes every loop draw at least once. The loops can end because the
  // smallest range, 11, has more values than the four that must differ.
  int w1 = answer, w2 = answer, w3 = answer;
  while (w1 == answer) w1 = draw(0, range);
  while (w2 == answer || w2 == w1) w2 = draw(0, range);
  while (w3 == answer || w3 == w1 || w3 == w2) w3 = draw(0, range);
  ansver = std::to_string(answer);
  error1 = std::to_string(w1);
  error2 = std::to_string(w2);
  error3 = std::to_string(w3);
}

// The second operand is drawn from what the first leaves, so the sum stays below the margin: with
// margin 11 and x = 7, y is 0 to 3 and the sum at most 10.
int Math::gen_addition(int margin) {
  const int x = draw(0, margin);
  const int y = draw(0, margin - x);
  example = example_text(x, plus_sign, y, coin());
  range = margin;
  return x + y;
}

// Works backwards from two parts whose sum is the number subtracted from, so the difference is
// never negative. Parts r = 3 and s = 5 give "8-5" with answer 3, or "8-3" with answer 5 when
// swapped.
int Math::gen_subtraction(int margin) {
  const int r = draw(0, margin);
  const int s = draw(0, margin - r);
  const bool swap = coin();
  const int subtrahend = swap ? r : s;
  example = example_text(r + s, minus_sign, subtrahend, false);
  range = margin;
  return swap ? s : r;
}

int Math::gen_multiplication() {
  const int x = draw(0, operand_end);
  const int y = draw(divisor_begin, divisor_end);
  example = example_text(x, times_sign, y, coin());
  range = product_range;
  return x * y;
}

// Draws the quotient first and multiplies up, so the division is exact: q = 6 and d = 7 give
// "42÷7" with answer 6.
int Math::gen_division() {
  const int q = draw(0, operand_end);
  const int d = draw(divisor_begin, divisor_end);
  example = example_text(q * d, divide_sign, d, false);
  range = quotient_range;
  return q;
}
