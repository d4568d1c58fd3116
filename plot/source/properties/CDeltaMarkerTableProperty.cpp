#include "properties/CDeltaMarkerTableProperty.h"

#include <optional>
#include <utility>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerColumn.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/MarkerTableServerSupport.h"
#include "properties/PropRowFlags.h"

namespace {

// The three per-quantity columns of a delta-marker table, in this order.
enum DeltaColumn { kDeltaColumn, kSlopeColumn, kInvertSlopeColumn };

// The start of the label of a column's rows, before the quantity.
const wchar_t* PrefixOf(DeltaColumn column) {
  switch (column) {
    case kDeltaColumn:
      return L"Delta ";
    case kSlopeColumn:
      return L"Slope ";
    case kInvertSlopeColumn:
      return L"Invert Slope ";
  }
  KX_FAIL("a delta table has three columns a quantity");
  return L"";
}

// Whether the attribute shows the quantity's column; a quantity's name is a marker column's
// (the coordinate services name them), else it is a fault of the service and the row unchecked.
bool IsShown(const CDeltaMarkerRenderAttribute& attribute, DeltaColumn column,
             const AString& quantity) {
  const std::optional<MarkerColumn> id = MarkerColumnOf(quantity);
  if (!KX_ASSERT(id && "the coordinate services name marker columns")) return false;
  switch (column) {
    case kDeltaColumn:
      return attribute.IsDeltaColumnShown(*id);
    case kSlopeColumn:
      return attribute.IsSlopeColumnShown(*id);
    case kInvertSlopeColumn:
      return attribute.IsInvertSlopeColumnShown(*id);
  }
  KX_FAIL("a delta table has three columns a quantity");
  return false;
}

// Shows or hides the quantity's column; false for a quantity no marker column is named by.
bool SetShown(CDeltaMarkerRenderAttribute& attribute, DeltaColumn column, const AString& quantity,
              bool shown) {
  const std::optional<MarkerColumn> id = MarkerColumnOf(quantity);
  if (!KX_ASSERT(id && "the coordinate services name marker columns")) return false;
  switch (column) {
    case kDeltaColumn:
      attribute.SetDeltaColumnShown(shown, *id);
      return true;
    case kSlopeColumn:
      attribute.SetSlopeColumnShown(shown, *id);
      return true;
    case kInvertSlopeColumn:
      attribute.SetInvertSlopeColumnShown(shown, *id);
      return true;
  }
  KX_FAIL("a delta table has three columns a quantity");
  return false;
}

// One per-quantity row: its column and the name its flag is kept under.
using DeltaRow = std::pair<DeltaColumn, AString>;

// The delta table's label of its body font row (TableLookRow::kBodyFont).
const wchar_t* const kDeltaTableFont = L"Table Font";

// The name that stands for every Y quantity of a Cartesian plot.
const AString kAllY = MarkerColumnName(MarkerColumn::kY);

// The per-quantity rows the plot's coordinate kind lists, in row order.
std::vector<DeltaRow> ListedDeltaRows(CoordinateKind kind, const std::vector<AString>& q) {
  const std::size_t n = q.size();
  std::vector<DeltaRow> rows;
  switch (kind) {
    case CoordinateKind::kCartesian:
      // No curve drawn on the axes yet: no quantity, so no per-quantity rows.
      if (n == 0) break;
      rows = {{kDeltaColumn, q[0]},
              {kDeltaColumn, kAllY},
              {kSlopeColumn, kAllY},
              {kInvertSlopeColumn, kAllY}};
      break;
    case CoordinateKind::kBode:
      for (const AString& quantity : q) rows.emplace_back(kDeltaColumn, quantity);
      for (std::size_t i = 1; i < n; ++i) rows.emplace_back(kSlopeColumn, q[i]);
      for (std::size_t i = 1; i < n; ++i) rows.emplace_back(kInvertSlopeColumn, q[i]);
      break;
    case CoordinateKind::kNyquist:
      if (!KX_ASSERT(n >= 2 && "a Nyquist plot has its four quantities")) break;
      for (const AString& quantity : q) rows.emplace_back(kDeltaColumn, quantity);
      rows.emplace_back(kSlopeColumn, q[1]);
      rows.emplace_back(kInvertSlopeColumn, q[1]);
      break;
    case CoordinateKind::kSmith:
      if (!KX_ASSERT(n >= 2 && "a Smith chart has its Q and VSWR quantities")) break;
      rows = {{kDeltaColumn, q[n - 2]}, {kDeltaColumn, q[n - 1]}};
      break;
    case CoordinateKind::kPolar:
    case CoordinateKind::kNone:
      // A polar plot's table lists no per-quantity rows; without a read-out there is none.
      break;
  }
  return rows;
}

// The per-quantity row a name stands for, in the order the rows are matched: the three columns
// of "Y", the slopes of the second quantity, then each quantity's three columns; false for a
// name of none.
bool FindDeltaRow(DeltaRow& found, const AString& name, const std::vector<AString>& q) {
  std::vector<DeltaRow> candidates;
  for (DeltaColumn column : {kDeltaColumn, kSlopeColumn, kInvertSlopeColumn})
    candidates.emplace_back(column, kAllY);
  if (q.size() >= 2) {
    candidates.emplace_back(kSlopeColumn, q[1]);
    candidates.emplace_back(kInvertSlopeColumn, q[1]);
  }
  for (const AString& quantity : q)
    for (DeltaColumn column : {kDeltaColumn, kSlopeColumn, kInvertSlopeColumn})
      candidates.emplace_back(column, quantity);
  for (const DeltaRow& candidate : candidates) {
    if (name != PrefixOf(candidate.first) + candidate.second) continue;
    found = candidate;
    return true;
  }
  return false;
}

// The attribute classes of the coordinate kinds.
using DeltaMarkerAttributes = MarkerTableServers::AttributeFamily<
    CDeltaMarkerRenderAttribute, CCartesianDeltaMarkerRenderAttribute,
    CPolarDeltaMarkerRenderAttribute, CSmithDeltaMarkerRenderAttribute,
    CNyquistDeltaMarkerRenderAttribute, CBodeDeltaMarkerRenderAttribute>;

}  // namespace

