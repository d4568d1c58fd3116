/*
 * Answers a color key's questions about one contour trace: title, fonts, unit text, levels and
 * color map. Scaling and colors come from the trace's contour attribute in the document's
 * attribute server, while the unit comes from the data source of the trace's first curve drawing.
 * GetCurveDrawings is the shared lookup behind the unit, the selection on a click and the drawing
 * list. Its state is just the document pointer and the trace ID, so answers are looked up anew on
 * each call, and a null document leads to default answers.
 */
#include "plot/CReportColorKey.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxvistools/vis/vis_Levels.h"
#include "plot/CContourAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"

namespace {

// The unit's definition when it has one and converts by a factor alone.
const UnitDefinition* FactorUnit(Units::FullUnitType unit) {
  if (unit == Units::knone) return nullptr;
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  // A unit that also needs an offset, as Celsius does against kelvin, gives null here, and
  // SetupLevelsAndColorMap then leaves the levels in SI.
  return definition && definition->HasSimpleFactorConversion() ? definition : nullptr;
}

}  // namespace

CReportColorKey::CReportColorKey(IPlotDoc* doc, long traceID) : m_traceId(traceID), m_pDoc(doc) {}

CReportColorKey::~CReportColorKey() = default;

AString CReportColorKey::GetTitle(AString& out) const {
  // Without a document or an owner, out keeps the caller's text and that text is returned.
  if (const IPlotOwner* owner = m_pDoc ? m_pDoc->GetPlotOwner() : nullptr)
    out = owner->GetTraceName(m_traceId);
  return out;
}

void CReportColorKey::SetupLevelsAndColorMap(vis_Levels* levels, vis_ColorMap* colorMap) {
  if (m_pDoc == nullptr || levels == nullptr || colorMap == nullptr) return;
  bool created = false;
  CContourAttribute* attribute = nullptr;
  const CContourAttribute* existing = nullptr;
  // The read-only lookup must come first: a trace without a contour attribute leaves here, before
  // GetAttribForEdit is asked for an editable one.
  if (!m_pDoc->GetDocAttribServer().GetAttrib(&existing, m_traceId) || existing == nullptr ||
      !m_pDoc->GetDocAttribServer().GetAttribForEdit(created, &attribute, m_traceId) ||
      attribute == nullptr)
    return;
  attribute->GetScaling().SetupLevels(*levels);
  // The map is filled for the division count of the same scaling that set up the levels, so the
  // two have to be done as a pair.
  attribute->GetColorMap().FillColorMap(
      *colorMap, static_cast<int>(attribute->GetScaling().GetNumDivisions()));
  const Units::FullUnitType unit = GetValueUnit();
  if (FactorUnit(unit) == nullptr) return;
  int count = 0;
  vis_LevelsGetNumLevels(levels, &count);
  float min = 0.0f, max = 1.0f;
  vis_LevelsGetMinMax(levels, &min, &max);
  // Up to here the range is in SI. With a unit of factor 1e9, a range of 1e9 to 3e9 becomes 1 to
  // 3.
  vis_LevelsSetMinMax(levels, static_cast<float>(Units::ConvertFromSI(min, unit)),
                      static_cast<float>(Units::ConvertFromSI(max, unit)));
  for (int i = 0; i <= count; ++i) {
    float value = 0.0f;
    vis_LevelsGetValue(levels, i, &value);
    vis_LevelsSetValue(levels, i, static_cast<float>(Units::ConvertFromSI(value, unit)));
  }
}

void CReportColorKey::GetDrawings(std::vector<const IDrawing3D*>& out) const {
  std::list<const ICurveDrawing*> curves;
  GetCurveDrawings(curves);
  for (const ICurveDrawing* curve : curves) out.push_back(curve);
}

void CReportColorKey::OnDoubleClick() {
  // The click goes first so that the trace's curve is already the selection when the double click
  // is handled.
  OnClick();
  if (m_pDoc != nullptr) m_pDoc->GetSelectionManager().HandleSelectionDoubleClick();
}

void CReportColorKey::OnClick() {
  std::list<const ICurveDrawing*> curves;
  GetCurveDrawings(curves);
  if (!KX_ASSERT_TEXT(!curves.empty(), "curveDrawings.size()>0")) return;
  // m_pDoc needs no check of its own: the list can only be non-empty when GetCurveDrawings found a
  // document.
  m_pDoc->GetSelectionManager().SetSelection(*curves.front(), false);
}

