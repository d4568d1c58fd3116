/*
 * Carries the host's axis and trace requests into the plot document and keeps what must survive a
 * save. Trace requests edit attributes held per curve source in the document's attribute server,
 * creating them on first use. Axis requests pass through GetAxisController, and accepted titles,
 * units and ranges are also copied into m_hostAxes. WriteHostAxes saves that copy, with the
 * controller's current ranges taking precedence, and RestoreHostAxes reads it back and applies it
 * to the controller. The controller must therefore exist before a restore, since axes read without
 * one are not kept.
 */
#include "plot/PlotDocPlotWrapperV2Impl.h"

// Axes, grids and trace styles: the host's axis requests and the render and Cartesian
// attributes of the curves the wrapper makes.
#include <utility>

#include "attributes/DefaultCurveStyle.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/records/ParameterType.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxpost/column/Column.h"
#include "mfc/core/CString.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"
#include "plot/TraceType.h"

// --- Trace styles

void PlotDocPlotWrapperV2Impl::SetTraceType(long sourceID, short type, bool refresh) {
  // Types 0 to 13 are taken, except TRACE_PHASE_PLANE. A refused value such as 14 or -1 leaves the
  // attributes as they were and creates none, but a requested refresh still happens.
  if (type >= 0 && type <= 13 && type != TRACE_PHASE_PLANE) {
    if (CurveRenderAttribute* cra = GetCurveRenderAttributeForEdit(sourceID))
      cra->SetTraceType(static_cast<TraceType>(type));
  } else {
    KX_ASSERT(!ACHAR("Unusable curve type ignored"));
  }
  if (refresh) DoRefreshViews();
}

// A pure lookup: unlike GetCurveRenderAttributeForEdit it creates nothing. On false, type keeps
// the value the caller gave it, so the result must be tested before type is used.
bool PlotDocPlotWrapperV2Impl::GetTraceTypeFromCurveRenderAttribute(TraceType& type, long traceID,
                                                                    long curveID) {
  const long id = m_document.GetCurveDataSourceID(traceID, curveID);
  CurveRenderAttribute* cra = nullptr;
  if (!m_document.GetDocAttribServer().GetExplicitAttrib(&cra, id, 1) || !cra) return false;
  type = cra->GetTraceType();
  return true;
}

// Finds the source's render attribute or makes one, so a mere edit request can add an attribute to
// the document. A new one is handed to the server and is not deleted here.
CurveRenderAttribute* PlotDocPlotWrapperV2Impl::GetCurveRenderAttributeForEdit(long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  if (server.GetAttribForEdit(created, &cra, sourceID) && cra) return cra;
  cra = new CurveRenderAttribute;
  // The counter advances only when an attribute is created, so editing an existing curve does not
  // shift the styles of later ones. With the counter at 2, this curve is styled with index 2 and
  // the next new one with 3.
  ApplyDefaultCurveStyle(*cra, m_nextCurveIndex++);
  server.SetAttrib(cra, sourceID);
  return cra;
}

CurveCartesianAttribute* PlotDocPlotWrapperV2Impl::GetCurveCartesianAttributeForEdit(
    long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveCartesianAttribute* cca = nullptr;
  if (server.GetAttribForEdit(created, &cca, sourceID) && cca) return cca;
  cca = new CurveCartesianAttribute;
  // A new attribute starts on Y axis value 1, so a curve has a defined axis even if the caller
  // sets none.
  cca->SetYAxis(static_cast<rep::YAxis>(1));
  server.SetAttrib(cca, sourceID);
  return cca;
}

// Both attributes are created if the source has none. A type that SetTraceType refuses does not
// stop the Y axis from being set.
void PlotDocPlotWrapperV2Impl::UpdateCurveAttribs(const ICurveDataSource& source, TraceType type,
                                                  rep::YAxis yAxis, bool refresh) {
  SetTraceType(source.GetID(), static_cast<short>(type), refresh);
  if (CurveCartesianAttribute* cca = GetCurveCartesianAttributeForEdit(source.GetID()))
    cca->SetYAxis(yAxis);
}

