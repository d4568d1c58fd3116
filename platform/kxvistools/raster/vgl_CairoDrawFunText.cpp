// Text: drawn in its style's font, turned by its angle, underlined or struck out.
#include <cairo.h>

#include <cmath>

#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/raster/vgl_CairoFarClip.h"
#include "kxvistools/raster/vgl_CairoText.h"

using vgl_cairo::IsNear;

void vgl_CairoDrawFun::Text(const float x[3], const char* utf8, const vgl_TextStyle& style) {
  vgl_DrawFun::Text(x, utf8, style);
  Pt o;
  // Begin is tested last, so no earlier refusal leaves an End owing.
  if (!x || !utf8 || !*utf8 || !ToCairo(x, o) || !IsNear(o) || !Begin(false)) return;
  vgl_SelectCairoFont(m_cur, style);
  cairo_translate(m_cur, o.x, o.y);
  // Moving to the anchor first makes the text turn about it. Cairo's y axis points down, so the
  // negated angle turns anticlockwise: 90 runs upwards.
  cairo_rotate(m_cur, -style.angle * M_PI / 180.0);
  SetSource(CurrentColor(), true);
  cairo_move_to(m_cur, 0, 0);
  cairo_show_text(m_cur, utf8);
  if (style.underline || style.strikeOut) {
    cairo_text_extents_t te;
    cairo_text_extents(m_cur, utf8, &te);
    // Thickness follows the size but never drops below 1: size 28 gives 2, size 10 gives 1.
    const double t = style.size / 14.0 < 1.0 ? 1.0 : style.size / 14.0;
    cairo_set_line_width(m_cur, t);
    cairo_set_dash(m_cur, nullptr, 0, 0.0);
    if (style.underline) {
      // Positive y lies below the baseline, and the line turns with the text.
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
