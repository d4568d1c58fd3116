/*
 * Outlines a rectangle through a draw function and restores its state in two steps: the three
 * modes by hand, then colour, line style and width when the render context goes out of scope.
 */
#include "kxscene/render/RubberBand.h"

#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"

void RubberBand::Draw(vgl_DrawFun* df, float x0, float y0, float x1, float y1, float z) {
  if (!df) return;
  VKIRenderContext rc(df);
  rc.SetColor(RGB(255, 255, 255));
  rc.SetLineStyle(0);
  rc.SetLineWidth2(1.0, nullptr, 1.0);
  const int modes[3] = {vgl_DrawFun::kModeXOR, vgl_DrawFun::kModeZBuffer,
                        vgl_DrawFun::kModeFrontBuffer};
  const int values[3] = {1, 0, 1};
  int saved[3];
  for (int k = 0; k < 3; ++k) {
    df->GetMode(modes[k], &saved[k]);
    df->SetMode(modes[k], values[k]);
  }
  const float band[4][3] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  df->PolyLine(vgl_DrawFun::kLineLoop, 4, band);
  // Flushed while the XOR and front-buffer modes are still on, before the loop below restores
  // them.
  df->Flush();
  for (int k = 0; k < 3; ++k) df->SetMode(modes[k], saved[k]);
}
