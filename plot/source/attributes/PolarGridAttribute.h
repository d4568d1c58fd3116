#pragma once
// How the grids of a polar or Smith chart look: whether grid labels are shown, and the font and
// line of each grid family (radial circles, angle lines, the impedance R and X lines, the
// admittance G and B lines; the angle lines have no labels and so no font). Which families are
// shown is the plot's PolarPlotRenderAttribute. Saved as "PolarGridAttribute" with
// "ShowGridLabels" and the sub-blocks "CircleGrid", "AngleGrid", "ImpedanceGrid"
// ("ImpedanceRGrid", "ImpedanceXGrid") and "AdimittanceGrid" ("AdimittanceGGrid",
// "AdimittanceBGrid"), spelled so; a sub-block missing on reading keeps its family as it was,
// so projects written before a family existed still load.
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API PolarGridAttribute
    : public PlotAttributeImpl<PolarGridAttribute, BasePlotDocAttribute, L"PolarGridAttribute"> {
 public:
  // Labels shown; solid lines 1 wide: circles 0x969696, angles 0x787878, R 0x787800,
  // X 0x787832, G 0x007878, B 0x327878.
  PolarGridAttribute();
  ~PolarGridAttribute() override;

  bool GetShowGridLabels() const { return m_showGridLabels; }
  void SetShowGridLabels(bool show) { m_showGridLabels = show; }

  FontAttribute& GetCircleGridFontAttribute() { return m_circleFont; }
  LineRenderAttribute& GetCircleGridLineAttribute() { return m_circleLine; }
  LineRenderAttribute& GetAngleGridLineAttribute() { return m_angleLine; }
  FontAttribute& GetImpedanceRGridFontAttribute() { return m_impedanceRFont; }
  LineRenderAttribute& GetImpedanceRGridLineAttribute() { return m_impedanceRLine; }
  FontAttribute& GetImpedanceXGridFontAttribute() { return m_impedanceXFont; }
  LineRenderAttribute& GetImpedanceXGridLineAttribute() { return m_impedanceXLine; }
  FontAttribute& GetAdmittanceGGridFontAttribute() { return m_admittanceGFont; }
  LineRenderAttribute& GetAdmittanceGGridLineAttribute() { return m_admittanceGLine; }
  FontAttribute& GetAdmittanceBGridFontAttribute() { return m_admittanceBFont; }
  LineRenderAttribute& GetAdmittanceBGridLineAttribute() { return m_admittanceBLine; }
  const FontAttribute& GetCircleGridFontAttribute() const { return m_circleFont; }
  const LineRenderAttribute& GetCircleGridLineAttribute() const { return m_circleLine; }
  const LineRenderAttribute& GetAngleGridLineAttribute() const { return m_angleLine; }
  const FontAttribute& GetImpedanceRGridFontAttribute() const { return m_impedanceRFont; }
  const LineRenderAttribute& GetImpedanceRGridLineAttribute() const { return m_impedanceRLine; }
  const FontAttribute& GetImpedanceXGridFontAttribute() const { return m_impedanceXFont; }
  const LineRenderAttribute& GetImpedanceXGridLineAttribute() const { return m_impedanceXLine; }
  const FontAttribute& GetAdmittanceGGridFontAttribute() const { return m_admittanceGFont; }
  const LineRenderAttribute& GetAdmittanceGGridLineAttribute() const { return m_admittanceGLine; }
  const FontAttribute& GetAdmittanceBGridFontAttribute() const { return m_admittanceBFont; }
  const LineRenderAttribute& GetAdmittanceBGridLineAttribute() const { return m_admittanceBLine; }

  int GetPlotType() const { return m_plotType; }
  void SetPlotType(int plotType) { m_plotType = plotType; }

  PolarGridAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  // The plot type the attribute was set up for; copied with it, never saved.
  int m_plotType;
  bool m_showGridLabels;
  FontAttribute m_circleFont;
  LineRenderAttribute m_circleLine;
  LineRenderAttribute m_angleLine;
  FontAttribute m_impedanceRFont;
  LineRenderAttribute m_impedanceRLine;
  FontAttribute m_impedanceXFont;
  LineRenderAttribute m_impedanceXLine;
  FontAttribute m_admittanceGFont;
  LineRenderAttribute m_admittanceGLine;
  FontAttribute m_admittanceBFont;
  LineRenderAttribute m_admittanceBLine;
};