CDeltaMarkerTableProperty::CDeltaMarkerTableProperty(IPlotDoc* doc,
                                                     IMarkerLegendDataSource* legendSource,
                                                     IPlotDrawing* tableDrawing)
    : BaseMarkerTableProperty(doc, legendSource, tableDrawing, kDeltaMarkerTableTab,
                              &DeltaMarkerAttributes::AppendForEdit) {}

CDeltaMarkerTableProperty::~CDeltaMarkerTableProperty() = default;

void CDeltaMarkerTableProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const CDeltaMarkerRenderAttribute* attribute =
      DeltaMarkerAttributes::Find(GetPlotDoc(), GetLegendSource());
  if (!attribute) return;
  if (MarkerTableServers::OffersPrimarySweep(*GetPlotDoc()))
    list.AddCheckboxProp(kMarkerTableRows[MarkerTableRow::kShowPrimarySweep],
                         attribute->GetShowDeltaPrimarySweep(), kEditable);
  std::vector<AString> quantities;
  const CoordinateKind kind = MarkerTableServers::GetQuantities(*GetPlotDoc(), quantities);
  for (const auto& [column, quantity] : ListedDeltaRows(kind, quantities)) {
    list.AddCheckboxProp(PrefixOf(column) + quantity, IsShown(*attribute, column, quantity),
                         kEditable);
  }
  AddTableLookProps(list, attribute->GetTableAttribute(), kDeltaTableFont);
}

bool CDeltaMarkerTableProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                                 CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CDeltaMarkerRenderAttribute*>(&clone);
  if (!KX_ASSERT(attribute && "the delta-marker table server edits a delta-marker attribute") ||
      !GetPlotDoc())
    return false;
  return ApplyTableRows(attribute->GetTableAttributeForEdit(), props, kDeltaTableFont,
                        [attribute](const Property& row, const CheckboxProp* cp,
                                    const std::vector<AString>& quantities) {
                          DeltaRow deltaRow;
                          if (kMarkerTableRows.Of(row) == MarkerTableRow::kShowPrimarySweep) {
                            if (!KX_ASSERT(cp)) return false;
                            attribute->SetShowDeltaPrimarySweep(cp->IsChecked());
                            return true;
                          }
                          if (FindDeltaRow(deltaRow, row.PropertyName(), quantities)) {
                            if (!KX_ASSERT(cp)) return false;
                            return SetShown(*attribute, deltaRow.first, deltaRow.second,
                                            cp->IsChecked());
                          }
                          return false;
                        });
}
