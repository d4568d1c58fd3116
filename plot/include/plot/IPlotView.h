#pragma once
// The face of every plot view (the first two operations answer probes).
#include <list>
#include <memory>

#include "plot/PlotApi.h"

class CDrawingHighlightContext;
class IDrawing3D;
class IPlotDoc;
class IPlotDrawing;
class IPlotProbeHit;
class IVelmarCommand;
class CView3D;
namespace io {
class CBlock;
}

class PLOT_API IPlotView {
 public:
  virtual std::unique_ptr<IPlotProbeHit> ProbeHit(int x, int y) = 0;
  virtual std::unique_ptr<IPlotProbeHit> ProbeTableHit(int x, int y) = 0;
  // Restores the view from a saved block (null allowed) and writes it.
  virtual void ReadViewInfo(const io::CBlock* block) = 0;
  virtual void WriteViewInfo(io::CBlock& block) const = 0;
  virtual CView3D* GetView3D() = 0;
  virtual void UpdateForCommand(IVelmarCommand* command) = 0;
  virtual void UpdateLayout(bool unused) = 0;
  virtual void SynchronizeDrawings() = 0;
  virtual void DrawHighlights(const CDrawingHighlightContext& highlighted) = 0;
  virtual void RefreshDrawings(const std::list<const IPlotDrawing*>& drawings, bool repaint) = 0;
  virtual void RefreshDrawing(const IPlotDrawing* drawing, bool repaint) = 0;
  virtual void InvalidateLayout(bool repaint) = 0;
  virtual void RelayoutDrawings(bool repaint) = 0;
  virtual void SortDrawings(const IDrawing3D* drawing, bool refresh) = 0;
  virtual bool GetStateFlag() const = 0;
  virtual IPlotDoc& GetPlotDoc() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual bool IsInteracting() const = 0;
  virtual void ResetInteraction() = 0;
  // The view's id, id::invalidID until it has one.
  virtual long GetViewID() const = 0;

 protected:
  ~IPlotView() = default;  // views are MFC windows, destroyed as such
};
