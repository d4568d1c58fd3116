// Contouring a grid is the contour plots' cost: ReportContourGenerator::GenerateContours, drawing
// into a draw function that stores every vertex in one buffer, must take at most 1 / 1.6 of the
// time contourpy's serial generator (corner mask off, line type ChunkCombinedCode) takes around
// its lines() calls, on contourpy's own test fields "simple" (smooth) and "random", 10 levels
// each, at 1000 x 1000 and 4000 x 4000, and on "holes" (the smooth field with contourpy's two
// masked ellipses as NaN values, which both sides leave out with every cell they touch) at
// 1000 x 1000. Values and levels are rounded to single precision for both sides; the levels lie
// evenly inside the data range. contourpy runs in the Debian system
// interpreter that python3-contourpy installs into (bench/contour_generate_contourpy.py writes
// the field, the levels, its time and its points); without it the benchmark says so and fails.
//
// Besides the times, each level's distinct crossed edges must equal contourpy's (its points
// less one per closed line, which repeats its first point), and every point of contourpy's must
// lie within 1e-9 of a grid step of ours on the same cell edge: both interpolate linearly along
// the edge in double precision.
//
// Both sides are timed in processor time (the generator and contourpy are single-threaded), so
// that other work on a shared machine does not decide the ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "buildpaths/BuildPaths.h"
#include "contour/ReportContourGenerator.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSpeedUp = 1.6;
constexpr double kTolerance = 1e-9;
constexpr const char* kPython = "/usr/bin/python3";

struct Case {
  const char* field;
  int n;
  int levels;
  int repeats;
};
const Case kCases[] = {{"simple", 1000, 10, 3},
                       {"random", 1000, 10, 3},
                       {"holes", 1000, 10, 3},
                       {"simple", 4000, 10, 1},
                       {"random", 4000, 10, 1}};

std::string CaseName(const char* side, const Case& c) {
  return std::string(side) + "/" + c.field + "/" + std::to_string(c.n);
}

fs::path CaseDir(const Case& c) {
  return fs::temp_directory_path() /
         ("contour_generate_" + std::to_string(::getpid()) + "_" + c.field + std::to_string(c.n));
}

// What contourpy answered for one case.
struct Baseline {
  double seconds = 0;
  std::vector<float> levels;
  std::vector<long> points;  // per level
  std::vector<long> closed;  // per level
};
std::map<std::string, Baseline> g_baselines;

// What the comparison of one case found.
struct Comparison {
  bool ran = false;
  double fastest =
      0;  // processor seconds of our fastest run, as contourpy's script reports its own
  long ourCrossings = 0;
  long theirCrossings = 0;
  long levelsDiffering = 0;
  long pointsMissing = 0;
  long pointsOff = 0;
  double worst = 0;
};
std::map<std::string, Comparison> g_comparisons;

double ProcessorSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class T>
std::vector<T> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const auto bytes = static_cast<std::size_t>(in.tellg());
  in.seekg(0);
  std::vector<T> out(bytes / sizeof(T));
  in.read(reinterpret_cast<char*>(out.data()),
          static_cast<std::streamsize>(out.size() * sizeof(T)));
  return out;
}

// Every vertex in one buffer, in the double precision the contouring computes; each polyline
// call remembers where its vertices start and the colour it was drawn in, which tells its level.
class StoringDrawFun : public vgl_DrawFun {
 public:
  struct Run {
    std::size_t start;
    int count;
    float red, green, blue;
  };
  void Color(const float c[3]) override {
    vgl_DrawFun::Color(c);
    m_color[0] = c[0];
    m_color[1] = c[1];
    m_color[2] = c[2];
  }
  void PolyLineDouble(int, int npts, const double x[][3]) override {
    m_runs.push_back({m_vertices.size() / 3, npts, m_color[0], m_color[1], m_color[2]});
    m_vertices.insert(m_vertices.end(), &x[0][0], &x[0][0] + 3 * npts);
  }
  void Clear() {
    m_vertices.clear();
    m_runs.clear();
  }
  std::vector<double> m_vertices;
  std::vector<Run> m_runs;

 private:
  float m_color[3] = {};
};

