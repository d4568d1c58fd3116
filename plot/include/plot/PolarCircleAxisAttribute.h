#pragma once
// The angle ("circle") axis of a polar, radiation-pattern or Smith chart: the decimal field of
// its labels, its major and minor division counts, the label font and the circle's line. Saved
// as "PolarCircleAxisAttribute" with "CircDecimalFieldWidth", "CircDecimalFieldPrecision",
// "CircleAxisMinorDivCount", "CircleAxisMajorDivCount", then the font's and the line's own
// blocks. Counts read from a block are taken as they stand; the setters keep more than 3 major
// and more than 1 minor divisions.
#include "kxcore/units/Units.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API PolarCircleAxisAttribute
    : public PlotAttributeImpl<PolarCircleAxisAttribute, BasePlotDocAttribute,
                               L"PolarCircleAxisAttribute"> {
 public:
  // The unit of the axis's angles, never saved.
  static constexpr Units::FullUnitType kAxisUnits = static_cast<Units::FullUnitType>(51);

  // Width 3, precision 2, 5 minor and 12 major divisions, a solid black line 1 wide.
  PolarCircleAxisAttribute();
  ~PolarCircleAxisAttribute() override;

  // Kept in SettingRanges::kCircleMajorDivisions and kCircleMinorDivisions; a count outside is
  // not stored (false).
  bool SetMajorDivCount(int count);
  bool SetMinorDivCount(int count);
  int GetMajorDivCount() const { return m_majorDivCount; }
  int GetMinorDivCount() const { return m_minorDivCount; }
  // Kept when both are in SettingRanges::kFieldWidth and kPrecision; else neither is (false).
  bool SetDecimalFieldParams(int width, int precision);
  void GetDecimalFieldParams(int& width, int& precision) const;
  Units::FullUnitType GetAxisUnits() const { return kAxisUnits; }

  const FontAttribute& GetFontAttribute() const { return m_font; }
  FontAttribute& GetFontAttributeForEdit() { return m_font; }
  const LineRenderAttribute& GetLineRenderAttribute() const { return m_line; }
  LineRenderAttribute& GetLineRenderAttributeForEdit() { return m_line; }

  int GetPlotType() const { return m_plotType; }
  void SetPlotType(int plotType) { m_plotType = plotType; }

  PolarCircleAxisAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  int m_decimalFieldWidth;
  int m_decimalFieldPrecision;
  // The plot type the attribute was set up for; copied with it, never saved.
  int m_plotType;
  int m_minorDivCount;
  int m_majorDivCount;
  FontAttribute m_font;
  LineRenderAttribute m_line;
};