void PlotDocPlotWrapperV2Impl::CloneAttributesFrom(const ICurveDataSource& from,
                                                   const ICurveDataSource& to) {
  m_document.GetDocAttribServer().CloneAttribsForID(from.GetID(), to.GetID());
}

// --- Axes and grids

ICartesianAxisGridController* PlotDocPlotWrapperV2Impl::GetAxisController(short axis) const {
  // Read as unsigned, so negative indexes are refused with the large ones.
  if (static_cast<unsigned short>(axis) > AXIS_Y4) return nullptr;
  // This may itself be null, so a caller's single null test covers both a refused index and a plot
  // that has no controller. An axis of -1 reads as 65535 and has been refused above.
  return m_pAxisController;
}

namespace {

// A digital plot's X axis is time: it would show its times under a unit of another family
// (0 .. 4000 for kHz), so such a unit is refused with a message naming it.
bool RefusedDigitalXUnit(PlotType type, Units::FullUnitType unit, IPlotOwner* owner) {
  // True means refused and already reported, so callers just return. Other plot types take any
  // unit on X.
  if (type != kPTDigitalPlot || Units::ConvertToUnitType(unit) == Units::kTimeType) return false;
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  // A unit with no definition, or one whose text is empty, is named by its number, so the message
  // still identifies it.
  const AString unitText = definition && !definition->GetUnitString().empty()
                               ? definition->GetUnitString()
                               : AString::Format(L"unit %d", static_cast<int>(unit));
  PlotUtils::PostMessage(1, PlotUtils::kAxisUnitNotTaken, -1,
                         {unitText, AString(L"X"), AString(L"Time")}, owner);
  return true;
}

}  // namespace

// False means that the unit was refused, in which case neither the title nor the unit changes.
// Without a controller the result is true, but nothing is recorded.
bool PlotDocPlotWrapperV2Impl::AddXAxis(const AString& title, Units::FullUnitType unit,
                                        bool refresh) {
  if (RefusedDigitalXUnit(GetPlotType(), unit, m_document.GetPlotOwner())) return false;
  if (ICartesianAxisGridController* controller = GetAxisController(AXIS_X)) {
    // The title is set without a refresh because the unit call that follows carries the caller's
    // flag, so the views are asked to redraw once, with both values in place.
    controller->SetAxisTitle(AXIS_X, title, false);
    controller->SetAxisUnits(AXIS_X, unit, refresh);
    HostAxisSettings& saved = m_hostAxes[AXIS_X];
    saved.m_title = title;
    saved.m_hasTitle = true;
    saved.m_unit = unit;
    saved.m_hasUnit = true;
  }
  return true;
}

void PlotDocPlotWrapperV2Impl::SetAxisName(short axis, CString title, bool refresh) {
  ICartesianAxisGridController* controller = GetAxisController(axis);
  if (!controller) return;
  const AString text = i18n::AStr(title.GetString());
  controller->SetAxisTitle(static_cast<CartesianAxisType>(axis), text, refresh);
  // The index is used unchecked here: GetAxisController has already refused negative values and
  // those above AXIS_Y4.
  m_hostAxes[axis].m_title = text;
  m_hostAxes[axis].m_hasTitle = true;
}

// Reads the host's recorded settings, not the controller's. True says only that the axis index is
// valid; hasTitle and hasUnit tell whether the host gave a value. On false the outputs are
// untouched.
bool PlotDocPlotWrapperV2Impl::GetHostAxisTitleAndUnit(short axis, AString& title, bool& hasTitle,
                                                       Units::FullUnitType& unit,
                                                       bool& hasUnit) const {
  if (static_cast<unsigned short>(axis) >= m_hostAxes.size()) return false;
  const HostAxisSettings& s = m_hostAxes[static_cast<unsigned short>(axis)];
  title = s.m_title;
  hasTitle = s.m_hasTitle;
  unit = s.m_unit;
  hasUnit = s.m_hasUnit;
  return true;
}

