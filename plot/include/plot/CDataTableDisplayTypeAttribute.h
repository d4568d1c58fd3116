#pragma once
// Plot-wide settings of the data-table plot, stored under id -1: its table look, which header
// rows and statistics it shows, whether it is transposed and how many data rows make a page.
// Valid with at least one header row shown and 1 to 10000 rows per page. Saved as
// "DataTableDisplayTypeAttribute" with the table look in the sub-block "DataTableAttrib".
#include "plot/BasePlotDocAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CDataTableDisplayTypeAttribute
    : public PlotAttributeImpl<CDataTableDisplayTypeAttribute, BasePlotDocAttribute,
                               L"DataTableDisplayTypeAttribute",
                               PlotAttributeDefault::kNeverFreed> {
 public:
  static constexpr int kMaxDataPerPage = 10000;
  // The rows per page of a new table, and those a table shows for a count outside 1 to
  // kMaxDataPerPage.
  static constexpr int kDefaultDataPerPage = 2500;

  // The default table look with border width 2; every header row shown, no statistics, not
  // transposed, 2500 rows per page.
  CDataTableDisplayTypeAttribute();
  ~CDataTableDisplayTypeAttribute() override;

  CDataTableDisplayTypeAttribute* CloneAttribute() const override { return NewCopy(); }
  bool IsValid() const override;

  CTableRenderAttribute m_tableRenderAttribute;
  bool m_showTraceName;
  bool m_showSolutionName;
  bool m_showVariationName;
  bool m_transposeTable;
  bool m_showGlobalMinMax;
  bool m_showLocalMinMax;
  bool m_showPareTo;
  int m_numDataPerPage;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
};
