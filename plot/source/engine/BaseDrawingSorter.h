#pragma once
// Puts a view's drawings into drawing order (later ones are drawn over earlier ones), by
// category first: docked legends, header and background drawings, stage 0, curves, stage 1,
// annotations, floating legends, stage 2. So a note (an annotation) made after a floating table
// still paints under it. The front drawing (the one selected) is lifted to the end of its own
// category, the annotations or the floating legends; a docked one keeps its place. Within the
// annotations and within the floating legends drawings paint in the order they were made (by
// drawing id), which a reloaded plot keeps; within the other categories the input order holds.
// Each plot kind's sorter files its own drawings in VisitDrawing. docs/architecture.md says what
// this order means for the user.
#include <list>

#include "plot/IPlotDrawingSorter.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API BaseDrawingSorter : public IPlotDrawingSorter, public virtual IPlotDrawingVisitor {
 public:
  using DrawingList = std::list<const IPlotDrawing*>;

  BaseDrawingSorter();
  void SortDrawings(DrawingList& drawings, const IPlotDrawing* front) const override;
  ~BaseDrawingSorter() override;
  virtual void Reset();
  virtual void AppendCurveDrawings(DrawingList& out) const;

  void VisitTraceCharacteristicsDrawing(const IPlotDrawing& drawing) override;
  void VisitDeltaMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitPlotHeaderDrawing(const IPlotDrawing& drawing) override;
  void VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitStageDrawing(const IPlotDrawing& drawing) override;
  void VisitLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitCurveDrawing(const ICurveDrawing& drawing) override;
  void VisitNoteDrawing(const IPlotDrawing& drawing) override;

 protected:
  // A kind's last word on the order of the header and background drawings, which otherwise
  // keep the order they came in.
  virtual void OrderHeaderDrawings(DrawingList&) const {}
  void AddToHeaderList(const IPlotDrawing& drawing);
  void AddToDockedList(const IPlotDrawing& drawing);
  void AddToStageZeroList(const IPlotDrawing& drawing);
  void AddToLateList(const IPlotDrawing& drawing);
  // An annotation: held back when it is the front drawing.
  void AddToAnnotationList(const IPlotDrawing& drawing);

 private:
  void FileLegend(const IPlotDrawing& drawing);

  DrawingList m_curveList;
  DrawingList m_dockedList;
  DrawingList m_headerList;
  DrawingList m_annotationList;
  DrawingList m_floatingList;
  DrawingList m_stageList0;
  DrawingList m_stageList1;
  DrawingList m_stageList2;
  // 0 when the front drawing is an annotation, 1 when it is a floating legend.
  int m_frontPlace = 0;
  bool m_frontSeen = false;
  const IPlotDrawing* m_pFrontDrawing = nullptr;
};
