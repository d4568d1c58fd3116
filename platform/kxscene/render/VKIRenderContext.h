#pragma once
// Drawing settings on a draw function, made on the stack: every setting holds for the
// primitives that follow until it is changed, and the settings the draw function had when the
// context was made are put back when it goes.
#include "win32/WinTypes.h"

class vgl_DrawFun;
class IDraw3DDevice;

class VKIRenderContext {
 public:
  explicit VKIRenderContext(vgl_DrawFun* df);
  ~VKIRenderContext();
  VKIRenderContext(const VKIRenderContext&) = delete;
  VKIRenderContext& operator=(const VKIRenderContext&) = delete;

  vgl_DrawFun* GetDrawFun() const { return m_df; }

  void SetColor(COLORREF color);
  void SetColor(const float rgb[3]);
  // The nine line styles 0 (solid) to 8 (long dash); others read as solid.
  void SetLineStyle(int style);
  // Width in pixels, times the scale and the device's scale factor (a null device counts
  // as 1); a width of 0 draws the thinnest line.
  void SetLineWidth2(double width, const IDraw3DDevice* device, double scale);
  // 0 opaque .. 1 invisible, clamped.
  void SetTransparency(double transparency);
  // When set, lines, points and text are drawn with the transparency too.
  void Set_LinePtTextTransMode(bool on);
  // 0 filled, 1 outlined.
  void SetPolygonMode(int mode);
  void Set_AlphaBlendedTransparency(bool on);
  void Set_ZBuffering(bool on);
  void Set_ZBufferWriting(bool on);
  void Set_XORDrawMode(bool on);
  void Set_FrontBufferDrawing(bool on);
  void Set_LineDrawing(bool on);

 private:
  vgl_DrawFun* m_df;
  float m_color[3] = {};
  int m_lineStyle = 0;
  float m_lineWidth = 1.0f;
  float m_trans = 0.0f;
  int m_modes[9] = {};
};
