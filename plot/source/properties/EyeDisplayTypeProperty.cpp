/*
 * Lists the settings of an eye diagram as property rows, by tab, and writes edited rows back.
 * Listing reads the document's own eye attribute, while applying works on the clone it is handed
 * and answers whether a row was taken, setting owner flags in the record for some of the changes.
 * The two sides meet in the row table: a row is listed under an id and found again by that id.
 * Cloud and scroller rows are left to their own helpers, which receive the same property list. The
 * PMF flag, set at construction, decides which rows and tabs exist.
 */
#include "properties/EyeDisplayTypeProperty.h"

#include <cmath>
#include <limits>

#include "engine/CurveUtil.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/EyeCloudPropUtil.h"
#include "properties/EyeMaskEditBtnClient.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/ScrollerProps.h"
#include "properties/TransparencyBtnClient.h"
#include "properties/UnservedCheck.h"

namespace {

// The eye's rows, by tab: eye, histogram, mask and the PMF eye's filter.
enum class EyeRow : int {
  // A new row needs an entry here and in the table below, and a place in the apply switches: these
  // name each row and have no default, so a compiler that checks enum switches can point out one
  // left out.
  kFrontPanelEye = kEyeRowBlock + 1,
  kCompositeCloud,
  kShowCompositeAlways,
  kCompositeTransparency,
  kRectangularPlot,
  kEyeRange,
  kOverlay,
  kCutShiftColor,
  kMaxCutShiftCount,
  kShowHistogram,
  kFillMode,
  kLineNormalization,
  kHistogramTransparency,
  kHistogramColor,
  kHistogramSampling,
  kSamplerYValue,
  kSamplerColor,
  kSamplerStyle,
  kSamplerWidth,
  kShowMask,
  kMaskFillColor,
  kMaskOutlineColor,
  kMaskTransparency,
  kMask,
  kMaskXOffset,
  kMaskYOffset,
  kFilterFunction,
  kFilterCondition,
  kFilteredCurve,
  kFilteredVariation,
  kFilteredValue,
};
// Labels are not unique across tables: "Transparency" is also the label of a cloud row, and both
// can be in one list for a PMF eye. Rows must therefore be told apart by id, not by text.
constexpr auto kEyeRows = MakePropRows<EyeRow>({
    {EyeRow::kFrontPanelEye, L"Front Panel Eye"},
    {EyeRow::kCompositeCloud, L"Composite Cloud"},
    {EyeRow::kShowCompositeAlways, L"Show Composite Always"},
    {EyeRow::kCompositeTransparency, L"Composite Transparency"},
    {EyeRow::kRectangularPlot, L"Rectangular Plot"},
    {EyeRow::kEyeRange, L"Eye range"},
    {EyeRow::kOverlay, L"Overlay"},
    {EyeRow::kCutShiftColor, L"CutShift Clr"},
    {EyeRow::kMaxCutShiftCount, L"Max CutShift count"},
    {EyeRow::kShowHistogram, L"Show Histogram"},
    {EyeRow::kFillMode, L"Fill Mode"},
    {EyeRow::kLineNormalization, L"Line Normalization"},
    {EyeRow::kHistogramTransparency, L"Transparency"},
    {EyeRow::kHistogramColor, L"Color"},
    {EyeRow::kHistogramSampling, L"Histogram Sampling"},
    {EyeRow::kSamplerYValue, L"Y Value"},
    {EyeRow::kSamplerColor, L"Sampler Color"},
    {EyeRow::kSamplerStyle, L"Sampler Style"},
    {EyeRow::kSamplerWidth, L"Sampler Width"},
    {EyeRow::kShowMask, L"Show Mask"},
    {EyeRow::kMaskFillColor, L"Mask Fill Color"},
    {EyeRow::kMaskOutlineColor, L"Mask Outline Color"},
    {EyeRow::kMaskTransparency, L"Mask Trans"},
    {EyeRow::kMask, L"Mask"},
    {EyeRow::kMaskXOffset, L"X Offset"},
    {EyeRow::kMaskYOffset, L"Y Offset"},
    {EyeRow::kFilterFunction, L"Function"},
    {EyeRow::kFilterCondition, L"Condition"},
    {EyeRow::kFilteredCurve, L"Filtered Curve"},
    {EyeRow::kFilteredVariation, L"Variation"},
    {EyeRow::kFilteredValue, L"Value"},
});

// Answers null without a document, and also when the server leaves the pointer unset, so callers
// test the result before listing. The eye settings are asked for under id -1, the id
// GetAttributesForEdit uses too.
const EyeDisplayTypeAttribute* EyeSettings(IPlotDoc* doc) {
  const EyeDisplayTypeAttribute* eye = nullptr;
  if (doc != nullptr) doc->GetDocAttribServer().GetAttribute(&eye, -1);
  return eye;
}

// The limit is the smallest normal double, about 2.2e-308, so this is a test for true zero and not
// a tolerance: an offset of 1e-12 is not zero and keeps its meaning. NaN is not zero either.
bool IsZero(double value) { return std::fabs(value) < std::numeric_limits<double>::min(); }

// A position outside the names gives an empty current text, through NameAt, instead of reading
// past the list.
void AddNamedMenu(PropList& list, const PropName& name, const std::vector<AString>& names,
                  int position) {
  list.AddMenuProp(name, names, EyeCloudPropUtil::NameAt(names, position), kEditable);
}

void AddTransparencyButton(PropList& list, const PropName& name, double transparency) {
  list.AddButtonProp(name, new TransparencyBtnClient(transparency), AString(), kEditable);
}

// Edits may be applied without a record; the flag is then dropped.
void SetOwnerFlag(CPlotVelmarCommandInfo* record, long ownerID, unsigned flag) {
  if (record != nullptr) record->SetOwnerChangeFlag(ownerID, flag);
}

// The typed rows of a tab: each finds its row by id and checks its kind, the way the
// tables of the tabs say. A row of the wrong kind answers null (after its check where there is
// one).
const CheckboxProp* CheckRow(const Property& row) {
  const auto* cp = dynamic_cast<const CheckboxProp*>(&row);
  KX_ASSERT_TEXT(cp, "cp");
  return cp;
}

const MenuProp* MenuRow(const Property& row) {
  const auto* mp = dynamic_cast<const MenuProp*>(&row);
  KX_ASSERT_TEXT(mp, "mp");
  return mp;
}

const NumberProp* NumberRow(const Property& row) {
  const auto* pNp = dynamic_cast<const NumberProp*>(&row);
  KX_ASSERT_TEXT(pNp, "pNp");
  return pNp;
}

// A transparency button's value; false for another row kind (skipped silently).
bool TransparencyOf(const Property& row, double& transparency) {
  // Another row kind is passed over silently, but a button with another client fails the check. In
  // both cases the output argument is left untouched.
  const auto* bp = dynamic_cast<const ButtonProp*>(&row);
  if (bp == nullptr) return false;
  const auto* pClient = dynamic_cast<const TransparencyBtnClient*>(bp->GetClient());
  if (!KX_ASSERT_TEXT(pClient, "pClient")) return false;
  transparency = pClient->GetTransparency();
  return true;
}

// Sets a boolean field from a check-box row; true when it changed.
template <class Set>
bool ApplyCheck(const Property& row, bool current, Set set) {
  const CheckboxProp* cp = CheckRow(row);
  // A row of the wrong kind and an unchanged state both answer false, so a caller that sets its
  // owner flag on true does so only for a real change.
  if (cp == nullptr || cp->IsChecked() == current) return false;
  set(cp->IsChecked());
  return true;
}

// Sets a colour field from a colour row when it differs (other kinds are skipped).
template <class Set>
bool ApplyColor(const Property& row, COLORREF current, Set set) {
  const auto* cp = dynamic_cast<const ColorProp*>(&row);
  if (cp == nullptr || cp->GetColor() == current) return false;
  set(cp->GetColor());
  return true;
}

}  // namespace

