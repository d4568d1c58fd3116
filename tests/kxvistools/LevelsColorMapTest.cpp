// Contour levels and colour maps: placement, the C forms on levels 0..n, the spectra.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"

namespace {

// Checks how contour levels are placed over a range of values and how a colour map is filled with
// a run of colours. Levels are defined with a type and a count, given their range and then
// generated, in that order. The helper here reads them back through the member form, which starts
// at level 1, while the C functions also reach level 0. Colour maps are filled by Ramp or SetRGB
// and read by GetRGB, which takes a count and then the first index.
std::vector<float> Levels(const vis_Levels& l) {
  std::vector<float> out;
  for (int i = 1; i <= l.GetNumLevels(); ++i) {
    // This value stays if GetValue refuses the number, so a missing level shows up in the
    // comparison.
    float v = -999;
    l.GetValue(i, &v);
    out.push_back(v);
  }
  return out;
}

}  // namespace

TEST(Levels, GenerateSpreadsLevelsOverTheRange) {
  struct Case {
    int type, count, method;
    float min, max;
    std::vector<float> want;
  };
  // Method 0 puts levels on both ends: five over 0..10 are 10 / 4 = 2.5 apart. Method 1 keeps them
  // inside: four levels cut 0..10 into five bands of 2. Type 1 steps by an equal factor, 10 for
  // three levels over 1..100, but a minimum of 0 has no logarithm, so 0..100 gets equal steps of
  // 50.
  const Case cases[] = {
      {0, 5, 0, 0, 10, {0, 2.5f, 5, 7.5f, 10}},  // both ends
      {0, 4, 1, 0, 10, {2, 4, 6, 8}},            // inside: equal bands
      {0, 1, 0, 2, 4, {3}},                      // one level: the middle
      {1, 3, 0, 1, 100, {1, 10, 100}},           // logarithmic
      {1, 3, 0, 0, 100, {0, 50, 100}},           // not positive: linear
      {0, 3, 0, 5, 5, {5, 5, 5}},                // empty range
      {0, 3, 7, 10, 0, {10, 5, 0}},              // any other method, falling range
  };
  for (const Case& c : cases) {
    vis_Levels l;
    l.Def(c.type, c.count);
    l.SetMinMax(c.min, c.max);
    l.Generate(c.method);
    const std::vector<float> got = Levels(l);
    // Stops here on a wrong count, since the loop below indexes both vectors with the same k.
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.want[k], 1e-4f * (1 + std::fabs(c.want[k]))) << c.count << " " << k;
  }
}

TEST(Levels, CFormsReachLevelZeroMemberFormsDoNot) {
  vis_Levels l;
  l.Def(0, 3);
  l.SetMinMax(1, 3);
  l.Generate(0);
  int n = 0;
  vis_LevelsGetNumLevels(&l, &n);
  EXPECT_EQ(n, 3);
  float v = -1;
  vis_LevelsGetValue(&l, 0, &v);
  EXPECT_FLOAT_EQ(v, 1.0f);  // level 0 holds the minimum
  // A count of 3 has four slots, 0 to 3. Each gets a different value, 1000 to 4000, so a write
  // that landed one slot off would show.
  for (int i = 0; i <= n; ++i) vis_LevelsSetValue(&l, i, 1000.0f * (i + 1));
  for (int i = 0; i <= n; ++i) {
    vis_LevelsGetValue(&l, i, &v);
    EXPECT_FLOAT_EQ(v, 1000.0f * (i + 1));
  }
  // The member forms start at level 1; numbers outside leave the output alone.
  v = -1;
  l.GetValue(0, &v);
  EXPECT_FLOAT_EQ(v, -1.0f);
  l.SetValue(0, 5);
  vis_LevelsGetValue(&l, 0, &v);
  EXPECT_FLOAT_EQ(v, 1000.0f);
  v = -1;
  vis_LevelsGetValue(&l, 4, &v);
  EXPECT_FLOAT_EQ(v, -1.0f);
  vis_LevelsSetValue(&l, -1, 7);

  float lo = 0, hi = 1;
  vis_LevelsSetMinMax(&l, 0.5f, 2.5f);
  vis_LevelsGetMinMax(&l, &lo, &hi);
  EXPECT_FLOAT_EQ(lo, 0.5f);
  EXPECT_FLOAT_EQ(hi, 2.5f);
}

