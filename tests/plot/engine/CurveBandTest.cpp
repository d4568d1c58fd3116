// A long curve, reduced to a few points per pixel column and drawn on an image, covers the
// pixels that every one of its samples covers when drawn without antialiasing: a noisy band has
// no lighter streaks inside it and no pixel lost or added at its edges, and flat, settled and
// stepping curves keep every column they pass, at the height they have there.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CurveBuildTestSource.h"
#include "engine/CurveBuilder.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCameras.h"
#include "support/samplekind/SampleCurveGroup.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleNoCameras.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "win32/WinSystem.h"

namespace {

constexpr int kWidth = 1600, kHeight = 450;
constexpr int kManyPoints = 1000000;
constexpr double kYMin = -2, kYMax = 2;
constexpr long kSourceID = 5;

using CurveBandTest = ProcessStateTest;

// How far each pixel is from white, 0 (white) to 255.
std::vector<int> Ink(const unsigned char* data, int stride, int width = kWidth,
                     int height = kHeight) {
  std::vector<int> ink(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int col = 0; col < width; ++col) {
      const std::uint32_t p = words[col];
      const int lightest = std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
      ink[static_cast<std::size_t>(row) * width + col] = 255 - lightest;
    }
  }
  return ink;
}

// The unreduced curve, every sample joined, without antialiasing: the reference band, the pixels
// whose centres lie within half a pixel of the curve. Each line is stroked on its own, with
// round ends that close the joins: cairo fills the outline of one long stroke without
// antialiasing a column too wide where a steep line turns (a peak of a fast sine covers the
// rise's rows in the peak's column as well), which no drawing of the curve should copy.
std::vector<int> ReferenceInk(const std::vector<double>& x, const std::vector<double>& y,
                              int width = kWidth, int height = kHeight, double yMin = kYMin,
                              double yMax = kYMax) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double lastX = 0, lastY = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Through pixel centres, as the plot draws its lines.
    const double px = x[i] / x.back() * width + 0.5;
    const double py = height - (y[i] - yMin) / (yMax - yMin) * height - 0.5;
    if (i > 0) {
      cairo_move_to(cr, lastX, lastY);
      cairo_line_to(cr, px, py);
      cairo_stroke(cr);
    }
    lastX = px;
    lastY = py;
  }
  cairo_surface_flush(surface);
  std::vector<int> ink = Ink(cairo_image_surface_get_data(surface),
                             cairo_image_surface_get_stride(surface), width, height);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ink;
}

// The screen as wide as the image while it lives: the reducer's grid then falls on the image's
// pixel columns.
class ScreenAsWideAs {
 public:
  explicit ScreenAsWideAs(int width) : m_saved(GetScreenConfig()) {
    ScreenConfig narrow = m_saved;
    narrow.horzRes = width;
    SetScreenConfig(narrow);
  }
  ~ScreenAsWideAs() { SetScreenConfig(m_saved); }

 private:
  ScreenConfig m_saved;
};