// The plot type is read once, here, and the result kept in m_bPMF. A missing document or owner
// counts as an ordinary eye, so the PMF rows and the filter tab are then not offered.
EyeDisplayTypeProperty::EyeDisplayTypeProperty(IPlotDoc* doc, EyeDiagramCurveMediator* mediator)
    : MediatorProperty(doc, mediator, L"EyeDisplayTypeProperty"),
      m_bPMF(doc != nullptr && doc->GetPlotOwner() != nullptr &&
             doc->GetPlotOwner()->GetPlotType() == kPTPMFEyeDiagramPlot) {}

EyeDisplayTypeProperty::~EyeDisplayTypeProperty() = default;

EyeDiagramEyeCurveGroup* EyeDisplayTypeProperty::EyeGroup() const {
  // A group that is not null proves that the mediator is not null either. The listing methods rely
  // on this when they call the mediator after testing only the group.
  return GetMediator() != nullptr ? GetMediator()->GetEyeCurveGroup() : nullptr;
}

// Gives the offsets as the rows show them, not as they are stored. A zero offset takes the unit of
// its axis, while any other offset keeps the number and unit it was saved with. For example, a
// stored 0 on X becomes 0 in the X axis's unit, and a stored 0.2 is passed through. The mask
// itself is not changed.
void EyeDisplayTypeProperty::GetShownMaskOffsets(const EyeMaskAttribute& mask, Value& x,
                                                 Value& y) const {
  x = mask.GetXOffset();
  y = mask.GetYOffset();
  // Without an eye group the offsets keep their own units.
  if (EyeGroup() == nullptr) return;
  if (IsZero(x.GetValue()))
    if (const CartesianAxisDetails* axis = GetMediator()->GetEyeAxisDetails(AXIS_X))
      x = Value(0.0, axis->m_dataFut);
  // The Y axes are tried in order from the first, and the first one with details gives the unit.
  // When none has details, the offset keeps its own unit.
  if (IsZero(y.GetValue()))
    for (int a = AXIS_Y1; a < EyeDiagramCurveMediator::kNumEyeAxes; ++a)
      if (const CartesianAxisDetails* axis = GetMediator()->GetEyeAxisDetails(a)) {
        y = Value(0.0, axis->m_dataFut);
        break;
      }
}

