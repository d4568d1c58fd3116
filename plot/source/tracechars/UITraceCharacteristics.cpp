/*
 * Lists a trace characteristic as property rows and turns edited rows back into a definition.
 * Listing and editing both look up the data source by ID and work on a copy of its parameters;
 * without a source there are no rows and edits are refused. An edit collects name, arguments and
 * range in local copies and writes to the source only in its last step, so a refusal on the way
 * leaves the characteristic as it was.
 */
#include "tracechars/UITraceCharacteristics.h"

#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "kxface/prop/IPropEditor.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

namespace {

namespace tcu = TraceCharacteristicsUtils;

const wchar_t* const kNameProp = L"Name";
const wchar_t* const kFunctionProp = L"Function";
// Bit 8 on every row; the function's name is read-only too (bit 3).
constexpr std::uint32_t kNameFlags = 256;
constexpr std::uint32_t kFunctionFlags = 256 | 8;
constexpr int kSpecifiedRange = 1;
constexpr int kUnknownRange = 3;

// The constant exists for the side effect of its initializer, which gives the manager Make as a
// callback, so the manager can create these servers without naming the class.
const bool kTraceCharacteristicsServersInstalled = [] {
  TraceCharacteristicsMgr::SetPropServerMaker(&UITraceCharacteristics::Make);
  return true;
}();

bool IsRangeRow(const AString& name) {
  return name.EqualsNoCase(tcu::kRangeProp) || name.EqualsNoCase(tcu::kStartOfRangeProp) ||
         name.EqualsNoCase(tcu::kEndOfRangeProp);
}

// The arguments with the changed rows of the same name and kind in their places; false when
// none was replaced.
bool ReplaceArguments(PropList& args, const std::vector<const Property*>& changed) {
  // Built beside args, not in place, because the rows not replaced are cloned from args, which
  // must stay intact until the end. With arguments A, B, C and a changed B the result is A, new B,
  // C, so the order is kept.
  PropList replaced(args.GetUndoableState());
  bool any = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Property* taken = &args[i];
    for (const Property* prop : changed) {
      if (!prop->PropertyName().EqualsNoCase(args[i].PropertyName())) continue;
      if (!KX_ASSERT(prop->GetKind() == args[i].GetKind() &&
                     "An argument keeps the kind of property it has")) {
        continue;
      }
      // The search goes on after a match, so the last of several changed rows with the same name
      // wins.
      taken = prop;
      any = true;
    }
    replaced.AddClone(*taken);
  }
  if (any) args = replaced;
  return any;
}

}  // namespace

UITraceCharacteristics::UITraceCharacteristics(long id, TraceCharacteristicsMgr* mgr)
    : m_id(id), m_pMgr(mgr) {}

UITraceCharacteristics::~UITraceCharacteristics() = default;

std::unique_ptr<IPropServer> UITraceCharacteristics::Make(long id, TraceCharacteristicsMgr& mgr) {
  return std::make_unique<UITraceCharacteristics>(id, &mgr);
}

bool UITraceCharacteristics::AddToTabs(IPropEditor& editor) {
  return editor.AddServerToTab(this, kTabType);
}

void UITraceCharacteristics::GetProps(PropList& list, IDesignEditorInstance* context, int tabType) {
  GetProps(list, context, tabType, false);
}

void UITraceCharacteristics::GetProps(PropList& list, IDesignEditorInstance*, int tabType,
                                      bool listAll) {
  const TraceCharacteristicsDataSource* source = m_pMgr ? m_pMgr->GetDataSource(m_id) : nullptr;
  // A source is found only through a manager, so past this check m_pMgr can be dereferenced.
  if (tabType != kTabType || !source) return;
  TraceCharacteristicsParameters definition;
  source->GetParameters(definition);
  list.AddTextProp(kNameProp, definition.GetName(), MakePropFlags(kNameFlags));
  list.AddTextProp(kFunctionProp, definition.GetFunctionName(), MakePropFlags(kFunctionFlags));
  // An eye measurement measures the whole eye: no arguments, no range.
  if (tcu::IsEyeMeasurementFunction(definition.GetFunctionName(), *m_pMgr)) return;
  PropList args;
  definition.GetFunctionArgs(args);
  for (std::size_t i = 0; i < args.size(); ++i) list.AddClone(args[i]);
  TraceCharacteristicsRangeParameters range;
  definition.GetRangeParameters(range);
  // The range is a local copy: filling in the plot's x range changes what is listed, not the
  // stored definition.
  if (listAll && (range.GetType() == 0 || range.GetType() == 2))
    tcu::SetRangeToPlotXRange(range, *m_pMgr);
  tcu::AddRangeProps(list, range, *m_pMgr, listAll);
}

