// The rasteriser's surfaces: an image, SVG or PDF made and finished, its pages, its pixels
// and their state, the initial projection, clearing and flushing. The primitives are drawn in
// vgl_CairoDrawFunLines.cpp, vgl_CairoDrawFunPolygons.cpp, vgl_CairoDrawFunPoints.cpp and
// vgl_CairoDrawFunText.cpp, inside the clip and XOR frame of vgl_CairoDrawFunClipXor.cpp;
// the image is written as PNG in vgl_CairoDrawFunPng.cpp.
#include "kxvistools/raster/vgl_CairoDrawFun.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo-tee.h>
#include <cairo.h>
#include <sys/mman.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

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

}  // namespace

void vgl_PixelBytesFree::operator()(unsigned char* bytes) const { std::free(bytes); }

vgl_PixelBytes vgl_AllocatePixelBytes(std::size_t bytes) {
  constexpr std::size_t kLargePage = std::size_t{1} << 21;
#if defined(MADV_HUGEPAGE)
  // A block of at least one large page, in whole large pages, on their boundaries: the system
  // can only back aligned whole large pages with one.
  if (bytes >= kLargePage) {
    const std::size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    if (void* block = std::aligned_alloc(kLargePage, whole)) {
      ::madvise(block, whole, MADV_HUGEPAGE);  // a refusal leaves small pages, as for any block
      return vgl_PixelBytes(static_cast<unsigned char*>(block));
    }
  }
#endif
  return vgl_PixelBytes(static_cast<unsigned char*>(std::malloc(bytes > 0 ? bytes : 1)));
}

unsigned char* vgl_ImageMemory::Take(std::size_t bytes) {
  if (bytes != m_size || !m_bytes) {
    m_bytes.reset();  // before the new block: the two need not be held at once
    const std::size_t spare = bytes >= kSpare ? kSpare : 0;
    m_bytes = vgl_AllocatePixelBytes(bytes + spare);
    m_size = m_bytes ? bytes : 0;
    m_spare = m_bytes ? spare : 0;
  }
  return m_bytes.get();
}

unsigned char* vgl_ImageMemory::Spare(std::size_t& size) {
  // On a line of the processor's cache of its own.
  const std::size_t at = (m_size + 63) / 64 * 64;
  size = m_bytes && m_spare > 0 ? m_size + m_spare - at : 0;
  return size > 0 ? m_bytes.get() + at : nullptr;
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
      m_memory = pixels ? memory : nullptr;
    } else if (stride > 0) {
      m_pixels = vgl_AllocatePixelBytes(bytes);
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
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride > 0)
      m_pixels = vgl_AllocatePixelBytes(static_cast<std::size_t>(stride) *
                                        static_cast<std::size_t>(height));
    m_shadow = m_pixels ? cairo_image_surface_create_for_data(m_pixels.get(), CAIRO_FORMAT_ARGB32,
                                                              width, height, stride)
                        : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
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

std::uint32_t vgl_CairoDrawFun::Pixel(int x, int row) const {
  const unsigned char* d = Data();
  if (!d || x < 0 || row < 0 || x >= m_width || row >= m_height) return 0;
  return *reinterpret_cast<const std::uint32_t*>(d + static_cast<long>(row) * Stride() + 4L * x);
}

const unsigned char* vgl_CairoDrawFun::Data() const {
  if (m_kind != Kind::Image) return nullptr;
  // Points still waiting belong to the pixels read.
  const_cast<vgl_CairoDrawFun*>(this)->DrawQueuedPoints();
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
  if (m_kind == Kind::Image) DrawQueuedPoints();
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

bool vgl_CairoDrawFun::ToCairo(int npts, const float x[][3], std::vector<Pt>& p) const {
  if (npts <= 0 || !x) return false;
  p.resize(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k)
    if (!ToCairo(x[k], p[static_cast<std::size_t>(k)])) return false;
  return true;
}

bool vgl_CairoDrawFun::OffsetsToCairo(int npts, const float x[3], const int dc[][3],
                                      std::vector<Pt>& p) const {
  Pt o;
  if (npts <= 0 || !x || !dc || !ToCairo(x, o)) return false;
  p.resize(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k) p[static_cast<std::size_t>(k)] = {o.x + dc[k][0], o.y - dc[k][1]};
  return true;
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

void vgl_CairoDrawFun::Flush() {
  vgl_DrawFun::Flush();
  if (!m_finished) DrawQueuedPoints();
  cairo_surface_flush(m_surface);
}