void EyeDisplayTypeProperty::GetProps(PropList& list, IDesignEditorInstance* context, int tabType,
                                      bool listAll) {
  const EyeDisplayTypeAttribute* eye = EyeSettings(GetPlotDoc());
  if (!KX_ASSERT_TEXT(eye, "pEDTA")) return;
  // Rows are appended to the caller's list, which is expected to be empty. The result of this
  // check is not used, so listing goes on either way.
  KX_ASSERT_TEXT(list.size() == 0, "propList.size() == 0");
  switch (tabType) {
    case kHistogramTab:
      ListHistogramRows(list, *eye);
      break;
    case kMaskTab:
      ListMaskRows(list, *eye, context);
      break;
    case kEyeTab:
      ListEyeRows(list, *eye, context, listAll);
      break;
    case kEyeFilterTab:
      ListEyeFilterRows(list, *eye);
      break;
    default:
      // An unknown tab is reported and leaves the list as it was.
      PLOT_REPORT_UNSERVED();
  }
}

// Lists the rows of all tabs in one go, where GetProps lists one. The order here, mask first, is
// not the tab order of CollectTabTypes. The filter rows are listed only for a PMF eye, the same
// condition under which that method offers their tab.
void EyeDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                       bool listAll) {
  KX_ASSERT_TEXT(list.size() == 0, "propList.size() == 0");
  const EyeDisplayTypeAttribute* eye = EyeSettings(GetPlotDoc());
  if (!KX_ASSERT_TEXT(eye, "pEDTA")) return;
  ListMaskRows(list, *eye, context);
  ListHistogramRows(list, *eye);
  ListEyeRows(list, *eye, context, listAll);
  if (m_bPMF) ListEyeFilterRows(list, *eye);
}

void EyeDisplayTypeProperty::ListEyeRows(PropList& list, const EyeDisplayTypeAttribute& eye,
                                         IDesignEditorInstance* context, bool listAll) {
  list.AddCheckboxProp(kEyeRows[EyeRow::kFrontPanelEye], eye.GetFrontPanelEye(), kEditable);
  // A PMF eye has the composite cloud in place of the rectangular plot, overlay and scroller rows,
  // so its listing ends with the return in this branch.
  if (m_bPMF) {
    list.AddProp(11, kEyeRows[EyeRow::kCompositeCloud], AString(), kHeading);
    list.AddCheckboxProp(kEyeRows[EyeRow::kShowCompositeAlways], eye.GetShowComp(), kEditable);
    AddTransparencyButton(list, kEyeRows[EyeRow::kCompositeTransparency], eye.GetCompDeEmphTrans());
    EyeCloudPropUtil::AddCloudProps(list, eye.GetCloudRenderAttribute(), false, listAll, true);
    return;
  }
  const bool rectangular = eye.GetShowFullWave();
  list.AddCheckboxProp(kEyeRows[EyeRow::kRectangularPlot], rectangular, kEditable);
  // The range row exists only while the rectangular plot is on. Switching that on or off therefore
  // changes the set of rows, and a list made before the switch no longer matches.
  if (rectangular) {
    std::vector<AString> ranges;
    EyeDisplayTypeAttribute::GetEyeRangeModeNames(ranges);
    AddNamedMenu(list, kEyeRows[EyeRow::kEyeRange], ranges, eye.GetEyeRangeMode());
  }
  list.AddProp(11, kEyeRows[EyeRow::kOverlay], AString(), kHeading);
  list.AddColorProp(kEyeRows[EyeRow::kCutShiftColor], static_cast<long>(eye.GetUISepLineColor()),
                    kEditable);
  AddIntNumberProp(list, eye.GetOverlayUICount(), kEyeRows[EyeRow::kMaxCutShiftCount], kEditable);
  // The scroller rows come last and, like the range row, only with the rectangular plot.
  if (rectangular) ScrollerProps::AddScrollerProps(list, GetMediator(), context, listAll, true);
}

