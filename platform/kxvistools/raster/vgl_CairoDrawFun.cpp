#include "kxvistools/raster/vgl_CairoDrawFun.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo-tee.h>
#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "kxvistools/draw/vgl_Bitmap.h"
#include "kxvistools/raster/vgl_CairoText.h"

namespace {

// The creation date a PDF file carries: SOURCE_DATE_EPOCH's when the environment gives one (as
// reproducible builds do), else a fixed date, so that the same drawing gives the same bytes.
std::string PdfCreationDate() {
  std::time_t when = 946684800;  // 2000-01-01T00:00:00Z
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && seconds >= 0 && seconds <= 253402300799LL)
      when = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Dash patterns of the nine line styles, in units of the line width.
struct Dashes {
  int n;
  double d[6];
};
const Dashes kStyles[9] = {
    {0, {}},                  // Solid
    {2, {1, 2}},              // Dot
    {2, {3, 3}},              // ShortDash
    {4, {1, 2, 3, 2}},        // DotShortDash
    {2, {6, 3}},              // Dash
    {4, {1, 2, 6, 2}},        // DotDash
    {4, {1, 2, 1, 5}},        // DotDot
    {6, {1, 2, 1, 2, 6, 2}},  // DotDotDash
    {2, {12, 4}},             // LongDash
};

std::uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// Points farther out than this are clipped in double precision before cairo sees them, which
// keeps its fixed-point arithmetic in range when a zoomed view projects points far away.
constexpr double kFar = 1.0e5;

template <class T>
bool IsNear(const T& p) {
  return std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar;
}

// Liang-Barsky: clips the segment a-b to the square of half-size kFar; false when outside.
template <class T>
bool ClipSegment(T& a, T& b) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x + kFar, kFar - a.x, a.y + kFar, kFar - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const T a0 = a;
  b = {a0.x + t1 * dx, a0.y + t1 * dy};
  a = {a0.x + t0 * dx, a0.y + t0 * dy};
  return true;
}

// Sutherland-Hodgman against the same square.
template <class T>
std::vector<T> ClipPolygon(const T* p, int n) {
  std::vector<T> poly(p, p + n);
  for (int edge = 0; edge < 4; ++edge) {
    auto inside = [edge](const T& v) {
      switch (edge) {
        case 0:
          return v.x >= -kFar;
        case 1:
          return v.x <= kFar;
        case 2:
          return v.y >= -kFar;
        default:
          return v.y <= kFar;
      }
    };
    auto cross = [edge](const T& a, const T& b) {
      const double bound = (edge % 2 == 0) ? -kFar : kFar;
      const double t = edge < 2 ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
      return T{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    std::vector<T> out;
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const T& cur = poly[k];
      const T& prev = poly[(k + poly.size() - 1) % poly.size()];
      if (inside(cur)) {
        if (!inside(prev)) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (inside(prev)) {
        out.push_back(cross(prev, cur));
      }
    }
    poly.swap(out);
    if (poly.empty()) break;
  }
  return poly;
}

// Appends a PNG chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data,
                 std::size_t size) {
  auto word = [&out](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<unsigned char>(v >> shift));
  };
  word(static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  word(static_cast<std::uint32_t>(
      crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Writes the ARGB32 image as 8-bit RGB, or RGBA when some pixel is not opaque, at zlib's
// fastest level with run-length matching: the default level costs several passes over the
// pixels, while a plot image of flat colours compresses almost as well fast. Each row is
// filtered against the row above it: a plot is mostly rows that repeat the one above (the page,
// the vertical grid lines and axes, a dense curve's band), which the filter turns into long
// runs of zeros, the cheapest data to match and the smallest to store. An opaque image
// (a plot on its white page) leaves out the alpha channel that would say so on every pixel,
// a quarter of the bytes to filter and compress. Each row is converted and filtered in one
// pass, a pixel equal to the one above it becoming zeros without a look at its channels, and
// handed to zlib straight; no second image is made. Cairo stores premultiplied alpha; PNG wants
// it straight.
bool WriteFastPNG(cairo_surface_t* surface, std::FILE* file) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr || width <= 0 || height <= 0) return false;
  auto pixels = [&](int r) {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(r) * stride);
  };
  bool opaque = true;
  for (int r = 0; r < height && opaque; ++r) {
    const std::uint32_t* from = pixels(r);
    std::uint32_t all = 0xFF000000u;
    for (int c = 0; c < width; ++c) all &= from[c];
    opaque = all == 0xFF000000u;
  }
  const std::size_t channels = opaque ? 3 : 4;
  // The channels of a pixel as PNG stores them.
  auto straight = [opaque](std::uint32_t p, unsigned char* to) {
    unsigned red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
    to[0] = static_cast<unsigned char>(red);
    to[1] = static_cast<unsigned char>(green);
    to[2] = static_cast<unsigned char>(blue);
    if (opaque) return;
    const unsigned a = p >> 24;
    if (a != 0xFF && a != 0) {
      to[0] = static_cast<unsigned char>((red * 255 + a / 2) / a);
      to[1] = static_cast<unsigned char>((green * 255 + a / 2) / a);
      to[2] = static_cast<unsigned char>((blue * 255 + a / 2) / a);
    }
    to[3] = static_cast<unsigned char>(a);
  };
  std::vector<unsigned char> row(1 + static_cast<std::size_t>(width) * channels);
  std::vector<unsigned char> out;
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
  // The compressed image, a small part of the pixels' size: room for a 64th of them at first,
  // doubled when it fills. Room for the worst case, more than the pixels themselves, would be
  // memory first touched here, its pages costing more than the compression.
  std::vector<unsigned char> idat(
      std::max<std::size_t>(row.size() * static_cast<std::size_t>(height) / 64, 1 << 16));
  z.next_out = idat.data();
  z.avail_out = static_cast<uInt>(idat.size());
  bool ok = true;
  unsigned char here[4], above[4];
  for (int r = 0; r < height && ok; ++r) {
    const std::uint32_t* from = pixels(r);
    const std::uint32_t* prior = r > 0 ? pixels(r - 1) : nullptr;
    unsigned char* to = row.data() + 1;
    row[0] = 2;  // the Up filter: each byte less the one above it (zero above the first row)
    for (int c = 0; c < width;) {
      if (prior != nullptr) {
        // A run of pixels equal to those above, two at a time, is a run of zeros.
        int end = c;
        for (std::uint64_t a = 0, b = 0; end + 2 <= width; end += 2) {
          std::memcpy(&a, from + end, sizeof a);
          std::memcpy(&b, prior + end, sizeof b);
          if (a != b) break;
        }
        while (end < width && from[end] == prior[end]) ++end;
        if (end > c) {
          std::memset(to + static_cast<std::size_t>(c) * channels, 0,
                      static_cast<std::size_t>(end - c) * channels);
          c = end;
          continue;
        }
      }
      unsigned char* at = to + static_cast<std::size_t>(c) * channels;
      straight(from[c], here);
      if (prior == nullptr) {
        std::memcpy(at, here, channels);
      } else {
        straight(prior[c], above);
        for (std::size_t k = 0; k < channels; ++k)
          at[k] = static_cast<unsigned char>(here[k] - above[k]);
      }
      ++c;
    }
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const bool last = r + 1 == height;
    int status = Z_OK;
    do {
      if (z.avail_out == 0) {
        const std::size_t used = idat.size();
        idat.resize(2 * used);
        z.next_out = idat.data() + used;
        z.avail_out = static_cast<uInt>(idat.size() - used);
      }
      status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    } while (z.avail_out == 0 && status != Z_STREAM_ERROR);
    ok = (last ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR) &&
         z.avail_in == 0;
  }
  const std::size_t compressed = z.total_out;
  deflateEnd(&z);
  if (!ok) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.insert(out.end(), kSignature, kSignature + 8);
  unsigned char header[13] = {};
  for (int k = 0; k < 4; ++k) {
    header[k] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * k));
    header[4 + k] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * k));
  }
  header[8] = 8;               // bits per channel
  header[9] = opaque ? 2 : 6;  // RGB, or RGB with alpha
  AppendChunk(out, "IHDR", header, sizeof header);
  AppendChunk(out, "IDAT", idat.data(), compressed);
  AppendChunk(out, "IEND", nullptr, 0);
  return std::fwrite(out.data(), 1, out.size(), file) == out.size();
}

}  // namespace

