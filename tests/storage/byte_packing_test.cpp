/*
 * Checks that four values packed into one int come back byte by byte, the first argument in the
 * lowest byte and the fourth in the one that holds the sign. Values outside 0..255 are clamped
 * first: 300 comes back as 255 and -4 as 0.
 */
#include "storage/byte_packing.h"

#include <gtest/gtest.h>

namespace {

struct PackCase {
  int b1, b2, b3, b4;
  int bytes[4];  // what itob gives back at positions 1..4
};

class Packing : public testing::TestWithParam<PackCase> {};

TEST_P(Packing, ClampsEachByteAndUnpacksIt) {
  const PackCase& c = GetParam();
  const int v = l::btoi(c.b1, c.b2, c.b3, c.b4);
  for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(l::itob(v, pos), c.bytes[pos - 1]) << "position " << pos;
}

INSTANTIATE_TEST_SUITE_P(Table, Packing,
                         testing::Values(PackCase{0, 255, 255, 255, {0, 255, 255, 255}},
                                         PackCase{300, -4, 16, 1, {255, 0, 16, 1}},
                                         PackCase{-1, 256, 128, 0, {0, 255, 128, 0}},
                                         PackCase{7, 8, 9, 128, {7, 8, 9, 128}},
                                         PackCase{0, 0, 0, 0, {0, 0, 0, 0}}));

TEST(Packing, HighFourthByteMakesTheIntegerNegative) {
  // -256 is 0xFFFFFF00: the 0 fills the low byte and the three 255s the rest.
  EXPECT_EQ(l::btoi(0, 255, 255, 255), -256);
  EXPECT_LT(l::btoi(0, 0, 0, 128), 0);
  EXPECT_EQ(l::btoi(255, 255, 255, 127), 0x7FFFFFFF);
  EXPECT_EQ(l::itob(-256, 4), 255);
}

TEST(Packing, PositionsOutsideOneToFourGiveZero) {
  // -1 has all its bits set, so a zero here comes from the position and not from the data.
  for (int pos : {0, 5, -1, 100}) EXPECT_EQ(l::itob(-1, pos), 0) << pos;
}

}  // namespace
