/*
 * Serves the property rows of one Cartesian axis, on an axis tab and a scaling tab, from its
 * LineAxisRenderAttribute. Listing clones the attribute, fills the clone's manual fields from what
 * the axis shows now and builds the rows from it. Applying refills the clone it is given in the
 * same way, then takes the rows in three passes: the unit, the other rows, and last the moving
 * window. Ranges, spacing, window width and infinity value are kept in SI and shown in the axis's
 * unit, so both directions convert.
 */
#include "properties/CCartesianAxisProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianViewWindowPolicy.h"
#include "datamodel/PlotMessagePoster.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/TextProp.h"
#include "plot/AttributeMessages.h"
#include "plot/BasePlotDrawing.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveGroupMember.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/UnservedCheck.h"

namespace {

// The rows of an axis: its axis tab, then its scaling tab.
enum class AxisRow : int {
  kDisplayName = kCartesianAxisRowBlock + 1,
  kSpecifyName,
  kName,
  kAxisColor,
  kTextFont,
  kWindow,
  kWindowMode,
  kWindowWidth,
  kManualFormat,
  kNumberFormat,
  kFieldWidth,
  kFieldPrecision,
  kAxisScaling,
  kSpecifyMin,
  kMin,
  kSpecifyMax,
  kMax,
  kSpecifySpacing,
  kSpacing,
  kMinorTickDivs,
  kManualUnits,
  kAutoUnits,
  kUnits,
  kInfinityVisualization,
  kMapInfinityMode,
  kMapInfinityTo,
};
// A new row needs an enumerator, a label here and a case in the switches of both ApplyWindowRows
// and ApplyToAttributeOfTabWithCommand: neither switch has a default, and each names the rows it
// leaves to the other.
constexpr auto kAxisRows = MakePropRows<AxisRow>({
    {AxisRow::kDisplayName, L"Display Name"},
    {AxisRow::kSpecifyName, L"Specify Name"},
    {AxisRow::kName, L"Name"},
    {AxisRow::kAxisColor, L"Axis Color"},
    {AxisRow::kTextFont, L"Text Font"},
    {AxisRow::kWindow, L"Window"},
    {AxisRow::kWindowMode, L"Window Mode"},
    {AxisRow::kWindowWidth, L"Window width"},
    {AxisRow::kManualFormat, L"Manual Format"},
    {AxisRow::kNumberFormat, L"Number Format"},
    {AxisRow::kFieldWidth, L"Field Width"},
    {AxisRow::kFieldPrecision, L"Field Precision"},
    {AxisRow::kAxisScaling, L"Axis Scaling"},
    {AxisRow::kSpecifyMin, L"Specify Min"},
    {AxisRow::kMin, L"Min"},
    {AxisRow::kSpecifyMax, L"Specify Max"},
    {AxisRow::kMax, L"Max"},
    {AxisRow::kSpecifySpacing, L"Specify Spacing"},
    {AxisRow::kSpacing, L"Spacing"},
    {AxisRow::kMinorTickDivs, L"Minor Tick Divs"},
    {AxisRow::kManualUnits, L"Manual Units"},
    {AxisRow::kAutoUnits, L"Auto Units"},
    {AxisRow::kUnits, L"Units"},
    {AxisRow::kInfinityVisualization, L"Infinity Visualization"},
    {AxisRow::kMapInfinityMode, L"Map Infinity Mode"},
    {AxisRow::kMapInfinityTo, L"Map Infinity To"},
});

}  // namespace

