/*
 * Lists and applies the column switches and the table look of a marker table. The coordinate kind
 * decides which quantities get a "Show " row, and MarkerColumnOf turns a quantity's name into the
 * column that the render attribute switches. Listing and applying build the same label from the
 * prefix and the quantity, which is how an edited row finds its column again. The attribute's
 * class varies with the coordinate kind, but the code here works through the common base
 * CMarkerRenderAttribute.
 */
#include "properties/CMarkerTableProperty.h"

#include <optional>

#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/MarkerColumn.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/MarkerTableServerSupport.h"
#include "properties/PropRowFlags.h"
#include "properties/TableLookRows.h"

namespace {

// The trailing blank is part of the label. ListProps and ApplyToAttribute both join this prefix to
// the quantity, so a change here keeps them in step, while a change in only one of them would lose
// the rows.
const wchar_t* const kShowPrefix = L"Show ";

// The quantities whose "Show " rows the plot's coordinate kind lists, in row order.
std::vector<AString> ListedMarkerQuantities(CoordinateKind kind, const std::vector<AString>& q) {
  // Each case that leaves the switch by break ends at the empty list below.
  const std::size_t n = q.size();
  switch (kind) {
    case CoordinateKind::kCartesian:
    case CoordinateKind::kBode:
      // A Cartesian plot that draws no curve on its axes (a contour plot of contour graphs
      // alone, a plot of free markers only) names no quantity yet: its table shows no column.
      if (n == 0) break;
      return {q[0]};
    case CoordinateKind::kSmith:
      // The count is unsigned, so n - 2 would wrap round to a huge index if there were fewer than
      // two quantities; the check has to come before the indexing.
      if (!KX_ASSERT(n >= 2 && "a Smith chart has its Q and VSWR quantities")) break;
      // Takes the last two, wherever they stand: of four quantities these are q[2] and q[3], of
      // two they are q[0] and q[1].
      return {q[n - 2], q[n - 1]};
    case CoordinateKind::kNyquist:
      if (!KX_ASSERT(n >= 2 && "a Nyquist plot has its four quantities")) break;
      // With four quantities this lists q[0], q[2] and q[3] and leaves out q[1].
      return {q[0], q[n - 2], q[n - 1]};
    case CoordinateKind::kPolar:
    case CoordinateKind::kNone:
      // A polar plot's table lists no quantity rows; without a read-out there is none to list.
      break;
  }
  return {};
}

// The attribute classes of the coordinate kinds.
using MarkerAttributes =
    MarkerTableServers::AttributeFamily<CMarkerRenderAttribute, CCartesianMarkerRenderAttribute,
                                        CPolarMarkerRenderAttribute, CSmithMarkerRenderAttribute,
                                        CNyquistMarkerRenderAttribute, CBodeMarkerRenderAttribute>;

}  // namespace

CMarkerTableProperty::CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                                           IPlotDrawing* tableDrawing)
    : BaseMarkerTableProperty(doc, legendSource, tableDrawing, kMarkerTableTab,
                              &MarkerAttributes::AppendForEdit) {}

CMarkerTableProperty::~CMarkerTableProperty() = default;

// The attribute is looked up first, and the document is dereferenced only once one has been found.
void CMarkerTableProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const CMarkerRenderAttribute* attribute = MarkerAttributes::Find(GetPlotDoc(), GetLegendSource());
  if (!attribute) return;
  if (MarkerTableServers::OffersPrimarySweep(*GetPlotDoc()))
    list.AddCheckboxProp(kMarkerTableRows[MarkerTableRow::kShowPrimarySweep],
                         attribute->GetShowPrimarySweep(), kEditable);
  std::vector<AString> quantities;
  const CoordinateKind kind = MarkerTableServers::GetQuantities(*GetPlotDoc(), quantities);
  for (const AString& quantity : ListedMarkerQuantities(kind, quantities)) {
    const std::optional<MarkerColumn> column = MarkerColumnOf(quantity);
    // A quantity without a column is skipped, and the rows after it are still listed.
    if (!KX_ASSERT(column && "the coordinate services name marker columns")) continue;
    list.AddCheckboxProp(kShowPrefix + quantity, attribute->IsColumnShown(*column), kEditable);
  }
  // ApplyToAttribute passes this same body font label, and the two must agree for the font row to
  // be recognised.
  AddTableLookProps(list, attribute->GetTableAttribute(),
                    kTableLookRows.Label(TableLookRow::kBodyFont));
}

// Refuses a clone of another attribute class before any row is read. The table-look rows go to the
// shared ApplyTableRows, and the callback deals with the column switches.
bool CMarkerTableProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                            CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CMarkerRenderAttribute*>(&clone);
  if (!KX_ASSERT(attribute && "the marker table server edits a marker render attribute") ||
      !GetPlotDoc())
    return false;
  // The callback answers true only when it has set something on the attribute, and false for a row
  // that is not a column switch.
  return ApplyTableRows(attribute->GetTableAttributeForEdit(), props,
                        kTableLookRows.Label(TableLookRow::kBodyFont),
                        [attribute](const Property& row, const CheckboxProp* cp,
                                    const std::vector<AString>& quantities) {
                          if (kMarkerTableRows.Of(row) == MarkerTableRow::kShowPrimarySweep) {
                            if (!KX_ASSERT(cp)) return false;
                            attribute->SetShowPrimarySweep(cp->IsChecked());
                            return true;
                          }
                          // Compares with all the quantities it is given, not just those from
                          // ListedMarkerQuantities. On a Nyquist plot with four of them, a row for
                          // q[1] is taken although ListProps never shows it.
                          for (const AString& quantity : quantities) {
                            if (row.PropertyName() != kShowPrefix + quantity) continue;
                            const std::optional<MarkerColumn> column = MarkerColumnOf(quantity);
                            if (!KX_ASSERT(cp) || !KX_ASSERT(column)) return false;
                            attribute->SetColumnShown(cp->IsChecked(), *column);
                            return true;
                          }
                          return false;
                        });
}
