// The rectangular and constellation example renders as its golden image: the host runs
// examples/axes-grid.scn and the PNG it writes is compared with examples/axes-grid.png
// (scripts/update-golden regenerates it when a change is meant).
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The root mean square of the channel differences (0..255) that the picture may have against
// the golden one: antialiasing and font versions move a few edges.
constexpr double kMaxRms = 2.0;

// The source folder, not __FILE__: a compiler cache may compile with relative paths.
const fs::path kExamples = fs::path(PLOT_SOURCE_DIR) / "examples";

int RunScenario(const TempDir& dir, const fs::path& scenario) {
  std::vector<std::string> args{PLOTHOST_PATH, "run", "--out", dir.String(), scenario.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = (dir / "stdout.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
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

TEST(AxesGridGolden, TheExampleRendersAsItsGoldenImage) {
  TempDir dir("axes-grid");
  ASSERT_EQ(RunScenario(dir, kExamples / "axes-grid.scn"), 0) << dir.ReadFile("stdout.txt");
  const Picture drawn = Read(dir / "axes-grid.png");
  const Picture golden = Read(kExamples / "axes-grid.png");
  ASSERT_EQ(drawn.width, 800);
  ASSERT_EQ(drawn.height, 600);
  ASSERT_EQ(golden.width, drawn.width);
  ASSERT_EQ(golden.height, drawn.height);
  double sum = 0.0;
  for (std::size_t i = 0; i < drawn.rgb.size(); ++i) {
    const double d = static_cast<double>(drawn.rgb[i]) - static_cast<double>(golden.rgb[i]);
    sum += d * d;
  }
  const double rms = std::sqrt(sum / static_cast<double>(drawn.rgb.size()));
  EXPECT_LE(rms, kMaxRms);
  // The vector forms are written too.
  EXPECT_GT(fs::file_size(dir / "axes-grid.svg"), 0u);
  EXPECT_GT(fs::file_size(dir / "axes-grid.pdf"), 0u);
}

}  // namespace