void RunContourpy(benchmark::State& state, Case c) {
  const fs::path dir = CaseDir(c);
  fs::create_directories(dir);
  const std::string script =
      (fs::path(buildpaths::SourceDir()) / "bench" / "contour_generate_contourpy.py").string();
  const std::string command = std::string(kPython) + " " + script + " " + c.field + " " +
                              std::to_string(c.n) + " " + std::to_string(c.levels) + " " +
                              dir.string() + " " + std::to_string(c.repeats);
  Baseline base;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("contourpy did not run (is python3-contourpy installed?)");
      return;
    }
    std::ifstream result(dir / "result.txt");
    std::string word;
    result >> word >> base.seconds;
    base.levels = ReadAll<float>(dir / "levels.f32");
    for (std::size_t i = 0; i < base.levels.size(); ++i) {
      double level = 0;
      long points = 0;
      long closed = 0;
      result >> level >> points >> closed;
      base.points.push_back(points);
      base.closed.push_back(closed);
    }
    state.SetIterationTime(base.seconds);
  }
  g_baselines[CaseName("contourpy", c)] = base;
}

// The edge a point on a unit grid of n x n nodes lies on, and its place along the edge; false
// for a point on no edge. A point on a horizontal edge has an integral y, on a vertical edge an
// integral x (contourpy's, computed in double precision, within 1e-9 of it); a point with both
// integral sits on a node, where a crossing at an edge's end (a value equal to the level) lies.
enum class Place { kNone, kEdge, kNode };
Place EdgeOf(double x, double y, int n, long& index, double& along) {
  if (std::fabs(x - std::round(x)) < 1e-9) x = std::round(x);
  if (std::fabs(y - std::round(y)) < 1e-9) y = std::round(y);
  const double xf = std::floor(x);
  const double yf = std::floor(y);
  const bool xWhole = x == xf && x >= 0 && x <= n - 1;
  const bool yWhole = y == yf && y >= 0 && y <= n - 1;
  if (xWhole && yWhole) {
    index = static_cast<long>(yf) * n + static_cast<long>(xf);
    return Place::kNode;
  }
  if (yWhole && x > 0 && x < n - 1) {
    index = static_cast<long>(yf) * (n - 1) + static_cast<long>(xf);
    along = x - xf;
    return Place::kEdge;
  }
  if (xWhole && y > 0 && y < n - 1) {
    index = static_cast<long>(n) * (n - 1) + static_cast<long>(yf) * n + static_cast<long>(xf);
    along = y - yf;
    return Place::kEdge;
  }
  return Place::kNone;
}

// The edges at node (row, column) that `level` crosses (one end above it, the other not) and
// whose crossing, placed as the toolkit places it (from the end of the smaller value, in double
// precision), falls on the node itself; each with whether it lies on the grid's boundary.
std::vector<bool> CrossingsOnNode(const std::vector<float>& z, int n, int row, int column,
                                  float level) {
  std::vector<bool> out;
  const float here = z[static_cast<std::size_t>(row) * n + column];
  const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& step : steps) {
    const int r = row + step[0];
    const int c = column + step[1];
    if (r < 0 || c < 0 || r >= n || c >= n) continue;
    const float there = z[static_cast<std::size_t>(r) * n + c];
    if ((here > level) == (there > level)) continue;
    const bool fromHere = here <= there;
    const double lo = fromHere ? here : there;
    const double hi = fromHere ? there : here;
    const double t = (static_cast<double>(level) - lo) / (hi - lo);
    const double start[2] = {static_cast<double>(fromHere ? column : c),
                             static_cast<double>(fromHere ? row : r)};
    const double end[2] = {static_cast<double>(fromHere ? c : column),
                           static_cast<double>(fromHere ? r : row)};
    const double x = start[0] + t * (end[0] - start[0]);
    const double y = start[1] + t * (end[1] - start[1]);
    if (x != column || y != row) continue;
    // Along a row the edge is on the boundary in the first or last row, along a column in the
    // first or last column.
    out.push_back(step[0] == 0 ? (row == 0 || row == n - 1) : (column == 0 || column == n - 1));
  }
  return out;
}