// The curve of x and y reduced as a plot reduces it for the screen (along X alone when
// `reducible`, as a rectangular plot reduces it; else along X and Y in turn), drawn on an image of
// the given size over Y from yMin to yMax (X over its whole range): how far each pixel is from
// white.
// With `cameras`, the views and viewports the build reduces for (else none: the unit square);
// the image shows the part from viewY0 to viewY1 of the normalised Y range (a zoom in Y).
std::vector<int> ReducedInk(const std::vector<double>& x, const std::vector<double>& y,
                            bool reducible = false, int width = kWidth, int height = kHeight,
                            double yMin = kYMin, double yMax = kYMax,
                            IViewSubViewProvider* cameras = nullptr, double viewY0 = 0.0,
                            double viewY1 = 1.0) {
  CurveBuildTestSource source(x, y, kSourceID);
  ScopedSamplePlotKind kind(1);
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  owner.AddTrace(7, L"t");
  std::unique_ptr<IPlotWrapperV2> wrapper =
      KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
  wrapper->SetPlotType(1);
  ScopedSamplePlotKind::LastManager()->SetReducible(reducible);
  IPlotDoc* doc = dynamic_cast<IPlotDoc*>(wrapper.get());
  EXPECT_NE(doc, nullptr);
  if (doc == nullptr) return {};
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  doc->GetDocAttribServer().GetAttribForEdit(created, &cra, kSourceID);
  cra->SetTraceType(TRACE_CONTINUOUS);

  SampleCurveGroup group(1, nullptr);
  CurveBuilder builder;
  builder.SetNormalization(false, x.front(), x.back());
  builder.SetNormalization(true, yMin, yMax);
  SampleNoCameras none;
  builder.SetupDataReduction(cameras != nullptr ? *cameras : none, 1);
  CurveDrawing curve(1, nullptr, &group, &source, 30.0f, doc);
  EXPECT_TRUE(builder.Build(curve, nullptr, nullptr));
  EXPECT_LT(curve.GetNumPoints(), x.size() / 20) << "the curve is reduced";

  vgl_CairoDrawFun image(width, height);
  {
    SampleViewContext view(1);
    CDrawFun3DDevice device(&image, 0, width, height);
    VKIOrthoTransformationContext ortho(&image, 0, 1, static_cast<float>(viewY0),
                                        static_cast<float>(viewY1), -1000, 1000);
    VKIModelViewContext modelView(&image, true);
    curve.Draw(&device, &view, true);
  }
  return Ink(image.Data(), image.Stride(), width, height);
}

TEST_F(CurveBandTest, ReducedBandCoversThePixelsOfEverySample) {
  std::vector<double> x(kManyPoints), y(kManyPoints);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> noise(-0.4, 0.4);
  for (int i = 0; i < kManyPoints; ++i) {
    x[i] = i;
    y[i] = std::sin(i * 2 * std::numbers::pi / 400000) + noise(random);
  }
  ScreenAsWideAs screen(kWidth);
  const std::vector<int> drawn = ReducedInk(x, y, true);
  ASSERT_FALSE(drawn.empty());
  const std::vector<int> reference = ReferenceInk(x, y);
  // A pixel is inked when it is at least half-way from white to the curve's full colour.
  const int full = *std::max_element(drawn.begin(), drawn.end());
  ASSERT_GT(full, 100) << "the curve is drawn in a dark colour";
  // Streaks: pixels well inside the reference band (it covers the rows above and below) that
  // the reduced curve leaves lighter than three quarters of its colour.
  std::size_t light = 0, inside = 0;
  for (int row = 1; row + 1 < kHeight; ++row) {
    for (int col = 0; col < kWidth; ++col) {
      const std::size_t k = static_cast<std::size_t>(row) * kWidth + col;
      if (reference[k] < 128 || reference[k - kWidth] < 128 || reference[k + kWidth] < 128)
        continue;
      ++inside;
      light += 4 * drawn[k] < 3 * full;
    }
  }
  ASSERT_GT(inside, static_cast<std::size_t>(kWidth * 20)) << "a band, not a line";
  EXPECT_LE(static_cast<double>(light) / static_cast<double>(inside), 0.005)
      << light << " of " << inside << " pixels inside the band are lighter";
  // The outline: a pixel is inked when at least half-way from white to the curve's colour.
  // Buckets do not fall on pixel columns, so an edge pixel may go either way, but only a few.
  std::size_t band = 0, differ = 0;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const bool a = 2 * drawn[k] >= full, b = reference[k] >= 128;
    band += a || b;
    differ += a != b;
  }
  EXPECT_LE(static_cast<double>(differ) / static_cast<double>(band), 0.01)
      << differ << " of " << band << " band pixels differ";
}

}  // namespace

// Curves of the kinds simulators give, each reduced and drawn on an image and compared with the
// same curve stroked from every sample without antialiasing, column by column.
struct RasterCase {
  const char* name;
  double (*value)(double t, std::size_t i);  // at t from 0 to 1, sample i
  double yMin, yMax;
  int height;  // of the image: a stacked row is a low one
};

