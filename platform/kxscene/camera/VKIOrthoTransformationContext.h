#pragma once
// Loads an orthographic projection onto the draw function for as long as it lives (glOrtho
// semantics); the previous projection comes back when it goes.
class vgl_DrawFun;

class VKIOrthoTransformationContext {
 public:
  VKIOrthoTransformationContext(vgl_DrawFun* df, double left, double right, double bottom,
                                double top, double nearVal, double farVal);
  ~VKIOrthoTransformationContext();
  VKIOrthoTransformationContext(const VKIOrthoTransformationContext&) = delete;
  VKIOrthoTransformationContext& operator=(const VKIOrthoTransformationContext&) = delete;

 private:
  vgl_DrawFun* m_df;
  float m_saved[16] = {};
};
