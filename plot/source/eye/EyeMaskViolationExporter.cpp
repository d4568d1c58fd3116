/*
 * Writes the mask violations of an eye plot's active curves to a tab-separated text file. Export
 * finds the eye curve group, builds the header and the units curve by curve, collects the
 * violations in the same curve order, and then formats and writes the rows. Units and violations
 * are matched by position, so the two lists must stay equally long. Problems with the plot or its
 * measurements are settled before the file is opened. Refusals and write failures leave a text in
 * m_errorText and are also posted as messages.
 */
#include "eye/EyeMaskViolationExporter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "datamodel/PlotMessagePoster.h"
#include "engine/ReplacingTextFile.h"
#include "eye/EyeCurveGroupData.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/Column.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

namespace {

using UnitPair = EyeMaskViolationExporter::UnitPair;
constexpr int kWidth = EyeMaskViolationExporter::kFieldWidth;

// A unit without a definition gives an empty text, which leaves empty brackets in the title.
AString UnitText(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  return definition != nullptr ? definition->GetUnitString() : AString();
}

AString Title(const AString& name, Units::FullUnitType unit) {
  AString title = AString::Format(L"%s [%s]", name, UnitText(unit));
  // With an empty name the format gives " [ps]" for a unit text of "ps", and trimming makes it
  // "[ps]".
  title.Trim();
  return title;
}

// The four fields of a curve without a violation in this row.
AString BlankFields() {
  // Each empty string is padded to the full field width, so the curves to the right stay in their
  // columns.
  return AString::Format(L"%*s\t%*s\t%*s\t%*s", kWidth, L"", kWidth, L"", kWidth, L"", kWidth, L"");
}

}  // namespace

EyeMaskViolationExporter::EyeMaskViolationExporter(IPlotDoc* plotDoc, const LongFileName& fileName)
    : m_plotDoc(plotDoc), m_fileName(fileName) {}

AString EyeMaskViolationExporter::GetViolationTypeName(int type) {
  switch (type) {
    case EyeMaskViolation::kLower:
      return L"Lower";
    case EyeMaskViolation::kUpper:
      return L"Upper";
    case EyeMaskViolation::kCentral:
      return L"Central";
    default:
      return L"Unknown";
  }
}

// Sets the curves side by side, one row per violation index, with as many rows as the longest
// list. For two curves with 3 and 1 violations there are three lines of eight fields, and the
// second curve's four fields are blank in lines two and three. Without any violation there are no
// lines, and the file holds the header alone.
std::vector<AString> EyeMaskViolationExporter::FormatDataLines(
    const std::vector<std::vector<EyeMaskViolation>>& violations,
    const std::vector<UnitPair>& units) {
  std::size_t rows = 0;
  for (const auto& curve : violations) rows = std::max(rows, curve.size());
  std::vector<AString> lines;
  for (std::size_t k = 0; k < rows; ++k) {
    AString line;
    for (std::size_t c = 0; c < violations.size(); ++c) {
      if (c > 0) line += L"\t";
      // A curve without a units entry cannot be converted, so its fields stay blank too.
      if (k >= violations[c].size() || c >= units.size()) {
        line += BlankFields();
        continue;
      }
      const EyeMaskViolation& v = violations[c][k];
      // Every width argument precedes its value, as the star in the format demands. The positions
      // are held in SI units and converted here, to ten significant digits.
      line += AString::Format(L"%*.10g\t%*.10g\t%*d\t%*s", kWidth,
                              Units::ConvertFromSI(v.x, units[c].first), kWidth,
                              Units::ConvertFromSI(v.y, units[c].second), kWidth, v.uiIndex, kWidth,
                              GetViolationTypeName(v.type));
    }
    lines.push_back(line);
  }
  return lines;
}

namespace {

// The eye display-type manager's mediator is the one that holds the eye groups.
const IEyeCurveGroupHolder* EyeCurveGroupHolderOf(IPlotDoc& plotDoc) {
  // The cast gives null for a plot whose curve container holds no eye groups, and HoldsEyeCurves
  // rests on that.
  IDisplayTypeManager* manager = plotDoc.GetDisplayTypeManager();
  return manager != nullptr
             ? dynamic_cast<const IEyeCurveGroupHolder*>(manager->GetCurveContainerForEdit())
             : nullptr;
}

}  // namespace

bool EyeMaskViolationExporter::HoldsEyeCurves(IPlotDoc& plotDoc) {
  return EyeCurveGroupHolderOf(plotDoc) != nullptr;
}

// Always returns false, so that Export can report and leave in one statement. The text is both
// kept for the caller and posted.
bool EyeMaskViolationExporter::Refuse(const AString& text) {
  m_errorText = text;
  PlotUtils::PostMessage(1, kRefusedMessage, -1, {text},
                         m_plotDoc != nullptr ? m_plotDoc->GetPlotOwner() : nullptr);
  return false;
}

