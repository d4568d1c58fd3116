/*
 * The constructor copies the current model-view into m_saved and the destructor writes it back, so
 * nested contexts must end in reverse order of creation. In between, each multiply reads the draw
 * function's matrix afresh and stores the product.
 */
#include "kxscene/camera/VKIModelViewContext.h"

#include "kxscene/camera/Matrix4.h"
#include "kxvistools/draw/vgl_DrawFun.h"

VKIModelViewContext::VKIModelViewContext(vgl_DrawFun* df, bool loadIdentity) : m_df(df) {
  if (!m_df) return;
  m_df->GetFloat(vgl_DrawFun::kFloatModelView, m_saved);
  if (loadIdentity) {
    float f[16];
    Matrix4::Identity().ToFloats(f);
    m_df->SetFloat(vgl_DrawFun::kFloatModelView, f);
  }
}

VKIModelViewContext::~VKIModelViewContext() {
  if (m_df) m_df->SetFloat(vgl_DrawFun::kFloatModelView, m_saved);
}

namespace {
// The newest factor meets a point first: MultTranslate(5, 0, 0) then MultScale(2, 2, 2) takes x =
// 1 to 2, then to 7.
void PostMultiply(vgl_DrawFun* df, const Matrix4& m) {
  float f[16];
  df->GetFloat(vgl_DrawFun::kFloatModelView, f);
  (Matrix4::FromFloats(f) * m).ToFloats(f);
  df->SetFloat(vgl_DrawFun::kFloatModelView, f);
}
}  // namespace

void VKIModelViewContext::MultTranslate(double x, double y, double z) {
  if (m_df) PostMultiply(m_df, Matrix4::Translate(x, y, z));
}

void VKIModelViewContext::MultScale(double x, double y, double z) {
  if (m_df) PostMultiply(m_df, Matrix4::Scale(x, y, z));
}
