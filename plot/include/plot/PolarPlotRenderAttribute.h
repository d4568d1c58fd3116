#pragma once
// Which grids a polar or Smith chart shows: circles, angle lines, the impedance grid and the
// admittance grid. Saved as "PolarPlotRenderAttribute" with "ShowCircleGrid", "ShowAngleGrid",
// "ShowImpedanceGrid" and "ShowAdmittanceGrid".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API PolarPlotRenderAttribute
    : public PlotAttributeImpl<PolarPlotRenderAttribute, BasePlotDocAttribute,
                               L"PolarPlotRenderAttribute"> {
 public:
  // Circle, angle and impedance grids shown, admittance grid hidden.
  PolarPlotRenderAttribute();
  ~PolarPlotRenderAttribute() override;

  bool GetShowCircleGrid() const { return m_showCircleGrid; }
  void SetShowCircleGrid(bool show) { m_showCircleGrid = show; }
  bool GetShowAngleGrid() const { return m_showAngleGrid; }
  void SetShowAngleGrid(bool show) { m_showAngleGrid = show; }
  bool GetShowImpedanceGrid() const { return m_showImpedanceGrid; }
  void SetShowImpedanceGrid(bool show) { m_showImpedanceGrid = show; }
  bool GetShowAdmittanceGrid() const { return m_showAdmittanceGrid; }
  void SetShowAdmittanceGrid(bool show) { m_showAdmittanceGrid = show; }

  PolarPlotRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showCircleGrid;
  bool m_showAngleGrid;
  bool m_showImpedanceGrid;
  bool m_showAdmittanceGrid;
};
