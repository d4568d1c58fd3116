// A 10,000,000-point trace (a noisy sine with single-sample spikes and one NaN gap) drawn
// through the sample kind into a 1920 x 1080 PNG file, with the screen 1920 pixels wide and one
// view of the whole trace: building, reducing, recording the display list and probe data,
// replaying it onto the image, rasterising and writing the PNG must stay within 5 times one
// min/max pass over the same X and Y columns (std::minmax_element over each, in the same run),
// in bucket mode and in whole-curve mode with sparse interpolation flags. It also counts the
// points handed to the rasteriser per pixel column, at most 4 when the plot kind lets the curve
// be thinned along x only and at most 8 when it is reduced in both directions, and checks that
// every spike shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NoisySineTrace.h"
#include "RatioReporter.h"
#include "TempFolder.h"
#include "engine/CurveBuilder.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "support/samplekind/SampleCurveGroup.h"
#include "support/samplekind/SampleNoCameras.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

constexpr double kLimit = 5.0;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::size_t g_maxPerColumn[2] = {0, 0};
bool g_spikesShown[2] = {false, false};

constexpr double kYMin = -4.2, kYMax = 4.2;

// The most points any pixel column receives from the recorded strips.
std::size_t MaxPointsPerColumn(const vgl_DList& list) {
  std::vector<std::size_t> perColumn(kWidth + 1, 0);
  for (const vgl_DrawCall& call : list.Calls()) {
    if (call.op != vgl_Op::PolyLine) continue;
    for (std::size_t k = 0; k + 2 < call.f.size(); k += 3) {
      const int column = std::clamp(static_cast<int>(call.f[k] * kWidth), 0, kWidth);
      ++perColumn[static_cast<std::size_t>(column)];
    }
  }
  return *std::max_element(perColumn.begin(), perColumn.end());
}

// Every spike darkens a pixel of its column within two rows of its tip.
bool SpikesShown(const vgl_CairoDrawFun& image) {
  const BenchSource& s = Source();
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(s.m_y);
  const std::vector<double>& y = s.m_y.GetValues();
  for (unsigned i : s.Spikes()) {
    const int column = static_cast<int>(static_cast<double>(i) / (kPoints - 1) * kWidth);
    const double ny = (y[i] - kYMin) / (kYMax - kYMin);
    const int row = kHeight - static_cast<int>(ny * kHeight);
    bool found = false;
    for (int c = std::max(0, column - 1); c <= std::min(kWidth - 1, column + 1) && !found; ++c)
      for (int r = std::max(0, row - 2); r <= std::min(kHeight - 1, row + 2) && !found; ++r)
        found = (image.Pixel(c, r) & 0xFFFFFF) != 0xFFFFFF;
    if (!found) return false;
  }
  return true;
}

void DrawToPNG(benchmark::State& state, bool wholeCurve) {
  BenchSource& s = Source();
  IPlotDoc* doc = ThePlot().doc;
  SampleCurveGroup group(1, nullptr);
  CurveBuilder builder;
  builder.SetNormalization(false, 0.0, (kPoints - 1) * 1e-3);
  builder.SetNormalization(true, kYMin, kYMax);
  SampleNoCameras none;
  builder.SetupDataReduction(none, 1);
  if (wholeCurve) builder.WholeCurveInterpolationOn();
  CurveDrawing curve(1, nullptr, &group, &s, 30.0f, doc);
  // The run's own folder: a run beside this one writes pictures of the same name.
  static const TempFolder folder("curve_draw");
  const std::string path =
      (folder.path() / (wholeCurve ? "curve_draw_whole.png" : "curve_draw_bucket.png")).string();
  SampleViewContext view(1);
  // The builder keeps its run vectors between builds: time the builds after the first.
  builder.Build(curve, group.GetCurveProbeForEdit(), nullptr);
  std::unique_ptr<vgl_CairoDrawFun> image;
  for (auto _ : state) {
    builder.Build(curve, group.GetCurveProbeForEdit(), nullptr);
    image = std::make_unique<vgl_CairoDrawFun>(kWidth, kHeight);
    CDrawFun3DDevice device(image.get(), 0, kWidth, kHeight);
    VKIOrthoTransformationContext ortho(image.get(), 0, 1, 0, 1, -1000, 1000);
    VKIModelViewContext modelView(image.get(), true);
    curve.Draw(&device, &view, true);
    image->WritePNG(path);
  }
  g_maxPerColumn[wholeCurve] =
      curve.GetDisplayList() ? MaxPointsPerColumn(*curve.GetDisplayList()) : 0;
  g_spikesShown[wholeCurve] = image && SpikesShown(*image);
  state.counters["drawn"] = static_cast<double>(curve.GetNumPoints());
}

void BucketMode(benchmark::State& state) { DrawToPNG(state, false); }
void WholeCurveMode(benchmark::State& state) { DrawToPNG(state, true); }

BENCHMARK(MinMaxPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BucketMode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WholeCurveMode)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        Source();
        ThePlot();
        return true;
      }))
    return 1;
  bool ok = true;
  for (const char* mode : {"BucketMode", "WholeCurveMode"})
    ok = reporter.CheckRatio(mode, "MinMaxPass", kLimit) && ok;
  // The limit follows what the curve is, as the reducer asks it of the plot kind: a reducible
  // curve keeps at most 4 points per column; one reduced in both directions at most 8.
  const IDisplayTypeManager* manager = ThePlot().doc->GetDisplayTypeManager();
  const bool reducible = manager != nullptr && manager->IsCurveReducible(kSourceID);
  const std::size_t limit = reducible ? 4 : 8;
  for (int mode = 0; mode < 2; ++mode) {
    const bool dense = g_maxPerColumn[mode] <= limit;
    std::printf(
        "%s, %s: at most %zu point(s) per pixel column (limit %zu), every spike shown: %s\n",
        mode ? "whole-curve mode" : "bucket mode",
        reducible ? "reducible curve" : "curve reduced in both directions", g_maxPerColumn[mode],
        limit, g_spikesShown[mode] ? "yes" : "NO");
    ok = ok && dense && g_spikesShown[mode];
  }
  return ok ? 0 : 1;
}
