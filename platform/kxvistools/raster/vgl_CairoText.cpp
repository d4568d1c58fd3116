/*
 * Finds font faces through fontconfig, sets them on cairo contexts, and works out a text's metrics
 * and the pixels it covers. Measuring and ink finding both set their font through
 * vgl_SelectCairoFont, so they share face, size and options. That function takes its face from a
 * process-wide list, which fills on first use and is emptied by vgl_ReleaseFontCaches. Ink is
 * found in two passes: the text's extents size a scratch surface, then the text is drawn there and
 * its pixels scanned.
 */
#include "kxvistools/raster/vgl_CairoText.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kxvistools/draw/vgl_DrawFun.h"

namespace {

// Faces found through fontconfig, one per family, weight and slant, kept for the process.
struct Face {
  std::string family;
  bool bold;
  bool italic;
  // The list owns this reference; a context given the face takes its own.
  cairo_font_face_t* face;
};

std::vector<Face>& Faces() {
  static std::vector<Face> faces;
  return faces;
}

void ReleaseAtExit() {
  static const bool registered = std::atexit(vgl_ReleaseFontCaches) == 0;
  (void)registered;
}

cairo_font_face_t* FindFace(const std::string& family, bool bold, bool italic) {
  for (const Face& f : Faces())
    if (f.bold == bold && f.italic == italic && f.family == family) return f.face;
  // Comes after the loop has called Faces(): the list is then built before the handler is
  // registered, so at exit the handler runs before the list is destroyed.
  ReleaseAtExit();
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch, which expects the configuration's aliases and
  // the defaults already in the pattern.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  cairo_font_face_t* face = nullptr;
  if (match) {
    face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
  }
  if (!face || cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    if (face) cairo_font_face_destroy(face);
    // No font at all: cairo's own fallback face keeps text measurable.
    face =
        cairo_toy_font_face_create("", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  // Stored under the family asked for, not the one matched, so a substituted or fallback face is
  // also looked up just once.
  Faces().push_back({family, bold, italic, face});
  return face;
}

}  // namespace

void vgl_ReleaseFontCaches() {
  // Faces go first: cairo's reset needs its fonts released, and FcFini must follow the last use of
  // fontconfig.
  for (Face& f : Faces()) cairo_font_face_destroy(f.face);
  Faces().clear();
  cairo_debug_reset_static_data();
  FcFini();
}

void vgl_SelectCairoFont(cairo_t* cr, const vgl_TextStyle& style) {
  std::string family;
  // Stops at a zero or at the field's size, so a name that fills the field needs no terminator.
  for (unsigned k = 0; k < sizeof style.face && style.face[k]; ++k) family += style.face[k];
  if (family.empty()) family = "Arial";
  cairo_set_font_face(cr, FindFace(family, style.weight >= 600, style.italic));
  cairo_set_font_size(cr, style.size > 0.0f ? style.size : 1.0);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

bool vgl_MeasureText(const vgl_TextStyle& style, const char* utf8, vgl_TextMetrics& out) {
  out = {};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  vgl_SelectCairoFont(cr, style);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  out.ascent = fe.ascent;
  out.descent = fe.descent;
  out.height = fe.ascent + fe.descent;
  if (utf8 && *utf8) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8, &te);
    // The advance counts trailing spaces, which the ink width te.width leaves out.
    out.advance = te.x_advance;
  }
  // A cairo context keeps its first error, so one check here covers the calls above.
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return ok;
}

bool vgl_TextInk(const vgl_TextStyle& style, const char* utf8, double x, double y, long& left,
                 long& top, long& right, long& bottom) {
  left = top = right = bottom = 0;
  if (!utf8 || !*utf8 || !std::isfinite(x) || !std::isfinite(y)) return false;
  // The text's outline box turned by its angle bounds what it can touch; the scratch surface
  // holds it with two pixels to spare and keeps the origin's place inside a pixel.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* measure = cairo_create(probe);
  vgl_SelectCairoFont(measure, style);
  cairo_text_extents_t te;
  cairo_text_extents(measure, utf8, &te);
  const bool measured = cairo_status(measure) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(measure);
  cairo_surface_destroy(probe);
  if (!measured || te.width <= 0.0 || te.height <= 0.0) return false;
  // With y down cairo turns clockwise, hence the minus: at 90 degrees c is 0 and s is -1, so the
  // point (10, 0) goes to (0, -10), above the origin.
  const double a = -style.angle * M_PI / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  bool first = true;
  for (const double u : {te.x_bearing, te.x_bearing + te.width})
    for (const double v : {te.y_bearing, te.y_bearing + te.height}) {
      const double px = c * u - s * v, py = s * u + c * v;
      x0 = first ? px : std::min(x0, px), x1 = first ? px : std::max(x1, px);
      y0 = first ? py : std::min(y0, py), y1 = first ? py : std::max(y1, py);
      first = false;
    }
  constexpr long kSpare = 2;
  // With x = 10.3, x0 = 0.5 and x1 = 20.2, ox is 10 - 2 = 8 and w is 31 + 2 - 8 = 25; the origin
  // lands at 2.3.
  const long ox = static_cast<long>(std::floor(x + x0)) - kSpare;
  const long oy = static_cast<long>(std::floor(y + y0)) - kSpare;
  const long w = static_cast<long>(std::ceil(x + x1)) + kSpare - ox;
  const long h = static_cast<long>(std::ceil(y + y1)) + kSpare - oy;
  if (w <= 0 || h <= 0 || w > 1L << 14 || h > 1L << 14) return false;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = cairo_create(surface);
  vgl_SelectCairoFont(cr, style);
  cairo_translate(cr, x - static_cast<double>(ox), y - static_cast<double>(oy));
  // Rotating after the translation turns the text about its own origin.
  cairo_rotate(cr, a);
  cairo_move_to(cr, 0, 0);
  cairo_show_text(cr, utf8);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Seeded inside out, so the first inked pixel sets all four; r stays -1 when none is found or
  // the surface has no data.
  long l = w, t = h, r = -1, b = -1;
  for (long j = 0; data && j < h; ++j)
    for (long i = 0; i < w; ++i)
      if (data[j * stride + i] != 0) {
        l = std::min(l, i), r = std::max(r, i), t = std::min(t, j), b = std::max(b, j);
      }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (r < 0) return false;
  // Back to the caller's pixels: with ox = 8, l = 3 and r = 20, the columns are [11, 29).
  left = ox + l;
  top = oy + t;
  right = ox + r + 1;
  bottom = oy + b + 1;
  return true;
}
