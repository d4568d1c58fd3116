#pragma once
// The common base of the marker table and the delta-marker table: a table whose rows stand for
// the markers (or delta markers) of one marker legend data source. It finds the item a cell
// shows, makes the probe hit of a marker row, dims rows while something else is selected,
// gives the centred "N/A" of empty value cells, maps a curve to its sweep column and decides
// which host commands rebuild the table. The curve legend is a separate branch of the table.
//
// Each of the two tables is a table (CTableDrawing) and has this part as its second base: the
// part reaches its table through GetTable() and gives itself to the table as the table's item
// rows (TableItemRows), which the table's hooks ask; it answers the named-drawing face
// (IPlotDrawing, a virtual base of both) for both tables.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IPlotDrawing.h"
#include "tables/CTableDrawing.h"
#include "tables/TableItemRows.h"

class ICurveDrawing;
class IBaseMarkerDataSource;
class IMarkerDataSource;
class IInterfaceQueriable;
class IMarkerLegendDataSource;
class IPlotPropertyServer;
class IPlotRefreshContext;
class PlotAttributeServer;

class PLOT_API CBaseLegendDrawing : public virtual IPlotDrawing, public TableItemRows {
 public:
  // The table's own construction: anchor corner 0 for the marker table, 2 for the delta-marker
  // table; neither column nor row lines are drag handles, the first column is fixed, every row
  // gets its line.
  static constexpr bool kColumnLinesAreHandles = false;
  static constexpr bool kRowLinesAreHandles = false;
  static constexpr bool kFirstColumnFixed = true;
  static constexpr bool kAllRowLines = true;

  // Gives itself to the table as its item rows, and takes itself back when it goes.
  CBaseLegendDrawing(CTableDrawing& table, IMarkerLegendDataSource* markerLegendSource);
  ~CBaseLegendDrawing() override;
  CBaseLegendDrawing(const CBaseLegendDrawing&) = delete;
  CBaseLegendDrawing& operator=(const CBaseLegendDrawing&) = delete;

  // The table this part belongs to.
  CTableDrawing& GetTable() const { return m_table; }

  // --- TableItemRows: the table's hooks.
  const IPlotDataSource* GetCellItem(int column, int row) const override;
  // Dimmed while the table has selected content and the row's item is neither selected nor
  // on a selected curve (a delta marker: either of its markers' curves).
  bool IsItemCellDimmed(int row, int column) const override;
  // A marker row's hit for the listed item with the id; none for any other id.
  std::unique_ptr<IPlotProbeHit> CreateItemHit(long id) override;
  // Shown when the view lists a drawing of every marker the row's item stands for.
  bool IsItemRowShown(int row, const VisibilityMap& shown) const override;
  // Both tables keep to the same size limits.
  void GetItemSizeConstraints(RectSizeConstraints& constraints) const override;
  // The marker highlight of the data the document's highlight keeps for this table.
  bool DrawItemsHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  // Rebuilds the table when the command's plot change record lists a marker, flags an edited
  // source with 0x80, 0x10 or 2, flags the owner with 8, 4 or 0x4000, or lists this table's
  // own source. The same test serves every synchronisation with a command, undo and redo
  // included, which do not update the drawings first: the table follows the command whichever
  // way it went.
  bool UpdateForCommand(IVelmarCommand* command) override;

  // --- The legend's own operations.
  // The index-th listed item (marker or delta marker); null, with a failed check, past the end.
  virtual const IBaseMarkerDataSource* GetMarker(int index) const;
  // Fills the names of the sweep columns, the primary sweep names of the curves the markers sit
  // on, in ascending curve id, without repeats; answers their number.
  virtual int GetSweepNames(std::vector<AString>& names) const;
  // Draws the frames of the markers the highlight data names; true when nothing is owed (the
  // base draws nothing).
  virtual bool DrawMarkerHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                   IInterfaceQueriable* highlightData);

  // 1 + the index of the first sweep name equal, ignoring case, to the curve's primary sweep
  // name; 0 (the "Name" column) when none is.
  int GetSweepColumn(long curveSourceID) const;
  // The text of an empty value cell: the one "no value" of every read-out (ReadoutText).
  void MakeCenteredNotAvailable(AString& text) const;
  // The read-out text of a value cell under the plot's number format (ReadoutText): the value
  // with its unit, in the prefix of its family that keeps its digits (5.0119kHz, not 0.0050 in
  // MHz), else scientific (1.6000E+09); "no value" without a value.
  AString ValueCellText(const Value* value) const;
  // A text cell of ValueCellText that exports the value itself (none: "not available"); `unit`
  // follows the text of a value (a slope's "V/s", which no unit of the value writes).
  void AddValueTextCell(int column, int row, const Value* value, long id,
                        const AString& unit = AString());
  // A text cell showing `text`, the value as its curve writes it (a digital signal's in its
  // row's representation), that exports the value itself.
  void AddShownValueCell(int column, int row, const AString& text, const Value& value, long id);

  // --- The named drawing: both tables are named "MarkerLegend", have no bounding box, carry
  // the legend flag, stand in the legends' category and stand for their legend source.
  static constexpr const wchar_t* kName = L"MarkerLegend";
  AString GetName() const override { return kName; }
  AString GetTypeName() const override { return kName; }
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  bool HasLegendFlag() const override { return true; }
  int GetDrawingCategory() const override { return kLegendsCategory; }
  const IPlotDataSource* GetDataSource() const override;

  void SetHighlightOnHover(bool on) { m_bHighlightOnHover = on; }
  bool GetHighlightOnHover() const { return m_bHighlightOnHover; }
  IMarkerLegendDataSource* GetMarkerLegendSource() const { return m_pMarkerLegendSource; }

 protected:
  // The markers whose drawings the row of the item with the id stands for; none when no such
  // item is listed.
  virtual std::vector<long> GetRowMarkerIDs(long itemID) const = 0;
  // The curves whose primary sweep names head the sweep columns.
  virtual std::set<long> GetSweepCurveIDs() const = 0;
  // What the table's marker render attribute is looked up by: the view's attribute server
  // (the document's without a view or when the view has none), the plot's coordinate kind and
  // this table's source id; false when one of them is missing.
  bool GetAttributeKey(IPlotRefreshContext* context, const PlotAttributeServer*& server,
                       int& coordinateKind, long& sourceID) const;
  // The listed items, in list order, as the data manager resolves them.
  void GetListedItems(std::vector<const IBaseMarkerDataSource*>& items) const;
  // The plot's number format, "%<width>.<precision>f" or "...E" when scientific.
  AString GetNumberFormat() const;
  // Runs the fill with the plot's number format as the default number format, then restores
  // the previous default.
  void FillInPlotNumberFormat(const std::function<void()>& fill) const;
  // The curve drawing of an attached marker, from its curve id and curve definition; null for
  // a free marker or a curve that is gone.
  const ICurveDrawing* FindCurveDrawingOf(const IMarkerDataSource& marker) const;
  // The value divided by the curve's visual Y scale factor, in the value's unit.
  Value ScaleByCurve(const Value& value, const ICurveDrawing& curve) const;

 private:
  CTableDrawing& m_table;
  IMarkerLegendDataSource* m_pMarkerLegendSource;
  bool m_bHighlightOnHover = true;
};
