/*
 * Stands in for a drawing of any kind: the Kind given at construction selects both the category
 * and the visitor method, while drawing calls succeed without touching the device. Invalidations
 * and command queries only raise counters that callers can read back.
 */
#include "support/samplekind/SampleDrawing.h"

#include "plot/ICurveDrawing.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawingVisitor.h"

SampleDrawing::SampleDrawing(long id, const IPlotDataSource* source, IPlotDoc* doc, Kind kind,
                             AString typeName)
    : m_id(id), m_pSource(source), m_pDoc(doc), m_kind(kind), m_typeName(std::move(typeName)) {}

SampleDrawing::~SampleDrawing() = default;

bool SampleDrawing::Draw(IDraw3DDevice*, IView3DContext*, bool) { return true; }

bool SampleDrawing::Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) { return true; }

// False means there are no bounds; min and max are left unwritten.
bool SampleDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

// A source with ID 12 gives "s12"; without a source the name is "sample".
AString SampleDrawing::GetName() const {
  return m_pSource ? AString(L"s") + std::to_wstring(m_pSource->GetID()) : AString(L"sample");
}

// The three legend kinds share one category, and kinds without a case, such as kStage or
// kPlotHeader, count as graph drawings.
int SampleDrawing::GetDrawingCategory() const {
  switch (m_kind) {
    case Kind::kCurve:
      return kTracesCategory;
    case Kind::kNote:
      return kNotesCategory;
    case Kind::kMarker:
    case Kind::kDeltaMarker:
      return kMarkersCategory;
    case Kind::kLegend:
    case Kind::kMarkerLegend:
    case Kind::kDeltaMarkerLegend:
      return kLegendsCategory;
    default:
      return kGraphDrawingsCategory;
  }
}

AString SampleDrawing::GetCategoryName() const {
  // Indexed by the category constant, so the order here must follow those values, and a new
  // category needs its own entry.
  static const wchar_t* const kNames[] = {L"Traces", L"Notes", L"Markers", L"Legends",
                                          L"Graph Drawings"};
  return kNames[GetDrawingCategory()];
}

void SampleDrawing::Invalidate(bool notify) {
  ++m_invalidations;
  m_lastNotify = notify;
}

bool SampleDrawing::OnUpdateCommand(IVelmarCommand*) {
  ++m_updateCommands;
  return true;
}

bool SampleDrawing::NeedsUpdateForCommand(IVelmarCommand*) {
  ++m_syncCommands;
  return true;
}

void SampleDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  // There is no default, so a new Kind without a case would reach no visitor method.
  switch (m_kind) {
    case Kind::kTraceCharacteristics:
      return visitor.VisitTraceCharacteristicsDrawing(*this);
    case Kind::kDeltaMarker:
      return visitor.VisitDeltaMarkerDrawing(*this);
    case Kind::kMarker:
      return visitor.VisitMarkerDrawing(*this);
    case Kind::kPlotHeader:
      return visitor.VisitPlotHeaderDrawing(*this);
    case Kind::kDeltaMarkerLegend:
      return visitor.VisitDeltaMarkerLegendDrawing(*this);
    case Kind::kMarkerLegend:
      return visitor.VisitMarkerLegendDrawing(*this);
    case Kind::kStage:
      return visitor.VisitStageDrawing(*this);
    case Kind::kLegend:
      return visitor.VisitLegendDrawing(*this);
    case Kind::kCurve:
      // The kind alone does not make this object an ICurveDrawing; one that is not gets the
      // generic visit.
      if (auto* curve = dynamic_cast<const ICurveDrawing*>(this))
        return visitor.VisitCurveDrawing(*curve);
      return visitor.VisitDrawing(*this);
    case Kind::kNote:
      return visitor.VisitNoteDrawing(*this);
    case Kind::kOther:
      return visitor.VisitDrawing(*this);
  }
}
