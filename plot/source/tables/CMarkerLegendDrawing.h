#pragma once
// The marker table: one row per point marker (its name, its primary sweep value in the column
// of its curve's sweep name, its coordinate values), the columns chosen by the plot kind's
// marker render attribute. Markers whose curve is gone have no row; a marker hidden in a view
// has its row hidden there. It floats at the top left.
#include <array>
#include <cstddef>
#include <vector>

#include "attributes/MarkerColumn.h"
#include "kxcore/string/AString.h"
#include "tables/CBaseLegendDrawing.h"

class CMarkerRenderAttribute;
class IMarkerDataSource;
class PlotAttributeServer;

class PLOT_API CMarkerLegendDrawing : public CTableDrawing, public CBaseLegendDrawing {
 public:
  // Makes its property server and fills the table at once.
  CMarkerLegendDrawing(long drawingID, IMarkerLegendDataSource* markerLegendSource, IPlotDoc* doc);
  ~CMarkerLegendDrawing() override;

  // The marker render attribute of the coordinate kind (0 Cartesian, 1 polar, 2 Smith,
  // 3 Nyquist, 4 Bode) for the source id; null for any other kind.
  static const CMarkerRenderAttribute* FindMarkerAttribute(const PlotAttributeServer& server,
                                                           int coordinateKind, long sourceID);

  // --- Table hooks.
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const override;
  void RebuildContents() override;
  // Frames the name cell of each highlighted marker; true when a frame was drawn.
  bool DrawMarkerHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                           IInterfaceQueriable* highlightData) override;

  // --- The drawing visit.
  void Accept(IPlotDrawingVisitor& visitor) const override;

  // A free marker's stored pair on a Smith chart mapped to the document's active view and read
  // back there (every read-out value); false without an active view or where the view cannot
  // place the pair.
  static bool MapThroughActiveView(std::vector<Value>& out, const IPlotDoc& doc, const Value& x,
                                   const Value& y);

 protected:
  // The row's marker itself.
  std::vector<long> GetRowMarkerIDs(long itemID) const override;
  // The curves of the attached markers.
  std::set<long> GetSweepCurveIDs() const override;

 private:
  // The render attribute of the table's kind (through the view's server when given).
  const CMarkerRenderAttribute* GetMarkerAttribute(IPlotRefreshContext* context = nullptr) const;
  // The point markers of the list whose curve (when attached) still exists.
  void CollectMarkers(std::vector<const IMarkerDataSource*>& markers) const;
  void FillAttachedRow(const IMarkerDataSource& marker, int row,
                       const CMarkerRenderAttribute& attribute);
  void FillFreeRow(const IMarkerDataSource& marker, int row,
                   const CMarkerRenderAttribute& attribute);
  // A digital signal's value as its row and its x-marker write it (a whole number in the row's
  // representation, a character, an enum's name); empty for a curve of any other kind.
  AString DigitalValueText(const ICurveDrawing& curve, const Value& value) const;
  // The value's text without units, or the centred "N/A" when there is none.
  void PutValue(int column, int row, const Value* value, long id);
  // Into the table's column of the marker column; nothing where the table has no such column.
  void PutValue(MarkerColumn column, int row, const Value* value, long id);
  // The table's column that shows the marker column; -1 when none does.
  int TableColumnOf(MarkerColumn column) const;

  // The table's column of each marker column as the last rebuild laid them out; -1: not shown.
  std::array<int, static_cast<std::size_t>(MarkerColumn::kCount)> m_tableColumnOf{};
};