bool EyeMaskViolationExporter::Export() {
  // Clears the text of an earlier run. A failed assertion below returns false with this text still
  // empty, so callers must go by the result and not by the text.
  m_errorText = AString();
  if (!KX_ASSERT_TEXT(m_plotDoc != nullptr, "m_plotDoc")) return false;
  const IEyeCurveGroupHolder* eyeDisplayTypeMgr = EyeCurveGroupHolderOf(*m_plotDoc);
  // A script may ask any plot: one without eye curves has no violations to export.
  if (eyeDisplayTypeMgr == nullptr)
    return Refuse(L"The plot is not an eye diagram: it has no eye mask violations.");
  const EyeDiagramEyeCurveGroup* eyeCurveGrp = eyeDisplayTypeMgr->GetEyeCurveGroup();
  if (!KX_ASSERT_TEXT(eyeCurveGrp != nullptr, "eyeCurveGrp")) return false;

  std::vector<long> curveSourceIDs;
  m_plotDoc->GetActiveCurveDataSourceIDs(curveSourceIDs);
  if (curveSourceIDs.empty())
    return Refuse(L"The eye diagram has no curves: it has no eye mask violations.");

  // The header and each curve's units.
  const IPlotOwner* owner = m_plotDoc->GetPlotOwner();
  AString header;
  std::vector<UnitPair> units;
  for (long id : curveSourceIDs) {
    const ICurveDrawing* crvDwg = eyeCurveGrp->GetCurveDrawingForSource(id);
    // A skipped curve adds neither a header nor a units entry. The second loop still adds a
    // violations entry for it, so the size comparison further down stops the export.
    if (!KX_ASSERT_TEXT(crvDwg != nullptr, "crvDwg")) continue;
    const ICurveDataSource* source = crvDwg->GetCurveDataSource();
    if (!KX_ASSERT(source && "An eye curve drawing draws a curve source")) continue;
    long traceID = 0, curveID = 0;
    AString xName;
    // Stays in force when the trace has no sweep column or the source id cannot be translated; in
    // the latter case the name stays empty as well.
    Units::FullUnitType xUnit = Units::knone;
    if (owner != nullptr &&
        m_plotDoc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, id)) {
      xName = owner->GetPrimarySweepName(traceID);
      if (const Column* sweep = owner->GetPrimarySweepColumn(traceID)) xUnit = sweep->GetUnits();
    }
    // The order is x unit, then y unit, as FormatDataLines reads first and second.
    units.emplace_back(xUnit, source->GetYUnits());
    if (!header.empty()) header += L"\t";
    header += AString::Format(L"%*s\t%*s\t%*s\t%*s", kWidth, Title(xName, xUnit), kWidth,
                              Title(source->GetTraceName(), source->GetYUnits()), kWidth,
                              L"UI Index", kWidth, L"Violation Type");
  }

  // Each curve's violations; a statistical eye is not checked against the mask and has none.
  std::vector<std::vector<EyeMaskViolation>> maskViolationsVec;
  AString uncomputed;
  for (long id : curveSourceIDs) {
    const ICurveDrawing* drawing = eyeCurveGrp->GetCurveDrawingForSource(id);
    const ICurveDataSource* source = drawing != nullptr ? drawing->GetCurveDataSource() : nullptr;
    EyeMeasurementData data;
    const bool statistical = dynamic_cast<const EyeDiagramPMFDataSource*>(source) != nullptr;
    // The test for a statistical source comes first, so no measurement is built for one and its
    // untouched data supplies the list.
    if (!statistical && !eyeCurveGrp->GetGroupData().BuildMeasurementDataWithMask(data, id)) {
      // Written as clean, the curve would hide violations it may have.
      if (!uncomputed.empty()) uncomputed += L", ";
      uncomputed += source != nullptr ? source->GetTraceName() : AString::Format(L"%ld", id);
      // The empty entry keeps one list per source id. The loop goes on so that the message can
      // name all the failing curves, for example "A, B".
      maskViolationsVec.emplace_back();
      continue;
    }
    maskViolationsVec.push_back(data.GetMaskViolations());
  }
  // Unequal lengths would set violations under another curve's heading and units, so nothing is
  // written.
  if (!KX_ASSERT_TEXT(maskViolationsVec.size() == units.size(),
                      "maskViolationsVec.size() == units.size()"))
    return false;
  if (!uncomputed.empty())
    return Refuse(AString::Format(L"The eye measurement of %s cannot be computed.", uncomputed));

  // Opened after all the checks above, so a refused export does not touch the file.
  ReplacingTextFile file(m_fileName.FilePath(), kOpenMode);
  if (file.IsOpen()) {
    file.Stream().WriteLine(header);
    for (const AString& line : FormatDataLines(maskViolationsVec, units))
      file.Stream().WriteLine(line);
    // Success needs the commit as well as the open; a failure of either ends in the message below.
    if (file.Commit()) return true;
  }
  m_errorText = AString::Format(L"Cannot open %s for writing.", m_fileName.FilePath());
  // The message takes the bare path as its parameter, while m_errorText holds the full sentence.
  PlotUtils::PostMessage(1, kCannotWriteMessage, -1, {m_fileName.FilePath()}, owner);
  return false;
}
