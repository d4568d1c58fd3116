#pragma once
// Which parts of a Cartesian grid are shown: minor and major lines in each direction, and the
// border; all shown by default. Saved as "CartesianGridDescAttribute" with "ShowXMinor",
// "ShowYMinor", "ShowXMajor", "ShowYMajor" and "ShowBorder", in that order.
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CartesianGridDescAttribute
    : public PlotAttributeImpl<CartesianGridDescAttribute, BasePlotDocAttribute,
                               L"CartesianGridDescAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  CartesianGridDescAttribute();
  ~CartesianGridDescAttribute() override;

  bool GetShowXMinor() const { return m_showXMinor; }
  bool GetShowYMinor() const { return m_showYMinor; }
  bool GetShowXMajor() const { return m_showXMajor; }
  bool GetShowYMajor() const { return m_showYMajor; }
  bool GetShowBorder() const { return m_showBorder; }
  void SetShowXMinor(bool show) { m_showXMinor = show; }
  void SetShowYMinor(bool show) { m_showYMinor = show; }
  void SetShowXMajor(bool show) { m_showXMajor = show; }
  void SetShowYMajor(bool show) { m_showYMajor = show; }
  void SetShowBorder(bool show) { m_showBorder = show; }

  CartesianGridDescAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showXMinor;
  bool m_showYMinor;
  bool m_showYMajor;
  bool m_showXMajor;
  bool m_showBorder;
};
