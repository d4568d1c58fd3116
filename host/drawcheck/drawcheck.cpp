// drawcheck: draws the fixed check scene on an 800 x 600 device and writes it as PNG, SVG and
// PDF; with --compare it also checks the PNG against a golden image within a small tolerance,
// and with --check-vector it renders the SVG and the PDF back to pixels (rsvg-convert,
// pdftoppm) and checks that they show what the PNG shows.
#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DrawCheckScene.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"

extern char** environ;

namespace {

// A pixel differs when one channel is off by more than this; the images match when few
// pixels differ (antialiasing and glyph edges move a little between library versions).
constexpr int kChannelTolerance = 40;
constexpr double kMaxDifferingFraction = 0.00001;  // 4 pixels of 800 x 600

// Pictures rendered back by another rasteriser shade antialiased edges and glyph outlines
// differently, pixel by pixel. They are compared on averages of 4 x 4 pixel blocks with the
// same channel tolerance: a missing or misplaced fill, line, stipple or text still shows
// there, edge shading does not.
constexpr int kBlock = 4;
constexpr double kMaxDifferingBlocks = 0.005;
// An SVG page of vectors has a path per primitive; one embedded page image has none.
constexpr int kMinSvgPaths = 100;

int Usage() {
  std::fprintf(stderr,
               "usage: drawcheck [--out-dir DIR] [--compare GOLDEN.png] [--check-vector]\n"
               "  writes DIR/drawcheck.png, DIR/drawcheck.svg and DIR/drawcheck.pdf\n"
               "  (DIR defaults to the current folder); --compare checks the PNG against\n"
               "  GOLDEN.png and fails when they differ beyond a small tolerance;\n"
               "  --check-vector renders the SVG and the PDF back to pixels with rsvg-convert\n"
               "  and pdftoppm and fails when they differ from the PNG outside the XOR panel\n");
  return 2;
}

// An image as rows of 0xAARRGGBB words on white, whatever the PNG held; empty when unreadable.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
  std::uint32_t At(int x, int row) const {
    return data[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};

bool ReadPng(const std::string& path, Pixels& out, std::string& error) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    error = "cannot read " + path + ": " + cairo_status_to_string(cairo_surface_status(png));
    cairo_surface_destroy(png);
    return false;
  }
  out.width = cairo_image_surface_get_width(png);
  out.height = cairo_image_surface_get_height(png);
  cairo_surface_t* g = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
  cairo_t* cr = cairo_create(g);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(g);
  const unsigned char* d = cairo_image_surface_get_data(g);
  const int stride = cairo_image_surface_get_stride(g);
  out.data.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int row = 0; row < out.height; ++row)
    std::memcpy(&out.data[static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width)],
                d + static_cast<long>(row) * stride, 4 * static_cast<std::size_t>(out.width));
  cairo_surface_destroy(g);
  cairo_surface_destroy(png);
  return true;
}

Pixels FromImage(const vgl_CairoDrawFun& img) {
  Pixels p;
  p.width = img.Width();
  p.height = img.Height();
  p.data.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int row = 0; row < p.height; ++row)
    for (int x = 0; x < p.width; ++x) p.data.push_back(img.Pixel(x, row));
  return p;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int sh = 0; sh < 32; sh += 8)
    d = std::max(d,
                 std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
  return d;
}

