#include "properties/CDeltaMarkerTableProperty.h"

#include <utility>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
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

struct DeltaColumnRows {
  const wchar_t* prefix;
  bool (CDeltaMarkerRenderAttribute::*isShown)(const AString&) const;
  bool& (CDeltaMarkerRenderAttribute::*setShown)(bool, const AString&);
};
const DeltaColumnRows kDeltaColumnRows[] = {
    {L"Delta ", &CDeltaMarkerRenderAttribute::IsDeltaColumnShown,
     &CDeltaMarkerRenderAttribute::SetDeltaColumnShown},
    {L"Slope ", &CDeltaMarkerRenderAttribute::IsSlopeColumnShown,
     &CDeltaMarkerRenderAttribute::SetSlopeColumnShown},
    {L"Invert Slope ", &CDeltaMarkerRenderAttribute::IsInvertSlopeColumnShown,
     &CDeltaMarkerRenderAttribute::SetInvertSlopeColumnShown},
};

// One per-quantity row: its column and the name its flag is kept under.
using DeltaRow = std::pair<DeltaColumn, AString>;

// The delta table's label of its body font row (TableLookRow::kBodyFont).
const wchar_t* const kDeltaTableFont = L"Table Font";

// The name that stands for every Y quantity of a Cartesian plot.
const wchar_t* const kAllY = L"Y";

// The per-quantity rows the plot's coordinate kind lists, in row order.
std::vector<DeltaRow> ListedDeltaRows(int kind, const std::vector<AString>& q) {
  const std::size_t n = q.size();
  std::vector<DeltaRow> rows;
  switch (kind) {
    case 0:
      // No curve drawn on the axes yet: no quantity, so no per-quantity rows.
      if (n == 0) break;
      rows = {{kDeltaColumn, q[0]},
              {kDeltaColumn, kAllY},
              {kSlopeColumn, kAllY},
              {kInvertSlopeColumn, kAllY}};
      break;
    case 4:
      for (const AString& quantity : q) rows.emplace_back(kDeltaColumn, quantity);
      for (std::size_t i = 1; i < n; ++i) rows.emplace_back(kSlopeColumn, q[i]);
      for (std::size_t i = 1; i < n; ++i) rows.emplace_back(kInvertSlopeColumn, q[i]);
      break;
    case 3:
      if (!KX_ASSERT(n >= 2 && "a Nyquist plot has its four quantities")) break;
      for (const AString& quantity : q) rows.emplace_back(kDeltaColumn, quantity);
      rows.emplace_back(kSlopeColumn, q[1]);
      rows.emplace_back(kInvertSlopeColumn, q[1]);
      break;
    case 2:
      if (!KX_ASSERT(n >= 2 && "a Smith chart has its Q and VSWR quantities")) break;
      rows = {{kDeltaColumn, q[n - 2]}, {kDeltaColumn, q[n - 1]}};
      break;
    default:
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
    if (name != kDeltaColumnRows[candidate.first].prefix + candidate.second) continue;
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
  const int kind = MarkerTableServers::GetQuantities(*GetPlotDoc(), quantities);
  for (const auto& [column, quantity] : ListedDeltaRows(kind, quantities)) {
    const DeltaColumnRows& rows = kDeltaColumnRows[column];
    list.AddCheckboxProp(rows.prefix + quantity, (attribute->*rows.isShown)(quantity), kEditable);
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
                            const auto setShown = kDeltaColumnRows[deltaRow.first].setShown;
                            (attribute->*setShown)(cp->IsChecked(), deltaRow.second);
                            return true;
                          }
                          return false;
                        });
}
