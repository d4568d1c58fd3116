// The Smith chart's conversions of a reflection coefficient: the stand-ins where no finite
// answer exists, and agreement with an independent implementation over the whole disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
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

// A huge reflection coefficient: z = (1 + G) / (1 - G) tends to -1 (and y to -1, Q to 0), the
// same limit the plain forms give at 1e100, never the nan of their squares overflowing.
TEST(SmithMathTest, AHugeReflectionReadsItsLimit) {
  for (const double m : {1e100, 3e180, 1e300, 1.7e308}) {
    for (const double deg : {0.0, 30.0, 90.0, 180.0, -135.0}) {
      SCOPED_TRACE(::testing::Message() << m << " at " << deg);
      double a = 0, b = 0;
      ASSERT_TRUE(SmithMath::ImpedanceFromReflection(deg, m, a, b));
      EXPECT_NEAR(a, -1.0, 1e-9);
      EXPECT_NEAR(b, 0.0, 1e-9);
      ASSERT_TRUE(SmithMath::AdmittanceFromReflection(deg, m, a, b));
      EXPECT_NEAR(a, -1.0, 1e-9);
      EXPECT_NEAR(b, 0.0, 1e-9);
      ASSERT_TRUE(SmithMath::QFromReflection(deg, m, a));
      EXPECT_NEAR(a, 0.0, 1e-9);
    }
  }
}

// The read-outs: exact values close to the poles, where the conversions give up with their
// stand-ins; NaN (no value) where a quantity is unbounded or the sample is a gap.
TEST(SmithMathTest, ReadoutsAreExactNearThePolesAndUnboundedAtThem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  using C = std::complex<double>;
  struct Case {
    const char* what;
    double deg, m;
    C z, y;
    double q, vswr;
  } cases[] = {
      {"a gap", nan, nan, {nan, nan}, {nan, nan}, nan, nan},
      {"the open point", 0, 1, {nan, nan}, {0, 0}, 0, nan},
      {"the short point", 180, 1, {0, 0}, {nan, nan}, 0, nan},
      {"the short point from below", -180, 1, {0, 0}, {nan, nan}, 0, nan},
      {"1e-6 from the open point",
       0,
       1 - 1e-6,
       {(2 - 1e-6) / 1e-6, 0},
       {1e-6 / (2 - 1e-6), 0},
       0,
       (2 - 1e-6) / 1e-6},
      {"the rim at 90 degrees", 90, 1, {0, 1}, {0, -1}, nan, nan},
      {"1e-9 inside the rim at 90 degrees", 90, 1 - 1e-9, {1e-9, 1}, {1e-9, -1}, 1e9, 2e9},
      {"the open point but for round-off", 1e-14, 1, {nan, nan}, {0, 0}, 0, nan},
  };
  const auto same = [](double got, double want) {
    return std::isnan(want) ? std::isnan(got)
                            : std::fabs(got - want) <= 1e-6 * std::fabs(want) + 1e-12;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const C z = SmithMath::ImpedanceReadout(c.deg, c.m);
    const C y = SmithMath::AdmittanceReadout(c.deg, c.m);
    EXPECT_TRUE(same(z.real(), c.z.real()) && same(z.imag(), c.z.imag())) << z;
    EXPECT_TRUE(same(y.real(), c.y.real()) && same(y.imag(), c.y.imag())) << y;
    EXPECT_TRUE(same(SmithMath::QReadout(c.deg, c.m), c.q)) << SmithMath::QReadout(c.deg, c.m);
    EXPECT_TRUE(same(SmithMath::VSWRReadout(c.m), c.vswr)) << SmithMath::VSWRReadout(c.m);
    // A zero part reads as +0, never as -0.
    EXPECT_FALSE(z.imag() == 0 && std::signbit(z.imag()));
    EXPECT_FALSE(y.imag() == 0 && std::signbit(y.imag()));
  }
  // Away from the poles the read-outs are the conversions' answers; past the plain forms' range
  // too.
  for (const double m : {0.5, 1e200}) {
    double r = 0, x = 0, q = 0;
    ASSERT_TRUE(SmithMath::ImpedanceFromReflection(30, m, r, x));
    EXPECT_NEAR(SmithMath::ImpedanceReadout(30, m).real(), r, 1e-9);
    EXPECT_NEAR(SmithMath::ImpedanceReadout(30, m).imag(), x, 1e-9);
    ASSERT_TRUE(SmithMath::QFromReflection(30, m, q));
    EXPECT_NEAR(SmithMath::QReadout(30, m), q, 1e-9);
  }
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