// Replaces `path` by the file written to `tmp`, so that an interrupted run leaves the old one.
bool Publish(const std::string& tmp, const std::string& path) {
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::fprintf(stderr, "drawcheck: cannot write %s: %s\n", path.c_str(), ec.message().c_str());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

// Where two images differ: the first faded, differing places in red.
void WriteDiff(const Pixels& a, const std::function<bool(int, int)>& differs,
               const std::string& path) {
  cairo_surface_t* d = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
  cairo_surface_flush(d);
  unsigned char* out = cairo_image_surface_get_data(d);
  const int stride = cairo_image_surface_get_stride(d);
  for (int row = 0; row < a.height; ++row) {
    for (int x = 0; x < a.width; ++x) {
      const std::uint32_t grey = 0xC0 + ((a.At(x, row) & 0xFF) >> 2);
      const std::uint32_t px =
          differs(x, row) ? 0xFFFF0000u : 0xFF000000u | grey << 16 | grey << 8 | grey;
      std::memcpy(out + static_cast<long>(row) * stride + 4L * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(d);
  const std::string tmp = path + ".tmp";
  if (cairo_surface_write_to_png(d, tmp.c_str()) == CAIRO_STATUS_SUCCESS) Publish(tmp, path);
  cairo_surface_destroy(d);
}

int Compare(const Pixels& img, const std::string& goldenPath, const std::string& diffPath) {
  Pixels golden;
  std::string error;
  if (!ReadPng(goldenPath, golden, error)) {
    std::fprintf(stderr, "drawcheck: %s\n", error.c_str());
    return 2;
  }
  if (golden.width != img.width || golden.height != img.height) {
    std::fprintf(stderr, "drawcheck: golden image is %dx%d, scene is %dx%d\n", golden.width,
                 golden.height, img.width, img.height);
    return 1;
  }
  long differing = 0;
  int worst = 0;
  for (int row = 0; row < img.height; ++row) {
    for (int x = 0; x < img.width; ++x) {
      const int d = ChannelDifference(img.At(x, row), golden.At(x, row));
      worst = std::max(worst, d);
      if (d > kChannelTolerance) ++differing;
    }
  }
  const double fraction =
      static_cast<double>(differing) / (static_cast<double>(img.width) * img.height);
  std::printf("drawcheck: %ld pixels differ from %s (%.4f%%, worst channel difference %d)\n",
              differing, goldenPath.c_str(), 100.0 * fraction, worst);
  if (fraction <= kMaxDifferingFraction) return 0;
  WriteDiff(
      img,
      [&](int x, int row) {
        return ChannelDifference(img.At(x, row), golden.At(x, row)) > kChannelTolerance;
      },
      diffPath);
  std::fprintf(stderr, "drawcheck: the scene does not match its golden image (see %s)\n",
               diffPath.c_str());
  return 1;
}

// Runs a program found on PATH with the arguments, without a shell; false when it could not
// run or failed.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "drawcheck: cannot run %s (scripts/setup installs it)\n", argv[0]);
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "drawcheck: %s failed\n", argv[0]);
    return false;
  }
  return true;
}

bool InXorPanel(int x, int row) {
  const int y = kDrawCheckHeight - 1 - row;
  return x >= kXorPanel[0] && x <= kXorPanel[2] && y >= kXorPanel[1] && y <= kXorPanel[3];
}

// Compares a picture rendered back to pixels with the PNG on block averages, outside the XOR
// panel; 0 when they match.
int CompareRendered(const Pixels& img, const std::string& renderedPath,
                    const std::string& diffPath) {
  Pixels back;
  std::string error;
  if (!ReadPng(renderedPath, back, error)) {
    std::fprintf(stderr, "drawcheck: %s\n", error.c_str());
    return 1;
  }
  if (back.width != img.width || back.height != img.height) {
    std::fprintf(stderr, "drawcheck: %s is %dx%d, the scene %dx%d\n", renderedPath.c_str(),
                 back.width, back.height, img.width, img.height);
    return 1;
  }
  auto blockDifference = [&](int bx, int by) {
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) {
      long a = 0, b = 0;
      for (int row = by; row < by + kBlock; ++row) {
        for (int x = bx; x < bx + kBlock; ++x) {
          a += (img.At(x, row) >> sh) & 0xFF;
          b += (back.At(x, row) >> sh) & 0xFF;
        }
      }
      d = std::max(d, static_cast<int>(std::labs(a - b) / (kBlock * kBlock)));
    }
    return d;
  };
  auto counted = [](int bx, int by) {
    for (int row = by; row < by + kBlock; ++row)
      for (int x = bx; x < bx + kBlock; ++x)
        if (InXorPanel(x, row)) return false;
    return true;
  };
  long blocks = 0, differing = 0;
  int worst = 0;
  for (int by = 0; by + kBlock <= img.height; by += kBlock) {
    for (int bx = 0; bx + kBlock <= img.width; bx += kBlock) {
      if (!counted(bx, by)) continue;
      ++blocks;
      const int d = blockDifference(bx, by);
      worst = std::max(worst, d);
      if (d > kChannelTolerance) ++differing;
    }
  }
  const double fraction = blocks ? static_cast<double>(differing) / static_cast<double>(blocks) : 1;
  std::printf(
      "drawcheck: %ld of %ld pixel blocks of %s differ from the PNG (%.2f%%, worst "
      "channel difference %d)\n",
      differing, blocks, renderedPath.c_str(), 100.0 * fraction, worst);
  if (fraction <= kMaxDifferingBlocks) return 0;
  WriteDiff(
      img,
      [&](int x, int row) {
        const int bx = x - x % kBlock, by = row - row % kBlock;
        return by + kBlock <= img.height && bx + kBlock <= img.width && counted(bx, by) &&
               blockDifference(bx, by) > kChannelTolerance;
      },
      diffPath);
  std::fprintf(stderr, "drawcheck: %s does not show what the PNG shows (see %s)\n",
               renderedPath.c_str(), diffPath.c_str());
  return 1;
}

