#pragma once
// Sideways scrolling of each column's content on its own: the digital legend's values can be
// wider than their column, and each column gets a small scroll bar below it. Keeps one pixel
// offset and one thumb rectangle per column, answers the scroll bar parts under the mouse as
// table scroll-bar hits, and draws each column's cells clipped to it and shifted by its offset.
// Rectangles are device pixels with y up.
#include <list>
#include <map>
#include <memory>

#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CTableDrawing;
class CTableLayout;
class IDraw3DDevice;
class IPlotProbeHit;
class IPlotRefreshContext;
class IVerticalRowScrollCoordinator;
class Plot2DProbe;
class PlotSubViewContext;
class ProbeInfo;

class PLOT_API CColumnScroller {
 public:
  CColumnScroller();
  virtual ~CColumnScroller();

  int GetMaxScrollOffset(CTableDrawing& table, IDraw3DDevice* device, IPlotRefreshContext* context,
                         int column) const;
  // The last computed thumb; empty when the column has none.
  RECT GetScrollBarRect(int column) const;
  // Without device and context, the last computed thumb.
  RECT ComputeScrollBarRect(const RECT& columnRect, const CTableLayout& layout, int column,
                            IDraw3DDevice* device, IPlotRefreshContext* context,
                            CTableDrawing& table);
  // Each answers whether the column's offset changed.
  bool ScrollLeft(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                  CTableDrawing& table);
  bool ScrollRight(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                   CTableDrawing& table);
  bool PageLeft(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                CTableDrawing& table);
  bool PageRight(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                 CTableDrawing& table);
  bool DragThumb(int dx, IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                 CTableDrawing& table);
  bool ClampOffset(int column, IDraw3DDevice* device, IPlotRefreshContext* context,
                   CTableDrawing& table);
  // The strip drawn below the column (arrows, track and thumb) as the last drawing placed it,
  // in device pixels; empty when none was drawn.
  RECT GetDrawnBarRect(const CTableLayout& layout, int column, const CTableDrawing& table) const;
  // The first scroll-bar part among the rectangles found whose strip holds screen pixel (x, y)
  // as drawn, as a table scroll-bar hit: the probe's reach around a strip is not the strip's.
  std::unique_ptr<IPlotProbeHit> ProbeScrollBars(const std::list<ProbeInfo>& hits, int x, int y,
                                                 const CTableLayout& layout,
                                                 const IDraw3DDevice* device,
                                                 const IPlotRefreshContext& context,
                                                 CTableDrawing& table) const;
  std::unique_ptr<PlotSubViewContext> CreateColumnSubViewContext(int column,
                                                                 const CTableLayout& layout,
                                                                 IDraw3DDevice* device,
                                                                 IPlotRefreshContext* context,
                                                                 CTableDrawing& table) const;
  void DrawColumns(IVerticalRowScrollCoordinator& rowScroll, IDraw3DDevice* device,
                   IPlotRefreshContext* context, CTableDrawing& table);
  // The strips below the columns: arrows, track and thumb, drawn and registered for probing.
  void DrawScrollBars(const CTableLayout& layout, IDraw3DDevice* device,
                      IPlotRefreshContext* context, CTableDrawing& table);
  void RegisterScrollBarRegions(const CTableLayout& layout, Plot2DProbe& probe,
                                CTableDrawing& table) const;

  // 0 for a column without an entry.
  int GetOffset(int column) const;
  void SetOffset(int column, int offset) { m_offsets[column] = offset; }

 private:
  int ThumbPosition(int column, long trackLength, CTableDrawing& table, IDraw3DDevice* device,
                    IPlotRefreshContext* context) const;
  long ThumbLength(const CTableLayout& layout, int column, long trackLength, CTableDrawing& table,
                   IDraw3DDevice* device, IPlotRefreshContext* context) const;
  // Sets the offset; answers whether it changed.
  bool Move(int column, int offset);

  std::map<int, RECT> m_thumbRects;
  std::map<int, int> m_offsets;
};
