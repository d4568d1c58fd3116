/*
 * Defaults for a named drawing that supplies only its names, Draw and its box: setters and
 * notifications do nothing.
 */
#include "kxscene/drawing/INamedDrawing3D.h"

bool INamedDrawing3D::SetName(const AString&) { return false; }
bool INamedDrawing3D::HasLegendFlag() const { return false; }
void INamedDrawing3D::SetLegendFlag(bool) {}
void INamedDrawing3D::SetTypeName(const AString&) {}
bool INamedDrawing3D::IsSelected() const { return false; }
void INamedDrawing3D::OnSelectionChanged() {}
bool INamedDrawing3D::IsHideable() const { return true; }
bool INamedDrawing3D::IsListedForVisibility() const { return true; }
AString INamedDrawing3D::GetCategoryName() const { return AString(); }
// Leaves the three arguments as they came in, so the caller must set them beforehand.
void INamedDrawing3D::GetLegendEntry(AString&, COLORREF&, int&) const {}
bool INamedDrawing3D::GetNamedViewBoundingBox(IView3DContext* context, double min[3],
                                              double max[3]) const {
  // Goes through the virtual GetViewBoundingBox, so a drawing that overrides only that one is
  // listed with the same box.
  return GetViewBoundingBox(context, min, max);
}
bool INamedDrawing3D::GetNamedBoundingBox(double min[3], double max[3]) const {
  return GetBoundingBox(min, max);
}
bool INamedDrawing3D::IsShownInView(IView3DContext*) const { return true; }
void INamedDrawing3D::OnVisibilityChanged(bool) {}
