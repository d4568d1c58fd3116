#pragma once
// A font of the 3D view library: made from a LOGFONT for a device, it measures texts and draws
// them through a draw function. Sizes are device pixels: the LOGFONT's height (negative: the
// character height, positive: the cell height, 0: 16) grows with the device's scale factor,
// and every measure takes a further scale. Rectangles are device pixels with y up, so a
// rectangle's top is its larger y. The metrics come from the process-wide source
// (VKIFontMetrics::Current) unless one is given.
#include "kxvistools/draw/vgl_DrawFun.h"
#include "win32/WinTypes.h"

class AString;
class IDraw3DDevice;
class VKIFontMetrics;

class VKIFont {
 public:
  enum EVertAlign { kAlignTop = 0, kAlignVCenter = 1, kAlignBottom = 2 };
  enum EHorizAlign { kAlignLeft = 0, kAlignHCenter = 1, kAlignRight = 2 };
  // Directions of the point forms: 0 left to right, 1 bottom to top (turned a quarter to the
  // left), 2 upside down, 3 top to bottom.
  enum EDrawDirection { kDirRight = 0, kDirUp = 1, kDirLeft = 2, kDirDown = 3 };

  VKIFont(const LOGFONTA& lf, const IDraw3DDevice* device, bool pixelUnits,
          const VKIFontMetrics* metrics = nullptr);

  // The box of the text placed in a rectangle by the two alignments.
  RECT Measure(const AString& text, const RECT& rect, int vertAlign, int horizAlign,
               float scale) const;
  // The box of the text starting at (x, y) (its lower-left corner in the text's own frame)
  // along a direction.
  RECT Measure(const AString& text, long x, long y, float scale, int direction) const;
  float GetLength(const AString& text, float scale) const;
  float GetCharHeight(float scale) const;
  float GetCharWidthA(float scale) const;

  // Draws the text placed as by Measure at depth z in the draw function's current colour;
  // answers the height drawn (a line's height also for an empty text, which draws nothing)
  // and, when asked, the box drawn.
  int Draw(const AString& text, const RECT& rect, float depth, int vertAlign, int horizAlign,
           vgl_DrawFun* df, float scale, RECT* drawn = nullptr) const;
  // Point form; answers the box drawn.
  RECT Draw(const AString& text, long x, long y, float depth, int direction, vgl_DrawFun* df,
            float scale) const;

  // The pixels the text placed as by Measure (or by the point form) touches when drawn: the
  // box of its glyphs' ink, not of its advance and line height; empty (all 0) where it draws
  // none. A metric source that does not know the ink gives the text's box.
  RECT Ink(const AString& text, const RECT& rect, int vertAlign, int horizAlign, float scale) const;
  RECT Ink(const AString& text, long x, long y, float scale, int direction) const;

  // The text style at a scale, as the draw function gets it.
  vgl_TextStyle GetStyle(float scale) const;
  bool IsPixelUnits() const { return m_pixelUnits; }

 private:
  struct Box {
    double left, bottom, width, height;  // in device pixels, y up
  };
  Box Place(double width, double height, const RECT& rect, int vertAlign, int horizAlign) const;
  static RECT ToRect(double left, double bottom, double right, double top);
  // The ink of the text drawn from the baseline's start (ax, ay), y up, in the style; `box`
  // where the metric source does not know it.
  RECT InkAt(const AString& text, double ax, double ay, const vgl_TextStyle& style,
             const RECT& box) const;
  // The baseline's start of the point form.
  void PointOrigin(long x, long y, float scale, int direction, double& ax, double& ay) const;

  const VKIFontMetrics* m_metrics;
  vgl_TextStyle m_style;  // at scale 1
  double m_ascent = 0.0;
  double m_descent = 0.0;
  bool m_pixelUnits;
};