void PlotDocPlotWrapperV2Impl::SetAxisLogScale(short axis, bool refresh) {
  if (ICartesianAxisGridController* controller = GetAxisController(axis))
    controller->SetAxisScale(static_cast<CartesianAxisType>(axis), AXIS_LOGARTHMIC, refresh);
}

void PlotDocPlotWrapperV2Impl::SetAxisLinearScale(short axis, bool refresh) {
  if (ICartesianAxisGridController* controller = GetAxisController(axis))
    controller->SetAxisScale(static_cast<CartesianAxisType>(axis), AXIS_LINEAR, refresh);
}

// Turning the notation off selects the automatic format; it does not bring back a format set
// earlier.
void PlotDocPlotWrapperV2Impl::SetAxisScientificNotation(short axis, bool on, bool refresh) {
  if (ICartesianAxisGridController* controller = GetAxisController(axis))
    controller->SetAxisNumberFormat(static_cast<CartesianAxisType>(axis),
                                    on ? FORMAT_SCIENTIFIC : FORMAT_AUTO, refresh);
}

void PlotDocPlotWrapperV2Impl::SetAxisUnitInfo(short axis, short first, short second,
                                               Units::FullUnitType unit, bool refresh) {
  ICartesianAxisGridController* controller = GetAxisController(axis);
  if (!controller) return;
  // Tested before anything is changed, so a refused unit leaves the number format fields as they
  // were too.
  if (axis == AXIS_X && RefusedDigitalXUnit(GetPlotType(), unit, m_document.GetPlotOwner())) return;
  const auto a = static_cast<CartesianAxisType>(axis);
  controller->SetAxisNumberFormatFields(a, first, second, false);
  controller->SetAxisUnits(a, unit, refresh);
  m_hostAxes[axis].m_unit = unit;
  m_hostAxes[axis].m_hasUnit = true;
}

// The host's flag is not consulted: the request always returns the axis to its automatic range.
void PlotDocPlotWrapperV2Impl::SetAxisAutoScale(short axis, bool, bool refresh) {
  if (ICartesianAxisGridController* controller = GetAxisController(axis))
    controller->SetAxisAutoRange(static_cast<CartesianAxisType>(axis), refresh);
}

void PlotDocPlotWrapperV2Impl::SetAxisRescaleInfo(short axis, double min, double max, long first,
                                                  long second) {
  ICartesianAxisGridController* controller = GetAxisController(axis);
  if (!controller) return;
  const auto a = static_cast<CartesianAxisType>(axis);
  controller->SetAxisRange(a, min, max, true);
  // A kind or an axis that refused the range (with its message) keeps none to save.
  double taken = 0.0, takenMax = 0.0;
  // The range is read back because SetAxisRange gives no result used here. If 0 to 10 was asked
  // for and the axis still holds 0 to 5, the ends differ, and neither the divisions nor the saved
  // range change. The comparison is exact, so it counts on the controller returning the very
  // doubles it was given; a NaN end compares unequal and is not recorded.
  if (!controller->TakesAxisRange(a) || !controller->GetAxisRange(a, taken, takenMax) ||
      taken != min || takenMax != max)
    return;
  controller->SetAxisDivisions(a, first, second);
  m_hostAxes[axis].m_rangeMin = min;
  m_hostAxes[axis].m_rangeMax = max;
  m_hostAxes[axis].m_hasRange = true;
}

void PlotDocPlotWrapperV2Impl::SetXAxisViewWindow(EViewWindowMode mode, double width) {
  if (m_pAxisController) m_pAxisController->SetXAxisViewWindow(mode, width);
}

void PlotDocPlotWrapperV2Impl::FitXAxisViewWindow() { DoFitXInView(); }

// --- The host's axis settings in the saved plot

