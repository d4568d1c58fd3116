/*
 * Defaults for a drawing that supplies only Draw and GetBoundingBox: the view box and the fit-all
 * box forward to the virtual GetBoundingBox, so overriding that one changes all three.
 */
#include "kxscene/drawing/IDrawing3D.h"

bool IDrawing3D::DrawPass(IDraw3DDevice*, int, IView3DContext*, int) { return true; }

bool IDrawing3D::GetViewBoundingBox(IView3DContext*, double min[3], double max[3]) const {
  return GetBoundingBox(min, max);
}

bool IDrawing3D::GetFitAllBoundingBox(double min[3], double max[3]) const {
  return GetBoundingBox(min, max);
}

int IDrawing3D::GetDrawPriority() const { return 0; }

bool IDrawing3D::IsTransparent() const { return false; }

ISubViewRenderController* IDrawing3D::GetSubViewController(IView3DContext*) const {
  return nullptr;
}