namespace {

// Labels are formatted into fields of this many characters at most; a negative width or
// precision would be taken as a huge one.

// What an edit changed on the axis, as the curve group reads it back from the change record.
enum AxisChangeBit : std::size_t {
  // These are bit positions for RecordEditedAxisWithFlag, not masks, so they count up by one.
  kRangeBit = 0,
  kScaleBit = 1,
  kSpacingBit = 2,
  kSpacingModeBit = 3,
  kRangeModeBit = 4,
  kNumberFormatBit = 5,
  kUnitsModeBit = 6,
  kUnitsBit = 7,
  kInfinityModeBit = 8,
  kInfinityValueBit = 9,
  kWindowModeBit = 10,
  kWindowWidthBit = 11,
};

// A null drawing, or one that is no curve group member, gives a null group, as dynamic_cast passes
// null through.
const ICurveGroup* GroupOfDrawing(const IPlotDrawing* drawing) {
  const auto* member = dynamic_cast<const ICurveGroupMember*>(drawing);
  return member != nullptr ? member->GetCurveGroup() : nullptr;
}

// Chooses only between two kinds of listed row: a row whose switch is off is still shown, but
// read-only.
PropFlags EditableWhen(bool editable) { return editable ? kEditable : kEditableReadOnly; }

void AddHeading(PropList& list, const PropName& name) {
  list.AddProp(kHeadingPropKind, name, AString(), kHeading);
}

// The scaling menu's choices, by their place in it.
constexpr std::size_t kLinearChoice = 0;
// The two constants must follow the order of ScalingChoices, which is indexed with them when
// listing and compared with them when applying.
constexpr std::size_t kLogChoice = 1;
std::vector<AString> ScalingChoices() { return {L"Linear", L"Log"}; }

// The window menu lists the modes in their own order: a choice's place is its mode.
std::vector<AString> WindowModeChoices() {
  return {L"Axis range", L"Continuous moving window", L"Step moving window"};
}

// An unknown unit gives an empty string rather than an error.
AString UnitString(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  return definition ? definition->GetUnitString() : AString();
}

// A plain number of a row, in SI from the unit.
double ToSI(const NumberProp& row, Units::FullUnitType unit) {
  // For example, 1.5 in a unit of kV becomes 1500.
  return Units::ConvertToSI(row.GetNumber(), unit);
}

// A plain number of a row in SI, or false with the range message where the unit's scale takes
// it past what a double holds (1.7e308 typed in kV): the largest number the unit can show. (The
// range's ends have the axis's own messages for what single precision cannot hold.)
bool TakeSI(double& si, const NumberProp& row, Units::FullUnitType unit, const IPlotDoc* doc) {
  // si is written even when the answer is false, and is then not finite; use it only after true.
  si = ToSI(row, unit);
  if (std::isfinite(si)) return true;
  // The limit is the largest double seen in the row's own unit: about 1.8e308 in SI is about
  // 1.8e305 in kV, and the message gives the range as minus to plus that number.
  const double limit = Units::ConvertFromSI(std::numeric_limits<double>::max(), unit);
  const auto text = [](double number) { return ReadoutText::Number(number, {}); };
  PlotUtils::PostMessage(1, AttributeMessages::kNumberOutOfRange, -1,
                         {text(row.GetNumber()), text(-limit), text(limit)},
                         doc ? doc->GetPlotOwner() : nullptr);
  return false;
}

Units::FullUnitType ManualUnitsOf(const LineAxisRenderAttribute& attribute) {
  // Stays knone when the attribute fills in nothing. After RefreshManualFields has run with an
  // active view, an axis on automatic units answers with the unit it shows now.
  Units::FullUnitType unit = Units::knone;
  attribute.GetManualUnits(unit);
  return unit;
}

}  // namespace

// Forwards with isXAxis false. The flags are all plain bools, so a swapped pair would compile
// unnoticed.
CCartesianAxisProperty::CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* axisDrawing,
                                               bool showInfinityRows, bool showScalingMenu)
    : CCartesianAxisProperty(doc, source, axisDrawing, false, showInfinityRows, showScalingMenu) {}

// The curve group is found once, from the drawing, and may be null; the code that needs it checks
// for that. The window width row starts with its bare label and gets the unit added when the axis
// tab is listed.
CCartesianAxisProperty::CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* axisDrawing, bool isXAxis,
                                               bool showInfinityRows, bool showScalingMenu)
    : CPlotPropertyServer(doc, source, DrawingOf(axisDrawing)),
      m_pAxisDataSource(source),
      m_pCurveGroup(GroupOfDrawing(axisDrawing)),
      m_isXAxis(isXAxis),
      m_showInfinityRows(showInfinityRows),
      m_showScalingMenu(showScalingMenu),
      m_windowWidthRowName(kAxisRows.Label(AxisRow::kWindowWidth)) {}

CCartesianAxisProperty::~CCartesianAxisProperty() = default;

// --- Access

LineAxisRenderAttribute* CCartesianAxisProperty::GetAttributeForEdit() {
  if (!m_pAxisDataSource) return nullptr;
  return AttributeForEdit<LineAxisRenderAttribute>(GetPlotDoc(), m_pAxisDataSource->GetID());
}

// Null without a document, without an active view, or when the view is not a refresh context.
const IPlotRefreshContext* CCartesianAxisProperty::GetActiveView() const {
  const IPlotDoc* doc = GetPlotDoc();
  return doc ? dynamic_cast<const IPlotRefreshContext*>(doc->GetActiveView(true)) : nullptr;
}

// Null when there is no group or the group is not a Cartesian one; the window rows then count as
// not applicable.
const ICartesianCurveGroup* CCartesianAxisProperty::GetCartesianGroup() const {
  return dynamic_cast<const ICartesianCurveGroup*>(m_pCurveGroup);
}

int CCartesianAxisProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (LineAxisRenderAttribute* attribute = GetAttributeForEdit()) attributes.push_back(attribute);
  return static_cast<int>(attributes.size());
}

