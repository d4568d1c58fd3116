/*
 * Lists and applies the rows that choose between stacks fitted to the view and stacks of a fixed
 * pixel height. Both settings live in one plot-wide attribute. While auto fit is on, the stored
 * height can differ from what is on screen, so listing and applying each first bring a clone up to
 * date from the active view. Listing throws its clone away afterwards; applying works on the clone
 * its caller passed in.
 */
#include "properties/StackLayoutPropUtil.h"

#include <algorithm>
#include <memory>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/PropRowFlags.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/StackedUtil.h"

namespace StackLayoutPropUtil {

StackedLayoutModeAttribute* GetStackedLayoutModeAttributeForEdit(IPlotDoc* doc) {
  StackedLayoutModeAttribute* pSLMA = AttributeForEdit<StackedLayoutModeAttribute>(doc, -1);
  KX_ASSERT_TEXT(pSLMA, "pSLMA");
  return pSLMA;
}

bool ReadAutoFitRow(const Property& row, bool& autoFit) {
  // False means that autoFit was not written, so callers must test the result before using the
  // value.
  if (kStackRows.Of(row) != StackRow::kAutoFitStacks) return false;
  const auto* cp = dynamic_cast<const CheckboxProp*>(&row);
  if (!KX_ASSERT_TEXT(cp, "cp")) return false;
  autoFit = cp->IsChecked();
  return true;
}

void SynchronizeStackHeight(StackedLayoutModeAttribute& attribute,
                            BaseStackedCurveMediator* mediator) {
  // With auto fit off the height is the user's own setting and must not be overwritten by a
  // measured one.
  if (!attribute.GetAutoFitMode() || mediator == nullptr) return;
  IPlotDoc* doc = mediator->GetPlotDocForEdit();
  const auto* view =
      doc != nullptr ? dynamic_cast<const IPlotRefreshContext*>(doc->GetActiveView(true)) : nullptr;
  // Without a view or a stack there is nothing to measure, and the height already stored stays.
  if (view == nullptr || mediator->GetStackGroupManager().GetNumStacks() == 0) return;
  const int logical = StackedUtil::GetCurrentStackHeight(*mediator, *view);
  // Both edges are converted in place and then subtracted, which cancels any offset of the screen
  // origin: edges landing at 30 and 70 give a height of 40.
  int top = 0, bottom = logical;
  view->LogicalToScreenY(view->GetScreenDevice(), top);
  view->LogicalToScreenY(view->GetScreenDevice(), bottom);
  // Rows fitted into a window too small or too tall for a fixed height take the nearest one the
  // setting keeps, so that leaving auto fit keeps rows as near as it can.
  const SettingRange& range = SettingRanges::kStackHeight;
  attribute.SetStackHeightInPixels(std::clamp(bottom - top, range.Lowest(), range.Highest()));
}

void AddStackLayoutProps(PropList& list, BaseStackedCurveMediator* mediator, IDesignEditorInstance*,
                         bool listAll, bool heading) {
  // The rows show the height the rows have now; listing leaves the plot's setting as it is.
  const IPlotDoc* doc = mediator != nullptr ? mediator->GetPlotDoc() : nullptr;
  const StackedLayoutModeAttribute* stored = nullptr;
  if (doc != nullptr) doc->GetDocAttribServer().GetAttribute(&stored, -1);
  if (!KX_ASSERT_TEXT(stored, "pSLMA")) return;
  // The height is brought up to date on a private copy, which the unique_ptr deletes on every way
  // out.
  std::unique_ptr<StackedLayoutModeAttribute> pSLMA(stored->CloneAttribute());
  SynchronizeStackHeight(*pSLMA, mediator);
  if (heading)
    list.AddProp(kHeadingPropKind, kStackRows[StackRow::kStackLayout], AString(), kHeading);
  list.AddCheckboxProp(kStackRows[StackRow::kAutoFitStacks], pSLMA->GetAutoFitMode(), kEditable);
  // While the stacks are fitted, a fixed height has no effect, so its row appears only on request.
  if (pSLMA->GetAutoFitMode() && !listAll) return;
  const int stackHt = pSLMA->GetStackHeightInPixels();
  KX_ASSERT_TEXT(stackHt > 0, "stackHt > 0");
  list.AddNumberProp(kStackRows[StackRow::kStackHeight], stackHt, true, Units::knone, kEditable);
}

bool ApplyStackLayoutProps(IPlotAttribute& clone, const std::vector<Property*>& props,
                           CPlotVelmarCommandInfo* record, long ownerID,
                           BaseStackedCurveMediator* mediator) {
  auto* attribute = dynamic_cast<StackedLayoutModeAttribute*>(&clone);
  if (attribute == nullptr) return false;
  // The rows the user edited start from the height they were listed with.
  SynchronizeStackHeight(*attribute, mediator);
  bool applied = false;
  for (const Property* row : props) {
    bool autoFit = false;
    if (ReadAutoFitRow(*row, autoFit)) {
      // Switching auto fit off keeps the height measured above, unless a height row in the same
      // list replaces it.
      attribute->SetAutoFitMode(autoFit);
      if (record != nullptr) record->SetOwnerChangeFlag(ownerID, kAutoFitChangedBit);
      applied = true;
    } else if (kStackRows.Of(*row) == StackRow::kStackHeight) {
      const auto* np = dynamic_cast<const NumberProp*>(row);
      if (!KX_ASSERT_TEXT(np, "np")) continue;
      // A height the range refuses (a fraction too) is said and changes nothing.
      int height = 0;
      // A refused height raises no flag and does not count as applied, but the remaining rows are
      // still handled.
      if (!CPlotPropertyServer::GetSettingFromNumberProp(height, *np, SettingRanges::kStackHeight))
        continue;
      attribute->SetStackHeightInPixels(height);
      if (record != nullptr) record->SetOwnerChangeFlag(ownerID, kStackHeightChangedBit);
      applied = true;
    }
  }
  return applied;
}

}  // namespace StackLayoutPropUtil