TEST(Levels, CountIsClamped) {
  vis_Levels l;
  // A negative count becomes 0, and Generate must then cope with having no levels.
  l.Def(0, -4);
  EXPECT_EQ(l.GetNumLevels(), 0);
  l.Generate(0);
  l.Def(0, 1 << 30);
  EXPECT_EQ(l.GetNumLevels(), vis_Levels::kMaxLevels);
}

TEST(ColorMap, GrayRampGivesDistinctGreysInOrder) {
  vis_ColorMap map;
  map.SetType(1);
  map.Ramp(5, 0, vis_ColorMap::kGray);
  ASSERT_EQ(map.GetNumColors(), 5);
  float c[5][3];
  map.GetRGB(5, 0, c);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(c[k][0], c[k][1]);
    EXPECT_FLOAT_EQ(c[k][1], c[k][2]);
    if (k > 0) {
      EXPECT_GT(c[k][0], c[k - 1][0]);
    }
  }
  EXPECT_FLOAT_EQ(c[0][0], 0.0f);
  EXPECT_FLOAT_EQ(c[4][0], 1.0f);
}

TEST(ColorMap, SpectraRunThroughTheirStops) {
  struct Case {
    int spectrum;
    float first[3], last[3];
  };
  const Case cases[] = {{1, {1, 0, 0}, {0, 0, 1}},
                        {2, {0.3f, 0, 0}, {1, 1, 0.75f}},
                        {3, {1, 0.85f, 1}, {0.35f, 0, 0.35f}},
                        {4, {0, 0, 0}, {1, 1, 1}},
                        {7, {1, 0, 0}, {0, 0, 1}}};  // unknown: rainbow
  for (const Case& k : cases) {
    vis_ColorMap map;
    map.Ramp(9, 0, k.spectrum);
    float c[9][3];
    map.GetRGB(9, 0, c);
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_FLOAT_EQ(c[0][ch], k.first[ch]) << k.spectrum;
      EXPECT_FLOAT_EQ(c[8][ch], k.last[ch]) << k.spectrum;
    }
  }
  // Rainbow passes green in the middle; one colour alone is the middle of the run.
  vis_ColorMap map;
  map.Ramp(5, 0, vis_ColorMap::kRainbow);
  float mid[1][3];
  // Reads one colour from index 2, the middle of five, halfway between the red and blue ends.
  map.GetRGB(1, 2, mid);
  EXPECT_FLOAT_EQ(mid[0][1], 1.0f);
  EXPECT_FLOAT_EQ(mid[0][0], 0.0f);
  vis_ColorMap one;
  one.Ramp(1, 0, vis_ColorMap::kGray);
  one.GetRGB(1, 0, mid);
  EXPECT_FLOAT_EQ(mid[0][0], 0.5f);
}

TEST(ColorMap, SetRGBGrowsClampsAndReadsBack) {
  vis_ColorMap map;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float in[2][3] = {{0.2f, 1.5f, -1}, {nan, 0.5f, 0.25f}};
  // Two colours written from index 3 make an empty map five long. Channels are held to 0..1, so
  // 1.5 becomes 1 and -1 becomes 0, and a channel that is not a number becomes 0.
  map.SetRGB(2, 3, in);
  EXPECT_EQ(map.GetNumColors(), 5);
  float out[2][3];
  map.GetRGB(2, 3, out);
  const float want[2][3] = {{0.2f, 1, 0}, {0, 0.5f, 0.25f}};
  for (int k = 0; k < 2; ++k)
    for (int ch = 0; ch < 3; ++ch) EXPECT_FLOAT_EQ(out[k][ch], want[k][ch]);
  // Reading past the end, and bad counts or indices, change nothing.
  float keep[1][3] = {{9, 9, 9}};
  // The valid indices are 0 to 4, so 5 is the first one past the end.
  map.GetRGB(1, 5, keep);
  EXPECT_FLOAT_EQ(keep[0][0], 9.0f);
  map.SetRGB(1, -1, in);
  map.SetRGB(1, vis_ColorMap::kMaxColors, in);
  map.Ramp(0, 0, 1);
  EXPECT_EQ(map.GetNumColors(), 5);
}
