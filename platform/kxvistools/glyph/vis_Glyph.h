#pragma once
// Glyphs drawn through a draw function. The orientation triad is three rows of three floats:
// row 0 is the direction the arrow points in, row 1 the direction its head opens across (when
// row 1 is not usable, the plot normal z crossed with row 0 is taken).
class vgl_DrawFun;

struct vis_Glyph {
  float triad[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  vgl_DrawFun* df = nullptr;
};

vis_Glyph* vis_GlyphBegin();
void vis_GlyphEnd(vis_Glyph* glyph);
void vis_GlyphSetOrientTriad(vis_Glyph* glyph, const float triad[3][3]);
// Object type 3000: the draw function the glyph draws on.
void vis_GlyphSetObject(vis_Glyph* glyph, int type, vgl_DrawFun* df);
// A flat arrow in the triad's first two directions, in world units, in the current colour:
// length from tail to tip, the head's width and length, the shaft's width (0: a line), and the
// flags: head filled, tip at the position (0: the tail is), shaft drawn, a second head at the
// tail, head outlined.
void vis_GlyphArrow2D(vis_Glyph* glyph, const float x[3], float length, float headWidth,
                      float headLength, float shaftWidth, int headFilled, int tipAtPosition,
                      int shaft, int doubleHead, int headOutlined);
