// The examples render as their golden images: the host runs examples/axes-grid.scn,
// examples/ac-sweep.scn, examples/zoom.scn, examples/edit-axes.scn, examples/edit-digital.scn and
// others, and the PNGs they write are compared with those in examples/ (scripts/update-golden
// regenerates them when a change is meant); and every example that writes PNG images writes the
// same ones when it runs twice in one process and in another process.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "support/ExampleScenarios.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The root mean square of the channel differences (0..255) that the picture may have against
// the golden one: antialiasing and font versions move a few edges.
constexpr double kMaxRms = 2.0;

// The source folder, not __FILE__: a compiler cache may compile with relative paths.
const fs::path kExamples = fs::path(buildpaths::SourceDir()) / "examples";

// Runs the example; its output is then in stdout.txt of `dir`.
int RunScenario(const TempDir& dir, const fs::path& scenario,
                const char* program = buildpaths::PlothostPath()) {
  return RunPlothost(dir, {"run", "--out", dir.String(), scenario.string()}, program).exit;
}

// The picture as rows of RGB bytes on white; empty when unreadable.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

Picture Read(const fs::path& path) {
  Picture p;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    p.width = cairo_image_surface_get_width(png);
    p.height = cairo_image_surface_get_height(png);
    cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
    cairo_t* cr = cairo_create(flat);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(flat);
    const unsigned char* data = cairo_image_surface_get_data(flat);
    const int stride = cairo_image_surface_get_stride(flat);
    for (int y = 0; y < p.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < p.width; ++x)
        for (int shift : {16, 8, 0}) p.rgb.push_back(static_cast<std::uint8_t>(row[x] >> shift));
    }
    cairo_surface_destroy(flat);
  }
  cairo_surface_destroy(png);
  return p;
}

// The root mean square of the channel differences between two pictures of one size.
double Rms(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height || a.rgb.empty()) return HUGE_VAL;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) {
    const double d = static_cast<double>(a.rgb[i]) - static_cast<double>(b.rgb[i]);
    sum += d * d;
  }
  return std::sqrt(sum / static_cast<double>(a.rgb.size()));
}

// The same between the PNG a scenario wrote and its golden image in examples/.
double RmsAgainstGolden(const TempDir& dir, const std::string& png) {
  return Rms(Read(dir / png), Read(kExamples / png));
}

TEST(AxesGridGolden, TheExampleRendersAsItsGoldenImage) {
  TempDir dir("axes-grid");
  ASSERT_EQ(RunScenario(dir, kExamples / "axes-grid.scn"), 0) << dir.ReadFile("stdout.txt");
  EXPECT_EQ(Read(dir / "axes-grid.png").width, 800);
  EXPECT_LE(RmsAgainstGolden(dir, "axes-grid.png"), kMaxRms);
  // The vector forms are written too.
  EXPECT_GT(fs::file_size(dir / "axes-grid.svg"), 0u);
  EXPECT_GT(fs::file_size(dir / "axes-grid.pdf"), 0u);
}

// Examples whose one picture is their golden image: property-window edits of two curves'
// colour and line style in one batch (properties); of a note, the header, markers and a delta
// marker (edit-items); of the axes, grid, scroll bar and x-markers (edit-axes); of the legend
// and the two marker tables (edit-tables); a note, the legend, an x-marker and the scroller
// moved and dragged with the mouse (moving); a plot made after the options sheet stored new
// curve and legend defaults (options-pages); markers and a delta marker placed, and a marker
// dragged, with the mouse (markers-mouse); and a data table's column filtered and paged, turned to
// its last page by the goto-page button and the page bar (edit-data-table).
class GoldenExample : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenExample, RendersAsItsGoldenImage) {
  const std::string name = GetParam();
  TempDir dir(name);
  ASSERT_EQ(RunScenario(dir, kExamples / (name + ".scn")), 0) << dir.ReadFile("stdout.txt");
  EXPECT_LE(RmsAgainstGolden(dir, name + ".png"), kMaxRms);
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenExample,
                         ::testing::Values("properties", "edit-items", "edit-axes", "edit-tables",
                                           "moving", "options-pages", "markers-mouse",
                                           "edit-data-table"));

