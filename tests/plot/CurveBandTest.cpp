// The band of a long noisy curve, reduced to a few points per pixel column and drawn
// antialiased, covers the pixels that every one of its samples covers when drawn without
// antialiasing: no lighter streaks inside it, no pixel lost at its edges.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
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
#include "support/samplekind/SampleCurveGroup.h"
#include "support/samplekind/SampleNoCameras.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

constexpr int kWidth = 1600, kHeight = 450;
constexpr int kPoints = 1000000;
constexpr double kYMin = -2, kYMax = 2;
constexpr long kSourceID = 5;

using CurveBandTest = ProcessStateTest;

// How far each pixel is from white, 0 (white) to 255.
std::vector<int> Ink(const unsigned char* data, int stride) {
  std::vector<int> ink(static_cast<std::size_t>(kWidth) * kHeight);
  for (int row = 0; row < kHeight; ++row) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int col = 0; col < kWidth; ++col) {
      const std::uint32_t p = words[col];
      const int lightest = std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
      ink[static_cast<std::size_t>(row) * kWidth + col] = 255 - lightest;
    }
  }
  return ink;
}

// The unreduced curve, every sample joined, without antialiasing: the reference band.
std::vector<int> ReferenceInk(const std::vector<double>& x, const std::vector<double>& y) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Through pixel centres, as the plot draws its lines.
    const double px = x[i] / (kPoints - 1) * kWidth + 0.5;
    const double py = kHeight - (y[i] - kYMin) / (kYMax - kYMin) * kHeight - 0.5;
    (i == 0 ? cairo_move_to : cairo_line_to)(cr, px, py);
  }
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  std::vector<int> ink =
      Ink(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ink;
}

TEST_F(CurveBandTest, ReducedBandCoversThePixelsOfEverySample) {
  std::vector<double> x(kPoints), y(kPoints);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> noise(-0.4, 0.4);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i;
    y[i] = std::sin(i * 2 * std::numbers::pi / 400000) + noise(random);
  }
  CurveBuildTestSource source(x, y, kSourceID);

  ScopedSamplePlotKind kind(1);
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  owner.AddTrace(7, L"t");
  std::unique_ptr<IPlotWrapperV2> wrapper =
      KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
  wrapper->SetPlotType(1);
  IPlotDoc* doc = dynamic_cast<IPlotDoc*>(wrapper.get());
  ASSERT_NE(doc, nullptr);
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  doc->GetDocAttribServer().GetAttribForEdit(created, &cra, kSourceID);
  cra->SetTraceType(TRACE_CONTINUOUS);

  SampleCurveGroup group(1, nullptr);
  CurveBuilder builder;
  builder.SetNormalization(false, 0.0, kPoints - 1);
  builder.SetNormalization(true, kYMin, kYMax);
  SampleNoCameras none;
  builder.SetupDataReduction(none, 1);
  CurveDrawing curve(1, nullptr, &group, &source, 30.0f, doc);
  ASSERT_TRUE(builder.Build(curve, nullptr, nullptr));
  ASSERT_LT(curve.GetNumPoints(), static_cast<unsigned>(kPoints / 50)) << "the curve is reduced";

  vgl_CairoDrawFun image(kWidth, kHeight);
  {
    SampleViewContext view(1);
    CDrawFun3DDevice device(&image, 0, kWidth, kHeight);
    VKIOrthoTransformationContext ortho(&image, 0, 1, 0, 1, -1000, 1000);
    VKIModelViewContext modelView(&image, true);
    curve.Draw(&device, &view, true);
  }
  const std::vector<int> drawn = Ink(image.Data(), image.Stride());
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