void EyeDisplayTypeProperty::ListHistogramRows(PropList& list, const EyeDisplayTypeAttribute& eye) {
  const EyeHistogramAttribute& histogram = eye.GetHistogramAttribute();
  list.AddCheckboxProp(kEyeRows[EyeRow::kShowHistogram], histogram.GetShowHistogram(), kEditable);
  list.AddCheckboxProp(kEyeRows[EyeRow::kFillMode], histogram.GetFillHistogram(), kEditable);
  list.AddCheckboxProp(kEyeRows[EyeRow::kLineNormalization], histogram.GetLineNormalization(),
                       kEditable);
  AddTransparencyButton(list, kEyeRows[EyeRow::kHistogramTransparency],
                        histogram.GetTransparency());
  // The colour row is listed for a PMF eye only, though ApplyHistogramRows would take it for any
  // eye.
  if (m_bPMF)
    list.AddColorProp(kEyeRows[EyeRow::kHistogramColor],
                      static_cast<long>(histogram.GetHistogramColor()), kEditable);
  list.AddProp(11, kEyeRows[EyeRow::kHistogramSampling], AString(), kEditableReadOnly);
  // The sampler's value is shown in the unit of the first Y axis. Without an eye group, or when
  // that axis has no details, it is shown without a unit. Other Y axes are not tried, unlike for
  // the mask's Y offset.
  Units::FullUnitType unit = Units::knone;
  if (EyeGroup() != nullptr) {
    const CartesianAxisDetails* pAxDet = GetMediator()->GetEyeAxisDetails(AXIS_Y1);
    if (KX_ASSERT_TEXT(pAxDet, "pAxDet")) unit = pAxDet->m_dataFut;
  }
  list.AddNumberProp(kEyeRows[EyeRow::kSamplerYValue], histogram.GetSamplerYValue(), false, unit,
                     kEditable);
  const LineRenderAttribute& sampler = histogram.GetSamplerLine();
  list.AddColorProp(kEyeRows[EyeRow::kSamplerColor], static_cast<long>(sampler.GetColor()),
                    kEditable);
  AddLineStyleMenuProp(list, sampler.GetStyle(), kEyeRows[EyeRow::kSamplerStyle], kEditable);
  AddIntNumberProp(list, static_cast<int>(sampler.GetWidth()), kEyeRows[EyeRow::kSamplerWidth],
                   kEditable);
}

void EyeDisplayTypeProperty::ListMaskRows(PropList& list, const EyeDisplayTypeAttribute& eye,
                                          IDesignEditorInstance* context) {
  const EyeMaskAttribute& mask = eye.GetMaskAttribute();
  list.AddCheckboxProp(kEyeRows[EyeRow::kShowMask], mask.GetShowMask(), kEditable);
  list.AddColorProp(kEyeRows[EyeRow::kMaskFillColor], static_cast<long>(mask.GetMaskFillColor()),
                    kEditable);
  list.AddColorProp(kEyeRows[EyeRow::kMaskOutlineColor],
                    static_cast<long>(mask.GetMaskOutlineColor()), kEditable);
  AddTransparencyButton(list, kEyeRows[EyeRow::kMaskTransparency], mask.GetMaskTransparency());
  // The mask button keeps the host's design, which only a listing context gives; listed without
  // one (as when asked whether a row exists), the other rows are still there.
  if (KX_ASSERT_TEXT(context, "pIDesignEditorInstance")) {
    // The button edits a copy, so giving it units here leaves the attribute alone. Only a
    // definition without points takes the axes' units, as points already entered have meaning in
    // their own. Both axes must have details; otherwise the units stay as they are.
    EyeMaskDefinition definition(mask.GetMaskDefinition());
    if (definition.GetMaskPoints().empty() && EyeGroup() != nullptr) {
      const CartesianAxisDetails* pXDet = GetMediator()->GetEyeAxisDetails(AXIS_X);
      const CartesianAxisDetails* pYDet = GetMediator()->GetEyeAxisDetails(AXIS_Y1);
      if (KX_ASSERT_TEXT(pXDet != 0 && pYDet != 0, "pXDet != 0 && pYDet != 0"))
        definition.SetUnits(pXDet->m_dataFut, pYDet->m_dataFut);
    }
    list.AddButtonProp(kEyeRows[EyeRow::kMask],
                       new EyeMaskEditBtnClient(context->GetIDesign(), definition), AString(),
                       kEditable);
  }
  Value x, y;
  // These are display values: a zero may carry an axis unit that is not stored. ApplyMaskRows has
  // to expect that unit when the rows come back.
  GetShownMaskOffsets(mask, x, y);
  list.AddNumberProp(kEyeRows[EyeRow::kMaskXOffset], x.GetValue(), false, x.GetUnits(), kEditable);
  list.AddNumberProp(kEyeRows[EyeRow::kMaskYOffset], y.GetValue(), false, y.GetUnits(), kEditable);
}