double NearlyFlat(double, std::size_t i) {
  return 0.25 + 0.002 * std::sin(static_cast<double>(i) / 3000.0);
}
// A damped step response that settles to 1 in the first tenth of the trace.
double SettledStep(double t, std::size_t) {
  return 1.0 - std::exp(-t / 0.015) * std::cos(2 * std::numbers::pi * t / 0.01);
}
double SlowSine(double t, std::size_t) { return std::sin(2 * std::numbers::pi * 2 * t); }
double Square(double t, std::size_t) {
  return std::sin(2 * std::numbers::pi * 7 * t) >= 0 ? 1.0 : -1.0;
}
// A sine of a few pixels' period with uniform noise and five single-sample spikes.
double NoisyBand(double t, std::size_t i) {
  static std::mt19937_64 random;
  static std::uniform_real_distribution<double> noise(-0.1, 0.1);
  if (i == 0) random.seed(5);
  double v = std::sin(2 * std::numbers::pi * 150 * t) + noise(random);
  if (i % 20011 == 10005) v += (i / 20011) % 2 ? 3.0 : -3.0;
  return v;
}

// The case's samples at x = 0, 1, 2, ...
std::pair<std::vector<double>, std::vector<double>> Samples(const RasterCase& c, std::size_t n) {
  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = static_cast<double>(i);
    y[i] = c.value(x[i] / static_cast<double>(n - 1), i);
  }
  return {std::move(x), std::move(y)};
}

// The drawn curve against every sample stroked: each column the reference covers is covered,
// its extent within a pixel but for a few columns (one in 50), none beyond two,
// and at most 1% of the curve's pixels differ.
void ExpectSameColumns(const std::vector<int>& drawn, const std::vector<int>& reference,
                       int columns, int height) {
  ASSERT_EQ(drawn.size(), reference.size());
  // Each column's first and last inked row, -1 where it has none.
  auto extents = [&](const std::vector<int>& ink, int threshold) {
    std::vector<std::pair<int, int>> out(columns, {-1, -1});
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < columns; ++col) {
        if (ink[static_cast<std::size_t>(row) * columns + col] < threshold) continue;
        auto& [top, bottom] = out[static_cast<std::size_t>(col)];
        if (top < 0) top = row;
        bottom = row;
      }
    return out;
  };
  const auto got = extents(drawn, 128), want = extents(reference, 128);
  int missing = 0, off = 0, farOff = 0, covered = 0;
  for (int col = 0; col < columns; ++col) {
    const auto [gotTop, gotBottom] = got[static_cast<std::size_t>(col)];
    const auto [wantTop, wantBottom] = want[static_cast<std::size_t>(col)];
    if (wantTop < 0) continue;
    ++covered;
    if (gotTop < 0) {
      ++missing;
    } else {
      const int by = std::max(std::abs(gotTop - wantTop), std::abs(gotBottom - wantBottom));
      off += by > 1;
      if (by > 2 && ++farOff <= 5)
        ADD_FAILURE() << "column " << col << ": rows " << gotTop << " to " << gotBottom
                      << ", every sample " << wantTop << " to " << wantBottom;
    }
  }
  EXPECT_GT(covered, columns - 3) << "the curve crosses the image";
  EXPECT_EQ(missing, 0) << "columns of the curve left empty";
  // A sample within float precision of a column's edge may be drawn in the column beside it:
  // a few columns of a noisy band may be a pixel further off.
  EXPECT_LE(off, covered / 50) << "columns more than a pixel off";
  EXPECT_EQ(farOff, 0) << "columns more than two pixels off";
  std::size_t band = 0, differ = 0;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const bool a = drawn[k] >= 128, b = reference[k] >= 128;
    band += a || b;
    differ += a != b;
  }
  EXPECT_LE(static_cast<double>(differ), 0.01 * static_cast<double>(band))
      << differ << " of " << band << " curve pixels differ";
}

// The case's curve of 100,000 samples reduced (for the views of `cameras`, when given) and drawn
// on an image `columns` wide, against the same curve stroked from every sample.
void ExpectReducedAsEverySample(const RasterCase& c, int columns,
                                IViewSubViewProvider* cameras = nullptr) {
  SCOPED_TRACE(c.name);
  const auto [x, y] = Samples(c, 100000);
  const std::vector<int> drawn = ReducedInk(x, y, true, columns, c.height, c.yMin, c.yMax, cameras);
  const std::vector<int> reference = ReferenceInk(x, y, columns, c.height, c.yMin, c.yMax);
  ExpectSameColumns(drawn, reference, columns, c.height);
}

