#pragma once
// Whether markers show their Q and VSWR read-outs. Saved as "FloatingMarkerAttribute" with
// "ShowQ" and "ShowVSWR".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CFloatingMarkerAttribute
    : public PlotAttributeImpl<CFloatingMarkerAttribute, BasePlotDocAttribute,
                               L"FloatingMarkerAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  // Both read-outs shown.
  CFloatingMarkerAttribute();
  ~CFloatingMarkerAttribute() override;

  bool GetShowQ() const { return m_showQ; }
  void SetShowQ(bool show) { m_showQ = show; }
  bool GetShowVSWR() const { return m_showVSWR; }
  void SetShowVSWR(bool show) { m_showVSWR = show; }

  CFloatingMarkerAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showQ;
  bool m_showVSWR;
};
