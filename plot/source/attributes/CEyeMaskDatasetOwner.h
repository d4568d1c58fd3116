#pragma once
// What the mask editor tells the host's dataset dialog about the mask's two point columns:
// their unit texts and titles, and that a polygon needs at least three points.
#include "kxfacekit/dataset/IDatasetOwner.h"
#include "plot/PlotApi.h"

class PLOT_API CEyeMaskDatasetOwner : public IDatasetOwner {
 public:
  static constexpr int kMinPoints = 3;

  CEyeMaskDatasetOwner(const AString& xUnitText, const AString& xTitle, const AString& yUnitText,
                       const AString& yTitle);
  ~CEyeMaskDatasetOwner() override;

  // Each column holds at least three values.
  bool CheckColumns(const std::vector<double>& xValues,
                    const std::vector<double>& yValues) const override;
  bool CheckNumPoints(int numPoints) const override { return numPoints >= kMinPoints; }
  bool AllowsEdit() const override { return true; }
  const void* GetDatasetManager() const override { return nullptr; }
  const void* GetDataset() const override { return nullptr; }
  AString GetXUnitText() const override { return m_xUnitText; }
  AString GetYUnitText() const override { return m_yUnitText; }
  void GetColumnTitles(std::vector<AString>& titles) const override;
  bool ShowsUnits() const override { return true; }
  void OnDatasetChanged() override {}

 private:
  AString m_xUnitText;
  AString m_xTitle;
  AString m_yUnitText;
  AString m_yTitle;
};
