#pragma once
// Common base of the eye-diagram data sources: an id and a name, and the eye accept through
// which an eye visitor tells the kinds apart. To a general visitor an eye source is one of the
// plot kind's other sources.
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class IEyeDiagramDataSourceVisitor;

class PLOT_API BaseEyeDiagramDataSource : public BasePlotDataSource {
 public:
  BaseEyeDiagramDataSource(long id, const AString& name);
  ~BaseEyeDiagramDataSource() override;

  // Calls the eye visitor's operation for the source's kind with itself.
  virtual void AcceptEye(IEyeDiagramDataSourceVisitor& visitor) = 0;
  // VisitOther with itself.
  void Accept(IPlotDataSourceVisitor& visitor) override;
  // A block named by the kind's item name holding "SourceID" and "SourceName"; a missing
  // block reads 2 and changes nothing.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
};
