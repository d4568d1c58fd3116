#pragma once
// Everything the user sets on one axis: title, colour, range, tick spacing, minor divisions,
// units, number format, text font, scale, infinity mapping and the scrolling view window of
// an X axis. Ranges, spacing, the infinity value and the window width are in SI units.
// Saved as "LineAxisRenderAttribute".
#include "kxcore/units/Units.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/ENumberFormat.h"
#include "plot/EViewWindowMode.h"
#include "plot/FontAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API LineAxisRenderAttribute
    : public PlotAttributeImpl<LineAxisRenderAttribute, BasePlotDocAttribute,
                               L"LineAxisRenderAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  LineAxisRenderAttribute();
  ~LineAxisRenderAttribute() override;

  bool GetShowAxisTitle() const { return m_showAxisTitle; }
  void SetShowAxisTitle(bool show) { m_showAxisTitle = show; }
  // True when a manual title is set (not empty).
  bool GetManualTitle(AString& title) const;
  void SetManualTitle(const AString& title) { m_manualTitle = title; }
  const COLORREF& GetColor() const { return m_axisColor; }
  void SetColor(const COLORREF& color) { m_axisColor = color; }

  void GetAutoRangeMode(bool& autoMin, bool& autoMax) const;
  void SetAutoRangeMode(bool autoRange);  // both ends
  void SetAutoRangeMinMode(bool autoMin) { m_autoRangeMin = autoMin; }
  void SetAutoRangeMaxMode(bool autoMax) { m_autoRangeMax = autoMax; }
  void GetManualDataRange(double& min, bool& autoMin, double& max, bool& autoMax) const;
  void SetManualRangeMin(double min) { m_manualRangeMin = min; }
  void SetManualRangeMax(double max) { m_manualRangeMax = max; }
  void SetManualDataRange(double min, double max);

  bool GetAutoTickSpacingMode() const { return m_autoTickSpacing; }
  void SetAutoTickSpacingMode(bool autoSpacing) { m_autoTickSpacing = autoSpacing; }
  // Copies the stored spacing out; true when the spacing is manual.
  bool GetManualTickSpacing(double& spacing) const;
  void SetManualTickSpacing(double tickSpacing);  // reports a spacing not above 0, stores it
  int GetNumMinorDivisions() const { return m_numMinorDivisions; }
  void SetNumMinorDivisions(int newNumDivs);  // reports fewer than 1, stores it

  // Copies the manual unit out; answers whether manual units are on.
  bool GetManualUnits(Units::FullUnitType& units) const;
  void SetManualUnits(Units::FullUnitType units) { m_manualUnits = units; }
  bool GetAutoUnitsMode() const { return !m_manualUnitsOn; }
  void SetAutoUnitsMode(bool autoUnits) { m_manualUnitsOn = !autoUnits; }

  // Copy out; true when the format is not automatic.
  bool GetManualNumberFormat(ENumberFormat& format) const;
  void SetManualNumberFormat(ENumberFormat format) { m_numberFormat = format; }
  bool GetManualNumberFormatFields(int& width, int& precision) const;
  void SetManualNumberFormatFields(int width, int precision);

  bool GetInfinityMappingMode() const { return m_infinityMappingOn; }
  void SetInfinityMappingMode(bool on) { m_infinityMappingOn = on; }
  double GetInfinityMapValue() const { return m_infinityMapValue; }
  // Only finite values are taken; a NaN or infinite one is reported and refused.
  void SetInfinityMapValue(double value);

  const FontAttribute& GetFontAttribute() const { return m_textFont; }
  FontAttribute& GetFontAttributeForEdit() { return m_textFont; }
  void SetFontAttribute(const FontAttribute& font) { m_textFont = font; }

  ECartesianAxisScale GetAxisScale() const { return m_axisScale; }
  void SetAxisScale(ECartesianAxisScale scale) { m_axisScale = scale; }
  bool GetInitializedWithNiceAxisScale() const { return m_initializedWithNiceAxisScale; }
  void SetInitializedWithNiceAxisScale(bool done) { m_initializedWithNiceAxisScale = done; }

  EViewWindowMode GetViewWindowMode() const { return m_viewWindowMode; }
  // Stores nothing outside SettingRanges::kViewWindowMode, and answers false then.
  bool SetViewWindowMode(EViewWindowMode mode);
  double GetViewWindowWidth() const { return m_viewWindowWidth; }
  void SetViewWindowWidth(double width) { m_viewWindowWidth = width; }

  LineAxisRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // A moving view window needs a width above 0 (NaN passes); otherwise message 45152.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showAxisTitle;
  AString m_manualTitle;
  COLORREF m_axisColor;
  bool m_autoRangeMin;
  bool m_autoRangeMax;
  double m_manualRangeMin;
  double m_manualRangeMax;
  bool m_autoTickSpacing;
  double m_manualTickSpacing;
  int m_numMinorDivisions;
  Units::FullUnitType m_manualUnits;
  bool m_manualUnitsOn;
  ENumberFormat m_numberFormat;
  int m_fieldWidth;
  int m_precision;
  bool m_infinityMappingOn;
  double m_infinityMapValue;
  FontAttribute m_textFont;
  ECartesianAxisScale m_axisScale;
  bool m_initializedWithNiceAxisScale;
  EViewWindowMode m_viewWindowMode;
  double m_viewWindowWidth;
};
