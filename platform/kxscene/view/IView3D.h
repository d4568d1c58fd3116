#pragma once
// A view's drawings as others see them.
#include <list>

class IDrawing3D;

class IView3D {
 public:
  virtual ~IView3D() = default;
  // The drawings the view shows, in drawing order; answers their count.
  virtual int GetVisibleDrawings(std::list<const IDrawing3D*>& out) const = 0;
  // Every drawing given to the view, shown or hidden, in drawing order.
  virtual int GetAllDrawings(std::list<const IDrawing3D*>& out) const = 0;
  virtual bool IsDrawingShown(const IDrawing3D* drawing) const = 0;
};
