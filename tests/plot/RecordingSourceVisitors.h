#pragma once
// Data-source visitors that record what they are shown, for tests of how a source presents
// itself: a general visitor (curve sources and other, plot-kind sources) and an eye visitor
// (the eye slots, 0 composite, 1 statistical eye, 2 histogram, 3 mask).
#include <vector>

#include "eyedata/IEyeDiagramDataSourceVisitor.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"

struct RecordingSourceVisitor : IPlotDataSourceVisitor {
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
  void VisitHeader(IPlotHeaderDataSource&) override {}
  void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
  void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
  void VisitMarker(IMarkerDataSource&) override {}
  void VisitLegend(ILegendDataSource&) override {}
  void VisitCurve(ICurveDataSource& source) override { curves.push_back(&source); }
  void VisitStage(IStageDataSource&) override {}
  void VisitNote(INoteDataSource&) override {}
  void VisitOther(IPlotDataSource& source) override { others.push_back(&source); }

  std::vector<const ICurveDataSource*> curves;
  std::vector<const IPlotDataSource*> others;
};

struct RecordingEyeSourceVisitor : RecordingSourceVisitor, IEyeDiagramDataSourceVisitor {
  void VisitCompositePMF(EyeDiagramCompositePMFDataSource&) override { slots.push_back(0); }
  void VisitPMF(EyeDiagramPMFDataSource&) override { slots.push_back(1); }
  void VisitHistogram(EyeHistogramDataSource&) override { slots.push_back(2); }
  void VisitMask(EyeMaskDataSource&) override { slots.push_back(3); }

  std::vector<int> slots;
};
