#pragma once
// The look of a legend: its table, which parts of a curve's name it shows (trace, solution,
// variation key) and where it docks (0 "None": floating, 1 "Dock Right", 2 "Dock Left"). A
// legend that would show none of the name parts is invalid. Saved as "LegendRenderAttribute"
// with the sub-block "LegendTableAttrib", the three show switches and "DockMode" by name; a
// missing or unknown dock mode reads as "None".
#include "plot/BasePlotDocAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API LegendRenderAttribute
    : public PlotAttributeImpl<LegendRenderAttribute, BasePlotDocAttribute,
                               L"LegendRenderAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  // The default table with light grey grid lines (0x00C0C0C0), every name part shown,
  // floating.
  LegendRenderAttribute();
  ~LegendRenderAttribute() override;

  const CTableRenderAttribute& GetTableAttribute() const { return m_table; }
  CTableRenderAttribute& GetTableAttributeForEdit() { return m_table; }
  void SetTableAttribute(const CTableRenderAttribute& table) { m_table = table; }
  bool GetShowTraceName() const { return m_showTraceName; }
  void SetShowTraceName(bool show) { m_showTraceName = show; }
  bool GetShowSolutionName() const { return m_showSolutionName; }
  void SetShowSolutionName(bool show) { m_showSolutionName = show; }
  bool GetShowVariationKey() const { return m_showVariationKey; }
  void SetShowVariationKey(bool show) { m_showVariationKey = show; }
  // An EDockMode value.
  int GetDockMode() const { return m_dockMode; }
  // Stores nothing outside SettingRanges::kLegendDockMode, and answers false then.
  bool SetDockMode(int mode);

  LegendRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // At least one of the name parts is shown.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  CTableRenderAttribute m_table;
  bool m_showTraceName;
  bool m_showSolutionName;
  bool m_showVariationKey;
  int m_dockMode;
};