int CountPaths(const std::string& svgPath) {
  std::ifstream in(svgPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  int n = 0;
  for (std::size_t at = s.find("<path"); at != std::string::npos; at = s.find("<path", at + 1)) ++n;
  return n;
}

int CheckVector(const Pixels& img, const std::filesystem::path& dir, const std::string& svg,
                const std::string& pdf) {
  int rc = 0;
  const int paths = CountPaths(svg);
  std::printf("drawcheck: %s holds %d paths\n", svg.c_str(), paths);
  if (paths < kMinSvgPaths) {
    std::fprintf(stderr, "drawcheck: %s is not drawn in vectors (%d paths, at least %d expected)\n",
                 svg.c_str(), paths, kMinSvgPaths);
    rc = 1;
  }
  const std::string w = std::to_string(kDrawCheckWidth), h = std::to_string(kDrawCheckHeight);
  const std::string svgBack = (dir / "drawcheck-svg.png").string();
  const std::string pdfBack = (dir / "drawcheck-pdf").string();  // pdftoppm adds ".png"
  if (!Run({"rsvg-convert", "-w", w, "-h", h, "-b", "white", "-o", svgBack, svg}) ||
      CompareRendered(img, svgBack, (dir / "drawcheck-svg-diff.png").string()) != 0)
    rc = 1;
  // One point of the PDF page is one pixel of the scene at 72 dots per inch.
  if (!Run({"pdftoppm", "-r", "72", "-png", "-singlefile", pdf, pdfBack}) ||
      CompareRendered(img, pdfBack + ".png", (dir / "drawcheck-pdf-diff.png").string()) != 0)
    rc = 1;
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string golden;
  bool checkVector = false;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--out-dir" && k + 1 < argc)
      outDir = argv[++k];
    else if (a == "--compare" && k + 1 < argc)
      golden = argv[++k];
    else if (a == "--check-vector")
      checkVector = true;
    else
      return Usage();
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  const std::filesystem::path dir(outDir);
  const std::string png = (dir / "drawcheck.png").string();
  const std::string svg = (dir / "drawcheck.svg").string();
  const std::string pdf = (dir / "drawcheck.pdf").string();

  // Each file is written beside its place and then moved there.
  vgl_CairoDrawFun img(kDrawCheckWidth, kDrawCheckHeight);
  DrawCheckScene(img);
  if (!img.WritePNG(png + ".tmp")) {
    std::fprintf(stderr, "drawcheck: %s\n", img.Error().c_str());
    return 2;
  }
  if (!Publish(png + ".tmp", png)) return 2;
  for (auto [kind, path] :
       {std::pair{vgl_CairoDrawFun::Kind::SVG, svg}, std::pair{vgl_CairoDrawFun::Kind::PDF, pdf}}) {
    const std::string tmp = path + ".tmp";
    {
      vgl_CairoDrawFun vec(kind, tmp, kDrawCheckWidth, kDrawCheckHeight);
      DrawCheckScene(vec);
      if (!vec.Finish() || !vec.IsOk()) {
        std::fprintf(stderr, "drawcheck: cannot write %s: %s\n", path.c_str(), vec.Error().c_str());
        std::filesystem::remove(tmp, ec);
        return 2;
      }
    }
    if (!Publish(tmp, path)) return 2;
  }
  std::printf("drawcheck: wrote %s, %s and %s\n", png.c_str(), svg.c_str(), pdf.c_str());
  const Pixels pixels = FromImage(img);
  int rc = 0;
  if (!golden.empty()) rc = Compare(pixels, golden, (dir / "drawcheck-diff.png").string());
  if (checkVector && rc != 2) rc = std::max(rc, CheckVector(pixels, dir, svg, pdf));
  return rc;
}