namespace {

const wchar_t* const kHostAxesBlock = L"HostAxes";
const wchar_t* const kPlotTitleKey = L"PlotTitle";
const wchar_t* const kAxisBlocks[] = {L"X", L"Y1", L"Y2", L"Y3", L"Y4"};

// A unit by its text within its family, so that a prefix alone ("m") is not read as a
// physical unit of the same text.
void ExchangeUnit(io::CBlock& block, bool reading, Units::FullUnitType& unit) {
  AString text;
  int family = Units::kNoneType;
  if (!reading) {
    if (const UnitDefinition* def = Units::GetUnitDef(unit)) text = def->GetUnitString();
    family = Units::ConvertToUnitType(unit);
  }
  DoDataExchangeSaved(block, reading, L"Unit", text);
  DoDataExchangeSaved(block, reading, L"UnitFamily", family);
  if (!reading) return;
  // The family narrows the lookup, so it has to be read before the text can be resolved.
  unit = Units::GetFullUnitType(text, static_cast<Units::UnitType>(family));
  // A family that does not hold the unit its text names (a damaged file) is the one thing
  // damaged: the unit is the text's, said with the message naming the family.
  const Units::FullUnitType named = Units::GetFullUnitType(text, Units::kNumberType);
  const io::CBlock_named_value* saved = block.FindValue(L"UnitFamily");
  // All three conditions are needed: the lookup by family failed, the text alone does name a unit,
  // and a family was really in the block. For example, a volt text saved with the time family
  // becomes volts again, and the message gives the family number that replaces the saved one. If
  // the family is absent, the first lookup's result stands.
  if (unit == Units::knone && named != Units::knone && saved != nullptr) {
    unit = named;
    PostSavedValueRepaired(
        L"UnitFamily", saved->GetBlockValue(),
        AString::Format(L"%d", static_cast<int>(Units::ConvertToUnitType(named))));
  }
}

}  // namespace

void PlotDocPlotWrapperV2Impl::WriteHostAxes(io::CBlock& wrapperDoc) const {
  io::CBlock axes(kHostAxesBlock);
  for (std::size_t i = 0; i < m_hostAxes.size(); ++i) {
    // A copy, so that the controller's range goes into the file without changing the recorded
    // settings.
    HostAxisSettings s = m_hostAxes[i];
    // A range the host gave the axis controller itself is saved as one given here.
    double min = 0.0, max = 0.0;
    // The controller's range replaces the recorded one when it reports one; otherwise the recorded
    // range, if any, is saved.
    if (m_pAxisController &&
        m_pAxisController->GetAxisRange(static_cast<CartesianAxisType>(i), min, max)) {
      s.m_rangeMin = min;
      s.m_rangeMax = max;
      s.m_hasRange = true;
    }
    // An axis with nothing set writes no block, and RestoreHostAxes takes a missing block as
    // nothing to restore.
    if (!s.m_hasTitle && !s.m_hasUnit && !s.m_hasRange) continue;
    // Blocks are named by position, so index 1 is Y1. The order of kAxisBlocks must match
    // CartesianAxisType, and the table must have a name for each entry of m_hostAxes.
    io::CBlock axis(kAxisBlocks[i]);
    if (s.m_hasTitle) io::DoDataExchange(axis, false, L"Title", s.m_title);
    if (s.m_hasUnit) ExchangeUnit(axis, false, s.m_unit);
    if (s.m_hasRange) {
      io::DoDataExchange(axis, false, L"RangeMin", s.m_rangeMin);
      io::DoDataExchange(axis, false, L"RangeMax", s.m_rangeMax);
    }
    axes << axis;
  }
  if (!axes.IsEmpty()) wrapperDoc << axes;
  // The title the host set is the report's; the plot saves it so that a loaded plot shows it.
  AString title = m_document.GetDataModel().GetPlotTitle();
  if (!title.IsEmpty()) io::DoDataExchange(wrapperDoc, false, kPlotTitleKey, title);
}