TEST_F(CurveBandTest, ReducedCurvesCoverTheColumnsOfEverySample) {
  constexpr int kColumns = 800;
  const RasterCase cases[] = {
      {"nearly flat line", NearlyFlat, -2, 2, 300},
      {"settled step response", SettledStep, -0.2, 2.0, 300},
      {"slow sine", SlowSine, -1.5, 1.5, 300},
      {"square wave", Square, -1.5, 1.5, 300},
      {"noisy band with spikes", NoisyBand, -4.5, 4.5, 300},
      {"stacked row", SettledStep, -0.2, 2.0, 40},
  };
  ScreenAsWideAs screen(kColumns);
  for (const RasterCase& c : cases) ExpectReducedAsEverySample(c, kColumns);
}

// On a plot narrower than the screen the view's own pixel columns set the grid: with buckets a
// little narrower than the columns, a column straddling two would miss the extremes of the parts
// beyond it and be drawn short.
TEST_F(CurveBandTest, ReducedCurvesOnAPlotNarrowerThanTheScreenKeepEachColumn) {
  constexpr int kColumns = 800;
  const RasterCase cases[] = {
      {"noisy band with spikes", NoisyBand, -4.5, 4.5, 300},
      {"slow sine", SlowSine, -1.5, 1.5, 300},
      {"square wave", Square, -1.5, 1.5, 300},
  };
  ScreenAsWideAs screen(900);
  SampleCameras view;
  view.m_controllers = {SampleCameraController(0, 1, 0, 1, kColumns)};
  for (const RasterCase& c : cases) ExpectReducedAsEverySample(c, kColumns, &view);
}

// A picture wider than the screen (a window across two monitors, an export larger than the
// screen) takes a bucket per pixel column of its own: buckets as wide as two of its columns
// would leave each second column short.
TEST_F(CurveBandTest, ReducedCurvesOnAPlotWiderThanTheScreenKeepEachColumn) {
  constexpr int kColumns = 800;
  const RasterCase cases[] = {
      {"noisy band with spikes", NoisyBand, -4.5, 4.5, 300},
      {"slow sine", SlowSine, -1.5, 1.5, 300},
  };
  ScreenAsWideAs screen(kColumns / 2);
  SampleCameras view;
  view.m_controllers = {SampleCameraController(0, 1, 0, 1, kColumns)};
  for (const RasterCase& c : cases) ExpectReducedAsEverySample(c, kColumns, &view);
}

// A band several times the height of the view everywhere: zoomed in Y, the view's edges cut it
// at every few samples.
double TallBand(double t, std::size_t i) {
  static std::mt19937_64 random;
  static std::uniform_real_distribution<double> noise(-1.0, 1.0);
  if (i == 0) random.seed(9);
  return 0.5 * std::sin(2 * std::numbers::pi * 3 * t) + noise(random);
}

// Cut by a Y zoom, a dense band is still drawn as the band of every sample, not as the short
// antialiased pieces between its exits from the view, which look pale.
TEST_F(CurveBandTest, ABandCutByAYZoomIsTheBandOfEverySample) {
  constexpr int kColumns = 800;
  constexpr double kViewY0 = 0.45, kViewY1 = 0.6;
  const RasterCase band{"tall band zoomed in Y", TallBand, -2.0, 2.0, 300};
  ScreenAsWideAs screen(kColumns);
  SampleCameras view;
  view.m_controllers = {SampleCameraController(0, 1, static_cast<float>(kViewY0),
                                               static_cast<float>(kViewY1), kColumns)};
  const auto [x, y] = Samples(band, 100000);
  const std::vector<int> drawn =
      ReducedInk(x, y, true, kColumns, band.height, band.yMin, band.yMax, &view, kViewY0, kViewY1);
  const double span = band.yMax - band.yMin;
  const std::vector<int> reference = ReferenceInk(
      x, y, kColumns, band.height, band.yMin + kViewY0 * span, band.yMin + kViewY1 * span);
  ExpectSameColumns(drawn, reference, kColumns, band.height);
}
