// The fonts text is measured and drawn with come from the project's own font configuration
// (FONTCONFIG_FILE, set for every test): each face the module names lands on its stand-in, and a
// face the machine has but the project does not list falls back, as on a machine without it.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/raster/vgl_CairoText.h"

namespace {

vgl_TextMetrics Measure(const char* face) {
  vgl_TextStyle style;
  std::strncpy(style.face, face, sizeof style.face - 1);
  style.size = 40.0f;
  vgl_TextMetrics metrics;
  EXPECT_TRUE(vgl_MeasureText(style, "Plot 0.125 Hz, -40 dB", metrics)) << face;
  return metrics;
}

struct FaceCase {
  const char* asked;
  const char* standIn;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.asked << " as " << c.standIn; }

class ProjectFontsTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ProjectFontsTest, FaceMeasuresAsItsStandIn) {
  const vgl_TextMetrics asked = Measure(GetParam().asked);
  const vgl_TextMetrics standIn = Measure(GetParam().standIn);
  EXPECT_DOUBLE_EQ(asked.advance, standIn.advance);
  EXPECT_DOUBLE_EQ(asked.ascent, standIn.ascent);
  EXPECT_DOUBLE_EQ(asked.descent, standIn.descent);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ProjectFontsTest,
    ::testing::Values(
        FaceCase{"Arial", "Liberation Sans"}, FaceCase{"MS Shell Dlg", "Liberation Sans"},
        FaceCase{"Times New Roman", "Liberation Serif"}, FaceCase{"Courier New", "Liberation Mono"},
        FaceCase{"Courier", "Liberation Mono"},
        // Installed on many machines, but not one of the project's fonts.
        FaceCase{"DejaVu Sans", "Liberation Sans"}, FaceCase{"No Such Face", "Liberation Sans"}),
    [](const ::testing::TestParamInfo<FaceCase>& info) {
      std::string name;
      for (const char* c = info.param.asked; *c; ++c)
        if (*c != ' ') name += *c;
      return name;
    });

// The stand-ins are three different fonts: a configuration that found only one would pass the
// cases above.
TEST(ProjectFonts, StandInsDiffer) {
  const double sans = Measure("Liberation Sans").advance;
  EXPECT_NE(sans, Measure("Liberation Serif").advance);
  EXPECT_NE(sans, Measure("Liberation Mono").advance);
}

}  // namespace
