#pragma once
// The plot-wide setting of a Bode plot: whether the magnitude sub-plot shows the gain in
// decibels. Saved as "BodeDisplayTypeAttribute" with "ShowGainInDB".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API BodeDisplayTypeAttribute
    : public PlotAttributeImpl<BodeDisplayTypeAttribute, BasePlotDocAttribute,
                               L"BodeDisplayTypeAttribute"> {
 public:
  BodeDisplayTypeAttribute();  // gain in dB
  ~BodeDisplayTypeAttribute() override;

  bool GetShowGainInDB() const { return m_showGainInDB; }
  void SetShowGainInDB(bool inDB) { m_showGainInDB = inDB; }

  BodeDisplayTypeAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showGainInDB;
};