unsigned char* vgl_ImageMemory::Take(std::size_t bytes) {
  if (bytes != m_size || !m_bytes) {
    m_bytes.reset();  // before the new block: the two need not be held at once
    m_bytes.reset(new (std::nothrow) unsigned char[bytes]);
    m_size = m_bytes ? bytes : 0;
  }
  return m_bytes.get();
}

vgl_CairoDrawFun::vgl_CairoDrawFun(int width, int height) {
  Init(Kind::Image, "", width, height, nullptr);
}

vgl_CairoDrawFun::vgl_CairoDrawFun(vgl_ImageMemory& memory, int width, int height) {
  Init(Kind::Image, "", width, height, &memory);
}

vgl_CairoDrawFun::vgl_CairoDrawFun(Kind kind, const std::string& path, int width, int height) {
  Init(kind, path, width, height, nullptr);
}

void vgl_CairoDrawFun::Init(Kind kind, const std::string& path, int width, int height,
                            vgl_ImageMemory* memory) {
  m_kind = kind;
  if (width <= 0 || height <= 0) {
    m_error = "the device size must be positive";
    width = height = 1;
  }
  m_width = width;
  m_height = height;
  if (kind == Kind::Image) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    unsigned char* pixels = nullptr;
    if (stride > 0 && memory) {
      pixels = memory->Take(bytes);
    } else if (stride > 0) {
      m_pixels.reset(new (std::nothrow) unsigned char[bytes]);
      pixels = m_pixels.get();
    }
    m_surface = pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width,
                                                             height, stride)
                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  } else {
    if (kind == Kind::PDF) {
      m_vector = cairo_pdf_surface_create(path.c_str(), width, height);
      cairo_pdf_surface_set_metadata(m_vector, CAIRO_PDF_METADATA_CREATE_DATE,
                                     PdfCreationDate().c_str());
    } else {
      m_vector = cairo_svg_surface_create(path.c_str(), width, height);
      // SVG 1.2 lets what SVG cannot express (colour meshes) fall back to an image of its own
      // region; under 1.1 cairo turns the whole page into one image.
      cairo_svg_surface_restrict_to_version(m_vector, CAIRO_SVG_VERSION_1_2);
    }
    cairo_surface_set_fallback_resolution(m_vector, 150, 150);
    // Everything drawn goes to the picture and to a white raster copy of the page, which
    // XOR drawing needs to know what lies below it.
    m_shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    ClearShadow();
    m_surface = cairo_tee_surface_create(m_vector);
    cairo_tee_surface_add(m_surface, m_shadow);
  }
  m_cr = cairo_create(m_surface);
  if (kind == Kind::Image && !memory) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    Clear(white);
  }
  // World coordinates are window pixels until a projection is set.
  const int vp[4] = {0, 0, m_width, m_height};
  SetInteger(kIntViewport, vp);
  float proj[16] = {};
  proj[0] = 2.0f / static_cast<float>(m_width);
  proj[5] = 2.0f / static_cast<float>(m_height);
  proj[10] = -1.0f;
  proj[12] = -1.0f;
  proj[13] = -1.0f;
  proj[15] = 1.0f;
  SetFloat(kFloatProjection, proj);
}

