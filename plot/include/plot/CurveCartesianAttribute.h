#pragma once
// The Y axis a curve of a rectangular plot is drawn against. Saved as
// "CurveCartesianAttribute" with "YAxis" by name ("Unknown", "X", "Y1" ... "Y4").
#include "plot/PlotApi.h"
#include "kxcore/records/YAxis.h"
#include "plot/BasePlotDocAttribute.h"

class PLOT_API CurveCartesianAttribute : public BasePlotDocAttribute {
 public:
  static const AString kItemName;

  CurveCartesianAttribute();  // Y1
  CurveCartesianAttribute(const CurveCartesianAttribute& other);
  CurveCartesianAttribute& operator=(const CurveCartesianAttribute& other);
  ~CurveCartesianAttribute() override;

  static const CurveCartesianAttribute* GetDefault();

  rep::YAxis GetYAxis() const { return m_yAxis; }
  void SetYAxis(rep::YAxis axis) { m_yAxis = axis; }

  CurveCartesianAttribute* CloneAttribute() const override;
  void Assign(const MUndoableObject* source) override;

  AString GetItemName() const override { return kItemName; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  rep::YAxis m_yAxis;
};