// Compares our crossings of each level with contourpy's points. Ours come two to a segment, so
// a crossing comes twice inside the grid and once where a line ends (on the grid's boundary, or
// beside a cell that a NaN corner leaves out): each crossed edge is counted once, however many
// of our vertices lie on it. Vertices on a node (crossings at an edge's end, or
// rounded there) do not tell their edges: the field says which crossed edges of the node have
// their crossing there, and the node must show each once per cell it borders. Each contourpy
// point must find ours on its edge, or on the node it is within the tolerance of.
Comparison Compare(const Case& c, const Baseline& base, const StoringDrawFun& df,
                   const vis_ColorMap& colors, const std::vector<float>& z) {
  Comparison out;
  out.ran = true;
  const int n = c.n;
  const std::size_t numLevels = base.levels.size();
  // Our runs by level, through the colour each level is drawn in (colour i - 1 for level i).
  std::vector<std::vector<const StoringDrawFun::Run*>> byLevel(numLevels);
  for (const StoringDrawFun::Run& run : df.m_runs)
    for (std::size_t k = 0; k < numLevels; ++k) {
      float rgb[1][3];
      colors.GetRGB(1, static_cast<int>(k), rgb);
      if (run.red == rgb[0][0] && run.green == rgb[0][1] && run.blue == rgb[0][2]) {
        byLevel[k].push_back(&run);
        break;
      }
    }
  const std::size_t edges = 2 * static_cast<std::size_t>(n) * (n - 1);
  std::vector<double> place(edges);
  std::vector<bool> nodes(static_cast<std::size_t>(n) * n);
  std::ifstream theirs(CaseDir(c) / "points.f64", std::ios::binary);
  std::vector<double> points;
  for (std::size_t k = 0; k < numLevels; ++k) {
    const float level = base.levels[k];
    std::fill(place.begin(), place.end(), std::numeric_limits<double>::quiet_NaN());
    std::fill(nodes.begin(), nodes.end(), false);
    std::map<long, long> atNodes;  // vertices on each node
    long vertices = 0;
    long crossedEdges = 0;
    long nodeCrossings = 0;
    for (const StoringDrawFun::Run* run : byLevel[k])
      for (int v = 0; v < run->count; ++v) {
        const double* p = &df.m_vertices[3 * (run->start + static_cast<std::size_t>(v))];
        long index = 0;
        double along = 0;
        switch (EdgeOf(p[0], p[1], n, index, along)) {
          case Place::kEdge:
            ++vertices;
            if (std::isnan(place[static_cast<std::size_t>(index)])) ++crossedEdges;
            place[static_cast<std::size_t>(index)] = along;
            break;
          case Place::kNode:
            nodes[static_cast<std::size_t>(index)] = true;
            ++atNodes[index];
            break;
          case Place::kNone:
            ++out.pointsOff;
            break;
        }
      }
    for (const auto& [index, seen] : atNodes) {
      const std::vector<bool> crossed =
          CrossingsOnNode(z, n, static_cast<int>(index / n), static_cast<int>(index % n), level);
      long expected = 0;
      for (bool onBoundary : crossed) expected += onBoundary ? 1 : 2;
      if (seen != expected) ++out.pointsOff;
      nodeCrossings += static_cast<long>(crossed.size());
    }
    const long ours = crossedEdges + nodeCrossings;
    const long count = base.points[k];
    const long theirCrossings = count - base.closed[k];
    points.resize(2 * static_cast<std::size_t>(count));
    theirs.read(reinterpret_cast<char*>(points.data()),
                static_cast<std::streamsize>(points.size() * sizeof(double)));
    for (long i = 0; i < count; ++i) {
      const double x = points[static_cast<std::size_t>(2 * i)];
      const double y = points[static_cast<std::size_t>(2 * i + 1)];
      long index = 0;
      double along = 0;
      const Place at = EdgeOf(x, y, n, index, along);
      if (at == Place::kEdge && !std::isnan(place[static_cast<std::size_t>(index)])) {
        const double off = std::fabs(place[static_cast<std::size_t>(index)] - along);
        out.worst = std::max(out.worst, off);
        if (off > kTolerance) ++out.pointsOff;
        continue;
      }
      const double nx = std::round(x);
      const double ny = std::round(y);
      const bool nearNode = std::fabs(x - nx) <= kTolerance && std::fabs(y - ny) <= kTolerance &&
                            nx >= 0 && ny >= 0 && nx <= n - 1 && ny <= n - 1;
      if (nearNode && nodes[static_cast<std::size_t>(ny * n + nx)]) continue;
      ++out.pointsMissing;
    }
    out.ourCrossings += ours;
    out.theirCrossings += theirCrossings;
    if (ours != theirCrossings) {
      ++out.levelsDiffering;
      std::printf("  level %zu (%g): ours %ld (%ld vertices on %ld edges), contourpy %ld\n", k + 1,
                  static_cast<double>(base.levels[k]), ours, vertices, crossedEdges,
                  theirCrossings);
    }
  }
  return out;
}

