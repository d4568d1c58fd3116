/*
 * Lists and applies the colour map, scaling and mask of one trace's contour. All three live in a
 * single CContourAttribute, which is looked up by the trace ID and not by the data source's ID;
 * the data source supplies the units of the scaling values. Listing and applying both branch on
 * the tab type, and a tab type other than the two served here asserts and changes nothing. Colour
 * map and scaling rows go through helpers defined elsewhere, while the mask rows are built and
 * read back here, matched by the ids of one row table.
 */
#include "properties/CContourProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CContourAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IContourDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/ContourPropRows.h"
#include "properties/EyeMaskImportBtnClient.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/TransparencyBtnClient.h"

namespace {

// The rows of a contour's mask.
enum class ContourMaskRow : int {
  // Numbered on from the block base, so kMaskTransparency is base + 5. ListMaskProps and
  // ApplyMaskProps both go by these ids, and a new row needs handling in each.
  kImportMask = kContourMaskRowBlock + 1,
  kShowMask,
  kMaskFillColor,
  kMaskOutlineColor,
  kMaskTransparency,
};
constexpr auto kContourMaskRows = MakePropRows<ContourMaskRow>({
    {ContourMaskRow::kImportMask, L"Import Mask..."},
    {ContourMaskRow::kShowMask, L"Show Mask"},
    {ContourMaskRow::kMaskFillColor, L"Mask Fill Color"},
    {ContourMaskRow::kMaskOutlineColor, L"Mask Outline Color"},
    {ContourMaskRow::kMaskTransparency, L"Mask Trans"},
});

}  // namespace

// The base gets a null drawing, since this server stands for a trace: its display name and its
// attribute both come from the trace ID.
CContourProperty::CContourProperty(IPlotDoc* doc, IPlotDataSource* source, long traceID)
    : CPlotPropertyServer(doc, source, nullptr), m_traceID(traceID) {}

CContourProperty::~CContourProperty() = default;

// Joins the owner's name and the trace's name: an owner name of "Eye" and a trace "V1" give "Eye:
// Plot V1". Without a plot owner the text ends after "Plot ".
AString CContourProperty::GetDisplayName() const {
  const IPlotOwner* owner = GetPlotDoc() != nullptr ? GetPlotDoc()->GetPlotOwner() : nullptr;
  AString name = GetOwnerName();
  name += L": Plot ";
  if (owner != nullptr) name += owner->GetTraceName(m_traceID);
  return name;
}

int CContourProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kContourTab);
  const IPlotOwner* owner = GetPlotDoc() != nullptr ? GetPlotDoc()->GetPlotOwner() : nullptr;
  // The mask tab depends on the owner's answer for this trace. Without an owner the assertion
  // yields false, HasMask is not called, and the contour tab stands alone.
  if (KX_ASSERT_TEXT(owner != nullptr, "plotowner") && owner->HasMask(m_traceID))
    tabTypes.push_back(kMaskTab);
  return static_cast<int>(tabTypes.size());
}

// Falls back to knone when the data source is null or isn't a contour source. Listing and applying
// both take their units from here, so a scaling value is read back in the unit it was shown in.
Units::FullUnitType CContourProperty::GetValueUnits() const {
  const auto* contour = dynamic_cast<const IContourDataSource*>(GetDataSource());
  return contour != nullptr ? contour->GetValueUnits() : Units::knone;
}

void CContourProperty::GetProps(PropList& list, IDesignEditorInstance*, int tabType, bool listAll) {
  if (tabType == kContourTab)
    ListContourProps(list, listAll);
  else if (tabType == kMaskTab)
    ListMaskProps(list);
  else
    KX_ASSERT_TEXT(!"a contour tab", "0");
}

// The mask rows come first here, and they are listed without asking the owner whether the trace
// has a mask.
void CContourProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  ListMaskProps(list);
  ListContourProps(list, listAll);
}

void CContourProperty::ListContourProps(PropList& list, bool listAll) {
  const CContourAttribute* attribute = nullptr;
  if (GetPlotDoc() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_traceID) || !attribute)
    return;
  // Checked before any row is added, because the scaling rows need the source's units; a wrong
  // source therefore lists no colour map rows either.
  if (!KX_ASSERT_TEXT(dynamic_cast<const IContourDataSource*>(GetDataSource()) != nullptr, "cds"))
    return;
  AddColorMapProps(list, attribute->GetColorMap(), listAll);
  AddAxisScalingProps(list, attribute->GetScaling(), GetValueUnits(), listAll);
}

