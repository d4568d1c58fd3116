#pragma once
// The delta-marker table: one row per delta marker whose two markers exist, with their
// differences and, where the plot kind allows, the slopes and inverse slopes between them.
// Differences and slopes of values in different units cannot be computed and show "N/A". It
// floats at the bottom left.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "attributes/MarkerColumn.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "tables/CBaseLegendDrawing.h"

class CDeltaMarkerRenderAttribute;
class IDeltaMarkerDataSource;
class IMarkerDataSource;
class PlotAttributeServer;

class PLOT_API CDeltaMarkerLegendDrawing : public CTableDrawing, public CBaseLegendDrawing {
 public:
  // Makes its property server and fills the table at once.
  CDeltaMarkerLegendDrawing(long drawingID, IMarkerLegendDataSource* markerLegendSource,
                            IPlotDoc* doc);
  ~CDeltaMarkerLegendDrawing() override;

  // The delta-marker render attribute of the coordinate kind (0 to 4) for the source id; null
  // for any other kind.
  static const CDeltaMarkerRenderAttribute* FindDeltaMarkerAttribute(
      const PlotAttributeServer& server, int coordinateKind, long sourceID);

  // "Delta(" text ")", "Slope(" text ")", "InvSlope(" text ")".
  static AString FormatDeltaTitle(const AString& text);
  static AString FormatSlopeTitle(const AString& text);
  static AString FormatInvSlopeTitle(const AString& text);
  // q - p in q's display unit, as a value in p's unit (complex when either is complex); none
  // when the units differ. A part within the round-off of its operands is 0.
  static std::optional<Value> Delta(const Value& p, const Value& q);
  // (y2 - y1) / (x2 - x1) without unit; none when a pair's units differ or x2 - x1 is zero. Of
  // values of one quantity the SI differences divide; so do those of a quantity and a plain
  // number, the quotient then in the quantity's unit without a prefix where it is the numerator.
  static std::optional<Value> Slope(const Value& x1, const Value& x2, const Value& y1,
                                    const Value& y2);
  // (x2 - x1) / (y2 - y1) without unit; none when a pair's units differ or y2 - y1 is zero.
  static std::optional<Value> InvSlope(const Value& x1, const Value& x2, const Value& y1,
                                       const Value& y2);
  // The unit text after such a quotient, numerator's display unit per denominator's: "mV/us";
  // "/s" (the unit without a prefix) without a numerator unit; empty without a denominator unit
  // (the quotient carries the numerator's), without either, or for two units of one quantity
  // (V and mV), whose ratio is a plain number.
  static AString QuotientUnit(const Value& numerator, const Value& denominator);

  // The table the data dump reads: over exactly the given delta markers of the legend, in the
  // legend's look.
  static std::unique_ptr<CTableDrawing> MakeForDataDump(IPlotDoc& doc,
                                                        const IMarkerLegendDataSource& legend,
                                                        const std::vector<long>& deltaIDs);

  // --- Table hooks.
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const override;
  void RebuildContents() override;
  // Each row's name cell frames its highlighted markers; true when any cell drew.
  bool DrawMarkerHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                           IInterfaceQueriable* highlightData) override;

  // --- The drawing visit.
  void Accept(IPlotDrawingVisitor& visitor) const override;
  // A command listing a delta marker rebuilds the table; otherwise the shared part decides.
  bool OnUpdateCommand(IVelmarCommand* command) override;

 protected:
  // Both markers of the row's delta marker.
  std::vector<long> GetRowMarkerIDs(long itemID) const override;
  // The curves of both markers of every pair whose markers are both attached.
  std::set<long> GetSweepCurveIDs() const override;

 private:
  struct Pair {
    const IDeltaMarkerDataSource* delta = nullptr;
    const IMarkerDataSource* first = nullptr;
    const IMarkerDataSource* second = nullptr;
  };

  // Both pairs of one unit each; reports the check of each pair that is not.
  static bool SameUnits(const Value& x1, const Value& x2, const Value& y1, const Value& y2);
  // The render attribute of the table's kind (through the view's server when given).
  const CDeltaMarkerRenderAttribute* GetDeltaAttribute(
      IPlotRefreshContext* context = nullptr) const;
  const IMarkerDataSource* FindMarker(long id) const;
  // The delta markers of the list whose markers exist and whose attached curves still exist.
  void CollectPairs(std::vector<Pair>& pairs) const;
  void FillAttachedRow(const Pair& pair, int row, const CDeltaMarkerRenderAttribute& attribute);
  void FillFreeRow(const Pair& pair, int row, const CDeltaMarkerRenderAttribute& attribute);
  // What a column shows of the quantity it is made for: the pair's difference, the slope or
  // the inverse slope.
  enum class ColumnPart { kDelta, kSlope, kInvSlope };
  static constexpr std::size_t kColumnParts = 3;
  // The header of the part's column of the quantity: "Delta(Y)", "Slope(Y)", "InvSlope(Y)".
  static AString Title(ColumnPart part, const AString& quantity);
  // The value's text with its unit (or `unit` after a number without one) into the part's
  // column of the quantity, or "no value"; nothing when the table has no such column.
  void PutValue(ColumnPart part, const AString& quantity, int row,
                const std::optional<Value>& value, long id, const AString& unit = AString());
  void PutValueAt(int column, int row, const std::optional<Value>& value, long id);
  // Slope(name) and InvSlope(name), as the attribute shows them, each in its unit.
  void PutSlopes(const AString& name, int row, const Value& x1, const Value& x2, const Value& y1,
                 const Value& y2, bool usable, const CDeltaMarkerRenderAttribute& attribute,
                 long id);

  // The table's column of each part of each marker column as the last rebuild laid them out;
  // -1: not shown.
  std::array<std::array<int, static_cast<std::size_t>(MarkerColumn::kCount)>, kColumnParts>
      m_tableColumnOf{};
};
