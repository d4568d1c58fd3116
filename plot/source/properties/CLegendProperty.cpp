/*
 * Lists a legend's dock mode, name switches and table look, and applies changed rows to a clone of
 * its LegendRenderAttribute. GetAttributesForEdit supplies the attribute to be edited, and
 * ApplyToAttribute changes the clone and notes a new dock mode in the command record. The dock
 * menu leaves out modes the display type disallows, so listing and applying both go through
 * BuildDockModeMenu to translate between menu positions and modes.
 */
#include "properties/CLegendProperty.h"

#include <set>

#include "datamodel/ILegendDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/TableLookRows.h"
#include "tables/ICurveLegend.h"

namespace {

// The legend drawing's change flag of a new dock mode.
constexpr std::size_t kLegendDockedBit = 5;

// The legend's own rows; its table's look is TableLookRow's.
enum class LegendRow : int {
  // Ids start just after kLegendRowBlock, apart from the table look ids, as both sets of rows
  // appear in one list.
  kDockMode = kLegendRowBlock + 1,
  kShowTraceName,
  kShowSolutionName,
  kShowVariationKey,
};
constexpr auto kLegendRows = MakePropRows<LegendRow>({
    {LegendRow::kDockMode, L"DockMode"},
    {LegendRow::kShowTraceName, L"Show Trace Name"},
    {LegendRow::kShowSolutionName, L"Show Solution Name"},
    {LegendRow::kShowVariationKey, L"Show Variation Key"},
});

// The three name switches of a legend's label.
struct LegendNameRow {
  LegendRow id;
  // Getter and setter are member pointers, so ListProps and ApplyToAttribute can both loop over
  // one table; a new switch needs an id, a label and an entry here.
  bool (LegendRenderAttribute::*get)() const;
  void (LegendRenderAttribute::*set)(bool);
};
const LegendNameRow kLegendNameRows[] = {
    {LegendRow::kShowTraceName, &LegendRenderAttribute::GetShowTraceName,
     &LegendRenderAttribute::SetShowTraceName},
    {LegendRow::kShowSolutionName, &LegendRenderAttribute::GetShowSolutionName,
     &LegendRenderAttribute::SetShowSolutionName},
    {LegendRow::kShowVariationKey, &LegendRenderAttribute::GetShowVariationKey,
     &LegendRenderAttribute::SetShowVariationKey},
};

}  // namespace

CLegendProperty::CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource,
                                 IPlotDrawing* legendDrawing)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(legendDrawing)),
      m_pLegendSource(legendSource) {}

CLegendProperty::~CLegendProperty() = default;

// Builds the allowed choices and the map from menu position to dock mode. With four names and mode
// 1 disallowed, positions 0, 1 and 2 map to modes 0, 2 and 3. Without a document or display type
// manager both stay empty.
CLegendProperty::DockModeMenu CLegendProperty::BuildDockModeMenu() const {
  DockModeMenu menu;
  const IDisplayTypeManager* pDispMgr =
      GetPlotDoc() ? GetPlotDoc()->GetDisplayTypeManager() : nullptr;
  if (!KX_ASSERT(pDispMgr)) return menu;
  std::vector<AString> names;
  GetDockModeNames(names);
  std::set<int> excluded;
  pDispMgr->GetDisallowedLegendDockModes(excluded);
  for (int mode = 0; mode < static_cast<int>(names.size()); ++mode) {
    if (excluded.count(mode)) continue;
    // The map entry must come before the push, while the size of choices is still the position the
    // new name will take.
    menu.menuDockModeMap[static_cast<int>(menu.choices.size())] = mode;
    menu.choices.push_back(names[static_cast<std::size_t>(mode)]);
  }
  return menu;
}

void CLegendProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const LegendRenderAttribute* attribute = nullptr;
  if (!m_pLegendSource || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pLegendSource->GetID()) ||
      !attribute)
    return;
  const DockModeMenu menu = BuildDockModeMenu();
  // With no allowed mode the dock row is left out, but the other rows are still listed.
  if (!menu.choices.empty()) {
    std::vector<AString> names;
    GetDockModeNames(names);
    const int mode = attribute->GetDockMode();
    // The stored mode is checked against the full name list, not the allowed one, so a mode that
    // is now disallowed still shows its name.
    const bool known = mode >= 0 && mode < static_cast<int>(names.size());
    list.AddMenuProp(kLegendRows[LegendRow::kDockMode], menu.choices,
                     known ? names[static_cast<std::size_t>(mode)] : AString(), kEditable);
  }
  for (const LegendNameRow& row : kLegendNameRows)
    list.AddCheckboxProp(kLegendRows[row.id], (attribute->*row.get)(), kEditable);
  AddTableLookProps(list, attribute->GetTableAttribute(),
                    kTableLookRows.Label(TableLookRow::kBodyFont));
}

// Returns the size of the whole vector, including entries the caller had already put in.
int CLegendProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (m_pLegendSource)
    AppendAttributeForEdit<LegendRenderAttribute>(GetPlotDoc(), m_pLegendSource->GetID(),
                                                  attributes);
  return static_cast<int>(attributes.size());
}

bool CLegendProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                       CPlotVelmarCommandInfo* record, long ownerID) {
  auto* legend = dynamic_cast<LegendRenderAttribute*>(&clone);
  if (!KX_ASSERT(legend && "the legend server edits the legend's render attribute")) return false;
  bool applied = false;
  for (const Property* row : props) {
    // Table look rows are tried first; a row handled there skips the legend's own ids.
    if (ApplyTableLookProp(legend->GetTableAttributeForEdit(), *row,
                           kTableLookRows.Label(TableLookRow::kBodyFont), applied))
      continue;
    const LegendRow id = kLegendRows.Of(*row);
    if (id == LegendRow::kDockMode) {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      // The menu value is a position among the allowed modes, not a mode, so the map is built
      // again the way ListProps built the menu. A position not in it asserts and the row is
      // skipped.
      const std::map<int, int> menuDockModeMap = BuildDockModeMenu().menuDockModeMap;
      if (!KX_ASSERT(menuDockModeMap.find(mp->GetMenuValue()) != menuDockModeMap.end())) continue;
      const int mode = menuDockModeMap.at(mp->GetMenuValue());
      // Choosing the current mode again sets no change flags and does not count as applied.
      if (mode == legend->GetDockMode()) continue;
      legend->SetDockMode(mode);
      // The record is optional: without it the mode still changes on the clone, but no flags are
      // set. The second flag also needs the drawing, for its ID.
      if (record) {
        record->SetOwnerChangeFlag(ownerID, ICurveLegend::kDockModeChangedBit);
        if (GetDrawing())
          record->RecordEditedDataSourceWithFlag(kLegendDockedBit, GetDrawing()->GetDrawingID(),
                                                 ownerID);
      }
      applied = true;
      continue;
    }
    for (const LegendNameRow& nameRow : kLegendNameRows) {
      if (id != nameRow.id) continue;
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) break;
      (legend->*nameRow.set)(cp->IsChecked());
      // A switch counts as applied even when its value is the same as before, unlike the dock
      // mode.
      applied = true;
      break;
    }
  }
  // True when at least one row took effect; rows skipped by an assert do not undo the others.
  return applied;
}