vgl_CairoDrawFun::~vgl_CairoDrawFun() {
  Finish();
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
  if (m_vector) cairo_surface_destroy(m_vector);
  if (m_shadow) cairo_surface_destroy(m_shadow);
}

// The first failure of the surfaces drawn on, or success.
static cairo_status_t SurfaceStatus(cairo_surface_t* surface, cairo_surface_t* vector) {
  cairo_status_t st = cairo_surface_status(surface);
  if (st == CAIRO_STATUS_SUCCESS && vector) st = cairo_surface_status(vector);
  return st;
}

bool vgl_CairoDrawFun::IsOk() const {
  return m_error.empty() && SurfaceStatus(m_surface, m_vector) == CAIRO_STATUS_SUCCESS &&
         cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

std::string vgl_CairoDrawFun::Error() const {
  if (!m_error.empty()) return m_error;
  cairo_status_t st = SurfaceStatus(m_surface, m_vector);
  if (st == CAIRO_STATUS_SUCCESS) st = cairo_status(m_cr);
  return st == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(st);
}

void vgl_CairoDrawFun::ClearShadow() {
  cairo_t* c = cairo_create(m_shadow);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_paint(c);
  cairo_destroy(c);
}

bool vgl_CairoDrawFun::WritePNG(const std::string& path) {
  if (m_kind != Kind::Image) {
    m_error = "only an image can be written as PNG";
    return false;
  }
  cairo_surface_flush(m_surface);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    m_error = std::string("cannot write ") + path + ": " +
              cairo_status_to_string(CAIRO_STATUS_WRITE_ERROR);
    return false;
  }
  const bool written = WriteFastPNG(m_surface, file);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    m_error = std::string("cannot write ") + path + ": " +
              cairo_status_to_string(CAIRO_STATUS_WRITE_ERROR);
    return false;
  }
  return true;
}

std::uint32_t vgl_CairoDrawFun::Pixel(int x, int row) const {
  const unsigned char* d = Data();
  if (!d || x < 0 || row < 0 || x >= m_width || row >= m_height) return 0;
  return *reinterpret_cast<const std::uint32_t*>(d + static_cast<long>(row) * Stride() + 4L * x);
}

const unsigned char* vgl_CairoDrawFun::Data() const {
  if (m_kind != Kind::Image) return nullptr;
  cairo_surface_flush(m_surface);
  return cairo_image_surface_get_data(m_surface);
}

int vgl_CairoDrawFun::Stride() const {
  return m_kind == Kind::Image ? cairo_image_surface_get_stride(m_surface) : 0;
}

void vgl_CairoDrawFun::ShowPage() {
  if (m_kind != Kind::PDF || m_finished) return;
  DrawQueuedPoints();
  // The page ends on the PDF itself: the pair it is drawn through passes no page on.
  cairo_surface_flush(m_surface);
  cairo_surface_show_page(m_vector);
  ClearShadow();
}

bool vgl_CairoDrawFun::Finish() {
  if (m_kind != Kind::Image && !m_finished) {
    DrawQueuedPoints();
    m_finished = true;
    cairo_surface_finish(m_surface);
    cairo_surface_finish(m_vector);
  }
  return SurfaceStatus(m_surface, m_vector) == CAIRO_STATUS_SUCCESS;
}

int vgl_CairoDrawFun::DevicePointSize() const {
  const long s = std::lround(m_pixelScale);
  return s < 1 ? 1 : static_cast<int>(s);
}

bool vgl_CairoDrawFun::ToCairo(const float x[3], Pt& p) const {
  double w[2];
  if (!Project(x, w) || !std::isfinite(w[0]) || !std::isfinite(w[1])) return false;
  p.x = w[0];
  p.y = m_height - w[1];
  return true;
}

bool vgl_CairoDrawFun::Begin(bool lineLike) {
  if (m_finished) return false;
  DrawQueuedPoints();
  const int* vp = Viewport();
  const bool xorMode = Mode(kModeXOR) != 0;
  if (xorMode) {
    // Feedback drawn on the shown buffer (rubber bands, tracker outlines, drag labels) belongs
    // to the screen, not to pictures and printed pages.
    if (m_kind != Kind::Image && Mode(kModeFrontBuffer) != 0) return false;
    m_xorMask = cairo_image_surface_create(CAIRO_FORMAT_A8, m_width, m_height);
    m_xorCr = cairo_create(m_xorMask);
    cairo_set_antialias(m_xorCr, CAIRO_ANTIALIAS_NONE);
    m_cur = m_xorCr;
  } else {
    m_cur = m_cr;
  }
  cairo_save(m_cur);
  // Lines and points run through pixel centres, as on the screen: window place w is pixel w, so
  // the viewport's far edges (x = vp[0] + vp[2], y = vp[1] + vp[3]) are the centres of the column
  // and row just beyond the filled area, as its near edges are the centres of its first column
  // and row. Their clip takes in that column and row: a curve along the top or right edge of its
  // grid is drawn there, as one along the bottom or left edge is.
  const int reach = lineLike ? 1 : 0;
  cairo_rectangle(m_cur, vp[0], m_height - (vp[1] + vp[3]) - reach, vp[2] + reach, vp[3] + reach);
  cairo_clip(m_cur);
  if (lineLike) cairo_translate(m_cur, 0.5, -0.5);
  return true;
}