// Replaces what the vector held, unlike GetAttributesForEdit, which appends to it.
int CCartesianAxisProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kAxisTab);
  tabTypes.push_back(kScalingTab);
  return static_cast<int>(tabTypes.size());
}

// --- Listing

void CCartesianAxisProperty::RefreshManualFields(LineAxisRenderAttribute& attribute) {
  // Overwrites only the fields whose mode is automatic; what the user specified is kept. Listing
  // and applying both call this on a clone, so an edit starts from the numbers the rows showed.
  // The data source must not be null, which both callers check first.
  const Units::FullUnitType unit = m_pAxisDataSource->GetAxisUnits();
  const IPlotRefreshContext* pView = GetActiveView();
  // Without an active view no field is refilled, and the stored manual values are used as they
  // are.
  if (!KX_ASSERT(pView)) return;
  double min = 0.0, max = 0.0;
  m_pAxisDataSource->GetDisplayRange(min, max);
  // One end that is not finite resets both, so the manual range never gets an infinity or a NaN
  // from an axis without a proper range.
  if (!std::isfinite(min) || !std::isfinite(max)) min = max = 0.0;
  bool autoMin = true, autoMax = true;
  attribute.GetAutoRangeMode(autoMin, autoMax);
  // Each end has its own mode: with a specified minimum and an automatic maximum, only the maximum
  // is refilled.
  if (autoMin) attribute.SetManualRangeMin(min);
  if (autoMax) attribute.SetManualRangeMax(max);
  const PlotAttributeServer* viewServer = pView->GetViewAttrServer();
  // Only a spacing the axis can take: an axis not yet scaled has none to offer.
  const double spacing = m_pAxisDataSource->GetTickSpacing(viewServer);
  if (attribute.GetAutoTickSpacingMode() && spacing > 0.0) attribute.SetManualTickSpacing(spacing);
  if (attribute.GetAutoUnitsMode()) attribute.SetManualUnits(unit);
  ENumberFormat format = FORMAT_AUTO;
  attribute.GetManualNumberFormat(format);
  ENumberFormat current = FORMAT_DECIMAL;
  int width = 0, precision = 0;
  // The width and precision are taken over only while the format is automatic, and only when the
  // axis can tell them; chosen ones stay.
  if (format == FORMAT_AUTO &&
      m_pAxisDataSource->GetNumberFormat(current, width, precision, viewServer))
    attribute.SetManualNumberFormatFields(width, precision);
  // Twice the larger magnitude of the range, which puts infinity outside it: a range of -3 to 5
  // maps to 10. A range reset to 0 gives 0.
  if (!attribute.GetInfinityMappingMode())
    attribute.SetInfinityMapValue(2.0 * std::max(std::fabs(min), std::fabs(max)));
}

// Answers in SI. A moving window with a finite stored width keeps that width; in full-range mode,
// or with no finite width, the width visible now is worked out instead.
double CCartesianAxisProperty::GetDefaultWindowWidth(
    const LineAxisRenderAttribute& attribute) const {
  const double stored = attribute.GetViewWindowWidth();
  const IPlotRefreshContext* pView = GetActiveView();
  if (!KX_ASSERT(pView)) return stored;
  if (attribute.GetViewWindowMode() != VWM_FULL_WND && std::isfinite(stored)) return stored;
  const ICartesianCurveGroup* group = GetCartesianGroup();
  const CartesianAxisType axis = m_pAxisDataSource->GetAxisType();
  const CartesianAxisDetails* details = group ? group->GetAxisDetails(axis) : nullptr;
  // Without a Cartesian group or its details for the axis there is nothing to measure, so a plain
  // 1.0 stands in.
  if (!details) return 1.0;
  // The width visible now is the policy's width of the full-range mode.
  const std::unique_ptr<LineAxisRenderAttribute> fullRange(attribute.CloneAttribute());
  // The mode is switched on the clone, as the attribute passed in may be in a moving mode and must
  // keep it.
  fullRange->SetViewWindowMode(VWM_FULL_WND);
  return CartesianViewWindowPolicy::GetViewWindowWidth(*fullRange, axis, *group, *pView, details);
}