// Hovering a curve with two markers: the markers and their table rows highlighted.
TEST(AxesGridGolden, ThePointingExampleRendersItsHoverHighlightAsItsGoldenImage) {
  TempDir dir("pointing");
  ASSERT_EQ(RunScenario(dir, kExamples / "pointing.scn"), 0) << dir.ReadFile("stdout.txt");
  EXPECT_EQ(Read(dir / "pointing.png").width, 640);
  EXPECT_LE(RmsAgainstGolden(dir, "pointing.png"), kMaxRms);
  // The hover highlight shows: the picture differs from the same plot without it.
  EXPECT_GT(Rms(Read(dir / "pointing.png"), Read(dir / "pointing-plain.png")), 0.0);
  EXPECT_GT(fs::file_size(dir / "tooltip.png"), 0u);
}

// A label as an SI value: its number in the unit written after it ("1kHz", "10MHz"), or in the
// axis's display unit when it has none.
double LabelValue(const std::string& label, Units::FullUnitType axisUnit) {
  char* end = nullptr;
  const double number = std::strtod(label.c_str(), &end);
  const AString unitText = AString::FromUtf8(end);
  const Units::FullUnitType unit =
      unitText.empty() ? axisUnit : Units::GetFullUnitType(unitText, Units::kNoneType);
  return Units::ConvertToSI(number, unit);
}

// Whether the label is written in the format the listing gives its axis: "decimal W.P" and
// "scientific W.P" with P decimals, "decades in their own units" with its unit after the number.
bool LabelHasFormat(const std::string& label, const std::string& format) {
  const std::regex number(R"re(^\s*-?[0-9]+(\.([0-9]*))?(e[-+][0-9]+)?)re");
  std::smatch found;
  if (!std::regex_search(label, found, number)) return false;
  const std::string unitText = found.suffix().str();
  if (format == "decades in their own units") return !unitText.empty();
  const std::regex fields(R"re((decimal|scientific) [0-9]+\.([0-9]+))re");
  std::smatch f;
  if (!std::regex_match(format, f, fields)) return false;
  const bool scientific = !found[3].str().empty();
  return scientific == (f[1].str() == "scientific") &&
         found[2].str().size() == std::stoul(f[2].str());
}

// The AC sweep: its picture is its golden image, and every axis label the listing shows (as
// the view draws it) reads as the value of its tick, in the format the listing gives its axis.
TEST(AcSweepExample, RendersAsItsGoldenImageAndEveryLabelReadsAsItsTick) {
  TempDir dir("ac-sweep");
  ASSERT_EQ(RunScenario(dir, kExamples / "ac-sweep.scn"), 0) << dir.ReadFile("stdout.txt");
  EXPECT_LE(RmsAgainstGolden(dir, "ac-sweep.png"), kMaxRms);
  const std::string out = dir.ReadFile("stdout.txt");
  const std::regex pair(R"re(([-+0-9.e]+) "([^"]*)")re");
  const std::regex niceUnit(R"re(nice unit ([0-9]+))re");
  const std::regex labelFormat(R"re(, format ([^,]+),)re");
  std::istringstream lines(out);
  std::string line;
  int axes = 0, labels = 0;
  auto unit = Units::knone;
  std::string format;
  while (std::getline(lines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, niceUnit))
      unit = static_cast<Units::FullUnitType>(std::stoi(found[1].str()));
    if (std::regex_search(line, found, labelFormat)) format = found[1].str();
    if (line.find("    labels:") != 0) continue;
    ++axes;
    std::set<std::string> distinct;
    for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it) {
      const double tick = std::stod((*it)[1].str());
      const std::string label = (*it)[2].str();
      EXPECT_NEAR(LabelValue(label, unit), tick, 1e-9 * std::max(1.0, std::fabs(tick)))
          << "label \"" << label << "\" of tick " << tick << " in: " << line;
      EXPECT_TRUE(LabelHasFormat(label, format))
          << "label \"" << label << "\" in the listed format " << format;
      distinct.insert(label);
      ++labels;
    }
    EXPECT_GE(distinct.size(), 3u) << line;
  }
  EXPECT_EQ(axes, 3) << out;  // X, Y1 and Y2
  EXPECT_GT(labels, 15) << out;
}

