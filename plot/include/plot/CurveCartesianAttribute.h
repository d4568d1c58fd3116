#pragma once
// The Y axis a curve of a rectangular plot is drawn against. Saved as
// "CurveCartesianAttribute" with "YAxis" by name ("Unknown", "X", "Y1" ... "Y4").
#include "kxcore/records/YAxis.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CurveCartesianAttribute
    : public PlotAttributeImpl<CurveCartesianAttribute, BasePlotDocAttribute,
                               L"CurveCartesianAttribute"> {
 public:
  CurveCartesianAttribute();  // Y1
  ~CurveCartesianAttribute() override;

  rep::YAxis GetYAxis() const { return m_yAxis; }
  void SetYAxis(rep::YAxis axis) { m_yAxis = axis; }

  CurveCartesianAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  rep::YAxis m_yAxis;
};
