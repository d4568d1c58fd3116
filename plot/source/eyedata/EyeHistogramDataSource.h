#pragma once
// The stock source that stands for the horizontal histogram of an eye plot; its drawing is the
// eye histogram. Saved as "EyeHistogramDataSource" with "SourceID" and "SourceName".
#include "plot/BaseEyeDiagramDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API EyeHistogramDataSource : public BaseEyeDiagramDataSource {
 public:
  explicit EyeHistogramDataSource(long id);
  ~EyeHistogramDataSource() override;

  void AcceptEye(IEyeDiagramDataSourceVisitor& visitor) override;
  AString GetItemName() const override { return L"EyeHistogramDataSource"; }
};
