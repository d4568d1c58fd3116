#include "engine/BaseDrawingSorter.h"

#include <set>

#include "engine/IDockable.h"
#include "engine/IStageDataSource.h"
#include "kxcore/diag/Assert.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"

BaseDrawingSorter::BaseDrawingSorter() { Reset(); }

BaseDrawingSorter::~BaseDrawingSorter() = default;

void BaseDrawingSorter::Reset() {
  m_curveList.clear();
  m_dockedList.clear();
  m_headerList.clear();
  m_annotationList.clear();
  m_floatingList.clear();
  m_stageList0.clear();
  m_stageList1.clear();
  m_stageList2.clear();
  m_frontPlace = 0;
  m_frontSeen = false;
}

void BaseDrawingSorter::SortDrawings(DrawingList& drawings, const IPlotDrawing* front) const {
  // The lists live only for one sort: sorting leaves nothing behind in the sorter.
  auto& self = const_cast<BaseDrawingSorter&>(*this);
  self.Reset();
  self.m_pFrontDrawing = front;
  for (const IPlotDrawing* drawing : drawings) drawing->Accept(self);
  // Annotations and floating legends may overlap: within each of the two categories they are
  // drawn in the order they were made (drawing ids rise as drawings are made, and a loaded plot
  // makes them in its saved order), not in the order the view happened to receive them, so a
  // reloaded plot paints the same. The categories keep their order whatever the ids.
  const auto byCreation = [](const IPlotDrawing* a, const IPlotDrawing* b) {
    return a->GetDrawingID() < b->GetDrawingID();
  };
  OrderHeaderDrawings(self.m_headerList);
  self.m_annotationList.sort(byCreation);
  self.m_floatingList.sort(byCreation);

  DrawingList sorted;
  auto append = [&sorted](const DrawingList& list) {
    sorted.insert(sorted.end(), list.begin(), list.end());
  };
  append(m_dockedList);
  append(m_headerList);
  append(m_stageList0);
  AppendCurveDrawings(sorted);
  append(m_stageList1);
  append(m_annotationList);
  if (m_frontSeen && m_frontPlace == 0) sorted.push_back(front);
  append(m_floatingList);
  if (m_frontSeen && m_frontPlace == 1) sorted.push_back(front);
  append(m_stageList2);

  // A drawing that no visit filed (a kind's sorter that ignores it) would vanish from the view:
  // it is reported and drawn last.
  if (!KX_ASSERT(sorted.size() == drawings.size())) {
    const std::set<const IPlotDrawing*> filed(sorted.begin(), sorted.end());
    for (const IPlotDrawing* drawing : drawings)
      if (!filed.count(drawing)) sorted.push_back(drawing);
  }
  drawings = std::move(sorted);
  self.Reset();
  self.m_pFrontDrawing = nullptr;
}

void BaseDrawingSorter::AppendCurveDrawings(DrawingList& out) const {
  out.insert(out.end(), m_curveList.begin(), m_curveList.end());
}

// --- Filing

void BaseDrawingSorter::AddToHeaderList(const IPlotDrawing& drawing) {
  m_headerList.push_back(&drawing);
}

void BaseDrawingSorter::AddToDockedList(const IPlotDrawing& drawing) {
  m_dockedList.push_back(&drawing);
}

void BaseDrawingSorter::AddToStageZeroList(const IPlotDrawing& drawing) {
  m_stageList0.push_back(&drawing);
}

void BaseDrawingSorter::AddToLateList(const IPlotDrawing& drawing) {
  m_stageList1.push_back(&drawing);
}

void BaseDrawingSorter::AddToAnnotationList(const IPlotDrawing& drawing) {
  if (&drawing == m_pFrontDrawing) {
    m_frontSeen = true;
    m_frontPlace = 0;
    return;
  }
  m_annotationList.push_back(&drawing);
}

void BaseDrawingSorter::FileLegend(const IPlotDrawing& drawing) {
  const auto* dockable = dynamic_cast<const IDockable*>(&drawing);
  if (dockable && dockable->GetDockMode() != DM_NONE) {
    m_dockedList.push_back(&drawing);
  } else if (&drawing == m_pFrontDrawing) {
    m_frontSeen = true;
    m_frontPlace = 1;
  } else {
    m_floatingList.push_back(&drawing);
  }
}

// --- Visits

void BaseDrawingSorter::VisitTraceCharacteristicsDrawing(const IPlotDrawing& drawing) {
  AddToAnnotationList(drawing);
}

void BaseDrawingSorter::VisitDeltaMarkerDrawing(const IPlotDrawing& drawing) {
  AddToAnnotationList(drawing);
}

void BaseDrawingSorter::VisitMarkerDrawing(const IPlotDrawing& drawing) {
  AddToAnnotationList(drawing);
}

void BaseDrawingSorter::VisitPlotHeaderDrawing(const IPlotDrawing& drawing) {
  AddToHeaderList(drawing);
}

void BaseDrawingSorter::VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) {
  FileLegend(drawing);
}

void BaseDrawingSorter::VisitMarkerLegendDrawing(const IPlotDrawing& drawing) {
  FileLegend(drawing);
}

void BaseDrawingSorter::VisitLegendDrawing(const IPlotDrawing& drawing) { FileLegend(drawing); }

void BaseDrawingSorter::VisitStageDrawing(const IPlotDrawing& drawing) {
  const auto* stage = dynamic_cast<const IStageDataSource*>(drawing.GetDataSource());
  KX_ASSERT(stage && "a stage drawing shows a stage source");
  const int kind = stage ? stage->GetStageKind() : 2;
  if (kind == 0)
    m_stageList0.push_back(&drawing);
  else if (kind == 1)
    m_stageList1.push_back(&drawing);
  else
    m_stageList2.push_back(&drawing);
}

void BaseDrawingSorter::VisitCurveDrawing(const ICurveDrawing& drawing) {
  m_curveList.push_back(&drawing);
}

void BaseDrawingSorter::VisitNoteDrawing(const IPlotDrawing& drawing) {
  AddToAnnotationList(drawing);
}