void EyeDisplayTypeProperty::ListEyeFilterRows(PropList& list, const EyeDisplayTypeAttribute& eye) {
  std::vector<AString> functions;
  EyeDisplayTypeAttribute::GetFilterFunctionNames(functions);
  std::vector<AString> conditions;
  EyeDisplayTypeAttribute::GetFilterConditionNames(conditions);
  const int function = eye.GetFilterFunction();
  const int condition = eye.GetFilterCondition();
  AddNamedMenu(list, kEyeRows[EyeRow::kFilterFunction], functions, function);
  AddNamedMenu(list, kEyeRows[EyeRow::kFilterCondition], conditions, condition);
  // With function 0 the listing ends after the two menus; any other function goes on to describe
  // the curve the filter finds.
  if (function == 0) return;
  if (!KX_ASSERT_TEXT(EyeGroup(), "pEyeGrp")) return;
  double value = 0.0;
  const ICurveDrawing* curve = nullptr;
  bool hasAxis = false;
  int axis = 0;
  // The condition goes before the function, here and in SetFilter. Both are plain ints, so a swap
  // would compile unnoticed. A false answer or a null curve means there is nothing to describe,
  // and the menus stand alone.
  if (!GetMediator()->GetFilteredCurveDrawingID(condition, function, value, curve, hasAxis, axis) ||
      curve == nullptr)
    return;
  list.AddProp(11, kEyeRows[EyeRow::kFilteredCurve], AString(), kHeading);
  AString variation;
  CurveUtil::GetCurveTooltipParts(GetPlotDoc(), *curve, nullptr, nullptr, &variation);
  AString label;
  if (const ICurveDataSource* source = curve->GetCurveDataSource())
    label = CurveUtil::GetCurveLabel(GetPlotDoc(), *source);
  // The label stays empty when the curve has no data source. With label "V1" and variation "w=2"
  // the text is "V1[ w=2 ]"; without a label it is "[ w=2 ]".
  list.AddTextProp(kEyeRows[EyeRow::kFilteredVariation], label + L"[ " + variation + L" ]",
                   kReadOnly);
  // The mediator turns the number into text for the axis found. Both result rows are read-only,
  // and ApplyEyeFilterRows passes them by.
  list.AddTextProp(kEyeRows[EyeRow::kFilteredValue],
                   GetMediator()->GetEyeMeasurementText(hasAxis, axis, value), kReadOnly);
}

bool EyeDisplayTypeProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand* command,
                                                              IPlotAttribute& clone,
                                                              const Props& props,
                                                              CPlotVelmarCommandInfo* record,
                                                              long ownerID, int tabType) {
  // GetAttributesForEdit offers the scroller's attribute as well as the eye's, so the clone need
  // not be an eye attribute. Three of the tabs then answer false, while the eye tab takes the
  // clone as it is and sorts out the kinds itself.
  auto* eye = dynamic_cast<EyeDisplayTypeAttribute*>(&clone);
  switch (tabType) {
    case kHistogramTab:
      return eye != nullptr && ApplyHistogramRows(*eye, props, record, ownerID);
    case kMaskTab:
      return eye != nullptr && ApplyMaskRows(*eye, props, record, ownerID);
    case kEyeTab:
      return ApplyEyeRows(command, clone, props, record, ownerID);
    case kEyeFilterTab:
      return eye != nullptr && ApplyEyeFilterRows(*eye, props, record, ownerID);
    default:
      return PLOT_REPORT_UNSERVED();
  }
}

