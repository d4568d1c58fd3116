#pragma once
// The stock source that stands for the combination of all statistical eye traces of a plot;
// its drawing is the composite cloud. Named "CompositePMF". Its block holds only "SrcID",
// which is written and never applied: the source keeps the id it was made with.
#include "plot/BaseEyeDiagramDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API EyeDiagramCompositePMFDataSource : public BaseEyeDiagramDataSource {
 public:
  explicit EyeDiagramCompositePMFDataSource(long id);
  ~EyeDiagramCompositePMFDataSource() override;

  void AcceptEye(IEyeDiagramDataSourceVisitor& visitor) override;

  AString GetItemName() const override { return L"EyeDiagramCompositePMFDataSource"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
};
