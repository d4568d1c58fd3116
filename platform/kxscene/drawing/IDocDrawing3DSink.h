#pragma once
// A document's drawing sink: it keeps the drawings and may hand them on to its views.
#include "kxscene/drawing/IDrawing3DSink.h"

class IDocDrawing3DSink : public IDrawing3DSink {
 public:
  virtual bool AddDrawObject2(const IDrawing3D* drawing, bool refresh, bool addToViews) = 0;
  virtual bool AddDrawObject2(const std::list<const IDrawing3D*>& drawings, bool refresh,
                              bool addToViews) = 0;
};
