#pragma once
// A named, categorised drawing: what the visibility dialog lists, shows and hides.
#include "kxcore/string/AString.h"
#include "kxscene/drawing/IDrawing3D.h"
#include "win32/WinTypes.h"

class INamedDrawing3D : public IDrawing3D {
 public:
  virtual AString GetName() const = 0;
  virtual AString GetTypeName() const = 0;
  // Renaming from the dialog; unsupported by default (false).
  virtual bool SetName(const AString& name);
  virtual bool HasLegendFlag() const;
  virtual void SetLegendFlag(bool show);
  virtual void SetTypeName(const AString& typeName);
  virtual bool IsSelected() const;
  virtual void OnSelectionChanged();
  // The dialog may hide the drawing / list it. Both true by default.
  virtual bool IsHideable() const;
  virtual bool IsListedForVisibility() const;
  virtual AString GetCategoryName() const;
  // A legend entry (text, colour, line style); none by default.
  virtual void GetLegendEntry(AString& text, COLORREF& color, int& lineStyle) const;
  virtual bool GetNamedViewBoundingBox(IView3DContext* context, double min[3], double max[3]) const;
  virtual bool GetNamedBoundingBox(double min[3], double max[3]) const;
  virtual bool IsShownInView(IView3DContext* context) const;
  virtual void OnVisibilityChanged(bool visible);
};
