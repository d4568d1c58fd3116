#pragma once
// How a density cloud of an eye plot is coloured: the number of colour levels (1..250), the
// colour map and the cloud's transparency (0..1). Embedded in every eye curve's attribute and
// in the plot-wide eye settings (the composite cloud); never stored on its own. Saved either in
// its own block "EyeCloudRenderAttribute" or inline in its owner's block, with "NumColors",
// "ColorMapSettings" { ... } and "CloudTrans". A cloud never uses a uniform map: one read back
// becomes a spectrum.
//
// A cloud of n colours fills its map with n - 1 levels: the map holds one colour more than
// levels, so it then holds exactly the n colours the cloud reads back.
#include "plot/BasePlotDocAttribute.h"
#include "plot/CColorMapSettings.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API EyeCloudRenderAttribute
    : public PlotAttributeImpl<EyeCloudRenderAttribute, BasePlotDocAttribute,
                               L"EyeCloudRenderAttribute"> {
 public:
  static constexpr int kMinNumColors = 1;
  static constexpr int kMaxNumColors = 250;

  EyeCloudRenderAttribute();  // 10 colours, a spectrum map, opaque
  ~EyeCloudRenderAttribute() override;

  int GetNumColors() const { return m_numColors; }
  // Kept in SettingRanges::kCloudColors; a number outside it is not stored (false).
  bool SetNumColors(int numColors);
  const CColorMapSettings& GetColorMapSettings() const { return m_colorMap; }
  CColorMapSettings& GetColorMapSettingsForEdit() { return m_colorMap; }
  float GetCloudTransparency() const { return m_cloudTransparency; }
  // Stores nothing outside SettingRanges::kTransparency, and answers false then.
  bool SetCloudTransparency(float transparency);

  EyeCloudRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // A number of colours outside 1..250 posts message 45134 (with the number); a transparency
  // outside 0..1 fails silently.
  bool IsValid() const override;

  // The cloud's keys written straight into the owner's block; answers their summed result.
  io::ReadError DoDataExchangeInline(io::CBlock& block, bool reading);

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  int m_numColors;
  CColorMapSettings m_colorMap;
  float m_cloudTransparency;
};
