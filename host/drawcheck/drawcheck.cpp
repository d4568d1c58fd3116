// drawcheck: draws the fixed check scene on an 800 x 600 device and writes it as PNG, SVG and
// PDF; with --compare it also checks the PNG against a golden image within a small tolerance.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "DrawCheckScene.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"

namespace {

// A pixel differs when one channel is off by more than this; the images match when few
// pixels differ (antialiasing and glyph edges move a little between library versions).
constexpr int kChannelTolerance = 40;
constexpr double kMaxDifferingFraction = 0.00001;  // 4 pixels of 800 x 600

int Usage() {
  std::fprintf(stderr,
               "usage: drawcheck [--out-dir DIR] [--compare GOLDEN.png]\n"
               "  writes DIR/drawcheck.png, DIR/drawcheck.svg and DIR/drawcheck.pdf\n"
               "  (DIR defaults to the current folder); --compare checks the PNG against\n"
               "  GOLDEN.png and fails when they differ beyond a small tolerance\n");
  return 2;
}

// Where the scene and the golden image differ: the scene faded, differing pixels in red.
void WriteDiff(const vgl_CairoDrawFun& img, const unsigned char* golden, int goldenStride,
               const std::string& path) {
  cairo_surface_t* d = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.Width(), img.Height());
  cairo_surface_flush(d);
  unsigned char* out = cairo_image_surface_get_data(d);
  const int stride = cairo_image_surface_get_stride(d);
  for (int row = 0; row < img.Height(); ++row) {
    for (int x = 0; x < img.Width(); ++x) {
      const std::uint32_t a = img.Pixel(x, row);
      std::uint32_t b;
      std::memcpy(&b, golden + static_cast<long>(row) * goldenStride + 4L * x, 4);
      int diff = 0;
      for (int sh = 0; sh < 32; sh += 8)
        diff = std::max(diff, std::abs(static_cast<int>((a >> sh) & 0xFF) -
                                       static_cast<int>((b >> sh) & 0xFF)));
      const std::uint32_t grey = 0xC0 + ((a & 0xFF) >> 2);
      const std::uint32_t px = diff > kChannelTolerance ? 0xFFFF0000u
                                                        : 0xFF000000u | grey << 16 | grey << 8 | grey;
      std::memcpy(out + static_cast<long>(row) * stride + 4L * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(d);
  cairo_surface_write_to_png(d, path.c_str());
  cairo_surface_destroy(d);
}

int Compare(const vgl_CairoDrawFun& img, const std::string& goldenPath,
            const std::string& diffPath) {
  cairo_surface_t* golden = cairo_image_surface_create_from_png(goldenPath.c_str());
  if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "drawcheck: cannot read %s: %s\n", goldenPath.c_str(),
                 cairo_status_to_string(cairo_surface_status(golden)));
    cairo_surface_destroy(golden);
    return 2;
  }
  cairo_surface_t* g = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.Width(), img.Height());
  const int gw = cairo_image_surface_get_width(golden);
  const int gh = cairo_image_surface_get_height(golden);
  int rc = 0;
  if (gw != img.Width() || gh != img.Height()) {
    std::fprintf(stderr, "drawcheck: golden image is %dx%d, scene is %dx%d\n", gw, gh,
                 img.Width(), img.Height());
    rc = 1;
  } else {
    // Bring the golden image to the same pixel format, whatever the PNG held.
    cairo_t* cr = cairo_create(g);
    cairo_set_source_surface(cr, golden, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(g);
    const unsigned char* gd = cairo_image_surface_get_data(g);
    const int gs = cairo_image_surface_get_stride(g);
    long differing = 0;
    int worst = 0;
    for (int row = 0; row < img.Height(); ++row) {
      for (int x = 0; x < img.Width(); ++x) {
        const std::uint32_t a = img.Pixel(x, row);
        std::uint32_t b;
        std::memcpy(&b, gd + static_cast<long>(row) * gs + 4L * x, 4);
        int d = 0;
        for (int sh = 0; sh < 32; sh += 8) {
          const int da = std::abs(static_cast<int>((a >> sh) & 0xFF) -
                                  static_cast<int>((b >> sh) & 0xFF));
          if (da > d) d = da;
        }
        if (d > worst) worst = d;
        if (d > kChannelTolerance) ++differing;
      }
    }
    const double fraction =
        static_cast<double>(differing) / (static_cast<double>(img.Width()) * img.Height());
    std::printf("drawcheck: %ld pixels differ from %s (%.4f%%, worst channel difference %d)\n",
                differing, goldenPath.c_str(), 100.0 * fraction, worst);
    if (fraction > kMaxDifferingFraction) {
      WriteDiff(img, gd, gs, diffPath);
      std::fprintf(stderr, "drawcheck: the scene does not match its golden image (see %s)\n",
                   diffPath.c_str());
      rc = 1;
    }
  }
  cairo_surface_destroy(g);
  cairo_surface_destroy(golden);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string golden;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--out-dir" && k + 1 < argc)
      outDir = argv[++k];
    else if (a == "--compare" && k + 1 < argc)
      golden = argv[++k];
    else
      return Usage();
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  const std::filesystem::path dir(outDir);
  const std::string png = (dir / "drawcheck.png").string();
  const std::string svg = (dir / "drawcheck.svg").string();
  const std::string pdf = (dir / "drawcheck.pdf").string();

  vgl_CairoDrawFun img(kDrawCheckWidth, kDrawCheckHeight);
  DrawCheckScene(img);
  if (!img.WritePNG(png)) {
    std::fprintf(stderr, "drawcheck: %s\n", img.Error().c_str());
    return 2;
  }
  for (auto [kind, path] : {std::pair{vgl_CairoDrawFun::Kind::SVG, svg},
                            std::pair{vgl_CairoDrawFun::Kind::PDF, pdf}}) {
    vgl_CairoDrawFun vec(kind, path, kDrawCheckWidth, kDrawCheckHeight);
    DrawCheckScene(vec);
    if (!vec.Finish() || !vec.IsOk()) {
      std::fprintf(stderr, "drawcheck: cannot write %s: %s\n", path.c_str(),
                   vec.Error().c_str());
      return 2;
    }
  }
  std::printf("drawcheck: wrote %s, %s and %s\n", png.c_str(), svg.c_str(), pdf.c_str());
  return golden.empty() ? 0 : Compare(img, golden, (dir / "drawcheck-diff.png").string());
}