void vgl_CairoDrawFun::End() {
  cairo_restore(m_cur);
  if (m_cur == m_xorCr) {
    // XOR works on pixels: on the image itself, or on the page's raster copy, whose changed
    // region then goes into the picture as an image of that region only.
    cairo_surface_t* target = m_kind == Kind::Image ? m_surface : m_shadow;
    cairo_surface_flush(m_xorMask);
    cairo_surface_flush(target);
    const float* c = CurrentColor();
    const std::uint32_t bits = (static_cast<std::uint32_t>(ToByte(c[0])) << 16) |
                               (static_cast<std::uint32_t>(ToByte(c[1])) << 8) | ToByte(c[2]);
    const unsigned char* mask = cairo_image_surface_get_data(m_xorMask);
    const int mstride = cairo_image_surface_get_stride(m_xorMask);
    unsigned char* img = cairo_image_surface_get_data(target);
    const int istride = cairo_image_surface_get_stride(target);
    int x0 = m_width, y0 = m_height, x1 = -1, y1 = -1;  // the changed region
    for (int row = 0; row < m_height; ++row) {
      const unsigned char* m = mask + static_cast<long>(row) * mstride;
      auto* px = reinterpret_cast<std::uint32_t*>(img + static_cast<long>(row) * istride);
      // Feedback covers little of the surface: untouched runs of the mask are skipped a word at
      // a time.
      for (int x = 0; x < m_width; ++x) {
        if ((x & 7) == 0 && x + 8 <= m_width) {
          std::uint64_t word = 0;
          std::memcpy(&word, m + x, sizeof word);
          if (word == 0) {
            x += 7;
            continue;
          }
        }
        if (!m[x]) continue;
        px[x] ^= bits;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, row);
        y1 = std::max(y1, row);
      }
    }
    cairo_surface_mark_dirty(target);
    if (target == m_shadow && x1 >= x0) PaintShadowRegion(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_destroy(m_xorCr);
    cairo_surface_destroy(m_xorMask);
    m_xorCr = nullptr;
    m_xorMask = nullptr;
  }
  m_cur = nullptr;
}

void vgl_CairoDrawFun::PaintShadowRegion(int x, int y, int w, int h) {
  // A copy of the region, so that later changes of the raster page do not reach the picture.
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* pc = cairo_create(part);
  cairo_set_source_surface(pc, m_shadow, -x, -y);
  cairo_set_operator(pc, CAIRO_OPERATOR_SOURCE);
  cairo_paint(pc);
  cairo_destroy(pc);
  // Straight into the picture: the raster page holds these pixels already.
  cairo_t* vc = cairo_create(m_vector);
  cairo_set_source_surface(vc, part, x, y);
  cairo_pattern_set_filter(cairo_get_source(vc), CAIRO_FILTER_NEAREST);
  cairo_rectangle(vc, x, y, w, h);
  cairo_fill(vc);
  cairo_destroy(vc);
  cairo_surface_destroy(part);
}

void vgl_CairoDrawFun::SetSource(const float rgb[3], bool lineLike) {
  if (m_cur == m_xorCr) {
    cairo_set_source_rgba(m_cur, 1, 1, 1, 1);
    return;
  }
  const bool trans = !lineLike || Mode(kModeLinePtTextTrans) != 0;
  const double alpha = trans ? 1.0 - CurrentTrans() : 1.0;
  cairo_set_source_rgba(m_cur, rgb[0], rgb[1], rgb[2], alpha);
}