// Expects an attribute that RefreshManualFields has filled. With listAll, rows that do not apply
// are listed too, and rows whose switch is off are made editable.
void CCartesianAxisProperty::ListAxisTab(PropList& list, const LineAxisRenderAttribute& attribute,
                                         bool listAll) {
  const Units::FullUnitType unit = m_pAxisDataSource->GetAxisUnits();
  AString title;
  const bool manualTitle = attribute.GetManualTitle(title);
  // Without a specified title the row shows the axis's own one, though it stays read-only unless
  // listAll is set.
  if (!manualTitle) m_pAxisDataSource->GetAxisTitle(title, false);
  list.AddCheckboxProp(kAxisRows[AxisRow::kDisplayName], attribute.GetShowAxisTitle(), kEditable);
  list.AddCheckboxProp(kAxisRows[AxisRow::kSpecifyName], manualTitle, kEditable);
  list.AddTextProp(kAxisRows[AxisRow::kName], title, EditableWhen(manualTitle || listAll), nullptr);
  list.AddColorProp(kAxisRows[AxisRow::kAxisColor], static_cast<long>(attribute.GetColor()),
                    kEditable);
  AddFontButtonProp(list, attribute.GetFontAttribute(), kAxisRows[AxisRow::kTextFont]);

  const ICartesianCurveGroup* group = GetCartesianGroup();
  const bool applicable = group && CartesianViewWindowPolicy::IsViewWindowApplicable(
                                       attribute, *m_pAxisDataSource, *group);
  if (applicable || listAll) {
    AddHeading(list, kAxisRows[AxisRow::kWindow]);
    const std::vector<AString> modes = WindowModeChoices();
    const auto mode = static_cast<std::size_t>(attribute.GetViewWindowMode());
    // A mode outside the three choices falls back to the first; a negative one becomes a huge
    // number in the cast and fails the same test.
    list.AddMenuProp(kAxisRows[AxisRow::kWindowMode], modes,
                     mode < modes.size() ? modes[mode] : modes[0], kEditable);
    // The unit goes into the label, as in "Window width (ms)", because the number is listed with
    // knone and would otherwise show no unit.
    m_windowWidthRowName = AString::Format(
        L"%s (%s)", AString(kAxisRows.Label(AxisRow::kWindowWidth)), UnitString(unit));
    // The name is built from the row's id and the new label, since the plain label in kAxisRows
    // lacks the unit.
    list.AddNumberProp(PropName(static_cast<int>(AxisRow::kWindowWidth), m_windowWidthRowName),
                       Units::ConvertFromSIAsShown(GetDefaultWindowWidth(attribute), unit), false,
                       Units::knone,
                       EditableWhen(attribute.GetViewWindowMode() != VWM_FULL_WND || listAll));
  }

  AddHeading(list, kAxisRows[AxisRow::kManualFormat]);
  ENumberFormat format = FORMAT_AUTO;
  attribute.GetManualNumberFormat(format);
  std::vector<AString> formats;
  GetNumberFormatNames(formats);
  list.AddMenuProp(kAxisRows[AxisRow::kNumberFormat], formats, NumberFormatToString(format),
                   kEditable);
  int width = 0, precision = 0;
  attribute.GetManualNumberFormatFields(width, precision);
  // Under the automatic format the two fields show what the axis uses now but cannot be changed on
  // their own.
  const PropFlags fieldFlags = EditableWhen(format != FORMAT_AUTO || listAll);
  AddIntNumberProp(list, width, kAxisRows[AxisRow::kFieldWidth], fieldFlags);
  AddIntNumberProp(list, precision, kAxisRows[AxisRow::kFieldPrecision], fieldFlags);
}

// Expects the same filled attribute as ListAxisTab, so in automatic modes the limits and spacing
// listed are those the axis shows now.
void CCartesianAxisProperty::ListScalingTab(PropList& list,
                                            const LineAxisRenderAttribute& attribute,
                                            bool listAll) {
  const Units::FullUnitType unit = m_pAxisDataSource->GetAxisUnits();
  // Any scale other than the logarithmic one is listed as linear.
  const bool linear = attribute.GetAxisScale() != AXIS_LOGARTHMIC;
  if (m_showScalingMenu)
    list.AddMenuProp(kAxisRows[AxisRow::kAxisScaling], ScalingChoices(),
                     ScalingChoices()[linear ? kLinearChoice : kLogChoice], kEditable);
  double min = 0.0, max = 0.0;
  bool autoMin = true, autoMax = true;
  attribute.GetManualDataRange(min, autoMin, max, autoMax);
  // The row says "specify" while the attribute holds "auto", hence the negation; the apply negates
  // it back.
  list.AddCheckboxProp(kAxisRows[AxisRow::kSpecifyMin], !autoMin, kEditable);
  // Converted by hand and listed without a unit: a minimum of 0.005 s on an axis in ms shows as 5.
  list.AddNumberProp(kAxisRows[AxisRow::kMin], Units::ConvertFromSIAsShown(min, unit), false,
                     Units::knone, kEditable);
  list.AddCheckboxProp(kAxisRows[AxisRow::kSpecifyMax], !autoMax, kEditable);
  list.AddNumberProp(kAxisRows[AxisRow::kMax], Units::ConvertFromSIAsShown(max, unit), false,
                     Units::knone, kEditable);
  // A logarithmic axis lists no spacing or tick divisions unless listAll asks for them.
  if (linear || listAll) {
    double spacing = 0.0;
    attribute.GetManualTickSpacing(spacing);
    list.AddCheckboxProp(kAxisRows[AxisRow::kSpecifySpacing], !attribute.GetAutoTickSpacingMode(),
                         kEditable);
    list.AddNumberProp(kAxisRows[AxisRow::kSpacing], Units::ConvertFromSIAsShown(spacing, unit),
                       false, Units::knone, kEditable);
    AddIntNumberProp(list, attribute.GetNumMinorDivisions(), kAxisRows[AxisRow::kMinorTickDivs],
                     kEditable);
  }
  AddHeading(list, kAxisRows[AxisRow::kManualUnits]);
  list.AddCheckboxProp(kAxisRows[AxisRow::kAutoUnits], attribute.GetAutoUnitsMode(), kEditable);
  // The apply gets back only an index into this menu and rebuilds the choices with the same call,
  // so the two calls must keep the same arguments.
  list.AddMenuProp(kAxisRows[AxisRow::kUnits],
                   Units::GetTypeChoices(Units::ConvertToUnitType(unit), true), UnitString(unit),
                   EditableWhen(!attribute.GetAutoUnitsMode() || listAll));
  if (m_showInfinityRows) {
    AddHeading(list, kAxisRows[AxisRow::kInfinityVisualization]);
    list.AddCheckboxProp(kAxisRows[AxisRow::kMapInfinityMode], attribute.GetInfinityMappingMode(),
                         kEditable);
    list.AddNumberProp(kAxisRows[AxisRow::kMapInfinityTo],
                       Units::ConvertFromSIAsShown(attribute.GetInfinityMapValue(), unit), false,
                       Units::knone, EditableWhen(attribute.GetInfinityMappingMode() || listAll));
  }
}

