/*
 * Lists and applies the Bode plot's gain checkbox together with the scroller's rows, which
 * ScrollerProps handles for the mediator. Listing only reads the Bode attribute, while the fetch
 * for edit makes it explicit. An apply call brings one cloned attribute: the gain row acts only on
 * a Bode clone, and ScrollerProps is offered the clone whatever its type.
 */
#include "properties/BodeDisplayTypeProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/ScrollerProps.h"
#include "stacked/BodeCurveMediator.h"

namespace {

// The Bode plot's row.
enum class BodeRow : int {
  kGainInDB = kBodeRowBlock + 1,
};
constexpr auto kBodeRows = MakePropRows<BodeRow>({
    {BodeRow::kGainInDB, L"GainIndB"},
});

}  // namespace

BodeDisplayTypeProperty::BodeDisplayTypeProperty(IPlotDoc* doc, BodeCurveMediator* mediator)
    : MediatorTabProperty(doc, mediator, kBodeTab, L"BodeDisplayTypeProperty") {}

BodeDisplayTypeProperty::~BodeDisplayTypeProperty() = default;

void BodeDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                        bool listAll) {
  // Read as the plot inherits it: listing makes no attribute of the plot's own.
  const BodeDisplayTypeAttribute* bode = nullptr;
  if (const IPlotDoc* doc = GetPlotDoc()) doc->GetDocAttribServer().GetAttribute(&bode, -1);
  if (bode == nullptr) return;
  list.AddCheckboxProp(kBodeRows[BodeRow::kGainInDB], bode->GetShowGainInDB(), kEditable);
  ScrollerProps::AddScrollerProps(list, GetMediator(), context, listAll, true);
}

int BodeDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  // The same owner id, -1, that ListProps reads from, so the setting edited is the one shown.
  AppendAttributeForEdit<BodeDisplayTypeAttribute>(GetPlotDoc(), -1, attributes);
  ScrollerProps::AppendScrollerAttributeForEdit(GetMediator(), attributes);
  // Counts the whole list, including entries it already held on entry.
  return static_cast<int>(attributes.size());
}

bool BodeDisplayTypeProperty::ApplyToAttributeWithCommand(IVelmarCommand* command,
                                                          IPlotAttribute& clone, const Props& props,
                                                          CPlotVelmarCommandInfo* record,
                                                          long ownerID) {
  bool gainChanged = false;
  if (auto* bode = dynamic_cast<BodeDisplayTypeAttribute*>(&clone)) {
    for (const Property* row : props) {
      if (kBodeRows.Of(*row) != BodeRow::kGainInDB) continue;
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT_TEXT(cp, "cp")) continue;
      // A checkbox that matches the stored state is skipped, so no change flag is raised for a
      // gain that stays as it was.
      if (cp->IsChecked() == bode->GetShowGainInDB()) continue;
      bode->SetShowGainInDB(cp->IsChecked());
      if (record != nullptr) record->SetOwnerChangeFlag(ownerID, kGainInDBChangedFlag);
      gainChanged = true;
    }
  }
  // Evaluated before the return, not inside it: in the || a changed gain would short-circuit and
  // the scroller's rows would be lost.
  const bool scroller =
      ScrollerProps::ApplyScrollerProps(command, GetMediator(), clone, props, record, ownerID);
  return gainChanged || scroller;
}