void vgl_CairoDrawFun::ApplyLineStyle() {
  const double w = CurrentLineWidth();
  cairo_set_line_width(m_cur, w);
  cairo_set_line_cap(m_cur, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(m_cur, CAIRO_LINE_JOIN_MITER);
  const Dashes& ds = kStyles[CurrentLineStyle()];
  double d[6];
  const double unit = w < 1.0 ? 1.0 : w;
  for (int k = 0; k < ds.n; ++k) d[k] = ds.d[k] * unit;
  cairo_set_dash(m_cur, d, ds.n, 0.0);
}

void vgl_CairoDrawFun::StrokeKind(int type, int npts, const Pt* p, const float* rgb) {
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  if (type == kLineSegments) {
    for (int k = 0; k + 1 < npts; k += 2) {
      Pt a = p[k], b = p[k + 1];
      if (!near && !ClipSegment(a, b)) continue;
      cairo_move_to(m_cur, a.x, a.y);
      cairo_line_to(m_cur, b.x, b.y);
    }
  } else {
    if (npts < 2) return;
    const float* c = rgb ? rgb : CurrentColor();
    if (near && type == kLineStrip && StrokesInPieces()) {
      // A long jagged strip costs cairo far more as one path than as many short ones, whose
      // outlines it rasterises one small area at a time. At each cut both pieces run on by half
      // the line width, so that the cut pixel is covered whole rather than twice by a half (a
      // seam); an opaque solid line then looks the same but for the shape of the joins there.
      SetSource(c, true);
      ApplyLineStyle();
      const double half = CurrentLineWidth() / 2.0;
      if (std::lround(CurrentLineWidth()) <= 1 && IsDenseStrip(npts, p)) {
        FillColumnSpans(npts, p);
        return;
      }
      auto beyond = [half](const Pt& from, const Pt& at) {
        const double dx = at.x - from.x, dy = at.y - from.y, len = std::hypot(dx, dy);
        return len > 0.0 ? Pt{at.x + dx * half / len, at.y + dy * half / len} : at;
      };
      for (int from = 0; from + 1 < npts; from += kStripPiece) {
        const int to = std::min(from + kStripPiece, npts - 1);
        const Pt a = from > 0 ? beyond(p[from + 1], p[from]) : p[from];
        const Pt b = to < npts - 1 ? beyond(p[to - 1], p[to]) : p[to];
        cairo_move_to(m_cur, a.x, a.y);
        for (int k = from + 1; k < to; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
        cairo_line_to(m_cur, b.x, b.y);
        cairo_stroke(m_cur);
      }
      return;
    }
    if (near) {
      cairo_move_to(m_cur, p[0].x, p[0].y);
      for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
      if (type == kLineLoop) cairo_close_path(m_cur);
    } else {
      // Far points: each edge clipped on its own.
      const int edges = type == kLineLoop ? npts : npts - 1;
      for (int k = 0; k < edges; ++k) {
        Pt a = p[k], b = p[(k + 1) % npts];
        if (!ClipSegment(a, b)) continue;
        cairo_move_to(m_cur, a.x, a.y);
        cairo_line_to(m_cur, b.x, b.y);
      }
    }
  }
  SetSource(rgb ? rgb : CurrentColor(), true);
  ApplyLineStyle();
  cairo_stroke(m_cur);
}

void vgl_CairoDrawFun::FillColumnSpans(int npts, const Pt* p) {
  // Lines run through pixel centres here: column c is x in [c - 0.5, c + 0.5], row r likewise.
  double xMin = p[0].x, xMax = p[0].x;
  for (int k = 1; k < npts; ++k) {
    xMin = std::min(xMin, p[k].x);
    xMax = std::max(xMax, p[k].x);
  }
  // A line reaches at most a pixel beyond the columns of its ends.
  const long first = std::lround(xMin) - 1, last = std::lround(xMax) + 1;
  std::vector<double> lo(static_cast<std::size_t>(last - first + 1), HUGE_VAL);
  std::vector<double> hi(lo.size(), -HUGE_VAL);
  auto widen = [&](long column, double from, double to) {
    if (column < first || column > last || !(from <= to)) return;
    const auto i = static_cast<std::size_t>(column - first);
    lo[i] = std::min(lo[i], from);
    hi[i] = std::max(hi[i], to);
  };
  // A point covers the pixel centres within half a pixel of it: in a column (x = c) less than
  // half a pixel away, the rows within the rest of that half pixel.
  auto point = [&](const Pt& at) {
    for (long c = std::lround(at.x) - 1; c <= std::lround(at.x) + 1; ++c) {
      const double dx = static_cast<double>(c) - at.x, reach = 0.25 - dx * dx;
      if (reach >= 0.0) widen(c, at.y - std::sqrt(reach), at.y + std::sqrt(reach));
    }
  };
  // The curve covers the pixel centres within half a pixel of it, as a line of one pixel
  // without antialiasing covers them: each line's square-ended band of one pixel, and each
  // point's disc where two lines meet. In a column (x = c) the band covers the rows between two
  // bounds, where both conditions, each linear in the row, hold.
  point(p[0]);
  for (int k = 0; k + 1 < npts; ++k) {
    const Pt& a = p[k];
    const Pt& b = p[k + 1];
    point(b);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (!(len > 0.0)) continue;
    const double ux = dx / len, uy = dy / len;
    const long c0 = std::lround(std::floor(std::min(a.x, b.x) - 0.5));
    const long c1 = std::lround(std::ceil(std::max(a.x, b.x) + 0.5));
    for (long c = std::max(c0, first); c <= std::min(c1, last); ++c) {
      const double cx = static_cast<double>(c) - a.x;
      double rLo = -HUGE_VAL, rHi = HUGE_VAL;
      // along(r) = cx * ux + (r - a.y) * uy in [0, len]; across(r) = cx * uy - (r - a.y) * ux
      // in [-0.5, 0.5].
      auto within = [&](double base, double slope, double from, double to) {
        if (slope == 0.0) {
          if (base < from || base > to) rLo = HUGE_VAL;
          return;
        }
        double r0 = a.y + (from - base) / slope, r1 = a.y + (to - base) / slope;
        if (r0 > r1) std::swap(r0, r1);
        rLo = std::max(rLo, r0);
        rHi = std::min(rHi, r1);
      };
      within(cx * ux, uy, 0.0, len);
      within(cx * uy, -ux, -0.5, 0.5);
      widen(c, rLo, rHi);
    }
  }
  cairo_new_path(m_cur);
  for (std::size_t c = 0; c < lo.size(); ++c) {
    if (lo[c] > hi[c]) continue;
    // The rows whose centres the column's part of the curve covers; where it covers none (it
    // stays inside one row), that row.
    double top = std::ceil(lo[c]) - 0.5, bottom = std::floor(hi[c]) + 0.5;
    if (top >= bottom) {
      top = std::floor((lo[c] + hi[c]) / 2.0 + 0.5) - 0.5;
      bottom = top + 1.0;
    }
    cairo_rectangle(m_cur, static_cast<double>(first + static_cast<long>(c)) - 0.5, top, 1.0,
                    bottom - top);
  }
  cairo_fill(m_cur);
}

bool vgl_CairoDrawFun::IsDenseStrip(int npts, const Pt* p) {
  double xMin = p[0].x, xMax = p[0].x;
  // A band runs one way across its columns; a strip that turns back (an arc) may pass a column
  // twice, and the column's span would fill the space between its passes.
  bool forward = true, backward = true;
  for (int k = 1; k < npts; ++k) {
    forward = forward && p[k].x >= xMax - 1.0;
    backward = backward && p[k].x <= xMin + 1.0;
    xMin = std::min(xMin, p[k].x);
    xMax = std::max(xMax, p[k].x);
  }
  return (forward || backward) && npts > kStripPiece && npts >= kDensePoints * (xMax - xMin + 1.0);
}

bool vgl_CairoDrawFun::StrokesInPieces() const {
  // Only where a piece cannot show: on the image (vector output keeps one path per strip), not
  // XOR (shared points would flip twice), solid (a dash pattern would restart at each cut) and
  // opaque (overlaps of pieces would blend twice).
  if (m_kind != Kind::Image || m_cur != m_cr) return false;
  if (kStyles[CurrentLineStyle()].n != 0) return false;
  return Mode(kModeLinePtTextTrans) == 0 || CurrentTrans() == 0.0f;
}

void vgl_CairoDrawFun::FillOrOutline(int npts, const Pt* p, const float* rgb) {
  if (npts < 2) return;
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  std::vector<Pt> clipped;
  if (!near) {
    clipped = ClipPolygon(p, npts);
    if (clipped.size() < 3) return;
    p = clipped.data();
    npts = static_cast<int>(clipped.size());
  }
  cairo_move_to(m_cur, p[0].x, p[0].y);
  for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
  cairo_close_path(m_cur);
  const vgl_Bitmap* bm = SelectedBitmap();
  if (bm && m_cur != m_xorCr) {
    // A stipple: a repeating cell in the colour where the pattern's bits are on and clear
    // elsewhere, filled as a source. (A repeating mask would do on images, but PDF output
    // writes it as one cell at the page origin.)
    const float* c = rgb ? rgb : CurrentColor();
    const double alpha = 1.0 - CurrentTrans();
    auto premultiplied = [alpha](float v) {
      return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * alpha * 255.0));
    };
    const std::uint32_t on = static_cast<std::uint32_t>(std::lround(alpha * 255.0)) << 24 |
                             premultiplied(c[0]) << 16 | premultiplied(c[1]) << 8 |
                             premultiplied(c[2]);
    cairo_surface_t* cell =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, vgl_Bitmap::kSize, vgl_Bitmap::kSize);
    cairo_surface_flush(cell);
    unsigned char* d = cairo_image_surface_get_data(cell);
    const int stride = cairo_image_surface_get_stride(cell);
    for (int y = 0; y < vgl_Bitmap::kSize; ++y) {
      auto* px = reinterpret_cast<std::uint32_t*>(d + y * stride);
      for (int x = 0; x < vgl_Bitmap::kSize; ++x) px[x] = bm->IsOn(x, y) ? on : 0u;
    }
    cairo_surface_mark_dirty(cell);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(cell);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
    cairo_set_source(m_cur, pat);
    cairo_fill(m_cur);
    cairo_pattern_destroy(pat);
    cairo_surface_destroy(cell);
    return;
  }
  SetSource(rgb ? rgb : CurrentColor(), false);
  cairo_fill(m_cur);
}