// Lists one tab into an empty list. A tab type other than the two of CollectTabTypes is reported
// and lists nothing.
void CCartesianAxisProperty::GetProps(PropList& propList, IDesignEditorInstance*, int tabType,
                                      bool listAll) {
  KX_ASSERT(propList.size() == 0);
  if (tabType != kAxisTab && tabType != kScalingTab) {
    PLOT_REPORT_UNSERVED();
    return;
  }
  std::unique_ptr<LineAxisRenderAttribute> shown = ShownAttribute();
  if (!shown) return;
  if (tabType == kAxisTab)
    ListAxisTab(propList, *shown, listAll);
  else
    ListScalingTab(propList, *shown, listAll);
}

// Answers null without a source or an attribute, otherwise a clone owned by the caller. Checking
// the source here matters, because RefreshManualFields and the listing methods dereference it
// unchecked.
std::unique_ptr<LineAxisRenderAttribute> CCartesianAxisProperty::ShownAttribute() {
  // The rows show the manual fields filled from what the axis shows now; the axis's own
  // attribute is left as it is, so that listing changes nothing that is saved.
  const LineAxisRenderAttribute* attribute = m_pAxisDataSource ? GetAttributeForEdit() : nullptr;
  if (!attribute) return nullptr;
  std::unique_ptr<LineAxisRenderAttribute> shown(attribute->CloneAttribute());
  RefreshManualFields(*shown);
  return shown;
}

// Lists both tabs in one go from a single clone, so their values come from the same moment.
void CCartesianAxisProperty::ListProps(PropList& propList, IDesignEditorInstance*, bool listAll) {
  KX_ASSERT(propList.size() == 0);
  std::unique_ptr<LineAxisRenderAttribute> shown = ShownAttribute();
  if (!shown) return;
  ListAxisTab(propList, *shown, listAll);
  ListScalingTab(propList, *shown, listAll);
}

// --- Applying

