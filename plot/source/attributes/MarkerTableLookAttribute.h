#pragma once
// The base of the marker and delta-marker table attributes: the table look both carry, saved
// in the sub-block "TableAttrib" of the family's block.
#include "kxcore/io/ReadError.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}

class PLOT_API MarkerTableLookAttribute : public BasePlotDocAttribute {
 public:
  ~MarkerTableLookAttribute() override;

  const CTableRenderAttribute& GetTableAttribute() const { return m_table; }
  CTableRenderAttribute& GetTableAttributeForEdit() { return m_table; }
  void SetTableAttribute(const CTableRenderAttribute& table) { m_table = table; }

 protected:
  // The default table look.
  MarkerTableLookAttribute();
  MarkerTableLookAttribute(const MarkerTableLookAttribute& other);
  MarkerTableLookAttribute& operator=(const MarkerTableLookAttribute& other);

  // The table look's sub-block inside the family's block.
  io::ReadError DoDataExchangeTableLook(io::CBlock& block, bool reading);

 private:
  CTableRenderAttribute m_table;
};
