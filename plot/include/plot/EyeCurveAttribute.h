#pragma once
// The setting of one eye curve, kept under the curve data source's id: whether it shows as a
// density cloud, as folded lines or both, the colour of its histogram, and its cloud's
// colouring. Saved as "EyeCurveAttribute" with the cloud's keys inline, then "ViewType" (by the
// view type names of the module's string table) and "HistogramColor" (a plain number).
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API EyeCurveAttribute
    : public PlotAttributeImpl<EyeCurveAttribute, BasePlotDocAttribute, L"EyeCurveAttribute"> {
 public:
  enum EViewType { kCloud = 0, kLine = 1, kLineAndCloud = 2 };
  static constexpr int kNumViewTypes = 3;

  EyeCurveAttribute();  // cloud, yellow histogram
  ~EyeCurveAttribute() override;

  int GetViewType() const { return m_viewType; }
  void SetViewType(int viewType) { m_viewType = viewType; }
  COLORREF GetHistogramColor() const { return m_histogramColor; }
  void SetHistogramColor(COLORREF color) { m_histogramColor = color; }
  const EyeCloudRenderAttribute& GetCloudRenderAttribute() const { return m_cloud; }
  EyeCloudRenderAttribute& GetCloudRenderAttributeForEdit() { return m_cloud; }

  // Clears the vector, then the three view type names in order ("Cloud", "Line",
  // "Line And Cloud" unless the string table says otherwise).
  static void GetEyeCurveViewTypeNames(std::vector<AString>& names);

  EyeCurveAttribute* CloneAttribute() const override { return NewCopy(); }
  // The cloud's own check.
  bool IsValid() const override { return m_cloud.IsValid(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  int m_viewType;
  COLORREF m_histogramColor;
  EyeCloudRenderAttribute m_cloud;
};