bool CCartesianAxisProperty::ApplyWindowRows(LineAxisRenderAttribute& attribute, const Props& props,
                                             const std::function<void(std::size_t)>& record) {
  // Takes just the two window rows. False means that the resulting window was refused; a batch
  // with no window row answers true, so the caller's own result still decides.
  const std::vector<AString> viewWindowChoices = WindowModeChoices();
  KX_ASSERT(viewWindowChoices.size() == 3);
  bool edited = false;
  for (const Property* row : props) {
    switch (kAxisRows.Of(*row)) {
      case AxisRow::kWindowMode: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        // A selection of -1 turns into a huge number here and fails the bound check below, as any
        // index past the menu does.
        const auto nIndex = static_cast<std::size_t>(mp->GetSelectedIndex());
        if (!KX_ASSERT(nIndex < viewWindowChoices.size())) continue;
        const auto mode = static_cast<EViewWindowMode>(nIndex);
        // A window switched on starts from the width the user sees when none is stored.
        if (attribute.GetViewWindowMode() == VWM_FULL_WND && mode != VWM_FULL_WND &&
            !std::isfinite(attribute.GetViewWindowWidth()))
          attribute.SetViewWindowWidth(GetDefaultWindowWidth(attribute));
        // Set only after the test above, which has to see the mode from before the edit.
        attribute.SetViewWindowMode(mode);
        record(kWindowModeBit);
        edited = true;
        break;
      }
      case AxisRow::kWindowWidth: {
        const auto* np = dynamic_cast<const NumberProp*>(row);
        if (!KX_ASSERT(np)) continue;
        // A number without a unit is taken in the axis's unit, so 5 on an axis in ms is stored as
        // 0.005; one that carries a unit is stored unconverted.
        attribute.SetViewWindowWidth(
            np->GetUnits() == Units::knone ? ToSI(*np, ManualUnitsOf(attribute)) : np->GetNumber());
        record(kWindowWidthBit);
        edited = true;
        break;
      }
      case AxisRow::kAutoUnits:
      case AxisRow::kAxisColor:
      case AxisRow::kAxisScaling:
      case AxisRow::kDisplayName:
      case AxisRow::kFieldPrecision:
      case AxisRow::kFieldWidth:
      case AxisRow::kInfinityVisualization:
      case AxisRow::kManualFormat:
      case AxisRow::kManualUnits:
      case AxisRow::kMapInfinityMode:
      case AxisRow::kMapInfinityTo:
      case AxisRow::kMax:
      case AxisRow::kMinorTickDivs:
      case AxisRow::kMin:
      case AxisRow::kName:
      case AxisRow::kNumberFormat:
      case AxisRow::kSpacing:
      case AxisRow::kSpecifyMax:
      case AxisRow::kSpecifyMin:
      case AxisRow::kSpecifyName:
      case AxisRow::kSpecifySpacing:
      case AxisRow::kTextFont:
      case AxisRow::kUnits:
      case AxisRow::kWindow:
        break;  // not a row this apply takes
    }
  }
  // A moving window the axis cannot show (no number, not above 0, too narrow or too wide for
  // the data) refuses the edit with its message rather than drawing nothing.
  if (!edited) return true;
  const ICartesianCurveGroup* group = GetCartesianGroup();
  const IPlotDoc* doc = GetPlotDoc();
  // Judged once after the loop, so a mode and a width edited together are checked as a pair,
  // whichever row came first. The X axis's details suffice, since the caller gets here only when
  // the axis can have a moving window.
  return CartesianViewWindowPolicy::TakeWindowWidth(
      attribute.GetViewWindowMode(), attribute.GetViewWindowWidth(),
      group ? group->GetAxisDetails(AXIS_X) : nullptr, doc ? doc->GetPlotOwner() : nullptr);
}