void PlotDocPlotWrapperV2Impl::RestoreHostAxes(const io::CBlock* saved) {
  if (!saved) return;
  io::CBlock wrapperDoc(L"WrapperDoc");
  *saved >> wrapperDoc;
  // The found flag reports on the last extraction, so it is read at once and then reset before the
  // block is used for anything else.
  const bool hasWrapperDoc = saved->Found();
  saved->ResetFound();
  if (!hasWrapperDoc) return;
  AString title;
  if (DoDataExchangeSaved(wrapperDoc, true, kPlotTitleKey, title) == 0 && !title.IsEmpty())
    GetDisplayDataManager().SetPlotTitle(title);
  // Clears what the title read left behind, so that the test below speaks for the axes block
  // alone.
  wrapperDoc.ResetFound();
  io::CBlock axes(kHostAxesBlock);
  wrapperDoc >> axes;
  if (!wrapperDoc.Found()) {
    wrapperDoc.ResetFound();
    return;
  }
  for (std::size_t i = 0; i < m_hostAxes.size(); ++i) {
    io::CBlock axis(kAxisBlocks[i]);
    axes >> axis;
    // A missing axis keeps its current settings, and the remaining axes are still read.
    if (!axes.Found()) {
      axes.ResetFound();
      continue;
    }
    // Starts empty, so a value missing from the axis block ends up unset rather than keeping an
    // earlier one.
    HostAxisSettings s;
    s.m_hasTitle = DoDataExchangeSaved(axis, true, L"Title", s.m_title) == 0;
    // ExchangeUnit returns no result, so presence is tested first; otherwise an axis saved without
    // a unit would be marked as having one.
    if (axis.Find(L"Unit", io::CBlock_item::kValueItem)) {
      ExchangeUnit(axis, true, s.m_unit);
      s.m_hasUnit = true;
    }
    // The host gives a range as two numbers: an end that is none drops the range, said with
    // the message.
    s.m_hasRange = true;
    for (auto [key, end] :
         {std::pair{L"RangeMin", &s.m_rangeMin}, std::pair{L"RangeMax", &s.m_rangeMax}}) {
      // The read result is kept because a value present but not a number needs a message, while
      // other failures just drop the range.
      const io::ReadError read = io::DoDataExchange(axis, true, key, *end);
      if (read == io::kReadNotTaken)
        PostSavedValueRepaired(key, axis.FindValue(key)->GetBlockValue(), AString(L"dropped"));
      // Once one end fails the flag stays false, but the loop goes on so that a bad second end is
      // reported too.
      s.m_hasRange = s.m_hasRange && read == io::kReadOK;
    }
    // The host gives a range's two ends together: one end without the other is no range.
    const bool hasMin = axis.Find(L"RangeMin", io::CBlock_item::kValueItem) != nullptr;
    const bool hasMax = axis.Find(L"RangeMax", io::CBlock_item::kValueItem) != nullptr;
    // Neither end present is the ordinary case of no range and gives no message. With only
    // RangeMin saved, the message names RangeMax and shows "?" for the value that is not there.
    if (hasMin != hasMax)
      PostSavedValueRepaired(hasMin ? L"RangeMax" : L"RangeMin", io::CBlock_value(AString(L"?")),
                             AString(L"dropped"));
    ICartesianAxisGridController* controller = GetAxisController(static_cast<short>(i));
    if (!controller) continue;
    const auto a = static_cast<CartesianAxisType>(i);
    if (s.m_hasTitle) controller->SetAxisTitle(a, s.m_title, false);
    if (s.m_hasUnit) controller->SetAxisUnits(a, s.m_unit, false);
    // An axis that takes no range drops the saved one here, before it can reach the controller or
    // m_hostAxes.
    s.m_hasRange = s.m_hasRange && controller->TakesAxisRange(a);
    if (s.m_hasRange) controller->SetAxisRange(a, s.m_rangeMin, s.m_rangeMax, false);
    // Stored last, so that the record holds the settings after the range checks and matches what
    // was passed to the controller.
    m_hostAxes[i] = s;
  }
}

