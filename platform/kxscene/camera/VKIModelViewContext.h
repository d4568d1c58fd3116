#pragma once
// Changes the draw function's model-view transform for as long as it lives; the previous one
// comes back when it goes. Made with `loadIdentity` true it starts from the identity (world
// coordinates are then eye coordinates); otherwise from the current transform.
class vgl_DrawFun;

class VKIModelViewContext {
 public:
  VKIModelViewContext(vgl_DrawFun* df, bool loadIdentity);
  ~VKIModelViewContext();
  VKIModelViewContext(const VKIModelViewContext&) = delete;
  VKIModelViewContext& operator=(const VKIModelViewContext&) = delete;

  // Post-multiply the current transform (as glTranslate and glScale do).
  void MultTranslate(double x, double y, double z);
  void MultScale(double x, double y, double z);

 private:
  vgl_DrawFun* m_df;
  float m_saved[16] = {};
};
