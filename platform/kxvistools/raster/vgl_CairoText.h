#pragma once
// Text metrics and drawing shared by the rasteriser and the 3D view library's real-metric
// fonts, so that what is measured is what is drawn. Fonts are found through fontconfig
// ("Arial" resolves to its metric twin, Liberation Sans); hinting is off so that sizes scale
// linearly and images do not depend on the screen's settings.
struct vgl_TextStyle;
struct _cairo;

struct vgl_TextMetrics {
  double advance = 0.0;  // pen advance of the text, pixels
  double ascent = 0.0;   // of the font, above the baseline
  double descent = 0.0;  // of the font, below the baseline (positive)
  double height = 0.0;   // of the font: ascent + descent
};

// Metrics of a text in a style (empty text: the font's vertical metrics, advance 0).
// False when no font could be made.
bool vgl_MeasureText(const vgl_TextStyle& style, const char* utf8, vgl_TextMetrics& out);

// The pixels a text drawn in a style (turned by its angle) with its baseline's start at (x, y)
// covers, in the rasteriser's pixels (y down): columns [left, right) and rows [top, bottom). It
// is found by drawing the text as the rasteriser does, so a pixel it touches however faintly
// counts. False when nothing would be drawn.
bool vgl_TextInk(const vgl_TextStyle& style, const char* utf8, double x, double y, long& left,
                 long& top, long& right, long& bottom);

// Selects the style's font on a cairo context (size, face, weight, slant, options).
void vgl_SelectCairoFont(_cairo* cr, const vgl_TextStyle& style);

// The fonts found are kept for the process and released at exit; this releases them earlier
// (no cairo context or surface that drew text may be alive).
void vgl_ReleaseFontCaches();
