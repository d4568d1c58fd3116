/*
 * Lists, applies and collects the settings of a polar chart's rho axis. Each of the three
 * operations first goes from the document through its display type manager and curve mediator to
 * the polar curve group, which owns the rho axis attribute. The attribute holds lengths of the
 * axis in SI values, while the rows show them in its display unit, so listing converts from SI and
 * applying converts back. Applying works on a clone, row by row, then checks the resulting range
 * as a whole and may refuse the edit with a message.
 */
#include "properties/CPolarRhoAxisProperty.h"

#include <cmath>

#include "datamodel/PlotMessagePoster.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/AttributeMessages.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotType.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/SettingRanges.h"
#include "polar/IPolarCurveMediator.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a polar plot's rho axis.
enum class RhoAxisRow : int {
  // The ids run from kPolarRhoRowBlock + 1 to + 9. They share property lists with the rows of the
  // servers that use this class, so the blocks must not overlap.
  kRhoValueSettings = kPolarRhoRowBlock + 1,
  kAutoScale,
  kMinScale,
  kMaxScale,
  kRho,
  kSpacing,
  kManualUnits,
  kAutoUnits,
  kUnits,
};
constexpr auto kRhoAxisRows = MakePropRows<RhoAxisRow>({
    {RhoAxisRow::kRhoValueSettings, L"Rho value settings"},
    {RhoAxisRow::kAutoScale, L"Auto Scale"},
    {RhoAxisRow::kMinScale, L"Min Scale"},
    {RhoAxisRow::kMaxScale, L"Max Scale"},
    {RhoAxisRow::kRho, L"Rho"},
    {RhoAxisRow::kSpacing, L"Spacing"},
    {RhoAxisRow::kManualUnits, L"Manual Units"},
    {RhoAxisRow::kAutoUnits, L"Auto Units"},
    {RhoAxisRow::kUnits, L"Units"},
});

}  // namespace

namespace {

// The record's source flags of the rho rows: the range, and automatic scaling switched on.
constexpr std::size_t kRhoRangeChanged = 0;
// Like the flag above, this is passed as a bit number, not as a mask.
constexpr std::size_t kRhoAutoScaleOn = 4;
// The unit type the host's unit library reads a manual unit's name with.
constexpr Units::UnitType kRhoUnitNameType = static_cast<Units::UnitType>(15);

// The names of the units of the unit's family.
std::vector<AString> RhoUnitChoices(Units::FullUnitType unit) {
  // Used both to fill the "Units" menu and to turn its selected index back into a name, so both
  // sides must get the same list in the same order.
  return Units::GetTypeChoices(Units::ConvertToUnitType(unit), true);
}

// Empty for a unit that has no definition.
AString RhoUnitName(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  return definition != nullptr ? definition->GetUnitString() : AString();
}

// On false the value is left untouched and the caller skips the row.
bool RhoNumber(double& value, const Property& row) {
  const auto* np = dynamic_cast<const NumberProp*>(&row);
  if (!KX_ASSERT(np)) return false;
  value = np->GetNumber();
  return true;
}

}  // namespace

CPolarRhoAxisProperty::~CPolarRhoAxisProperty() = default;

// Each step accepts a null from the one before, so a null document, a manager of another type or a
// mediator that is not polar all end in a null group.
PolarCurveGroup* CPolarRhoAxisProperty::GetPolarCurveGroup(IPlotDoc* doc) {
  auto* manager = doc != nullptr
                      ? dynamic_cast<BaseDisplayTypeManager*>(doc->GetDisplayTypeManager())
                      : nullptr;
  auto* mediator = manager != nullptr
                       ? dynamic_cast<IPolarCurveMediator*>(manager->GetCurveMediatorForEdit())
                       : nullptr;
  return mediator != nullptr ? mediator->GetPolarCurveGroup() : nullptr;
}

