#pragma once
// Where drawings and colour keys are given to be shown. The sink never deletes what it is
// given. Every operation answers whether it was taken.
#include <list>

class IDrawing3D;
class IColorKey;

class IDrawing3DSink {
 public:
  virtual ~IDrawing3DSink() = default;
  virtual bool AddDrawObject(const IDrawing3D* drawing, bool refresh) = 0;
  virtual bool AddDrawObject(const std::list<const IDrawing3D*>& drawings, bool refresh) = 0;
  virtual bool RemoveDrawObject(const IDrawing3D* drawing, bool refresh) = 0;
  virtual bool RemoveAllDrawObjects(bool refresh) = 0;
  virtual bool ReplaceDrawObject(const IDrawing3D* oldDrawing, const IDrawing3D* newDrawing,
                                 bool refresh) = 0;
  virtual bool AddColorKey(IColorKey* key) = 0;
  virtual bool RemoveColorKey(IColorKey* key) = 0;
};
