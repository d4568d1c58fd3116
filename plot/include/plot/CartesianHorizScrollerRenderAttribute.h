#pragma once
// The horizontal scroller under the X axis: whether it is shown, the height of its thumb (with
// the unit the height is given in) and its colours. Only the unit of the thumb height is
// saved, not the height: a read attribute keeps the height it had. Saved as
// "CartesianHorizScrollerRenderAttribute" with "Visibility", "ThumbHeightUnits",
// "BackgroundColor", "ThumbColor" and "ThumbTrans".
#include "kxcore/units/Units.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CartesianHorizScrollerRenderAttribute
    : public PlotAttributeImpl<CartesianHorizScrollerRenderAttribute, BasePlotDocAttribute,
                               L"CartesianHorizScrollerRenderAttribute"> {
 public:
  // Hidden, thumb 0.0025 high (SI, shown in millimetres: unit 36), white background, thumb
  // 0x00F1D2BE, opaque.
  CartesianHorizScrollerRenderAttribute();
  ~CartesianHorizScrollerRenderAttribute() override;

  bool GetVisibility() const { return m_visibility; }
  void SetVisibility(bool visible) { m_visibility = visible; }
  Units::FullUnitType GetThumbHeightUnits() const { return m_thumbHeightUnits; }
  void SetThumbHeightUnits(Units::FullUnitType units) { m_thumbHeightUnits = units; }
  double GetThumbHeight() const { return m_thumbHeight; }
  void SetThumbHeight(double height) { m_thumbHeight = height; }
  const COLORREF& GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const COLORREF& color) { m_backgroundColor = color; }
  const COLORREF& GetThumbColor() const { return m_thumbColor; }
  void SetThumbColor(const COLORREF& color) { m_thumbColor = color; }
  // 0 opaque to 1 fully transparent.
  float GetThumbTransparency() const { return m_thumbTransparency; }
  // Stores nothing outside SettingRanges::kTransparency, and answers false then.
  bool SetThumbTransparency(float transparency);

  CartesianHorizScrollerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // Transparency within 0 to 1, a thumb height above 0, and a height unit that is no unit
  // (90) or a length.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_visibility;
  Units::FullUnitType m_thumbHeightUnits;
  double m_thumbHeight;
  COLORREF m_backgroundColor;
  COLORREF m_thumbColor;
  float m_thumbTransparency;
};
