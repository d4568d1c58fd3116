#pragma once
// The library's rubber band: a rectangle outline in XOR (white, so it inverts what lies below),
// on the front buffer, without depth test, one pixel wide and solid. The draw function's modes,
// colour and line settings are put back afterwards. Drawn twice in the same place it leaves no
// trace. Corners are in the draw function's current coordinates.
class vgl_DrawFun;

class RubberBand {
 public:
  static void Draw(vgl_DrawFun* df, float x0, float y0, float x1, float y1, float z);
};
