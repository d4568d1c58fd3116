#include "properties/CMiscPlotProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"

namespace {
// The plot-wide settings' owner id.
constexpr long kPlotWide = -1;
// Tells undo and redo that read-outs (the legend among them) need formatting again.
constexpr std::size_t kNumberFormatChanged = 3;
// Read-outs are formatted into fields of this many characters at most; a negative width or
// precision would be taken as a huge one.
}  // namespace

CMiscPlotProperty::CMiscPlotProperty(IPlotDoc* doc)
    : CSingleTabPlotPropertyServer(doc, nullptr, nullptr) {}

CMiscPlotProperty::~CMiscPlotProperty() = default;

AString CMiscPlotProperty::GetDisplayName() const { return NameAfterOwner(L"General"); }

void CMiscPlotProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const PlotRenderAttribute* attribute = nullptr;
  if (!GetPlotDoc() || !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, kPlotWide) ||
      !attribute)
    return;
  list.AddColorProp(L"Back Color", static_cast<long>(attribute->GetBackgroundColor()), kEditable);
  list.AddColorProp(L"Plot Area Color", static_cast<long>(attribute->GetContrastColor()),
                    kEditable);
  list.AddProp(kHeadingPropKind, L"Marker/Other Number Format", AString(), MakePropFlags(8));
  AddIntNumberProp(list, attribute->GetFieldWidth(), L"Field Width", kEditable);
  AddIntNumberProp(list, attribute->GetPrecision(), L"Precision", kEditable);
  list.AddCheckboxProp(L"Use Scientific Notation", attribute->GetUseScientificNotation(),
                       kEditable);
}

int CMiscPlotProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  AppendAttributeForEdit<PlotRenderAttribute>(GetPlotDoc(), kPlotWide, attributes);
  return static_cast<int>(attributes.size());
}

bool CMiscPlotProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                         CPlotVelmarCommandInfo* record, long ownerID) {
  auto* attribute = dynamic_cast<PlotRenderAttribute*>(&clone);
  if (!attribute) return false;
  auto numberFormatChanged = [&] {
    if (record) record->SetOwnerChangeFlag(ownerID, kNumberFormatChanged);
  };
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Back Color" || name == L"Plot Area Color") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      if (name == L"Back Color")
        attribute->SetBackgroundColor(cp->GetColor());
      else
        attribute->SetContrastColor(cp->GetColor());
    } else if (name == L"Field Width" || name == L"Precision") {
      int value = 0;
      const SettingRange& range =
          name == L"Field Width" ? SettingRanges::kFieldWidth : SettingRanges::kPrecision;
      if (!GetSettingFromNumberProp(value, *row, range)) continue;
      if (name == L"Field Width")
        attribute->SetFieldWidth(value);
      else
        attribute->SetPrecision(value);
      numberFormatChanged();
    } else if (name == L"Use Scientific Notation") {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      attribute->SetUseScientificNotation(cp->IsChecked());
      numberFormatChanged();
    } else {
      continue;
    }
    applied = true;
  }
  return applied;
}
