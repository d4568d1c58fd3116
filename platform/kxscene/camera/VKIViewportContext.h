#pragma once
// Sets the draw function's viewport for as long as it lives; the previous viewport comes back
// when it goes. Viewports are in bottom-up device pixels.
#include "win32/WinTypes.h"

class vgl_DrawFun;

class VKIViewportContext {
 public:
  VKIViewportContext(vgl_DrawFun* df, int x, int y, int width, int height);
  // A device rectangle with top >= bottom (device y grows upward).
  VKIViewportContext(vgl_DrawFun* df, const RECT& deviceRect);
  ~VKIViewportContext();
  VKIViewportContext(const VKIViewportContext&) = delete;
  VKIViewportContext& operator=(const VKIViewportContext&) = delete;

 private:
  vgl_DrawFun* m_df;
  int m_saved[4] = {};
};