// The mouse zooms of examples/zoom.scn: each picture is its golden image, and the zoomed ones
// show the detail of their window, not the whole curve squeezed.
TEST(ZoomExample, ThePicturesOfTheZoomedWindowsAreTheirGoldenImages) {
  TempDir dir("zoom");
  ASSERT_EQ(RunScenario(dir, kExamples / "zoom.scn"), 0) << dir.ReadFile("stdout.txt");
  for (const char* png : {"zoom-first.png", "zoom-second.png", "zoom-panned.png"})
    EXPECT_LE(RmsAgainstGolden(dir, png), kMaxRms) << png;
  const Picture whole = Read(dir / "zoom-whole.png");
  EXPECT_GT(Rms(whole, Read(dir / "zoom-second.png")), 10.0);
  EXPECT_GT(Rms(Read(dir / "zoom-second.png"), Read(dir / "zoom-panned.png")), 1.0);
}

// Property-window edits of a digital plot (an event row in hexadecimal, fixed row heights, no grid
// lines), a stacked plot (rows of a fixed height) and a Bode plot (the gain in decibels): each
// picture is its golden image.
TEST(EditDigitalExample, ThePicturesOfTheEditedPlotsAreTheirGoldenImages) {
  TempDir dir("edit-digital");
  ASSERT_EQ(RunScenario(dir, kExamples / "edit-digital.scn"), 0) << dir.ReadFile("stdout.txt");
  for (const char* png : {"edit-digital.png", "edit-digital-stacked.png", "edit-digital-bode.png"})
    EXPECT_LE(RmsAgainstGolden(dir, png), kMaxRms) << png;
}

// Two eye diagrams edited in the property window: the first with its curve, histogram and mask
// edited (the mask through its dialog), the second with that mask imported from a file.
TEST(EditEyeExample, BothEyeDiagramsRenderAsTheirGoldenImages) {
  TempDir dir("edit-eye");
  ASSERT_EQ(RunScenario(dir, kExamples / "edit-eye.scn"), 0) << dir.ReadFile("stdout.txt");
  for (const char* png : {"edit-eye.png", "edit-eye-second.png"})
    EXPECT_LE(RmsAgainstGolden(dir, png), kMaxRms) << png;
}

// Every example that writes pictures (PNG, SVG or PDF) writes the same bytes when it runs twice in
// one process (nothing the first run leaves in the process changes a picture of the second) and in
// another process: a PDF carries a fixed creation date, not the time it was written.
std::vector<std::string> ExamplesWithPictures() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".scn") continue;
    std::ifstream file(entry.path());
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (text.find(".png") != std::string::npos || text.find(".pdf") != std::string::npos ||
        text.find(".svg") != std::string::npos)
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SamePictures : public testing::TestWithParam<std::string> {};

TEST_P(SamePictures, TwiceInOneProcessAndInAnother) {
  const fs::path scenario = kExamples / (GetParam() + ".scn");
  TempDir first("same-1"), again("same-again"), other("same-2");
  const PlothostResult twice = RunPlothost(
      first, {"run", "--out", first.String(), "--again", again.String(), scenario.string()},
      buildpaths::FastPlothostPath());
  ASSERT_EQ(twice.exit, 0) << twice.out << twice.err;
  ASSERT_EQ(RunScenario(other, scenario, buildpaths::FastPlothostPath()), 0)
      << other.ReadFile("stdout.txt");
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(first.String())) {
    const fs::path kind = entry.path().extension();
    if (kind != ".png" && kind != ".pdf" && kind != ".svg") continue;
    const std::string picture = entry.path().filename().string();
    const std::string bytes = first.ReadFile(picture);
    // cairo numbers an SVG's surfaces by a counter of the process, so an SVG drawn a second
    // time in one process names them anew; across processes it is the same file.
    if (kind != ".svg") {
      EXPECT_TRUE(bytes == again.ReadFile(picture))
          << picture << " differs when run again in one process";
    }
    EXPECT_TRUE(bytes == other.ReadFile(picture)) << picture << " differs in another process";
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, SamePictures, testing::ValuesIn(ExamplesWithPictures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return support::TestNameOf(info.param);
                         });

}  // namespace