bool EyeDisplayTypeProperty::ApplyEyeRows(IVelmarCommand* command, IPlotAttribute& clone,
                                          const Props& props, CPlotVelmarCommandInfo* record,
                                          long ownerID) {
  // Each source of change has its own flag, and the three are joined only at the end, so that a
  // change in one never keeps the others from being applied.
  bool rows = false;
  bool cloud = false;
  // For a clone of another kind the eye and cloud rows are skipped, and only the scroller rows
  // below get their chance.
  if (auto* eye = dynamic_cast<EyeDisplayTypeAttribute*>(&clone)) {
    for (const Property* row : props) {
      switch (kEyeRows.Of(*row)) {
        case EyeRow::kFrontPanelEye: {
          if (ApplyCheck(*row, eye->GetFrontPanelEye(),
                         [&](bool on) { eye->SetFrontPanelEye(on); })) {
            SetOwnerFlag(record, ownerID, kFrontPanelFlag);
            rows = true;
          }
          break;
        }
        case EyeRow::kShowCompositeAlways: {
          // The compound assignment evaluates its right side whatever rows already holds. Written
          // with a short-circuit "or", an earlier change would stop this row from being applied.
          rows |= ApplyCheck(*row, eye->GetShowComp(), [&](bool on) { eye->SetShowComp(on); });
          break;
        }
        case EyeRow::kCompositeTransparency: {
          double transparency = 0.0;
          // In this switch, continue goes on to the next row and leaves rows as it was. A value
          // that was read is stored without comparing, so the presence of this row counts as a
          // change.
          if (!TransparencyOf(*row, transparency)) continue;
          eye->SetCompDeEmphTrans(static_cast<float>(transparency));
          rows = true;
          break;
        }
        case EyeRow::kRectangularPlot: {
          if (ApplyCheck(*row, eye->GetShowFullWave(),
                         [&](bool on) { eye->SetShowFullWave(on); })) {
            SetOwnerFlag(record, ownerID, kRectangularPlotFlag);
            rows = true;
          }
          break;
        }
        case EyeRow::kEyeRange: {
          const MenuProp* mp = MenuRow(*row);
          // The menu value is the mode itself: ListEyeRows uses the mode as a position in the same
          // list of names. An unchanged choice is no edit.
          if (mp == nullptr || mp->GetMenuValue() == eye->GetEyeRangeMode()) continue;
          eye->SetEyeRangeMode(mp->GetMenuValue());
          rows = true;
          break;
        }
        case EyeRow::kCutShiftColor: {
          rows |= ApplyColor(*row, eye->GetUISepLineColor(),
                             [&](COLORREF c) { eye->SetUISepLineColor(c); });
          break;
        }
        case EyeRow::kMaxCutShiftCount: {
          const NumberProp* pNp = NumberRow(*row);
          int count = 0;
          if (pNp == nullptr) continue;
          // The helper checks the number against the setting's range; when it answers false, the
          // count stays as it was.
          if (!GetSettingFromNumberProp(count, *pNp, SettingRanges::kOverlayCount)) continue;
          eye->SetOverlayUICount(count);
          rows = true;
          break;
        }
        case EyeRow::kCompositeCloud:
        case EyeRow::kFillMode:
        case EyeRow::kFilterCondition:
        case EyeRow::kFilterFunction:
        case EyeRow::kFilteredCurve:
        case EyeRow::kFilteredValue:
        case EyeRow::kFilteredVariation:
        case EyeRow::kHistogramColor:
        case EyeRow::kHistogramSampling:
        case EyeRow::kHistogramTransparency:
        case EyeRow::kLineNormalization:
        case EyeRow::kMaskFillColor:
        case EyeRow::kMaskOutlineColor:
        case EyeRow::kMaskTransparency:
        case EyeRow::kMaskXOffset:
        case EyeRow::kMaskYOffset:
        case EyeRow::kMask:
        case EyeRow::kOverlay:
        case EyeRow::kSamplerColor:
        case EyeRow::kSamplerStyle:
        case EyeRow::kSamplerWidth:
        case EyeRow::kSamplerYValue:
        case EyeRow::kShowHistogram:
        case EyeRow::kShowMask:
          break;  // not a row this apply takes
      }
    }
    // The cloud rows sit in the same property list; the loop above has no case for them, and the
    // cloud helper has none for the eye's. The id -1 is the one the eye attribute is looked up
    // with.
    cloud = EyeCloudPropUtil::ApplyCloudProps(props, eye->GetCloudRenderAttributeForEdit(), -1,
                                              record, ownerID);
  }
  // Called for every kind of clone, outside the test above, because the scroller's settings can
  // arrive as an attribute of their own.
  const bool scroller =
      ScrollerProps::ApplyScrollerProps(command, GetMediator(), clone, props, record, ownerID);
  return rows || cloud || scroller;
}