// Requests that have no effect in this module: the arguments are not read and the outputs are
// left as the caller set them.
void PlotDocPlotWrapperV2Impl::SetAxisSide(short, short, bool) {}
void PlotDocPlotWrapperV2Impl::AddGrid(short, float*, long) {}
void PlotDocPlotWrapperV2Impl::GetGridsVisibility(bool*, bool*, bool*) {}
void PlotDocPlotWrapperV2Impl::SetGridsVisibility(bool, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceState(long, int, long, bool) {}

// None of the outputs is written, so a caller must not read them as results.
void PlotDocPlotWrapperV2Impl::GetAxisRescaleInfo(short, double*, double*, long*, long*, bool*,
                                                  bool*) {
  KX_FAIL("The axis rescale information cannot be read back");
}

short PlotDocPlotWrapperV2Impl::SetLabel(short, short, const AString&, long, long) {
  KX_FAIL("Labels are not supported by this module");
  return -1;
}

short PlotDocPlotWrapperV2Impl::SetTag(short, short, short, short, long, long, long, long, short) {
  KX_FAIL("Tags are not supported by this module");
  return -1;
}

// --- Title, design name and window

void PlotDocPlotWrapperV2Impl::SetDesignName(const CString& name, bool refresh) {
  GetDisplayDataManager().SetDesignName(i18n::AStr(name.GetString()), refresh);
}

// A refresh needs both the caller's flag and a true result from the data manager's SetPlotTitle.
void PlotDocPlotWrapperV2Impl::SetPlotTitle(const AString& title, bool refresh) {
  if (GetDisplayDataManager().SetPlotTitle(title) && refresh) DoRefreshViews();
}

void PlotDocPlotWrapperV2Impl::Move(RECT* rect, int repaint) { DoMoveWindow(rect, repaint); }

// --- Line styles of traces

void PlotDocPlotWrapperV2Impl::SetTraceLineStyle(long sourceID, int style, int width,
                                                 bool refresh) {
  // A width no line takes is refused with its message, as the curve's property row refuses it.
  if (!SettingRanges::kLineWidth.Admits(width)) {
    SettingRanges::kLineWidth.Refuse(width, m_document.GetPlotOwner());
  } else if (SettingRanges::kLineStyle.Admits(style)) {
    // Reached only when width and style are both admitted, so the two change together or not at
    // all. A style that is not admitted is skipped without a message, unlike a width.
    if (CurveRenderAttribute* cra = GetCurveRenderAttributeForEdit(sourceID)) {
      LineRenderAttribute& line = cra->GetLineRenderAttribForEdit();
      line.SetStyle(static_cast<ELineStyle>(style));
      line.SetWidth(static_cast<unsigned>(width));
    }
  }
  if (refresh) DoRefreshViews();
}

// A source without a render attribute gets one here, which also uses up a default style index.
void PlotDocPlotWrapperV2Impl::SetTraceLineColor(long sourceID, unsigned long color, bool refresh) {
  if (CurveRenderAttribute* cra = GetCurveRenderAttributeForEdit(sourceID))
    cra->GetLineRenderAttribForEdit().SetColor(static_cast<COLORREF>(color));
  if (refresh) DoRefreshViews();
}

// Each step that can come up empty, from the ID through the source to its Y column, gives
// kUnknownParam, so callers need no checks of their own beforehand.
val::ParameterType PlotDocPlotWrapperV2Impl::GetTraceYParamType(long traceID, long curveID,
                                                                long subID) {
  const long id = m_document.GetCurveDataSourceID(traceID, curveID, subID);
  if (id == id::invalidID) return val::kUnknownParam;
  const ICurveDataSource* source = GetCurveForID(id);
  if (!source || !source->GetYColumn()) return val::kUnknownParam;
  return source->GetYColumn()->GetParameterType();
}
