#pragma once
// The face of every plot view: probing and snapping, the saved view block, layout and
// relayout of its drawings, activity and interaction.
#include <list>
#include <memory>

#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/IViewIdentifier.h"
#include "plot/PlotApi.h"

class CDrawingHighlightContext;
class IDrawing3D;
class IPlotDoc;
class IPlotDrawing;
class IVelmarCommand;
class CView3D;
namespace io {
class CBlock;
}

class PLOT_API IPlotView : public IProbeHitProvider2,
                           public IPlotSnapEngine,
                           public virtual IViewIdentifier {
 public:
  // Restores the view from a saved block (null allowed) and writes it.
  virtual void ReadViewInfo(const io::CBlock* block) = 0;
  virtual void WriteViewInfo(io::CBlock& block) const = 0;
  virtual CView3D* GetView3D() = 0;
  virtual void UpdateForCommand(IVelmarCommand* command) = 0;
  virtual void UpdateLayout(bool unused) = 0;
  virtual void SynchronizeDrawings() = 0;
  // Draws the highlights of the drawings in XOR on the screen's front buffer.
  virtual void DrawHighlights(const CDrawingHighlightContext& highlighted) = 0;
  virtual void RefreshDrawings(const std::list<const IPlotDrawing*>& drawings, bool repaint) = 0;
  virtual void RefreshDrawing(const IPlotDrawing* drawing, bool repaint) = 0;
  virtual void InvalidateLayout(bool repaint) = 0;
  // The drawings changed: they are laid out again, one by one, unless the view's layout manager
  // finds that the change moves other drawings too (then the whole view is). The whole layout
  // by default.
  virtual void InvalidateLayoutOf(const std::list<const IPlotDrawing*>& /*drawings*/,
                                  bool repaint) {
    InvalidateLayout(repaint);
  }
  virtual void RelayoutDrawings(bool repaint) = 0;
  virtual void SortDrawings(const IDrawing3D* drawing, bool refresh) = 0;
  // Whether the view is active.
  virtual bool GetStateFlag() const = 0;
  virtual IPlotDoc& GetPlotDoc() const = 0;
  virtual void SetActive(bool active) = 0;
  // True while the 3D view library runs an interaction of its own.
  virtual bool IsInteracting() const = 0;
  virtual void ResetInteraction() = 0;
  // The view's own use of the wheel in the selection mode (x, y client pixels).
  virtual void HandleMouseWheel(int x, int y, short delta, unsigned flags) = 0;

 protected:
  ~IPlotView() override = default;  // views are MFC windows, destroyed as such
};