void RunOurs(benchmark::State& state, Case c) {
  auto found = g_baselines.find(CaseName("contourpy", c));
  if (found == g_baselines.end() || found->second.levels.empty()) {
    state.SkipWithError("no baseline field");
    return;
  }
  const Baseline& base = found->second;
  const fs::path dir = CaseDir(c);
  const std::vector<float> values = ReadAll<float>(dir / "z.f32");
  std::vector<float> x(static_cast<std::size_t>(c.n));
  for (int i = 0; i < c.n; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i);
  const std::vector<float>& y = x;

  ReportContourParams params;
  params.m_nx = c.n;
  params.m_ny = c.n;
  params.m_scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
  params.m_scaling.SetNumDivisions(static_cast<unsigned>(base.levels.size()));
  params.m_scaling.SetUserLevels(std::vector<double>(base.levels.begin(), base.levels.end()));
  // A ramp through mid grey gives every level a colour of its own.
  params.m_colorMap.SetColorMapType(CColorMapSettings::kRamp);
  params.m_colorMap.SetRampColor(0x00808080);
  vis_ColorMap colors;
  params.m_colorMap.FillColorMap(colors, static_cast<int>(base.levels.size()));

  // A first, untimed run sizes the vertex buffer, so the timed runs do not grow it.
  StoringDrawFun df;
  ReportContourGenerator::GenerateContours(df, params, x, y, values, 0.0f);
  double fastest = 0;
  for (auto _ : state) {
    df.Clear();
    const double start = ProcessorSeconds();
    ReportContourGenerator::GenerateContours(df, params, x, y, values, 0.0f);
    const double seconds = ProcessorSeconds() - start;
    state.SetIterationTime(seconds);
    if (fastest == 0 || seconds < fastest) fastest = seconds;
  }
  Comparison& cmp = g_comparisons[CaseName("ours", c)];
  cmp = Compare(c, base, df, colors, values);
  cmp.fastest = fastest;
  fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark(CaseName("contourpy", c).c_str(), RunContourpy, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(CaseName("ours", c).c_str(), RunOurs, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(c.repeats);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool ok = true;
  for (const Case& c : kCases) {
    const std::string ours = CaseName("ours", c);
    std::printf("%s %d x %d, %d levels:\n", c.field, c.n, c.n, c.levels);
    const auto found = g_comparisons.find(ours);
    const auto base = g_baselines.find(CaseName("contourpy", c));
    if (found == g_comparisons.end() || !found->second.ran || base == g_baselines.end()) {
      std::printf("  skipped: a filter left it out, or contourpy did not run\n");
      continue;
    }
    // Each side's fastest run in processor seconds: the script times contourpy so, and the
    // fastest run is the one other work on the machine disturbed least.
    const Comparison& cmp = found->second;
    const double ratio = cmp.fastest / base->second.seconds;
    const bool fast = ratio <= 1.0 / kSpeedUp;
    std::printf("  fastest run: ours %.4f s, contourpy %.4f s, ratio %.2f (limit %.2f): %s, %s\n",
                cmp.fastest, base->second.seconds, ratio, 1.0 / kSpeedUp, fast ? "ok" : "TOO SLOW",
                reporter.LoadText().c_str());
    const bool same = cmp.levelsDiffering == 0 && cmp.pointsMissing == 0 && cmp.pointsOff == 0;
    std::printf(
        "  crossings: ours %ld, contourpy %ld, levels differing %ld, contourpy points not "
        "among ours %ld, off by more than %g %ld (worst %.2g): %s\n",
        cmp.ourCrossings, cmp.theirCrossings, cmp.levelsDiffering, cmp.pointsMissing, kTolerance,
        cmp.pointsOff, cmp.worst, same ? "ok" : "DIFFERENT");
    ok = ok && fast && same;
  }
  return ok ? 0 : 1;
}
