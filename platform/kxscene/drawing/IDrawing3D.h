#pragma once
// A drawing shown by a 3D view. The view draws it in passes: the opaque pass (`Draw` with
// true), the transparent pass (`Draw` with false) and the overlay pass (`DrawPass` kind 2).
class IDraw3DDevice;
class IView3DContext;
class ISubViewRenderController;

class IDrawing3D {
 public:
  enum EPassKind { kOpaquePass = 0, kTransparentPass = 1, kOverlayPass = 2, kNoPass = 3 };

  virtual ~IDrawing3D() = default;

  // Extra passes; the view calls it with kOverlayPass after the scene. Default: nothing.
  virtual bool DrawPass(IDraw3DDevice* device, int reserved, IView3DContext* context, int passKind);
  virtual bool Draw(IDraw3DDevice* device, IView3DContext* context, bool opaquePass) = 0;
  // False when the drawing has no extent.
  virtual bool GetBoundingBox(double min[3], double max[3]) const = 0;
  // The box the view fits for one view context, and the box of a fit-all; both default to
  // `GetBoundingBox`.
  virtual bool GetViewBoundingBox(IView3DContext* context, double min[3], double max[3]) const;
  virtual bool GetFitAllBoundingBox(double min[3], double max[3]) const;
  // Drawings of a lower priority sort first when nothing else orders them. Default 0.
  virtual int GetDrawPriority() const;
  // True for drawings drawn with transparency only. Default false.
  virtual bool IsTransparent() const;
  // The sub-view whose camera the drawing is drawn under; null for the whole view.
  virtual ISubViewRenderController* GetSubViewController(IView3DContext* context) const;
};
