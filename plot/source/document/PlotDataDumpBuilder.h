#pragma once
// Hands a plot's contents to the host's regression dump: trace characteristics, marker values,
// the delta-marker table as text and the look of every curve. It reads the data manager's
// first document and changes nothing that outlives the call: the number format the
// delta-marker table is written in is set on a temporary attribute of the plot, and every
// stored attribute and default is left as it was found.
#include <functional>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;
class CDataTableForDataDump;
class CTableDrawing;
class DeltaMarkersForDataDump;
class IMarkerDataSource;
class IMarkerLegendDataSource;
class IPlotDoc;
class PlotDisplayDataManager;
class PlotInfoDataDump;
class SingleMarkersForDataDump;
class TraceCharsForDataDump;
class Value;

class PLOT_API PlotDataDumpBuilder {
 public:
  // Builds the delta-marker table drawing of the document for exactly the given delta markers
  // of the legend; null when it cannot.
  using DeltaMarkerLegendMaker = std::function<std::unique_ptr<CTableDrawing>(
      IPlotDoc& doc, const IMarkerLegendDataSource& legend, const std::vector<long>& deltaIDs)>;

  explicit PlotDataDumpBuilder(PlotDisplayDataManager& dataMgr);
  PlotDataDumpBuilder(const PlotDataDumpBuilder&) = delete;
  PlotDataDumpBuilder& operator=(const PlotDataDumpBuilder&) = delete;
  virtual ~PlotDataDumpBuilder();

  // False when the marker or the delta-marker part fails; the parts before it are stored.
  bool GetPlotInfoForDataDump(PlotInfoDataDump& dump) const;
  // "curve : view" as markers and marker scripts name a curve; "" (reported) when the curve
  // has no curve drawing.
  AString GetCurveNameForMarkers(long traceID, long curveID) const;

  // The maker of the delta-marker table drawing, the delta-marker legend's by default; none
  // leaves the delta-marker rows empty. The process keeps one.
  static void SetDeltaMarkerLegendMaker(DeltaMarkerLegendMaker maker);

 private:
  IPlotDoc* GetDoc() const;
  // The values of the marker on its curve at its primary sweep value; false when there are
  // none (a free marker, a curve not shown).
  bool GetMarkerValues(std::vector<Value>& values, long& drawingID, const IMarkerDataSource& marker,
                       const IPlotDoc& doc) const;
  // Per characteristic with values (id order), its value on each curve (id order) in display
  // units, under the curve's name.
  TraceCharsForDataDump MakeTraceCharsRecord() const;
  bool FillSingleMarkers(SingleMarkersForDataDump& record) const;
  bool FillDeltaMarkers(DeltaMarkersForDataDump& record) const;
  // The data table's look, settings, primary sweep, column formats and the cells of the page
  // shown, read through the table's own cell texts.
  static void FillDataTable(CDataTableForDataDump& record, CDataTableDrawing& table);
  // Reads the table's headers and rows into the record.
  static void ReadDeltaMarkerTable(DeltaMarkersForDataDump& record, CTableDrawing& table);

  PlotDisplayDataManager* m_pDataMgr;
};