AString UITraceCharacteristics::GetDisplayName() const {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  const IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  // Without an owner the title starts with the colon, and without a manager it ends with it.
  AString title = owner ? owner->GetOwnerName() : AString();
  title += L":";
  if (m_pMgr) title += m_pMgr->GetName(m_id);
  return title;
}

bool UITraceCharacteristics::DoesPropExist(const AString& name) {
  PropList list(1);
  // Listing everything makes the start and end rows count as existing whatever the range type is.
  // The null context is fine because GetProps does not use it.
  GetProps(list, nullptr, kTabType, true);
  return list.DoesPropExist(name);
}

void UITraceCharacteristics::ShowMessages() {
  // Without a desktop or a UI service nothing is shown; the caller still learns of the refusal
  // from the false that ApplyPropChanges returns.
  IDesktop* desktop = GetGlobalIDesktop();
  if (IUIService* ui = desktop ? desktop->GetUIService() : nullptr)
    ui->ShowMessages(0, 0, 0, AString());
}

bool UITraceCharacteristics::ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command,
                                              int tabType) {
  if (tabType != kTabType) return false;
  if (!KX_ASSERT_TEXT(!propChanges.empty(), "propChanges.size() > 0")) return false;
  TraceCharacteristicsDataSource* source = m_pMgr ? m_pMgr->GetDataSourceForEdit(m_id) : nullptr;
  if (!source) return false;
  TraceCharacteristicsParameters definition;
  source->GetParameters(definition);

  std::vector<const Property*> changed;
  for (const PropChange& change : propChanges)
    if ((change.m_flags & PropChange::kValueChanged) && change.m_pProp)
      changed.push_back(change.m_pProp);

  // The name first: one another item of the plot has refuses everything.
  const Property* nameRow = nullptr;
  for (const Property* prop : changed) {
    if (!prop->PropertyName().EqualsNoCase(kNameProp)) continue;
    if (KX_ASSERT(prop->GetKind() == kTextPropKind && "The name is a text")) nameRow = prop;
  }
  if (nameRow && !m_pMgr->IsNameUnique(nameRow->GetValueText())) {
    ShowMessages();
    return false;
  }
  // Only rows flagged as changed are counted, so a new name together with one argument goes on
  // below and is written in the same call as the argument.
  if (nameRow && changed.size() == 1) {
    source->SetName(command, nameRow->GetValueText());
    return true;
  }
  if (nameRow) definition.SetName(nameRow->GetValueText());

  PropList args;
  definition.GetFunctionArgs(args);
  if (ReplaceArguments(args, changed)) definition.SetFunctionArgs(args);

  TraceCharacteristicsRangeParameters range;
  definition.GetRangeParameters(range);
  // Starts false so that an edit without range rows skips the validation below and cannot be
  // refused because of the range already stored.
  bool rangeSet = false;
  for (const Property* prop : changed) {
    const AString& name = prop->PropertyName();
    if (!IsRangeRow(name)) continue;
    if (name.EqualsNoCase(tcu::kRangeProp)) {
      const auto* menu = dynamic_cast<const MenuProp*>(prop);
      // A row of the wrong kind or with an unknown type is reported and skipped, and the rest of
      // the edit goes on; a start or end value that cannot be applied refuses everything.
      if (!KX_ASSERT(menu && "The range type is a menu")) continue;
      const int type = TraceCharacteristicsRangeParameters::TypeFromName(menu->GetSelectedText());
      if (!KX_ASSERT(type != kUnknownRange && "The range menu offers no unknown type")) continue;
      range.SetType(type);
      if (type == kSpecifiedRange) {
        // Gives the newly chosen type both of its ends, even when the edit brings no start or end
        // row.
        tcu::SetRangeToPlotXRange(range, *m_pMgr);
        rangeSet = true;
      }
      continue;
    }
    if (!KX_ASSERT(prop->GetKind() == kValuePropKind && "A range's start and end are values"))
      continue;
    if (!tcu::ApplyRangeValueProp(range, rangeSet, *prop, *m_pMgr)) {
      ShowMessages();
      return false;
    }
  }
  // Validated only after all rows are in, because a state in between may be invalid: moving 0..1
  // to 5..9 can pass through 5..1.
  if (rangeSet && !range.Validate(*m_pMgr)) {
    ShowMessages();
    return false;
  }
  definition.SetRangeParameters(range);
  // One call carries the name, the arguments and the range, so they change together under one
  // command.
  source->SetParameters(command, definition);
  return true;
}
