#include <gtest/gtest.h>

#include "kxface/units/CUnitsDisplay.h"
#include "support/NaN.h"

namespace {

struct NiceUnitCase {
  Units::FullUnitType unit;
  double lo, hi;  // in `unit`
  Units::FullUnitType nice;
};

TEST(UnitsDisplay, NiceAxisUnitPutsTheLargerEndBetweenOneAndAThousand) {
  const NiceUnitCase cases[] = {
      {Units::kHertz, 0, 2.5e9, Units::kGigahertz},
      {Units::kMegahertz, 0, 2500, Units::kGigahertz},  // given in the current unit
      {Units::kHertz, -3e4, 10, Units::kKilohertz},     // the larger magnitude decides
      {Units::kHertz, 0, 999, Units::kHertz},
      {Units::kHertz, 0, 1000, Units::kKilohertz},
      {Units::kHertz, 0, 1e-6, Units::kMillihertz},  // below the smallest prefix: the smallest
      {Units::kHertz, 0, 1e16, Units::kTerahertz},   // above the largest: the largest
      {Units::kMeter, 0, 0.003, Units::kMillimeter},
      {Units::kNumber, 0, 2e-13, Units::kNumberFemto},
      {Units::knone, 0, 2e9, Units::knone},  // no prefixes: the unit stays
      {Units::kDegree, 0, 2e9, Units::kDegree},
      {Units::kInch, 0, 2e9, Units::kInch},
      {Units::kHertz, 0, 0, Units::kHertz},  // nothing to read
      {Units::kHertz, 0, kNaN, Units::kHertz},
  };
  for (const NiceUnitCase& c : cases) {
    CUnitsDisplay display;
    display.SetFullUnit(c.unit);
    EXPECT_EQ(display.GetFullUnit(), c.unit);
    EXPECT_EQ(display.GetNiceAxisUnits(c.lo, c.hi), c.nice)
        << "unit " << c.unit << ", " << c.lo << ".." << c.hi;
  }
}

}  // namespace