bool EyeDisplayTypeProperty::ApplyHistogramRows(EyeDisplayTypeAttribute& eye, const Props& props,
                                                CPlotVelmarCommandInfo* record, long ownerID) {
  // Both references lead into the eye attribute passed in, so each setter below writes straight to
  // it; there is no separate store step at the end.
  EyeHistogramAttribute& histogram = eye.GetHistogramAttributeForEdit();
  LineRenderAttribute& sampler = histogram.GetSamplerLineForEdit();
  bool changed = false;
  for (const Property* row : props) {
    switch (kEyeRows.Of(*row)) {
      case EyeRow::kShowHistogram: {
        if (ApplyCheck(*row, histogram.GetShowHistogram(),
                       [&](bool on) { histogram.SetShowHistogram(on); })) {
          SetOwnerFlag(record, ownerID, kHistogramShownFlag);
          changed = true;
        }
        break;
      }
      case EyeRow::kFillMode: {
        changed |= ApplyCheck(*row, histogram.GetFillHistogram(),
                              [&](bool on) { histogram.SetFillHistogram(on); });
        break;
      }
      case EyeRow::kLineNormalization: {
        changed |= ApplyCheck(*row, histogram.GetLineNormalization(),
                              [&](bool on) { histogram.SetLineNormalization(on); });
        break;
      }
      case EyeRow::kHistogramTransparency: {
        double transparency = 0.0;
        // Transparency, sampler value, style and width are stored without comparing with the
        // current setting, so a readable row counts as a change even when its value is the same.
        // The check-box and colour rows compare first.
        if (!TransparencyOf(*row, transparency)) continue;
        histogram.SetTransparency(static_cast<float>(transparency));
        changed = true;
        break;
      }
      case EyeRow::kHistogramColor: {
        changed |= ApplyColor(*row, histogram.GetHistogramColor(),
                              [&](COLORREF c) { histogram.SetHistogramColor(c); });
        break;
      }
      case EyeRow::kSamplerYValue: {
        const NumberProp* pNp = NumberRow(*row);
        if (pNp == nullptr) continue;
        // Only the number is kept. The unit shown beside it is taken from the first Y axis each
        // time the row is listed.
        histogram.SetSamplerYValue(pNp->GetNumber());
        changed = true;
        break;
      }
      case EyeRow::kSamplerColor: {
        changed |= ApplyColor(*row, sampler.GetColor(), [&](COLORREF c) { sampler.SetColor(c); });
        break;
      }
      case EyeRow::kSamplerStyle: {
        ELineStyle style = LINESTYLE_SOLID;
        // The starting style is only a placeholder for the output argument: when the helper
        // answers false, the sampler keeps the style it had. The width below works the same way.
        if (!GetLineStyleFromMenuProp(style, *row)) continue;
        sampler.SetStyle(style);
        changed = true;
        break;
      }
      case EyeRow::kSamplerWidth: {
        unsigned width = 0;
        if (!GetLineWidthFromNumberProp(width, *row)) continue;
        sampler.SetWidth(width);
        changed = true;
        break;
      }
      case EyeRow::kCompositeCloud:
      case EyeRow::kCompositeTransparency:
      case EyeRow::kCutShiftColor:
      case EyeRow::kEyeRange:
      case EyeRow::kFilterCondition:
      case EyeRow::kFilterFunction:
      case EyeRow::kFilteredCurve:
      case EyeRow::kFilteredValue:
      case EyeRow::kFilteredVariation:
      case EyeRow::kFrontPanelEye:
      case EyeRow::kHistogramSampling:
      case EyeRow::kMaskFillColor:
      case EyeRow::kMaskOutlineColor:
      case EyeRow::kMaskTransparency:
      case EyeRow::kMaskXOffset:
      case EyeRow::kMaskYOffset:
      case EyeRow::kMask:
      case EyeRow::kMaxCutShiftCount:
      case EyeRow::kOverlay:
      case EyeRow::kRectangularPlot:
      case EyeRow::kShowCompositeAlways:
      case EyeRow::kShowMask:
        break;  // not a row this apply takes
    }
  }
  return changed;
}

