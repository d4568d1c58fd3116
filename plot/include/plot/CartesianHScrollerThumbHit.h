#pragma once
// A probe on the scroller's thumb or on one of its ends. The thumb's draggable pans the X
// window, an end's draggable moves that end; only x counts.
#include <memory>

#include "plot/BaseProbeDraggableHit.h"
#include "plot/IDraggable.h"
#include "plot/PlotApi.h"

class ICartesianHorizScrollerImpl;

class PLOT_API CartesianHScrollerThumbHit : public BaseProbeDraggableHit {
 public:
  // Cursor kinds: a hand over the thumb, west-east over an end and while dragging one, move
  // in all directions while dragging the thumb.
  static constexpr int kThumbCursor = 4;
  static constexpr int kEdgeCursor = 10;
  static constexpr int kThumbDragCursor = 8;

  // Drags the thumb; every call asks for a refresh.
  class PLOT_API ThumbDragger : public IDraggable {
   public:
    explicit ThumbDragger(ICartesianHorizScrollerImpl& scroller) : m_scrollerImpl(scroller) {}
    // Checks that the scroller has left its thumb drag.
    ~ThumbDragger() override;
    int GetCursorCode() const override { return kThumbDragCursor; }
    void BeginDrag(int x, int y, IPlotRefreshContext* context) override;
    void Drag(int x, int y, IPlotRefreshContext* context, IPlotSnapEngine* snapEngine) override;
    void EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) override;

   private:
    ICartesianHorizScrollerImpl& m_scrollerImpl;
  };

  // Drags one end of the thumb.
  class PLOT_API EdgeDragger : public IDraggable {
   public:
    EdgeDragger(ICartesianHorizScrollerImpl& scroller, int edge)
        : m_scrollerImpl(scroller), m_edge(edge) {}
    // Checks that the scroller has left its edge drag.
    ~EdgeDragger() override;
    int GetCursorCode() const override { return kEdgeCursor; }
    void BeginDrag(int x, int y, IPlotRefreshContext* context) override;
    void Drag(int x, int y, IPlotRefreshContext* context, IPlotSnapEngine* snapEngine) override;
    void EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) override;
    int GetEdge() const { return m_edge; }

   private:
    ICartesianHorizScrollerImpl& m_scrollerImpl;
    int m_edge;
  };

  // The thumb.
  explicit CartesianHScrollerThumbHit(ICartesianHorizScrollerImpl* scroller);
  // An end: ICartesianHorizScrollerImpl::kLeftEdge or kRightEdge.
  CartesianHScrollerThumbHit(ICartesianHorizScrollerImpl* scroller, int edge);
  ~CartesianHScrollerThumbHit() override;

  std::unique_ptr<IPlotProbeHit> Clone() const override;
  // A ThumbDragger for the thumb, an EdgeDragger with the edge otherwise.
  std::unique_ptr<IDraggable> CreateDraggable() override;
  bool GetCursorCode(int& cursor) const override;

  bool IsThumb() const { return m_bThumb; }
  int GetEdge() const { return m_edge; }
  ICartesianHorizScrollerImpl* GetScroller() const { return m_pScroller; }

 private:
  bool m_bThumb;
  ICartesianHorizScrollerImpl* m_pScroller;
  int m_edge;
};