void vgl_CairoDrawFun::Clear(const float c[3]) {
  vgl_DrawFun::Clear(c);
  if (!c || m_finished) return;
  DrawQueuedPoints();
  cairo_save(m_cr);
  cairo_reset_clip(m_cr);
  cairo_set_operator(m_cr, m_kind == Kind::Image ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
  cairo_set_source_rgb(m_cr, c[0], c[1], c[2]);
  cairo_paint(m_cr);
  cairo_restore(m_cr);
}

void vgl_CairoDrawFun::PolyPoint(int npts, const float x[][3]) {
  vgl_DrawFun::PolyPoint(npts, x);
  if (npts <= 0 || !x || m_finished) return;
  if (m_kind != Kind::Image && Mode(kModeXOR) == 0) {
    QueuePoints(npts, x);
    return;
  }
  if (!Begin(true)) return;
  const double s = CurrentPointSize();
  for (int k = 0; k < npts; ++k) {
    Pt p;
    if (ToCairo(x[k], p) && IsNear(p)) cairo_rectangle(m_cur, p.x - s / 2, p.y - s / 2, s, s);
  }
  SetSource(CurrentColor(), true);
  cairo_fill(m_cur);
  End();
}

void vgl_CairoDrawFun::QueuePoints(int npts, const float x[][3]) {
  // The clip Begin(true) sets: the viewport with the column and row beyond its far edges, the
  // points then drawn half a pixel right and up (through pixel centres).
  const int* vp = Viewport();
  const double clip[4] = {static_cast<double>(vp[0]),
                          static_cast<double>(m_height - (vp[1] + vp[3]) - 1),
                          static_cast<double>(vp[2] + 1), static_cast<double>(vp[3] + 1)};
  if (!m_pointRuns.empty() && !std::equal(clip, clip + 4, m_pointClip)) DrawQueuedPoints();
  std::copy(clip, clip + 4, m_pointClip);
  const double s = CurrentPointSize();
  const std::size_t before = m_queuedPoints.size();
  for (int k = 0; k < npts; ++k) {
    Pt p;
    if (!ToCairo(x[k], p) || !IsNear(p)) continue;
    const double cx = p.x + 0.5, cy = p.y - 0.5;
    if (cx + s / 2 <= clip[0] || cx - s / 2 >= clip[0] + clip[2] || cy + s / 2 <= clip[1] ||
        cy - s / 2 >= clip[1] + clip[3])
      continue;
    m_queuedPoints.push_back(p);
  }
  if (m_queuedPoints.size() == before) return;
  PointRun run{.end = m_queuedPoints.size(), .size = s};
  const float* c = CurrentColor();
  const double alpha = Mode(kModeLinePtTextTrans) != 0 ? 1.0 - CurrentTrans() : 1.0;
  run.rgba[0] = c[0];
  run.rgba[1] = c[1];
  run.rgba[2] = c[2];
  run.rgba[3] = alpha;
  m_pointRuns.push_back(run);
}

void vgl_CairoDrawFun::FillPointRuns(cairo_t* cr) const {
  std::size_t from = 0;
  for (const PointRun& run : m_pointRuns) {
    cairo_save(cr);
    cairo_rectangle(cr, m_pointClip[0], m_pointClip[1], m_pointClip[2], m_pointClip[3]);
    cairo_clip(cr);
    cairo_translate(cr, 0.5, -0.5);
    for (std::size_t k = from; k < run.end; ++k) {
      const Pt& p = m_queuedPoints[k];
      cairo_rectangle(cr, p.x - run.size / 2, p.y - run.size / 2, run.size, run.size);
    }
    cairo_set_source_rgba(cr, run.rgba[0], run.rgba[1], run.rgba[2], run.rgba[3]);
    cairo_fill(cr);
    cairo_restore(cr);
    from = run.end;
  }
}

void vgl_CairoDrawFun::DrawQueuedPoints() {
  if (m_pointRuns.empty()) return;
  if (m_queuedPoints.size() <= kPointsAsImage) {
    FillPointRuns(m_cr);
  } else {
    // The whole pixels the squares reach inside the clip and the page.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    std::size_t from = 0;
    for (const PointRun& run : m_pointRuns) {
      for (std::size_t k = from; k < run.end; ++k) {
        const Pt& p = m_queuedPoints[k];
        x0 = std::min(x0, p.x + 0.5 - run.size / 2);
        x1 = std::max(x1, p.x + 0.5 + run.size / 2);
        y0 = std::min(y0, p.y - 0.5 - run.size / 2);
        y1 = std::max(y1, p.y - 0.5 + run.size / 2);
      }
      from = run.end;
    }
    const long left = std::max(0L, std::lround(std::floor(std::max(x0, m_pointClip[0]))));
    const long top = std::max(0L, std::lround(std::floor(std::max(y0, m_pointClip[1]))));
    const long right =
        std::min(static_cast<long>(m_width),
                 std::lround(std::ceil(std::min(x1, m_pointClip[0] + m_pointClip[2]))));
    const long bottom =
        std::min(static_cast<long>(m_height),
                 std::lround(std::ceil(std::min(y1, m_pointClip[1] + m_pointClip[3]))));
    if (right > left && bottom > top) {
      const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
      cairo_surface_t* cloud = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_t* cc = cairo_create(cloud);
      cairo_translate(cc, static_cast<double>(-left), static_cast<double>(-top));
      FillPointRuns(cc);
      cairo_destroy(cc);
      cairo_save(m_cr);
      cairo_set_source_surface(m_cr, cloud, static_cast<double>(left), static_cast<double>(top));
      cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
      cairo_rectangle(m_cr, static_cast<double>(left), static_cast<double>(top), w, h);
      cairo_fill(m_cr);
      cairo_restore(m_cr);
      cairo_surface_destroy(cloud);
    }
  }
  m_queuedPoints.clear();
  m_pointRuns.clear();
}

void vgl_CairoDrawFun::PolyLine(int type, int npts, const float x[][3]) {
  vgl_DrawFun::PolyLine(type, npts, x);
  if (npts <= 0 || !x) return;
  std::vector<Pt> p(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k)
    if (!ToCairo(x[k], p[static_cast<std::size_t>(k)])) return;
  if (!Begin(true)) return;
  StrokeKind(type, npts, p.data());
  End();
}

void vgl_CairoDrawFun::Polygon(int type, int npts, const float x[][3], int vtflag,
                               const float vt[][3]) {
  vgl_DrawFun::Polygon(type, npts, x, vtflag, vt);
  if (npts <= 0 || !x) return;
  std::vector<Pt> p(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k)
    if (!ToCairo(x[k], p[static_cast<std::size_t>(k)])) return;
  const bool outline = Mode(kModePolygon) == 1;
  if (!Begin(outline)) return;
  if (outline)
    StrokeKind(kLineLoop, npts, p.data());
  else
    FillOrOutline(npts, p.data());
  End();
}

void vgl_CairoDrawFun::PolygonColor(int type, int npts, const float x[][3], const float c[][3],
                                    int vtflag, const float vt[][3]) {
  vgl_DrawFun::PolygonColor(type, npts, x, c, vtflag, vt);
  if (npts < 3 || !x || !c) return;
  std::vector<Pt> p(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k)
    if (!ToCairo(x[k], p[static_cast<std::size_t>(k)])) return;
  const bool outline = Mode(kModePolygon) == 1;
  if (!Begin(outline)) return;
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  if (outline || !near || m_cur == m_xorCr) {
    // Outlined, or with far corners: no blend, in the first corner's colour (XOR: the
    // current colour).
    const float* rgb = m_cur == m_xorCr ? nullptr : c[0];
    if (outline)
      StrokeKind(kLineLoop, npts, p.data(), rgb);
    else
      FillOrOutline(npts, p.data(), rgb);
    End();
    return;
  }
  const double alpha = 1.0 - CurrentTrans();
  cairo_move_to(m_cur, p[0].x, p[0].y);
  for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
  cairo_close_path(m_cur);
  // A two-colour rectangle is a linear gradient, which pictures keep as vectors.
  auto same = [&](int a, int b) {
    return c[a][0] == c[b][0] && c[a][1] == c[b][1] && c[a][2] == c[b][2];
  };
  auto axisRect = [&] {
    for (int k = 0; k < 4; ++k) {
      const Pt& a = p[k];
      const Pt& b = p[(k + 1) % 4];
      if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
  };
  if (npts == 4 && axisRect() && ((same(0, 1) && same(2, 3)) || (same(0, 3) && same(1, 2)))) {
    const int far = same(0, 1) ? 3 : 1;
    cairo_pattern_t* lin = cairo_pattern_create_linear(p[0].x, p[0].y, p[far].x, p[far].y);
    cairo_pattern_add_color_stop_rgba(lin, 0, c[0][0], c[0][1], c[0][2], alpha);
    cairo_pattern_add_color_stop_rgba(lin, 1, c[far][0], c[far][1], c[far][2], alpha);
    cairo_set_source(m_cur, lin);
    cairo_fill(m_cur);
    cairo_pattern_destroy(lin);
    End();
    return;
  }
  // Otherwise colours blend across the polygon: one mesh patch for 3 or 4 corners, a fan
  // beyond.
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  auto patch = [&](std::initializer_list<int> idx) {
    cairo_mesh_pattern_begin_patch(mesh);
    bool first = true;
    for (int k : idx) {
      if (first)
        cairo_mesh_pattern_move_to(mesh, p[k].x, p[k].y);
      else
        cairo_mesh_pattern_line_to(mesh, p[k].x, p[k].y);
      first = false;
    }
    unsigned corner = 0;
    for (int k : idx)
      cairo_mesh_pattern_set_corner_color_rgba(mesh, corner++, c[k][0], c[k][1], c[k][2], alpha);
    if (idx.size() == 3) {
      const int k0 = *idx.begin();
      cairo_mesh_pattern_set_corner_color_rgba(mesh, 3, c[k0][0], c[k0][1], c[k0][2], alpha);
    }
    cairo_mesh_pattern_end_patch(mesh);
  };
  if (npts == 4)
    patch({0, 1, 2, 3});
  else
    for (int k = 1; k + 1 < npts; ++k) patch({0, k, k + 1});
  cairo_set_source(m_cur, mesh);
  cairo_fill(m_cur);
  cairo_pattern_destroy(mesh);
  End();
}

void vgl_CairoDrawFun::PolyLineDC(int type, int npts, const float x[3], const int dc[][3]) {
  vgl_DrawFun::PolyLineDC(type, npts, x, dc);
  Pt o;
  if (npts <= 0 || !x || !dc || !ToCairo(x, o)) return;
  std::vector<Pt> p(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k) p[static_cast<std::size_t>(k)] = {o.x + dc[k][0], o.y - dc[k][1]};
  if (!Begin(true)) return;
  StrokeKind(type, npts, p.data());
  End();
}

void vgl_CairoDrawFun::PolygonDC(int type, int npts, const float x[3], const int dc[][3]) {
  vgl_DrawFun::PolygonDC(type, npts, x, dc);
  Pt o;
  if (npts <= 0 || !x || !dc || !ToCairo(x, o)) return;
  std::vector<Pt> p(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k) p[static_cast<std::size_t>(k)] = {o.x + dc[k][0], o.y - dc[k][1]};
  const bool outline = Mode(kModePolygon) == 1;
  if (!Begin(outline)) return;
  if (outline)
    StrokeKind(kLineLoop, npts, p.data());
  else
    FillOrOutline(npts, p.data());
  End();
}

void vgl_CairoDrawFun::Text(const float x[3], const char* utf8, const vgl_TextStyle& style) {
  vgl_DrawFun::Text(x, utf8, style);
  Pt o;
  if (!x || !utf8 || !*utf8 || !ToCairo(x, o) || !IsNear(o) || !Begin(false)) return;
  vgl_SelectCairoFont(m_cur, style);
  cairo_translate(m_cur, o.x, o.y);
  cairo_rotate(m_cur, -style.angle * M_PI / 180.0);
  SetSource(CurrentColor(), true);
  cairo_move_to(m_cur, 0, 0);
  cairo_show_text(m_cur, utf8);
  if (style.underline || style.strikeOut) {
    cairo_text_extents_t te;
    cairo_text_extents(m_cur, utf8, &te);
    const double t = style.size / 14.0 < 1.0 ? 1.0 : style.size / 14.0;
    cairo_set_line_width(m_cur, t);
    cairo_set_dash(m_cur, nullptr, 0, 0.0);
    if (style.underline) {
      cairo_move_to(m_cur, 0, style.size * 0.12);
      cairo_line_to(m_cur, te.x_advance, style.size * 0.12);
    }
    if (style.strikeOut) {
      cairo_move_to(m_cur, 0, -style.size * 0.28);
      cairo_line_to(m_cur, te.x_advance, -style.size * 0.28);
    }
    cairo_stroke(m_cur);
  }
  End();
}

void vgl_CairoDrawFun::Flush() {
  vgl_DrawFun::Flush();
  if (!m_finished) DrawQueuedPoints();
  cairo_surface_flush(m_surface);
}
