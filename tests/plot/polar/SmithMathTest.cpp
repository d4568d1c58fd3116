// The Smith chart's conversions of a reflection coefficient: the stand-ins where no finite
// answer exists, and agreement with an independent implementation over the whole disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "polar/SmithMath.h"

namespace {

TEST(SmithMathTest, ConversionsAtTheCentreRimAndEnds) {
  double a = -1, b = -1;
  EXPECT_TRUE(SmithMath::VSWRFromReflection(45, 0.5, a));
  EXPECT_DOUBLE_EQ(a, 3.0);
  EXPECT_FALSE(SmithMath::VSWRFromReflection(45, 1.0, a));
  EXPECT_EQ(a, 10000000.0);

  EXPECT_TRUE(SmithMath::ImpedanceFromReflection(0, 0.5, a, b));
  EXPECT_DOUBLE_EQ(a, 3.0);
  EXPECT_DOUBLE_EQ(b, 0.0);
  EXPECT_FALSE(SmithMath::ImpedanceFromReflection(0, 1.0, a, b));
  EXPECT_EQ(a, 10000000.0);
  EXPECT_EQ(b, 10000000.0);

  EXPECT_TRUE(SmithMath::AdmittanceFromReflection(0, 0.5, a, b));
  EXPECT_NEAR(a, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(b, 0.0, 1e-12);
  // The short point: the cosine of the converted half turn is not exactly -1, but close
  // enough for the denominator to count as zero.
  EXPECT_FALSE(SmithMath::AdmittanceFromReflection(180, 1.0, a, b));
  EXPECT_EQ(a, 10000000.0);

  EXPECT_TRUE(SmithMath::QFromReflection(90, 0.5, a));
  EXPECT_NEAR(a, 1.33333, 1e-5);
  EXPECT_NEAR(a, 4.0 / 3.0, 1e-9);
  EXPECT_FALSE(SmithMath::QFromReflection(0, 1.0, a));
  EXPECT_EQ(a, 0.0);
  EXPECT_FALSE(SmithMath::QFromReflection(90, 1.0, a));
  EXPECT_EQ(a, 10000000.0);
}

// The table written by tests/plot/data/smith-reference.py from scikit-rf (z0 = 1).
TEST(SmithMathTest, AgreesWithTheReferenceTable) {
  std::ifstream in(std::string(buildpaths::SourceDir()) + "/tests/plot/data/smith-reference.csv");
  ASSERT_TRUE(in) << "smith-reference.csv";
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    double deg, m, vswr, r, x, g, b, q;
    if (!(fields >> deg >> m >> vswr >> r >> x >> g >> b >> q)) continue;
    ++rows;
    SCOPED_TRACE(line);
    double a1 = 0, a2 = 0;
    ASSERT_TRUE(SmithMath::VSWRFromReflection(deg, m, a1));
    EXPECT_NEAR(a1, vswr, 1e-9);
    ASSERT_TRUE(SmithMath::ImpedanceFromReflection(deg, m, a1, a2));
    EXPECT_NEAR(a1, r, 1e-9);
    EXPECT_NEAR(a2, x, 1e-9);
    ASSERT_TRUE(SmithMath::AdmittanceFromReflection(deg, m, a1, a2));
    EXPECT_NEAR(a1, g, 1e-9);
    EXPECT_NEAR(a2, b, 1e-9);
    ASSERT_TRUE(SmithMath::QFromReflection(deg, m, a1));
    EXPECT_NEAR(a1, q, 1e-9);
  }
  EXPECT_GT(rows, 100);
}

}  // namespace
