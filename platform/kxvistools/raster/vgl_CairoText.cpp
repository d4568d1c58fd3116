#include "kxvistools/raster/vgl_CairoText.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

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
  ReleaseAtExit();
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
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
  Faces().push_back({family, bold, italic, face});
  return face;
}

}  // namespace

void vgl_ReleaseFontCaches() {
  for (Face& f : Faces()) cairo_font_face_destroy(f.face);
  Faces().clear();
  cairo_debug_reset_static_data();
  FcFini();
}

void vgl_SelectCairoFont(cairo_t* cr, const vgl_TextStyle& style) {
  std::string family;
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
    out.advance = te.x_advance;
  }
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return ok;
}
