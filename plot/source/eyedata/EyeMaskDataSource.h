#pragma once
// The stock source ("EyeMask") through which the eye mask takes part in a plot; its drawing is
// the mask drawing. Saved as "EyeMaskDataSource" with "SourceID" and "SourceName".
#include "plot/BaseEyeDiagramDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API EyeMaskDataSource : public BaseEyeDiagramDataSource {
 public:
  explicit EyeMaskDataSource(long id);
  ~EyeMaskDataSource() override;

  void AcceptEye(IEyeDiagramDataSourceVisitor& visitor) override;
  AString GetItemName() const override { return L"EyeMaskDataSource"; }
};
