#pragma once
// The layout every plot kind shares: the docked legend area, the margins, the header row, the
// plot area that remains for the kind's own drawings, and the default places of the floating
// legend, the marker legends and the notes. Places are stored as the drawings' per-view layout
// attributes. A kind derives from it to lay out its own drawings in the plot area.
#include <cstdint>
#include <map>
#include <vector>

#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/IgnoringPlotDrawingVisitor.h"
#include "plot/PlotApi.h"
#include "plot/PlotLayoutData.h"
#include "win32/WinTypes.h"

class IPlotDoc;
class IPlotRefreshContext;
class PlotAttributeServer;

class PLOT_API BaseLayoutManager : public IPlotDrawingLayoutManager,
                                   public IgnoringPlotDrawingVisitor {
 public:
  static constexpr int kMargin = 75;
  static constexpr int kMinDockedLegendWidth = 500;
  static constexpr int kMaxDockedLegendWidth = 5000;

  BaseLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context);
  ~BaseLayoutManager() override;
  BaseLayoutManager(const BaseLayoutManager&) = delete;
  BaseLayoutManager& operator=(const BaseLayoutManager&) = delete;

  // --- IPlotDrawingLayoutManager
  void Invalidate() override;
  void OnDrawingsChanged(const DrawingList& drawings) override;
  bool IsSynchronized() const override;
  bool Layout(IDraw3DDevice* device, const DrawingList& drawings) override;
  void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  BaseLayoutManager* GetFloatingTableLayout() override { return this; }

  // --- Own operations
  virtual void MarkValid();
  // Moves the floating legend and the marker tables that are in their default places, once
  // every drawing is laid out, so that each lies whole inside the view and clear of the
  // others, of the labels and, where the view has room, of the chart; where it has none, a
  // table takes the largest free part of its area and scrolls. Places the user or a saved file
  // gave are kept. The same drawings give the same places whatever came before.
  void SettleFloatingTables(IDraw3DDevice* device, const DrawingList& drawings);
  // Lays out the drawings that are neither header, legend nor notes in the plot area.
  virtual bool LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings, int left,
                                   int top, int right, int bottom,
                                   IPlotRefreshContext* context) = 0;
  // Whether a change to these drawings needs a new layout.
  virtual bool NeedsRelayout(const DrawingList& drawings) = 0;
  virtual void OnInvalidate() = 0;
  virtual bool IsKindLayoutValid() const = 0;
  virtual void OnLayoutValid() = 0;
  virtual bool ComputeLayout(PlotLayoutData& record, IDraw3DDevice* device,
                             const DrawingList& drawings, bool withMargins);
  // The area inside the kind's own labelled frame (a Cartesian group's axes) where the floating
  // legend and the marker tables take their default places, so that they cover no label: the
  // marker table at its top left, the delta-marker table at its bottom left, the legend at its
  // top right. False (the base): the places are taken in the working rect and the view.
  virtual bool GetFloatingBoxArea(RECT& area) const;
  // The area where the two marker tables take their default places; the base: that of
  // GetFloatingBoxArea.
  virtual bool GetMarkerTableArea(RECT& area) const;
  // The parts of the plot area (logical units) where the kind draws neither its chart nor its
  // labels, where the floating tables go first; the base: none.
  virtual void GetAreasBesideChart(std::vector<RECT>& areas) const;

  void SetLayoutRect(const RECT& rect);
  void SetLayout(const PlotLayoutData& record);
  void SetKeepMarginsBesideDockedLegend(bool keep);

  const PlotLayoutData& GetLayoutData() const { return m_layoutData; }
  const RECT& GetLayoutRect() const { return m_layoutRect; }
  bool GetKeepMarginsBesideDockedLegend() const { return m_keepMarginsBesideDockedLegend; }
  IPlotRefreshContext* GetRefreshContext() const { return m_pRefreshContext; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }

  // --- The default places (IPlotDrawingVisitor); a kind visits curves and its own drawings.
  // Markers, delta markers, trace characteristics and stages get no place here.
  void VisitPlotHeaderDrawing(const IPlotDrawing& drawing) override;
  void VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitNoteDrawing(const IPlotDrawing& drawing) override;

 private:
  // The legend's dock mode from its render attribute; DM_NONE (reported) without one.
  int GetLegendDockMode(const IPlotDrawing& legend) const;
  // Docks the legend into the record; answers whether it was docked, and the height of the
  // table's header row (pixels, 0 without one).
  bool DockLegend(PlotLayoutData& record, IDraw3DDevice* device, const DrawingList& drawings,
                  const IPlotDrawing& legend, int dockMode, int& tableHeaderHeight);
  void StoreOverlayPlace(long drawingID, const RECT& rect);
  // Stores a floating table's settled place (logical units) and lays the table out there,
  // unless it has that place already.
  void StoreSettledPlace(IPlotDrawing& drawing, bool legend, const RECT& wanted,
                         IDraw3DDevice* device);
  // The default places of the floating legend and the two marker tables (logical units), as the
  // visits store them.
  RECT DefaultFloatingLegendPlace() const;
  RECT DefaultMarkerTablePlace() const;
  RECT DefaultDeltaTablePlace() const;
  // How far a floating table's drop shadow reaches right and down (logical units).
  POINT ShadowExtent() const;
  PlotAttributeServer* GetViewAttrServer() const;

  std::map<long, std::int32_t> m_noteIndexMap;
  IPlotRefreshContext* m_pRefreshContext;
  IPlotDoc* m_pDoc;
  PlotLayoutData m_layoutData;
  RECT m_layoutRect{0, 0, 10000, 10000};
  bool m_keepMarginsBesideDockedLegend = true;
  // The device of the ApplyLayout in progress (the visits convert pixels with it).
  IDraw3DDevice* m_pApplyDevice = nullptr;
};
