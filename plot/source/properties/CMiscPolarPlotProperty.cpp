/*
 * Serves the grid switches of the polar, radiation pattern and Smith chart plots from one table
 * that ties each row to a getter and a setter of the plot-wide attribute. ListProps and
 * ApplyToAttribute both walk this table, so neither names a single switch. The plot type, asked of
 * the document afresh on each call, selects the tab, the display name and whether the two Smith
 * rows are listed.
 */
#include "properties/CMiscPolarPlotProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The plot-wide settings' owner id.
constexpr long kPolarPlotWide = -1;
// Tells undo and redo that the Smith chart's impedance or admittance lines changed.
constexpr std::size_t kSmithGridsChanged = 2;

// The polar plot tab's rows.
enum class PolarSwitch : int {
  kShowImpedanceGrid = kMiscPolarRowBlock + 1,
  kShowAdmittanceGrid,
  kShowCircleGrid,
  kShowAngleLines,
};
// Holds only ids and labels; what a switch does is in kPolarSwitchRows below. A new switch needs
// an entry in both tables.
constexpr auto kPolarSwitches = MakePropRows<PolarSwitch>({
    {PolarSwitch::kShowImpedanceGrid, L"Show Imp. Grid"},
    {PolarSwitch::kShowAdmittanceGrid, L"Show Adm. Grid"},
    {PolarSwitch::kShowCircleGrid, L"Show Cir. Grid"},
    {PolarSwitch::kShowAngleLines, L"Show Angle Lines"},
});

// The rows of the tab: id, whether only a Smith chart lists it, the flag it shows and sets,
// and whether switching it records the Smith grid flag.
struct PolarSwitchRow {
  // One flag, smithOnly, answers two questions: whether the row is limited to Smith charts, and
  // whether switching it is recorded as a Smith grid change.
  PolarSwitch id;
  bool smithOnly;
  bool (PolarPlotRenderAttribute::*get)() const;
  void (PolarPlotRenderAttribute::*set)(bool);
};

// The order here is the order of the rows on the tab. The angle lines row works on the attribute's
// angle grid flag.
constexpr PolarSwitchRow kPolarSwitchRows[] = {
    {PolarSwitch::kShowImpedanceGrid, true, &PolarPlotRenderAttribute::GetShowImpedanceGrid,
     &PolarPlotRenderAttribute::SetShowImpedanceGrid},
    {PolarSwitch::kShowAdmittanceGrid, true, &PolarPlotRenderAttribute::GetShowAdmittanceGrid,
     &PolarPlotRenderAttribute::SetShowAdmittanceGrid},
    {PolarSwitch::kShowCircleGrid, false, &PolarPlotRenderAttribute::GetShowCircleGrid,
     &PolarPlotRenderAttribute::SetShowCircleGrid},
    {PolarSwitch::kShowAngleLines, false, &PolarPlotRenderAttribute::GetShowAngleGrid,
     &PolarPlotRenderAttribute::SetShowAngleGrid},
};

}  // namespace

CMiscPolarPlotProperty::CMiscPolarPlotProperty(IPlotDoc* doc)
    : CSingleTabPlotPropertyServer(doc, nullptr, nullptr) {}

CMiscPolarPlotProperty::~CMiscPolarPlotProperty() = default;

// Answers 0 when there is no document or no display type manager, so the callers need no null
// checks of their own.
long CMiscPolarPlotProperty::GetPolarPlotType() const {
  const IDisplayTypeManager* manager =
      GetPlotDoc() != nullptr ? GetPlotDoc()->GetDisplayTypeManager() : nullptr;
  return manager != nullptr ? manager->GetPlotType() : 0;
}

int CMiscPolarPlotProperty::GetTabType() const {
  switch (GetPolarPlotType()) {
    case kPTPolarPlot:
      return kPolarTab;
    case kPTRadiationPatternPlot:
      return kRadiationPatternTab;
    case kPTSmithChartPlot:
      return kSmithTab;
    default:
      // A string literal is never null, so its negation is false and the assertion fails whenever
      // this case is reached. The return after it still gives the caller a usable tab.
      KX_ASSERT_TEXT(!"a polar plot type", "0");
      return kPolarTab;
  }
}

// Goes by the tab rather than the plot type, so the name and the tab cannot disagree, even for an
// unexpected type.
AString CMiscPolarPlotProperty::GetDisplayName() const {
  switch (GetTabType()) {
    case kRadiationPatternTab:
      return NameAfterOwner(L"Rad Pat");
    case kSmithTab:
      return NameAfterOwner(L"Smith");
    default:
      return NameAfterOwner(L"Polar");
  }
}

void CMiscPolarPlotProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const PolarPlotRenderAttribute* attribute = nullptr;
  if (GetPlotDoc() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, kPolarPlotWide) || !attribute)
    return;
  // A Smith chart lists all four rows; the other plot types list just the circle grid and the
  // angle lines.
  const bool smith = GetPolarPlotType() == kPTSmithChartPlot;
  for (const PolarSwitchRow& row : kPolarSwitchRows)
    if (smith || !row.smithOnly)
      list.AddCheckboxProp(kPolarSwitches[row.id], (attribute->*row.get)(), kEditable);
}

int CMiscPolarPlotProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  AppendAttributeForEdit<PolarPlotRenderAttribute>(GetPlotDoc(), kPolarPlotWide, attributes);
  return static_cast<int>(attributes.size());
}

bool CMiscPolarPlotProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                              CPlotVelmarCommandInfo* record, long ownerID) {
  auto* attribute = dynamic_cast<PolarPlotRenderAttribute*>(&clone);
  if (attribute == nullptr) return false;
  bool applied = false;
  for (const Property* prop : props) {
    // The ids in the table are distinct, so a property matches one entry at most. One that matches
    // none, such as a row of another server, passes through without effect.
    for (const PolarSwitchRow& row : kPolarSwitchRows) {
      if (kPolarSwitches.Of(*prop) != row.id) continue;
      const auto* cp = dynamic_cast<const CheckboxProp*>(prop);
      // Leaves only the inner loop: this property is dropped and the next one is still handled.
      if (!KX_ASSERT(cp)) break;
      (attribute->*row.set)(cp->IsChecked());
      // The setter has already run, so a null record costs only the flag. Switching the circle
      // grid or the angle lines sets no flag.
      if (row.smithOnly && record != nullptr)
        record->SetOwnerChangeFlag(ownerID, kSmithGridsChanged);
      applied = true;
    }
  }
  return applied;
}