void CPolarRhoAxisProperty::GetProps(PropList& list, IPlotDoc* doc, bool listAll) {
  const PolarCurveGroup* group = GetPolarCurveGroup(doc);
  const PolarRhoAxisAttribute* rho = group != nullptr ? group->GetRhoAxisAttribute() : nullptr;
  // A null document also ends here, since it gives no group. The code below can therefore use doc
  // without a test.
  if (rho == nullptr) return;
  list.AddProp(kHeadingPropKind, kRhoAxisRows[RhoAxisRow::kRhoValueSettings], AString(), kHeading);
  double min = 0.0, max = 1.0;
  // GetRhoRange answers true for a manual range, hence the negation. The call also fills min and
  // max, so it has to come before the number rows that show them.
  list.AddCheckboxProp(kRhoAxisRows[RhoAxisRow::kAutoScale], !rho->GetRhoRange(min, max),
                       kEditable);
  Units::FullUnitType unit = Units::knone;
  // True when the unit was set by hand. The unit it fills in is used for the numbers below in both
  // cases.
  const bool manualUnits = rho->GetDisplayUnits(unit);
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  const long plotType =
      KX_ASSERT_TEXT(manager != nullptr, "iDispTypeMgr") ? manager->GetPlotType() : 0;
  // A radiation pattern offers both ends of the range. Other plot types get the single "Rho" row,
  // which shows the upper end.
  if (plotType == kPTRadiationPatternPlot) {
    list.AddNumberProp(kRhoAxisRows[RhoAxisRow::kMinScale], Units::ConvertFromSIAsShown(min, unit),
                       false, Units::knone, kEditable);
    list.AddNumberProp(kRhoAxisRows[RhoAxisRow::kMaxScale], Units::ConvertFromSIAsShown(max, unit),
                       false, Units::knone, kEditable);
  } else {
    list.AddNumberProp(kRhoAxisRows[RhoAxisRow::kRho], Units::ConvertFromSIAsShown(max, unit),
                       false, Units::knone, kEditable);
  }
  double spacing = 0.0;
  rho->GetTickSpacing(spacing);
  list.AddNumberProp(kRhoAxisRows[RhoAxisRow::kSpacing], Units::ConvertFromSIAsShown(spacing, unit),
                     false, Units::knone, kEditable);
  list.AddProp(kHeadingPropKind, kRhoAxisRows[RhoAxisRow::kManualUnits], AString(), kHeading);
  list.AddCheckboxProp(kRhoAxisRows[RhoAxisRow::kAutoUnits], !manualUnits, kEditable);
  // With automatic units the menu still shows the current unit but is read-only, unless the caller
  // asks for all rows to be listed.
  list.AddMenuProp(kRhoAxisRows[RhoAxisRow::kUnits], RhoUnitChoices(unit), RhoUnitName(unit),
                   manualUnits || listAll ? kEditable : kEditableReadOnly);
}

