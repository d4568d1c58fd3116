#pragma once
// A band drawn in XOR over the plot while the user places something (a delta marker's second
// point): drawing it twice restores the pixels under it, so each update erases the band at its
// old end and draws it at the new one. A full redraw of the view wipes it.
#include "kxscene/drawing/IDrawing3D.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotRefreshContext;
class vgl_DrawFun;

class PLOT_API CRubberBandDrawing : public IDrawing3D {
 public:
  CRubberBandDrawing() = default;
  ~CRubberBandDrawing() override;

  // A redraw of the view has wiped the band.
  bool Draw(IDraw3DDevice* device, IView3DContext* context, bool opaquePass) override;
  bool GetBoundingBox(double min[3], double max[3]) const override;

  // Draws the band once more in XOR, which removes it.
  void Erase(IDraw3DDevice* device, IPlotRefreshContext* context);
  // Moves the band to its pending end: erases it at the old end unless it is hidden.
  void Update(IDraw3DDevice* device, IPlotRefreshContext* context);

  bool IsHidden() const { return m_bHidden; }
  COLORREF GetBackgroundColor() const { return m_backgroundColor; }

 protected:
  virtual void DrawBand(vgl_DrawFun* df) = 0;
  virtual void CommitEndPoint() = 0;

 private:
  // Opens XOR drawing around `draw` and closes it again.
  template <class F>
  void InXorMode(IDraw3DDevice* device, F&& draw);
  // Reads the plot's background colour; false without one.
  bool ReadBackground(IPlotRefreshContext* context);

  bool m_bHidden = true;
  COLORREF m_backgroundColor = 0;
};