// Writes the rows into the clone and answers whether any was applied. False also stands for a
// refused value, an attribute of another type or a missing source, and the clone may then already
// hold rows taken earlier. The tab argument is unused: rows are known by their id, so one batch
// can mix both tabs.
bool CCartesianAxisProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand*,
                                                              IPlotAttribute& clone,
                                                              const Props& props,
                                                              CPlotVelmarCommandInfo* record,
                                                              long ownerID, int) {
  auto* attribute = dynamic_cast<LineAxisRenderAttribute*>(&clone);
  if (!attribute || !m_pAxisDataSource) return false;
  // The rows the user edited start from the manual fields as they were listed.
  RefreshManualFields(*attribute);
  const long axisID = m_pAxisDataSource->GetID();
  bool applied = false;
  // Sets applied even when there is no change record, so the answer does not depend on recording.
  // Rows without a bit of their own set applied directly.
  const auto recordBit = [&](std::size_t bit) {
    if (record) record->RecordEditedAxisWithFlag(axisID, ownerID, bit);
    applied = true;
  };

  // Units first: the numbers of the batch are typed in the unit chosen with them.
  for (const Property* row : props) {
    if (kAxisRows.Of(*row) != AxisRow::kUnits) continue;
    const auto* mp = dynamic_cast<const MenuProp*>(row);
    if (!KX_ASSERT(mp)) continue;
    const std::vector<AString> choices =
        Units::GetTypeChoices(Units::ConvertToUnitType(ManualUnitsOf(*attribute)), true);
    const auto index = static_cast<std::size_t>(mp->GetSelectedIndex());
    // The index counts in the list rebuilt above for the axis's kind of unit; one past its end, or
    // a selection of -1, leaves the unit alone.
    if (index >= choices.size()) continue;
    attribute->SetManualUnits(Units::GetFullUnitType(choices[index], Units::kNumberType));
    recordBit(kUnitsBit);
  }
  // Fixed before the main pass and used for each plain number in it. With ms chosen and a minimum
  // of 5 typed in one batch, 0.005 is stored even if the minimum's row comes first.
  const Units::FullUnitType unit = ManualUnitsOf(*attribute);

  const std::vector<AString> scalingOptions = ScalingChoices();
  for (const Property* row : props) {
    const AxisRow id = kAxisRows.Of(*row);
    // The row is tried as each kind up front; a case then asserts the pointer it needs, and in
    // most cases a mismatch skips the row through continue, which goes on with the loop.
    const auto* cp = dynamic_cast<const CheckboxProp*>(row);
    const auto* np = dynamic_cast<const NumberProp*>(row);
    const auto* mp = dynamic_cast<const MenuProp*>(row);
    const auto* tp = dynamic_cast<const TextProp*>(row);
    switch (kAxisRows.Of(*row)) {
      case AxisRow::kDisplayName: {
        if (!KX_ASSERT(cp)) continue;
        attribute->SetShowAxisTitle(cp->IsChecked());
        applied = true;
        break;
      }
      case AxisRow::kSpecifyName: {
        if (!KX_ASSERT(cp)) continue;
        // Editing a title starts from the one the axis shows; an axis that shows none (no
        // sweep name) starts from its own name, since an empty title names nothing.
        AString title;
        if (cp->IsChecked()) m_pAxisDataSource->GetAxisTitle(title, false);
        if (cp->IsChecked() && title.empty()) title = m_pAxisDataSource->GetName();
        // Unchecked, the title is still empty here, which hands the axis back its own title.
        attribute->SetManualTitle(title);
        applied = true;
        break;
      }
      case AxisRow::kName: {
        if (!KX_ASSERT(tp)) continue;
        // An empty specified title would read back as the axis's own title: refused, the title
        // shown kept.
        AString kept;
        // Only a title already specified is protected: on an axis without one an empty text goes
        // through and changes nothing that is shown.
        if (tp->GetText().empty() && attribute->GetManualTitle(kept)) {
          PlotUtils::PostMessage(1, AttributeMessages::kEmptyNameRefused, -1, {kept},
                                 GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr);
          continue;
        }
        attribute->SetManualTitle(tp->GetText());
        applied = true;
        break;
      }
      case AxisRow::kAxisColor: {
        const auto* colorRow = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(colorRow)) continue;
        attribute->SetColor(colorRow->GetColor());
        applied = true;
        break;
      }
      case AxisRow::kTextFont: {
        // The call stands before applied in the ||, so it still runs when an earlier row has
        // already set applied.
        applied = ApplyFontButtonProp(attribute->GetFontAttributeForEdit(), *row) || applied;
        break;
      }
      case AxisRow::kSpecifyMin:
      case AxisRow::kSpecifyMax: {
        if (!KX_ASSERT(cp)) continue;
        if (id == AxisRow::kSpecifyMin)
          attribute->SetAutoRangeMinMode(!cp->IsChecked());
        else
          attribute->SetAutoRangeMaxMode(!cp->IsChecked());
        recordBit(kRangeModeBit);
        break;
      }
      case AxisRow::kMin:
      case AxisRow::kMax: {
        if (!KX_ASSERT(np)) continue;
        if (id == AxisRow::kMin) {
          attribute->SetManualRangeMin(ToSI(*np, unit));
          // A typed limit also becomes the specified one; left automatic, the next
          // RefreshManualFields would overwrite it with the axis's own limit.
          attribute->SetAutoRangeMinMode(false);
        } else {
          attribute->SetManualRangeMax(ToSI(*np, unit));
          attribute->SetAutoRangeMaxMode(false);
        }
        recordBit(kRangeBit);
        break;
      }
      case AxisRow::kAutoUnits: {
        if (!KX_ASSERT(cp)) continue;
        attribute->SetAutoUnitsMode(cp->IsChecked());
        recordBit(kUnitsModeBit);
        break;
      }
      case AxisRow::kMapInfinityTo: {
        double si = 0.0;
        if (!KX_ASSERT(np)) continue;
        // A number past the range of a double ends the whole edit, not just this row; TakeSI has
        // already posted the message.
        if (!TakeSI(si, *np, unit, GetPlotDoc())) return false;
        attribute->SetInfinityMapValue(si);
        recordBit(kInfinityValueBit);
        break;
      }
      case AxisRow::kMapInfinityMode: {
        if (!KX_ASSERT(cp)) continue;
        attribute->SetInfinityMappingMode(cp->IsChecked());
        recordBit(kInfinityModeBit);
        break;
      }
      case AxisRow::kSpecifySpacing: {
        if (!KX_ASSERT(cp)) continue;
        // Negated as for the range ends: "specify" checked means automatic off.
        attribute->SetAutoTickSpacingMode(!cp->IsChecked());
        recordBit(kSpacingModeBit);
        break;
      }
      case AxisRow::kSpacing: {
        if (!KX_ASSERT(np)) continue;
        const double spacing = ToSI(*np, unit);
        // The attribute takes a spacing of its range only (one that a saved plot reads back):
        // any other refuses the edit here, with the axis check's message.
        if (!SettingRanges::kTickSpacing.Admits(spacing)) {
          const CartesianAxisType axis = m_pAxisDataSource->GetAxisType();
          const IPlotDoc* doc = GetPlotDoc();
          // The message names the axis: "X", or "Y" followed by the number of the axis type, so a
          // type of value 2 reads "Y2".
          PlotUtils::PostMessage(
              1, 45136, -1, {axis == AXIS_X ? AString(L"X") : AString::Format(L"Y%d", int(axis))},
              doc ? doc->GetPlotOwner() : nullptr);
          return false;
        }
        attribute->SetManualTickSpacing(spacing);
        // Typing a spacing switches the automatic one off, for the same reason as with a typed
        // limit.
        attribute->SetAutoTickSpacingMode(false);
        recordBit(kSpacingBit);
        break;
      }
      case AxisRow::kMinorTickDivs: {
        int divisions = 0;
        // In this case a row of the wrong kind ends the edit, just as a number outside the range
        // does, instead of being skipped.
        if (!KX_ASSERT(np) ||
            !GetSettingFromNumberProp(divisions, *np, SettingRanges::kMinorTickDivisions))
          return false;
        attribute->SetNumMinorDivisions(divisions);
        applied = true;
        break;
      }
      case AxisRow::kAxisScaling: {
        if (!KX_ASSERT(mp)) continue;
        const auto nIndex = static_cast<std::size_t>(mp->GetSelectedIndex());
        if (!KX_ASSERT(scalingOptions.size() == 2) || !KX_ASSERT(nIndex < 2)) continue;
        const ECartesianAxisScale scale = nIndex == kLinearChoice ? AXIS_LINEAR : AXIS_LOGARTHMIC;
        // The scale bit is recorded only for a real change, while choosing the current scale again
        // still counts as applied.
        if (scale != attribute->GetAxisScale()) {
          attribute->SetAxisScale(scale);
          recordBit(kScaleBit);
        }
        applied = true;
        break;
      }
      case AxisRow::kNumberFormat: {
        if (!KX_ASSERT(mp)) continue;
        // The index refers to the menu filled by GetNumberFormatNames, so both must keep the same
        // order.
        attribute->SetManualNumberFormat(NumberFormatFromMenuIndex(mp->GetSelectedIndex()));
        recordBit(kNumberFormatBit);
        break;
      }
      case AxisRow::kFieldWidth:
      case AxisRow::kFieldPrecision: {
        int value = 0;
        const SettingRange& range =
            id == AxisRow::kFieldWidth ? SettingRanges::kFieldWidth : SettingRanges::kPrecision;
        if (!KX_ASSERT(np) || !GetSettingFromNumberProp(value, *np, range)) return false;
        int width = 0, precision = 0;
        // The attribute sets width and precision only as a pair, so the other one is read back
        // first. From 8 and 3, a width of 10 gives 10 and 3, and a precision of 4 in the same
        // batch then gives 10 and 4.
        attribute->GetManualNumberFormatFields(width, precision);
        if (id == AxisRow::kFieldWidth)
          attribute->SetManualNumberFormatFields(value, precision);
        else
          attribute->SetManualNumberFormatFields(width, value);
        recordBit(kNumberFormatBit);
        break;
      }
      case AxisRow::kInfinityVisualization:
      case AxisRow::kManualFormat:
      case AxisRow::kManualUnits:
      case AxisRow::kUnits:
      case AxisRow::kWindowMode:
      case AxisRow::kWindowWidth:
      case AxisRow::kWindow:
        break;  // not a row this apply takes
    }
  }

  // The moving window, once scale and unit of the batch are in: only an X axis on a linear
  // scale in a unit of simple factor has one; any other axis leaves it off.
  const ICartesianCurveGroup* group = GetCartesianGroup();
  // Asked of the clone after the main pass, so a switch to a logarithmic scale in this batch
  // already counts.
  const bool applicable = group && CartesianViewWindowPolicy::IsViewWindowApplicable(
                                       *attribute, *m_pAxisDataSource, *group);
  // Window rows of the batch are not looked at in this branch. Switching off a window that was on
  // is itself a change, so it is recorded and answered with true.
  if (!applicable) {
    if (attribute->GetViewWindowMode() != VWM_FULL_WND) {
      attribute->SetViewWindowMode(VWM_FULL_WND);
      recordBit(kWindowModeBit);
      return true;
    }
    return applied;
  }
  // recordBit is passed along and sets applied for each window row taken, which is why applied is
  // read only after this call.
  if (!ApplyWindowRows(*attribute, props, recordBit)) return false;
  return applied;
}