bool CPolarRhoAxisProperty::ApplyPropsToAttribute(IPlotAttribute& clone,
                                                  const CPlotPropertyServer::Props& props,
                                                  CPlotVelmarCommandInfo* record, long ownerID,
                                                  IPlotDoc* doc) {
  // The group is needed for the grid source that the flags are recorded on. The values themselves
  // are written to the clone, not to the group's attribute.
  const PolarCurveGroup* group = GetPolarCurveGroup(doc);
  if (!KX_ASSERT_TEXT(group != nullptr, "curvGrp")) return false;
  const PolarGridDataSource* grid = group->GetGridDataSource();
  auto* rho = dynamic_cast<PolarRhoAxisAttribute*>(&clone);
  if (rho == nullptr) return false;
  // Does nothing when there is no record or no grid source; the row's change to the clone still
  // stands.
  auto recordFlag = [&](std::size_t bit) {
    if (record != nullptr && grid != nullptr)
      record->RecordEditedDataSourceWithFlag(bit, grid->GetID(), ownerID);
  };
  // Read once, before any row is applied, because the numbers in the rows were shown in this unit.
  // A "Units" row earlier in the same edit must not change how the numbers after it are converted.
  Units::FullUnitType unit = Units::knone;
  rho->GetDisplayUnits(unit);
  bool applied = false;
  for (const Property* row : props) {
    const RhoAxisRow id = kRhoAxisRows.Of(*row);
    if (!kRhoAxisRows.Lists(id)) continue;  // a row of another server
    double number = 0.0;
    switch (id) {
      case RhoAxisRow::kAutoScale: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        rho->SetAutoMode(cp->IsChecked());
        // Unticking the box changes the mode too but records no flag.
        if (cp->IsChecked()) recordFlag(kRhoAutoScaleOn);
        break;
      }
      case RhoAxisRow::kMinScale:
      case RhoAxisRow::kMaxScale:
      case RhoAxisRow::kRho: {
        if (!RhoNumber(number, *row)) continue;
        // The range is read after the switch and one end is replaced, so the other end goes back
        // as read. With 0 to 1 read and a maximum of 5 in an SI unit, the axis is given 0 to 5.
        rho->SwitchToManualAsShown();
        double min = 0.0, max = 1.0;
        rho->GetRhoRange(min, max);
        if (id == RhoAxisRow::kMinScale)
          min = Units::ConvertToSI(number, unit);
        else
          max = Units::ConvertToSI(number, unit);
        rho->SetManualDataRange(min, max);
        recordFlag(kRhoRangeChanged);
        break;
      }
      case RhoAxisRow::kSpacing: {
        if (!RhoNumber(number, *row)) continue;
        // Converted before the test, so the allowed range is compared in SI and not in the display
        // unit.
        const double spacing = Units::ConvertToSI(number, unit);
        // The axis takes a spacing of its range only: refused here with the range's message.
        if (!SettingRanges::kTickSpacing.Admits(spacing)) {
          PlotUtils::PostMessage(1, AttributeMessages::kDivisionsOutOfRange, -1,
                                 {PlotUtils::MessageNumber(spacing)}, nullptr);
          // Ends the whole edit, not just this row. Rows already taken are in the clone by now, so
          // the false result is what tells the caller of the refusal.
          return false;
        }
        rho->SwitchToManualAsShown();
        rho->SetManualTickSpacing(spacing);
        break;
      }
      case RhoAxisRow::kAutoUnits: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        rho->SetUseDataUnits(cp->IsChecked());
        break;
      }
      case RhoAxisRow::kUnits: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        const std::vector<AString> choices = RhoUnitChoices(unit);
        const int index = mp->GetSelectedIndex();
        // Skips a menu with no selection (a negative index) and an index past the end. With 3
        // choices, 0 to 2 are accepted.
        if (index < 0 || index >= static_cast<int>(choices.size())) continue;
        rho->SetManualUnits(Units::GetFullUnitType(choices[index], kRhoUnitNameType));
        break;
      }
      case RhoAxisRow::kManualUnits:
      case RhoAxisRow::kRhoValueSettings:
        continue;  // not a row this apply takes
    }
    // Reached by the cases that break out of the switch. Those that continue, such as headings and
    // rows of the wrong property type, do not count as applied.
    applied = true;
  }
  // A range or spacing that cannot be drawn on this kind of chart refuses the whole edit.
  std::vector<AString> args;
  const long plotType = doc->GetDisplayTypeManager() != nullptr
                            ? doc->GetDisplayTypeManager()->GetPlotType()
                            : long{kPTRadiationPatternPlot};
  // Tested after the loop because both ends may change in one edit. Going from 0..5 to 10..20
  // passes through 10..5 once the minimum is set, and a test after each row would refuse it. A
  // nonzero answer is the id of the message to post, and args holds its values.
  if (const int problem = rho->ManualRangeProblem(plotType != kPTRadiationPatternPlot, args)) {
    PlotUtils::PostMessage(1, problem, -1, args, nullptr);
    return false;
  }
  return applied;
}

int CPolarRhoAxisProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes,
                                                IPlotDoc* doc) {
  PolarCurveGroup* group = GetPolarCurveGroup(doc);
  if (!KX_ASSERT_TEXT(group != nullptr, "curveGrp")) return static_cast<int>(attributes.size());
  // Without a rho axis attribute the list stays as it was, and its size is still the answer. A
  // caller that already put one attribute in gets 2 when the rho axis's is added.
  if (PolarRhoAxisAttribute* rho = group->GetRhoAxisAttributeForEdit()) attributes.push_back(rho);
  return static_cast<int>(attributes.size());
}