void CContourProperty::ListMaskProps(PropList& list) {
  const CContourAttribute* attribute = nullptr;
  if (GetPlotDoc() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_traceID) || !attribute)
    return;
  const EyeMaskAttribute& mask = attribute->GetMask();
  // The button's client carries the value for this row: ApplyMaskProps later takes the mask
  // definition from it, not from the row's text.
  list.AddButtonProp(kContourMaskRows[ContourMaskRow::kImportMask], new EyeMaskImportBtnClient,
                     AString(), kEditable);
  list.AddCheckboxProp(kContourMaskRows[ContourMaskRow::kShowMask], mask.GetShowMask(), kEditable);
  list.AddColorProp(kContourMaskRows[ContourMaskRow::kMaskFillColor],
                    static_cast<long>(mask.GetMaskFillColor()), kEditable);
  list.AddColorProp(kContourMaskRows[ContourMaskRow::kMaskOutlineColor],
                    static_cast<long>(mask.GetMaskOutlineColor()), kEditable);
  // The client starts from the current transparency, so applying the row untouched hands back the
  // value it was made with.
  list.AddButtonProp(kContourMaskRows[ContourMaskRow::kMaskTransparency],
                     new TransparencyBtnClient(mask.GetMaskTransparency()), AString(), kEditable);
}

// Uses the trace ID, the same key the listing reads under, so the attribute edited is the one
// shown.
int CContourProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  AppendAttributeForEdit<CContourAttribute>(GetPlotDoc(), m_traceID, attributes);
  return static_cast<int>(attributes.size());
}

bool CContourProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand*, IPlotAttribute& clone,
                                                        const Props& props,
                                                        CPlotVelmarCommandInfo* record,
                                                        long ownerID, int tabType) {
  auto* attribute = dynamic_cast<CContourAttribute*>(&clone);
  if (tabType == kContourTab) {
    if (attribute == nullptr) return false;
    // Both helpers run before their results are combined. Joining the calls directly with || would
    // skip the scaling rows whenever a colour row had been applied.
    const bool colors = ApplyColorMapProps(props, attribute->GetColorMapForEdit());
    const bool levels =
        ApplyAxisScalingProps(props, attribute->GetScalingForEdit(), GetValueUnits());
    // A change of colours alone records just the edited source; the colour key flag is added only
    // when the scaling changed too or by itself.
    if ((colors || levels) && record != nullptr) {
      record->RecordEditedSource(m_traceID, ownerID);
      if (levels) record->SetContourColorKeyScaleChanged(1);
    }
    return colors || levels;
  }
  if (tabType == kMaskTab)
    return attribute != nullptr && ApplyMaskProps(props, attribute->GetMaskForEdit());
  KX_ASSERT_TEXT(!"a contour tab", "0");
  return false;
}

// Returns true if at least one row was applied. A continue inside the switch moves on to the next
// row, so a row of the wrong kind is dropped without stopping the batch.
bool CContourProperty::ApplyMaskProps(const Props& props, EyeMaskAttribute& mask) {
  bool applied = false;
  for (const Property* row : props) {
    const ContourMaskRow id = kContourMaskRows.Of(*row);
    switch (id) {
      case ContourMaskRow::kShowMask: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        mask.SetShowMask(cp->IsChecked());
        applied = true;
        break;
      }
      case ContourMaskRow::kMaskFillColor:
      case ContourMaskRow::kMaskOutlineColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        const bool fill = id == ContourMaskRow::kMaskFillColor;
        // A colour equal to the current one doesn't count as applied, so a batch holding only
        // unchanged colours returns false. The show switch has no such test and counts every time.
        if (cp->GetColor() == (fill ? mask.GetMaskFillColor() : mask.GetMaskOutlineColor()))
          continue;
        if (fill)
          mask.SetMaskFillColor(cp->GetColor());
        else
          mask.SetMaskOutlineColor(cp->GetColor());
        applied = true;
        break;
      }
      case ContourMaskRow::kImportMask: {
        const auto* button = dynamic_cast<const ButtonProp*>(row);
        const auto* pClient = button != nullptr
                                  ? dynamic_cast<const EyeMaskImportBtnClient*>(button->GetClient())
                                  : nullptr;
        if (!KX_ASSERT(pClient)) continue;
        // Replaces the mask's whole definition with the one held by the button's client.
        mask.GetMaskDefinitionForEdit() = pClient->GetMaskDefinition();
        applied = true;
        break;
      }
      case ContourMaskRow::kMaskTransparency: {
        const auto* button = dynamic_cast<const ButtonProp*>(row);
        const auto* pClient = button != nullptr
                                  ? dynamic_cast<const TransparencyBtnClient*>(button->GetClient())
                                  : nullptr;
        // The setter can refuse a value by returning false, and the row then doesn't count as
        // applied.
        if (!KX_ASSERT(pClient) || !mask.SetMaskTransparency(pClient->GetTransparency())) continue;
        applied = true;
        break;
      }
    }
  }
  return applied;
}