bool EyeDisplayTypeProperty::ApplyMaskRows(EyeDisplayTypeAttribute& eye, const Props& props,
                                           CPlotVelmarCommandInfo* record, long ownerID) {
  EyeMaskAttribute& mask = eye.GetMaskAttributeForEdit();
  bool changed = false;
  for (const Property* row : props) {
    switch (kEyeRows.Of(*row)) {
      case EyeRow::kShowMask: {
        if (ApplyCheck(*row, mask.GetShowMask(), [&](bool on) { mask.SetShowMask(on); })) {
          SetOwnerFlag(record, ownerID, kMaskShownFlag);
          changed = true;
        }
        break;
      }
      case EyeRow::kMaskFillColor: {
        changed |= ApplyColor(*row, mask.GetMaskFillColor(),
                              [&](COLORREF c) { mask.SetMaskFillColor(c); });
        break;
      }
      case EyeRow::kMaskOutlineColor: {
        changed |= ApplyColor(*row, mask.GetMaskOutlineColor(),
                              [&](COLORREF c) { mask.SetMaskOutlineColor(c); });
        break;
      }
      case EyeRow::kMaskTransparency: {
        double transparency = 0.0;
        // The order counts: the mask is given a value only after one was read from the row. The
        // setter can refuse it, and a refused value is not reported as a change.
        if (!TransparencyOf(*row, transparency) || !mask.SetMaskTransparency(transparency))
          continue;
        changed = true;
        break;
      }
      case EyeRow::kMask: {
        const auto* bp = dynamic_cast<const ButtonProp*>(row);
        if (bp == nullptr) continue;
        const auto* pClient = dynamic_cast<const EyeMaskEditBtnClient*>(bp->GetClient());
        if (!KX_ASSERT_TEXT(pClient, "pClient")) continue;
        // The whole definition is replaced by the one the button's client holds, points and units
        // together. It is not compared with the old one, so the definition flag is set whenever
        // this row is present with its proper client.
        mask.GetMaskDefinitionForEdit() = pClient->GetMaskDefinition();
        SetOwnerFlag(record, ownerID, kMaskDefinitionFlag);
        changed = true;
        break;
      }
      case EyeRow::kMaskXOffset:
      case EyeRow::kMaskYOffset: {
        // Both offsets share this code; isX picks the getter and the setter, which must stay a
        // matching pair.
        const bool isX = kEyeRows.Of(*row) == EyeRow::kMaskXOffset;
        const NumberProp* pNp = NumberRow(*row);
        if (pNp == nullptr) continue;
        const Value offset(pNp->GetNumber(), pNp->GetUnits());
        // A zero offset stays as it is, whatever unit its row shows it in.
        const Value& current = isX ? mask.GetXOffset() : mask.GetYOffset();
        // Both sides must be zero to skip. A stored 0 shown in the axis's unit comes back as 0 in
        // that unit and is left alone, so applying an untouched row does not store the display
        // unit. Going from 0 to 0.5, or from 0.5 back to 0, is written.
        if (IsZero(offset.GetValue()) && IsZero(current.GetValue())) continue;
        if (isX)
          mask.SetXOffset(offset);
        else
          mask.SetYOffset(offset);
        changed = true;
        break;
      }
      case EyeRow::kCompositeCloud:
      case EyeRow::kCompositeTransparency:
      case EyeRow::kCutShiftColor:
      case EyeRow::kEyeRange:
      case EyeRow::kFillMode:
      case EyeRow::kFilterCondition:
      case EyeRow::kFilterFunction:
      case EyeRow::kFilteredCurve:
      case EyeRow::kFilteredValue:
      case EyeRow::kFilteredVariation:
      case EyeRow::kFrontPanelEye:
      case EyeRow::kHistogramColor:
      case EyeRow::kHistogramSampling:
      case EyeRow::kHistogramTransparency:
      case EyeRow::kLineNormalization:
      case EyeRow::kMaxCutShiftCount:
      case EyeRow::kOverlay:
      case EyeRow::kRectangularPlot:
      case EyeRow::kSamplerColor:
      case EyeRow::kSamplerStyle:
      case EyeRow::kSamplerWidth:
      case EyeRow::kSamplerYValue:
      case EyeRow::kShowCompositeAlways:
      case EyeRow::kShowHistogram:
        break;  // not a row this apply takes
    }
  }
  return changed;
}

bool EyeDisplayTypeProperty::ApplyEyeFilterRows(EyeDisplayTypeAttribute& eye, const Props& props,
                                                CPlotVelmarCommandInfo* record, long ownerID) {
  // Both start from the current filter, so a list holding only one of the two rows keeps the other
  // setting. With function 2 and condition 0 stored, a condition row of 1 leads to SetFilter(1,
  // 2).
  int function = eye.GetFilterFunction();
  int condition = eye.GetFilterCondition();
  bool changed = false;
  for (const Property* row : props) {
    const EyeRow id = kEyeRows.Of(*row);
    if (id != EyeRow::kFilterFunction && id != EyeRow::kFilterCondition) continue;
    const MenuProp* mp = MenuRow(*row);
    if (mp == nullptr) continue;
    // A reference, so the assignment below updates whichever of the two locals the row stands for.
    int& value = id == EyeRow::kFilterFunction ? function : condition;
    if (mp->GetMenuValue() == value) continue;
    value = mp->GetMenuValue();
    changed = true;
  }
  if (!changed) return false;
  // Stored once after the loop, so the attribute receives both settings together, and the owner
  // flag is set once even when both rows changed.
  eye.SetFilter(condition, function);
  SetOwnerFlag(record, ownerID, kEyeFilterFlag);
  return true;
}

// Collects what an edit may touch: first the document's eye attribute, then what the scroller
// helper adds for this mediator. The vector is not cleared, so the count returned includes entries
// that were already in it.
int EyeDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  AppendAttributeForEdit<EyeDisplayTypeAttribute>(GetPlotDoc(), -1, attributes);
  ScrollerProps::AppendScrollerAttributeForEdit(GetMediator(), attributes);
  return static_cast<int>(attributes.size());
}

// The filter tab answers false, as does any tab type not named here, so a new tab has to be added
// if it is to answer true.
bool EyeDisplayTypeProperty::OmitsTabFlag(int tabType) {
  return tabType == kHistogramTab || tabType == kMaskTab || tabType == kEyeTab;
}

// Starts from an empty list, unlike GetAttributesForEdit. A PMF eye gets four tabs with the filter
// second, and any other eye gets three.
int EyeDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kEyeTab);
  if (m_bPMF) tabTypes.push_back(kEyeFilterTab);
  tabTypes.push_back(kHistogramTab);
  tabTypes.push_back(kMaskTab);
  return static_cast<int>(tabTypes.size());
}