bool CReportColorKey::AreLevelsAutomatic() const {
  const CContourAttribute* attribute = nullptr;
  if (m_pDoc == nullptr || !m_pDoc->GetDocAttribServer().GetAttrib(&attribute, m_traceId) ||
      attribute == nullptr)
    return true;
  return attribute->GetScaling().GetScaleType() == CAxisScalingSettings::kAuto;
}

bool CReportColorKey::IsLogScale() const {
  const IPlotOwner* owner = m_pDoc ? m_pDoc->GetPlotOwner() : nullptr;
  return owner != nullptr && owner->IsColorKeyShown(m_traceId);
}

bool CReportColorKey::GetNumLabels(int& count) const {
  count = 10;
  return true;
}

bool CReportColorKey::GetFonts(LOGFONTA& titleFont, LOGFONTA& labelFont) const {
  titleFont = FontAttribute(L"Arial", 9).GetLogFont();
  labelFont = FontAttribute(L"Arial", 8).GetLogFont();
  return true;
}

bool CReportColorKey::GetUnitText(AString& out) const {
  const Units::FullUnitType unit = GetValueUnit();
  const UnitDefinition* definition = unit == Units::knone ? nullptr : Units::GetUnitDef(unit);
  if (definition == nullptr) return false;
  out = L" [";
  out += definition->GetUnitString();
  out += L"] ";
  return true;
}

int CReportColorKey::GetLevelMethod() const {
  const CContourAttribute* attribute = nullptr;
  if (m_pDoc == nullptr || !m_pDoc->GetDocAttribServer().GetAttrib(&attribute, m_traceId) ||
      attribute == nullptr)
    return 0;
  return attribute->GetScaling().GetLevelMethod();
}

// Walks all curve sources of the document, keeps those whose trace ID matches, and collects their
// drawings from the display type manager. The list is appended to, not emptied, and the result is
// its whole length, so callers that want a count of this trace must pass an empty list.
unsigned CReportColorKey::GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
  const ICurveManager* curves = m_pDoc ? m_pDoc->GetCurveManager() : nullptr;
  if (curves == nullptr) return static_cast<unsigned>(out.size());
  std::vector<long> sourceIDs;
  curves->GetAllCurveSourceIDs(sourceIDs);
  for (long sourceID : sourceIDs) {
    long traceID = 0;
    long curveID = 0;
    if (!m_pDoc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID) ||
        traceID != m_traceId)
      continue;
    std::list<const IPlotDrawing*> drawings;
    if (const IDisplayTypeManager* manager = m_pDoc->GetDisplayTypeManager())
      manager->GetDrawings(sourceID, drawings);
    for (const IPlotDrawing* drawing : drawings)
      if (const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing)) out.push_back(curve);
  }
  return static_cast<unsigned>(out.size());
}

// Compares by drawing ID, not by address. If the trace has drawings 5 and 7, asking with 5 gives
// true; if it has only 5, false.
bool CReportColorKey::HasOtherCurveDrawings(const ICurveDrawing& curve) const {
  std::list<const ICurveDrawing*> drawings;
  GetCurveDrawings(drawings);
  for (const ICurveDrawing* drawing : drawings)
    if (drawing->GetDrawingID() != curve.GetDrawingID()) return true;
  return false;
}

// The first curve drawing stands for the whole trace. A trace without curves, or one whose source
// holds no contour data, is reported and gives knone, which means no conversion and no unit text.
Units::FullUnitType CReportColorKey::GetValueUnit() const {
  std::list<const ICurveDrawing*> curves;
  GetCurveDrawings(curves);
  if (!KX_ASSERT_TEXT(!curves.empty(), "curveDrawings.empty()==false")) return Units::knone;
  const ICurveDrawing* contour = curves.front();
  if (!KX_ASSERT_TEXT(contour, "cntrDrawing")) return Units::knone;
  const auto* source = dynamic_cast<const IContourDataSource*>(contour->GetCurveDataSource());
  if (!KX_ASSERT_TEXT(source, "cds")) return Units::knone;
  return source->GetValueUnits();
}
