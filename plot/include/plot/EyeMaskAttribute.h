#pragma once
// The plot's eye mask: whether it is shown, its definition, its fill and outline colours, its
// transparency, and the X and Y offsets the drawing adds to the polygon (not to the limits).
// The X offset is a time. One per plot, inside the plot-wide eye settings. Saved as
// "EyeMaskAttribute" { "EyeMaskDefinition" { ... }, "ShowMask", "MaskTransparency",
// "MaskFillColor", "MaskOutlineColor", "MaskXOffset", "MaskYOffset" }.
#include "kxcore/units/Value.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API EyeMaskAttribute
    : public PlotAttributeImpl<EyeMaskAttribute, BasePlotDocAttribute, L"EyeMaskAttribute"> {
 public:
  // Shown, transparency 0.4, green fill, black outline, offsets 0 ns and 0 mV.
  EyeMaskAttribute();
  ~EyeMaskAttribute() override;

  bool GetShowMask() const { return m_showMask; }
  void SetShowMask(bool show) { m_showMask = show; }
  const EyeMaskDefinition& GetMaskDefinition() const { return m_definition; }
  EyeMaskDefinition& GetMaskDefinitionForEdit() { return m_definition; }
  float GetMaskTransparency() const { return m_transparency; }
  // A transparency outside SettingRanges::kTransparency is refused: nothing is stored and the
  // answer is false.
  bool SetMaskTransparency(double transparency);
  COLORREF GetMaskFillColor() const { return m_fillColor; }
  void SetMaskFillColor(COLORREF color) { m_fillColor = color; }
  COLORREF GetMaskOutlineColor() const { return m_outlineColor; }
  void SetMaskOutlineColor(COLORREF color) { m_outlineColor = color; }
  const Value& GetXOffset() const { return m_xOffset; }
  void SetXOffset(const Value& offset) { m_xOffset = offset; }
  const Value& GetYOffset() const { return m_yOffset; }
  void SetYOffset(const Value& offset) { m_yOffset = offset; }

  EyeMaskAttribute* CloneAttribute() const override { return NewCopy(); }
  // Finite offsets, an X offset that is zero or a time (else message 45153), a transparency
  // in 0..1.
  bool IsValid() const override;

 protected:
  // An X offset read in a unit that is no time becomes 0 s, with message 45153 and 1 added.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showMask;
  EyeMaskDefinition m_definition;
  float m_transparency;
  COLORREF m_fillColor;
  COLORREF m_outlineColor;
  Value m_xOffset;
  Value m_yOffset;
};
