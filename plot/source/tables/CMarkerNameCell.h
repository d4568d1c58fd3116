#pragma once
// A marker's name in the marker table: bold while a selected curve drawing shows the marker's
// curve, underlined while the marker is selected. It keeps where it drew the name so that the
// table can frame a highlighted marker.
#include "plot/PlotApi.h"
#include "tables/CTableTextCell.h"

class IMarkerDataSource;

class PLOT_API CMarkerNameCell : public CTableTextCell {
 public:
  // The marker's name and id; the marker is not owned.
  CMarkerNameCell(int row, int column, const IMarkerDataSource* marker);

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  // Frames the rectangle of the last drawing in the highlight colour; false when nothing could
  // be drawn.
  bool DrawHighlight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table);

  const IMarkerDataSource* GetMarker() const { return m_pMarker; }
  const RECT& GetNameRect() const { return m_nameRect; }

  // The frame of a highlighted name: XorColors(background, highlight colour) of the view's
  // plot attribute, solid, width 1 (scaled), at depth 100, in pixels of the device; false,
  // drawing nothing, without a device, a view or the view's plot attribute.
  static bool DrawHighlightFrame(const RECT& rect, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, CTableDrawing& table);
  // Whether a selected curve drawing shows the curve the marker is attached to.
  static bool IsOnSelectedCurve(const IMarkerDataSource& marker, const CTableDrawing& table);

 private:
  const IMarkerDataSource* m_pMarker;
  RECT m_nameRect{};
};
