#pragma once
// Double dispatch over the eye-diagram data sources. Eye sources reach a general visitor through
// IPlotDataSourceVisitor::VisitOther; an eye visitor then asks the source for its eye accept,
// which lands in one of these.
#include "plot/PlotApi.h"

class EyeDiagramCompositePMFDataSource;
class EyeDiagramPMFDataSource;
class EyeHistogramDataSource;
class EyeMaskDataSource;

class PLOT_API IEyeDiagramDataSourceVisitor {
 public:
  virtual ~IEyeDiagramDataSourceVisitor();
  virtual void VisitCompositePMF(EyeDiagramCompositePMFDataSource& source) = 0;
  virtual void VisitPMF(EyeDiagramPMFDataSource& source) = 0;
  virtual void VisitHistogram(EyeHistogramDataSource& source) = 0;
  virtual void VisitMask(EyeMaskDataSource& source) = 0;

 protected:
  IEyeDiagramDataSourceVisitor() = default;
  IEyeDiagramDataSourceVisitor(const IEyeDiagramDataSourceVisitor&) = default;
  IEyeDiagramDataSourceVisitor& operator=(const IEyeDiagramDataSourceVisitor&) = default;
};
